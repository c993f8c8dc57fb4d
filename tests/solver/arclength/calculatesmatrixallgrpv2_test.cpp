// The arc-length route's pile-head stiffness matrices, read off straight and curved head-response
// tables.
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

// Curved tables with slopes known by hand. Modes 1 and 2 are quadratics, which the three-point
// lookup reproduces and the stencil differentiates exactly: at x0 the secant is a + b·x0 and the
// tangent a + 2b·x0 of f = a·x + b·x². Modes 3 and 4 are straight with a kink between two of the
// five points, where only this stencil gives the value below: slope a before the kink, b after.
//  - axial, kink at x0 + 2h: (-25·0 + 48·1 - 36·2 + 16·(2 + r) - 3·(2 + 2r))·a·h / (12h) with
//    r = b/a, that is (2a + 10b) / 12;
//  - twist, kink at x0 + h: (48a - 36(a + b) + 16(a + 2b) - 3(a + 3b)) / 12 = (25a - 13b) / 12.
TEST(CalculateSMatrixAllGrpV2, CurvedTablesGiveTheStencilsSlopes) {
    auto t = std::make_unique<PileHeadResponseTables>();
    constexpr int m = 10;
    const double x0v = 0.001, kinkV = 0.00102, av = 3.0e5, bv = 1.0e5;  // axial
    const double x0t = 0.05, kinkT = 0.05001, at = 900, bt = 300;         // twist
    const auto bent = [](double x, double kink, double a, double b) { return x <= kink ? a * x : a * kink + b * (x - kink); };
    for (int j = 1; j <= m; ++j) {
        const double d = 0.01 * (j - 1), r = 0.002 * (j - 1);
        t->MODE1DISP(1, j) = d, t->MODE1SHEAR(1, j) = 5000 * d - 20000 * d * d, t->MODE1BM(1, j) = -2000 * d + 10000 * d * d;
        t->MODE2ROT(1, j) = r, t->MODE2SHEAR(1, j) = -8000 * r - 1.0e5 * r * r, t->MODE2BM(1, j) = 60000 * r + 1.0e6 * r * r;
        const double v = j == 1 ? 0.0 : j == 2 ? kinkV : 0.002 * (j - 1);
        t->MODE3DISPC(1, j) = t->MODE3DISPT(1, j) = v;
        t->MODE3FORCEC(1, j) = t->MODE3FORCET(1, j) = bent(v, kinkV, av, bv);
        const double th = j == 1 ? 0.0 : j == 2 ? kinkT : 0.05 * (j - 1);
        t->MODE4TWIST(1, j) = th, t->MODE4TORQUE(1, j) = bent(th, kinkT, at, bt);
    }
    PileArray DISPH, DISPV, ROTIN, TWIST;
    DISPH(1) = 0.02, DISPV(1) = x0v, ROTIN(1) = 0.003, TWIST(1) = -x0t;
    auto S = std::make_unique<PileMatrixTable>(), ST = std::make_unique<PileMatrixTable>();
    ASSERT_TRUE(CALCULATESMATRIXALLGRPV2(1, m, *t, DISPH, DISPV, ROTIN, TWIST, *S, *ST));
    // Magnitudes: |V1| = 5000 d - 20000 d², |M1| = 2000 d - 10000 d² at d = 0.02;
    // |V2| = 8000 r + 1e5 r², |M2| = 60000 r + 1e6 r² at r = 0.003.
    const double C1 = 4600, C3 = 1800, C2 = 8300, C4 = 63000, C5 = av, C6 = at;
    const double C1T = 4200, C3T = 1600, C2T = 8600, C4T = 66000, C5T = (2 * av + 10 * bv) / 12, C6T = (25 * at - 13 * bt) / 12;
    const struct {
        int slot;
        double secant, tangent;
    } placed[] = {{1, C5, C5T},   {8, C1, C1T},   {12, C2, C2T}, {15, C1, C1T},   {17, -C2, -C2T},
                  {22, C6, C6T}, {27, -C3, -C3T}, {29, C4, C4T}, {32, C3, C3T}, {36, C4, C4T}};
    for (const auto& p : placed) {
        EXPECT_NEAR((*S)(1, p.slot), p.secant, 1e-9 * std::fabs(p.secant)) << "slot " << p.slot;
        EXPECT_NEAR((*ST)(1, p.slot), p.tangent, 1e-6 * std::fabs(p.tangent)) << "slot " << p.slot;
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

// Counts past the tables and a displacement that is not a number give no matrices: the rows are
// zero, not read from past the tables or from lookups that found nothing.
TEST(CalculateSMatrixAllGrpV2, RefusesWhatItCannotRead) {
    const LinearTables L(2);
    PileArray DISPH, DISPV, ROTIN, TWIST;
    auto S = std::make_unique<PileMatrixTable>(), ST = std::make_unique<PileMatrixTable>();
    EXPECT_FALSE(CALCULATESMATRIXALLGRPV2(MAXPILES + 1, L.m, *L.t, DISPH, DISPV, ROTIN, TWIST, *S, *ST));
    {
        const LinearTables full(MAXPILES);  // the largest group is read whole
        ASSERT_TRUE(CALCULATESMATRIXALLGRPV2(MAXPILES, full.m, *full.t, DISPH, DISPV, ROTIN, TWIST, *S, *ST));
        EXPECT_NEAR((*S)(MAXPILES, 1), full.k5c, 1e-9 * full.k5c);
    }
    // Three points are enough for the three-point lookup.
    ASSERT_TRUE(CALCULATESMATRIXALLGRPV2(2, 3, *L.t, DISPH, DISPV, ROTIN, TWIST, *S, *ST));
    EXPECT_NEAR((*S)(1, 2 * 6 + 3), L.k1, 1e-9 * L.k1);
    EXPECT_FALSE(CALCULATESMATRIXALLGRPV2(2, HEADCURVEPOINTS + 1, *L.t, DISPH, DISPV, ROTIN, TWIST, *S, *ST));
    ROTIN(2) = std::nan("");
    S->fill(5.0);
    ST->fill(5.0);
    EXPECT_FALSE(CALCULATESMATRIXALLGRPV2(2, L.m, *L.t, DISPH, DISPV, ROTIN, TWIST, *S, *ST));
    for (int I = 1; I <= 2; ++I)
        for (int s = 1; s <= 36; ++s) {
            EXPECT_EQ((*S)(I, s), 0.0) << I << " " << s;
            EXPECT_EQ((*ST)(I, s), 0.0) << I << " " << s;
        }
}

}  // namespace
