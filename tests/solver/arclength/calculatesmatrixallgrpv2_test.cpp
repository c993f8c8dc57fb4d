// The arc-length route's pile-head stiffness matrices, read off straight head-response tables.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "solver/arclength/calculatesmatrixallgrpv2.h"

namespace {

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

}  // namespace
