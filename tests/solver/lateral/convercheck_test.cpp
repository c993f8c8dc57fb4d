#include <gtest/gtest.h>

#include <cmath>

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
