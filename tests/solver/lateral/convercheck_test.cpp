#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "solver/lateral/calculateinternalforce.h"
#include "solver/lateral/convercheck.h"

namespace {

TEST(ConverCheck, ResidualAndRatio) {
    EquationArray ext, in, res;
    ext(1) = 2.0;
    in(1) = 1.0;
    double ratio = -1;
    CONVERCHECK(1, in, ext, res, 0.5, ratio);
    EXPECT_EQ(ratio, 0.0);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(res(i), 0.0);

    in(1) = 0.0;
    CONVERCHECK(1, in, ext, res, 0.5, ratio);
    EXPECT_EQ(ratio, 0.5);
    EXPECT_EQ(res(1), 1.0);

    // Without external force the ratio is the residual itself, never a division by zero.
    EquationArray none;
    in(3) = -3.0;
    in(4) = 4.0;
    CONVERCHECK(1, in, none, res, 0.7, ratio);
    EXPECT_EQ(ratio, 5.0);
}

// The internal force and residual formed together are those of the two routines, and an
// element count the arrays cannot hold is never equilibrium.
TEST(ConverCheck, TogetherWithTheInternalForce) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (const int NE : {1, 2, 7}) {
        const int n = 2 * NE + 2;
        PileBandMatrix A;
        A.clear(n);
        EquationArray U, ext;
        for (int c = 1; c <= n; ++c)
            for (int r = std::max(1, c - 3); r <= c; ++r) A.upper(r, c) = u(rng);
        for (int i = 1; i <= n; ++i) {
            U(i) = u(rng);
            ext(i) = u(rng);
        }
        EquationArray F1, R1, F2, R2;
        double ratio1 = 0.0, ratio2 = 0.0;
        CALCULATEINTERNALFORCE(A, U, F1, NE);
        CONVERCHECK(NE, F1, ext, R1, 0.3, ratio1);
        internalForceAndResidual(A, U, F2, NE, ext, R2, 0.3, ratio2);
        EXPECT_EQ(ratio1, ratio2) << NE;
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(F1(i), F2(i)) << NE << "," << i;
            EXPECT_EQ(R1(i), R2(i)) << NE << "," << i;
        }
    }
    PileBandMatrix A;
    EquationArray U, F, ext, R;
    double ratio = 0.0;
    internalForceAndResidual(A, U, F, 0, ext, R, 1.0, ratio);
    EXPECT_EQ(ratio, INFINITY);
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

}  // namespace
