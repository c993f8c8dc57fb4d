#include "solver/lateral/colsol_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

// Profile of the beam model: both columns of node k start at row 2k - 3.
int firstRow(int c) { return c <= 4 ? 1 : 2 * ((c + 1) / 2) - 3; }

// Dense Gaussian elimination with partial pivoting, the reference.
std::vector<double> denseSolve(std::vector<std::vector<double>> a, std::vector<double> b) {
    const int n = static_cast<int>(b.size());
    for (int k = 0; k < n; ++k) {
        int p = k;
        for (int i = k + 1; i < n; ++i)
            if (std::fabs(a[i][k]) > std::fabs(a[p][k])) p = i;
        std::swap(a[k], a[p]);
        std::swap(b[k], b[p]);
        for (int i = k + 1; i < n; ++i) {
            const double f = a[i][k] / a[k][k];
            for (int j = k; j < n; ++j) a[i][j] -= f * a[k][j];
            b[i] -= f * b[k];
        }
    }
    std::vector<double> x(n);
    for (int i = n - 1; i >= 0; --i) {
        double s = b[i];
        for (int j = i + 1; j < n; ++j) s -= a[i][j] * x[j];
        x[i] = s / a[i][i];
    }
    return x;
}

struct RandomSystem {
    PileBandMatrix K;
    std::vector<std::vector<double>> dense;
    EquationArray B;
};

// A random symmetric matrix with the model's profile; the diagonal is shifted by `shift`
// (large for a definite matrix, with alternating signs for an indefinite one).
RandomSystem randomSystem(int NE, std::mt19937& rng, bool indefinite) {
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    const int n = 2 * NE + 2;
    RandomSystem s;
    s.K.clear(n);
    s.dense.assign(n, std::vector<double>(n, 0.0));
    for (int c = 1; c <= n; ++c)
        for (int r = firstRow(c); r <= c; ++r) {
            double v = u(rng);
            if (r == c) v = (indefinite && c % 3 == 0 ? -1.0 : 1.0) * (8.0 + std::fabs(v));
            s.K.upper(r, c) = v;
            s.dense[r - 1][c - 1] = v;
            s.dense[c - 1][r - 1] = v;
        }
    for (int i = 1; i <= n; ++i) s.B(i) = 10.0 * u(rng);
    return s;
}

TEST(ColsolSolver, MatchesDenseSolveOnRandomProfileSystems) {
    std::mt19937 rng(20240611);
    for (int NE : {1, 2, 3, 5, 8}) {
        for (bool indefinite : {false, true}) {
            for (int trial = 0; trial < 5; ++trial) {
                RandomSystem s = randomSystem(NE, rng, indefinite);
                const PileBandMatrix K0 = s.K;
                const EquationArray B0 = s.B;
                EquationArray C;
                SkylineWork work;
                ASSERT_TRUE(COLSOL_SOLVER(s.K, s.B, C, NE, work));

                const int n = 2 * NE + 2;
                std::vector<double> b(s.B.begin(), s.B.begin() + n);
                const std::vector<double> x = denseSolve(s.dense, b);
                for (int i = 1; i <= n; ++i)
                    EXPECT_NEAR(C(i), x[i - 1], 1e-12 * (1.0 + std::fabs(x[i - 1])))
                        << "NE " << NE << " indefinite " << indefinite << " entry " << i;
                for (int i = 1; i <= n; ++i) EXPECT_EQ(s.B(i), B0(i));
                for (int c = 1; c <= n; ++c)
                    for (int r = std::max(1, c - 3); r <= c; ++r) EXPECT_EQ(s.K.upper(r, c), K0.upper(r, c));
            }
        }
    }
}

