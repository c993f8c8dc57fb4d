#include "soil/calculatepileultimateshaftfriction.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using NodeRows = vl::Array2<double, MAXNODES, PYPARAROWS>;

// One pile's outputs, sized for the largest pile.
struct ShaftOut {
    double MAXSHAFTFRICTION[MAXNODES];
    NodeRows NDPYPROP;
    double SIGMA[MAXNODES];
    int NODEM[MAXNODES];
};

struct FrictionCase {
    const char* what;
    int soilClass;
    int installation;
    double S2, S7;  // strength at the layer top and its increase per metre
    double gamma;   // total unit weight
    int water;
    int depth;      // node depth (m); the pile has a node every metre
    double f;       // kPa, worked by hand from the alpha, beta and rock rules
};

// Driven clay α = 0.5·ψ^-0.5 for ψ = su/σ' ≤ 1, 0.5·ψ^-0.25 above, at most 1 (σ' at least
// 0.5 kPa); bored clay α = 0.55, 0.55 − 0.1·(su/101.3 − 1.5), 0.4; driven sand β = tan(φ − 5°);
// bored sand β = 1.5 − 0.245·√z within 0.25..1.2; rock su = UCS·1000/2 or f = 0.25·√UCS·1000.
// A dry layer of γ 20 (18 for the sands) puts σ' = γ·z at the node.
const FrictionCase kFriction[] = {
    {"driven clay, su/σ' = 0.5", 2, 1, 50, 0, 20, 0, 5, 35.35534},         // 0.5/√0.5 = 0.707107 · 50
    {"driven clay, su/σ' = 2.5", 2, 1, 50, 0, 20, 0, 1, 19.88177},         // 0.5·2.5^-0.25 = 0.397635 · 50
    {"driven clay, alpha capped at 1", 2, 1, 10, 0, 20, 0, 5, 10.0},       // 0.5/√0.1 = 1.58 → 1
    {"driven clay, alpha 1.02 capped at 1", 2, 1, 9.6, 0, 20, 0, 2, 9.6},  // ψ 0.24
    {"driven clay at the head, σ' floored at 0.5", 2, 1, 100, 0, 20, 0, 0, 13.29574},  // ψ 200: 0.132957 · 100
    {"driven clay, su 20 + 2/m at 3 m", 2, 1, 20, 2, 20, 0, 3, 19.74842},  // ψ 26/60: 0.759555 · 26
    {"driven clay, su/σ' = 1: both branches", 2, 1, 40, 0, 20, 0, 2, 20.0},
    {"driven clay, su/σ' = 1.02", 2, 1, 40.8, 0, 20, 0, 2, 20.29925618},  // 0.5·1.02^-0.25 = 0.497531
    {"bored clay, su/pa = 1.5", 2, 2, 151.95, 0, 20, 0, 5, 83.5725},       // 0.55 · 151.95
    {"bored clay, su/pa = 1.52", 2, 2, 153.976, 0, 20, 0, 5, 84.378848},  // 0.548 · 153.976
    {"bored clay, su/pa = 2", 2, 2, 202.6, 0, 20, 0, 5, 101.3},            // 0.5 · 202.6
    {"bored clay, su/pa = 2.468", 2, 2, 250, 0, 20, 0, 5, 113.30207},      // 0.55 − 0.0968 = 0.453208 · 250
    {"bored clay, su/pa = 3", 2, 2, 303.9, 0, 20, 0, 5, 121.56},           // 0.4 · 303.9
    {"bored clay, su/pa = 3.05", 2, 2, 308.965, 0, 20, 0, 5, 123.586},      // 0.4 · 308.965
    {"bored clay, su/pa above 3", 2, 2, 500, 0, 20, 0, 5, 200.0},
    {"driven clay without strength", 2, 1, 0, 0, 20, 0, 5, 0.0},
    {"bored clay without strength", 2, 2, 0, 0, 20, 0, 5, 0.0},
    {"driven sand φ 35, σ' 72", 3, 1, 35, 0, 18, 0, 4, 41.56922},          // tan 30° = 0.577350 · 72
    {"driven sand below water, σ' 40", 3, 1, 35, 0, 20, 1, 4, 23.09401},   // 0.577350 · (20 − 10)·4
    {"driven sand, no depth increase of φ", 3, 1, 35, 5, 18, 0, 4, 41.56922},
    {"driven sand φ 3: no negative wall friction", 3, 1, 3, 0, 18, 0, 4, 0.0},  // tan(−2°) < 0
    {"driven sand φ −10: no wall friction either", 3, 1, -10, 0, 18, 0, 4, 0.0},
    {"bored sand φ −10 at 10 m: the depth rule alone", 3, 2, -10, 0, 18, 0, 10, 130.54356},  // 0.725242 · 180
    {"bored sand z 1 m, β capped at 1.2", 3, 2, 35, 0, 18, 0, 1, 21.6},    // 1.255 → 1.2 · 18
    {"bored sand z 4 m, β 1.01", 3, 2, 35, 0, 18, 0, 4, 72.72},            // 1.5 − 0.49 = 1.01 · 72
    {"bored sand z 9 m, β 0.765", 3, 2, 35, 0, 18, 0, 9, 123.93},          // 1.5 − 0.735 = 0.765 · 162
    {"bored sand z 26 m, β 0.25074 just above its floor", 3, 2, 35, 0, 18, 0, 26, 117.34642257},  // · 468
    {"bored sand z 30 m, β floored at 0.25", 3, 2, 35, 0, 18, 0, 30, 135.0},  // 0.158 → 0.25 · 540
    {"bored sand at the head, σ' 0", 3, 2, 35, 0, 18, 0, 0, 0.0},
    {"bored rock UCS 4", 4, 2, 4, 0, 20, 0, 5, 500.0},                     // 0.25·2·1000
    {"installation 3 takes the bored rules", 4, 3, 4, 0, 20, 0, 5, 500.0},
    {"installation 0 takes the bored rules", 4, 0, 4, 0, 20, 0, 5, 500.0},
    {"driven rock UCS 1, σ' 100", 4, 1, 1, 0, 20, 0, 5, 167.18508},        // su 500, ψ 5: 0.334370 · 500
    {"driven rock UCS 0.5 + 0.1/m at 5 m", 4, 1, 0.5, 0.1, 20, 0, 5, 167.18508},
    {"null layer", 1, 1, 50, 0, 20, 0, 5, 0.0},
    {"no rule for soil class 5", 5, 1, 50, 0, 20, 0, 5, 0.0},
    {"no rule for soil class 0", 0, 2, 50, 0, 20, 0, 5, 0.0},
};

