// The older single-pile kernels: element end forces, the dense stiffness assembly and the vector
// kernels, checked against beam theory and hand values.
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <vector>

#include "legacy/conver.h"
#include "legacy/infor.h"
#include "legacy/pile_force.h"
#include "legacy/stiff_matrix.h"
#include "legacy/updispt.h"
#include "solver/numerics/gauss_solver.h"

namespace {

using Vec = std::vector<double>;

struct NodeResults {
    Vec disp, rot, bm, sf, dp, sr;
    explicit NodeResults(int n) : disp(n, -7), rot(n, -7), bm(n, -7), sf(n, -7), dp(n, -7), sr(n, -7) {}
};

NodeResults endForces(const Vec& B, double PL, int NE, const Vec& EI, const Vec& KS) {
    NodeResults r(NE + 1);
    PILE_FORCE(B, PL, NE, r.disp, r.rot, r.bm, r.sf, EI, KS, r.dp, r.sr);
    return r;
}

TEST(PileForce, ARigidTranslationWithoutSpringsCarriesNoForce) {
    const int NE = 4;
    Vec B(2 * NE + 2, 0.0);
    for (int i = 0; i <= NE; ++i) B[2 * i] = 0.03;
    const NodeResults r = endForces(B, 10.0, NE, Vec(NE, 2e5), Vec(NE + 1, 0.0));
    for (int i = 0; i <= NE; ++i) {
        EXPECT_NEAR(r.bm[i], 0.0, 1e-9);
        EXPECT_NEAR(r.sf[i], 0.0, 1e-9);
        EXPECT_EQ(r.sr[i], 0.0);
        EXPECT_EQ(r.disp[i], 0.03);
        EXPECT_EQ(r.rot[i], 0.0);
    }
}

// Bent by end moments alone, y = M z² / (2EI) with the rotation M z / EI: the moment M and no
// shear at every node, and the toe shows its own displacement and rotation.
TEST(PileForce, PureBendingHasTheEndMomentAtEveryNodeUpToTheToe) {
    const double M = 120.0, EI = 6.0e4, PL = 8.0;
    const int NE = 4;
    Vec B;
    for (int i = 0; i <= NE; ++i) {
        const double z = PL * i / NE;
        B.push_back(M * z * z / (2 * EI));
        B.push_back(M * z / EI);
    }
    const NodeResults r = endForces(B, PL, NE, Vec(NE, EI), Vec(NE + 1, 0.0));
    for (int i = 0; i <= NE; ++i) {
        EXPECT_NEAR(r.bm[i], M, 1e-9 * M) << "node " << i;
        EXPECT_NEAR(r.sf[i], 0.0, 1e-9 * M) << "node " << i;
    }
    EXPECT_EQ(r.disp[NE], M * PL * PL / (2 * EI));
    EXPECT_EQ(r.rot[NE], M * PL / EI);
}

TEST(PileForce, WithoutBendingOnlyTheHalfSpringsRemain) {
    const int NE = 3;
    const double PL = 6.0, L = PL / NE;
    const Vec B = {0.01, 0, 0.02, 0, 0.03, 0, 0.04, 0};
    const Vec KS = {100, 200, 300, 400};
    const NodeResults r = endForces(B, PL, NE, Vec(NE, 0.0), KS);
    for (int i = 0; i < NE; ++i) EXPECT_NEAR(r.sf[i], KS[i] * L * 0.5 * B[2 * i], 1e-12) << i;
    EXPECT_NEAR(r.sf[NE], -KS[NE] * L * 0.5 * B[2 * NE], 1e-12);
    for (int i = 0; i <= NE; ++i) {
        EXPECT_EQ(r.bm[i], 0.0);
        EXPECT_EQ(r.sr[i], -KS[i] * B[2 * i]);
    }
}

// A cantilever fixed at the toe, H at the head (depth z from the head): y = H (L - z)² (2L + z)
// / (6EI), slope dy/dz = -H (L - z)(L + z) / (2EI). Its exact nodal values give the shear H and
// the moment +H z at every node. The sign by hand for one element: the toe's moment is the end
// moment of the element, 6EI/L² y(0) + 2EI/L y'(0) = 2HL - HL = +HL, and the head's the negated
// end moment at the top, -(6EI/L² y(0) + 4EI/L y'(0)) = -(2HL - 2HL) = 0.
TEST(PileForce, ACantileverUnderAHeadForceHasConstantShearAndLinearMoment) {
    const double H = 50.0, EI = 8.0e4, PL = 12.0;
    for (int NE : {1, 5}) {
        Vec B;
        for (int i = 0; i <= NE; ++i) {
            const double z = PL * i / NE;
            B.push_back(H * (PL - z) * (PL - z) * (2 * PL + z) / (6 * EI));
            B.push_back(-H * (PL - z) * (PL + z) / (2 * EI));
        }
        const NodeResults r = endForces(B, PL, NE, Vec(NE, EI), Vec(NE + 1, 0.0));
        for (int i = 0; i <= NE; ++i) {
            EXPECT_NEAR(r.sf[i], H, 1e-8 * H) << NE << " node " << i;
            EXPECT_NEAR(r.bm[i], H * r.dp[i], 1e-8 * H * PL) << NE << " node " << i;
        }
        EXPECT_EQ(r.dp[0], 0.0);
        EXPECT_EQ(r.dp[NE], PL);
    }
}

TEST(PileForce, RefusedSizesWriteNothing) {
    Vec B(4, 1.0);
    NodeResults r(2);
    PILE_FORCE(B, 0.0, 1, r.disp, r.rot, r.bm, r.sf, Vec(1, 1.0), Vec(2, 1.0), r.dp, r.sr);
    PILE_FORCE(B, 5.0, 0, r.disp, r.rot, r.bm, r.sf, Vec(1, 1.0), Vec(2, 1.0), r.dp, r.sr);
    for (const Vec* v : {&r.disp, &r.bm, &r.sf, &r.dp}) EXPECT_EQ((*v)[0], -7);
}

// Node arrays one short of NE + 1: the toe's results would land past them, here on the caller's
// next value (-7 at index NE of a longer vector).
TEST(PileForce, ArraysShorterThanThePileAreRefused) {
    const int NE = 2;
    const Vec B(2 * NE + 2, 0.01), EI(NE, 1.0e4), KS(NE + 1, 100.0);
    NodeResults r(NE + 1);
    const auto oneShort = [](Vec& v) { return std::span<double>(v.data(), v.size() - 1); };
    PILE_FORCE(B, 5.0, NE, oneShort(r.disp), oneShort(r.rot), oneShort(r.bm), oneShort(r.sf), EI, KS, oneShort(r.dp),
               oneShort(r.sr));
    for (const Vec* v : {&r.disp, &r.rot, &r.bm, &r.sf, &r.dp, &r.sr})
        for (double x : *v) EXPECT_EQ(x, -7);
    // Inputs one short: the toe's displacement or rotation, the last element's EI or the toe's
    // spring would be read past them.
    const auto head = [](const Vec& v) { return std::span<const double>(v.data(), v.size() - 1); };
    const struct {
        std::span<const double> b, ei, ks;
    } shortInputs[] = {{head(B), EI, KS}, {B, head(EI), KS}, {B, EI, head(KS)}};
    for (const auto& in : shortInputs) {
        NodeResults s(NE + 1);
        PILE_FORCE(in.b, 5.0, NE, s.disp, s.rot, s.bm, s.sf, in.ei, in.ks, s.dp, s.sr);
        for (const Vec* v : {&s.disp, &s.rot, &s.bm, &s.sf, &s.dp, &s.sr})
            for (double x : *v) EXPECT_EQ(x, -7);
    }
}

// (r, c) of a matrix stored column by column.
double at(const Vec& A, int n, int r, int c) { return A[static_cast<std::size_t>((c - 1) * n + (r - 1))]; }

TEST(StiffMatrix, OneElementIsTheElementMatrixWithTheHeadFixityOnce) {
    const double EI = 3.0e4, PL = 2.0, k1 = 100, k2 = 300;
    for (int flag : {0, 1, 2}) {
        Vec A(16, 9.0);
        STIFF_MATRIX(Vec{EI}, Vec{k1, k2}, PL, 1, A, flag);
        const double L = PL;
        const double expect[4][4] = {
            {12 * EI / (L * L * L) + k1 * L / 2, 6 * EI / (L * L), -12 * EI / (L * L * L), 6 * EI / (L * L)},
            {6 * EI / (L * L), 4 * EI / L + (flag == 1 ? 5000 * EI : 0), -6 * EI / (L * L), 2 * EI / L},
            {-12 * EI / (L * L * L), -6 * EI / (L * L), 12 * EI / (L * L * L) + k2 * L / 2, -6 * EI / (L * L)},
            {6 * EI / (L * L), 2 * EI / L, -6 * EI / (L * L), 4 * EI / L}};
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c)
                EXPECT_NEAR(at(A, 4, r, c), expect[r - 1][c - 1], 1e-9 * std::abs(expect[r - 1][c - 1]) + 1e-12)
                    << flag << " " << r << "," << c;
    }
}

