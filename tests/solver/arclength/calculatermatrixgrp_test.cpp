#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "solver/arclength/calculatermatrixgrp.h"
#include "solver/group/calculateumatrixgrp.h"

namespace {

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

    // No piles, or more than the tables hold: nothing on the cap.
    for (int N : {0, MAXPILES + 1}) {
        CALCULATERMATRIXGRP(N, *U, *S, R);
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j) EXPECT_EQ(R(i, j), 0.0) << N;
    }
}

double dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// A raked pile with a full, non-symmetric head matrix: element (i, j) of the cap matrix is the
// work of the head force S h_j, caused by a unit cap displacement j, on the head displacement
// h_i of a unit cap displacement i. The head displacements follow from the rigid cap: the
// motion t + theta x r of the head point r = (2, 0, 1) and the rotation theta, resolved along
// the pile's axes; batters 0.2 along x and -0.3 along z give u = (0.2, -1, -0.3)/sqrt(1.13),
// w = (-u_y, u_x, 0)/|.|, v = w x u.
TEST(CalculateRMatrixGrp, RakedPileWithAFullHeadMatrixStaysUnsymmetric) {
    auto U = std::make_unique<PileMatrixTable>(), S = std::make_unique<PileMatrixTable>();
    PileArray X, Z, A, B;
    X(1) = 2.0, Z(1) = 1.0;
    A(1) = -std::atan(0.2) * 180.0 / M_PI;
    B(1) = std::atan(0.3) * 180.0 / M_PI;
    CALCULATEUMATRIXALLGRP(1, 0.0, X, Z, A, B, *U);
    double head[6][6];  // S(k, l): every element set, S(k, l) != S(l, k)
    for (int k = 1; k <= 6; ++k)
        for (int l = 1; l <= 6; ++l) (*S)(1, 6 * (k - 1) + l) = head[k - 1][l - 1] = 100.0 * k + 7.0 * l * l - 3.0 * k * l;
    Matrix6 R;
    CALCULATERMATRIXGRP(1, *U, *S, R);

    const double n = std::sqrt(1.13);
    const double u[3] = {0.2 / n, -1.0 / n, -0.3 / n};
    const double m = std::hypot(u[0], u[1]);
    const double w[3] = {-u[1] / m, u[0] / m, 0.0};
    const double v[3] = {w[1] * u[2] - w[2] * u[1], w[2] * u[0] - w[0] * u[2], w[0] * u[1] - w[1] * u[0]};
    const double r[3] = {2.0, 0.0, 1.0};
    double h[6][6];  // h[i]: the head displacements of a unit cap displacement i
    for (int i = 0; i < 6; ++i) {
        double t[3] = {0, 0, 0}, theta[3] = {0, 0, 0};
        (i < 3 ? t[i] : theta[i - 3]) = 1.0;
        const double point[3] = {t[0] + theta[1] * r[2] - theta[2] * r[1], t[1] + theta[2] * r[0] - theta[0] * r[2],
                                 t[2] + theta[0] * r[1] - theta[1] * r[0]};
        const double got[6] = {dot(point, u), dot(point, v), dot(point, w), dot(theta, u), dot(theta, v), dot(theta, w)};
        for (int k = 0; k < 6; ++k) h[i][k] = got[k];
    }
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            double work = 0.0;
            for (int k = 0; k < 6; ++k)
                for (int l = 0; l < 6; ++l) work += h[i][k] * head[k][l] * h[j][l];
            EXPECT_NEAR(R(i + 1, j + 1), work, 1e-9 * 1000.0) << i + 1 << j + 1;
        }
    // Not symmetrised: the x force per unit settlement differs from the settling force per unit x.
    EXPECT_GT(std::fabs(R(1, 2) - R(2, 1)), 1.0);
}

}  // namespace
