// The plot frame's rules, pure and in single precision: the nearest tick candidate, the tick
// placements down from the top and across from the left, and the margins of both forms.
#include <gtest/gtest.h>

#include "results/dialog/plotframe.h"

using namespace plotframe;

namespace {

TEST(PlotFrame, TheNearestCandidateTakesTheSmallerOnATieAndTheEndsBeyondThem) {
    struct Case {
        float span, divisor, step;
    };
    const Case cases[] = {
        {0.75f, 1, 0.5f},      // halfway between 0.5 and 1
        {62.5f, 1, 50},        // halfway between 50 and 75
        {1.65f, 70, 0.01f},    // 0.0236: nearer 0.01 than 0.05
        {49.5f, 70, 0.5f},     // 0.707: 0.207 from 0.5, 0.293 from 1
        {247.5f, 70, 2.5f},    // 3.54: nearer 2.5 than 5
        {1e7f, 1, 45000},      // above the largest
        {1e-7f, 1, 0.00005f},  // below the smallest
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nearestCandidateStep(-c.span / 2, c.span / 2, c.divisor), c.step) << c.span;
        // Only the width of the box counts, not its direction.
        EXPECT_EQ(nearestCandidateStep(c.span / 2, -c.span / 2, c.divisor), c.step) << c.span;
    }
}

TEST(PlotFrame, TheThresholdLadderTakesTheFirstRungTheMeasureIsBelow) {
    const Rung rungs[] = {{0.2, 0.1f}, {0.5, 0.2f}, {1, 0.5f}};
    EXPECT_EQ(ladderStep(0.1, rungs, 5), 0.1f);
    EXPECT_EQ(ladderStep(0.2, rungs, 5), 0.2f);  // a threshold itself belongs to the next rung
    EXPECT_EQ(ladderStep(0.99, rungs, 5), 0.5f);
    EXPECT_EQ(ladderStep(1, rungs, 5), 5.0f);
    // The float nearest 0.01 lies below the decimal 0.01: below it exactly, not as floats.
    const Rung fine[] = {{0.01, 0.0075f}, {0.05, 0.025f}};
    EXPECT_EQ(ladderStep(0.5f / 50, fine, 5), 0.0075f);
    EXPECT_EQ(ladderStepSingle(0.5f / 50, fine, 5), 0.025f);
}

TEST(PlotFrame, TicksDownFromTheTopStartAtTheMultipleAtOrBelowIt) {
    struct Case {
        float yt, yb, step;
        int count;
        float first;
    };
    const Case cases[] = {
        {10, -10, 0.2f, 101, 10},  // 10 / 0.2 rounds to 50 in single precision: a tick at 10
        {0, -25, 5, 6, 0},         // a multiple: one tick more than the quotient
        {10.3f, 0, 1, 10, 10},     // not a multiple: the first below the top
        {-4, -20, 2, 8, -6},       // a negative multiple: one step below it, no extra tick
        {-3, -20, 2, 8, -4},
    };
    for (const Case& c : cases) {
        const Placement p = topDownTicks(c.yt, c.yb, c.step);
        EXPECT_EQ(p.count, c.count) << c.yt << " by " << c.step;
        EXPECT_FLOAT_EQ(p.at(1), c.first) << c.yt << " by " << c.step;
        EXPECT_FLOAT_EQ(p.at(2), c.first - c.step) << c.yt << " by " << c.step;
    }
    // Below a negative top the i-th tick is n x s - i x s, one product and one difference:
    // the sixth below -0.1 by 0.1 is -0.1 - 0.6 = -0.700000048 in single precision, where
    // counting from the first tick (-0.2 - 5 x 0.1) would give -0.699999988.
    EXPECT_EQ(topDownTicks(-0.1f, -10, 0.1f).at(6), -0.700000048f);
}

TEST(PlotFrame, TicksAcrossRunFromTheMultipleAtOrBelowTheLeftToTheOneAtOrAboveTheRight) {
    struct Case {
        float xl, xr, step;
        int count;
        float first, last;
    };
    const Case cases[] = {
        {-22.5f, 27, 5, 12, -25, 30},      // both ends outside the box
        {-22.5f, 27, 0.5f, 100, -22.5f, 27},  // both ends on multiples
        {-112.5f, 135, 25, 12, -125, 150},
        {0.3f, 2.7f, 1, 4, 0, 3},
    };
    for (const Case& c : cases) {
        const Placement p = leftToRightTicks(c.xl, c.xr, c.step);
        EXPECT_EQ(p.count, c.count) << c.xl << " by " << c.step;
        EXPECT_FLOAT_EQ(p.at(1), c.first) << c.xl << " by " << c.step;
        EXPECT_FLOAT_EQ(p.at(p.count), c.last) << c.xl << " by " << c.step;
    }
}

TEST(PlotFrame, TheDepthFormPutsTheBoxInNineTenthsOfTheHeightAndTheCurveFormSharesTheGraph) {
    // 25 m of piles: the rest, 25 / 9, lies 0.6 above and 0.4 below; margins of 1/8 and 1/20.
    const Frame d = depthFrame(-30, 30, 0, -25, 0.9f, 0.25f, 0.1f);
    EXPECT_FLOAT_EQ(d.YMAXGR, 0.6f * 25 / 9);
    EXPECT_FLOAT_EQ(d.YMINGR, -25 - 0.4f * 25 / 9);
    EXPECT_FLOAT_EQ(d.XL, -22.5f);
    EXPECT_FLOAT_EQ(d.XR, 27);
    // Data 0..6 by 0..8 with margins of a tenth left and right, a fifth below and nothing above.
    const Frame c = curveFrame(0, 6, 0, 8, 0.1f, 0.1f, 0.2f, 0);
    EXPECT_FLOAT_EQ(c.XMINGR, -0.75f);
    EXPECT_FLOAT_EQ(c.XMAXGR, 6.75f);
    EXPECT_FLOAT_EQ(c.YMINGR, -2);
    EXPECT_FLOAT_EQ(c.YMAXGR, 8);
    // The curve plots' left margin on an extent of 1: 1 x 0.075 / 0.875 rounds to 0.0857142881
    // (0.075 times 1 / 0.875 would give 0.0857142955).
    const Frame e = curveFrame(0, 1, 0, 2, 0.075f, 0.05f, 0.075f, 0.1f);
    EXPECT_EQ(e.XLEFTEDGE, 0.0857142881f);
    EXPECT_EQ(e.XMINGR, -0.0857142881f);
}

}  // namespace
