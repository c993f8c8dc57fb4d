#include "soil/calculatepiletorsion.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

struct Layer {
    int soilClass;
    double thk, S2, S7, gamma;
    int water;
};

struct TorsionCase {
    const char* what;
    int installation;
    Layer layers[2];  // a second layer of zero thickness stands for none
    int node;         // of a 25 m pile of 50 elements (0.5 m apart)
    double twist;
    double expected;  // kN·m
};

// One node's spring on a cylinder of radius r over its stretch ΔL: initial stiffness
// 4π·r²·G·ΔL, limit 2π·r²·f·ΔL.
double hyperbola(double G, double f, double dL, double twist) {
    const double r = 0.3;
    const double Ki = 4 * M_PI * r * r * G * dL;
    const double Tmax = 2 * M_PI * r * r * f * dL;
    return twist / (1 / Ki + twist / Tmax);
}

const double kSandWet30 = 8468.97, kSandDry30 = 12432.80;  // default sand moduli at φ 30°
const double kSandDry20 = 922.03986;  // 4.14201e-6 · 20^6.4161, the modulus of every φ up to 20°

const TorsionCase kTorsion[] = {
    // Clay su 50 at σ' 40 kPa: G = 1923.08, Ki = 1087.47, α = 0.472871, Tmax = 6.68505.
    {"clay, small twist", 1, {{2, 30, 50, 0, 20, 0}, {2, 0, 0, 0, 0, 0}}, 5, 0.01, 4.14004},
    {"clay, large twist", 1, {{2, 30, 50, 0, 20, 0}, {2, 0, 0, 0, 0, 0}}, 5, 0.2, 6.48570},
    {"clay at the toe: half a stretch", 1, {{1, 23, 0, 0, 0, 0}, {2, 2, 50, 0, 20, 0}}, 51, 0.01, 4.14004 / 2},
    {"zero twist", 1, {{2, 30, 50, 0, 20, 0}, {2, 0, 0, 0, 0, 0}}, 5, 0.0, 0.0},
    {"null soil", 1, {{1, 30, 50, 0, 20, 0}, {2, 0, 0, 0, 0, 0}}, 5, 0.2, 0.0},
    {"clay without strength", 1, {{2, 30, 0, 0, 20, 0}, {2, 0, 0, 0, 0, 0}}, 5, 0.2, 0.0},
    {"clay without strength, zero twist", 2, {{2, 30, 0, 0, 20, 0}, {2, 0, 0, 0, 0, 0}}, 5, 0.0, 0.0},
    // Sand φ 30 at 4 m: f = tan 25° · σ' = 0.466308 · 40 (below water) or · 80 (above).
    {"sand below water, driven", 1, {{3, 30, 30, 0, 20, 1}, {2, 0, 0, 0, 0, 0}}, 9, 0.05,
     hyperbola(0.5 * kSandWet30 * 4 / 1.3, 18.65231, 0.5, 0.05)},
    {"sand above water, driven", 1, {{3, 30, 30, 0, 20, 0}, {2, 0, 0, 0, 0, 0}}, 9, 0.05,
     hyperbola(0.5 * kSandDry30 * 4 / 1.3, 37.30461, 0.5, 0.05)},
    {"sand at the head: modulus at 0.1 m, friction floor", 1, {{3, 30, 30, 0, 20, 0}, {2, 0, 0, 0, 0, 0}}, 1,
     0.2, hyperbola(0.5 * kSandDry30 * 0.1 / 1.3, 0.001, 0.25, 0.2)},
    // 3 m below the head, 1 m into the sand: β = 1.5 − 0.245·√3 = 1.075648, f = β · 20.
    {"sand under 2 m of free length, bored", 2, {{1, 2, 0, 0, 0, 0}, {3, 30, 30, 0, 20, 0}}, 7, 0.1,
     hyperbola(0.5 * kSandDry30 * 3 / 1.3, 21.51295, 0.5, 0.1)},
    // φ −10 at 10 m, σ' 200: the modulus at 20°; bored β = 1.5 − 0.245·√10 = 0.725242, driven none.
    {"sand φ −10, bored", 2, {{3, 30, -10, 0, 20, 0}, {2, 0, 0, 0, 0, 0}}, 21, 0.05,
     hyperbola(0.5 * kSandDry20 * 10 / 1.3, 145.04839, 0.5, 0.05)},
    {"sand φ −10, driven: the friction floor", 1, {{3, 30, -10, 0, 20, 0}, {2, 0, 0, 0, 0, 0}}, 21, 0.05,
     hyperbola(0.5 * kSandDry20 * 10 / 1.3, 0.001, 0.5, 0.05)},
    {"rock UCS 10, bored", 2, {{4, 30, 10, 0, 22, 0}, {2, 0, 0, 0, 0, 0}}, 11, 0.02,
     hyperbola(200000, 790.569, 0.5, 0.02)},
    // UCS 5 at 1 m: G = 25·5000/1.25; su = 2500 over σ' 20, α = 0.5·125^-0.25 = 0.149535.
    {"rock UCS 4 + 1/m, driven", 1, {{4, 30, 4, 1, 20, 0}, {2, 0, 0, 0, 0, 0}}, 3, 0.02,
     hyperbola(100000, 373.83720, 0.5, 0.02)},
};

