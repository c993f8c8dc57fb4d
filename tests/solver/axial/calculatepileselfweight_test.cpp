/*
 * Checks the pile weight accumulated from the head down to each node, through layers that may be
 * dry or below water. A table of sections and profiles is compared with closed forms, then a
 * three-layer pile is summed again by hand and must agree to the last bit. The final test covers
 * refused input and the largest sizes accepted, including what a refusal leaves in the output
 * array.
 */
#include "soil/calculatepileselfweight.h"

#include <cmath>

#include <gtest/gtest.h>

#include "model/pilesectionproperties.h"

namespace {

const double kCircle = M_PI * 0.36 / 4.0;            // 0.6 m solid
const double kRing = M_PI * (0.36 - 0.3025) / 4.0;   // 0.6 m pipe, 0.55 m bore
// Two flanges of 0.3 * 0.02 and a web of 0.012 over the clear height 0.26: 0.012 + 0.00312 =
// 0.01512 square metres.
const double kH = 2 * 0.3 * 0.02 + 0.012 * (0.3 - 2 * 0.02);  // H 300 × 300, web 12, flanges 20

struct WeightCase {
    const char* what;
    int shape;
    double P[4];
    double PL;
    int layers;
    int water[2];
    double thk[2];
    // Counted from 1 at the head, so its depth is PL * (node - 1) / 20: node 11 is mid pile, node
    // 21 the toe.
    int node;         // of 20 elements
    double expected;  // kN
};

// Below water the unit weight drops by 10: concrete from 24 to 14, steel from 78.5 to 68.5. For
// dry over wet at the toe, 24 * 5 + 14 * 15 = 330, times the area 0.2827 gives about 93.3 kN.
const WeightCase kWeights[] = {
    {"concrete, dry, mid pile", 1, {0.6, 0, 0, 0}, 20, 1, {0, 0}, {30, 0}, 11, 24 * kCircle * 10},
    {"concrete, dry, toe", 1, {0.6, 0, 0, 0}, 20, 1, {0, 0}, {30, 0}, 21, 24 * kCircle * 20},
    {"concrete, below water", 1, {0.6, 0, 0, 0}, 20, 1, {1, 1}, {30, 0}, 21, 14 * kCircle * 20},
    {"steel pipe, below water", 5, {0.6, 0.55, 0, 0}, 20, 1, {1, 1}, {30, 0}, 21, 68.5 * kRing * 20},
    {"H section", 4, {0.3, 0.3, 0.012, 0.02}, 20, 1, {0, 0}, {30, 0}, 21, 78.5 * kH * 20},
    {"H section turned", 8, {0.3, 0.3, 0.012, 0.02}, 20, 1, {0, 0}, {30, 0}, 21, 78.5 * kH * 20},
    {"dry over wet, on the boundary", 1, {0.6, 0, 0, 0}, 20, 2, {0, 1}, {5, 25}, 6, 24 * kCircle * 5},
    {"dry over wet, toe", 1, {0.6, 0, 0, 0}, 20, 2, {0, 1}, {5, 25}, 21, kCircle * (24 * 5 + 14 * 15)},
    {"below the profile the last layer goes on", 1, {0.6, 0, 0, 0}, 20, 2, {0, 1}, {5, 5}, 21,
     kCircle * (24 * 5 + 14 * 15)},
    {"head", 1, {0.6, 0, 0, 0}, 20, 1, {0, 0}, {30, 0}, 1, 0.0},
    {"a pile shorter than 1 mm counts 1 mm", 1, {0.6, 0, 0, 0}, 0.0002, 1, {0, 0}, {30, 0}, 21,
     24 * kCircle * 0.001},
    {"so does a pile of no length", 1, {0.6, 0, 0, 0}, 0.0, 1, {0, 0}, {30, 0}, 21, 24 * kCircle * 0.001},
    {"and one of a negative length", 1, {0.6, 0, 0, 0}, -3.0, 1, {0, 0}, {30, 0}, 11, 24 * kCircle * 0.0005},
};

TEST(PileSelfWeight, WeightAboveEachNode) {
    for (const WeightCase& c : kWeights) {
        SCOPED_TRACE(c.what);
        int type[2] = {2, 3};
        double W[MAXNODES];
        ASSERT_EQ(CALCULATEPILESELFWEIGHT(20, c.P[0], c.P[1], c.P[2], c.P[3], c.PL, 1, c.shape, c.layers,
                                          type, c.water, c.thk, W),
                  AxialStatus::Ok);
        // The 1 keeps an absolute tolerance at the head, where the expected weight is zero.
        EXPECT_NEAR(W[c.node - 1], c.expected, 1e-12 * (1 + c.expected));
    }
}

// Summed layer by layer as the weights are defined: the weight down to a layer's top, plus area
// times unit weight times the depth into the layer; below the profile that depth runs on from
// the last layer's bottom. Compared bit for bit.
TEST(PileSelfWeight, SummedLayerByLayer) {
    double perimeter, gross, A, Ixx, Izz;
    // The area comes from the section routine, so a differently rounded area cannot spoil the
    // bitwise comparison.
    PILESECTIONPROPERTIES(1, 0.7, 0.0, 0.0, 0.0, 0.0, perimeter, gross, A, Ixx, Izz);
    int type[3] = {2, 3, 2}, water[3] = {0, 1, 1};
    double thk[3] = {1.3, 2.9, 3.7}, W[MAXNODES];
    ASSERT_EQ(CALCULATEPILESELFWEIGHT(30, 0.7, 0.0, 0.0, 0.0, 9.3, 1, 1, 3, type, water, thk, W), AxialStatus::Ok);
    // The order of the factors matters here: floating-point products regrouped may differ in the
    // last bit.
    const double top2 = 0.0 + A * 1.3 * 24.0;
    const double top3 = top2 + A * 2.9 * 14.0;
    for (int i = 1; i <= 31; ++i) {
        SCOPED_TRACE(i);
        const double depth = 9.3 * (i - 1) / 30;
        double expected;
        // The comparisons are strict, so a node on a boundary counts as depth zero of the layer
        // beneath. The profile ends at 7.9 m; the toe at 9.3 m lies 1.4 m below it and so 3.7 +
        // 1.4 = 5.1 m into the last layer.
        if (depth < 1.3) expected = A * 24.0 * depth;
        else if (depth < 1.3 + 2.9) expected = top2 + A * 14.0 * (depth - 1.3);
        else if (depth < 1.3 + 2.9 + 3.7) expected = top3 + A * 14.0 * (depth - (1.3 + 2.9));
        else expected = top3 + A * 14.0 * (3.7 + (depth - (1.3 + 2.9 + 3.7)));
        EXPECT_EQ(W[i - 1], expected);
    }
}

TEST(PileSelfWeight, RefusesBadInput) {
    int type[1] = {2}, water[1] = {0};
    double thk[1] = {30}, W[MAXNODES];
    auto run = [&](int NE, int shape, double P3, double PL, int NL) {
        // Refilled before each call, so a 0 afterwards was written by that call and a 9 was left
        // alone.
        for (double& w : W) w = 9.0;
        return CALCULATEPILESELFWEIGHT(NE, 0.6, 0.4, P3, 0.0, PL, 1, shape, NL, type, water, thk, W);
    };
    // Unlike a zero or negative length, which counts as 1 mm, a length that is not a number is
    // refused, and the weights are zeroed.
    EXPECT_EQ(run(20, 1, 0, NAN, 1), AxialStatus::BadLength);
    EXPECT_EQ(W[20], 0.0);
    EXPECT_EQ(run(20, 9, 0, 20, 1), AxialStatus::BadSectionShape);
    // A user-defined section without area weighs nothing; one of a negative area is refused.
    EXPECT_EQ(run(20, 6, 0.0, 20, 1), AxialStatus::Ok);
    for (int i = 0; i <= 20; ++i) EXPECT_EQ(W[i], 0.0);
    EXPECT_EQ(run(20, 6, -0.1, 20, 1), AxialStatus::BadArea);
    EXPECT_EQ(W[20], 0.0);
    EXPECT_EQ(run(20, 1, 0, 20, 0), AxialStatus::BadLayerCount);
    EXPECT_EQ(run(0, 1, 0, 20, 1), AxialStatus::BadElementCount);
    // With no elements the array is not even cleared.
    EXPECT_EQ(W[0], 9.0);
    // The capacities themselves: one element and 200, fifty layers.
    EXPECT_EQ(run(1, 1, 0, 20, 1), AxialStatus::Ok);
    EXPECT_EQ(run(200, 1, 0, 20, 1), AxialStatus::Ok);
    // The helper's arrays describe a single layer, so the full layer count needs its own arrays
    // and a direct call.
    int types[MAXLAYERS], waters[MAXLAYERS] = {};
    double thks[MAXLAYERS];
    for (int j = 0; j < MAXLAYERS; ++j) {
        types[j] = 2;
        thks[j] = 1.0;
    }
    EXPECT_EQ(CALCULATEPILESELFWEIGHT(20, 0.6, 0.4, 0.0, 0.0, 20.0, 1, 1, MAXLAYERS, types, waters, thks, W),
              AxialStatus::Ok);
}

}  // namespace
