#include "soil/calculatepileultimateendbearing.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "model/capacities.h"

namespace {

// Up to two layers; the toe of a pile of length PL lies in one of them (or below both).
struct BearingCase {
    const char* what;
    int installation;
    double PL, D, A;
    int classes[2];
    double thk[2];
    double S2[2], S7[2];
    double gamma;  // both layers, dry
    double expected;  // kN, by hand from the Nc, Nq, table and UCS rules
};

const double kCircle06 = 0.2827433388230814;  // π·0.6²/4

// Nq = e^(π·tan φ)·tan²(45° + φ/2): 30° 6.13371·3 = 18.4011, 35° 9.02291·3.69017 = 33.2961,
// 40° 13.9588·4.59891 = 64.1952; the sand rows put σ' = 20·10 = 200 kPa on A = 0.5 m².

const BearingCase kBearing[] = {
    {"driven clay, su 50 + 2/m at 5 m", 1, 25, 0.6, kCircle06, {1, 2}, {20, 30}, {0, 50}, {0, 2}, 18,
     152.68140},  // 9 · 60 · 0.282743
    {"bored clay, PL/D = 2: Nc 8.4", 2, 2, 1.0, 1.0, {2, 2}, {1, 10}, {50, 50}, {0, 0}, 18, 8.4 * 50},
    {"bored clay, PL/D = 1: Nc 7.2", 2, 1, 1.0, 1.0, {2, 2}, {0.5, 10}, {50, 50}, {0, 0}, 18, 7.2 * 50},
    {"bored clay, PL/D = 2.5: Nc 9", 2, 2.5, 1.0, 1.0, {2, 2}, {1, 10}, {50, 50}, {0, 0}, 18, 9 * 50},
    {"bored clay, PL/D = 2.6: Nc 9.12 held at 9", 2, 2.6, 1.0, 1.0, {2, 2}, {1, 10}, {50, 50}, {0, 0}, 18, 9 * 50},
    {"driven sand φ 30, σ' 200", 1, 10, 0.6, 0.5, {3, 3}, {5, 10}, {30, 30}, {0, 0}, 20, 1840.1122218708667},
    {"driven sand φ 35, no depth increase", 1, 10, 0.6, 0.5, {3, 3}, {5, 10}, {35, 35}, {3, 3}, 20, 3329.6091},
    {"driven sand φ 40", 1, 10, 0.6, 0.5, {3, 3}, {5, 10}, {40, 40}, {0, 0}, 20, 6419.5206},
    {"driven sand φ 0 still carries σ'·A", 1, 10, 0.6, 0.5, {3, 3}, {5, 10}, {0, 0}, {0, 0}, 20, 100},
    // φ -10: e^(-π·0.176327)·tan² 40° = 0.574677·0.704088 = 0.404623.
    {"driven sand φ -10 still bears", 1, 10, 0.6, 0.5, {3, 3}, {5, 10}, {-10, -10}, {0, 0}, 20, 40.462312},
    {"bored sand φ -10 bears nothing", 2, 10, 0.6, 1, {3, 3}, {5, 10}, {-10, -10}, {0, 0}, 20, 0},
    {"bored sand φ 30", 2, 10, 0.6, 1, {3, 3}, {5, 10}, {30, 30}, {0, 0}, 20, 0},
    {"bored sand φ 30.5", 2, 10, 0.6, 1, {3, 3}, {5, 10}, {30.5, 30.5}, {0, 0}, 20, 1530},
    {"bored sand φ 36", 2, 10, 0.6, 1, {3, 3}, {5, 10}, {36, 36}, {0, 0}, 20, 1530},
    {"bored sand φ 36.5", 2, 10, 0.6, 1, {3, 3}, {5, 10}, {36.5, 36.5}, {0, 0}, 20, 3830},
    {"bored sand φ 41", 2, 10, 0.6, 1, {3, 3}, {5, 10}, {41, 41}, {0, 0}, 20, 3830},
    {"bored sand φ 41.5", 2, 10, 0.6, 1, {3, 3}, {5, 10}, {41.5, 41.5}, {0, 0}, 20, 4300},
    {"driven rock UCS 2", 1, 10, 0.6, 1, {2, 4}, {5, 10}, {50, 2}, {0, 0}, 20, 9000},
    {"bored rock UCS 2", 2, 10, 0.6, 1, {2, 4}, {5, 10}, {50, 2}, {0, 0}, 20, 5000},
    {"installation 0 is bored", 0, 10, 0.6, 1, {2, 4}, {5, 10}, {50, 2}, {0, 0}, 20, 5000},
    {"installation 3 is bored", 3, 10, 0.6, 1, {2, 4}, {5, 10}, {50, 2}, {0, 0}, 20, 5000},
    {"toe on a boundary takes the lower sand", 2, 5, 0.6, 1, {2, 3}, {5, 10}, {50, 38}, {0, 0}, 20, 3830},
    {"toe below the profile takes the last layer", 1, 20, 0.6, 1, {3, 2}, {5, 10}, {38, 40}, {0, 1}, 20,
     9 * (40 + 15) * 1},
    {"null toe", 1, 10, 0.6, 1, {2, 1}, {5, 10}, {50, 0}, {0, 0}, 20, 0},
    {"no rule for a toe of soil class 5", 1, 10, 0.6, 1, {2, 5}, {5, 10}, {50, 50}, {0, 0}, 20, 0},
    {"a zero area bears nothing", 1, 10, 0.6, 0, {2, 2}, {5, 10}, {50, 50}, {0, 0}, 20, 0},
    // Only the bored rule on a cohesive toe reads the width.
    {"driven clay without a width", 1, 10, 0, 1, {2, 2}, {5, 10}, {50, 50}, {0, 0}, 20, 9 * 50},
    {"bored rock without a width", 2, 10, -1, 1, {2, 4}, {5, 10}, {50, 2}, {0, 0}, 20, 5000},
    // A pile of no length has its toe at the top of the first layer: su 50 + 2·0.
    {"a pile of no length", 2, 0, 0.6, 1, {2, 2}, {5, 10}, {50, 50}, {2, 2}, 20, 6 * 50},
};

TEST(UltimateEndBearing, RulesBySoilClassAndInstallation) {
    for (const BearingCase& c : kBearing) {
        SCOPED_TRACE(c.what);
        int type[2] = {c.classes[0], c.classes[1]};
        int water[2] = {0, 0};
        double pypara[16] = {c.gamma, c.S2[0], 0, 0, 0, 21, c.S7[0], 0,
                             c.gamma, c.S2[1], 0, 0, 0, 21, c.S7[1], 0};
        double Q = -1.0;
        EXPECT_EQ(CALCULATEPILEULTIMATEENDBEARING(20, c.D, c.PL, c.installation, 1, c.A, 2, type, water,
                                                  c.thk, pypara, Q),
                  AxialStatus::Ok);
        EXPECT_NEAR(Q, c.expected, 1e-7 * (1 + c.expected));
    }
}

TEST(UltimateEndBearing, RefusesBadInput) {
    int type[1] = {2};
    int water[1] = {0};
    double thk[1] = {30};
    double pypara[8] = {18, 50, 0, 0, 0, 21, -5, 0};  // su 50 - 5/m: negative below 10 m
    double Q = 0;
    auto run = [&](int NE, double D, double PL, double A) {
        Q = -1.0;
        return CALCULATEPILEULTIMATEENDBEARING(NE, D, PL, 2, 1, A, 1, type, water, thk, pypara, Q);
    };
    EXPECT_EQ(run(20, 0.6, 5, 0.3), AxialStatus::Ok);
    EXPECT_NEAR(Q, 9 * 25 * 0.3, 1e-9);  // Nc = 6·(1 + 0.2·5/0.6) = 16, held at 9
    EXPECT_EQ(run(0, 0.6, 5, 0.3), AxialStatus::BadElementCount);
    EXPECT_EQ(Q, 0.0);
    // More nodes or layers than a pile's profile holds (201 nodes, 50 layers), or no layer.
    EXPECT_EQ(run(MAXNODES, 0.6, 5, 0.3), AxialStatus::BadElementCount);
    EXPECT_EQ(Q, 0.0);
    for (int count : {0, MAXLAYERS + 1}) {
        const std::size_t n = MAXLAYERS + 1;
        std::vector<int> types(n, 2), waters(n, 0);
        std::vector<double> thicknesses(n, 1.0), rows(8 * n, 50.0);
        Q = -1.0;
        EXPECT_EQ(CALCULATEPILEULTIMATEENDBEARING(20, 0.6, 5, 2, 1, 0.3, count, types.data(), waters.data(),
                                                  thicknesses.data(), rows.data(), Q),
                  AxialStatus::BadLayerCount)
            << count;
        EXPECT_EQ(Q, 0.0);
    }
    EXPECT_EQ(run(20, 0.0, 5, 0.3), AxialStatus::BadWidth);  // bored on clay: PL/D
    EXPECT_EQ(run(20, NAN, 5, 0.3), AxialStatus::BadWidth);
    EXPECT_EQ(run(20, 0.6, -5, 0.3), AxialStatus::BadLength);
    EXPECT_EQ(run(20, 0.6, 5, -0.3), AxialStatus::BadArea);
    EXPECT_EQ(run(20, 0.6, 15, 0.3), AxialStatus::BadStrength);
    EXPECT_EQ(Q, 0.0);
    type[0] = 4;  // UCS 50 - 5/m as well: a rock toe that would pull
    EXPECT_EQ(run(20, 0.6, 15, 0.3), AxialStatus::BadStrength);
    type[0] = 3;  // a friction angle that is no number
    pypara[1] = NAN;
    EXPECT_EQ(run(20, 0.6, 15, 0.3), AxialStatus::BadStrength);
    EXPECT_EQ(Q, 0.0);
}

}  // namespace
