#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "solver/arclength/calculatemode3stiffness.h"
#include "soil/pileaxlsolvergrp.h"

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
    // The pile's head curve in one direction (+1 tension, -1 compression), 50 points.
    struct Curve {
        std::vector<double> force, displacement;
        // The force at x: linear within the first interval that holds x, the last force beyond.
        double at(double x) const {
            for (std::size_t i = 0; i + 1 < force.size(); ++i)
                if (displacement[i] <= x && x <= displacement[i + 1])
                    return force[i] + (force[i + 1] - force[i]) / (displacement[i + 1] - displacement[i]) *
                                          (x - displacement[i]);
            return force.back();
        }
    };
    Curve curve(double direction) const {
        Curve c{std::vector<double>(50), std::vector<double>(50)};
        EXPECT_EQ(PILEAXLSOLVERGRP(40, 10, 50, 2, 20.0, 1.0, 2.5e7, 1.0, 0, 0, 0, 1, LT, 1, LW, THK, PYPARA, direction,
                                   c.force.data(), c.displacement.data()),
                  AxialStatus::Ok);
        return c;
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

    // Two points make one interval, enough for the lookup.
    ASSERT_EQ(p.axial(0.001, s0, t0, 2), AxialStatus::Ok);
    EXPECT_GT(s0, 0.0);
    EXPECT_EQ(p.axial(0.001, s0, t0, 1), AxialStatus::BadPointCount);
    EXPECT_EQ(p.axial(0.001, s0, t0, 51), AxialStatus::BadPointCount);
    EXPECT_EQ(s0, 0.0);
    // A displacement that is not a number has no stiffness, not that of the floor.
    EXPECT_EQ(p.axial(std::nan(""), s0, t0), AxialStatus::BadDisplacement);
    EXPECT_EQ(s0, 0.0);
    EXPECT_EQ(t0, 0.0);
    // A pile without soil has no head curve: its zero stiffness is not passed off as one.
    s0 = t0 = -1.0;
    EXPECT_EQ(CALCULATEMODE3STIFFNESS(40, 10, 50, 2, 20.0, 1.0, 2.5e7, 1.0, 0, 0, 0, 0, p.LT, 1, p.LW, p.THK, p.PYPARA,
                                      0.002, s0, t0),
              AxialStatus::BadLayerCount);
    EXPECT_EQ(s0, 0.0);
    EXPECT_EQ(t0, 0.0);
}

// The stiffnesses read off the pile's own head curve: the secant F(X0) / X0 and the tangent
// (F(X0 + 0.5 mm) - F(X0)) / 0.5 mm, at X0 = |X| (0.1 mm below 0.01 mm), on the uplift curve
// for X of zero or above and the compression curve below.
TEST(ProbeStiffness, AxialStiffnessesAreReadOffTheHeadCurve) {
    const ProbePile p;
    const ProbePile::Curve tension = p.curve(1.0), compression = p.curve(-1.0);
    const double last = compression.displacement.back();
    ASSERT_GT(last, 0.01);
    const struct {
        double X, X0;
        const ProbePile::Curve& curve;
    } cases[] = {
        {0.0, 0.0001, tension},
        {0.000005, 0.0001, tension},
        {0.00001, 0.00001, tension},  // the floor applies only below 0.01 mm
        {0.002, 0.002, tension},
        {-0.003, 0.003, compression},
        {-compression.displacement[20], compression.displacement[20], compression},  // a point of the curve
        {-(last - 0.0002), last - 0.0002, compression},  // the step ends beyond the last point
        {-(last + 0.001), last + 0.001, compression},    // both beyond: the force held
    };
    for (const auto& c : cases) {
        double secant = -1, tangent = -1;
        ASSERT_EQ(p.axial(c.X, secant, tangent), AxialStatus::Ok) << c.X;
        const double F0 = c.curve.at(c.X0), F1 = c.curve.at(c.X0 + 0.0005);
        EXPECT_NEAR(secant, F0 / c.X0, 1e-9 * std::fabs(F0 / c.X0)) << c.X;
        EXPECT_NEAR(tangent, (F1 - F0) / 0.0005, 1e-6 * std::fabs(F0 / c.X0)) << c.X;
    }
    // The probe sees the curve bend: a step of another length would give another tangent.
    const double X0 = 0.003, F0 = compression.at(X0);
    EXPECT_GT(std::fabs((compression.at(X0 + 0.0005) - F0) / 0.0005 - (compression.at(X0 + 0.001) - F0) / 0.001),
              1e-3 * F0 / X0);
}

}  // namespace
