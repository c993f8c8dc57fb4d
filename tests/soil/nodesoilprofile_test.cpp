#include "soil/nodesoilprofile.h"

#include <gtest/gtest.h>

namespace {

// Two layers: 5 m of sand above water (γ 17) over 25 m of clay below water (γ 18, γ' 8).
struct TwoLayers {
    int type[2] = {3, 2};
    int water[2] = {0, 1};
    double thk[2] = {5.0, 25.0};
    double pypara[16] = {17, 35, 0, 0, 20000, 32, 0, 0,
                         18, 30, 0.01, 0.25, 0, 21.9, 0, 0};
};

TEST(NodeSoilProfile, NodesLayersAndStresses) {
    TwoLayers s;
    NodeSoilProfile p;
    ASSERT_TRUE(buildNodeSoilProfile(60, 30.0, 2, s.type, s.water, s.thk, s.pypara, p));
    EXPECT_EQ(p.DEPTH(1), 0.0);
    EXPECT_EQ(p.DEPTH(61), 30.0);
    // Node 11 at 5.0 m sits on the boundary: it takes the lower layer.
    EXPECT_EQ(p.DEPTH(11), 5.0);
    EXPECT_EQ(p.NODEM(11), 2);
    EXPECT_EQ(p.NDEPTHFROMLYT(11), 0.0);
    EXPECT_DOUBLE_EQ(p.SIGMA(11), 85.0);
    EXPECT_EQ(p.NODEPY(11), 21);  // 21.9 truncates
    EXPECT_EQ(p.NODEM(10), 3);
    EXPECT_DOUBLE_EQ(p.SIGMA(10), 17.0 * 4.5);
    // Toe at the bottom of the profile: last layer, 25 m below its top.
    EXPECT_EQ(p.NODEM(61), 2);
    EXPECT_DOUBLE_EQ(p.NDEPTHFROMLYT(61), 25.0);
    EXPECT_DOUBLE_EQ(p.SIGMA(61), 85.0 + 8.0 * 25.0);
    EXPECT_DOUBLE_EQ(p.DL(1), 0.25);
    EXPECT_DOUBLE_EQ(p.DL(2), 0.5);
    double sum = 0;
    for (int i = 1; i <= 61; ++i) sum += p.DL(i);
    EXPECT_DOUBLE_EQ(sum, 30.0);
}

// Node depths are the pile length times (I - 1), then divided by NE: 12 * 3 / 10 is 3.6 exactly,
// where 3 * (12 / 10) falls short of it. Node 4 therefore sits on the top of a layer laid 3.6 m
// down and takes that layer.
TEST(NodeSoilProfile, NodeOnABoundaryAtATenthOfThePile) {
    TwoLayers s;
    s.thk[0] = 3.6;
    NodeSoilProfile p;
    ASSERT_TRUE(buildNodeSoilProfile(10, 12.0, 2, s.type, s.water, s.thk, s.pypara, p));
    EXPECT_EQ(p.DEPTH(4), 3.6);
    EXPECT_EQ(p.NODEM(4), 2);
    EXPECT_EQ(p.NODEPY(4), 21);
    EXPECT_EQ(p.NDEPTHFROMLYT(4), 0.0);
    EXPECT_DOUBLE_EQ(p.SIGMA(4), 17.0 * 3.6);
}

TEST(NodeSoilProfile, PileLongerThanProfileCountsLastLayerOnce) {
    TwoLayers s;
    NodeSoilProfile p;
    ASSERT_TRUE(buildNodeSoilProfile(40, 40.0, 2, s.type, s.water, s.thk, s.pypara, p));
    // 40 m deep is 35 m below the top of the clay at 5 m; the stress grows steadily past 30 m.
    EXPECT_DOUBLE_EQ(p.NDEPTHFROMLYT(41), 35.0);
    EXPECT_DOUBLE_EQ(p.SIGMA(41), 85.0 + 8.0 * 35.0);
    EXPECT_DOUBLE_EQ(p.SIGMA(32) - p.SIGMA(31), 8.0);  // 31 and 30 m: no jump at the bottom
}

// Layers of no thickness at the top and in the middle take no node and add no stress; only a
// water state of 1 lowers the unit weight, any other code leaves it whole.
TEST(NodeSoilProfile, ZeroThickLayersTakeNoNodeAndOnlyWaterStateOneIsBuoyant) {
    //                    null, 0 m   sand, 4 m   rock, 0 m   clay, 6 m
    const int type[4] = {1, 3, 4, 2};
    const int water[4] = {1, 2, 1, -1};
    const double thk[4] = {0.0, 4.0, 0.0, 6.0};
    const double pypara[32] = {10, 0, 0, 0, 0, 12, 0, 0,  17, 35, 0, 0, 0, 31, 0, 0,
                               25, 5, 0, 0, 0, 41, 0, 0,  18, 50, 0, 0, 0, 21, 0, 0};
    NodeSoilProfile p;
    ASSERT_TRUE(buildNodeSoilProfile(10, 10.0, 4, type, water, thk, pypara, p));
    // Nodes every metre. Node 1 is in the sand, node 5 (4 m) on top of the clay.
    struct Node {
        int node, cls, water, code;
        double below, sigma;
    };
    const Node nodes[] = {
        {1, 3, 2, 31, 0.0, 0.0},          {4, 3, 2, 31, 3.0, 17.0 * 3},
        {5, 2, -1, 21, 0.0, 17.0 * 4},    {8, 2, -1, 21, 3.0, 17.0 * 4 + 18.0 * 3},
        {11, 2, -1, 21, 6.0, 17.0 * 4 + 18.0 * 6},
    };
    for (const Node& n : nodes) {
        EXPECT_EQ(p.NODEM(n.node), n.cls) << n.node;
        EXPECT_EQ(p.NODEW(n.node), n.water) << n.node;
        EXPECT_EQ(p.NODEPY(n.node), n.code) << n.node;
        EXPECT_DOUBLE_EQ(p.NDEPTHFROMLYT(n.node), n.below) << n.node;
        EXPECT_DOUBLE_EQ(p.SIGMA(n.node), n.sigma) << n.node;
    }
    for (int i = 1; i <= 11; ++i) {
        EXPECT_NE(p.NODEM(i), 1) << i;
        EXPECT_NE(p.NODEM(i), 4) << i;
    }
    EXPECT_DOUBLE_EQ(p.LYT(4), 4.0);
    EXPECT_DOUBLE_EQ(p.SIGMALAYERTOP(4), 68.0);
    EXPECT_DOUBLE_EQ(p.SIGMALAYERBOT(4), 176.0);
}

TEST(NodeSoilProfile, NoLayersAndBadCounts) {
    NodeSoilProfile p;
    ASSERT_TRUE(buildNodeSoilProfile(10, 10.0, 0, nullptr, nullptr, nullptr, nullptr, p));
    EXPECT_EQ(p.NODEPY(5), 0);
    EXPECT_EQ(p.NDPYPROP(5, 1), 0.0);
    TwoLayers s;
    EXPECT_FALSE(buildNodeSoilProfile(0, 10.0, 2, s.type, s.water, s.thk, s.pypara, p));
    EXPECT_FALSE(buildNodeSoilProfile(201, 10.0, 2, s.type, s.water, s.thk, s.pypara, p));
    EXPECT_FALSE(buildNodeSoilProfile(10, 10.0, 51, s.type, s.water, s.thk, s.pypara, p));
    // The capacities themselves: one element, 200 elements, 50 layers.
    EXPECT_TRUE(buildNodeSoilProfile(1, 10.0, 2, s.type, s.water, s.thk, s.pypara, p));
    EXPECT_EQ(p.NODEM(2), 2);
    EXPECT_TRUE(buildNodeSoilProfile(200, 10.0, 2, s.type, s.water, s.thk, s.pypara, p));
    EXPECT_EQ(p.NODEM(201), 2);
    int type[MAXLAYERS], water[MAXLAYERS] = {};
    double thk[MAXLAYERS], pypara[PYPARAROWS * MAXLAYERS] = {};
    for (int j = 0; j < MAXLAYERS; ++j) {
        type[j] = 3;
        thk[j] = 1.0;
    }
    EXPECT_TRUE(buildNodeSoilProfile(10, 60.0, MAXLAYERS, type, water, thk, pypara, p));
    EXPECT_EQ(p.NODEM(11), 3);
    // A code field no integer can hold names no model.
    s.pypara[5] = 1e300;
    ASSERT_TRUE(buildNodeSoilProfile(10, 10.0, 2, s.type, s.water, s.thk, s.pypara, p));
    EXPECT_EQ(p.NODEPY(1), 0);
}

}  // namespace
