#include "solver/lateral/calculateei.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CalculateEi, SegmentStiffnessesByNodeDepth) {
    struct Case {
        const char* what;
        int NE;
        double length;
        std::vector<double> segL, segEI;
        std::vector<std::pair<int, double>> expected;  // node, NODEEI
    };
    const Case cases[] = {
        {"one segment", 10, 20.0, {20.0}, {5.0e5}, {{1, 5.0e5}, {6, 5.0e5}, {11, 5.0e5}}},
        {"boundary node takes the lower segment", 20, 20.0, {10.0, 10.0}, {1.0e5, 2.0e5},
         {{1, 1.0e5}, {10, 1.0e5}, {11, 2.0e5}, {20, 2.0e5}, {21, 2.0e5}}},
        {"table short of the pile continues its last segment", 4, 8.0, {3.0}, {7.0e4},
         {{1, 7.0e4}, {2, 7.0e4}, {3, 7.0e4}, {5, 7.0e4}}},
    };
    for (const Case& c : cases) {
        EquationArray disp;
        for (int i = 1; i <= 2 * c.NE + 2; ++i) disp(i) = 0.01 * i;  // ignored with switch 0
        NodeArray EI;
        CALCULATEEI(c.NE, c.length, 3.0e7, 0.01, 0, c.segL, c.segEI, disp, EI);
        for (auto [node, value] : c.expected) EXPECT_EQ(EI(node), value) << c.what << " node " << node;
    }
}

TEST(CalculateEi, YieldMomentsGiveTheSecantStiffness) {
    const int NE = 4;
    const double L = 8.0, h = 2.0, E = 2.0e8, I = 1.0e-3;  // E I = 2e5
    const std::vector<double> segL{8.0}, yield{500.0};
    NodeArray EI;

    EquationArray rest;
    CALCULATEEI(NE, L, E, I, 1, segL, yield, rest, EI);
    for (int i = 1; i <= NE + 1; ++i) EXPECT_EQ(EI(i), E * I) << i;

    // Element 2 bent to a curvature of 2 * 500 / 2e5 at its upper end (the other elements
    // stay straight): moment twice the yield moment, so half the stiffness.
    EquationArray disp;
    const double kappa = 2.0 * 500.0 / (E * I);
    disp(2 * 2 - 1) = kappa * h * h / 6.0;  // A1 = 6 u / h^2 alone
    CALCULATEEI(NE, L, E, I, 1, segL, yield, disp, EI);
    EXPECT_DOUBLE_EQ(EI(2), E * I / 2);
    EXPECT_EQ(EI(4), E * I);
    EXPECT_EQ(EI(5), EI(4));
}

// With no segment table the pile keeps its elastic stiffness E I = 2e5 at every node, also with
// the switch at 1 under a curvature of 2 per metre, where a yield moment of any table's making
// would have been passed.
TEST(CalculateEi, NoSegmentsKeepTheElasticStiffness) {
    const int NE = 4;
    const double L = 8.0, h = 2.0, E = 2.0e8, I = 1.0e-3;
    EquationArray disp;
    for (int i = 1; i <= NE; ++i) disp(2 * i - 1) = 2.0 * h * h / 6.0;  // A1 = 6 u / h^2 = 2 alone
    for (int EISWITCH : {0, 1}) {
        NodeArray EI;
        EI.fill(-1.0);
        CALCULATEEI(NE, L, E, I, EISWITCH, {}, {}, disp, EI);
        for (int i = 1; i <= NE + 1; ++i) EXPECT_EQ(EI(i), E * I) << EISWITCH << " node " << i;
    }
}

// Every term of the curvature at element 2's upper end, alone and together, against
// A = |6 u1 / h^2 + 4 r1 / h - 6 u2 / h^2 + 2 r2 / h| worked by hand for h = 2, E I = 256 and a
// yield moment of 1: past the yield the stiffness is 1 / A, up to it E I.
TEST(CalculateEi, EachCurvatureTermCountsWithItsFactorAndSign) {
    const int NE = 4;
    const double L = 8.0, E = 256.0, I = 1.0;
    const std::vector<double> segL{8.0}, yield{1.0};
    struct Case {
        const char* what;
        double u1, r1, u2, r2;  // node 2's and node 3's displacement and rotation
        double EI2;
    };
    const Case cases[] = {
        {"u1: A = 0.015", 0.01, 0, 0, 0, 1 / 0.015},
        {"r1: A = 0.02", 0, 0.01, 0, 0, 1 / 0.02},
        {"u2: A = |-0.015|", 0, 0, 0.01, 0, 1 / 0.015},
        {"r2: A = 0.01", 0, 0, 0, 0.01, 1 / 0.01},
        {"u1 and r1 add: A = 0.035", 0.01, 0.01, 0, 0, 1 / 0.035},
        {"u1 against r2: A = |-0.015 + 0.01|", -0.01, 0, 0, 0.01, 1 / 0.005},
        {"a translation bends nothing", 0.01, 0, 0.01, 0, 256},
        {"nor does a rigid turn", 0, 0.01, 0.02, 0.01, 256},
        {"a moment of exactly the yield moment stays elastic: A = 1 / 256", 0, 1.0 / 512, 0, 0, 256},
    };
    for (const Case& c : cases) {
        EquationArray disp;
        disp(3) = c.u1, disp(4) = c.r1, disp(5) = c.u2, disp(6) = c.r2;
        NodeArray EI;
        CALCULATEEI(NE, L, E, I, 1, segL, yield, disp, EI);
        EXPECT_NEAR(EI(2), c.EI2, 1e-9 * c.EI2) << c.what;
    }
}

}  // namespace
