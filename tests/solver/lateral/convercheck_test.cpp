#include <gtest/gtest.h>

#include <cmath>

#include "solver/lateral/convercheck.h"
#include "solver/numerics/quadeqsolver.h"

namespace {

TEST(QuadEqSolver, RootsAndRootCount) {
    struct Case {
        double a, b, c;
        int ifail;
        double r1, r2, rlin;  // expected; 7 marks "left as it was"
    };
    const Case cases[] = {
        {1, -3, 2, 0, 2, 1, 7},
        {1, 2, 1, 1, -1, 7, -1},
        {1, 0, 1, 2, 7, 7, 7},
        {0, 2, -4, 1, 2, 7, 2},
        {0, 0, 5, 2, 7, 7, 7},
        {NAN, 1, 1, 2, 7, 7, 7},
    };
    for (const Case& c : cases) {
        double R1 = 7, R2 = 7, RLIN = 7;
        int IFAIL = -1;
        QUADEQSOLVER(c.a, c.b, c.c, R1, R2, RLIN, IFAIL);
        EXPECT_EQ(IFAIL, c.ifail) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(R1, c.r1);
        EXPECT_EQ(R2, c.r2);
        EXPECT_EQ(RLIN, c.rlin);
    }
}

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

}  // namespace
