#include "solver/arclength/tarnwiksolverarclength.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "solver/group/calculategrpaxialtorsionloadarray.h"
#include "solver/axial/calculatemode3pileload.h"
#include "solver/numerics/gauss_solver.h"

namespace {

// A cap on linear piles: one constant stiffness K, secant and tangent alike. Its one pile
// stands under the cap's centre in the cap's axes: its head moves with the cap and its head
// forces are K times that.
struct LinearCap : CapStiffnessEngine {
    Matrix6 K;
    bool prepared = false, canPrepare = true;
    int regularEvaluations = 1 << 30;  // after this many, the tangent holds nothing
    double tangentFactor = 1.0;        // the tangent as a multiple of the secant
    std::vector<std::vector<double>> seen;  // the cap displacements asked about in iterations
    LinearCap() {
        const double k[6] = {4.0e5, 9.0e5, 3.0e5, 2.0e6, 1.5e6, 2.5e6};
        for (int i = 1; i <= 6; ++i) K(i, i) = k[i - 1];
        K(1, 5) = K(5, 1) = 2.0e5;  // sway and rocking coupled
        K(3, 4) = K(4, 3) = -1.0e5;
    }
    bool prepare(GroupWorkArrays&) override { return prepared = canPrepare; }
    void startStiffness(GroupWorkArrays&, Matrix6& Kt) override { Kt = tangent(); }
    void stepStiffness(GroupWorkArrays& run, const double D[6], Matrix6& Kt) override {
        for (int j = 1; j <= 6; ++j) run.DISPPILEG(1, j) = D[j - 1];
        Kt = tangent();
        if (--regularEvaluations < 0) Kt.fill(0.0);
    }
    Matrix6 tangent() const {
        Matrix6 t = K;
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j) t(i, j) *= tangentFactor;
        return t;
    }
    void stiffness(GroupWorkArrays& run, const double D[6], Matrix6& Ks, Matrix6& Kt) override {
        seen.emplace_back(D, D + 6);
        stepStiffness(run, D, Kt);
        Ks = K;
        for (int i = 1; i <= 6; ++i) {
            run.FORCEPILEG(1, i) = 0.0;
            for (int j = 1; j <= 6; ++j) run.FORCEPILEG(1, i) += K(i, j) * D[j - 1];
        }
    }
};

std::unique_ptr<GroupWorkArrays> capRun(std::vector<double> F) {
    auto run = std::make_unique<GroupWorkArrays>();
    run->clear();
    run->NSTEP = 20;
    run->NLOAD = 100;
    run->TOL = 1e-8;
    run->MAXDISP = 1.0;
    run->STINC = 0.05;
    for (int i = 0; i < 6; ++i) run->CAPFORCE[i] = F[i];
    return run;
}

TEST(ArcLengthGroupSolver, LinearCapReachesTheElasticSolution) {
    LinearCap cap;
    auto run = capRun({120.0, -900.0, 40.0, 300.0, -250.0, 60.0});
    int FLAG = 0;
    TARNWIKSOLVERARCLENGTH(*run, cap, FLAG);
    ASSERT_EQ(FLAG, ARCLENGTH_LOADREACHED);
    double exact[6];
    ASSERT_TRUE(GAUSS_SOLVER(cap.K.data, run->CAPFORCE, exact, 6));
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(run->CAPDISP[i], exact[i], 1e-8 * std::fabs(exact[i]) + 1e-15) << i;
    // The first predictor runs forward, to the first-step fraction of the load.
    ASSERT_FALSE(cap.seen.empty());
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(cap.seen[0][i], 0.05 * exact[i], 1e-12) << i;
}

