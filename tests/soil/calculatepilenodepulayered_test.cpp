#include "soil/calculatepilenodepulayered.h"
#include "soil/calculatepilenodepyprop.h"
#include "soil/calculatepilenodepusinglelayer.h"
#include "soiltestlayers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct PileSoil {
    int N = 0;
    bool ok = false;
    std::vector<double> EDEPTH, NDPYPROP, PUPEAK, PURES, YREF, SIGMAV;
    double nd(int I, int k) const { return NDPYPROP[(I - 1) + (k - 1) * N]; }
    double edepth(int I) const { return EDEPTH[I - 1]; }
    double peak(int I) const { return PUPEAK[I - 1]; }
    double res(int I) const { return PURES[I - 1]; }
    double yref(int I) const { return YREF[I - 1]; }
    double sigma(int I) const { return SIGMAV[I - 1]; }
};

PileSoil layered(const TestLayers& s, int NE, double b, double PL, int loadType = 1) {
    PileSoil r;
    r.N = NE + 1;
    const int n = NE + 1 > 0 ? NE + 1 : 1;
    // Filled with a marker so that an entry left unwritten shows.
    r.EDEPTH.assign(n, -999.0);
    r.NDPYPROP.assign(8 * n, -999.0);
    r.PUPEAK = r.PURES = r.YREF = r.SIGMAV = r.EDEPTH;
    r.ok = CALCULATEPILENODEPULAYERED(NE, b, PL, 0.0, 0.0, loadType, s.n, s.type, s.water, s.thk, s.pypara, 0.0, s.pm,
                                      r.EDEPTH.data(), r.NDPYPROP.data(), r.PUPEAK.data(), r.PURES.data(),
                                      r.YREF.data(), r.SIGMAV.data());
    return r;
}

// Stiff clay without free water (code 23) with J = 0, so the J z / b term drops out:
// pu = (3 + gamma z / su) su b = 3 su b + gamma b z,
// linear in depth below 9 su b, so the cumulative resistance is 3 su b d + gamma b d^2 / 2 and
// the trapezoids of the integration are exact.
std::array<double, 8> clay23(double su) { return {10, su, 0.01, 0, 0, 23, 0, 0}; }

TEST(LayeredResistance, OneUniformLayerKeepsEveryNodeAtItsDepth) {
    const std::array<double, 8> rows[] = {
        {18, 30, 0.01, 0.5, 0, 21, 0, 0},   // soft clay
        {19, 34, 0, 0, 20000, 31, 0, 0},    // API sand
        {19, 80, 0.005, 0, 100000, 25, 0, 0},  // stiff clay with water
        {18, 0, 0, 5000, 0, 52, 0, 0},      // elastic
        // Liquefied sand in layer 1 alone is searched like any soil, not set to its stress / 10
        // (0.8 of its depth at 18 kN/m3 under water).
        {18, 0, 0, 0, 0, 33, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row[5]);
        for (int loadType : {1, 0}) {
            TestLayers s;
            s.add(row[5] == 31 || row[5] == 33 ? 3 : 2, 1, 30.0, row);
            const PileSoil r = layered(s, 40, 0.9, 20.0, loadType);
            ASSERT_TRUE(r.ok);
            for (int I = 1; I <= 41; ++I) EXPECT_NEAR(r.edepth(I), 20.0 * (I - 1) / 40, 1e-7) << I;
        }
    }
}

