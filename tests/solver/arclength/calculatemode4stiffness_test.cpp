#include <gtest/gtest.h>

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
}

}  // namespace
