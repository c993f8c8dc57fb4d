#include "soil/calculatepilepusum.h"

#include <gtest/gtest.h>

namespace {

double pusum(const UniformSoil& s, double PL, double depth) {
    double sum = -1.0;
    CALCULATEPILEPUSUM(s.code, s.soilClass, s.waterState, s.param1, s.param2, s.param3, s.param4, s.loadType,
                       s.slopeAngle, s.batterAngle, s.directionFactor, s.b, PL, depth, sum);
    return sum;
}

// Weak rock of UCS 1 MPa, RQD 0, b 1 m: 1000 (1 + 1.4 z) kN/m down to 3 m, 5200 kN/m below,
// linear on either side of the kink, so the trapezoid rule is exact except on a step across it.
UniformSoil weakRock() {
    UniformSoil s;
    s.code = 41;
    s.soilClass = 4;
    s.param1 = 20.0;
    s.param2 = 1.0;
    s.b = 1.0;
    return s;
}

TEST(CumulativeResistance, TrapezoidsOnThePileGrid) {
    const UniformSoil rock = weakRock();
    // Integral to 3 m: 1000 (3 + 0.7 * 9) = 9300.
    // PL 20 m: steps of 0.2 m, 15 to 3.0 m and a part step of 0.1 m.
    EXPECT_NEAR(pusum(rock, 20.0, 3.1), 9300.0 + 5200.0 * 0.1, 1e-8);
    EXPECT_EQ(pusum(rock, 20.0, 0.0), 0.0);
    EXPECT_EQ(pusum(rock, 20.0, -1.0), 0.0);
    // Deeper than the pile: 100 steps of 0.26 m. The step from 2.86 to 3.12 m crosses the kink:
    // trapezoid 0.26 (5004 + 5200) / 2 = 1326.52 against the exact 714.28 + 624 = 1338.28.
    EXPECT_NEAR(pusum(rock, 20.0, 26.0), 9300.0 + 5200.0 * 23.0 - 11.76, 1e-7);
    // On the grid of a 30 m pile (0.3 m) the kink is a grid point and the sum exact.
    EXPECT_NEAR(pusum(rock, 30.0, 26.0), 9300.0 + 5200.0 * 23.0, 1e-7);
}

TEST(CumulativeResistance, KeptGridGivesTheSameBits) {
    UniformSoil sand;
    sand.code = 32;
    sand.soilClass = 3;
    sand.param1 = 9.0;
    sand.param2 = 33.0;
    sand.loadType = 0;
    sand.b = 0.8;
    UniformSoil clay;
    clay.code = 25;
    clay.soilClass = 2;
    clay.param1 = 8.5;
    clay.param2 = 60.0;
    clay.param3 = 0.007;
    clay.b = 1.2;
    const double PL = 17.3;
    for (const UniformSoil* s : {&sand, &clay}) {
        CumulativeResistance cum;
        cum.reset(*s, PL);
        // Depths in no particular order, on and off the grid, at both ends and beyond the pile.
        for (double depth : {5.2, 0.0, 0.173, 3 * PL / 100, 99 * PL / 100, PL, 1e-12, 12.3456, 0.5, 17.31, 40.0,
                             -0.2, 16.9999999}) {
            EXPECT_EQ(cum.sumTo(depth), pusum(*s, PL, depth)) << depth;
        }
    }
}

}  // namespace
