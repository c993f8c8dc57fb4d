// The axial bar model: matrix, skyline solve, residual, springs and node results.
#include <gtest/gtest.h>

#include <cmath>

#include "solver/lateral/calculateinternalforce.h"
#include "solver/axial/calculatekstksspileaxl.h"
#include "solver/axial/calculatepiledispforceaxl.h"
#include "solver/axial/calculatestiffnessmatrixpileaxl.h"
#include "solver/lateral/colsol_solver.h"
#include "solver/lateral/convercheck.h"
#include "soil/defaultpyparameters.h"

namespace {

TEST(AxialBarMatrix, AssemblesEachSpringOnceWithMeanElementRigidity) {
    NodeArray EA, KS;
    EA(1) = 100.0, EA(2) = 200.0, EA(3) = 400.0;
    KS(1) = 1.0, KS(2) = 2.0, KS(3) = 3.0;
    PileBandMatrix A;
    CALCULATESTIFFNESSMATRIXPILEAXL(EA, KS, 7.0, 10.0, 2, A);
    const double a = 150.0 / 5.0, b = 300.0 / 5.0;
    EXPECT_DOUBLE_EQ(A(1, 1), a + 1.0);
    EXPECT_DOUBLE_EQ(A(2, 2), a + b + 2.0);
    EXPECT_DOUBLE_EQ(A(3, 3), b + 3.0 + 7.0);
    EXPECT_DOUBLE_EQ(A(1, 2), -a);
    EXPECT_DOUBLE_EQ(A(2, 1), -a);
    EXPECT_DOUBLE_EQ(A(2, 3), -b);
    EXPECT_EQ(A(1, 3), 0.0);

    // One element takes both end springs whole.
    CALCULATESTIFFNESSMATRIXPILEAXL(EA, KS, 7.0, 10.0, 1, A);
    EXPECT_DOUBLE_EQ(A(1, 1), 15.0 + 1.0);
    EXPECT_DOUBLE_EQ(A(2, 2), 15.0 + 2.0 + 7.0);
}

// A bar hanging on its toe spring alone: the toe moves P / kt and every element above adds
// P Le / EA.
TEST(AxialBarSolve, BarOnToeSpringMatchesClosedForm) {
    const int NE = 8;
    const double L = 16.0, EAv = 2.0e6, kt = 5.0e4, P = -300.0;
    NodeArray EA, KS;
    for (int i = 1; i <= NE + 1; ++i) EA(i) = EAv;
    PileBandMatrix A;
    CALCULATESTIFFNESSMATRIXPILEAXL(EA, KS, kt, L, NE, A);
    EquationArray B, C;
    B(1) = P;
    const PileBandMatrix A0 = A;
    SkylineWork work;
    ASSERT_TRUE(COLSOL_SOLVERAXL(A, B, C, NE, work));
    const double Le = L / NE;
    for (int i = 1; i <= NE + 1; ++i) EXPECT_NEAR(C(i), P / kt + (NE + 1 - i) * P * Le / EAv, 1e-15);
    EXPECT_EQ(B(1), P);
    for (int c = 1; c <= NE + 1; ++c)
        for (int r = 1; r <= NE + 1; ++r) EXPECT_EQ(A(r, c), A0(r, c));
}

TEST(AxialBarSolve, FloatingBarIsReportedNotSolved) {
    NodeArray EA, KS;
    for (int i = 1; i <= 4; ++i) EA(i) = 1.0e6;
    PileBandMatrix A;
    CALCULATESTIFFNESSMATRIXPILEAXL(EA, KS, 0.0, 9.0, 3, A);
    EquationArray B, C;
    B(1) = 10.0;
    C(2) = 99.0;
    SkylineWork work;
    EXPECT_FALSE(COLSOL_SOLVERAXL(A, B, C, 3, work));
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(C(i), 0.0);
}

// The bar terms of every column cancel, so the internal forces sum to the spring forces.
TEST(AxialBarSolve, InternalForcesSumToSpringForcesAndResidualIsTheirBalance) {
    const int NE = 5;
    NodeArray EA, KS;
    EquationArray U, F, ext, res;
    for (int i = 1; i <= NE + 1; ++i) {
        EA(i) = 1.0e5 * i;
        KS(i) = 100.0 + 10.0 * i;
        U(i) = -0.001 * i * i;
    }
    PileBandMatrix A;
    CALCULATESTIFFNESSMATRIXPILEAXL(EA, KS, 50.0, 12.0, NE, A);
    CALCULATEINTERNALFORCEAXL(A, U, F, NE);
    double sum = 0.0, springs = 50.0 * U(NE + 1);
    for (int i = 1; i <= NE + 1; ++i) {
        sum += F(i);
        springs += KS(i) * U(i);
    }
    EXPECT_NEAR(sum, springs, 1e-10);

    ext(1) = 3.0;
    ext(2) = 4.0;
    double ratio = 0.0;
    CONVERCHECKAXL(NE, F, ext, res, 0.0, ratio);
    double f2 = 0.0;
    for (int i = 1; i <= NE + 1; ++i) {
        EXPECT_EQ(res(i), -F(i));
        f2 += F(i) * F(i);
    }
    EXPECT_DOUBLE_EQ(ratio, std::sqrt(f2) / 5.0);
}

// A pile of NE elements, every node of one soil class, with a given ultimate shaft force per
// node and end bearing.
AxialPileModel barPile(int soilClass, int installationType, double D, double tmaxNode, double strength,
                       double endBearing) {
    AxialPileModel p;
    p.NE = 4;
    p.installationType = installationType;
    p.PL = 8.0;
    p.D = D;
    p.perimeter = 3.0;
    p.grossArea = 0.25;
    p.PILEASSEC = 0.25;
    p.endBearing = endBearing;
    for (int i = 1; i <= 5; ++i) {
        p.NODEM(i) = soilClass;
        p.MAXSHAFTFRICTION(i) = tmaxNode;
        p.NDPYPROP(i, 2) = strength;
        p.NODEEA(i) = 1.0e6;
    }
    return p;
}

TEST(AxialBarSprings, SandSpringsOnTheStraightPartOfTheCurve) {
    // Driven, granular: linear up to 0.00254 m; at 0.001 m the five points reach 0.0012 m.
    const AxialPileModel p = barPile(3, 1, 0.5, 40.0, 30.0, 100.0);
    EquationArray U;
    for (int i = 1; i <= 5; ++i) U(i) = i % 2 ? 0.001 : -0.001;
    NodeArray KST, KSS;
    double KTEB = -1, KSEB = -1;
    ASSERT_EQ(CALCULATEKSTKSSPILEAXL(p, U, -1.0, KST, KSS, KTEB, KSEB), AxialStatus::Ok);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_NEAR(KST(i), 40.0 / 0.00254, 1e-6);
        EXPECT_NEAR(KSS(i), 40.0 / 0.00254, 1e-6);
    }
    // API Q-z: a quarter of the end bearing at 0.2 % of the width, where the toe stands; the
    // slope beyond is that of the next quarter over 1.1 %.
    EXPECT_NEAR(KSEB, 0.25 * 100.0 / (0.002 * 0.5), 1e-9);
    EXPECT_NEAR(KTEB, 0.25 * 100.0 / (0.011 * 0.5), 1e-6);

