#include "solver/numerics/quadeqsolver.h"

#include <gtest/gtest.h>

#include <cmath>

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
        {4, -4, 1, 1, 0.5, 7, 0.5},  // (2x - 1)^2: the double root -b / (2a) with a other than 1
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

}  // namespace
