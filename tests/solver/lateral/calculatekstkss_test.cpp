#include "solver/lateral/calculatekstkss.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "soil/pycalculation.h"

namespace {

struct Node {
    int model = 52;
    double modulus = 0.0, second = 0.0, peak = 0.0, yref = 0.0, b = 1.0, pm = 1.0;
};

// Moduli of node 2 of a one-element model displaced by y.
std::pair<double, double> moduli(const Node& n, double y) {
    NodeArray DEPTH, PUPEAK, PURES, YREF, EI, KST, KSS;
    NodePyTable PY;
    for (int i = 1; i <= 2; ++i) {
        DEPTH(i) = 2.0 * i;
        PUPEAK(i) = n.peak;
        YREF(i) = n.yref;
        EI(i) = 1.0e5;
        PY(i, 4) = n.modulus;
        PY(i, 5) = n.second;
        PY(i, 6) = n.model + 0.3;  // the code is read by truncation
    }
    EquationArray disp;
    disp(3) = y;
    disp(4) = 0.5;  // rotations play no part
    CALCULATEKSTKSS(1, 1, 1, DEPTH, PY, PUPEAK, PURES, YREF, n.b, EI, disp, n.pm, KST, KSS);
    return {KST(2), KSS(2)};
}

// The five-point forward difference with step DH of a curve written out by hand.
double forward(const std::function<double(double)>& p, double y, double DH) {
    return (-25 * p(y) + 48 * p(y + DH) - 36 * p(y + 2 * DH) + 16 * p(y + 3 * DH) - 3 * p(y + 4 * DH)) / (12 * DH);
}

TEST(CalculateKstKss, SecantBelowTheThresholdAndSymmetricInY) {
    Node n{51, 2.0e4, 0.3, 30.0};
    const double KIR = 0.65 * 2.0e4 / (1 - 0.09);
    for (double y : {0.0, 0.0003, -0.0005, 0.0005}) {
        auto [kst, kss] = moduli(n, y);
        EXPECT_DOUBLE_EQ(kst, KIR) << y;
        EXPECT_DOUBLE_EQ(kss, KIR) << y;
    }
    EXPECT_EQ(moduli(n, 0.01), moduli(n, -0.01));

    Node null{11, 2.0e4, 0.3, 30.0};
    EXPECT_EQ(moduli(null, 0.0), std::make_pair(0.0, 0.0));
    EXPECT_EQ(moduli(null, 0.02), std::make_pair(0.0, 0.0));

    // No resistance at all: the curve is handed 0.1 kN/m as its peak.
    Node none{51, 2.0e4, 0.3, 0.0};
    EXPECT_NEAR(moduli(none, 0.01).first, 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(moduli(none, 0.01).second, 0.1 / 0.01);

    Node elastic{52, 3.0e4};
    elastic.pm = 0.8;
    for (double y : {0.0, 0.00051, 0.1, -0.3}) {
        auto [kst, kss] = moduli(elastic, y);
        EXPECT_NEAR(kst, 0.8 * 3.0e4, 1e-9 * kst) << y;
        EXPECT_DOUBLE_EQ(kss, 0.8 * 3.0e4) << y;
    }
}

// The difference step shows where the stencil crosses a kink of the curve: two points before
// it and three beyond.
TEST(CalculateKstKss, DifferenceStepByModel) {
    struct Case {
        const char* what;
        Node node;
        std::function<double(double)> curve;
        double kink, DH;
    };
    const double KIR = 0.65 * 2.0e4 / (1 - 0.09);
    auto elasticPlastic = [KIR](double peak) {
        return [KIR, peak](double y) { return std::min(KIR * y, peak); };
    };
    // API soft clay, static, above 3 YREF: up from 0.72 pu to pu at 8 YREF, flat beyond.
    auto softClay = [](double pu, double yref) {
        return [pu, yref](double y) {
            return y >= 8 * yref ? pu : 0.72 * pu + 0.28 * pu * (y - 3 * yref) / (5 * yref);
        };
    };
    // Liquefied sand: a power law up to its peak, flat beyond. The kink from the evaluator itself.
    // Node 2 of the helper's model, in a pile 2 m wide: 1 % and 10 % of the width are not 0.01
    // and 0.1 m.
    const double sandPeak = 50.0, sandDepth = 4.0, sandWidth = 2.0;
    auto liquefiedSand = [=](double y) {
        double p = 0.0;
        PYCALCULATION(33, 1, 1, sandWidth, sandDepth, 0.0, 0.0, 1.0e5, sandPeak, 0.0, 0.0, y, 1.0, p);
        return p;
    };
    double below = 0.0, above = 0.15;
    while (above - below > 1e-12) {
        const double mid = 0.5 * (below + above);
        (liquefiedSand(mid) < sandPeak ? below : above) = mid;
    }
    const double sandKink = below;
    const Case cases[] = {
        {"liquefied sand, reference displacement below 1 % of the width", Node{33, 0.0, 0.0, sandPeak, 0.008, sandWidth},
         liquefiedSand, sandKink, 0.002},
        {"liquefied sand, reference displacement up to 10 % of the width", Node{33, 0.0, 0.0, sandPeak, 0.1, sandWidth},
         liquefiedSand, sandKink, 0.01},
        {"liquefied sand, reference displacement beyond 10 % of the width", Node{33, 0.0, 0.0, sandPeak, 0.21, sandWidth},
         liquefiedSand, sandKink, 0.05 * 0.21},
        {"elastic-plastic, the width governs", Node{51, 2.0e4, 0.3, 300.0, 0.0, 0.5}, elasticPlastic(300.0),
         300.0 / KIR, 0.0005},
        {"elastic-plastic, the yield displacement governs", Node{51, 2.0e4, 0.3, 30.0, 0.0, 2.0},
         elasticPlastic(30.0), 30.0 / KIR, 0.1 * 30.0 / KIR},
        {"soft clay steps by its reference displacement", Node{21, 0.0, 0.0, 50.0, 0.02, 1.0}, softClay(50.0, 0.02),
         0.16, 0.002},
    };
    for (const Case& c : cases) {
        const double y = c.kink - 2.5 * c.DH;
        ASSERT_GT(y, 0.0) << c.what;
        auto [kst, kss] = moduli(c.node, y);
        EXPECT_NEAR(kst, forward(c.curve, y, c.DH), 1e-9 * std::fabs(kst)) << c.what;
        EXPECT_NEAR(kss, c.curve(y) / y, 1e-9 * kss) << c.what;
    }
}

// Which columns of the node's row the curve is made with: the modulus and the second parameter
// by the model's row of the table, and for the elastic and rock models 43, 44, 51 and 52 the
// reference displacement peak / (0.65 modulus / (1 - second^2)) behind the difference step.
// Column 4 holds 20000 and column 5 a value of its own, so a curve made from the wrong column
// (or with the wrong second) is another curve. Node 2 lies at depth 4 m, b = 1 m, EI 1e5.
TEST(CalculateKstKss, ModulusAndSecondParameterByModel) {
    struct Case {
        const char* what;
        Node node;            // modulus = column 4, second = column 5
        double modulus, second, DH, y;
    };
    const double col4 = 2.0e4;
    const double KIR = 0.65 * col4 / (1 - 0.3 * 0.3);  // from column 4 and a second of 0.3
    const double KIR0 = 0.65 * col4;                   // from column 4 and a second of 0
    const Case cases[] = {
        // Column 5 the modulus, no second; the difference step from YREF.
        // Stiff clay: the line 1000 * 4 * y lies below 0.5 pu (y / YREF)^0.25; step 0.1 YREF.
        {"24 stiff clay with initial modulus", Node{24, col4, 1000.0, 100.0, 0.01}, 1000.0, 0.0, 0.001, 0.002},
        // Under the line 0.5 pu sqrt(y / YREF); step min(0.1 YREF, 0.001 b).
        {"25 stiff clay with water", Node{25, col4, 1000.0, 100.0, 0.005}, 1000.0, 0.0, 0.0005, 0.002},
        {"31 API sand", Node{31, col4, 3000.0, 100.0, 0.0375}, 3000.0, 0.0, 0.001, 0.005},
        {"32 Reese sand", Node{32, col4, 1000.0, 100.0, 0.0375}, 1000.0, 0.0, 0.001, 0.001},
        // Column 4 the modulus, column 5 the second.
        // Weak rock below three widths: the line 500 * 100 * y under 0.5 pu (y / YREF)^0.25.
        {"41 weak rock", Node{41, 100.0, 0.3, 1000.0, 0.0005}, 100.0, 0.3, 0.00005, 0.001},
        {"44 calcareous rock", Node{44, col4, 0.3, 300.0, 0.0}, col4, 0.3, std::min(0.1 * 300.0 / KIR, 0.001), 0.002},
        {"51 elastic-plastic", Node{51, col4, 0.3, 300.0, 0.0}, col4, 0.3, std::min(0.1 * 300.0 / KIR, 0.001), 0.002},
        {"52 elastic", Node{52, col4, 0.3, 50.0, 0.0}, col4, 0.3, 0.1 * 50.0 / KIR, 0.002},
        // Column 4 the modulus, no second: the step 0.1 * 100 / KIR0 = 0.00077 shows in the
        // tangent where the hyperbola bends (its yield displacement is about 0.0016 m).
        {"43 massive rock", Node{43, col4, 0.3, 100.0, 0.0}, col4, 0.0, 0.1 * 100.0 / KIR0, 0.001},
    };
    for (const Case& c : cases) {
        const Node& n = c.node;
        auto curve = [&](double y) {
            double p = 0.0;
            PYCALCULATION(n.model, 1, 1, n.b, 4.0, c.modulus, c.second, 1.0e5, n.peak, 0.0, n.yref, y, 1.0, p);
            return p;
        };
        auto [kst, kss] = moduli(n, c.y);
        EXPECT_NEAR(kst, forward(curve, c.y, c.DH), 1e-9 * std::fabs(kst)) << c.what;
        EXPECT_NEAR(kss, curve(c.y) / c.y, 1e-9 * kss) << c.what;
    }
}

}  // namespace

namespace {

// Springs made once and made again: unchanged inputs keep the curves, any changed input (of any
// node, or the p-multiplier) gives the curves of the new inputs, as a fresh making would.
TEST(CalculateKstKss, SpringsMadeAgainFollowTheirInputs) {
    constexpr int NE = 4;
    NodeArray DEPTH, PUPEAK, PURES, YREF, EI;
    NodePyTable PY;
    for (int i = 1; i <= NE + 1; ++i) {
        DEPTH(i) = 1.0 * i;
        PUPEAK(i) = 20.0 * i;
        PURES(i) = PUPEAK(i);
        YREF(i) = 0.004;
        EI(i) = 1.0e5;
        PY(i, 5) = 2.0e4;
        PY(i, 6) = 31;
    }
    EquationArray disp;
    for (int i = 1; i <= NE + 1; ++i) disp(2 * i - 1) = 0.002 * i;
    auto made = std::make_unique<NodeSprings>();
    auto check = [&](double pm, const char* what) {
        nodeSprings(NE, 1, 1, DEPTH, PY, PUPEAK, PURES, YREF, 0.6, EI, pm, *made);
        NodeArray KST, KSS, KSTref, KSSref;
        nodeSpringModuli(*made, disp, KST, KSS);
        CALCULATEKSTKSS(NE, 1, 1, DEPTH, PY, PUPEAK, PURES, YREF, 0.6, EI, disp, pm, KSTref, KSSref);
        for (int i = 1; i <= NE + 1; ++i) {
            EXPECT_EQ(KST(i), KSTref(i)) << what << " " << i;
            EXPECT_EQ(KSS(i), KSSref(i)) << what << " " << i;
        }
    };
    check(1.0, "first");
    check(1.0, "again");
    PUPEAK(NE + 1) = 5.0;
    check(1.0, "toe peak changed");
    PY(3, 5) = 4.0e4;
    check(1.0, "modulus changed");
    check(0.7, "p-multiplier changed");
}

}  // namespace