    // Pulled, or standing on null soil: no toe spring.
    ASSERT_EQ(CALCULATEKSTKSSPILEAXL(p, U, 1.0, KST, KSS, KTEB, KSEB), AxialStatus::Ok);
    EXPECT_EQ(KTEB, 0.0);
    EXPECT_EQ(KSEB, 0.0);
    AxialPileModel nullToe = p;
    nullToe.NODEM(5) = 1;
    ASSERT_EQ(CALCULATEKSTKSSPILEAXL(nullToe, U, -1.0, KST, KSS, KTEB, KSEB), AxialStatus::Ok);
    EXPECT_EQ(KSEB, 0.0);
    EXPECT_EQ(KST(5), 0.0);
    EXPECT_EQ(KSS(5), 0.0);
}

TEST(AxialBarSprings, ClayPastItsPeakSoftens) {
    // Driven clay peaks at 1 % of the width; at 1.5 % it is on the falling branch.
    const AxialPileModel p = barPile(2, 1, 0.6, 50.0, 40.0, 0.0);
    EquationArray U;
    for (int i = 1; i <= 5; ++i) U(i) = 0.015 * 0.6;
    NodeArray KST, KSS;
    double KTEB, KSEB;
    ASSERT_EQ(CALCULATEKSTKSSPILEAXL(p, U, -1.0, KST, KSS, KTEB, KSEB), AxialStatus::Ok);
    // t falls from tmax at 1 % to 0.9 tmax at 2 %: slope -0.1 tmax / (0.01 D).
    EXPECT_NEAR(KST(2), -0.1 * 50.0 / (0.01 * 0.6), 1e-6);
    EXPECT_NEAR(KSS(2), 0.95 * 50.0 / (0.015 * 0.6), 1e-9);
}

