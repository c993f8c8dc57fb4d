#include "soil/qzcalculation.h"
#include "soil/tzcalculation.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

enum Curve { TZ, QZ };

struct CurveCase {
    const char* what;
    Curve curve;
    int soilClass;
    int installation;  // 1 driven, 2 bored
    double D;          // m
    double Y;          // m
    double ratio;      // expected t/tmax or Q/Qmax
    double tol;
};

// Break points of the published curves, and the sample values listed with the drilled-shaft
// trend fits (five decimals).
const CurveCase kCurves[] = {
    // API clay: polyline (0, 0), (0.0016, 0.3), (0.0031, 0.5), (0.0057, 0.75), (0.008, 0.9),
    // (0.01, 1), (0.02, 0.9) in Y/D; each segment at a mid point and at its upper end.
    {"API clay, first break", TZ, 2, 1, 0.6, 0.0016 * 0.6, 0.3, 1e-12},
    {"API clay, second segment", TZ, 2, 1, 1.0, 0.00235, 0.4, 1e-12},
    {"API clay, second break", TZ, 2, 1, 1.0, 0.0031, 0.5, 1e-12},
    {"API clay, third segment", TZ, 2, 1, 1.0, 0.004, 0.586538461538, 1e-12},  // 0.5 + 0.25·0.9/2.6
    {"API clay, third break", TZ, 2, 1, 1.0, 0.0057, 0.75, 1e-12},
    {"API clay, fourth segment", TZ, 2, 1, 1.0, 0.00685, 0.825, 1e-12},
    {"API clay, fourth break", TZ, 2, 1, 1.0, 0.008, 0.9, 1e-12},
    {"API clay, fifth segment", TZ, 2, 1, 1.0, 0.009, 0.95, 1e-12},
    {"API clay, peak at 1 %", TZ, 2, 1, 1.0, 0.01, 1.0, 1e-12},
    {"API clay, softening", TZ, 2, 1, 1.0, 0.015, 0.95, 1e-12},
    {"API clay, residual at 2 %", TZ, 2, 1, 1.0, 0.02, 0.9, 1e-12},
    {"API clay, residual beyond", TZ, 2, 1, 1.0, 0.3, 0.9, 1e-12},
    {"API clay, negative displacement", TZ, 2, 1, 1.0, -0.01, 1.0, 1e-12},
    {"API sand, 0.05 inch", TZ, 3, 1, 0.6, 0.00127, 0.5, 1e-12},
    {"API sand, width not read", TZ, 3, 1, 2.0, 0.00127, 0.5, 1e-12},
    {"API sand, 0.1 inch", TZ, 3, 1, 0.6, 0.00254, 1.0, 1e-12},
    {"API sand, beyond", TZ, 3, 1, 0.6, 0.05, 1.0, 1e-12},
    {"bored clay 0.12 %", TZ, 2, 2, 1.0, 0.0012, 0.593157, 1e-9},
    {"bored clay 0.3 %", TZ, 2, 2, 1.0, 0.003, 0.82636, 1e-5},
    {"bored clay 0.74 %", TZ, 2, 2, 1.0, 0.0074, 0.978929, 1e-6},
    {"bored clay 1.0 %", TZ, 2, 2, 1.0, 0.010, 0.94882, 1e-5},
    {"bored clay 1.5 %", TZ, 2, 2, 1.0, 0.015, 0.89091, 1e-5},
    {"bored clay 2 %", TZ, 2, 2, 1.0, 0.02, 0.833, 1e-6},
    {"bored clay beyond", TZ, 2, 2, 1.0, 0.2, 0.833, 1e-12},
    {"bored sand 0.1 %", TZ, 3, 2, 1.0, 0.001, 0.34752, 1e-5},
    {"bored sand 0.5 %", TZ, 3, 2, 1.0, 0.005, 0.8925, 1e-5},
    {"bored sand at the junction", TZ, 3, 2, 1.0, 0.00908333, 0.978112, 1e-6},
    {"bored sand beyond", TZ, 3, 2, 1.0, 0.1, 0.978112, 1e-12},
    {"null soil", TZ, 1, 1, 1.0, 0.01, 0.0, 0.0},
    {"zero displacement", TZ, 2, 2, 1.0, 0.0, 0.0, 0.0},
    // API Q-z: polyline (0, 0), (0.002, 0.25), (0.013, 0.5), (0.042, 0.75), (0.073, 0.9),
    // (0.1, 1) in Y/D, for every soil class but null.
    {"API Q-z clay, 0.2 %", QZ, 2, 1, 0.6, 0.0012, 0.25, 1e-12},
    {"API Q-z clay, second segment", QZ, 2, 1, 1.0, 0.0075, 0.375, 1e-12},
    {"API Q-z clay, 1.3 %", QZ, 2, 1, 1.0, 0.013, 0.5, 1e-12},
    {"API Q-z sand, 3 %", QZ, 3, 1, 1.0, 0.03, 0.646551724138, 1e-12},  // 0.5 + 0.25·1.7/2.9
    {"API Q-z sand, 4.2 %", QZ, 3, 1, 1.0, 0.042, 0.75, 1e-12},
    {"API Q-z sand, fourth segment", QZ, 3, 1, 1.0, 0.0575, 0.825, 1e-12},
    {"API Q-z rock, 7.3 %", QZ, 4, 1, 1.0, 0.073, 0.9, 1e-12},
    {"API Q-z rock, fifth segment", QZ, 4, 1, 1.0, 0.0865, 0.95, 1e-12},
    {"API Q-z rock, 10 %", QZ, 4, 1, 0.5, 0.05, 1.0, 1e-12},
    {"API Q-z beyond", QZ, 3, 1, 0.5, 0.2, 1.0, 1e-12},
    {"bored clay base 1 %", QZ, 2, 2, 1.0, 0.01, 0.56034, 1e-5},
    {"bored clay base 3 %", QZ, 2, 2, 1.0, 0.03, 0.90653, 1e-5},
    {"bored clay base 6.5 %", QZ, 2, 2, 1.0, 0.065, 0.98004, 1e-5},
    {"bored clay base beyond", QZ, 2, 2, 1.0, 0.07, 0.98, 1e-12},
    {"bored sand base 1 %", QZ, 3, 2, 1.0, 0.01, 0.30695, 1e-5},
    {"bored sand base 3 %", QZ, 3, 2, 1.0, 0.03, 0.72713, 1e-5},
    {"bored sand base 5 %", QZ, 3, 2, 1.0, 0.05, 0.99254, 1e-5},
    {"bored sand base 8 %", QZ, 3, 2, 1.0, 0.08, 1.28146, 1e-5},
    {"bored sand base held from 10 %", QZ, 3, 2, 1.0, 0.3, 1.4540, 1e-4},
    {"null toe", QZ, 1, 1, 1.0, 0.05, 0.0, 0.0},
};

