/*
 * Runs two piecewise-linear table lookups over the same points and checks one against hand-worked
 * values, then the other for exact equality with it. Each case carries its own table and argument.
 * Past the last point the expected value stays at the last ordinate, and a table of one point
 * leaves the caller's result untouched.
 */
#include "solver/axial/calculatemode3pileload.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// N is taken from the size of X alone, so Y must be at least as long.
struct LookupCase {
    const char* what;
    std::vector<double> X, Y;
    double x, want;
};

TEST(HeadCurveLookup, AtBetweenAndBeyondPoints) {
    const std::vector<double> X{0.0, 1.0, 2.0, 4.0}, Y{0.0, 10.0, 15.0, 16.0};
    // Between points 2 and 3, x = 1.5 gives 10 + 0.5 * 5 = 12.5. With falling abscissae, 2.5 lies
    // outside 0 to 2 and is held by 1 to 3: 5 + 0.75 * 25 = 23.75.
    const LookupCase cases[] = {
        {"zero", X, {7.0, 10.0, 15.0, 16.0}, 0.0, 0.0},  // exactly 0 whatever Y(1) holds
        {"first interval", X, Y, 0.25, 2.5},
        {"at point 2", X, Y, 1.0, 10.0},
        {"between 2 and 3", X, Y, 1.5, 12.5},
        {"between 3 and 4", X, Y, 3.0, 15.5},
        {"at the last point", X, Y, 4.0, 16.0},
        {"just beyond", X, Y, 4.0000001, 16.0},
        {"far beyond", X, Y, 1e6, 16.0},
        {"negative finds no interval", X, Y, -0.5, 16.0},
        {"positive first abscissa: secant", {2.0, 4.0}, {10.0, 20.0}, 1.0, 5.0},
        {"positive first abscissa: at it", {2.0, 4.0}, {10.0, 20.0}, 2.0, 10.0},
        {"equal neighbours: left of them", {0.0, 1.0, 1.0, 2.0}, {0.0, 10.0, 12.0, 14.0}, 1.0, 10.0},
        {"equal neighbours: right of them", {0.0, 1.0, 1.0, 2.0}, {0.0, 10.0, 12.0, 14.0}, 1.5, 13.0},
        {"falling abscissae: first interval that holds x",
         {0.0, 2.0, 1.0, 3.0}, {0.0, 20.0, 5.0, 30.0}, 1.5, 15.0},
        {"falling abscissae: later interval", {0.0, 2.0, 1.0, 3.0}, {0.0, 20.0, 5.0, 30.0}, 2.5, 23.75},
        // The last two points equal and no interval holding x: the last step's fallback is Y(N - 1).
        {"held by no interval at two equal last points", {0.0, 1.0, -1.0, -1.0}, {0.0, 10.0, 3.0, 4.0}, -1.0, 3.0},
    };
    for (const LookupCase& c : cases) {
        const int N = static_cast<int>(c.X.size());
        // The start values differ, so the exact comparison below cannot pass when neither routine
        // writes its result.
        double force = -1.0, torque = -2.0;
        CALCULATEMODE3PILELOAD(N, c.x, c.X.data(), c.Y.data(), force);
        CALCULATEMODE4PILETORQUE(N, c.x, c.X.data(), c.Y.data(), torque);
        EXPECT_NEAR(force, c.want, 1e-12) << c.what;
        EXPECT_EQ(torque, force) << c.what;
    }
}

TEST(HeadCurveLookup, TooFewPointsLeavesResult) {
    const double X[1] = {1.0}, Y[1] = {5.0};
    double result = 42.0;
    CALCULATEMODE3PILELOAD(1, 0.5, X, Y, result);
    EXPECT_EQ(result, 42.0);
}

}  // namespace
