#include "soil/tzcalculation.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "axialcurvecase.h"

namespace {

// Break points of the published curves, and the sample values listed with the drilled-shaft
// trend fits (five decimals).
const CurveCase kCurves[] = {
    // API clay: polyline (0, 0), (0.0016, 0.3), (0.0031, 0.5), (0.0057, 0.75), (0.008, 0.9),
    // (0.01, 1), (0.02, 0.9) in Y/D; each segment at a mid point and at its upper end.
    {"API clay, first break", 2, 1, 0.6, 0.0016 * 0.6, 0.3, 1e-12},
    {"API clay, second segment", 2, 1, 1.0, 0.00235, 0.4, 1e-12},
    {"API clay, second break", 2, 1, 1.0, 0.0031, 0.5, 1e-12},
    {"API clay, third segment", 2, 1, 1.0, 0.004, 0.586538461538, 1e-12},  // 0.5 + 0.25·0.9/2.6
    {"API clay, third break", 2, 1, 1.0, 0.0057, 0.75, 1e-12},
    {"API clay, fourth segment", 2, 1, 1.0, 0.00685, 0.825, 1e-12},
    {"API clay, fourth break", 2, 1, 1.0, 0.008, 0.9, 1e-12},
    {"API clay, fifth segment", 2, 1, 1.0, 0.009, 0.95, 1e-12},
    {"API clay, peak at 1 %", 2, 1, 1.0, 0.01, 1.0, 1e-12},
    {"API clay, softening", 2, 1, 1.0, 0.015, 0.95, 1e-12},
    {"API clay, residual at 2 %", 2, 1, 1.0, 0.02, 0.9, 1e-12},
    {"API clay, residual beyond", 2, 1, 1.0, 0.3, 0.9, 1e-12},
    {"API clay, negative displacement", 2, 1, 1.0, -0.01, 1.0, 1e-12},
    // Just past each break, on the next segment: a break moved outward shows.
    {"API clay, past 0.16 %", 2, 1, 1.0, 0.001616, 0.3021333333333333, 1e-12},
    {"API clay, past 0.31 %", 2, 1, 1.0, 0.003131, 0.5029807692307693, 1e-12},
    {"API clay, past 0.57 %", 2, 1, 1.0, 0.005757, 0.7537173913043478, 1e-12},
    {"API clay, past 0.8 %", 2, 1, 1.0, 0.00808, 0.904, 1e-12},
    {"API clay, past 1 %", 2, 1, 1.0, 0.0101, 0.999, 1e-12},
    {"API clay, past 2 %", 2, 1, 1.0, 0.0202, 0.9, 1e-12},
    {"API sand, 0.05 inch", 3, 1, 0.6, 0.00127, 0.5, 1e-12},
    {"API sand, width not read", 3, 1, 2.0, 0.00127, 0.5, 1e-12},
    {"API sand, 0.1 inch", 3, 1, 0.6, 0.00254, 1.0, 1e-12},
    {"API sand, beyond", 3, 1, 0.6, 0.05, 1.0, 1e-12},
    {"API sand, just past 0.1 inch", 3, 1, 0.6, 0.00256, 1.0, 1e-12},
    {"bored clay 0.12 %", 2, 2, 1.0, 0.0012, 0.593157, 1e-9},
    {"bored clay just past 0.12 %", 2, 2, 1.0, 0.001212, 0.5959318376782924, 1e-12},  // RR/(0.892937 RR + 0.095155)
    {"bored clay 0.3 %", 2, 2, 1.0, 0.003, 0.82636, 1e-5},
    {"bored clay 0.74 %", 2, 2, 1.0, 0.0074, 0.978929, 1e-6},
    {"bored clay just past 0.74 %", 2, 2, 1.0, 0.007474, 0.9780719542, 1e-12},  // 0.978929 - 0.0074·0.115817
    {"bored clay 1.0 %", 2, 2, 1.0, 0.010, 0.94882, 1e-5},
    {"bored clay 1.5 %", 2, 2, 1.0, 0.015, 0.89091, 1e-5},
    {"bored clay 2 %", 2, 2, 1.0, 0.02, 0.833, 1e-6},
    {"bored clay just past 2 %", 2, 2, 1.0, 0.0202, 0.833, 1e-12},
    {"bored clay beyond", 2, 2, 1.0, 0.2, 0.833, 1e-12},
    {"bored sand 0.1 %", 3, 2, 1.0, 0.001, 0.34752, 1e-5},
    {"bored sand 0.5 %", 3, 2, 1.0, 0.005, 0.8925, 1e-5},
    {"bored sand at the junction", 3, 2, 1.0, 0.00908333, 0.978112, 1e-6},
    {"bored sand just past the junction", 3, 2, 1.0, 0.0092, 0.978112, 1e-12},
    {"bored sand beyond", 3, 2, 1.0, 0.1, 0.978112, 1e-12},
    {"null soil", 1, 1, 1.0, 0.01, 0.0, 0.0},
    {"zero displacement", 2, 2, 1.0, 0.0, 0.0, 0.0},
};

TEST(TzCalculation, PublishedCurveValues) {
    const double tmax = 40.0;
    for (const CurveCase& c : kCurves) {
        SCOPED_TRACE(c.what);
        double value = -1.0;
        const AxialStatus s = TZCALCULATION(c.soilClass, c.installation, c.D, 0.0, tmax, c.Y, value);
        EXPECT_NEAR(value / tmax, c.ratio, c.tol);
        EXPECT_EQ(s, AxialStatus::Ok);
    }
}

// The granular trend is the fitted polynomial with each coefficient times its integer power of
// the displacement in percent: its value to the last bit, across the fitted range.
TEST(TzCalculation, BoredSandTrendIsItsPolynomialToTheBit) {
    const double tmax = 37.0, D = 0.9;
    for (int k = 1; k < 200; ++k) {
        const double Y = 0.00908333 * D * k / 200.0;
        const double RR = 100.0 * Y / D;  // the percent of the width the curve works on
        const double RR2 = RR * RR, RR3 = RR2 * RR, RR4 = RR2 * RR2;
        double t = -1.0;
        ASSERT_EQ(TZCALCULATION(3, 2, D, 0.0, tmax, Y, t), AxialStatus::Ok);
        EXPECT_EQ(t, tmax * (4.15 * RR - 7.36 * RR2 + 6.34 * RR3 - 2.16 * RR4)) << RR;
    }
}

TEST(TzCalculation, RockCurve) {
    const double D = 0.8, UCS = 4.0, tmax = 500.0;
    const double EROCK = 215.0 * 2.0 * 1000.0;
    // The hyperbola is at half its asymptote where Y = tmax·2.5·D/Em, alike for both installations.
    const double yHalf = tmax * 2.5 * D / EROCK;
    for (int inst : {1, 2}) {
        double t = 0;
        EXPECT_EQ(TZCALCULATION(4, inst, D, UCS, tmax, yHalf, t), AxialStatus::Ok);
        EXPECT_NEAR(t, 0.5 * tmax, 1e-9);
        TZCALCULATION(4, inst, D, UCS, tmax, 10.0, t);
        EXPECT_LT(t, tmax);
        EXPECT_GT(t, 0.99 * tmax);
    }
    // Rock without strength: no friction and no 0/0 at zero displacement.
    for (double y : {0.0, 0.01}) {
        double t = -1.0;
        EXPECT_EQ(TZCALCULATION(4, 2, D, 0.0, tmax, y, t), AxialStatus::Ok);
        EXPECT_EQ(t, 0.0);
        t = -1.0;
        TZCALCULATION(4, 2, D, UCS, 0.0, y, t);
        EXPECT_EQ(t, 0.0);
    }
    // A negative limit would put the hyperbola's pole at the half-way displacement of the
    // positive one: the rock carries nothing rather than an infinite friction.
    double t = -1.0;
    EXPECT_EQ(TZCALCULATION(4, 2, D, UCS, -tmax, yHalf, t), AxialStatus::Ok);
    EXPECT_EQ(t, 0.0);
}

TEST(TzCalculation, RefusesBadInput) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    double v = 7.0;
    EXPECT_EQ(TZCALCULATION(5, 1, 1.0, 0.0, 10.0, 0.01, v), AxialStatus::BadSoilClass);
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(TZCALCULATION(2, 1, 0.0, 0.0, 10.0, 0.01, v), AxialStatus::BadWidth);
    EXPECT_EQ(TZCALCULATION(3, 2, nan, 0.0, 10.0, 0.01, v), AxialStatus::BadWidth);
    EXPECT_EQ(TZCALCULATION(4, 1, 1.0, -1.0, 10.0, 0.01, v), AxialStatus::BadStrength);
    EXPECT_EQ(v, 0.0);
}

}  // namespace
