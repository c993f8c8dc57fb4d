#include "solver/lateral/arclengthcontrol.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ArcLengthControl, NextArcLength) {
    struct Case {
        double ARCL, ARCLMAX, LF, LFSAVE;
        int NITDES, NITACT;
        double expected;
    };
    const Case cases[] = {
        {1.0, 10.0, 0.5, 0.2, 8, 2, 2.0},             // sqrt(8 / 2)
        {1.0, 1.2, 0.5, 0.2, 2, 1, 1.2},              // never beyond the largest arc
        {1.0, 10.0, 0.85, 0.5, 2, 8, 0.5},            // 0.85 itself still takes the square root
        {1.0, 10.0, 0.9, 0.6, 8, 3, 0.1 / 0.3},       // aim at LF = 1 at this step's rate
        {1.0, 10.0, 0.95, 0.9, 2, 1, 1.0},            // ... but never grow
        {1.0, 10.0, 0.9, 0.9, 2, 1, 1.0},             // no change of the load factor: it stays
        {1.0, 10.0, 0.5, 0.2, 2, 3, static_cast<double>(std::sqrt(2.0f / 3.0f))},  // single precision
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(nextArcLength(c.ARCL, c.ARCLMAX, c.LF, c.LFSAVE, c.NITDES, c.NITACT), c.expected)
            << c.LF << " " << c.NITACT;
}

TEST(ArcLengthControl, PredictorAndCorrector) {
    EXPECT_EQ(arcLengthPredictor(2.0, 4.0, 0.0), 0.5);
    EXPECT_EQ(arcLengthPredictor(2.0, 4.0, -1e-9), -0.5);
    EXPECT_EQ(arcLengthPredictor(2.0, 0.0, 1.0), 0.0);

    // DL² − 3 DL + 2 = 0: roots 2 and 1. The root whose increment keeps to the step's
    // direction wins; a tie takes the second.
    double DL = 0.0;
    ASSERT_TRUE(arcLengthCorrector(1.0, -3.0, 2.0, 0.0, 1.0, DL));
    EXPECT_EQ(DL, 2.0);
    ASSERT_TRUE(arcLengthCorrector(1.0, -3.0, 2.0, 0.0, -1.0, DL));
    EXPECT_EQ(DL, 1.0);
    ASSERT_TRUE(arcLengthCorrector(1.0, -3.0, 2.0, 5.0, 0.0, DL));
    EXPECT_EQ(DL, 1.0);
    // One root (a double one, or the linear equation's) is taken whatever the direction.
    ASSERT_TRUE(arcLengthCorrector(1.0, -2.0, 1.0, 0.0, -1.0, DL));
    EXPECT_EQ(DL, 1.0);
    ASSERT_TRUE(arcLengthCorrector(0.0, 2.0, -4.0, 0.0, -1.0, DL));
    EXPECT_EQ(DL, 2.0);
    DL = 7.0;
    EXPECT_FALSE(arcLengthCorrector(1.0, 0.0, 1.0, 0.0, 1.0, DL));
    EXPECT_EQ(DL, 7.0);
}

}  // namespace
