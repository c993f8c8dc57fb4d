// The single-pile axial solver.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "claypile.h"
#include "solver/axial/pileaxlsolver.h"

namespace {

struct AxialRun {
    NodeArray SIGMAV, PILEVDISP, PILESKINF, PILEAXLF, KSS, NODEEA, MAXSHAFTFRICTION;
    double PILETOEB = -1, KSEB = -1, MAXENDBEARING = -1;
    std::vector<double> LOADFACTOR, VDISPHEAD;
    int steps = -1, status = -1;
};

AxialRun solve(const ClayPile& p, double P, double firstStep = 0.1, double loadTolerance = 1e-6,
               int stepLimit = 100, double dispLimit = 1.0, int layerType = 2, int iterationLimit = 20) {
    AxialRun r;
    r.KSS.fill(7.0);
    r.LOADFACTOR.assign(stepLimit + 5, 7.0);
    r.VDISPHEAD.assign(stepLimit + 5, 7.0);
    const int LT[1] = {layerType};
    PILEAXLSOLVER(p.NE, iterationLimit, stepLimit, loadTolerance, dispLimit, firstStep, 2, p.L, p.D, p.E, p.D, 0.0,
                  0.0, 0.0,
                  1, LT, 1, p.LW, p.THK, p.PYPARA, P, r.SIGMAV, r.PILEVDISP, r.PILESKINF, r.PILETOEB, r.PILEAXLF,
                  r.KSS, r.KSEB, r.NODEEA, r.LOADFACTOR, r.VDISPHEAD, r.MAXSHAFTFRICTION, r.MAXENDBEARING, r.steps,
                  r.status);
    return r;
}

// In the straight part of the t-z curve the pulled pile is an elastic bar on uniform springs
// with a free toe: u(z) = P cosh(λ(L - z)) / (EA λ sinh(λL)), N(z) = P sinh(λ(L - z)) / sinh(λL).
TEST(PileAxlSolver, PulledPileInItsLinearRangeIsTheBarOnSprings) {
    const ClayPile p;
    const double P = 500.0;
    const AxialRun r = solve(p, P);
    ASSERT_EQ(r.status, AXIALSOLVE_LOADREACHED);

    const double h = p.L / p.NE;
    const double lambda = std::sqrt(p.springPerMetre() / p.EA());
    const double head = P * std::cosh(lambda * p.L) / (p.EA() * lambda * std::sinh(lambda * p.L));
    ASSERT_LT(head, 0.001 * p.D);  // inside the straight part
    EXPECT_NEAR(r.PILEVDISP(1), head, 1e-4 * head);
    EXPECT_EQ(r.VDISPHEAD[r.steps - 1], r.PILEVDISP(1));
    EXPECT_NEAR(r.LOADFACTOR[r.steps - 1], 1.0, 1e-6);

    for (int i = 1; i <= p.NE; ++i) {
        const double z = (i - 0.5) * h;  // middle of the element below node i
        EXPECT_NEAR(r.PILEAXLF(i), P * std::sinh(lambda * (p.L - z)) / std::sinh(lambda * p.L), 1e-3 * P) << i;
    }
    EXPECT_NEAR(r.PILEAXLF(p.NE + 1), 0.0, 1e-4 * P);
    EXPECT_EQ(r.PILETOEB, 0.0);
    EXPECT_EQ(r.KSEB, 0.0);
    EXPECT_NEAR(r.MAXENDBEARING, p.endBearing(), 1e-9 * p.endBearing());  // reported in tension too
    // Every node's values come back, the toe's included: the node resistances add up to the
    // shaft's, and each straight-part spring is the spring per metre over the node's length.
    double shaft = 0.0;
    for (int i = 1; i <= p.NE + 1; ++i) shaft += r.MAXSHAFTFRICTION(i);
    EXPECT_NEAR(shaft, p.shaftCapacity(), 1e-9 * p.shaftCapacity());
    EXPECT_NEAR(r.NODEEA(p.NE + 1), p.EA(), 1e-9 * p.EA());
    EXPECT_NEAR(r.KSS(2), p.springPerMetre() * h, 1e-5 * p.springPerMetre() * h);
    EXPECT_NEAR(r.KSS(p.NE + 1), p.springPerMetre() * h / 2, 1e-5 * p.springPerMetre() * h);

    // Linear steps converge at once: each accepted step below 0.85 grows the arc by sqrt(2).
    EXPECT_NEAR(r.LOADFACTOR[0], 0.1, 1e-12);
    EXPECT_NEAR(r.LOADFACTOR[1], 0.1 + 0.1 * std::sqrt(2.0), 1e-6);
    for (int j = r.steps; j < static_cast<int>(r.LOADFACTOR.size()); ++j) EXPECT_EQ(r.LOADFACTOR[j], 0.0);
}

TEST(PileAxlSolver, PushedPileBearsOnItsToeAndIsInEquilibrium) {
    const ClayPile p;
    const double P = -1500.0;  // about 70 % of the capacity
    const AxialRun r = solve(p, P, 0.1, 1e-5);
    ASSERT_EQ(r.status, AXIALSOLVE_LOADREACHED);
    EXPECT_LT(r.PILEVDISP(1), r.PILEVDISP(p.NE + 1));
    EXPECT_LT(r.PILEVDISP(p.NE + 1), 0.0);
    EXPECT_GT(r.KSEB, 0.0);
    EXPECT_LT(r.PILETOEB, 0.0);
    // What the shaft leaves at the toe is what the toe spring carries.
    EXPECT_NEAR(r.PILEAXLF(p.NE + 1), r.PILETOEB, 1e-4 * std::fabs(P));

    // A short wide pile whose toe bears more than its shaft (2 m of 1 m: shaft 172.8 kN, toe
    // 6 (1 + 0.2 L / D) su pi D^2 / 4 = 329.9 kN) carries 400 kN on both together.
    ClayPile shortPile;
    shortPile.L = 2.0;
    shortPile.NE = 20;
    const AxialRun s = solve(shortPile, -400.0, 0.1, 1e-5);
    ASSERT_EQ(s.status, AXIALSOLVE_LOADREACHED);
    EXPECT_NEAR(s.PILEAXLF(shortPile.NE + 1), s.PILETOEB, 1e-4 * 400.0);
    EXPECT_LT(s.PILETOEB, -200.0);
}

// A first step beyond the full load is rejected and the path starts at the unloaded point.
// Its internal forces go back with it, so that a first step just beyond the full load does
// not pass for the full load while the pile stands unloaded.
TEST(PileAxlSolver, RejectedFirstStepLeavesThePileUnloaded) {
    const ClayPile p;
    const double P = 500.0;
    const double lambda = std::sqrt(p.springPerMetre() / p.EA());
    const double head = P * std::cosh(lambda * p.L) / (p.EA() * lambda * std::sinh(lambda * p.L));
    for (double first : {1.5, 1.0005}) {
        const AxialRun r = solve(p, P, first, 1e-3);
        ASSERT_EQ(r.status, AXIALSOLVE_LOADREACHED) << first;
        EXPECT_EQ(r.LOADFACTOR[0], 0.0);
        EXPECT_EQ(r.VDISPHEAD[0], 0.0);
        EXPECT_GT(r.steps, 1);
        EXPECT_NEAR(r.LOADFACTOR[r.steps - 1], 1.0, 1e-3);
        EXPECT_NEAR(r.PILEVDISP(1), head, 2e-3 * head);
    }
}

TEST(PileAxlSolver, LimitsEndTheRunWithoutNodeResults) {
    const ClayPile p;
    const AxialRun few = solve(p, 500.0, 0.1, 1e-6, 2);
    EXPECT_EQ(few.status, AXIALSOLVE_STEPLIMIT);
    EXPECT_EQ(few.steps, 2);
    EXPECT_GT(few.VDISPHEAD[1], few.VDISPHEAD[0]);
    const AxialRun far = solve(p, 500.0, 0.1, 1e-6, 100, 1e-6);
    EXPECT_EQ(far.status, AXIALSOLVE_DISPLIMIT);
    EXPECT_EQ(far.steps, 1);
    for (const AxialRun* r : {&few, &far}) {
        EXPECT_EQ(r->PILETOEB, 0.0);
        for (int i = 1; i <= p.NE + 1; ++i) EXPECT_EQ(r->PILEAXLF(i), 0.0);
        EXPECT_GT(r->KSS(1), 0.0);
    }
}

// The limits at their boundaries. One permitted step is a run of one step, which ends on the
// step limit before the displacement limit is looked at. The largest displacement equal to the
// limit ends the run: the pulled pile's head moves most, so the head displacement of one step
// taken as the limit ends a longer run at that step.
TEST(PileAxlSolver, LimitsHoldAtTheirBoundaries) {
    const ClayPile p;
    const AxialRun one = solve(p, 500.0, 0.1, 1e-6, 1, 1e-9);
    EXPECT_EQ(one.status, AXIALSOLVE_STEPLIMIT);
    EXPECT_EQ(one.steps, 1);
    EXPECT_NEAR(one.LOADFACTOR[0], 0.1, 1e-12);
    ASSERT_GT(one.VDISPHEAD[0], 0.0);

    const AxialRun reached = solve(p, 500.0, 0.1, 1e-6, 100, one.VDISPHEAD[0]);
    EXPECT_EQ(reached.status, AXIALSOLVE_DISPLIMIT);
    EXPECT_EQ(reached.steps, 1);
    // The limit is on the magnitude: a pushed pile, moving the other way, meets it too.
    const AxialRun pushed = solve(p, -500.0, 0.1, 1e-6, 100, 1e-6);
    EXPECT_EQ(pushed.status, AXIALSOLVE_DISPLIMIT);
    EXPECT_EQ(pushed.steps, 1);
}

// Linear steps converge in one iteration against the two wanted, so each accepted step below a
// load factor of 0.85 grows the arc by sqrt(2), up to ten times the first arc. In the straight
// part of the curve the load factor grows in proportion: with a first step of 0.001 by 0.001,
// 0.001 sqrt(2), 0.002, ..., 0.008, and from the eighth step on by 0.01, since
// 0.001 sqrt(2)^7 = 0.0113 is beyond the cap.
TEST(PileAxlSolver, TheArcGrowsToTenTimesTheFirst) {
    const ClayPile p;
    const AxialRun r = solve(p, 500.0, 0.001, 1e-6, 200);
    ASSERT_EQ(r.status, AXIALSOLVE_LOADREACHED);
    ASSERT_GT(r.steps, 20);
    EXPECT_NEAR(r.LOADFACTOR[0], 0.001, 1e-12);
    for (int j = 1; r.LOADFACTOR[j] <= 0.85; ++j) {
        const double expected = std::fmin(0.001 * std::pow(std::sqrt(2.0), j), 0.01);
        EXPECT_NEAR(r.LOADFACTOR[j] - r.LOADFACTOR[j - 1], expected, 1e-6 * expected) << j;
    }
}

TEST(PileAxlSolver, NothingToSolveEndsWithAStatus) {
    const ClayPile p;
    const AxialRun none = solve(p, 0.0);
    EXPECT_EQ(none.status, AXIALSOLVE_NOLOAD);
    EXPECT_GT(none.MAXSHAFTFRICTION(2), 0.0);  // the pile's values still come back
    EXPECT_EQ(none.steps, 0);
    EXPECT_EQ(none.LOADFACTOR[0], 0.0);

    for (double P : {300.0, -300.0}) {
        const AxialRun bare = solve(p, P, 0.1, 1e-6, 100, 1.0, 1);
        EXPECT_EQ(bare.status, AXIALSOLVE_NOCAPACITY);
        EXPECT_EQ(bare.VDISPHEAD[0], 0.0);
        EXPECT_EQ(bare.PILEAXLF(1), 0.0);
    }

    for (double firstStep : {NAN, INFINITY}) {
        const AxialRun undefinedStep = solve(p, 300.0, firstStep);
        EXPECT_EQ(undefinedStep.status, AXIALSOLVE_REFUSED) << firstStep;
        EXPECT_EQ(undefinedStep.NODEEA(1), 0.0) << firstStep;
    }

    // Path arrays shorter than the step limit.
    AxialRun r;
    std::vector<double> shortPath(3);
    PILEAXLSOLVER(p.NE, 20, 4, 1e-6, 1.0, 0.1, 2, p.L, p.D, p.E, p.D, 0.0, 0.0, 0.0, 1, p.LT, 1, p.LW, p.THK,
                  p.PYPARA, 300.0, r.SIGMAV, r.PILEVDISP, r.PILESKINF, r.PILETOEB, r.PILEAXLF, r.KSS, r.KSEB,
                  r.NODEEA, shortPath, shortPath, r.MAXSHAFTFRICTION, r.MAXENDBEARING, r.steps, r.status);
    EXPECT_EQ(r.status, AXIALSOLVE_REFUSED);
}

// A layer of a soil class no t-z curve has a rule for stops the run at its first spring: the
// refusal leaves every output zero, the pile's stresses, rigidities and resistances included.
TEST(PileAxlSolver, ASoilClassWithoutCurvesLeavesEveryOutputZero) {
    const ClayPile p;
    const int LT[2] = {2, 5}, LW[2] = {0, 0};
    const double THK[2] = {10.0, 20.0};
    double PYPARA[16];
    for (int k = 0; k < 8; ++k) PYPARA[k] = PYPARA[8 + k] = p.PYPARA[k];
    for (double P : {300.0, -300.0}) {
        SCOPED_TRACE(P);
        AxialRun r;
        r.LOADFACTOR.assign(20, 7.0);
        r.VDISPHEAD.assign(20, 7.0);
        r.KSS.fill(7.0);
        PILEAXLSOLVER(p.NE, 20, 20, 1e-6, 1.0, 0.1, 2, p.L, p.D, p.E, p.D, 0.0, 0.0, 0.0, 2, LT, 1, LW, THK, PYPARA,
                      P, r.SIGMAV, r.PILEVDISP, r.PILESKINF, r.PILETOEB, r.PILEAXLF, r.KSS, r.KSEB, r.NODEEA,
                      r.LOADFACTOR, r.VDISPHEAD, r.MAXSHAFTFRICTION, r.MAXENDBEARING, r.steps, r.status);
        EXPECT_EQ(r.status, AXIALSOLVE_REFUSED);
        EXPECT_EQ(r.steps, 0);
        for (int i = 1; i <= p.NE + 1; ++i) {
            EXPECT_EQ(r.SIGMAV(i), 0.0) << i;
            EXPECT_EQ(r.MAXSHAFTFRICTION(i), 0.0) << i;
            EXPECT_EQ(r.NODEEA(i), 0.0) << i;
            EXPECT_EQ(r.KSS(i), 0.0) << i;
            EXPECT_EQ(r.PILEVDISP(i), 0.0) << i;
        }
        EXPECT_EQ(r.MAXENDBEARING, 0.0);
        EXPECT_EQ(r.KSEB, 0.0);
        for (std::size_t j = 0; j < r.LOADFACTOR.size(); ++j) {
            EXPECT_EQ(r.LOADFACTOR[j], 0.0) << j;
            EXPECT_EQ(r.VDISPHEAD[j], 0.0) << j;
        }
    }
}

// Limits that let the run get nowhere, or never end it early, still run the steps: a run without
// iterations or with a first arc of nothing stays at the unloaded point to the step limit; one
// whose load tolerance is not a number carries the full load from step to step to the limit;
// a displacement limit that is not a number ends nothing, and the load is reached as usual.
TEST(PileAxlSolver, LimitsThatEndNothingRunToTheStepLimit) {
    const ClayPile p;
    const double P = 500.0;
    struct Case {
        const char* what;
        int iterationLimit;
        double firstStep, loadTolerance, dispLimit;
        int status, steps;
        double lastLoadFactor;
    };
    const Case cases[] = {
        {"no iteration", 0, 0.1, 1e-6, 1.0, AXIALSOLVE_STEPLIMIT, 30, 0.0},
        {"no first arc", 20, 0.0, 1e-6, 1.0, AXIALSOLVE_STEPLIMIT, 30, 0.0},
        {"load tolerance not a number", 20, 0.1, NAN, 1.0, AXIALSOLVE_STEPLIMIT, 30, 1.0},
        {"displacement limit not a number", 20, 0.1, 1e-6, NAN, AXIALSOLVE_LOADREACHED, -1, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AxialRun r = solve(p, P, c.firstStep, c.loadTolerance, 30, c.dispLimit, 2, c.iterationLimit);
        EXPECT_EQ(r.status, c.status);
        if (c.steps > 0) {
            EXPECT_EQ(r.steps, c.steps);
        }
        ASSERT_GE(r.steps, 1);
        EXPECT_NEAR(r.LOADFACTOR[r.steps - 1], c.lastLoadFactor, 1e-6);
        EXPECT_NEAR(r.NODEEA(1), p.EA(), 1e-9 * p.EA());
        if (c.lastLoadFactor == 0.0) {
            EXPECT_EQ(r.VDISPHEAD[r.steps - 1], 0.0);
        }
        if (r.status != AXIALSOLVE_LOADREACHED) {
            EXPECT_EQ(r.PILEAXLF(1), 0.0);
        }
    }
}

// Pulled beyond what its shaft can hold, the pile slips along its whole length: the tangent of a
// bar whose every spring has slipped holds nothing and cannot be factorised. Such an iteration
// rejects its step like one without a root, so the run ends at its step limit short of the
// capacity, with the springs of a pile it could solve rather than those of displacements that
// are not numbers.
TEST(PileAxlSolver, SlippingBarRejectsTheStepAndKeepsItsSprings) {
    const ClayPile p;
    const double P = 5000.0;  // nearly three times the shaft capacity
    for (int stepLimit : {40, 80}) {
        SCOPED_TRACE(stepLimit);
        const AxialRun r = solve(p, P, 0.1, 1e-6, stepLimit);
        EXPECT_EQ(r.status, AXIALSOLVE_STEPLIMIT);
        for (int i = 1; i <= p.NE + 1; ++i) {
            EXPECT_TRUE(std::isfinite(r.KSS(i))) << i;
            EXPECT_GE(r.KSS(i), 0.0) << i;
        }
        EXPECT_EQ(r.KSEB, 0.0);
        for (int j = 0; j < r.steps; ++j) {
            EXPECT_TRUE(std::isfinite(r.VDISPHEAD[j])) << j;
            EXPECT_LE(r.LOADFACTOR[j] * P, p.shaftCapacity() * (1 + 1e-6)) << j;
        }
    }
}

// A step limit below 1 makes no step: the pile's stresses, rigidities and ultimate resistances
// still come back, as a run computes them, while the status stays 0, the count of steps and the
// springs, which only a step evaluates, are left as the caller had them and the node results
// stay 0.
TEST(PileAxlSolver, NoStepAskedForGivesThePilesValuesAlone) {
    const ClayPile p;
    const AxialRun run = solve(p, 300.0);
    ASSERT_EQ(run.status, AXIALSOLVE_LOADREACHED);
    for (int stepLimit : {0, -3}) {
        SCOPED_TRACE(stepLimit);
        const AxialRun none = solve(p, 300.0, 0.1, 1e-6, stepLimit);
        EXPECT_EQ(none.status, 0);
        EXPECT_EQ(none.steps, -1);
        EXPECT_EQ(none.KSEB, -1.0);
        EXPECT_EQ(none.KSS(1), 7.0);
        EXPECT_EQ(none.KSS(p.NE + 1), 7.0);
        for (int i = 1; i <= p.NE + 1; ++i) {
            EXPECT_EQ(none.SIGMAV(i), run.SIGMAV(i)) << i;
            EXPECT_EQ(none.NODEEA(i), run.NODEEA(i)) << i;
            EXPECT_EQ(none.MAXSHAFTFRICTION(i), run.MAXSHAFTFRICTION(i)) << i;
            EXPECT_EQ(none.PILEVDISP(i), 0.0) << i;
            EXPECT_EQ(none.PILEAXLF(i), 0.0) << i;
        }
        EXPECT_NEAR(none.NODEEA(1), p.EA(), 1e-9 * p.EA());
        EXPECT_EQ(none.MAXENDBEARING, run.MAXENDBEARING);
        EXPECT_EQ(none.PILETOEB, 0.0);
    }
}

}  // namespace