TEST(ColsolSolver, EntriesAboveTheProfileAreNotRead) {
    std::mt19937 rng(7);
    RandomSystem s = randomSystem(2, rng, false);
    EquationArray C0, C1;
    SkylineWork work;
    ASSERT_TRUE(COLSOL_SOLVER(s.K, s.B, C0, 2, work));
    // Rows 1 and 2 of columns 5 and 6 lie outside the profile, and (2,5) inside the band.
    s.K.upper(2, 5) = 1.0e6;
    ASSERT_TRUE(COLSOL_SOLVER(s.K, s.B, C1, 2, work));
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(C0(i), C1(i));
}

TEST(ColsolSolver, UnitHeadRowReturnsTheRightHandSideAndZeroLoadGivesZero) {
    std::mt19937 rng(3);
    RandomSystem s = randomSystem(3, rng, false);
    for (int c = 1; c <= 4; ++c) s.K.upper(1, c) = 0.0;
    s.K.upper(1, 1) = 1.0;
    s.B(1) = 0.0375;
    EquationArray C;
    SkylineWork work;
    ASSERT_TRUE(COLSOL_SOLVER(s.K, s.B, C, 3, work));
    EXPECT_EQ(C(1), 0.0375);

    EquationArray zero;
    ASSERT_TRUE(COLSOL_SOLVER(s.K, zero, C, 3, work));
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(C(i), 0.0);
}

TEST(ColsolSolver, ZeroOrNonFinitePivotIsReportedWithAZeroSolution) {
    std::mt19937 rng(5);
    struct Case { const char* what; int row; double value; };
    for (const Case& c : {Case{"zero first pivot", 1, 0.0}, Case{"infinite entry", 3, INFINITY},
                          Case{"NaN entry", 6, NAN}}) {
        RandomSystem s = randomSystem(3, rng, false);
        s.K.upper(c.row, c.row) = c.value;
        EquationArray C;
        C.fill(42.0);
        SkylineWork work;
        EXPECT_FALSE(COLSOL_SOLVER(s.K, s.B, C, 3, work)) << c.what;
        for (int i = 1; i <= 8; ++i) EXPECT_EQ(C(i), 0.0) << c.what;
    }
    // An element count the arrays cannot hold is a failure too.
    {
        RandomSystem s = randomSystem(3, rng, false);
        EquationArray C;
        C.fill(42.0);
        SkylineWork work;
        EXPECT_FALSE(COLSOL_SOLVER(s.K, s.B, C, MAXELEMENTS + 1, work));
        EXPECT_FALSE(COLSOL_SOLVER(s.K, s.B, C, 0, work));
        for (int i = 1; i <= MAXEQUATIONS; ++i) EXPECT_EQ(C(i), 0.0);
    }
    // A later pivot that cancels exactly: [[1, 1], [1, 1]] in the first two equations.
    RandomSystem s = randomSystem(1, rng, false);
    s.K.upper(1, 1) = 1.0;
    s.K.upper(1, 2) = 1.0;
    s.K.upper(2, 2) = 1.0;
    EquationArray C;
    SkylineWork work;
    EXPECT_FALSE(COLSOL_SOLVER(s.K, s.B, C, 1, work));
}

