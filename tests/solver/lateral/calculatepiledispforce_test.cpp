/*
 * Checks the beam's forces against closed forms and the band matrix product against a plain double
 * sum. The vector u interleaves the unknowns, displacement of node i at 2i - 1 and rotation at 2i.
 * The force cases write u by hand, so no solver takes part in them; the last case assembles a
 * matrix first and multiplies it by an arbitrary vector.
 */
#include "solver/lateral/calculatepiledispforce.h"

#include <gtest/gtest.h>

#include <cmath>

#include "solver/lateral/calculateinternalforce.h"
#include "solver/lateral/calculatestiffnessmatrix.h"

namespace {

// A cantilever clamped at the toe and pushed by H at the free head: the cubic deflection is
// exact in the elements, so the node moments and shears are the beam's own, M = H z, V = H.
TEST(CalculatePileDispForce, CantileverMomentAndShearFollowTheBeam) {
    const int NE = 5;
    const double L = 10.0, EI = 4.0e4, H = 12.0;
    EquationArray u;
    for (int i = 1; i <= NE + 1; ++i) {
        const double z = L * (i - 1) / NE;
        // Displacement and slope vanish at z = L, and the head moves by H L^3 / (3 EI) = 12 * 1000
        // / 120000 = 0.1 m. The rotation must stay the z derivative of this line, sign included.
        u(2 * i - 1) = H / (6 * EI) * (2 * L * L * L - 3 * L * L * z + z * z * z);
        u(2 * i) = H / (6 * EI) * (-3 * L * L + 3 * z * z);
    }
    NodeArray soilDisp, kss, nodeEI, disp, rot, bm, sf, sr;
    nodeEI.fill(EI);
    CALCULATEPILEDISPFORCE(NE, L, u, soilDisp, kss, nodeEI, disp, rot, bm, sf, sr);
    for (int i = 1; i <= NE + 1; ++i) {
        const double z = L * (i - 1) / NE;
        EXPECT_NEAR(bm(i), H * z, 1e-9) << i;
        EXPECT_NEAR(sf(i), H, 1e-9) << i;
        EXPECT_EQ(disp(i), u(2 * i - 1));
        EXPECT_EQ(rot(i), u(2 * i));
        EXPECT_EQ(sr(i), 0.0);
    }
}

TEST(CalculatePileDispForce, UniformTranslationLoadsOnlyTheSprings) {
    const int NE = 4;
    const double L = 8.0, h = 2.0, u0 = 0.03;
    EquationArray u;
    for (int i = 1; i <= NE + 1; ++i) u(2 * i - 1) = u0;
    NodeArray soilDisp, kss, nodeEI, disp, rot, bm, sf, sr;
    nodeEI.fill(1.0e6);
    for (int i = 1; i <= NE + 1; ++i) kss(i) = 100.0 * i;
    CALCULATEPILEDISPFORCE(NE, L, u, soilDisp, kss, nodeEI, disp, rot, bm, sf, sr);
    for (int i = 1; i <= NE + 1; ++i) {
        EXPECT_NEAR(bm(i), 0.0, 1e-9) << i;
        // A rigid shift bends nothing, which leaves half an element of spring: 100 * 2 * 0.5 *
        // 0.03 = 3 at node 1. The toe has no element below it and takes the opposite sign, -15.
        const double spring = kss(i) * h * 0.5 * u0;
        EXPECT_NEAR(sf(i), i <= NE ? spring : -spring, 1e-9) << i;
        EXPECT_DOUBLE_EQ(sr(i), -kss(i) * u0) << i;
    }
}

TEST(CalculatePileDispForce, SoilMovingWithThePileGivesNoReaction) {
    const int NE = 3;
    EquationArray u;
    NodeArray soilDisp, kss, nodeEI, disp, rot, bm, sf, sr;
    kss.fill(500.0);
    nodeEI.fill(1.0e5);
    for (int i = 1; i <= NE + 1; ++i) {
        soilDisp(i) = 4.0 * i;            // mm
        u(2 * i - 1) = 0.004 * i;         // m
    }
    CALCULATEPILEDISPFORCE(NE, 6.0, u, soilDisp, kss, nodeEI, disp, rot, bm, sf, sr);
    for (int i = 1; i <= NE + 1; ++i) EXPECT_NEAR(sr(i), 0.0, 1e-12) << i;

    // At rest, the imposed displacement alone pushes with KSS d / 1000.
    EquationArray rest;
    // The output arrays still hold the previous call's results, so the zeros expected below also
    // show that they are overwritten. Node 1 gets 0.001 * 4 * 500 = 2.
    CALCULATEPILEDISPFORCE(NE, 6.0, rest, soilDisp, kss, nodeEI, disp, rot, bm, sf, sr);
    for (int i = 1; i <= NE + 1; ++i) {
        EXPECT_DOUBLE_EQ(sr(i), 0.001 * soilDisp(i) * 500.0) << i;
        EXPECT_EQ(bm(i), 0.0);
        EXPECT_EQ(sf(i), 0.0);
    }
}

TEST(CalculateInternalForce, BandProductMatchesTheFullMatrix) {
    const int NE = 4, n = 10;
    NodeArray EI, KS;
    for (int i = 1; i <= NE + 1; ++i) {
        EI(i) = 1.0e4 * (i + 1);
        KS(i) = 50.0 * i;
    }
    PileBandMatrix A;
    CALCULATESTIFFNESSMATRIX(EI, KS, 12.0, NE, A, HEADSPRING, 300.0);
    EquationArray U, F;
    // Uneven values (0.0004, 0.0018, 0.0002, ...) keep a misplaced coefficient from cancelling
    // out.
    for (int i = 1; i <= n; ++i) U(i) = 0.001 * (i % 3 - 1) + 0.0004 * i;
    CALCULATEINTERNALFORCE(A, U, F, NE);
    for (int r = 1; r <= n; ++r) {
        double s = 0.0;
        for (int c = 1; c <= n; ++c) s += A(r, c) * U(c);
        EXPECT_NEAR(F(r), s, 1e-12 * (1 + std::fabs(s))) << r;
    }
    EXPECT_EQ(F(1), U(1));  // the head row of a prescribed displacement
}

}  // namespace
