// The load-settlement curve, built on the single-pile axial solver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "claypile.h"
#include "solver/axial/calculatepileloadsettlementcurve.h"
#include "solver/axial/pileaxlsolver.h"

namespace {

struct Curve {
    std::vector<double> load, disp;
    int steps = -1, status = -1;
};

Curve curve(const ClayPile& p, double direction, int layerType = 2, int stepLimit = 200) {
    Curve c;
    c.load.assign(std::max(stepLimit, 1), 7.0);
    c.disp.assign(std::max(stepLimit, 1), 7.0);
    const int LT[1] = {layerType};
    CALCULATEPILELOADSETTLEMENTCURVE(p.NE, 30, stepLimit, 1e-3, 0.5, 0.1, 2, p.L, p.D, p.E, p.D, 0.0, 0.0, 0.0, 1,
                                     LT, 1, p.LW, p.THK, p.PYPARA, direction, c.load, c.disp, c.steps, c.status);
    return c;
}

TEST(LoadSettlementCurve, RisesTo85PercentOfTheCapacity) {
    ClayPile p;
    p.NE = 40;
    const double C = p.shaftCapacity() + p.endBearing();
    const Curve c = curve(p, -1.0);
    ASSERT_EQ(c.status, AXIALSOLVE_LOADREACHED);
    EXPECT_NEAR(c.load[c.steps - 1], 0.85 * C, 1e-3 * 0.85 * C);
    for (int j = 1; j < c.steps; ++j) {
        EXPECT_GE(c.load[j], c.load[j - 1]);
        EXPECT_GE(c.disp[j], c.disp[j - 1]);
    }
    EXPECT_EQ(c.load[c.steps], 0.0);

    // Only the sign of the direction counts: a direction that is not above zero, not a number
    // included, pushes the pile onto its toe.
    for (double direction : {-7.0, 0.0, static_cast<double>(NAN)}) {
        SCOPED_TRACE(direction);
        const Curve again = curve(p, direction);
        EXPECT_EQ(again.status, c.status);
        EXPECT_EQ(again.steps, c.steps);
        for (int j = 0; j < c.steps; ++j) EXPECT_EQ(again.load[j], c.load[j]);
    }

    // Pulled, the shaft alone cannot carry 85 % of shaft and toe together.
    const Curve pulled = curve(p, 1.0);
    EXPECT_TRUE(pulled.status == AXIALSOLVE_STEPLIMIT || pulled.status == AXIALSOLVE_DISPLIMIT) << pulled.status;
    for (int j = 0; j < pulled.steps; ++j) EXPECT_LT(pulled.load[j], p.shaftCapacity());
}

TEST(LoadSettlementCurve, PileWithoutCapacityEndsWithAStatus) {
    const ClayPile p;
    const Curve c = curve(p, -1.0, 1);
    EXPECT_EQ(c.status, AXIALSOLVE_NOCAPACITY);
    EXPECT_EQ(c.steps, 0);
    EXPECT_EQ(c.load[0], 0.0);
}

// The solver's own refusals: path arrays shorter than the step limit are not written past, a
// section without perimeter is no pile; nothing is stepped and the curve stays zero.
TEST(LoadSettlementCurve, RefusesWhatTheAxialSolverRefuses) {
    const ClayPile p;
    std::vector<double> load(3, 7.0), disp(3, 7.0);
    int steps = -1, status = -1;
    CALCULATEPILELOADSETTLEMENTCURVE(p.NE, 30, 4, 1e-3, 0.5, 0.1, 2, p.L, p.D, p.E, p.D, 0.0, 0.0, 0.0, 1, p.LT, 1,
                                     p.LW, p.THK, p.PYPARA, -1.0, load, disp, steps, status);
    EXPECT_EQ(status, AXIALSOLVE_REFUSED);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(load[2], 0.0);
    load.assign(10, 7.0);
    disp.assign(10, 7.0);
    CALCULATEPILELOADSETTLEMENTCURVE(p.NE, 30, 10, 1e-3, 0.5, 0.1, 2, p.L, p.D, p.E, 0.0, 0.0, 0.0, 0.0, 1, p.LT, 6,
                                     p.LW, p.THK, p.PYPARA, -1.0, load, disp, steps, status);
    EXPECT_EQ(status, AXIALSOLVE_REFUSED);
    EXPECT_EQ(load[0], 0.0);
}

// A step limit below 1 makes no step: the status stays 0 and the count of steps is not written.
// A limit of 1 makes one.
TEST(LoadSettlementCurve, NoStepAskedForMakesNone) {
    const ClayPile p;
    const Curve c = curve(p, -1.0, 2, 0);
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.steps, -1);
    EXPECT_EQ(c.load[0], 0.0);

    const Curve one = curve(p, -1.0, 2, 1);
    EXPECT_EQ(one.status, AXIALSOLVE_STEPLIMIT);
    EXPECT_EQ(one.steps, 1);
    EXPECT_GT(one.load[0], 0.0);
    EXPECT_GT(one.disp[0], 0.0);
}

// A pushed pile rests on shaft and toe together: a short wide pile whose toe bears more than its
// shaft (here 2 m of 1 m diameter: shaft 0.55 su pi D L = 172.8 kN; toe Nc su pi D^2 / 4 with
// Nc = 6 (1 + 0.2 L / D) = 8.4, 329.9 kN) still has its curve, up to 85 % of the sum.
TEST(LoadSettlementCurve, AToeThatBearsMoreThanTheShaftCounts) {
    ClayPile p;
    p.L = 2.0;
    p.NE = 20;
    const double toe = 8.4 * p.su * PI * p.D * p.D / 4.0;
    ASSERT_GT(toe, p.shaftCapacity());
    const Curve c = curve(p, -1.0);
    ASSERT_EQ(c.status, AXIALSOLVE_LOADREACHED);
    const double C = p.shaftCapacity() + toe;
    EXPECT_NEAR(c.load[c.steps - 1], 0.85 * C, 1e-3 * 0.85 * C);
}

}  // namespace
