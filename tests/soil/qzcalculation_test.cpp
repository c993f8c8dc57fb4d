#include "soil/qzcalculation.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "axialcurvecase.h"

namespace {

// Break points of the published curves, and the sample values listed with the drilled-shaft
// trend fits (five decimals).
const CurveCase kCurves[] = {
    // API Q-z: polyline (0, 0), (0.002, 0.25), (0.013, 0.5), (0.042, 0.75), (0.073, 0.9),
    // (0.1, 1) in Y/D, for every soil class but null.
    {"API Q-z clay, 0.2 %", 2, 1, 0.6, 0.0012, 0.25, 1e-12},
    {"API Q-z clay, second segment", 2, 1, 1.0, 0.0075, 0.375, 1e-12},
    {"API Q-z clay, 1.3 %", 2, 1, 1.0, 0.013, 0.5, 1e-12},
    {"API Q-z sand, 3 %", 3, 1, 1.0, 0.03, 0.646551724138, 1e-12},  // 0.5 + 0.25·1.7/2.9
    {"API Q-z sand, 4.2 %", 3, 1, 1.0, 0.042, 0.75, 1e-12},
    {"API Q-z sand, fourth segment", 3, 1, 1.0, 0.0575, 0.825, 1e-12},
    {"API Q-z rock, 7.3 %", 4, 1, 1.0, 0.073, 0.9, 1e-12},
    {"API Q-z rock, fifth segment", 4, 1, 1.0, 0.0865, 0.95, 1e-12},
    {"API Q-z rock, 10 %", 4, 1, 0.5, 0.05, 1.0, 1e-12},
    {"API Q-z beyond", 3, 1, 0.5, 0.2, 1.0, 1e-12},
    // Just past each break, on the next segment: a break moved outward shows.
    {"API Q-z, past 0.2 %", 2, 1, 1.0, 0.00202, 0.25045454545454543, 1e-12},
    {"API Q-z, past 1.3 %", 2, 1, 1.0, 0.01313, 0.5011206896551724, 1e-12},
    {"API Q-z, past 4.2 %", 3, 1, 1.0, 0.04242, 0.7520322580645161, 1e-12},
    {"API Q-z, past 7.3 %", 3, 1, 1.0, 0.07373, 0.9027037037037037, 1e-12},
    {"API Q-z, past 10 %", 4, 1, 1.0, 0.101, 1.0, 1e-12},
    {"bored clay base 1 %", 2, 2, 1.0, 0.01, 0.56034, 1e-5},
    {"bored clay base 3 %", 2, 2, 1.0, 0.03, 0.90653, 1e-5},
    {"bored clay base 6.5 %", 2, 2, 1.0, 0.065, 0.98004, 1e-5},
    {"bored clay base just past 6.5 %", 2, 2, 1.0, 0.066, 0.98, 1e-12},
    {"bored clay base beyond", 2, 2, 1.0, 0.07, 0.98, 1e-12},
    {"bored sand base 1 %", 3, 2, 1.0, 0.01, 0.30695, 1e-5},
    {"bored sand base 3 %", 3, 2, 1.0, 0.03, 0.72713, 1e-5},
    {"bored sand base 5 %", 3, 2, 1.0, 0.05, 0.99254, 1e-5},
    {"bored sand base 8 %", 3, 2, 1.0, 0.08, 1.28146, 1e-5},
    {"bored sand base held from 10 %", 3, 2, 1.0, 0.3, 1.4540, 1e-4},
    {"bored sand base just past 10 %", 3, 2, 1.0, 0.102, 1.4540000000000004, 1e-12},
    {"null toe", 1, 1, 1.0, 0.05, 0.0, 0.0},
};

TEST(QzCalculation, PublishedCurveValues) {
    const double Qmax = 900.0;
    for (const CurveCase& c : kCurves) {
        SCOPED_TRACE(c.what);
        double value = -1.0;
        const AxialStatus s = QZCALCULATION(c.soilClass, c.installation, c.D, 1.0, 0.0, Qmax, c.Y, value);
        EXPECT_NEAR(value / Qmax, c.ratio, c.tol);
        EXPECT_EQ(s, AxialStatus::Ok);
    }
}

// The drilled-shaft base trends are fitted polynomials, each coefficient times its integer power
// of the displacement in percent: their values to the last bit, across the fitted ranges.
TEST(QzCalculation, BoredBaseTrendsAreTheirPolynomialsToTheBit) {
    const double Qmax = 1234.0, D = 1.0;
    for (int k = 1; k < 200; ++k) {
        for (int soil : {2, 3}) {
            const double R = (soil == 2 ? 6.5 : 10.0) * k / 200.0;
            const double Y = R / 100.0;
            const double RR = 100.0 * Y / D;
            const double RR2 = RR * RR, RR3 = RR2 * RR, RR4 = RR2 * RR2, RR5 = RR4 * RR;
            const double expected =
                soil == 2 ? Qmax * (0.7843599915504456 * RR - 0.26537 * RR2 + 0.044944 * RR3 - 0.0037091 * RR4 +
                                    0.00011823 * RR5)
                          : Qmax * (0.34861 * RR - 0.045115 * RR2 + 0.0035584 * RR3 - 0.0001079 * RR4);
            double Q = -1.0;
            ASSERT_EQ(QZCALCULATION(soil, 2, D, 1.0, 0.0, Qmax, Y, Q), AxialStatus::Ok);
            EXPECT_EQ(Q, expected) << soil << " " << RR;
        }
    }
}

TEST(QzCalculation, BoredBaseOnRock) {
    const double D = 0.8, UCS = 4.0, A = 0.5;
    const double EROCK = 215.0 * 2.0 * 1000.0;
    // Elastic slope A·4·Em/(π·0.91·D) up to Qmax.
    const double slope = A * 4.0 * EROCK / (3.141592653589793 * 0.91 * D);
    const double Qmax = 2000.0;
    double Q = 0;
    EXPECT_EQ(QZCALCULATION(4, 2, D, A, UCS, Qmax, 0.001, Q), AxialStatus::Ok);
    EXPECT_NEAR(Q, slope * 0.001, 1e-9);
    QZCALCULATION(4, 2, D, A, UCS, Qmax, 1.0, Q);
    EXPECT_EQ(Q, Qmax);
    QZCALCULATION(4, 2, D, A, UCS, 0.0, 0.01, Q);  // tension: no end bearing
    EXPECT_EQ(Q, 0.0);
}

TEST(QzCalculation, RefusesBadInput) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    double v = 7.0;
    EXPECT_EQ(QZCALCULATION(0, 1, 1.0, 1.0, 0.0, 10.0, 0.01, v), AxialStatus::BadSoilClass);
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(QZCALCULATION(2, 2, -1.0, 1.0, 0.0, 10.0, 0.01, v), AxialStatus::BadWidth);
    EXPECT_EQ(QZCALCULATION(4, 2, 1.0, 1.0, nan, 10.0, 0.01, v), AxialStatus::BadStrength);
    EXPECT_EQ(v, 0.0);
    // The toe area is read under a bored pile on rock alone: there a negative one is refused,
    // elsewhere it plays no part.
    v = 7.0;
    EXPECT_EQ(QZCALCULATION(4, 2, 1.0, -1.0, 4.0, 10.0, 0.01, v), AxialStatus::BadArea);
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(QZCALCULATION(4, 2, 1.0, 0.0, 4.0, 10.0, 0.01, v), AxialStatus::Ok);
    EXPECT_EQ(v, 0.0);
    // Rock without strength bears nothing, and that is no error.
    v = 7.0;
    EXPECT_EQ(QZCALCULATION(4, 2, 1.0, 1.0, 0.0, 10.0, 0.01, v), AxialStatus::Ok);
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(QZCALCULATION(4, 1, 1.0, -1.0, 4.0, 10.0, 0.002, v), AxialStatus::Ok);
    EXPECT_DOUBLE_EQ(v, 2.5);  // the API curve at Y/D = 0.002: a quarter of Qmax
}

}  // namespace
