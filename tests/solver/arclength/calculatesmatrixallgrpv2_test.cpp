// The arc-length route's pile-head stiffness: lateral head-response lookups, pile-head and cap
// stiffness matrices, the cap residual, and the probe stiffness of the axial and torsion modes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "solver/arclength/calculatemode3stiffness.h"
#include "solver/arclength/calculatemode4stiffness.h"
#include "solver/arclength/calculatermatrixgrp.h"
#include "solver/arclength/calculatesmatrixallgrpv2.h"
#include "solver/group/calculateumatrixgrp.h"
#include "solver/lateral/convercheck.h"
#include "solver/arclength/findshearbmfromdisp.h"

namespace {

// A table on the parabolas V = 3x + 50x² and M = -(2x + 10x²), through the origin: every
// three-point parabola reproduces them.
double V(double x) { return 3.0 * x + 50.0 * x * x; }
double M(double x) { return -(2.0 * x + 10.0 * x * x); }

TEST(FindShearBmFromDisp, ReadsTheParabolasAndHoldsTheLargestBeyondTheTable) {
    const double x[4] = {0.001, 0.002, 0.004, 0.008};
    double s[4], m[4];
    for (int i = 0; i < 4; ++i) s[i] = V(x[i]), m[i] = M(x[i]);
    double shear = 0.0, moment = 0.0;
    for (double X : {0.0005, 0.001, 0.002, 0.003, 0.0045, 0.0079}) {
        ASSERT_TRUE(CALCULATEMODE1SHEARBM(4, X, x, s, m, shear, moment));
        EXPECT_NEAR(shear, V(X), 1e-15) << X;
        EXPECT_NEAR(moment, M(X), 1e-15) << X;
    }
    ASSERT_TRUE(CALCULATEMODE2SHEARBM(4, 0.004, x, s, m, shear, moment));
    EXPECT_EQ(shear, s[2]);
    EXPECT_EQ(moment, m[2]);
    // From the last abscissa on: the largest magnitudes, signs dropped.
    for (double X : {0.008, 1.0}) {
        ASSERT_TRUE(FINDSHEARBMFROMDISP(4, X, x, s, m, shear, moment));
        EXPECT_EQ(shear, s[3]);
        EXPECT_EQ(moment, -m[3]);
    }
}

// A load step that did not converge repeats its point; the parabola over the repeated abscissa
// would divide by zero.
TEST(FindShearBmFromDisp, RepeatedPointGivesTheStraightLineNotNaN) {
    const double x[5] = {0.001, 0.002, 0.003, 0.003, 0.006};
    const double s[5] = {10.0, 18.0, 24.0, 24.0, 30.0};
    double shear = 0.0, moment = 0.0;
    ASSERT_TRUE(FINDSHEARBMFROMDISP(5, 0.0025, x, s, s, shear, moment));
    EXPECT_DOUBLE_EQ(shear, 21.0);
    ASSERT_TRUE(FINDSHEARBMFROMDISP(5, 0.0045, x, s, s, shear, moment));
    EXPECT_TRUE(std::isfinite(shear));
}

TEST(FindShearBmFromDisp, RefusesWhatItCannotRead) {
    const double x[3] = {0.001, 0.002, 0.003};
    double shear = 7.0, moment = 8.0;
    EXPECT_FALSE(FINDSHEARBMFROMDISP(2, 0.0015, x, x, x, shear, moment));
    EXPECT_FALSE(FINDSHEARBMFROMDISP(3, -0.001, x, x, x, shear, moment));
    EXPECT_FALSE(FINDSHEARBMFROMDISP(3, NAN, x, x, x, shear, moment));
    EXPECT_EQ(shear, 7.0);
    EXPECT_EQ(moment, 8.0);
}

// Straight tables: every response proportional to its displacement, so each secant and tangent
// coefficient is that proportion wherever the table reaches.
struct LinearTables {
    std::unique_ptr<PileHeadResponseTables> t = std::make_unique<PileHeadResponseTables>();
    static constexpr int m = 10;
    static constexpr double k1 = 5000, k3 = -2000, k2 = -8000, k4 = 60000, k5c = 3.0e5, k5t = 1.0e5, k6 = 900;
    LinearTables(int piles) {
        for (int I = 1; I <= piles; ++I)
            for (int j = 1; j <= m; ++j) {
                const double d = 0.01 * (j - 1), r = 0.002 * (j - 1), v = 0.002 * (j - 1), th = 0.02 * (j - 1);
                t->MODE1DISP(I, j) = d, t->MODE1SHEAR(I, j) = k1 * d, t->MODE1BM(I, j) = k3 * d;
                t->MODE2ROT(I, j) = r, t->MODE2SHEAR(I, j) = k2 * r, t->MODE2BM(I, j) = k4 * r;
                t->MODE3DISPC(I, j) = v, t->MODE3FORCEC(I, j) = k5c * v;
                t->MODE3DISPT(I, j) = v, t->MODE3FORCET(I, j) = k5t * v;
                t->MODE4TWIST(I, j) = th, t->MODE4TORQUE(I, j) = k6 * th;
            }
    }
};

TEST(CalculateSMatrixAllGrpV2, PlacesTheTenCoefficientsOfEachPile) {
    const LinearTables L(2);
    PileArray DISPH, DISPV, ROTIN, TWIST;
    DISPH(1) = 0.02, DISPV(1) = 0.004, ROTIN(1) = 0.003, TWIST(1) = -0.05;
    DISPH(2) = 0.0, DISPV(2) = -0.004, ROTIN(2) = 0.0, TWIST(2) = 0.0;
    auto S = std::make_unique<PileMatrixTable>(), ST = std::make_unique<PileMatrixTable>();
    ASSERT_TRUE(CALCULATESMATRIXALLGRPV2(2, L.m, *L.t, DISPH, DISPV, ROTIN, TWIST, *S, *ST));
    for (int I = 1; I <= 2; ++I) {
        const double C5 = I == 1 ? L.k5c : L.k5t;  // a pull reads the tension curve
        const double expected[6][6] = {
            {C5, 0, 0, 0, 0, 0},
            {0, L.k1, 0, 0, 0, -L.k2},
            {0, 0, L.k1, 0, L.k2, 0},
            {0, 0, 0, L.k6, 0, 0},
            {0, 0, L.k3, 0, L.k4, 0},
            {0, -L.k3, 0, 0, 0, L.k4},
        };
        for (int r = 1; r <= 6; ++r)
            for (int c = 1; c <= 6; ++c) {
                const double e = expected[r - 1][c - 1];
                EXPECT_NEAR((*S)(I, (r - 1) * 6 + c), e, 1e-9 * std::fabs(e)) << I << " " << r << c;
                EXPECT_NEAR((*ST)(I, (r - 1) * 6 + c), e, 1e-6 * std::fabs(e)) << I << " " << r << c;
            }
    }
}

TEST(CalculateSMatrixAllGrpV2, BeyondTheTableTheTangentVanishes) {
    const LinearTables L(1);
    PileArray DISPH, DISPV, ROTIN, TWIST;
    DISPH(1) = 0.2;  // the mode-1 table ends at 0.09
    auto S = std::make_unique<PileMatrixTable>(), ST = std::make_unique<PileMatrixTable>();
    ASSERT_TRUE(CALCULATESMATRIXALLGRPV2(1, L.m, *L.t, DISPH, DISPV, ROTIN, TWIST, *S, *ST));
    EXPECT_DOUBLE_EQ((*S)(1, 8), L.k1 * 0.09 / 0.2);
    EXPECT_DOUBLE_EQ((*S)(1, 32), -L.k3 * 0.09 / 0.2);
    EXPECT_EQ((*ST)(1, 8), 0.0);
    EXPECT_EQ((*ST)(1, 32), 0.0);

    // Tables too short for the three-point lookup are refused, leaving the rows zero.
    EXPECT_FALSE(CALCULATESMATRIXALLGRPV2(1, 2, *L.t, DISPH, DISPV, ROTIN, TWIST, *S, *ST));
    for (int s = 1; s <= 36; ++s) EXPECT_EQ((*S)(1, s), 0.0);
}

TEST(CalculateRMatrixGrp, SumsEveryPilesContributionOnTheCap) {
    auto U = std::make_unique<PileMatrixTable>(), S = std::make_unique<PileMatrixTable>();
    PileArray X, Z, A, B;
    X(1) = X(2) = 2.0, Z(1) = Z(2) = -3.0;
    CALCULATEUMATRIXALLGRP(2, 0.0, X, Z, A, B, *U);
    (*S)(1, 1) = (*S)(2, 1) = 1000.0;  // axial stiffness only
    Matrix6 R;
    CALCULATERMATRIXGRP(2, *U, *S, R);
    const double c[6] = {0.0, -1.0, 0.0, -3.0, 0.0, -2.0};  // unit axial head force on the cap
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) EXPECT_NEAR(R(i, j), 2.0 * 1000.0 * c[i - 1] * c[j - 1], 1e-9) << i << j;