TEST(UltimateShaftFriction, UnitFrictionByClassAndInstallation) {
    for (const FrictionCase& c : kFriction) {
        SCOPED_TRACE(c.what);
        int type[1] = {c.soilClass};
        int water[1] = {c.water};
        double thk[1] = {100.0};
        double pypara[8] = {c.gamma, c.S2, 0, 0, 0, 21, c.S7, 0};
        ShaftOut o;
        const double perimeter = 1.3;
        ASSERT_EQ(CALCULATEPILEULTIMATESHAFTFRICTION(30, 0.6, 30.0, c.installation, 1, perimeter, 1,
                                                     type, water, thk, pypara, o.MAXSHAFTFRICTION,
                                                     o.NDPYPROP, o.SIGMA, o.NODEM),
                  AxialStatus::Ok);
        const int node = c.depth + 1;
        const double DL = (node == 1 || node == 31) ? 0.5 : 1.0;
        EXPECT_NEAR(o.MAXSHAFTFRICTION[node - 1] / (DL * perimeter), c.f, 1e-6 * (1 + c.f));
        EXPECT_EQ(o.NODEM[node - 1], c.soilClass);
        // Clay and rock carry their strength at the node's depth in column 2.
        if (c.soilClass == 2 || c.soilClass == 4) EXPECT_DOUBLE_EQ(o.NDPYPROP(node, 2), c.S2 + c.S7 * c.depth);
    }
}

