// The beam model's routines given an element count their arrays cannot hold: each writes nothing
// (the arrays have room for MAXELEMENTS elements; one more would write past them).
#include <gtest/gtest.h>

#include <cmath>

#include "solver/axial/calculatekstksspileaxl.h"
#include "solver/axial/calculatepiledispforceaxl.h"
#include "solver/axial/calculatestiffnessmatrixpileaxl.h"
#include "solver/lateral/calculatedisplacementload.h"
#include "solver/lateral/calculateei.h"
#include "solver/lateral/calculateinternalforce.h"
#include "solver/lateral/calculatekstkss.h"
#include "solver/lateral/calculatepiledispforce.h"
#include "solver/lateral/calculatestiffnessmatrix.h"
#include "solver/lateral/colsol_solver.h"
#include "solver/lateral/convercheck.h"

namespace {

// Differs from what the routines are given as inputs and is stored and read back unchanged, so
// comparing it exactly is enough to notice a write.
constexpr double kLeft = 7.0;  // what the caller left in an output

// Scans to MAXNODES whatever the element count, so a routine that fills some nodes before giving
// up is caught too. A NaN written into the array also fails the comparison.
bool untouched(const NodeArray& a) {
    for (int i = 1; i <= MAXNODES; ++i)
        if (a(i) != kLeft) return false;
    return true;
}

// Equation vectors run longer than node arrays: in the beam model 7 elements have 8 nodes but 2 *
// 7 + 2 = 16 equations.
bool untouched(const EquationArray& a) {
    for (int i = 1; i <= MAXEQUATIONS; ++i)
        if (a(i) != kLeft) return false;
    return true;
}

TEST(BeamModel, MoreElementsThanTheArraysHoldWriteNothing) {
    // The smallest count that must be refused, so a bound that is off by one shows up here.
    const int NE = MAXELEMENTS + 1;
    const double L = 30.0;
    NodeArray EI, KS, PU, DEPTH, soil;
    NodePyTable PY;
    EquationArray U;
    // Every node gets ordinary finite values, which leaves the element count as the reason to
    // refuse.
    for (int i = 1; i <= MAXNODES; ++i) {
        EI(i) = 1.0e5;
        KS(i) = 1.0e4;
        PU(i) = 50.0;
        DEPTH(i) = 0.1 * i;
        soil(i) = 10.0;
        PY(i, 4) = 1.0e4;
        PY(i, 6) = 52;
    }
    for (int i = 1; i <= MAXEQUATIONS; ++i) U(i) = 0.01;

    PileBandMatrix A;
    // Four equations are those of a single element. Setting the matrix up for NE would change n,
    // and assembling into it would disturb the marker, which therefore goes in after clear.
    A.clear(4);
    A.upper(1, 1) = kLeft;
    CALCULATESTIFFNESSMATRIX(EI, KS, L, NE, A, HEADPINNED, 0.0);
    EXPECT_EQ(A.n, 4);
    EXPECT_EQ(A.upper(1, 1), kLeft);

    NodeArray KST, KSS;
    KST.fill(kLeft);
    KSS.fill(kLeft);
    CALCULATEKSTKSS(NE, 1, 1, DEPTH, PY, PU, PU, PU, 1.0, EI, U, 1.0, KST, KSS);
    EXPECT_TRUE(untouched(KST));
    EXPECT_TRUE(untouched(KSS));

    NodeArray NODEEI;
    NODEEI.fill(kLeft);
    const double segL[1] = {L}, segEI[1] = {1.0e5};
    CALCULATEEI(NE, L, 2.5e7, 0.004, 1, segL, segEI, U, NODEEI);
    EXPECT_TRUE(untouched(NODEEI));

    EquationArray DISPLOAD;
    DISPLOAD.fill(kLeft);
    // The second row names the toe, node NE + 1 = MAXELEMENTS + 2, one past the last node of the
    // largest model.
    const int listed[2] = {1, NE + 1};
    CALCULATEDISPLACEMENTLOAD(NE, L, KS, PU, soil, U, DISPLOAD, listed);
    EXPECT_TRUE(untouched(DISPLOAD));

    EquationArray F;
    F.fill(kLeft);
    CALCULATEINTERNALFORCE(A, U, F, NE);
    EXPECT_TRUE(untouched(F));

    NodeArray disp, rot, bm, sf, sr;
    for (NodeArray* a : {&disp, &rot, &bm, &sf, &sr}) a->fill(kLeft);
    CALCULATEPILEDISPFORCE(NE, L, U, soil, KS, EI, disp, rot, bm, sf, sr);
    for (const NodeArray* a : {&disp, &rot, &bm, &sf, &sr}) EXPECT_TRUE(untouched(*a));

    // The residual of such a model is never taken for equilibrium.
    EquationArray R;
    R.fill(kLeft);
    double ratio = 0.0;
    // U serves as both internal and external force, so at load factor 1 the residual would be 0.01
    // - 0.01 = 0 and the ratio 0, perfect equilibrium. Starting ratio at 0 also exposes a return
    // that leaves it unset.
    CONVERCHECK(NE, U, U, R, 1.0, ratio);
    EXPECT_TRUE(std::isinf(ratio));
    EXPECT_TRUE(untouched(R));
}

// The axial bar model has a node per equation: one element more than the beam model holds
// would write past every node array.
TEST(AxialBarModel, MoreElementsThanTheArraysHoldWriteNothing) {
    // With one equation per node, NE + 1 equations would still fit the equation arrays; the node
    // arrays set the limit.
    const int NE = MAXELEMENTS + 1;
    NodeArray EA, KS;
    EquationArray U;
    for (int i = 1; i <= MAXNODES; ++i) {
        EA(i) = 1.0e6;
        KS(i) = 1.0e3;
    }
    for (int i = 1; i <= MAXEQUATIONS; ++i) U(i) = 0.01;

    PileBandMatrix A;
    A.clear(2);
    A.upper(1, 1) = kLeft;
    CALCULATESTIFFNESSMATRIXPILEAXL(EA, KS, 1.0e3, 30.0, NE, A);
    EXPECT_EQ(A.n, 2);
    EXPECT_EQ(A.upper(1, 1), kLeft);

    EquationArray F;
    F.fill(kLeft);
    CALCULATEINTERNALFORCEAXL(A, U, F, NE);
    EXPECT_TRUE(untouched(F));

    EquationArray C;
    SkylineWork work;
    // Refusal is reported through the return value here, so C needs no marker.
    EXPECT_FALSE(COLSOL_SOLVERAXL(A, U, C, NE, work));

    EquationArray R;
    R.fill(kLeft);
    double ratio = 0.0;
    // Equal forces at factor 1 would balance exactly, so only a refusal can give infinity.
    CONVERCHECKAXL(NE, U, U, R, 1.0, ratio);
    EXPECT_TRUE(std::isinf(ratio));
    EXPECT_TRUE(untouched(R));

    AxialPileModel pile;
    pile.NE = NE;
    pile.PL = 30.0;
    pile.D = 0.5;
    NodeArray KST, KSS;
    KST.fill(kLeft);
    KSS.fill(kLeft);
    double toeTangent = kLeft, toeSecant = kLeft;
    // Naming the status tells a refused count apart from a complaint about the members of pile
    // that were not set.
    EXPECT_EQ(CALCULATEKSTKSSPILEAXL(pile, U, -1.0, KST, KSS, toeTangent, toeSecant), AxialStatus::BadElementCount);
    EXPECT_TRUE(untouched(KST));
    EXPECT_TRUE(untouched(KSS));

    NodeArray axial, settlement, skin;
    for (NodeArray* a : {&axial, &settlement, &skin}) a->fill(kLeft);
    // A scalar output, compared on its own because untouched takes arrays.
    double toe = kLeft;
    CALCULATEPILEDISPFORCEAXL(NE, 30.0, U, KS, 1.0e3, EA, 100.0, axial, settlement, skin, toe);
    for (const NodeArray* a : {&axial, &settlement, &skin}) EXPECT_TRUE(untouched(*a));
    EXPECT_EQ(toe, kLeft);
}

}  // namespace