// Each model takes its own parameter set from the layer's row: the strength at the node's depth
// (row 2 + row 7 times the depth below the layer top) or the friction angle without increase, and
// rows 3, 4 and 5 by the model. A node 5 m down one layer is the uniform-layer resistance with
// that set at the node's equivalent depth; a parameter taken from the wrong row, or left out,
// is another resistance.
TEST(LayeredResistance, EachModelTakesItsParameterSet) {
    struct Case {
        int soilClass;
        std::array<double, 8> row;
        double p2, p3, p4;  // the set, parameter 1 being the unit weight
    };
    const Case cases[] = {
        {2, {18, 30, 0.01, 0.5, 0.3, 22, 2, 100}, 40, 0.01, 0.5},
        {2, {18, 30, 0.01, 0.5, 0.3, 24, 2, 100}, 40, 0.01, 0.5},
        {2, {18, 30, 0.005, 0.5, 0.3, 25, 2, 100}, 40, 0.005, 0},
        {3, {18, 35, 0.7, 0.8, 20000, 32, 1, 100}, 35, 0, 0},
        {4, {22, 2, 0.0005, 50000, 60, 41, 0.1, 1000}, 2.5, 60, 0.0005},
        {4, {22, 2, 0.0005, 50000, 60, 42, 0.1, 1000}, 2.5, 0, 0},
        {4, {22, 2, 10, 50000, 50, 43, 0.1, 1000}, 2.5, 10, 50},
        {4, {22, 1, 0.0005, 50000, 60, 44, 0.1, 1000}, 1.5, 0, 0},
        {2, {18, 30, 0.01, 0.7, 0.3, 51, 2, 100}, 40, 0.01, 0.7},
        {3, {18, 35, 0.7, 0.8, 0.3, 51, 1, 100}, 35, 0, 0},
        {4, {22, 2, 0.0005, 50000, 60, 51, 0.1, 1000}, 2.5, 60, 0},
        // The modulus at the layer top, not the one carried to the node's depth (5500).
        {2, {18, 0, 0, 5000, 0.3, 52, 0, 100}, 0, 0, 5000},
    };
    for (const Case& c : cases) {
        const int code = static_cast<int>(c.row[5]);
        SCOPED_TRACE(testing::Message() << code << " in class " << c.soilClass);
        TestLayers s;
        s.add(c.soilClass, 0, 30.0, c.row);
        const PileSoil r = layered(s, 10, 1.0, 10.0);
        ASSERT_TRUE(r.ok);
        double peak = 0, residual = 0, yref = 0;
        CALCULATEPILENODEPUSINGLELAYER(code, c.soilClass, 0, c.row[0], c.p2, c.p3, c.p4, 1, 0.0, 0.0, 0.0, 1.0,
                                       r.edepth(6), peak, residual, yref);
        EXPECT_NEAR(r.peak(6), peak, 1e-9 * peak);
        EXPECT_NEAR(r.yref(6), yref, 1e-15);
        // Rock takes its depth below its own top.
        if (code == 41 || code == 42) EXPECT_EQ(r.edepth(6), 5.0);
    }
}

TEST(LayeredResistance, WeakOverStrongSolvedByHand) {
    // 2 m of su 10 kPa over su 50 kPa, gamma 10, b 1 m, pile 10 m in 10 elements.
    TestLayers s;
    s.add(2, 0, 2.0, clay23(10)).add(2, 0, 20.0, clay23(50));
    const PileSoil r = layered(s, 10, 1.0, 10.0);
    ASSERT_TRUE(r.ok);
    // Upper layer: 30 + 10 z; the head segment holds 30*0.5 + 5*0.25 = 16.25 kN, down to
    // 1.5 m 45 + 5*2.25 = 56.25 kN.
    EXPECT_DOUBLE_EQ(r.peak(1), 30.0);
    EXPECT_NEAR(r.edepth(2), 1.0, 1e-8);
    EXPECT_NEAR(r.peak(2), 40.0, 1e-6);
    // Node 3 at 2 m in the strong clay (150 + 10 z): its stretch top lies at depth d where
    // 150 d + 5 d^2 = 56.25, d = (-150 + sqrt(23625)) / 10; the node half an element below.
    const double d = (-150.0 + std::sqrt(23625.0)) / 10.0;
    EXPECT_NEAR(r.edepth(3), 0.5 + d, 1e-8);
    EXPECT_LT(r.edepth(3), 2.0);
    EXPECT_NEAR(r.peak(3), 150.0 + 10.0 * (0.5 + d), 1e-6);
    EXPECT_NEAR(r.res(3), r.peak(3), 1e-12);
    // Every lower node matches the node above: the same shift all the way to the toe.
    for (int I = 4; I <= 11; ++I) EXPECT_NEAR(r.edepth(I), (I - 1) - 1.5 + d, 1e-7) << I;
    EXPECT_NEAR(r.peak(11), 150.0 + 10.0 * (8.5 + d), 1e-5);

    // Strong over weak: 150 * 1.5 + 5 * 2.25 = 236.25 = 30 d + 5 d^2 gives d = 4.5 exactly.
    TestLayers t;
    t.add(2, 0, 2.0, clay23(50)).add(2, 0, 20.0, clay23(10));
    const PileSoil u = layered(t, 10, 1.0, 10.0);
    EXPECT_NEAR(u.edepth(3), 5.0, 1e-8);
    EXPECT_NEAR(u.peak(3), 80.0, 1e-6);
    // Below 6 m the weak clay has reached 9 su b = 90.
    EXPECT_NEAR(u.edepth(4), 6.0, 1e-7);
    EXPECT_NEAR(u.peak(5), 90.0, 1e-9);
}

