#include "solver/lateral/colsol_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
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


// The solution as the active-column procedure writes it, apart from the solver: full n x n arrays
// G, L and D, each column reduced row by row within the profile MM (1-based, MM[0] unused), every
// sum from 0 over increasing rows; then the forward reduction V, the scaling VV and the back
// substitution column by column.
std::vector<double> solveByTheProcedure(const PileBandMatrix& K, const EquationArray& B, const std::vector<int>& MM) {
    const int n = static_cast<int>(MM.size()) - 1;
    const auto N = static_cast<std::size_t>(n + 1);
    std::vector<std::vector<double>> G(N, std::vector<double>(N, 0.0)), L = G;
    std::vector<double> D(N), V(N), VV(N), C(N);
    const auto at = [](int k) { return static_cast<std::size_t>(k); };
    D[1] = K.upper(1, 1);
    for (int J = 2; J <= n; ++J) {
        const int AN = MM[at(J)], BN = J - 1;
        for (int I = AN; I <= BN; ++I) {
            if (I == MM[at(J)]) {
                G[at(I)][at(J)] = K.upper(I, J);
            } else {
                const int NMAX = std::max(MM[at(I)], MM[at(J)]), CN = I - 1;
                double AA = 0.0;
                for (int R = NMAX; R <= CN; ++R) AA += L[at(R)][at(I)] * G[at(R)][at(J)];
                G[at(I)][at(J)] = K.upper(I, J) - AA;
            }
            L[at(I)][at(J)] = G[at(I)][at(J)] / D[at(I)];
        }
        double BB = 0.0;
        for (int R = AN; R <= BN; ++R) BB += G[at(R)][at(J)] * L[at(R)][at(J)];
        D[at(J)] = K.upper(J, J) - BB;
    }
    V[1] = B(1);
    for (int I = 2; I <= n; ++I) {
        double sum = 0.0;
        for (int R = MM[at(I)]; R <= I - 1; ++R) sum += L[at(R)][at(I)] * V[at(R)];
        V[at(I)] = B(I) - sum;
    }
    for (int I = 1; I <= n; ++I) VV[at(I)] = V[at(I)] / D[at(I)];
    C[at(n)] = VV[at(n)];
    for (int I = n; I >= 2; --I) {
        for (int R = MM[at(I)]; R <= I - 1; ++R) VV[at(R)] = VV[at(R)] - L[at(R)][at(I)] * C[at(I)];
        C[at(I - 1)] = VV[at(I - 1)];
    }
    return C;
}

// The beam profile of NE elements: 1, 1, 1, 1, then both columns of node k from row 2k - 3.
std::vector<int> beamProfileOf(int NE) {
    const int n = 2 * NE + 2;
    std::vector<int> MM(static_cast<std::size_t>(n + 1), 0);
    for (int j = 1; j <= 4; ++j) MM[static_cast<std::size_t>(j)] = 1;
    for (int i = 5; i <= n - 1; i += 2) MM[static_cast<std::size_t>(i)] = MM[static_cast<std::size_t>(i + 1)] = i - 2;
    return MM;
}

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof(double)) == 0; }

// Every way the lateral solves reach the solver gives the procedure's numbers to the last bit: the
// whole call, factors then one or two right-hand sides, the fused factorisation with one or two,
// and two requests in step. The axial bar model's tridiagonal profile likewise.
TEST(ColsolSolver, EveryPathGivesTheProceduresSumsInTheirOrderBitForBit) {
    std::mt19937 rng(4103);
    for (int NE : {1, 2, 3, 8, 50, MAXELEMENTS}) {
        for (bool indefinite : {false, true}) {
            SCOPED_TRACE("NE " + std::to_string(NE) + (indefinite ? " indefinite" : ""));
            const int n = 2 * NE + 2;
            RandomSystem a = randomSystem(NE, rng, indefinite), b = randomSystem(NE, rng, !indefinite);
            EquationArray a2;
            for (int i = 1; i <= n; ++i) a2(i) = std::cos(3.0 * i);
            const std::vector<int> MM = beamProfileOf(NE);
            const std::vector<double> wantA = solveByTheProcedure(a.K, a.B, MM),
                                      wantA2 = solveByTheProcedure(a.K, a2, MM),
                                      wantB = solveByTheProcedure(b.K, b.B, MM);

            SkylineWork work, workB;
            EquationArray whole, one, first, second, fused1, fused2, stepA, stepA2, stepB;
            ASSERT_TRUE(COLSOL_SOLVER(a.K, a.B, whole, NE, work));
            ASSERT_TRUE(colsolFactorise(a.K, NE, work));
            ASSERT_TRUE(colsolSolve(work, a.B, one));
            ASSERT_TRUE(colsolSolvePair(work, a.B, first, a2, second));
            ASSERT_TRUE(colsolFactoriseSolvePair(a.K, NE, work, a.B, fused1, a2, fused2));
            BeamSolveRequest ra{&a.K, NE, &work, 2, {&a.B, &a2}, {&stepA, &stepA2}};
            BeamSolveRequest rb{&b.K, NE, &workB, 1, {&b.B, nullptr}, {&stepB, nullptr}};
            colsolFactoriseSolveTwo(ra, rb);
            ASSERT_TRUE(ra.solved && rb.solved);
            for (int i = 1; i <= n; ++i) {
                const double want = wantA[static_cast<std::size_t>(i)], want2 = wantA2[static_cast<std::size_t>(i)];
                for (const EquationArray* got : {&whole, &one, &first, &fused1, &stepA})
                    EXPECT_TRUE(sameBits((*got)(i), want)) << "entry " << i << ": " << (*got)(i) << " for " << want;
                for (const EquationArray* got : {&second, &fused2, &stepA2})
                    EXPECT_TRUE(sameBits((*got)(i), want2)) << "entry " << i;
                EXPECT_TRUE(sameBits(stepB(i), wantB[static_cast<std::size_t>(i)])) << "entry " << i;
            }
        }
    }
    // The axial bar model: NE + 1 equations, column j from row j - 1.
    const int NE = 30, n = NE + 1;
    PileBandMatrix K;
    K.clear(n);
    EquationArray B, C;
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (int c = 1; c <= n; ++c) {
        K.upper(c, c) = 4.0 + u(rng);
        if (c > 1) K.upper(c - 1, c) = u(rng);
        B(c) = u(rng);
    }
    std::vector<int> MM(static_cast<std::size_t>(n + 1), 0);
    MM[1] = 1;
    for (int j = 2; j <= n; ++j) MM[static_cast<std::size_t>(j)] = j - 1;
    const std::vector<double> want = solveByTheProcedure(K, B, MM);
    SkylineWork work;
    ASSERT_TRUE(COLSOL_SOLVERAXL(K, B, C, NE, work));
    for (int i = 1; i <= n; ++i) EXPECT_TRUE(sameBits(C(i), want[static_cast<std::size_t>(i)])) << "axial entry " << i;
}

}  // namespace