// The rock hyperbola's initial slope is a modulus per unit area: over the node's shaft area
// A the node spring at rest is A / (YC / f + 2.5 D / Erock) with f = tmax / A.
TEST(AxialBarSprings, RockSpringKeepsConsistentUnits) {
    const double D = 0.8, UCS = 4.0, tmax = 600.0;
    const AxialPileModel p = barPile(4, 2, D, tmax, UCS, 0.0);
    EquationArray U;
    NodeArray KST, KSS;
    double KTEB, KSEB;
    ASSERT_EQ(CALCULATEKSTKSSPILEAXL(p, U, -1.0, KST, KSS, KTEB, KSEB), AxialStatus::Ok);
    double Erock = 0.0;
    KIMODULUSROCK(UCS, Erock);
    const double YC = 0.001 * D;
    for (int i : {1, 3}) {
        const double A = 3.0 * (i == 1 ? 1.0 : 2.0);  // perimeter times half or whole element
        const double expected = A / (YC * A / tmax + 2.5 * D / Erock);
        EXPECT_NEAR(KSS(i), expected, 1e-9 * expected) << i;
        EXPECT_EQ(KST(i), KSS(i));
    }
}

TEST(AxialBarSprings, DisplacementSignDoesNotMatter) {
    const AxialPileModel p = barPile(2, 2, 0.5, 30.0, 40.0, 80.0);
    EquationArray up, down;
    for (int i = 1; i <= 5; ++i) {
        up(i) = 0.02;
        down(i) = -0.02;
    }
    NodeArray KST1, KSS1, KST2, KSS2;
    double t1, s1, t2, s2;
    ASSERT_EQ(CALCULATEKSTKSSPILEAXL(p, up, 0.0, KST1, KSS1, t1, s1), AxialStatus::Ok);
    ASSERT_EQ(CALCULATEKSTKSSPILEAXL(p, down, 0.0, KST2, KSS2, t2, s2), AxialStatus::Ok);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(KST1(i), KST2(i));
        EXPECT_EQ(KSS1(i), KSS2(i));
    }
    EXPECT_EQ(t1, t2);
    EXPECT_EQ(s1, s2);
    EXPECT_GT(s1, 0.0);  // a zero head load keeps the toe
}

TEST(AxialBarNodeResults, ForcesFollowTheShaftResistance) {
    EquationArray U;
    NodeArray KSS, F, V, S;
    double toe = -1.0;
    CALCULATEPILEDISPFORCEAXL(3, U, KSS, 10.0, 250.0, F, V, S, toe);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(F(i), 250.0);
    EXPECT_EQ(toe, 0.0);

    for (int i = 1; i <= 4; ++i) {
        U(i) = 0.01;
        KSS(i) = 1000.0;
    }
    CALCULATEPILEDISPFORCEAXL(3, U, KSS, 500.0, 50.0, F, V, S, toe);
    EXPECT_DOUBLE_EQ(F(1), 40.0);
    EXPECT_DOUBLE_EQ(F(4), 10.0);
    EXPECT_DOUBLE_EQ(S(2), 10.0);
    EXPECT_DOUBLE_EQ(toe, 5.0);
    EXPECT_EQ(V(3), 0.01);
}

}  // namespace