TEST(ArcLengthGroupSolver, OutcomesWithoutASolution) {
    {
        LinearCap cap;
        auto run = capRun({0, 0, 0, 0, 0, 0});
        int FLAG = 0;
        TARNWIKSOLVERARCLENGTH(*run, cap, FLAG);
        EXPECT_EQ(FLAG, ARCLENGTH_LOADREACHED);  // no load, no displacement
        EXPECT_FALSE(cap.prepared);
        EXPECT_EQ(run->CAPDISP[1], 0.0);
    }
    {
        LinearCap cap;
        cap.K.fill(0.0);  // nothing holds the cap
        auto run = capRun({0, -100, 0, 0, 0, 0});
        int FLAG = 0;
        TARNWIKSOLVERARCLENGTH(*run, cap, FLAG);
        EXPECT_EQ(FLAG, ARCLENGTH_SINGULAR);
        EXPECT_EQ(run->CAPDISP[1], 0.0);
    }
    {
        LinearCap cap;
        auto run = capRun({0, -100, 0, 0, 0, 0});
        run->NLOAD = 2;  // 0.05 and 0.05 + 0.1 of the load
        int FLAG = 0;
        TARNWIKSOLVERARCLENGTH(*run, cap, FLAG);
        EXPECT_EQ(FLAG, ARCLENGTH_STEPLIMIT);
        EXPECT_EQ(run->CAPDISP[1], 0.0);
        run->NLOAD = 100;
        run->MAXDISP = 1e-6;
        TARNWIKSOLVERARCLENGTH(*run, cap, FLAG);
        EXPECT_EQ(FLAG, ARCLENGTH_DISPLIMIT);
        // No load step allowed: the step limit, not an outcome left unwritten.
        run->NLOAD = 0;
        run->MAXDISP = 1.0;
        FLAG = 0;
        TARNWIKSOLVERARCLENGTH(*run, cap, FLAG);
        EXPECT_EQ(FLAG, ARCLENGTH_STEPLIMIT);
        EXPECT_EQ(run->CAPDISP[1], 0.0);
    }
    {
        // A stiffness that is no number is no regular one: its solve is refused, and the run ends
        // as singular rather than stepping on displacements that are no numbers.
        LinearCap cap;
        cap.K(2, 2) = NAN;
        auto run = capRun({0, -100, 0, 0, 0, 0});
        int FLAG = 0;
        TARNWIKSOLVERARCLENGTH(*run, cap, FLAG);
        EXPECT_EQ(FLAG, ARCLENGTH_SINGULAR);
        EXPECT_EQ(run->CAPDISP[1], 0.0);
    }
    {
        LinearCap cap;
        cap.canPrepare = false;
        auto run = capRun({0, -100, 0, 0, 0, 0});
        int FLAG = 0;
        TARNWIKSOLVERARCLENGTH(*run, cap, FLAG);
        EXPECT_EQ(FLAG, ARCLENGTH_NOSTIFFNESS);
    }
}

// A first step that overshoots the full load by half a percent is rejected: the cap goes back to
// its start with its internal force, so a tolerance of 1 % does not take the rejected force for
// the load reached at no displacement; the steps go on to the elastic solution.
TEST(ArcLengthGroupSolver, AnOvershotStepTakesItsInternalForceBack) {
    LinearCap cap;
    auto run = capRun({120.0, -900.0, 40.0, 300.0, -250.0, 60.0});
    run->STINC = 1.005;  // the first predictor goes to 1.005 times the load
    run->TOL = 0.01;
    int FLAG = 0;
    TARNWIKSOLVERARCLENGTH(*run, cap, FLAG);
    ASSERT_EQ(FLAG, ARCLENGTH_LOADREACHED);
    double exact[6];
    ASSERT_TRUE(GAUSS_SOLVER(cap.K.data, run->CAPFORCE, exact, 6));
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(run->CAPDISP[i], exact[i], 0.01 * std::fabs(exact[i])) << i;
}