    CALCULATERMATRIXGRP(0, *U, *S, R);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) EXPECT_EQ(R(i, j), 0.0);
}

TEST(ConverCheckGrp, ResidualAgainstTheFullLoad) {
    const double F[6] = {3, 4, 0, 0, 0, 0}, zero[6] = {};
    double r[6], ratio = 0.0;
    CONVERCHECKGRP(zero, F, r, 0.5, ratio);
    EXPECT_EQ(r[0], 1.5);
    EXPECT_EQ(r[1], 2.0);
    EXPECT_EQ(ratio, 0.5);
    const double R[6] = {0, 0, 0, 0, 6, 8};
    CONVERCHECKGRP(R, zero, r, 1.0, ratio);  // no load: the residual's own size
    EXPECT_EQ(ratio, 10.0);
}

// Probe stiffness of a bored pile of 1 m, 20 m long, in clay.
struct ProbePile {
    int LT[1] = {2}, LW[1] = {0};
    double THK[1] = {30.0};
    double PYPARA[8] = {18.0, 50.0, 0.01, 0.5, 0.0, 21.0, 0.0, 0.0};
    AxialStatus axial(double X, double& secant, double& tangent, int points = 50) const {
        return CALCULATEMODE3STIFFNESS(40, 10, points, 2, 20.0, 1.0, 2.5e7, 1.0, 0, 0, 0, 1, LT, 1, LW, THK, PYPARA,
                                       X, secant, tangent);
    }
    AxialStatus torsion(double X, double& secant, double& tangent) const {
        return CALCULATEMODE4STIFFNESS(40, 1.0, 20.0, 2, 1, 1, LT, LW, THK, PYPARA, X, secant, tangent);
    }
};