TEST(AxialSoilCurves, PublishedCurveValues) {
    const double tmax = 40.0, Qmax = 900.0;
    for (const CurveCase& c : kCurves) {
        SCOPED_TRACE(c.what);
        double value = -1.0;
        AxialStatus s;
        if (c.curve == TZ) {
            s = TZCALCULATION(c.soilClass, c.installation, c.D, 0.0, tmax, c.Y, value);
            EXPECT_NEAR(value / tmax, c.ratio, c.tol);
        } else {
            s = QZCALCULATION(c.soilClass, c.installation, c.D, 1.0, 0.0, Qmax, c.Y, value);
            EXPECT_NEAR(value / Qmax, c.ratio, c.tol);
        }
        EXPECT_EQ(s, AxialStatus::Ok);
    }
}

TEST(AxialSoilCurves, RockCurves) {
    const double D = 0.8, UCS = 4.0, tmax = 500.0, A = 0.5;
    const double EROCK = 215.0 * 2.0 * 1000.0;
    // The hyperbola is at half its asymptote where Y = tmax·2.5·D/Em, alike for both installations.
    const double yHalf = tmax * 2.5 * D / EROCK;
    for (int inst : {1, 2}) {
        double t = 0;
        EXPECT_EQ(TZCALCULATION(4, inst, D, UCS, tmax, yHalf, t), AxialStatus::Ok);
        EXPECT_NEAR(t, 0.5 * tmax, 1e-9);
        TZCALCULATION(4, inst, D, UCS, tmax, 10.0, t);
        EXPECT_LT(t, tmax);
        EXPECT_GT(t, 0.99 * tmax);
    }
    // Bored base on rock: elastic slope A·4·Em/(π·0.91·D) up to Qmax.
    const double slope = A * 4.0 * EROCK / (3.141592653589793 * 0.91 * D);
    const double Qmax = 2000.0;
    double Q = 0;
    EXPECT_EQ(QZCALCULATION(4, 2, D, A, UCS, Qmax, 0.001, Q), AxialStatus::Ok);
    EXPECT_NEAR(Q, slope * 0.001, 1e-9);
    QZCALCULATION(4, 2, D, A, UCS, Qmax, 1.0, Q);
    EXPECT_EQ(Q, Qmax);
    QZCALCULATION(4, 2, D, A, UCS, 0.0, 0.01, Q);  // tension: no end bearing
    EXPECT_EQ(Q, 0.0);
    // Rock without strength: no friction and no 0/0 at zero displacement.
    for (double y : {0.0, 0.01}) {
        double t = -1.0;
        EXPECT_EQ(TZCALCULATION(4, 2, D, 0.0, tmax, y, t), AxialStatus::Ok);
        EXPECT_EQ(t, 0.0);
        t = -1.0;
        TZCALCULATION(4, 2, D, UCS, 0.0, y, t);
        EXPECT_EQ(t, 0.0);
    }
}

TEST(AxialSoilCurves, RefusesBadInput) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    double v = 7.0;
    EXPECT_EQ(TZCALCULATION(5, 1, 1.0, 0.0, 10.0, 0.01, v), AxialStatus::BadSoilClass);
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(QZCALCULATION(0, 1, 1.0, 1.0, 0.0, 10.0, 0.01, v), AxialStatus::BadSoilClass);
    EXPECT_EQ(TZCALCULATION(2, 1, 0.0, 0.0, 10.0, 0.01, v), AxialStatus::BadWidth);
    EXPECT_EQ(QZCALCULATION(2, 2, -1.0, 1.0, 0.0, 10.0, 0.01, v), AxialStatus::BadWidth);
    EXPECT_EQ(TZCALCULATION(3, 2, nan, 0.0, 10.0, 0.01, v), AxialStatus::BadWidth);
    EXPECT_EQ(TZCALCULATION(4, 1, 1.0, -1.0, 10.0, 0.01, v), AxialStatus::BadStrength);
    EXPECT_EQ(QZCALCULATION(4, 2, 1.0, 1.0, nan, 10.0, 0.01, v), AxialStatus::BadStrength);
    EXPECT_EQ(v, 0.0);
}

}  // namespace
