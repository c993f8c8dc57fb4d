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

TEST(NodeSoilProfile, PileLongerThanProfileCountsLastLayerOnce) {
    TwoLayers s;
    NodeSoilProfile p;
    ASSERT_TRUE(buildNodeSoilProfile(40, 40.0, 2, s.type, s.water, s.thk, s.pypara, p));
    // 40 m deep is 35 m below the top of the clay at 5 m; the stress grows steadily past 30 m.
    EXPECT_DOUBLE_EQ(p.NDEPTHFROMLYT(41), 35.0);
    EXPECT_DOUBLE_EQ(p.SIGMA(41), 85.0 + 8.0 * 35.0);
    EXPECT_DOUBLE_EQ(p.SIGMA(32) - p.SIGMA(31), 8.0);  // 31 and 30 m: no jump at the bottom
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
    // A code field no integer can hold names no model.
    s.pypara[5] = 1e300;
    ASSERT_TRUE(buildNodeSoilProfile(10, 10.0, 2, s.type, s.water, s.thk, s.pypara, p));
    EXPECT_EQ(p.NODEPY(1), 0);
}

}  // namespace