TEST(ProbeStiffness, AxialProbePointsAndCurves) {
    const ProbePile p;
    double s0, t0, s1, t1, sc, tc, st, tt;
    ASSERT_EQ(p.axial(0.0, s0, t0), AxialStatus::Ok);
    ASSERT_EQ(p.axial(0.0001, s1, t1), AxialStatus::Ok);
    EXPECT_EQ(s0, s1);  // zero is probed at 0.1 mm, on the uplift curve
    EXPECT_EQ(t0, t1);
    // A push reads the compression curve, where the toe helps.
    ASSERT_EQ(p.axial(-0.003, sc, tc), AxialStatus::Ok);
    ASSERT_EQ(p.axial(0.003, st, tt), AxialStatus::Ok);
    EXPECT_GT(sc, st);
    EXPECT_GT(sc, 0.0);
    // Far beyond the last point the force is held: the tangent is zero.
    ASSERT_EQ(p.axial(5.0, s0, t0), AxialStatus::Ok);
    EXPECT_EQ(t0, 0.0);
    EXPECT_GT(s0, 0.0);

    EXPECT_EQ(p.axial(0.001, s0, t0, 51), AxialStatus::BadPointCount);
    EXPECT_EQ(s0, 0.0);
}

TEST(ProbeStiffness, TorsionProbeTakesTheMagnitudeAndItsFloor) {
    const ProbePile p;
    double s0, t0, s1, t1;
    ASSERT_EQ(p.torsion(0.0, s0, t0), AxialStatus::Ok);
    ASSERT_EQ(p.torsion(0.00001, s1, t1), AxialStatus::Ok);
    EXPECT_EQ(s0, s1);
    EXPECT_EQ(t0, t1);
    ASSERT_EQ(p.torsion(-0.01, s0, t0), AxialStatus::Ok);
    ASSERT_EQ(p.torsion(0.01, s1, t1), AxialStatus::Ok);
    EXPECT_EQ(s0, s1);
    EXPECT_EQ(t0, t1);
    EXPECT_GT(s0, t0);  // a softening hyperbola: the tangent lies below the secant
    EXPECT_GT(t0, 0.0);
}

}  // namespace
