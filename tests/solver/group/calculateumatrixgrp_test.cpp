#include "solver/group/calculateumatrixgrp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>

namespace {

struct Vec3 {
    double x, y, z;
};
Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator*(double s, Vec3 a) { return {s * a.x, s * a.y, s * a.z}; }
double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double norm(Vec3 a) { return std::sqrt(dot(a, a)); }
Vec3 unit(Vec3 a) { return (1.0 / norm(a)) * a; }

// The pile axes straight from their definition: u along the batters (horizontal per
// vertical, towards +x and +z for positive batters) from head to toe, w across u and global z,
// v = w x u.
struct Axes {
    Vec3 u, v, w;
};
Axes axesFromBatters(double batterX, double batterZ) {
    Axes a;
    a.u = unit({batterX, -1.0, batterZ});
    a.w = unit({-a.u.y, a.u.x, 0.0});
    a.v = cross(a.w, a.u);
    return a;
}
double rakeAngle(double batter) { return -std::atan(batter) * 180.0 / std::numbers::pi; }

Vec3 column(const Matrix6& U, int j, int row0 = 0) {
    return {U(row0 + 1, j), U(row0 + 2, j), U(row0 + 3, j)};
}

void expectNear(Vec3 got, Vec3 want, double tol) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

TEST(PileHeadTransform, VerticalPileAtOrigin) {
    Matrix6 U;
    CALCULATEUMATRIXGRP(0, 0, 0, 0, 0, U);
    for (int i = 1; i <= 6; ++i) {
        for (int j = 1; j <= 6; ++j) {
            double want = 0.0;
            if ((i == 1 && j == 3) || (i == 4 && j == 6)) want = 1.0;
            if ((i == 2 && j == 1) || (i == 3 && j == 2) || (i == 5 && j == 4) || (i == 6 && j == 5))
                want = -1.0;
            EXPECT_EQ(U(i, j), want) << i << "," << j;
        }
    }
}

TEST(PileHeadTransform, VerticalPileArms) {
    Matrix6 U;
    CALCULATEUMATRIXGRP(1.8, 0, -1.8, 0, 0, U);
    for (int i = 4; i <= 6; ++i) {
        for (int j = 1; j <= 3; ++j) {
            double want = 0.0;
            if ((i == 4 && j == 1) || (i == 6 && j == 1) || (i == 5 && j == 3)) want = -1.8;
            if (i == 5 && j == 2) want = 1.8;
            EXPECT_NEAR(U(i, j), want, 1e-15) << i << "," << j;
        }
    }
}

// Raked piles: axes against their closed forms, and the arm block where it was worked out.
TEST(PileHeadTransform, RakedAxes) {
    struct Case {
        double batterX, batterZ, x, z;
        Vec3 u, v, w;
    };
    const Case cases[] = {
        {0.25, 0.0, 0, 0, {0.242536, -0.970143, 0}, {0, 0, -1}, {0.970143, 0.242536, 0}},
        {0.0, 0.25, 0, 0, {0, -0.970143, 0.242536}, {0, -0.242536, -0.970143}, {1, 0, 0}},
        {0.2, -0.3, 2, 1, {0.188144, -0.940721, -0.282216}, {-0.055347, 0.276736, -0.959351},
         {0.980581, 0.196116, 0}},
    };
    for (const Case& c : cases) {
        Matrix6 U;
        CALCULATEUMATRIXGRP(c.x, 0, c.z, rakeAngle(c.batterX), rakeAngle(c.batterZ), U);
        expectNear(column(U, 1), c.u, 1e-6);
        expectNear(column(U, 2), c.v, 1e-6);
        expectNear(column(U, 3), c.w, 1e-6);
    }
    Matrix6 U;
    CALCULATEUMATRIXGRP(2, 0, 1, -11.309932, 16.699244, U);
    expectNear(column(U, 1, 3), {0.940721, 0.752576, -1.881442}, 1e-6);
    expectNear(column(U, 2, 3), {-0.276736, 1.863355, 0.553472}, 1e-6);
    expectNear(column(U, 3, 3), {-0.196116, 0.980581, 0.392232}, 1e-6);
}

// A pile battered 0.75 in x (a 3-4-5 triangle) with its head at (2, 0, -1), worked by hand:
// u = (0.75, -1, 0) / 1.25 = (0.6, -0.8, 0), w = (0.8, 0.6, 0), v = w x u = (0, 0, -1); the arms
// r x u = (-0.8, -0.6, -1.6), r x v = (0, 2, 0), r x w = (0.6, -0.8, 1.2).
TEST(PileHeadTransform, RakedPileWrittenOut) {
    const double want[6][6] = {
        {0.6, 0, 0.8, 0, 0, 0},        {-0.8, 0, 0.6, 0, 0, 0},         {0, -1, 0, 0, 0, 0},
        {-0.8, 0, 0.6, 0.6, 0, 0.8},   {-0.6, 2, -0.8, -0.8, 0, 0.6},   {-1.6, 0, 1.2, 0, -1, 0},
    };
    Matrix6 U;
    CALCULATEUMATRIXGRP(2.0, 0.0, -1.0, rakeAngle(0.75), 0.0, U);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) EXPECT_NEAR(U(i, j), want[i - 1][j - 1], 1e-14) << i << "," << j;
}

