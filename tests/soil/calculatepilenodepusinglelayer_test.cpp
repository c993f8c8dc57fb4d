#include "soil/calculatepilenodepusinglelayer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Result {
    double peak, residual, yref;
};

// What the caller hands in: a value no rule produces, so that an output left unwritten shows.
constexpr double UNSET = -777.0;

Result resistance(int code, int soilClass, double p1, double p2, double p3, double p4, int loadType,
                  double b, double z, double slope = 0.0, double batter = 0.0, double dir = 0.0) {
    Result r{UNSET, UNSET, UNSET};
    CALCULATEPILENODEPUSINGLELAYER(code, soilClass, 0, p1, p2, p3, p4, loadType, slope, batter, dir, b, z,
                                   r.peak, r.residual, r.yref);
    return r;
}

struct ModelCase {
    const char* what;
    int code, soilClass;
    double p1, p2, p3, p4, b, z;
    Result statik, cyclic;
};

// Worked by hand from each model's published formula, flat ground, vertical pile.
const ModelCase kModels[] = {
    // Null material has no reference displacement: the caller's stays.
    {"11 null above water", 11, 1, 18, 0, 0, 0, 0.6, 2, {0, 0, UNSET}, {0, 0, UNSET}},
    {"12 null under water", 12, 1, 10, 0, 0, 0, 0.6, 2, {0, 0, UNSET}, {0, 0, UNSET}},
    // (3 + 8*2/20 + 0.5*2/0.6) * 20 * 0.6 = 65.6 < 9 su b = 108; y50 = 2.5 * 0.02 * 0.6.
    // Cyclic: 0.72 pu, residual scaled by z / zr, zr = 6 su b / (gamma b + J su) = 4.8649 m.
    {"21 API soft clay", 21, 2, 8, 20, 0.02, 0.5, 0.6, 2, {65.6, 65.6, 0.03}, {47.232, 19.4176, 0.03}},
    {"22 Matlock soft clay", 22, 2, 8, 20, 0.02, 0.5, 0.6, 2, {65.6, 65.6, 0.03}, {47.232, 19.4176, 0.03}},
    // Below zr the deep value 108 governs: 0.72 * 108.
    {"21 below zr", 21, 2, 8, 20, 0.02, 0.5, 0.6, 6, {108, 108, 0.03}, {77.76, 77.76, 0.03}},
    {"23 stiff clay without water", 23, 2, 8, 20, 0.02, 0.5, 0.6, 2, {65.6, 65.6, 0.03}, {65.6, 65.6, 0.03}},
    {"24 stiff clay with initial modulus", 24, 2, 8, 20, 0.02, 0.5, 0.6, 2, {65.6, 65.6, 0.03}, {65.6, 65.6, 0.03}},
    // pct = 2*100 + 10*3 + 2.83*100*3 = 1079 < pcd = 1100; z/b = 3: As = 0.6, Ac = 0.3.
    // Static residual 1079 (1.225 sqrt(0.6) - 0.45 - 0.411); cyclic 1079 (0.936*0.3 - 0.4182*0.6).
    {"25 stiff clay with water", 25, 2, 10, 100, 0.005, 0, 1, 3, {1079, 94.8235124866619, 0.005},
     {1079, 32.24052, 0.005}},
    // Between chart points, z/b = 1.25: As = 0.375*0.459 + 0.75*0.525 - 0.125*0.567 = 0.495,
    // Ac = 0.375*0.29 + 0.75*0.3 - 0.125*0.3 = 0.29625; pct = 200 + 12.5 + 353.75 = 566.25.
    // Static 566.25 (1.225 sqrt(0.495) - 0.37125 - 0.411); cyclic 566.25 (0.936*0.29625 - 0.4182*0.495).
    {"25 between chart points", 25, 2, 10, 100, 0.005, 0, 1, 1.25, {566.25, 45.081368535003215, 0.005},
     {566.25, 39.79661625, 0.005}},
    // Deep: pcd = 11 su b = 1100 < pct = 1372 at z = 4 m; As 0.6 and Ac 0.3 beyond the chart.
    {"25 stiff clay with water, deep", 25, 2, 10, 100, 0.005, 0, 1, 4, {1100, 96.66901180289904, 0.005},
     {1100, 32.868000000000016, 0.005}},
    // Wedge at phi 35, gamma 10, b 1, z 1: 63.8963 (deep 537.93). Static A = 3 - 0.8 = 2.2.
    {"31 API sand", 31, 3, 10, 35, 0, 0, 1, 1, {140.5718555100824, 140.5718555100824, 0.0375},
     {57.50666816321553, 57.50666816321553, 0.0375}},
    // A = 0.6 is raised to 0.9 at z = 3 m.
    {"31 API sand deep", 31, 3, 10, 35, 0, 0, 1, 3, {332.9241704557237, 332.9241704557237, 0.0375},
     {332.9241704557237, 332.9241704557237, 0.0375}},
    // Static A = 3 - 0.8 * 2.6 = 0.92 just above its floor of 0.9 (wedge 289.70 at 2.6 m).
    {"31 API sand, A just above its floor", 31, 3, 10, 35, 0, 0, 1, 2.6, {266.52491212293324, 266.52491212293324,
     0.0375}, {260.7308922941738, 260.7308922941738, 0.0375}},
    // At 20 m the flow around the pile governs: 10758.69 < wedge 12565.63; A = 0.9.
    {"31 API sand, flow around the pile", 31, 3, 10, 35, 0, 0, 1, 20, {9682.821596727617, 9682.821596727617, 0.0375},
     {9682.821596727617, 9682.821596727617, 0.0375}},
    // Chart at z/b = 1: As = 2.11, Ac = 1.07.
    {"32 Reese sand", 32, 3, 10, 35, 0, 0, 1, 1, {134.82118869376083, 134.82118869376083, 0.0375},
     {68.36903881626735, 68.36903881626735, 0.0375}},
    // Curve at 150 mm 8.9822 kN/m times the diameter factor 5.6 at b = 1 m.
    {"33 liquefied sand", 33, 3, 10, 0, 0, 0, 1, 0, {50.30020550035705, 50.30020550035705, 0.15},
     {50.30020550035705, 50.30020550035705, 0.15}},
    // Capped at 15 kN/m at z = 2 m; y where the curve reaches 15 kN/m.
    {"33 liquefied sand capped", 33, 3, 10, 0, 0, 0, 1, 2, {84, 84, 0.1411511087931071},
     {84, 84, 0.1411511087931071}},
    // At 1.85 m the curve at 150 mm (15.418 kN/m) is just over the cap.
    {"33 liquefied sand just over the cap", 33, 3, 10, 0, 0, 0, 1, 1.85, {84, 84, 0.14779220398146453},
     {84, 84, 0.14779220398146453}},
    // Under 0.3 m the diameter factor is b / 0.3: 15 * 0.2 / 0.3; at 0.3 m itself 3.81 ln 0.3 + 5.6.
    {"33 liquefied sand, narrow pile", 33, 3, 10, 0, 0, 0, 0.2, 2, {10, 10, 0.1411511087931071},
     {10, 10, 0.1411511087931071}},
    {"33 liquefied sand, pile of 0.3 m", 33, 3, 10, 0, 0, 0, 0.3, 2, {15.19295423277275, 15.19295423277275,
     0.1411511087931071}, {15.19295423277275, 15.19295423277275, 0.1411511087931071}},
    // alpha = 1 - 2*60/300 = 0.6; 0.6 * 2000 * 1 * (1 + 1.4*2).
    {"41 weak rock shallow", 41, 4, 20, 2, 60, 0.0005, 1, 2, {4560, 4560, 0.0005}, {4560, 4560, 0.0005}},
    // Below three widths: 5.2 * 0.6 * 2000.
    {"41 weak rock deep", 41, 4, 20, 2, 60, 0.0005, 1, 4, {6240, 6240, 0.0005}, {6240, 6240, 0.0005}},
    {"42 strong rock", 42, 4, 20, 10, 0, 0, 1, 3, {5000, 5000, 0.0004}, {5000, 5000, 0.0004}},
    // Hoek-Brown: mb 1.67677, s 0.0038659, phi 57.614 deg, c 184.81 kPa; wedge 42318 > deep 2983.38.
    {"43 massive rock", 43, 4, 15, 20, 10, 50, 1, 5, {2983.3766301920896, 2983.3766301920896, 0},
     {2983.3766301920896, 2983.3766301920896, 0}},
    // GSI 25 itself takes s = exp(-75/9) and a = 0.5: the deep value 2233.98 < wedge 19070.6.
    {"43 massive rock GSI 25", 43, 4, 15, 20, 10, 25, 1, 5, {2233.9805466765843, 2233.9805466765843, 0},
     {2233.9805466765843, 2233.9805466765843, 0}},
    // GSI 20 < 25: s = 0 and a = 0.65 - 20/200 = 0.55; UCS 2 MPa, mi 5, gamma 20, b 0.8. At the
    // surface D = 0 leaves the wedge undefined and the deep value governs, with pa = 0:
    // 2/3 * 0.45 sqrt(2) 1000 * 0.8. Below it the wedge (0.5 m) and then the deep value (2 m).
    {"43 massive rock GSI 20 at the surface", 43, 4, 20, 2, 5, 20, 0.8, 0, {339.4112549695428, 339.4112549695428, 0},
     {339.4112549695428, 339.4112549695428, 0}},
    {"43 massive rock GSI 20 wedge", 43, 4, 20, 2, 5, 20, 0.8, 0.5, {172.92055076857676, 172.92055076857676, 0},
     {172.92055076857676, 172.92055076857676, 0}},
    {"43 massive rock GSI 20 deep", 43, 4, 20, 2, 5, 20, 0.8, 2, {432.8974927538233, 432.8974927538233, 0},
     {432.8974927538233, 432.8974927538233, 0}},
    // 1000 * (0.3 + 0.1*2) = 500 < 0.9 * 1000.
    {"44 calcareous rock shallow", 44, 4, 20, 1, 0, 0, 1, 2, {500, 500, 0}, {500, 500, 0}},
    {"44 calcareous rock deep", 44, 4, 20, 1, 0, 0, 1, 7, {900, 900, 0}, {900, 900, 0}},
    // Cohesive: the soft clay wedge with J fixed at 0.5 whatever parameter 4 holds.
    {"51 elastic-plastic clay", 51, 2, 8, 20, 0.02, 99, 0.6, 2, {65.6, 65.6, 0}, {65.6, 65.6, 0}},
    {"51 elastic-plastic sand", 51, 3, 10, 35, 0, 0, 1, 1, {63.89629795912836, 63.89629795912836, 0},
     {63.89629795912836, 63.89629795912836, 0}},
    {"51 elastic-plastic rock", 51, 4, 20, 2, 60, 0, 1, 2, {4560, 4560, 0}, {4560, 4560, 0}},
    // 0.1 * 10000 * 0.5^2; no reference displacement written.
    {"52 elastic", 52, 2, 18, 0, 0, 10000, 0.5, 3, {250, 250, UNSET}, {250, 250, UNSET}},
};