TEST(UltimateShaftFriction, NodeRowsStressesAndTributaryLengths) {
    // 2 m of free length (null) over clay su 20 + 2 kPa/m below water.
    int type[2] = {1, 2};
    int water[2] = {0, 1};
    double thk[2] = {2.0, 40.0};
    double pypara[16] = {0, 0, 0, 0, 0, 11, 0, 0,
                         19, 20, 0.01, 0.3, 0, 21, 2, 0};
    ShaftOut o;
    ASSERT_EQ(CALCULATEPILEULTIMATESHAFTFRICTION(20, 0.6, 10.0, 2, 1, 2.0, 2, type, water, thk,
                                                 pypara, o.MAXSHAFTFRICTION, o.NDPYPROP, o.SIGMA,
                                                 o.NODEM),
              AxialStatus::Ok);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(o.MAXSHAFTFRICTION[i - 1], 0.0);  // free length
    // Node 11 at 5 m: 3 m into the clay, su = 26 kPa replaces column 2; the rest is the row.
    EXPECT_DOUBLE_EQ(o.NDPYPROP(11, 2), 26.0);
    EXPECT_DOUBLE_EQ(o.NDPYPROP(11, 3), 0.01);
    EXPECT_DOUBLE_EQ(o.NDPYPROP(11, 7), 2.0);
    EXPECT_DOUBLE_EQ(o.SIGMA[10], 9.0 * 3.0);
    // Bored: su below 1.5 pa everywhere, so f = 0.55·su; head and toe nodes carry half a stretch.
    EXPECT_DOUBLE_EQ(o.MAXSHAFTFRICTION[10], 0.55 * 26.0 * 0.5 * 2.0);
    EXPECT_DOUBLE_EQ(o.MAXSHAFTFRICTION[20], 0.55 * 36.0 * 0.25 * 2.0);
}

TEST(UltimateShaftFriction, UniformFrictionSumsToFrictionTimesShaftArea) {
    int type[1] = {4};
    int water[1] = {1};
    double thk[1] = {10.0};
    double pypara[8] = {22, 4, 0, 0, 0, 42, 0, 0};
    ShaftOut o;
    // A pile longer than the profile keeps the last layer's rock.
    ASSERT_EQ(CALCULATEPILEULTIMATESHAFTFRICTION(50, 0.6, 25.0, 2, 1, 1.8, 1, type, water, thk,
                                                 pypara, o.MAXSHAFTFRICTION, o.NDPYPROP, o.SIGMA,
                                                 o.NODEM),
              AxialStatus::Ok);
    double sum = 0;
    for (int i = 0; i < 51; ++i) sum += o.MAXSHAFTFRICTION[i];
    EXPECT_NEAR(sum, 500.0 * 25.0 * 1.8, 1e-8);
    EXPECT_DOUBLE_EQ(o.MAXSHAFTFRICTION[0], 0.5 * o.MAXSHAFTFRICTION[1]);
    EXPECT_DOUBLE_EQ(o.MAXSHAFTFRICTION[50], 0.5 * o.MAXSHAFTFRICTION[1]);
}