// The largest cap displacement is that of the step's last iteration, before a rejected step goes
// back: a first step that overshoots the load by half a percent moves the cap 1.005 mm (900 kN on
// 9e5 kN/m gives 1 mm at the full load), past the 0.9 mm allowed, and the run ends there.
TEST(ArcLengthGroupSolver, AnIterationPastTheAllowedDisplacementEndsTheRun) {
    LinearCap cap;
    auto run = capRun({0.0, -900.0, 0.0, 0.0, 0.0, 0.0});
    run->STINC = 1.005;
    run->MAXDISP = 0.9e-3;
    int FLAG = 0;
    TARNWIKSOLVERARCLENGTH(*run, cap, FLAG);
    EXPECT_EQ(FLAG, ARCLENGTH_DISPLIMIT);
    EXPECT_EQ(run->CAPDISP[1], 0.0);
    ASSERT_EQ(cap.seen.size(), 1u);
    EXPECT_NEAR(cap.seen[0][1], -1.005e-3, 1e-15);
}

// A later step's start moves the pile heads back with the cap and leaves their forces: a step that
// overshoots goes back to no displacement, the next one starts singular, and the piles are left
// with the heads where the cap went back to and the forces of the overshooting iteration.
TEST(ArcLengthGroupSolver, AStepsStartWritesTheHeadDisplacementsOnly) {
    LinearCap cap;
    cap.regularEvaluations = 1;  // the first iteration's
    auto run = capRun({0.0, -900.0, 0.0, 0.0, 0.0, 0.0});
    run->STINC = 1.005;
    int FLAG = 0;
    TARNWIKSOLVERARCLENGTH(*run, cap, FLAG);
    EXPECT_EQ(FLAG, ARCLENGTH_SINGULAR);
    EXPECT_EQ(run->DISPPILEG(1, 2), 0.0);
    EXPECT_NEAR(run->FORCEPILEG(1, 2), -1.005 * 900.0, 1e-9);
}