// For random positions, batters and cap displacements: the matrix holds the pile axes and
// the rigid arm, turns the cap displacement into the head's own displacement resolved along
// u, v, w, turns head forces into the cap load about the origin, and the two are
// work-conjugate: the cap load's work on the cap displacement equals the sum over the piles
// of head force times head displacement.
TEST(PileHeadTransform, WorkConjugacyForRandomRakes) {
    std::mt19937 gen(20240611);
    std::uniform_real_distribution<double> batter(-0.6, 0.6), pos(-8.0, 8.0), val(-1.0, 1.0);
    for (int trial = 0; trial < 20; ++trial) {
        const Vec3 Dt{val(gen), val(gen), val(gen)};
        const Vec3 theta{0.01 * val(gen), 0.01 * val(gen), 0.01 * val(gen)};
        Vec3 capForce{0, 0, 0}, capMoment{0, 0, 0};
        double pileWork = 0.0;
        const int piles = 1 + trial % 5;
        for (int k = 0; k < piles; ++k) {
            const double bx = batter(gen), bz = batter(gen);
            const Vec3 r{pos(gen), 0.25 * pos(gen), pos(gen)};  // heads off the cap level too
            const Axes a = axesFromBatters(bx, bz);
            Matrix6 U;
            CALCULATEUMATRIXGRP(r.x, r.y, r.z, rakeAngle(bx), rakeAngle(bz), U);

            // Head displacement, independently: rigid motion of the head point along u, v, w.
            const Vec3 headMove = Dt + cross(theta, r);
            const double want[6] = {dot(headMove, a.u), dot(headMove, a.v), dot(headMove, a.w),
                                    dot(theta, a.u),    dot(theta, a.v),    dot(theta, a.w)};
            const double D[6] = {Dt.x, Dt.y, Dt.z, theta.x, theta.y, theta.z};
            double head[6];
            for (int j = 1; j <= 6; ++j) {
                head[j - 1] = 0.0;
                for (int i = 1; i <= 6; ++i) head[j - 1] += U(i, j) * D[i - 1];
                EXPECT_NEAR(head[j - 1], want[j - 1], 1e-12);
            }

            // Head forces in pile axes, turned into the cap load about the origin.
            const double f[6] = {val(gen), val(gen), val(gen), val(gen), val(gen), val(gen)};
            const Vec3 F = f[0] * a.u + f[1] * a.v + f[2] * a.w;
            const Vec3 M = cross(r, F) + (f[3] * a.u + f[4] * a.v + f[5] * a.w);
            const double wantG[6] = {F.x, F.y, F.z, M.x, M.y, M.z};
            for (int i = 1; i <= 6; ++i) {
                double g = 0.0;
                for (int j = 1; j <= 6; ++j) g += U(i, j) * f[j - 1];
                EXPECT_NEAR(g, wantG[i - 1], 1e-12);
            }
            capForce = capForce + F;
            capMoment = capMoment + M;
            for (int j = 0; j < 6; ++j) pileWork += f[j] * head[j];

            // Structure: R orthonormal and right-handed, zero upper-right, R repeated.
            const Vec3 u = column(U, 1), v = column(U, 2), w = column(U, 3);
            EXPECT_NEAR(dot(u, v), 0.0, 1e-14);
            EXPECT_NEAR(dot(u, w), 0.0, 1e-14);
            EXPECT_NEAR(dot(v, w), 0.0, 1e-14);
            EXPECT_NEAR(dot(cross(u, v), w), 1.0, 1e-14);
            EXPECT_EQ(U(3, 3), 0.0);
            for (int i = 1; i <= 3; ++i)
                for (int j = 1; j <= 3; ++j) {
                    EXPECT_EQ(U(i, j + 3), 0.0);
                    EXPECT_EQ(U(i + 3, j + 3), U(i, j));
                }
        }
        const double capWork = dot(capForce, Dt) + dot(capMoment, theta);
        EXPECT_NEAR(capWork, pileWork, 1e-12 * (1.0 + std::fabs(capWork)));
    }
}

TEST(PileHeadTransform, NoJumpAtZeroRake) {
    const double angles[][2] = {{0.0, 1e-9}, {1e-9, 0.0}, {-1e-9, 0.0}, {0.0, -1e-9}, {-1e-9, 1e-9}};
    Matrix6 U0, U1;
    CALCULATEUMATRIXGRP(7.5, 0, -9.0, 0, 0, U0);
    for (const auto& a : angles) {
        CALCULATEUMATRIXGRP(7.5, 0, -9.0, a[0], a[1], U1);
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j) EXPECT_NEAR(U1(i, j), U0(i, j), 1e-9);
    }
}

TEST(PileHeadTransform, AllPilesRoundTrip) {
    auto x = std::make_unique<PileArray>(), z = std::make_unique<PileArray>();
    auto alpha = std::make_unique<PileArray>(), beta = std::make_unique<PileArray>();
    const int n = 4;
    for (int k = 1; k <= n; ++k) {
        (*x)(k) = 1.5 * k;
        (*z)(k) = -0.5 * k;
        (*alpha)(k) = -5.0 * k;
        (*beta)(k) = 3.0 * k - 6.0;
    }
    auto all = std::make_unique<PileMatrixTable>();
    all->fill(99.0);
    CALCULATEUMATRIXALLGRP(n, 0.0, *x, *z, *alpha, *beta, *all);
    for (int k = 1; k <= n; ++k) {
        Matrix6 fromAll, alone;
        CALCULATEMATRIXALLTOSINGLE(k, n, *all, fromAll);
        CALCULATEUMATRIXGRP((*x)(k), 0.0, (*z)(k), (*alpha)(k), (*beta)(k), alone);
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j) EXPECT_EQ(fromAll(i, j), alone(i, j));
        EXPECT_EQ((*all)(k, 6 * 1 + 2), alone(2, 2));  // slot 6(i - 1) + j
    }
    EXPECT_EQ((*all)(n + 1, 1), 0.0);  // nothing stale past the pile count
}

}  // namespace