// Null material above water (no weight) and under water (10 kN/m3, no effective weight) alike.
TEST(LayeredResistance, NullMaterialOverClay) {
    for (const int code : {11, 12}) {
        SCOPED_TRACE(code);
        TestLayers s;
        s.add(1, code == 12, 2.0, {code == 12 ? 10.0 : 0.0, 0, 0, 0, 0, double(code), 0, 0})
            .add(2, 1, 20.0, {18, 30, 0.01, 0.5, 0, 21, 0, 0});
        const PileSoil r = layered(s, 20, 0.6, 10.0);
        ASSERT_TRUE(r.ok);
        for (int I = 1; I <= 4; ++I) {
            SCOPED_TRACE(I);
            EXPECT_EQ(r.peak(I), 0.0);
            EXPECT_EQ(r.res(I), 0.0);
            EXPECT_EQ(r.yref(I), 0.0);
            EXPECT_EQ(r.edepth(I), 0.5 * (I - 1));
        }
        // First clay node at 2 m: the ground starts at its stretch top, 0.25 m above it:
        // (3 + 8*0.25/30 + 0.5*0.25/0.6) * 30 * 0.6 = 58.95; y50 = 2.5 * 0.01 * 0.6.
        EXPECT_DOUBLE_EQ(r.edepth(5), 0.25);
        EXPECT_NEAR(r.peak(5), 58.95, 1e-9);
        EXPECT_NEAR(r.yref(5), 0.015, 1e-15);
        // The next node lies 0.5 m into the clay.
        EXPECT_NEAR(r.edepth(6), 0.5, 1e-8);
        EXPECT_NEAR(r.peak(6), (3 + 8 * 0.5 / 30 + 0.5 * 0.5 / 0.6) * 18, 1e-6);
        EXPECT_NEAR(r.sigma(6), 4.0, 1e-12);
    }
}

TEST(LayeredResistance, NullLayerDeeperDownLeavesTheSoilAboveAlone) {
    // The unit weight for the resistance averages the soil between the ground and the node; a
    // null layer below the node is not part of that.
    TestLayers plain, gap;
    plain.add(2, 0, 4.0, {18, 30, 0.01, 0.5, 0, 21, 0, 0}).add(2, 0, 12.0, {18, 30, 0.01, 0.5, 0, 21, 0, 0});
    gap.add(2, 0, 4.0, {18, 30, 0.01, 0.5, 0, 21, 0, 0})
        .add(1, 1, 2.0, {10, 0, 0, 0, 0, 12, 0, 0})
        .add(2, 0, 10.0, {18, 30, 0.01, 0.5, 0, 21, 0, 0});
    const PileSoil a = layered(plain, 10, 0.6, 10.0), b = layered(gap, 10, 0.6, 10.0);
    for (int I = 1; I <= 4; ++I) {
        EXPECT_EQ(b.peak(I), a.peak(I)) << I;
        EXPECT_GT(b.peak(I), 0.0) << I;
    }
}