TEST(StiffMatrix, InnerNodesCarryAWholeElementOfSpringAndTheFixityAddsOncePerElement) {
    const int N = 3;
    const int n = 2 * N + 2;
    const double EI = 2.0e4, PL = 6.0, L = PL / N;
    const Vec KS = {10, 20, 30, 40};
    Vec A(static_cast<std::size_t>(n * n));
    STIFF_MATRIX(Vec(N, EI), KS, PL, N, A, 1);
    EXPECT_NEAR(at(A, n, 2, 2), 4 * EI / L + 15000 * EI, 1e-6);
    EXPECT_NEAR(at(A, n, 3, 3), 24 * EI / (L * L * L) + KS[1] * L, 1e-9);
    EXPECT_NEAR(at(A, n, 4, 4), 8 * EI / L, 1e-9);
    EXPECT_NEAR(at(A, n, 3, 4), 0.0, 1e-9);
    EXPECT_NEAR(at(A, n, 1, 1), 12 * EI / (L * L * L) + KS[0] * L / 2, 1e-9);
    EXPECT_NEAR(at(A, n, 7, 7), 12 * EI / (L * L * L) + KS[3] * L / 2, 1e-9);
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c) {
            EXPECT_EQ(at(A, n, r, c), at(A, n, c, r)) << r << "," << c;
            if (std::abs(r - c) > 3) {
                EXPECT_EQ(at(A, n, r, c), 0.0);
            }
        }
}

