// The plan's geometry apart from drawing: rounding, tick steps, the cap and graph range, symbol
// sizes, batter lines and the pick radius, against values worked by hand.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "input/layout/layoutplan.h"

namespace {

TEST(LayoutPlan, RoundsOutToTheNextHalfMetreFartherFromZero) {
    const struct {
        float v, rounded;
    } cases[] = {{2.7f, 3.0f}, {3.0f, 3.5f}, {0.0f, 0.5f}, {-0.2f, -0.5f}, {-3.0f, -3.5f}, {9.1f, 9.5f}, {20.9f, 21.0f}};
    for (const auto& c : cases) EXPECT_EQ(halfMetreOutward(c.v), c.rounded) << c.v;
}

TEST(LayoutPlan, TickStepsFollowTheirBandsOfATenthOfTheRange) {
    const struct {
        float R, step;
    } cases[] = {
        {0.05f, 0.01f}, {0.1f, 0.025f}, {0.49f, 0.025f}, {0.5f, 0.05f}, {1.0f, 0.25f}, {5.0f, 0.5f},
        {6.0f, 0.5f},   {10.0f, 2.5f},  {50.0f, 5.0f},   {100.0f, 25.0f}, {500.0f, 50.0f}, {1000.0f, 250.0f},
        {1500.0f, 250.0f}, {2999.0f, 250.0f}, {3000.0f, 500.0f}, {6000.0f, 700.0f}, {8000.0f, 900.0f},
        {10000.0f, 1000.0f}, {12345.0f, 1230.0f},
    };
    for (const auto& c : cases) EXPECT_EQ(tickStep(c.R), c.step) << c.R;
    EXPECT_EQ(tickCount(6.0f, 0.5f), 13);
    EXPECT_EQ(tickCount(42.0f, 25.0f), 2);
}

TEST(LayoutPlan, TheNewModelsPlanAndAFarRowOfPiles) {
    // Four heads at (+-1.8, +-1.8), a 0.6 m section.
    const std::vector<double> x{-1.8, -1.8, 1.8, 1.8}, z{1.8, -1.8, 1.8, -1.8};
    const LayoutPlanGeometry g = layoutPlanGeometry(x, z, 0.6);
    EXPECT_EQ(g.XMIN, -3.0f);
    EXPECT_EQ(g.XMAX, 3.0f);
    EXPECT_EQ(g.ZMIN, -3.0f);
    EXPECT_EQ(g.ZMAX, 3.0f);
    EXPECT_FLOAT_EQ(g.XMINGR, -3.45f);
    EXPECT_FLOAT_EQ(g.ZMAXGR, 3.45f);
    EXPECT_EQ(g.STICKDX, 0.5f);
    EXPECT_EQ(g.STICKDY, 0.5f);
    EXPECT_EQ(g.LTICKNUMX, 13);
    EXPECT_EQ(g.LTICKNUMY, 13);
    EXPECT_FLOAT_EQ(symbolRadius(nearestHeadDistances(x, z), 0.6), 0.6f);

    // Heads from x 10 to 20: 9.1 rounds to 9.5 and 20.9 to 21, and the cap is symmetric.
    const std::vector<double> fx{10.0, 15.0, 20.0}, fz{0.0, 0.0, 0.0};
    const LayoutPlanGeometry f = layoutPlanGeometry(fx, fz, 0.6);
    EXPECT_EQ(f.XMIN, -21.0f);
    EXPECT_EQ(f.XMAX, 21.0f);
    EXPECT_EQ(f.ZMAX, 1.0f);
}

TEST(LayoutPlan, SymbolsAndBatterLines) {
    // A lone pile has no neighbour: half its section's width.
    const std::vector<double> one{0.0};
    EXPECT_EQ(nearestHeadDistances(one, one)[0], std::numeric_limits<double>::max());
    EXPECT_FLOAT_EQ(symbolRadius(nearestHeadDistances(one, one), 0.8), 0.4f);
    // Heads at one spot share a symbol sized by the nearest other spot, 3 m away; all at one
    // spot, half the section's width.
    const std::vector<double> twin{2.0, 2.0, 5.0}, zero{0.0, 0.0, 0.0};
    EXPECT_FLOAT_EQ(symbolRadius(nearestHeadDistances(twin, zero), 0.6), 0.5f);
    const std::vector<double> nearlyTwin{2.0, 2.0 + 1e-12, 5.0};
    EXPECT_FLOAT_EQ(symbolRadius(nearestHeadDistances(nearlyTwin, zero), 0.6), 0.5f);
    const std::vector<double> same{2.0, 2.0};
    EXPECT_FLOAT_EQ(symbolRadius(nearestHeadDistances(same, zero), 0.6), 0.3f);
    EXPECT_FALSE(batterLineEnd(2.0f, 0.0f, 0.0f, 0.5, 0.5));

    // Closest distance 3.6 m, radius 0.6: a batter of 0.2 in X gives 3.6 m toward +X; +Z leans
    // down the plan, where Y is -Z.
    const auto end = batterLineEnd(1.0f, 1.0f, 0.6f, 0.2, 0.0);
    ASSERT_TRUE(end);
    EXPECT_FLOAT_EQ(end->x, 4.6f);
    EXPECT_FLOAT_EQ(end->y, 1.0f);
    const auto down = batterLineEnd(0.0f, 0.0f, 0.6f, 0.0, 0.1);
    ASSERT_TRUE(down);
    EXPECT_FLOAT_EQ(down->y, -1.8f);
    EXPECT_FALSE(batterLineEnd(0.0f, 0.0f, 0.6f, 0.0, 0.0));
    EXPECT_FALSE(batterLineEnd(0.0f, 0.0f, 0.6f, 0.00005, 0.0));
}

}  // namespace
