/*
 * Checks the default p-y parameters for clay, sand and rock against tabulated numbers. The
 * functions under test hand their result back through a reference argument, so each check passes a
 * local variable and compares it afterwards. The clay table probes both sides of its limits, the
 * sand table both water states and the clamped ends, and the rock values follow a square-root law.
 */
#include "model/defaultpyparameters.h"

#include <gtest/gtest.h>

namespace {

TEST(DefaultPyParameters, ClayBandsCloseAtTheirUpperEnd) {
    // The three limits do not coincide: at 25 J is still 0.5 while eps50 has moved on to 0.01, and
    // at 100 eps50 is already 0.005 while k stays 135700.
    const struct {
        double su, J, eps50, kStatic, kCyclic;
    } cases[] = {
        {0, 0.5, 0.02, 135700, 54300},      {24, 0.5, 0.02, 135700, 54300},
        {25, 0.5, 0.01, 135700, 54300},     {25.01, 0.25, 0.01, 135700, 54300},
        {48, 0.25, 0.01, 135700, 54300},    {48.5, 0.25, 0.007, 135700, 54300},
        {96, 0.25, 0.007, 135700, 54300},
        {100, 0.25, 0.005, 135700, 54300},  {100.5, 0.25, 0.005, 271400, 108500},
        {192, 0.25, 0.005, 271400, 108500}, {192.01, 0.25, 0.004, 271400, 108500},
        {200, 0.25, 0.004, 271400, 108500}, {200.5, 0.25, 0.004, 543000, 217000},
        {450, 0.25, 0.004, 543000, 217000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.su);
        double J, e, k;
        JPYPROPCLAY(c.su, J);
        E50PYPROPCLAY(c.su, e);
        EXPECT_EQ(J, c.J);
        EXPECT_EQ(e, c.eps50);
        KIMODULUSCLAY(c.su, 1, k);
        EXPECT_EQ(k, c.kStatic);
        // Only 1 selects the static modulus; 0 and 2 both give the cyclic one.
        for (int cyclic : {0, 2}) {
            KIMODULUSCLAY(c.su, cyclic, k);
            EXPECT_EQ(k, c.kCyclic);
        }
    }
}

TEST(DefaultPyParameters, SandAndRockModuli) {
    // 3.2837e-5 phi^5.6945 below water, 4.14201e-6 phi^6.4161 above, phi within 20 .. 40.
    const struct {
        double phi, below, above;
    } cases[] = {{15, 841.5, 922.0},       {20, 841.5, 922.0},       {21, 1111.07, 1260.96},
                 {30, 8469.0, 12432.8},     {35, 20373.2, 33427.7},   {42, 43580.7, 78738.7},
                 {40, 43580.7, 78738.7},    {45, 43580.7, 78738.7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phi);
        double k;
        KIMODULUSSAND(c.phi, 1, k);
        EXPECT_NEAR(k, c.below, 0.05);
        KIMODULUSSAND(c.phi, 0, k);
        EXPECT_NEAR(k, c.above, 0.05);
        // Any other water state writes no modulus: the caller's stays.
        for (int water : {7, -1}) {
            k = -5.0;
            KIMODULUSSAND(c.phi, water, k);
            EXPECT_EQ(k, -5.0) << water;
        }
    }
    double Em;
    // Square-root law: 215000 × √4 = 430000.
    KIMODULUSROCK(0.0, Em);
    EXPECT_EQ(Em, 0.0);
    KIMODULUSROCK(1.0, Em);
    EXPECT_EQ(Em, 215000.0);
    KIMODULUSROCK(4.0, Em);
    EXPECT_EQ(Em, 430000.0);
}

}  // namespace