void expectResult(const Result& got, const Result& want) {
    const auto tol = [](double v) { return 1e-9 * std::fmax(1.0, std::fabs(v)); };
    EXPECT_NEAR(got.peak, want.peak, tol(want.peak));
    EXPECT_NEAR(got.residual, want.residual, tol(want.residual));
    EXPECT_NEAR(got.yref, want.yref, tol(want.yref));
}

TEST(UniformLayerResistance, SixteenModelsStaticAndCyclic) {
    for (const auto& m : kModels) {
        SCOPED_TRACE(m.what);
        {
            SCOPED_TRACE("static");
            expectResult(resistance(m.code, m.soilClass, m.p1, m.p2, m.p3, m.p4, 1, m.b, m.z), m.statik);
        }
        for (int cyclic : {0, 2}) {
            SCOPED_TRACE(cyclic);
            expectResult(resistance(m.code, m.soilClass, m.p1, m.p2, m.p3, m.p4, cyclic, m.b, m.z), m.cyclic);
        }
    }
}

TEST(UniformLayerResistance, GroundSlopeAndBatter) {
    // Strong rock: peak = GSF * 0.5 * 1000 * UCS * b, so the factor shows directly.
    const double flat = 5000.0;
    EXPECT_NEAR(resistance(42, 4, 20, 10, 0, 0, 1, 1, 3, 10, 0, 1).peak / flat, 1 / (1 + std::tan(10 * M_PI / 180)), 1e-12);
    EXPECT_NEAR(resistance(42, 4, 20, 10, 0, 0, 1, 1, 3, 10, 0, 1).peak / flat, 0.85010, 1e-5);
    EXPECT_NEAR(resistance(42, 4, 20, 10, 0, 0, 1, 1, 3, 10, 0, -1).peak / flat, 1.21407, 1e-5);
    EXPECT_EQ(resistance(42, 4, 20, 10, 0, 0, 1, 1, 3, 10, 0, 0).peak, flat);
    EXPECT_EQ(resistance(42, 4, 20, 10, 0, 0, 1, 1, 3, 0, 10, 0).peak, flat);

    // Batter: 1 - 0.029 w + 0.0003 w^2 - 0.000005 w^3 on both resistances, not on yref.
    Result r = resistance(42, 4, 20, 10, 0, 0, 1, 1, 3, 0, 10, 1);
    EXPECT_NEAR(r.peak, 0.735 * flat, 1e-9);
    EXPECT_NEAR(r.residual, 0.735 * flat, 1e-9);
    EXPECT_NEAR(r.yref, 0.0004, 1e-15);
    EXPECT_NEAR(resistance(42, 4, 20, 10, 0, 0, 1, 1, 3, 0, 10, -1).peak, 1.325 * flat, 1e-9);
    EXPECT_NEAR(resistance(42, 4, 20, 10, 0, 0, 1, 1, 3, 0, 20, 1).peak, 0.5 * flat, 1e-9);

    // Sands have their own slope rule in the wedge (phi 35, z 1 m, b 1 m).
    EXPECT_NEAR(resistance(31, 3, 10, 35, 0, 0, 1, 1, 1, 10, 0, 1).peak, 2.2 * 43.63656855925714, 1e-9);
    EXPECT_NEAR(resistance(31, 3, 10, 35, 0, 0, 1, 1, 1, 10, 0, -1).peak, 2.2 * 109.61667602199671, 1e-9);
    // 40 degrees is steeper than the sand stands: cut to 0.99 phi; so is a slope of phi itself.
    EXPECT_NEAR(resistance(31, 3, 10, 35, 0, 0, 1, 1, 1, 40, 0, 1).peak, 2.2 * 18.773227760261882, 1e-9);
    EXPECT_NEAR(resistance(31, 3, 10, 35, 0, 0, 1, 1, 1, 35, 0, 1).peak, 2.2 * 18.773227760261882, 1e-9);
    // Rising against the load, 45 - phi/2 = 27.5 degrees is the limit: cut to 0.95 of it, where
    // the deep value 732.066 (with the slope's active pressure) governs.
    EXPECT_NEAR(resistance(31, 3, 10, 35, 0, 0, 1, 1, 1, 27.5, 0, -1).peak, 2.2 * 732.0658473627022, 1e-9);
    // No direction, no slope: the flat-ground wedge.
    EXPECT_NEAR(resistance(31, 3, 10, 35, 0, 0, 1, 1, 1, 10, 0, 0).peak, 140.5718555100824, 1e-9);
    // The granular elastic-plastic model keeps the flat-ground active pressure on a slope.
    EXPECT_NEAR(resistance(51, 3, 10, 35, 0, 0, 1, 1, 1, 10, 0, 1).peak, 43.744176682100814, 1e-9);

    // The rocks on a slope of 10 degrees falling away (GSF 0.85010), the cases of the models'
    // table otherwise.
    struct RockCase {
        const char* what;
        int code;
        double p1, p2, p3, p4, b, z, peak;
    };
    const double GSF = 1 / (1 + std::tan(10 * M_PI / 180));
    const RockCase rocks[] = {
        {"41 weak rock within three widths", 41, 20, 2, 60, 0.0005, 1, 2, 4560 * GSF},
        {"41 weak rock at three widths", 41, 20, 2, 60, 0.0005, 1, 3, 6240 * GSF},
        {"41 weak rock just below three widths: no slope effect", 41, 20, 2, 60, 0.0005, 1, 3.05, 6240},
        {"41 weak rock below three widths", 41, 20, 2, 60, 0.0005, 1, 4, 6240},
        // The wedge with cos 10 deg on C1 and less 2 C4 sin 10 deg (0.55128), times GSF.
        {"43 massive rock wedge", 43, 20, 2, 5, 20, 0.8, 0.5, 146.48933731080078},
        {"44 calcareous rock shallow", 44, 20, 1, 0, 0, 1, 2, 500 * GSF},
    };
    for (const RockCase& c : rocks) {
        const Result r = resistance(c.code, 4, c.p1, c.p2, c.p3, c.p4, 1, c.b, c.z, 10, 0, 1);
        EXPECT_NEAR(r.peak, c.peak, 1e-9 * c.peak) << c.what;
        EXPECT_NEAR(r.residual, c.peak, 1e-9 * c.peak) << c.what;
    }
}

