#include <gtest/gtest.h>

#include "solver/arclength/calculatemode3stiffness.h"

namespace {

// Probe stiffness of a bored pile of 1 m, 20 m long, in clay.
struct ProbePile {
    int LT[1] = {2}, LW[1] = {0};
    double THK[1] = {30.0};
    double PYPARA[8] = {18.0, 50.0, 0.01, 0.5, 0.0, 21.0, 0.0, 0.0};
    AxialStatus axial(double X, double& secant, double& tangent, int points = 50) const {
        return CALCULATEMODE3STIFFNESS(40, 10, points, 2, 20.0, 1.0, 2.5e7, 1.0, 0, 0, 0, 1, LT, 1, LW, THK, PYPARA,
                                       X, secant, tangent);
    }
};

TEST(ProbeStiffness, AxialProbePointsAndCurves) {
    const ProbePile p;
    double s0, t0, s1, t1, sc, tc, st, tt;
    ASSERT_EQ(p.axial(0.0, s0, t0), AxialStatus::Ok);
    ASSERT_EQ(p.axial(0.0001, s1, t1), AxialStatus::Ok);
    EXPECT_EQ(s0, s1);  // zero is probed at 0.1 mm, on the uplift curve
    EXPECT_EQ(t0, t1);
    // A push reads the compression curve, where the toe helps.
    ASSERT_EQ(p.axial(-0.003, sc, tc), AxialStatus::Ok);
    ASSERT_EQ(p.axial(0.003, st, tt), AxialStatus::Ok);
    EXPECT_GT(sc, st);
    EXPECT_GT(sc, 0.0);
    // Far beyond the last point the force is held: the tangent is zero.
    ASSERT_EQ(p.axial(5.0, s0, t0), AxialStatus::Ok);
    EXPECT_EQ(t0, 0.0);
    EXPECT_GT(s0, 0.0);

    EXPECT_EQ(p.axial(0.001, s0, t0, 51), AxialStatus::BadPointCount);
    EXPECT_EQ(s0, 0.0);
}

}  // namespace
