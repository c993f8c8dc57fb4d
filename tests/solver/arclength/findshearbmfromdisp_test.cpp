#include <gtest/gtest.h>

#include <cmath>

#include "solver/arclength/findshearbmfromdisp.h"

namespace {

// A table on the parabolas V = 3x + 50x² and M = -(2x + 10x²), through the origin: every
// three-point parabola reproduces them.
double V(double x) { return 3.0 * x + 50.0 * x * x; }
double M(double x) { return -(2.0 * x + 10.0 * x * x); }

TEST(FindShearBmFromDisp, ReadsTheParabolasAndHoldsTheLargestBeyondTheTable) {
    const double x[4] = {0.001, 0.002, 0.004, 0.008};
    double s[4], m[4];
    for (int i = 0; i < 4; ++i) s[i] = V(x[i]), m[i] = M(x[i]);
    double shear = 0.0, moment = 0.0;
    // Below the first point, a negative X too, the parabola through the origin and points 1 and 2.
    for (double X : {-0.0005, 0.0005, 0.001, 0.002, 0.003, 0.0045, 0.0079}) {
        ASSERT_TRUE(CALCULATEMODE1SHEARBM(4, X, x, s, m, shear, moment));
        EXPECT_NEAR(shear, V(X), 1e-15) << X;
        EXPECT_NEAR(moment, M(X), 1e-15) << X;
    }
    ASSERT_TRUE(CALCULATEMODE2SHEARBM(4, 0.004, x, s, m, shear, moment));
    EXPECT_EQ(shear, s[2]);
    EXPECT_EQ(moment, m[2]);
    // From the last abscissa on: the largest magnitudes, signs dropped.
    for (double X : {0.008, 1.0}) {
        ASSERT_TRUE(FINDSHEARBMFROMDISP(4, X, x, s, m, shear, moment));
        EXPECT_EQ(shear, s[3]);
        EXPECT_EQ(moment, -m[3]);
    }
}

// A table on no one parabola, its largest shear (8) and moment (-9) inside it: each lookup reads
// its own three points, and beyond the end the largest magnitudes, not the last values. Weights
// by hand: at the middle of the first of three unit intervals 0.375, 0.75, -0.125; at the
// middle of the last 0.125 mirrored: -0.125, 0.75, 0.375.
TEST(FindShearBmFromDisp, EachIntervalReadsItsOwnThreePoints) {
    const double x[5] = {1, 2, 3, 4, 5};
    const double s[5] = {1, 4, 2, 8, 3};
    const double m[5] = {-1, -4, -9, -2, -5};
    struct Case {
        double X, shear, moment;
    };
    const Case cases[] = {
        {0.5, 0.25, -0.25},    // origin, points 1, 2: L1 0.75, L2 -0.125
        {1.5, 3.125, -2.25},   // points 1, 2, 3
        {2.0, 4.0, -4.0},      // a tabulated point
        {3.5, 6.375, -4.25},   // points 3, 4, 5
        {4.5, 6.875, -2.25},   // the last interval: points 3, 4, 5
        {5.0, 8.0, 9.0},       // from the last abscissa on: the largest magnitudes
        {7.0, 8.0, 9.0},
    };
    for (const Case& c : cases) {
        double shear = 0.0, moment = 0.0;
        ASSERT_TRUE(FINDSHEARBMFROMDISP(5, c.X, x, s, m, shear, moment)) << c.X;
        EXPECT_NEAR(shear, c.shear, 1e-12) << c.X;
        EXPECT_NEAR(moment, c.moment, 1e-12) << c.X;
    }
    // Three points are a table too.
    double shear = 0.0, moment = 0.0;
    ASSERT_TRUE(FINDSHEARBMFROMDISP(3, 1.5, x, s, m, shear, moment));
    EXPECT_NEAR(shear, 3.125, 1e-12);
    EXPECT_NEAR(moment, -2.25, 1e-12);
    // Beyond the end the largest magnitude also where it is negative, first or later.
    const double firstLargest[3] = {-9, -5, -2}, laterLargest[3] = {3, -9, 2};
    ASSERT_TRUE(FINDSHEARBMFROMDISP(3, 3.0, x, firstLargest, firstLargest, shear, moment));
    EXPECT_EQ(shear, 9.0);
    EXPECT_EQ(moment, 9.0);
    ASSERT_TRUE(FINDSHEARBMFROMDISP(3, 3.0, x, laterLargest, laterLargest, shear, moment));
    EXPECT_EQ(shear, 9.0);
    EXPECT_EQ(moment, 9.0);
}

// A load step that did not converge repeats its point; the parabola over the repeated abscissa
// would divide by zero.
TEST(FindShearBmFromDisp, RepeatedPointGivesTheStraightLineNotNaN) {
    const double x[5] = {0.001, 0.002, 0.003, 0.003, 0.006};
    const double s[5] = {10.0, 18.0, 24.0, 24.0, 30.0};
    const double m[5] = {-1.0, -3.0, -7.0, -7.0, -9.0};
    double shear = 0.0, moment = 0.0;
    ASSERT_TRUE(FINDSHEARBMFROMDISP(5, 0.0025, x, s, m, shear, moment));
    EXPECT_DOUBLE_EQ(shear, 21.0);
    EXPECT_DOUBLE_EQ(moment, -5.0);  // halfway from -3 to -7
    ASSERT_TRUE(FINDSHEARBMFROMDISP(5, 0.0045, x, s, s, shear, moment));
    EXPECT_TRUE(std::isfinite(shear));
}

// A table that starts at the origin has no parabola through the origin below its first point.
TEST(FindShearBmFromDisp, RefusesWhatItCannotRead) {
    const double x[3] = {0.001, 0.002, 0.003}, fromOrigin[3] = {0.0, 0.002, 0.003};
    double shear = 7.0, moment = 8.0;
    EXPECT_FALSE(FINDSHEARBMFROMDISP(2, 0.0015, x, x, x, shear, moment));
    EXPECT_FALSE(FINDSHEARBMFROMDISP(3, -0.001, fromOrigin, x, x, shear, moment));
    // The origin itself is the table's first point.
    ASSERT_TRUE(FINDSHEARBMFROMDISP(3, 0.0, fromOrigin, x, x, shear, moment));
    EXPECT_DOUBLE_EQ(shear, 0.001);
    shear = 7.0;
    moment = 8.0;
    EXPECT_FALSE(FINDSHEARBMFROMDISP(3, NAN, x, x, x, shear, moment));
    EXPECT_EQ(shear, 7.0);
    EXPECT_EQ(moment, 8.0);
}

}  // namespace