// Elements of their own stiffness: each brings its own EI to the nodes it joins, while the head
// fixity adds 5000 EI of the first element once per element, here 3 x 5000 x 2e4.
TEST(StiffMatrix, EachElementBringsItsOwnStiffnessAndTheFixityTakesTheFirst) {
    const int N = 3;
    const int n = 2 * N + 2;
    const double PL = 6.0, L = 2.0;
    const Vec EI = {2.0e4, 5.0e4, 8.0e4}, KS = {10, 20, 30, 40};
    Vec A(static_cast<std::size_t>(n * n));
    STIFF_MATRIX(EI, KS, PL, N, A, 1);
    EXPECT_NEAR(at(A, n, 2, 2), 4 * 2.0e4 / L + 3 * 5000 * 2.0e4, 1e-6);
    EXPECT_NEAR(at(A, n, 3, 3), 12 * (2.0e4 + 5.0e4) / (L * L * L) + 20 * L, 1e-9);
    EXPECT_NEAR(at(A, n, 4, 4), 4 * (2.0e4 + 5.0e4) / L, 1e-9);
    EXPECT_NEAR(at(A, n, 3, 4), 6 * (5.0e4 - 2.0e4) / (L * L), 1e-9);
    EXPECT_NEAR(at(A, n, 6, 8), 2 * 8.0e4 / L, 1e-9);
    EXPECT_NEAR(at(A, n, 8, 6), 2 * 8.0e4 / L, 1e-9);
}

// A long pile (beta L about 7) with a free head on uniform springs k: the head of a
// semi-infinite beam on a Winkler foundation moves 2 H beta / k under a head force H, and the
// finite-element value approaches it as the elements get shorter.
TEST(StiffMatrix, SolvedForAHeadForceItApproachesTheBeamOnAnElasticFoundation) {
    const double EI = 1.0e5, k = 1.0e4, PL = 25.0, H = 100.0;
    const double beta = std::pow(k / (4 * EI), 0.25);
    const double exact = 2 * H * beta / k;
    double lastError = 1e9;
    for (int N : {25, 50, 100}) {
        const int n = 2 * N + 2;
        Vec A(static_cast<std::size_t>(n * n));
        STIFF_MATRIX(Vec(N, EI), Vec(N + 1, k), PL, N, A, 0);
        Vec load(n, 0.0);
        load[0] = H;
        Vec y(n);
        ASSERT_TRUE(GAUSS_SOLVER(A.data(), load.data(), y.data(), n)) << N;
        const double error = std::abs(y[0] - exact);
        EXPECT_LT(error, lastError) << N;
        lastError = error;
    }
    EXPECT_LT(lastError, 0.01 * exact);
}