TEST(LayeredResistance, SoilWithoutResistanceStopsTheSearchAtItsStart) {
    // Clay over an elastic layer of Kh 0: the lower soil's cumulative resistance is 0 at every
    // depth, so the search has no slope to follow. It keeps its start a quarter element above
    // the node: EDEPTH = DEPTH - NLT + DEPTH - 0.25 DPL = DEPTH + 0.25 m with DPL = 1 m.
    TestLayers s;
    s.add(2, 0, 2.0, clay23(20)).add(2, 0, 20.0, {18, 0, 0, 0, 0, 52, 0, 0});
    const PileSoil r = layered(s, 10, 1.0, 10.0);
    ASSERT_TRUE(r.ok);
    for (int I = 3; I <= 11; ++I) {
        SCOPED_TRACE(I);
        EXPECT_DOUBLE_EQ(r.edepth(I), (I - 1) + 0.25);
        EXPECT_EQ(r.peak(I), 0.0);
        EXPECT_EQ(r.res(I), 0.0);
        EXPECT_EQ(r.yref(I), 0.0);
    }
    // The clay above is untouched: 60 + 10 z at node 2 (1 m).
    EXPECT_NEAR(r.peak(2), 70.0, 1e-6);
}

TEST(LayeredResistance, PileLongerThanTheProfile) {
    // 4 m of clay over 4 m of weak rock (UCS 2 MPa + 0.1 MPa/m, RQD 60, Em 50000 + 1000/m);
    // the 10 m pile reaches 2 m below the profile, where the rock simply goes on.
    TestLayers s;
    s.add(2, 0, 4.0, clay23(40)).add(4, 0, 4.0, {22, 2, 0.0005, 50000, 60, 41, 0.1, 1000});
    const PileSoil r = layered(s, 10, 1.0, 10.0);
    ASSERT_TRUE(r.ok);
    // alpha = 1 - 2*60/300 = 0.6. Rock top (node 5): 0.6 * 2000 * (1 + 0).
    EXPECT_NEAR(r.peak(5), 1200.0, 1e-9);
    EXPECT_DOUBLE_EQ(r.edepth(5), 0.0);
    // Bottom of the profile (8 m, 4 m into rock) and toe (10 m, 6 m into rock): below three
    // widths 5.2 * 0.6 * 1000 * UCS, the UCS taken 4 m and 6 m below the rock top.
    EXPECT_DOUBLE_EQ(r.edepth(9), 4.0);
    EXPECT_NEAR(r.peak(9), 5.2 * 0.6 * 2400.0, 1e-8);
    EXPECT_DOUBLE_EQ(r.edepth(11), 6.0);
    EXPECT_NEAR(r.peak(11), 5.2 * 0.6 * 2600.0, 1e-8);
    EXPECT_DOUBLE_EQ(r.yref(11), 0.0005);
    EXPECT_DOUBLE_EQ(r.nd(11, 4), 56000.0);
    // The stress grows by 22 kPa per metre through the bottom of the profile.
    EXPECT_NEAR(r.sigma(9), 40.0 + 88.0, 1e-12);
    EXPECT_NEAR(r.sigma(10), 40.0 + 110.0, 1e-12);
    EXPECT_NEAR(r.sigma(11), 40.0 + 132.0, 1e-12);
}

