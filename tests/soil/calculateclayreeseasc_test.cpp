#include "soil/calculateclayreeseasc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

double chart(double b, double x, int loadType, double start = -99.0) {
    double A = start;
    CALCULATECLAYREESEASC(b, x, loadType, A);
    return A;
}

// Values by hand: the parabola through the three chart points that start at the interval
// (the last interval reuses points 5, 6, 7).
TEST(CalculateClayReeseAs, ChartPointsBetweenAndBeyond) {
    struct Case { double xb, As, Ac; };
    const Case cases[] = {
        {0.0, 0.235, 0.2},       {0.25, 0.30375, 0.233},   {0.5, 0.364, 0.259},
        {0.75, 0.415125, 0.277125}, {1.0, 0.459, 0.29},    {1.25, 0.495, 0.29625},
        {1.5, 0.525, 0.3},       {2.0, 0.567, 0.3},        {2.25, 0.580875, 0.3},
        {2.5, 0.591, 0.3},       {2.75, 0.597375, 0.3},    {2.999999, 0.6, 0.3},
        {3.0, 0.6, 0.3},         {7.5, 0.6, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xb);
        EXPECT_NEAR(chart(1.0, c.xb, 1), c.As, 1e-6);
        EXPECT_NEAR(chart(1.0, c.xb, 0), c.Ac, 1e-6);
    }
    // Only the ratio counts.
    EXPECT_NEAR(chart(1.2, 0.3, 1), 0.30375, 1e-12);
    EXPECT_NEAR(chart(2.0, 1.5, 1), 0.415125, 1e-12);
}

TEST(CalculateClayReeseAs, EveryLoadTypeButOneIsCyclic) {
    for (int t : {0, 2, -1}) EXPECT_NEAR(chart(1.0, 0.25, t), 0.233, 1e-12);
}

// Above the surface, or zero depth over zero width, the chart gives its surface value rather
// than leaving the caller's variable as it was.
TEST(CalculateClayReeseAs, OutsideTheChartGivesANumber) {
    EXPECT_EQ(chart(1.0, -0.1, 1, 0.777), 0.235);
    EXPECT_EQ(chart(1.0, -0.1, 0, 0.777), 0.2);
    EXPECT_EQ(chart(0.0, 0.0, 1, 0.777), 0.235);  // 0/0
    EXPECT_EQ(chart(0.0, 2.0, 0, 0.777), 0.3);    // infinite ratio: end value
}

}  // namespace
