// The axial bar model's soil springs from the t-z and q-z curves.
#include <gtest/gtest.h>

#include <cmath>

#include "solver/axial/calculatekstksspileaxl.h"
#include "model/defaultpyparameters.h"
#include "soil/tzcalculation.h"

namespace {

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
// A the node spring at rest is A / (YC / f + 2.5 D / Erock) with f = tmax / A. A node displaced
// by exactly YC keeps that value; the curve bends there, so a difference would differ.
TEST(AxialBarSprings, RockSpringKeepsConsistentUnits) {
    const double D = 0.8, UCS = 4.0, tmax = 600.0;
    const AxialPileModel p = barPile(4, 2, D, tmax, UCS, 0.0);
    double Erock = 0.0;
    KIMODULUSROCK(UCS, Erock);
    const double YC = 0.001 * D;
    for (double y : {0.0, YC, -YC}) {
        EquationArray U;
        for (int i = 1; i <= 5; ++i) U(i) = y;
        NodeArray KST, KSS;
        double KTEB, KSEB;
        ASSERT_EQ(CALCULATEKSTKSSPILEAXL(p, U, -1.0, KST, KSS, KTEB, KSEB), AxialStatus::Ok);
        for (int i : {1, 3}) {
            const double A = 3.0 * (i == 1 ? 1.0 : 2.0);  // perimeter times half or whole element
            const double expected = A / (YC * A / tmax + 2.5 * D / Erock);
            EXPECT_NEAR(KSS(i), expected, 1e-9 * expected) << i << " at " << y;
            EXPECT_EQ(KST(i), KSS(i)) << i << " at " << y;
        }
    }
}

// Clay and sand take each node's ultimate shaft force unchanged as the curve's ultimate value:
// the springs are the curve's own numbers, the secant P1 / YS and the five-point difference of
// the curve with the step 0.0001 D, to the last bit.
TEST(AxialBarSprings, ClayAndSandTakeTheNodeForceUnchanged) {
    struct Case {
        const char* what;
        int soilClass, installationType;
        double y;
    };
    const Case cases[] = {
        {"driven sand", 3, 1, 0.001},
        {"bored sand", 3, 2, 0.003},
        {"driven clay", 2, 1, 0.004},
        {"bored clay", 2, 2, 0.002},
    };
    const double D = 0.6, tmax = 40.0 / 3.0;
    for (const Case& c : cases) {
        const AxialPileModel p = barPile(c.soilClass, c.installationType, D, tmax, 30.0, 100.0);
        EquationArray U;
        for (int i = 1; i <= 5; ++i) U(i) = c.y;
        NodeArray KST, KSS;
        double KTEB, KSEB;
        ASSERT_EQ(CALCULATEKSTKSSPILEAXL(p, U, -1.0, KST, KSS, KTEB, KSEB), AxialStatus::Ok) << c.what;
        const double DH = 0.0001 * D;
        double P[5];
        for (int k = 0; k < 5; ++k)
            ASSERT_EQ(TZCALCULATION(c.soilClass, c.installationType, D, 30.0, tmax, c.y + k * DH, P[k]),
                      AxialStatus::Ok);
        const double slope = (-25.0 * P[0] + 48.0 * P[1] - 36.0 * P[2] + 16.0 * P[3] - 3.0 * P[4]) / (12.0 * DH);
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(KSS(i), P[0] / c.y) << c.what << " node " << i;
            EXPECT_EQ(KST(i), slope) << c.what << " node " << i;
        }
    }
}

// A curve that refuses its input (rock of negative strength) ends the call with its status,
// every spring zero, rather than springs of a curve that gave nothing.
TEST(AxialBarSprings, ARefusedCurveIsToldAndLeavesNoSpring) {
    const AxialPileModel p = barPile(4, 2, 0.8, 600.0, -4.0, 100.0);
    EquationArray U;
    for (int i = 1; i <= 5; ++i) U(i) = 0.002;
    NodeArray KST, KSS;
    KST.fill(7.0);
    KSS.fill(7.0);
    double KTEB = 7.0, KSEB = 7.0;
    EXPECT_EQ(CALCULATEKSTKSSPILEAXL(p, U, -1.0, KST, KSS, KTEB, KSEB), AxialStatus::BadStrength);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(KST(i), 0.0) << i;
        EXPECT_EQ(KSS(i), 0.0) << i;
    }
    EXPECT_EQ(KTEB, 0.0);
    EXPECT_EQ(KSEB, 0.0);

    // The shaft curves pass and the toe's q-z curve refuses a negative area: the shaft springs
    // already formed go too, the toe node's included.
    AxialPileModel badToe = barPile(4, 2, 0.8, 600.0, 4.0, 100.0);
    badToe.grossArea = -1.0;
    KST.fill(7.0);
    KSS.fill(7.0);
    EXPECT_EQ(CALCULATEKSTKSSPILEAXL(badToe, U, -1.0, KST, KSS, KTEB, KSEB), AxialStatus::BadArea);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(KST(i), 0.0) << i;
        EXPECT_EQ(KSS(i), 0.0) << i;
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

}  // namespace
