#include "soil/calculatepilenodepyprop.h"
#include "soiltestlayers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Table {
    int N;
    bool ok;
    std::vector<double> v;
    double operator()(int I, int k) const { return v[(I - 1) + (k - 1) * N]; }
};

Table pyprop(const TestLayers& s, int NE, double PL) {
    Table t{NE + 1, false, std::vector<double>(8 * (NE + 1), -999.0)};
    t.ok = CALCULATEPILENODEPYPROP(NE, PL, s.n, s.type, s.water, s.thk, s.pypara, t.v.data());
    return t;
}

TEST(NodePyProperties, ModulusCarriedToTheNodeDepth) {
    // One-metre layers of each kind, nodes every 0.5 m: node 2k + 1 at a layer top, 2k + 2 half
    // a metre into it.
    TestLayers s;
    s.add(4, 0, 1.0, {22, 2, 5e-5, 50000, 50, 41, 0.1, 2000})   // weak rock: carried
        .add(4, 0, 1.0, {22, 10, 0, 70000, 0, 42, 0, 2000})       // strong rock: kept
        .add(4, 0, 1.0, {22, 20, 10, 30000, 50, 43, 0, -80000})   // massive rock: floored
        .add(4, 0, 1.0, {22, 1, 0, 0, 0.3, 44, 0, 0})             // calcareous rock: floored
        .add(2, 0, 1.0, {18, 30, 0.01, 0.5, 0, 21, 0, 2000})      // clay J: kept
        .add(2, 0, 1.0, {18, 30, 0.01, 9000, 0.45, 51, 0, 2000})  // elastic-plastic in clay
        .add(3, 0, 1.0, {18, 34, 0, 9000, 0.3, 51, 0, 2000})      // elastic-plastic in sand
        .add(2, 0, 1.0, {18, 0, 0, 4000, 0, 52, 0, 2000});        // elastic
    const Table t = pyprop(s, 16, 8.0);
    ASSERT_TRUE(t.ok);
    const struct {
        int node;
        double col4;
    } want[] = {{1, 50000},  {2, 51000}, {3, 70000}, {4, 70000}, {5, 30000}, {6, 0.001}, {7, 0.001},
                {8, 0.001},  {9, 0.5},   {10, 0.5},  {11, 9000}, {12, 10000}, {13, 9000}, {14, 10000},
                {15, 4000},  {16, 5000}, {17, 6000}};
    for (const auto& w : want) EXPECT_DOUBLE_EQ(t(w.node, 4), w.col4) << w.node;
    // The other columns are the layer's row.
    EXPECT_EQ(t(2, 1), 22.0);
    EXPECT_EQ(t(2, 6), 41.0);
    EXPECT_EQ(t(2, 8), 2000.0);
    EXPECT_EQ(t(12, 5), 0.45);
    // The toe at the bottom of the profile is 1 m below the top of the last layer.
    EXPECT_EQ(t(17, 6), 52.0);
}

TEST(NodePyProperties, NoLayersAndBadCounts) {
    const Table none = pyprop(TestLayers{}, 10, 10.0);
    EXPECT_TRUE(none.ok);
    for (double v : none.v) EXPECT_EQ(v, 0.0);
    TestLayers many;
    many.n = MAXLAYERS + 1;
    const Table bad = pyprop(many, 10, 10.0);
    EXPECT_FALSE(bad.ok);
    for (double v : bad.v) EXPECT_EQ(v, 0.0);
    EXPECT_FALSE(pyprop(TestLayers{}, 0, 10.0).ok);
    EXPECT_TRUE(pyprop(TestLayers{}, 200, 10.0).ok);
    EXPECT_TRUE(pyprop(TestLayers{}, 1, 10.0).ok);
    EXPECT_FALSE(pyprop(TestLayers{}, 201, 10.0).ok);
}

}  // namespace