TEST(LayeredResistance, LiquefiedSandTakesItsDepthFromItsStress) {
    // 3 m of sand at 15 kN/m3 give 45 kPa at the top of the liquefied layer (20 under water).
    TestLayers s;
    s.add(3, 0, 3.0, {15, 30, 0, 0, 0, 31, 0, 0}).add(3, 1, 20.0, {20, 0, 0, 0, 0, 33, 0, 0});
    const PileSoil r = layered(s, 10, 1.0, 10.0);
    EXPECT_NEAR(r.edepth(4), 4.5, 1e-12);
    EXPECT_NEAR(r.edepth(5), 5.5, 1e-12);
    EXPECT_NEAR(r.peak(4), 84.0, 1e-9);  // 15 kN/m at 150 mm times 5.6

    // With a liquefied layer directly above it, the deeper one is searched like any soil.
    TestLayers t;
    t.add(3, 0, 3.0, {15, 30, 0, 0, 0, 31, 0, 0})
        .add(3, 1, 4.0, {20, 0, 0, 0, 0, 33, 0, 0})
        .add(3, 1, 20.0, {20, 0, 0, 0, 0, 33, 0, 0});
    const PileSoil u = layered(t, 10, 1.0, 10.0);
    EXPECT_GT(std::fabs(u.edepth(8) - u.sigma(8) / 10.0), 0.1);
}

TEST(LayeredResistance, LayerMultiplierScalesOnlyTheResistance) {
    TestLayers s, h;
    s.add(2, 0, 2.0, clay23(10)).add(2, 0, 20.0, clay23(50));
    h.add(2, 0, 2.0, clay23(10)).add(2, 0, 20.0, clay23(50), 0.5);
    const PileSoil a = layered(s, 10, 1.0, 10.0), b = layered(h, 10, 1.0, 10.0);
    for (int I = 1; I <= 11; ++I) {
        SCOPED_TRACE(I);
        EXPECT_EQ(b.edepth(I), a.edepth(I));
        EXPECT_EQ(b.yref(I), a.yref(I));
        EXPECT_EQ(b.peak(I), I >= 3 ? 0.5 * a.peak(I) : a.peak(I));
        EXPECT_EQ(b.res(I), I >= 3 ? 0.5 * a.res(I) : a.res(I));
    }
}

TEST(LayeredResistance, RowsAgreeWithTheDisplayAndBadCountsAreRefused) {
    TestLayers s;
    s.add(2, 0, 4.0, clay23(40)).add(4, 1, 4.0, {22, 2, 0.0005, 50000, 60, 41, 0.1, 1000});
    const PileSoil r = layered(s, 12, 1.0, 10.0);
    std::vector<double> shown(8 * 13, -1.0);
    ASSERT_TRUE(CALCULATEPILENODEPYPROP(12, 10.0, s.n, s.type, s.water, s.thk, s.pypara, shown.data()));
    EXPECT_EQ(shown, r.NDPYPROP);

    EXPECT_TRUE(layered(s, 200, 1.0, 10.0).ok);
    EXPECT_TRUE(layered(s, 1, 1.0, 10.0).ok);
    EXPECT_FALSE(layered(s, 0, 1.0, 10.0).ok);
    EXPECT_FALSE(layered(s, 201, 1.0, 10.0).ok);
    TestLayers many;
    many.n = MAXLAYERS + 1;
    const PileSoil bad = layered(many, 10, 1.0, 10.0);
    EXPECT_FALSE(bad.ok);
    for (double v : bad.PUPEAK) EXPECT_EQ(v, 0.0);
    for (double v : bad.NDPYPROP) EXPECT_EQ(v, 0.0);
    TestLayers full;  // as many layers as a profile holds, a metre each
    for (int L = 1; L <= MAXLAYERS; ++L) full.add(2, 0, 1.0, clay23(40));
    const PileSoil deep = layered(full, 10, 1.0, 10.0);
    EXPECT_TRUE(deep.ok);
    EXPECT_GT(deep.peak(11), 0.0);

    // No layers: bare nodes.
    const PileSoil none = layered(TestLayers{}, 10, 1.0, 10.0);
    EXPECT_TRUE(none.ok);
    EXPECT_EQ(none.edepth(11), 10.0);
    EXPECT_EQ(none.peak(11), 0.0);
}

}  // namespace
