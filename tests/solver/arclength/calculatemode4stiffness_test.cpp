#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "solver/arclength/calculatemode4stiffness.h"

namespace {

// Probe stiffness of a bored pile of 1 m, 20 m long, in clay.
struct ProbePile {
    int LT[1] = {2}, LW[1] = {0};
    double THK[1] = {30.0};
    double PYPARA[8] = {18.0, 50.0, 0.01, 0.5, 0.0, 21.0, 0.0, 0.0};
    AxialStatus torsion(double X, double& secant, double& tangent) const {
        return CALCULATEMODE4STIFFNESS(40, 1.0, 20.0, 2, 1, 1, LT, LW, THK, PYPARA, X, secant, tangent);
    }
};

TEST(ProbeStiffness, TorsionProbeTakesTheMagnitudeAndItsFloor) {
    const ProbePile p;
    double s0, t0, s1, t1;
    ASSERT_EQ(p.torsion(0.0, s0, t0), AxialStatus::Ok);
    ASSERT_EQ(p.torsion(0.00001, s1, t1), AxialStatus::Ok);
    EXPECT_EQ(s0, s1);
    EXPECT_EQ(t0, t1);
    ASSERT_EQ(p.torsion(-0.01, s0, t0), AxialStatus::Ok);
    ASSERT_EQ(p.torsion(0.01, s1, t1), AxialStatus::Ok);
    EXPECT_EQ(s0, s1);
    EXPECT_EQ(t0, t1);
    EXPECT_GT(s0, t0);  // a softening hyperbola: the tangent lies below the secant
    EXPECT_GT(t0, 0.0);
    // A twist that is not a number has no stiffness, not that of the floor.
    EXPECT_EQ(p.torsion(std::nan(""), s0, t0), AxialStatus::BadDisplacement);
    EXPECT_EQ(s0, 0.0);
    EXPECT_EQ(t0, 0.0);
    // Nor has a pile without soil: the refusal of the torsion rule comes back with it.
    s0 = t0 = -1.0;
    EXPECT_EQ(CALCULATEMODE4STIFFNESS(40, 1.0, 20.0, 2, 1, 0, p.LT, p.LW, p.THK, p.PYPARA, 0.01, s0, t0),
              AxialStatus::BadLayerCount);
    EXPECT_EQ(s0, 0.0);
    EXPECT_EQ(t0, 0.0);
}

// The head torque by hand: in uniform clay every node's spring is the same hyperbola per metre,
// T = θ ΔL / (1 / (4π r² G) + θ / (2π r² f)), and the tributary lengths add up to the pile's
// 20 m; G = 50 su / 1.3 and, for a bored pile in clay of su = 50 kPa (under 1.5 atmospheres),
// f = 0.55 su.
double headTorque(double twist) {
    const double pi = std::numbers::pi, r = 0.5, su = 50.0, G = 50.0 * su / 1.3, f = 0.55 * su;
    return 20.0 * twist / (1.0 / (4 * pi * r * r * G) + twist / (2 * pi * r * r * f));
}

// The secant T(θ) / θ and the tangent (T(θ + 0.00001) - T(θ)) / 0.00001 at θ = |X|, or at
// 0.00001 rad for a smaller twist.
TEST(ProbeStiffness, TorsionStiffnessesFollowTheSummedNodeTorques) {
    const ProbePile p;
    const struct {
        double X, twist;
    } cases[] = {{0.0, 0.00001}, {0.000004, 0.00001}, {0.00001, 0.00001}, {0.00003, 0.00003},
                 {0.01, 0.01},   {-0.01, 0.01},       {0.15, 0.15}};
    for (const auto& c : cases) {
        double secant = -1, tangent = -1;
        ASSERT_EQ(p.torsion(c.X, secant, tangent), AxialStatus::Ok) << c.X;
        const double T = headTorque(c.twist);
        EXPECT_NEAR(secant, T / c.twist, 1e-9 * T / c.twist) << c.X;
        EXPECT_NEAR(tangent, (headTorque(c.twist + 0.00001) - T) / 0.00001, 1e-7 * T / c.twist) << c.X;
    }
}

}  // namespace
