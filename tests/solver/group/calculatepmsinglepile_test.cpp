#include "solver/group/calculatepmsinglepile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "toolkit/base/degreetrig.h"

namespace {

// The multipliers of two piles, each direction its own value.
struct Multipliers {
    std::unique_ptr<PileArray> x1 = std::make_unique<PileArray>(), x2 = std::make_unique<PileArray>(),
                               z1 = std::make_unique<PileArray>(), z2 = std::make_unique<PileArray>(),
                               pm = std::make_unique<PileArray>();
    Multipliers() {
        (*x1)(1) = 0.9; (*x2)(1) = 0.8; (*z1)(1) = 0.7; (*z2)(1) = 0.6;
        (*x1)(2) = 0.5; (*x2)(2) = 0.4; (*z1)(2) = 0.3; (*z2)(2) = 0.2;
    }
    double run(double UX, double UZ, int pile) {
        pm->fill(-1.0);
        CALCULATEPMSINGLEPILE(2, *x1, *x2, *z1, *z2, UX, UZ, *pm);
        return (*pm)(pile);
    }
};

double ellipse(double a, double b, double ux, double uz) {
    const double beta = std::atan2(std::fabs(uz), std::fabs(ux));
    return 1.0 / std::sqrt(std::pow(std::cos(beta) / a, 2) + std::pow(std::sin(beta) / b, 2));
}

TEST(PileMultiplierSecondPass, DirectionTable) {
    struct Case {
        double UX, UZ;
        double want1, want2;
    };
    const Case cases[] = {
        {0, 0, 1.0, 1.0},
        {0.01, 0, 0.9, 0.5},
        {-0.01, 0, 0.8, 0.4},
        {0, 0.01, 0.7, 0.3},
        {0, -0.01, 0.6, 0.2},
        {0.01, 0.02, ellipse(0.9, 0.7, 1, 2), ellipse(0.5, 0.3, 1, 2)},
        {-0.01, 0.02, ellipse(0.8, 0.7, 1, 2), ellipse(0.4, 0.3, 1, 2)},
        {-0.03, -0.01, ellipse(0.8, 0.6, 3, 1), ellipse(0.4, 0.2, 3, 1)},
        {0.03, -0.01, ellipse(0.9, 0.6, 3, 1), ellipse(0.5, 0.2, 3, 1)},
        {1e-3, 0.2, 0.7, 0.3},      // beyond 89.5 degrees: the z multiplier itself
        {-1e-3, -0.2, 0.6, 0.2},
        // A displacement that is no number matches no direction.
        {NAN, 0, 1.0, 1.0},
        {0, NAN, 1.0, 1.0},
        {NAN, 0.01, 1.0, 1.0},
        {-0.01, NAN, 1.0, 1.0},
        {NAN, NAN, 1.0, 1.0},
        // An infinite displacement along with a finite one lies on its axis; two make no angle.
        {INFINITY, 0.01, 0.9, 0.5},
        {-0.01, -INFINITY, 0.6, 0.2},
        {INFINITY, INFINITY, 1.0, 1.0},
        {-INFINITY, INFINITY, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        Multipliers m;
        EXPECT_NEAR(m.run(c.UX, c.UZ, 1), c.want1, 1e-12) << c.UX << ", " << c.UZ;
        EXPECT_NEAR(m.run(c.UX, c.UZ, 2), c.want2, 1e-12) << c.UX << ", " << c.UZ;
    }
}

TEST(PileMultiplierSecondPass, BlendProperties) {
    Multipliers m;
    (*m.x1)(1) = 0.8;
    (*m.z1)(1) = 0.6;
    EXPECT_NEAR(m.run(0.004, 0.004, 1), 0.6788, 1e-4);
    EXPECT_EQ(m.run(0.004, 0.004, 1), m.run(4.0, 4.0, 1));  // scale does not matter

    (*m.x1)(1) = (*m.z1)(1) = 0.65;  // equal multipliers keep their value at every angle
    for (double uz : {1e-6, 0.3, 1.0, 5.0, 100.0}) EXPECT_NEAR(m.run(1.0, uz, 1), 0.65, 1e-12);

    (*m.x1)(1) = 0.0;  // a zero multiplier in the blend gives zero
    EXPECT_EQ(m.run(1.0, 1.0, 1), 0.0);
    (*m.x1)(1) = 0.8;
    (*m.z1)(1) = 0.0;
    EXPECT_EQ(m.run(1.0, 1.0, 1), 0.0);
}


// The blend's last angle: a ratio |UZ| / |UX| whose angle is 89.5 degrees to the last bit takes
// the z multiplier itself, the next ratio below still blends. By hand at 89.5 degrees:
// 1 / sqrt(cos^2 / 0.9^2 + sin^2 / 0.7^2) = 0.7000105, and 0.3000073 for 0.5 and 0.3.
TEST(PileMultiplierSecondPass, AtExactly89AndAHalfDegreesTheZMultiplierItself) {
    // The degree arctangent the angle is taken with, stepped from tan 89.5 degrees to the first
    // ratio that gives 89.5 exactly.
    double ratio = std::tan(89.5 * std::numbers::pi / 180.0);
    const double step = vl::atand(ratio) < 89.5 ? INFINITY : -INFINITY;
    for (int k = 0; k < 100000 && vl::atand(ratio) != 89.5; ++k) ratio = std::nextafter(ratio, step);
    ASSERT_EQ(vl::atand(ratio), 89.5);
    while (vl::atand(std::nextafter(ratio, 0.0)) == 89.5) ratio = std::nextafter(ratio, 0.0);
    const double below = std::nextafter(ratio, 0.0);
    ASSERT_LT(vl::atand(below), 89.5);

    Multipliers m;
    EXPECT_EQ(m.run(1.0, ratio, 1), 0.7);  // +x, +z: AA 0.9, BB 0.7
    EXPECT_EQ(m.run(1.0, ratio, 2), 0.3);
    EXPECT_EQ(m.run(-1.0, -ratio, 1), 0.6);  // -x, -z: BB 0.6
    EXPECT_NEAR(m.run(1.0, below, 1), 0.7000105300, 1e-9);
    EXPECT_NEAR(m.run(1.0, below, 2), 0.3000073109, 1e-9);
}

}  // namespace