// What no rule covers has no friction, and the rest of the pile is computed as ever: a layer of
// an unknown soil class keeps its row as it stands, a shaft without perimeter and a pile of no
// length (every node at the head) have no resistance, their rows, stresses and classes found.
TEST(UltimateShaftFriction, WhatNoRuleCoversHasNoFriction) {
    int type[2] = {7, 2};
    int water[2] = {0, 0};
    double thk[2] = {5.0, 20.0};
    double pypara[16] = {18, 50, 0, 0, 0, 21, 3, 0, 20, 50, 0, 0, 0, 21, 2, 0};
    ShaftOut o;
    auto run = [&](double PL, double perimeter) {
        return CALCULATEPILEULTIMATESHAFTFRICTION(20, 0.6, PL, 2, 1, perimeter, 2, type, water, thk, pypara,
                                                  o.MAXSHAFTFRICTION, o.NDPYPROP, o.SIGMA, o.NODEM);
    };
    ASSERT_EQ(run(20.0, 1.0), AxialStatus::Ok);
    EXPECT_EQ(o.NODEM[4], 7);
    EXPECT_EQ(o.MAXSHAFTFRICTION[4], 0.0);
    EXPECT_EQ(o.NDPYPROP(5, 2), 50.0);  // 4 m into the layer, no strength carried down
    // Node 6 at 5 m tops the clay, σ' = 18·5 = 90: bored α 0.55 on su 50, a whole metre of shaft.
    EXPECT_EQ(o.NODEM[5], 2);
    EXPECT_DOUBLE_EQ(o.MAXSHAFTFRICTION[5], 0.55 * 50.0);
    EXPECT_DOUBLE_EQ(o.SIGMA[5], 90.0);

    type[0] = 2;
    ASSERT_EQ(run(20.0, 0.0), AxialStatus::Ok);
    for (int i = 0; i < 21; ++i) EXPECT_EQ(o.MAXSHAFTFRICTION[i], 0.0);
    EXPECT_DOUBLE_EQ(o.NDPYPROP(11, 2), 50.0 + 2.0 * 5.0);  // 10 m: 5 m into the clay
    EXPECT_DOUBLE_EQ(o.SIGMA[10], 90.0 + 20.0 * 5.0);

    ASSERT_EQ(run(0.0, 1.0), AxialStatus::Ok);
    for (int i = 0; i < 21; ++i) {
        EXPECT_EQ(o.MAXSHAFTFRICTION[i], 0.0);
        EXPECT_EQ(o.NODEM[i], 2);
        EXPECT_EQ(o.SIGMA[i], 0.0);
        EXPECT_EQ(o.NDPYPROP(i + 1, 2), 50.0);
    }
}

TEST(UltimateShaftFriction, RefusesBadInput) {
    int type[2] = {2, 3};
    int water[2] = {0, 0};
    double thk[2] = {5.0, 20.0};
    double pypara[16] = {18, 50, 0, 0, 0, 21, 0, 0, 18, 35, 0, 0, 0, 31, 0, 0};
    ShaftOut o;
    auto run = [&](int NE, double PL, double perimeter, int layers) {
        for (double& v : o.MAXSHAFTFRICTION) v = 7.0;
        return CALCULATEPILEULTIMATESHAFTFRICTION(NE, 0.6, PL, 1, 1, perimeter, layers, type, water,
                                                  thk, pypara, o.MAXSHAFTFRICTION, o.NDPYPROP,
                                                  o.SIGMA, o.NODEM);
    };
    EXPECT_EQ(run(0, 20.0, 1.0, 2), AxialStatus::BadElementCount);
    EXPECT_EQ(run(201, 20.0, 1.0, 2), AxialStatus::BadElementCount);
    EXPECT_EQ(run(200, 20.0, 1.0, 2), AxialStatus::Ok);
    EXPECT_EQ(run(1, 20.0, 1.0, 2), AxialStatus::Ok);
    // A negative length leaves every node but the head in no layer.
    EXPECT_EQ(run(20, -1.0, 1.0, 2), AxialStatus::BadLength);
    EXPECT_EQ(run(20, NAN, 1.0, 2), AxialStatus::BadLength);
    EXPECT_EQ(run(20, 20.0, -1.0, 2), AxialStatus::BadPerimeter);
    EXPECT_EQ(run(20, 20.0, 1.0, 0), AxialStatus::BadLayerCount);
    EXPECT_EQ(run(20, 20.0, 1.0, MAXLAYERS + 1), AxialStatus::BadLayerCount);
    pypara[6] = -20.0;  // su falls below zero 2.5 m down the clay
    EXPECT_EQ(run(20, 20.0, 1.0, 2), AxialStatus::BadStrength);
    for (int i = 0; i < 21; ++i) EXPECT_EQ(o.MAXSHAFTFRICTION[i], 0.0);
    EXPECT_EQ(o.NDPYPROP(1, 2), 0.0);
    pypara[6] = 0.0;
    pypara[9] = NAN;  // a friction angle that is no number
    EXPECT_EQ(run(20, 20.0, 1.0, 2), AxialStatus::BadStrength);
    EXPECT_EQ(o.MAXSHAFTFRICTION[0], 0.0);
    type[1] = 4;
    pypara[9] = -1.0;  // rock of a negative UCS
    EXPECT_EQ(run(20, 20.0, 1.0, 2), AxialStatus::BadStrength);
    EXPECT_EQ(o.MAXSHAFTFRICTION[20], 0.0);
}

}  // namespace
