#include "solver/numerics/gauss_solver.h"

#include <gtest/gtest.h>

namespace {

TEST(GaussSolver, PivotsAndLeavesInputs) {
    // Equal magnitudes in column 1: the later row is the pivot.
    const double A[9] = {1, -1, 2, 2, 3, 1, 1, 1, 4};  // column-major
    const double b[3] = {4, 1, 9};
    double x[3];
    ASSERT_TRUE(GAUSS_SOLVER(A, b, x, 3));
    for (int i = 0; i < 3; ++i) {
        double s = 0;
        for (int k = 0; k < 3; ++k) s += A[i + 3 * k] * x[k];
        EXPECT_NEAR(s, b[i], 1e-12);
    }
    EXPECT_EQ(A[0], 1);
    EXPECT_EQ(b[0], 4);
    const double singular[4] = {1, 2, 2, 4};
    double y[2] = {7, 7};
    EXPECT_FALSE(GAUSS_SOLVER(singular, b, y, 2));
    EXPECT_EQ(y[0], 7);
    EXPECT_FALSE(GAUSS_SOLVER(A, b, y, 0));
    // A system of one equation: 4 x = 2.
    const double four[1] = {4}, two[1] = {2};
    ASSERT_TRUE(GAUSS_SOLVER(four, two, y, 1));
    EXPECT_EQ(y[0], 0.5);
}

// Rows 1 to 3 all carry 1 in magnitude in the first column; the last of them is the pivot. On
// this system that choice gives the exact solution correctly rounded in every component, which the
// first row as pivot misses by an ulp or two.
TEST(GaussSolver, LastRowOfEqualMagnitudeIsThePivot) {
    const double A[9] = {1, -1, -1, 5, 2, 0.7, -10, -0.3, -5};  // column-major
    const double b[3] = {0.3, 2, 2};
    const double exact[3] = {-70063.0 / 46290.0, 1081.0 / 4629.0, -299.0 / 4629.0};
    double x[3];
    ASSERT_TRUE(GAUSS_SOLVER(A, b, x, 3));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(x[i], exact[i]) << i;
}

}  // namespace