// No element: a 2 x 2 matrix of zeros, whatever the fixity; fewer than none, or springs one
// short of the nodes (the toe's would be read past them), and nothing is written.
TEST(StiffMatrix, NoElementZeroesTwoByTwoAndSizesItCannotHoldWriteNothing) {
    Vec A(16, 9.0);
    STIFF_MATRIX(Vec{}, Vec{100.0}, 5.0, 0, A, 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(A[i], 0.0) << i;
    for (int i = 4; i < 16; ++i) EXPECT_EQ(A[i], 9.0) << i;
    Vec B(16, 9.0);
    STIFF_MATRIX(Vec{}, Vec{100.0}, 5.0, -1, B, 1);
    const Vec KS = {100.0, 200.0, 300.0};
    STIFF_MATRIX(Vec{3.0e4}, std::span<const double>(KS.data(), 1), 5.0, 1, B, 0);
    for (double x : B) EXPECT_EQ(x, 9.0);
}

TEST(VectorKernels, ProductSumAndRelativeChange) {
    const int n = 2;
    Vec identity(16, 0.0);
    for (int i = 0; i < 4; ++i) identity[i * 4 + i] = 1.0;
    const Vec x = {1, -2, 3, 4}, y = {2, 2, 3, 4};
    Vec out(4, 9.0);
    INFOR(identity, x, out, n);
    EXPECT_EQ(out, x);
    UPDISPT(x, y, out, n);
    EXPECT_EQ(out, (Vec{3, 0, 6, 8}));
    Vec d(4);
    double r = -1;
    CONVER(y, y, n, d, r);
    EXPECT_EQ(r, 0.0);
    CONVER(x, y, n, d, r);
    EXPECT_EQ(d, (Vec{1, 4, 0, 0}));
    EXPECT_DOUBLE_EQ(r, std::sqrt(17.0) / std::sqrt(33.0));
    // A newer vector of zeros: no change gives 0, a change 1.
    const Vec zero(4, 0.0);
    CONVER(zero, zero, n, d, r);
    EXPECT_EQ(r, 0.0);
    CONVER(x, zero, n, d, r);
    EXPECT_EQ(r, 1.0);
}

// A matrix that is not symmetric, stored column by column: ((1, 2), (3, 4)) times (5, 6) is
// (17, 39).
TEST(VectorKernels, TheProductReadsTheMatrixColumnByColumn) {
    const Vec M = {1, 3, 2, 4}, x = {5, 6};
    Vec y(2, 9.0);
    INFOR(M, x, y, 1);
    EXPECT_EQ(y, (Vec{17, 39}));
}

// One node, n = 1: its displacement and rotation are the two entries of each vector. The change
// (3, 4) against (4, 5) is 5 / sqrt 41.
TEST(VectorKernels, OneNodeIsTwoEntries) {
    const Vec x = {1, 1}, y = {4, 5};
    Vec z(2, 9.0);
    UPDISPT(x, y, z, 1);
    EXPECT_EQ(z, (Vec{5, 6}));
    Vec d(2, 9.0);
    double r = -1;
    CONVER(x, y, 1, d, r);
    EXPECT_EQ(d, (Vec{3, 4}));
    EXPECT_DOUBLE_EQ(r, 5 / std::sqrt(41.0));
}

// The relative change of vectors whose squares underflow or overflow is their ratio all the
// same: a change of half the newer values is 0.5, and a newer vector of tiny values is no
// vector of zeros.
TEST(VectorKernels, TheRelativeChangeHoldsForTinyAndHugeValues) {
    const int n = 2;
    Vec d(4);
    for (double scale : {1e-170, 1e-300, 1e200}) {
        SCOPED_TRACE(scale);
        const Vec x(4, scale), y(4, 2 * scale);
        double r = -1;
        CONVER(x, y, n, d, r);
        EXPECT_EQ(d, x);
        EXPECT_NEAR(r, 0.5, 1e-15);
        // (3, 4) against nothing before: |d| = |y|.
        const Vec zero(4, 0.0), y2 = {3 * scale, 4 * scale, 0, 0};
        CONVER(zero, y2, n, d, r);
        EXPECT_NEAR(r, 1.0, 1e-15);
    }
}

// An output one entry short of its extent: every kernel writes nothing, so the entry past it
// (here the caller's next value) stays as it was.
TEST(VectorKernels, OutputsShorterThanTheirExtentsAreLeftAlone) {
    const int N = 2, n = 3;  // 6 values, a 6 x 6 matrix
    const Vec EI(2, 1e5), KS(3, 1e3), M(36, 1.0), x(6, 1.0), y(6, 2.0);
    Vec buffer(37, -7.0);
    const auto oneShort = [&buffer](std::size_t size) { return std::span<double>(buffer.data(), size - 1); };
    STIFF_MATRIX(EI, KS, 5.0, N, oneShort(36), 1);
    INFOR(M, x, oneShort(6), n);
    UPDISPT(x, y, oneShort(6), n);
    double r = -1;
    CONVER(x, y, n, oneShort(6), r);
    EXPECT_EQ(buffer, Vec(37, -7.0));
    EXPECT_EQ(r, -1);
}

// A matrix one entry short of 6 x 6: the product would read its last column past it, so it
// writes nothing.
TEST(VectorKernels, AMatrixShorterThanItsExtentIsNotRead) {
    const Vec M(36, 1.0), x(6, 1.0);
    Vec y(6, -7.0);
    INFOR(std::span<const double>(M.data(), 35), x, y, 3);
    EXPECT_EQ(y, Vec(6, -7.0));
}

}  // namespace
