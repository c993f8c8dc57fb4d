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

}  // namespace