TEST(ColsolSolver, FactorsServeSeveralRightHandSides) {
    std::mt19937 rng(11);
    RandomSystem s = randomSystem(4, rng, false);
    SkylineWork once, again;
    ASSERT_TRUE(colsolFactorise(s.K, 4, once));
    EquationArray B2, C1, C2, R1, R2;
    for (int i = 1; i <= 10; ++i) B2(i) = i;
    ASSERT_TRUE(colsolSolve(once, s.B, C1));
    ASSERT_TRUE(colsolSolve(once, B2, C2));
    ASSERT_TRUE(COLSOL_SOLVER(s.K, s.B, R1, 4, again));
    ASSERT_TRUE(COLSOL_SOLVER(s.K, B2, R2, 4, again));
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(C1(i), R1(i));
        EXPECT_EQ(C2(i), R2(i));
    }
    // Factorising and solving in one pass gives the same numbers for one and for two sides.
    SkylineWork fused;
    EquationArray P1, P2, Q1;
    ASSERT_TRUE(colsolFactoriseSolvePair(s.K, 4, fused, s.B, P1, B2, P2));
    ASSERT_TRUE(colsolFactoriseSolve(s.K, 4, fused, B2, Q1));
    EquationArray S1, S2;
    ASSERT_TRUE(colsolSolvePair(once, s.B, S1, B2, S2));
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(P1(i), C1(i));
        EXPECT_EQ(P2(i), C2(i));
        EXPECT_EQ(S1(i), C1(i));
        EXPECT_EQ(S2(i), C2(i));
        EXPECT_EQ(Q1(i), C2(i));
    }
    // A pivot that cancels exactly ([[1, 1], [1, 1]] in the first two equations) leaves the
    // solutions as they were.
    s.K.upper(1, 1) = s.K.upper(1, 2) = s.K.upper(2, 2) = 1.0;
    const EquationArray before1 = P1, before2 = P2, before3 = Q1;
    EXPECT_FALSE(colsolFactoriseSolvePair(s.K, 4, fused, s.B, P1, B2, P2));
    EXPECT_FALSE(colsolFactoriseSolve(s.K, 4, fused, B2, Q1));
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(P1(i), before1(i));
        EXPECT_EQ(P2(i), before2(i));
        EXPECT_EQ(Q1(i), before3(i));
    }
}

// Two requests taken together are each bit for bit the request alone, whichever has one or two
// right-hand sides and whichever meets a singular pivot first (where it stops, the other goes on).
TEST(ColsolSolver, TwoRequestsTogetherAsAlone) {
    std::mt19937 rng(17);
    const int NE = 6, n = 2 * NE + 2;
    struct Case { const char* what; int countA, countB, singularA, singularB; };
    for (const Case& c : {Case{"one and one", 1, 1, 0, 0}, Case{"two and one", 2, 1, 0, 0},
                          Case{"one and two", 1, 2, 0, 0}, Case{"two and two", 2, 2, 0, 0},
                          Case{"first singular early", 2, 2, 3, 0}, Case{"second singular late", 1, 2, 0, 13}}) {
        SCOPED_TRACE(c.what);
        RandomSystem a = randomSystem(NE, rng, true), b = randomSystem(NE, rng, false);
        if (c.singularA) a.K.upper(c.singularA, c.singularA) = NAN;
        if (c.singularB) b.K.upper(c.singularB, c.singularB) = INFINITY;
        EquationArray a2, b2;
        for (int i = 1; i <= n; ++i) {
            a2(i) = std::sin(i);
            b2(i) = std::cos(i);
        }
        SkylineWork workA, workB;
        EquationArray CA[2], CB[2];
        BeamSolveRequest ra{&a.K, NE, &workA, c.countA, {&a.B, &a2}, {&CA[0], &CA[1]}};
        BeamSolveRequest rb{&b.K, NE, &workB, c.countB, {&b.B, &b2}, {&CB[0], &CB[1]}};
        colsolFactoriseSolveTwo(ra, rb);

        SkylineWork alone;
        EquationArray DA[2], DB[2];
        BeamSolveRequest sa{&a.K, NE, &alone, c.countA, {&a.B, &a2}, {&DA[0], &DA[1]}};
        colsolFactoriseSolve(sa);
        BeamSolveRequest sb{&b.K, NE, &alone, c.countB, {&b.B, &b2}, {&DB[0], &DB[1]}};
        colsolFactoriseSolve(sb);
        EXPECT_EQ(ra.solved, sa.solved);
        EXPECT_EQ(rb.solved, sb.solved);
        EXPECT_EQ(ra.solved, c.singularA == 0);
        EXPECT_EQ(rb.solved, c.singularB == 0);
        for (int m = 0; m < 2; ++m)
            for (int i = 1; i <= n; ++i) {
                EXPECT_EQ(std::memcmp(&CA[m](i), &DA[m](i), sizeof(double)), 0);
                EXPECT_EQ(std::memcmp(&CB[m](i), &DB[m](i), sizeof(double)), 0);
            }
    }
}

}  // namespace