TEST(PileTorsion, NodeTorques) {
    for (const TorsionCase& c : kTorsion) {
        SCOPED_TRACE(c.what);
        int type[2] = {c.layers[0].soilClass, c.layers[1].soilClass};
        int water[2] = {c.layers[0].water, c.layers[1].water};
        double thk[2] = {c.layers[0].thk, c.layers[1].thk};
        double pypara[16];
        for (int j = 0; j < 2; ++j) {
            const Layer& l = c.layers[j];
            const double row[8] = {l.gamma, l.S2, 0, 0, 0, 21, l.S7, 0};
            for (int k = 0; k < 8; ++k) pypara[j * 8 + k] = row[k];
        }
        const int layers = c.layers[1].thk > 0 ? 2 : 1;
        double T[MAXNODES];
        ASSERT_EQ(CALCULATEPILETORSION(50, 0.6, 25.0, c.installation, 2, layers, type, water, thk, pypara,
                                       c.twist, T),
                  AxialStatus::Ok);
        EXPECT_NEAR(T[c.node - 1], c.expected, 2e-6 * (1 + c.expected));
        EXPECT_TRUE(std::isfinite(T[0]));
    }
}

// The spring stands on a cylinder of radius D/2, of which only the square enters: a negative
// width turns the pile as its magnitude does.
TEST(PileTorsion, NegativeWidthActsAsItsMagnitude) {
    int type[2] = {3, 2}, water[2] = {0, 1};
    double thk[2] = {4, 30}, pypara[16] = {18, 30, 0, 0, 0, 31, 0, 0, 20, 50, 0, 0, 0, 21, 1, 0};
    double plus[MAXNODES], minus[MAXNODES];
    ASSERT_EQ(CALCULATEPILETORSION(50, 0.6, 25.0, 2, 1, 2, type, water, thk, pypara, 0.05, plus), AxialStatus::Ok);
    ASSERT_EQ(CALCULATEPILETORSION(50, -0.6, 25.0, 2, 1, 2, type, water, thk, pypara, 0.05, minus), AxialStatus::Ok);
    for (int i = 0; i <= 50; ++i) EXPECT_EQ(minus[i], plus[i]) << i;
    // Node 11 (5 m, 1 m into the clay below water): su 51, σ' 4·18 + 1·10 = 82, bored α 0.55.
    EXPECT_NEAR(minus[10], hyperbola(50 * 51 / 1.3, 0.55 * 51, 0.5, 0.05), 1e-9);
}

TEST(PileTorsion, RefusesBadInput) {
    int type[1] = {2}, water[1] = {0};
    double thk[1] = {30}, pypara[8] = {20, 50, 0, 0, 0, 21, 0, 0}, T[MAXNODES];
    auto run = [&](int NE, double D, double PL, int layers, double twist) {
        for (double& t : T) t = 4.0;
        return CALCULATEPILETORSION(NE, D, PL, 1, 1, layers, type, water, thk, pypara, twist, T);
    };
    EXPECT_EQ(run(50, 0.0, 25, 1, 0.1), AxialStatus::BadWidth);
    EXPECT_EQ(T[10], 0.0);
    EXPECT_EQ(run(50, NAN, 25, 1, 0.1), AxialStatus::BadWidth);
    EXPECT_EQ(run(50, 0.6, 0.0, 1, 0.1), AxialStatus::BadLength);
    EXPECT_EQ(run(50, 0.6, 25, 0, 0.1), AxialStatus::BadLayerCount);
    EXPECT_EQ(run(50, 0.6, 25, 1, -0.1), AxialStatus::BadDisplacement);
    EXPECT_EQ(run(50, 0.6, 25, 1, INFINITY), AxialStatus::BadDisplacement);
    pypara[6] = -5;  // su below zero from 10 m down
    EXPECT_EQ(run(50, 0.6, 25, 1, 0.1), AxialStatus::BadStrength);
    EXPECT_EQ(T[0], 0.0);
    type[0] = 9;
    EXPECT_EQ(run(50, 0.6, 25, 1, 0.1), AxialStatus::BadSoilClass);
    // A layer of no known class below the toe holds no node: the pile turns as without it.
    {
        int types[2] = {2, 9}, waters[2] = {0, 0};
        double thks[2] = {30, 10}, rows[16] = {20, 50, 0, 0, 0, 21, 0, 0, 20, 50, 0, 0, 0, 21, 0, 0};
        double withLayer[MAXNODES], alone[MAXNODES];
        ASSERT_EQ(CALCULATEPILETORSION(50, 0.6, 25.0, 1, 1, 2, types, waters, thks, rows, 0.1, withLayer),
                  AxialStatus::Ok);
        ASSERT_EQ(CALCULATEPILETORSION(50, 0.6, 25.0, 1, 1, 1, types, waters, thks, rows, 0.1, alone), AxialStatus::Ok);
        for (int i = 0; i <= 50; ++i) EXPECT_EQ(withLayer[i], alone[i]) << i;
    }
    EXPECT_EQ(run(0, 0.6, 25, 1, 0.1), AxialStatus::BadElementCount);
    EXPECT_EQ(T[0], 4.0);
    // The capacities themselves: one element and 200.
    type[0] = 2;
    pypara[6] = 0;
    EXPECT_EQ(run(1, 0.6, 25, 1, 0.1), AxialStatus::Ok);
    EXPECT_EQ(run(200, 0.6, 25, 1, 0.1), AxialStatus::Ok);
    EXPECT_GT(T[200], 0.0);
}

}  // namespace