// An unknown code writes nothing, and the batter factor scales what the caller handed in: at
// 10 degrees against the load 1 - 0.29 + 0.03 - 0.005 = 0.735. Code 51 has no rule for a null
// layer.
TEST(UniformLayerResistance, WhatNoModelWritesKeepsTheCallersValues) {
    for (int code : {0, 13, 60}) {
        SCOPED_TRACE(code);
        expectResult(resistance(code, 2, 18, 20, 0.02, 0.5, 1, 0.6, 2), {UNSET, UNSET, UNSET});
        expectResult(resistance(code, 2, 18, 20, 0.02, 0.5, 1, 0.6, 2, 0, 10, 1),
                     {0.735 * UNSET, 0.735 * UNSET, UNSET});
    }
    expectResult(resistance(51, 1, 18, 20, 0.02, 0.5, 1, 0.6, 2), {UNSET, UNSET, UNSET});
}

TEST(UniformLayerResistance, EveryOutputIsANumber) {
    // A zero strength gives no resistance rather than NaN, at the surface and below.
    for (int code : {21, 23, 25, 41, 43, 44}) {
        for (double z : {0.0, 2.0}) {
            SCOPED_TRACE(code);
            const Result r = resistance(code, code / 10 == 2 ? 2 : 4, 18, 0, 0.02, 50, 0, 0.6, z);
            EXPECT_EQ(r.peak, 0.0);
            EXPECT_EQ(r.residual, 0.0);
            EXPECT_TRUE(std::isfinite(r.yref));
        }
    }
    // Massive rock of GSI < 25 at the surface: see the models' table.
    // Stiff clay with water, cyclic, without a strain at half strength: yp/y50 is 0/0 and takes
    // its value 4.1 As of every other strain, 1079 (0.936*0.3 - 0.102*4.1*0.6).
    expectResult(resistance(25, 2, 10, 100, 0, 0, 0, 1, 3), {1079, 32.24052, 0});
}

}  // namespace
