// The five-point forward slope: exact for polynomials up to the fourth degree, and a known
// remainder for the fifth.
#include <gtest/gtest.h>

#include <cmath>

#include "solver/numerics/forwardslope.h"

namespace {

TEST(ForwardSlope5, ExactUpToTheFourthDegreeWithItsKnownRemainderBeyond) {
    const auto slope = [](double (*f)(double), double x0, double h) {
        return forwardSlope5(f(x0), f(x0 + h), f(x0 + 2 * h), f(x0 + 3 * h), f(x0 + 4 * h), h);
    };
    // x^4 at 1 with h = 0.1: 1, 1.4641, 2.0736, 2.8561, 3.8416 give the derivative 4.
    EXPECT_NEAR(slope([](double x) { return x * x * x * x; }, 1.0, 0.1), 4.0, 1e-12);
    EXPECT_NEAR(slope([](double x) { return 7.0 - 2.0 * x; }, 3.0, 0.25), -2.0, 1e-12);
    EXPECT_EQ(slope([](double) { return 5.0; }, 0.3, 0.01), 0.0);
    // x^5 at 0 with h = 1: (48 - 36·32 + 16·243 - 3·1024) / 12 = -24, where the slope is 0.
    EXPECT_DOUBLE_EQ(slope([](double x) { return std::pow(x, 5); }, 0.0, 1.0), -24.0);
    // The step divides: the same samples taken half as far apart give twice the slope.
    EXPECT_DOUBLE_EQ(forwardSlope5(0, 1, 2, 3, 4, 0.5), 2.0);
}

}  // namespace