// The arc of each step by the step rules, on a cap whose tangent is twice its secant: a step's
// predictor carries the load its displacement holds twice over, and the corrector takes the
// excess back at the same displacement, so every step converges in its second iteration with the
// load factor equal to the cap's displacement as a fraction of the elastic solution (here 1 mm).
// The first arc moves the cap by half the first-step fraction; after a step of two iterations
// the arc grows by sqrt(8 / 2) = 2, never beyond ten first arcs; a step converged above 0.85
// aims the next at the full load, |arc (1 - LF) / (LF - LF before)|; a step out of iterations
// goes back and halves its arc.
TEST(ArcLengthGroupSolver, StepSizesFollowTheIterationsAndAimAtTheFullLoad) {
    struct Case {
        const char* what;
        double STINC;
        int NSTEP, NLOAD;
        std::vector<double> seen;  // the load factor of every iteration, in order
    };
    const Case cases[] = {
        {"doubling up to ten first arcs", 0.02, 20, 6,
         {0.01, 0.01, 0.03, 0.03, 0.07, 0.07, 0.15, 0.15, 0.25, 0.25, 0.35, 0.35}},
        // 0.875 after 0.375: 0.5 x 0.125 / 0.5 = 0.125 to go.
        {"above 0.85 the next step ends at the full load", 0.25, 20, 4,
         {0.125, 0.125, 0.375, 0.375, 0.875, 0.875, 1.0, 1.0}},
        {"out of iterations: back to the start with half the arc", 0.2, 1, 3, {0.1, 0.05, 0.025}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LinearCap cap;
        cap.tangentFactor = 2.0;
        auto run = capRun({0.0, -900.0, 0.0, 0.0, 0.0, 0.0});
        run->STINC = c.STINC;
        run->NSTEP = c.NSTEP;
        run->NLOAD = c.NLOAD;
        int FLAG = 0;
        TARNWIKSOLVERARCLENGTH(*run, cap, FLAG);
        ASSERT_GE(cap.seen.size(), c.seen.size());
        for (std::size_t k = 0; k < c.seen.size(); ++k) EXPECT_NEAR(cap.seen[k][1] / -1e-3, c.seen[k], 1e-9) << k;
        if (c.NSTEP == 1) {
            EXPECT_EQ(cap.seen.size(), c.seen.size());
            EXPECT_EQ(FLAG, ARCLENGTH_STEPLIMIT);
        }
    }
}

// The first load step writes the head of a step table to the standard output, once.
TEST(ArcLengthGroupSolver, TheFirstStepWritesTheTableHead) {
    LinearCap cap;
    auto run = capRun({120.0, -900.0, 40.0, 300.0, -250.0, 60.0});
    int FLAG = 0;
    testing::internal::CaptureStdout();
    TARNWIKSOLVERARCLENGTH(*run, cap, FLAG);
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(FLAG, ARCLENGTH_LOADREACHED);
    EXPECT_EQ(out, "Step    Iter     Tol        LF       Max_Dispt      Force         ArcL\n");
}

// Two vertical bored piles in clay under a vertical load: at equilibrium each pile's axial
// head force, read off its compression curve at the cap's settlement, carries half the load.
TEST(ArcLengthGroupSolver, PileGroupSharesAVerticalLoad) {
    auto run = capRun({0.0, -1200.0, 0.0, 0.0, 0.0, 0.0});
    GroupWorkArrays& r = *run;
    r.NSTEP = 30;
    r.TOL = 1e-6;
    r.POINTS = HEADCURVEPOINTS;
    r.PS = 1;
    r.PTS(1) = 2;
    r.STS(1) = 1;
    r.PDXS(1) = r.PDZS(1) = 1.0;
    r.PIXXS(1) = r.PIZZS(1) = 0.004;
    r.PES(1) = 2.5e7;
    r.P1S(1) = 1.0;
    r.PLN = 1;
    r.LT(1) = 2;
    r.LTHK(1) = 40.0;
    const double row[8] = {18, 50, 0.01, 1.0e4, 0, 52, 0, 0};
    for (int k = 1; k <= 8; ++k) r.SOILPROP(k, 1) = row[k - 1];
    r.PN = 2;
    for (int k = 1; k <= 2; ++k) {
        r.PTG(k) = 1;
        r.PLG(k) = 25.0;
        r.PXG(k) = k == 1 ? -1.5 : 1.5;
    }
    const std::vector<double> PUPYM{1.0};
    PileHeadStiffnessEngine piles(PUPYM, 0.02, 0.005);
    int FLAG = 0;
    TARNWIKSOLVERARCLENGTH(r, piles, FLAG);
    ASSERT_EQ(FLAG, ARCLENGTH_LOADREACHED);
    EXPECT_LT(r.CAPDISP[1], 0.0);
    EXPECT_NEAR(r.CAPDISP[0], 0.0, 1e-12);
    EXPECT_NEAR(r.CAPDISP[5], 0.0, 1e-12);

    r.NE = 50;  // the element count the tables were made with
    ASSERT_TRUE(CALCULATEGRPAXIALTORSIONLOADARRAY(r).ok());
    double curveD[HEADCURVEPOINTS], curveF[HEADCURVEPOINTS];
    for (int j = 1; j <= HEADCURVEPOINTS; ++j) curveD[j - 1] = r.MODE3DISPC(1, j), curveF[j - 1] = r.MODE3FORCEC(1, j);
    double force = 0.0;
    CALCULATEMODE3PILELOAD(HEADCURVEPOINTS, -r.CAPDISP[1], curveD, curveF, force);
    EXPECT_NEAR(force, 600.0, 1e-3 * 600.0);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_NEAR(r.DISPPILEG(k, 1), -r.CAPDISP[1], 1e-12);  // u runs down the pile
        EXPECT_NEAR(r.FORCEPILEG(k, 1), 600.0, 1e-3 * 600.0);
    }

    // A step's start moves the heads with the cap and leaves their forces.
    const double twice[6] = {0.0, 2.0 * r.CAPDISP[1], 0.0, 0.0, 0.0, 0.0};
    const double headForce = r.FORCEPILEG(1, 1);
    Matrix6 Kt;
    piles.stepStiffness(r, twice, Kt);
    EXPECT_NEAR(r.DISPPILEG(1, 1), -twice[1], 1e-12);
    EXPECT_EQ(r.FORCEPILEG(1, 1), headForce);
}

}  // namespace
