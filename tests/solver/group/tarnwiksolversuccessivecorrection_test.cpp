// The group iteration's decisions, on stand-in piles whose cap reaction is known in closed form.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/vellisontunit.h"
#include "soil/engineprogress.h"
#include "solver/numerics/gauss_solver.h"
#include "solver/group/tarnwiksolversuccessivecorrection.h"

namespace {

// A cap on springs: R(u) = K·u + c·u³ (componentwise), one stand-in pile whose axial head
// displacement is the cap's vertical displacement.
class SpringCap : public GroupEngine {
public:
    double K[36] = {};  // column-major
    double cubic = 0.0;
    double headCurveEnd = 1.0;  // largest settlement of the axial head curve
    int passes = 0;
    int reactions = 0;
    int failFinal = 0;  // status of a failed final lateral solve, 0 = none
    std::string prepareProblem;  // what a pass cannot prepare, "" = nothing

    std::string preparePass(GroupWorkArrays& run) override {
        ++passes;
        for (int p = 1; p <= run.POINTS; ++p) run.MODE3DISPC(1, p) = headCurveEnd * p / run.POINTS;
        return prepareProblem;
    }
    void capReaction(GroupWorkArrays&, const double u[6], double R[6], PileSolveFailures&) override {
        ++reactions;
        for (int i = 0; i < 6; ++i) {
            R[i] = cubic * u[i] * u[i] * u[i];
            for (int k = 0; k < 6; ++k) R[i] += K[i + 6 * k] * u[k];
        }
    }
    void pileHeadDisplacements(GroupWorkArrays& run, const double u[6]) override { run.DISPPILEG(1, 1) = u[1]; }
    void pileTopReaction(GroupWorkArrays& run, const double u[6], PileSolveFailures& failed) override {
        pileHeadDisplacements(run, u);
        if (failFinal) failed.add(1, PileSolvePart::lateralUW, failFinal);
    }
};

std::unique_ptr<GroupWorkArrays> oneRun(const double F[6], int pmoption = 1) {
    auto work = std::make_unique<GroupWorkArrays>();
    GroupWorkArrays& run = *work;
    run.clear();
    run.NE = 10;
    run.NLOAD = 100;
    run.TOL = 1.0e-8;
    run.MAXDISP = 1.0;
    run.PN = 1;
    run.PS = 1;
    run.PMOPTION = pmoption;
    run.PTG(1) = 1;
    run.PDXS(1) = run.PDZS(1) = 0.6;
    run.PMXX(1) = run.PMZZ(1) = 0.8;
    for (int i = 0; i < 6; ++i) run.CAPFORCE[i] = F[i];
    return work;
}

void diagonal(SpringCap& cap, const double k[6]) {
    for (double& v : cap.K) v = 0.0;
    for (int i = 0; i < 6; ++i) cap.K[i * 7] = k[i];
}

const double kStiff[6] = {2.0e5, 5.0e5, 3.0e5, 4.0e6, 1.0e6, 6.0e6};

TEST(GroupSolver, LinearCapReachesTheExactSolution) {
    SpringCap cap;
    diagonal(cap, kStiff);
    // Couple translation and rotation as a raked group does.
    cap.K[0 + 6 * 5] = cap.K[5 + 6 * 0] = 3.0e5;
    cap.K[2 + 6 * 3] = cap.K[3 + 6 * 2] = -2.0e5;
    const double F[6] = {1500, -3000, 1000, 200, 50, -400};
    auto work = oneRun(F);
    GroupWorkArrays& run = *work;
    std::string problem;
    TARNWIKSOLVERSUCCESSIVECORRECTION(run, cap, problem);
    ASSERT_EQ(run.FLAGGRP, FLAGCONVERGED);
    double expected[6];
    ASSERT_TRUE(GAUSS_SOLVER(cap.K, F, expected, 6));
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(run.CAPDISP[i], expected[i], 1e-9 * std::fabs(expected[i]) + 1e-15);
    EXPECT_EQ(cap.passes, 1);
}

TEST(GroupSolver, MildlyNonlinearCapBalancesTheLoad) {
    SpringCap cap;
    diagonal(cap, kStiff);
    cap.cubic = 1.0e9;
    const double F[6] = {1500, 0, 1000, 0, 0, 0};
    auto work = oneRun(F);
    GroupWorkArrays& run = *work;
    std::string problem;
    TARNWIKSOLVERSUCCESSIVECORRECTION(run, cap, problem);
    ASSERT_EQ(run.FLAGGRP, FLAGCONVERGED);
    double R[6];
    auto none = std::make_unique<PileSolveFailures>();
    cap.capReaction(run, run.CAPDISP, R, *none);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(R[i], F[i], 1e-6 * 1803);
}

TEST(GroupSolver, ZeroLoadConvergesAtOnce) {
    SpringCap cap;
    diagonal(cap, kStiff);
    const double F[6] = {};
    auto work = oneRun(F, 3);
    GroupWorkArrays& run = *work;
    std::string problem;
    TARNWIKSOLVERSUCCESSIVECORRECTION(run, cap, problem);
    EXPECT_EQ(run.FLAGGRP, FLAGCONVERGED);
    EXPECT_EQ(cap.reactions, 0);
    for (double u : run.CAPDISP) EXPECT_EQ(u, 0.0);
}

struct FailureCase {
    const char* name;
    double k[6];
    double headCurveEnd;
    int failFinal;
    int flag;
};

TEST(GroupSolver, FailureOutcomes) {
    const FailureCase cases[] = {
        // A cap free to rotate about the vertical: no stiffness in RY.
        {"singular tangent", {2e5, 5e5, 3e5, 4e6, 0.0, 6e6}, 1.0, 0, FLAGSINGULARTANGENT},
        // 1500 kN on 1000 kN/m moves the cap 1.5 m, beyond the allowable 1 m.
        {"over-soft", {1e3, 5e5, 3e5, 4e6, 1e6, 6e6}, 1.0, 0, FLAGDISPLACEMENTLIMIT},
        // The cap settles 6 mm; the head curve ends at 1 mm.
        {"head curve exhausted", {2e5, 5e5, 3e5, 4e6, 1e6, 6e6}, 1.0e-3, 0, FLAGHEADCURVEEXHAUSTED},
        {"pile solve failed", {2e5, 5e5, 3e5, 4e6, 1e6, 6e6}, 1.0, 3, FLAGPILESOLVEFAILED},
        // A tangent that is not a number passes the determinant test but has no correction.
        {"tangent not a number", {2e5, 5e5, 3e5, 4e6, std::nan(""), 6e6}, 1.0, 0, FLAGSINGULARTANGENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SpringCap cap;
        diagonal(cap, c.k);
        cap.headCurveEnd = c.headCurveEnd;
        cap.failFinal = c.failFinal;
        const double F[6] = {1500, -3000, 1000, 0, 0, 0};
        auto work = oneRun(F);
    GroupWorkArrays& run = *work;
    std::string problem;
        TARNWIKSOLVERSUCCESSIVECORRECTION(run, cap, problem);
        EXPECT_EQ(run.FLAGGRP, c.flag);
    }
}

// A pass whose piles cannot be prepared (a pile without head curves) is not iterated on curves
// that are not there: the run fails at once and says what failed.
TEST(GroupSolver, APassThatCannotBePreparedFailsTheRun) {
    SpringCap cap;
    diagonal(cap, kStiff);
    cap.prepareProblem = "Pile 2: The pile length must be positive";
    const double F[6] = {1500, -3000, 1000, 0, 0, 0};
    auto work = oneRun(F);
    std::string problem;
    TARNWIKSOLVERSUCCESSIVECORRECTION(*work, cap, problem);
    EXPECT_EQ(work->FLAGGRP, FLAGPILESOLVEFAILED);
    EXPECT_EQ(problem, "Pile 2: The pile length must be positive");
    EXPECT_EQ(cap.reactions, 0);
}

// A singular tangent is told as such, whether or not pile solves failed at the trial
// displacements: the run names no pile for it.
TEST(GroupSolver, ASingularTangentIsToldAsSuchAfterFailedSolves) {
    struct FailingPiles : SpringCap {
        bool failing = true;
        void capReaction(GroupWorkArrays& run, const double u[6], double R[6], PileSolveFailures& failed) override {
            SpringCap::capReaction(run, u, R, failed);
            if (failing) {
                failed.add(2, PileSolvePart::lateralUV, 105);
                failed.add(3, PileSolvePart::lateralUW, 106);
            }
        }
    };
    for (const bool failing : {true, false}) {
        SCOPED_TRACE(failing);
        FailingPiles cap;
        cap.failing = failing;
        const double k[6] = {2e5, 5e5, 3e5, 4e6, 0.0, 6e6};  // free to turn about the vertical
        diagonal(cap, k);
        const double F[6] = {1500, -3000, 1000, 0, 0, 0};
        auto work = oneRun(F);
        std::string problem;
        TARNWIKSOLVERSUCCESSIVECORRECTION(*work, cap, problem);
        EXPECT_EQ(work->FLAGGRP, FLAGSINGULARTANGENT);
        EXPECT_EQ(problem, "");
    }
}

// Only a determinant of at most 0.001 in magnitude is singular: one too large for a double, of
// a cap very stiff in one direction, lets the iteration go on to the exact solution.
TEST(GroupSolver, ADeterminantBeyondTheLargestDoubleIsNoSingularTangent) {
    SpringCap cap;
    const double k[6] = {1.0e300, 5e5, 3e5, 4e6, 1e6, 6e6};
    diagonal(cap, k);
    const double F[6] = {1500, -3000, 1000, 0, 0, 0};
    auto work = oneRun(F);
    std::string problem;
    TARNWIKSOLVERSUCCESSIVECORRECTION(*work, cap, problem);
    ASSERT_EQ(work->FLAGGRP, FLAGCONVERGED);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(work->CAPDISP[i], F[i] / k[i], 1e-9 * std::fabs(F[i] / k[i])) << i;
}

// A cap on springs K whose finite-difference tangent comes out as 2K: every correction goes
// half the way, so the iteration can be followed by hand. With u* = K⁻¹F and the error
// e = 1 - u/u* (the same in every component): the first correction replaces the start value
// (e1 = 1/2), the next four are added in full (e halves), and from J = 6 on the correction is
// damped by (5/J)^0.8, e_J = e_(J-1)·(1 - (5/J)^0.8 / 2). The force error measured at J is
// e_(J-1), 1 at J = 1. The steps of the tangent are +1e-4 m and +1e-5 rad around 1e-6 at
// J = 1, then take the sign of a component larger than 1e-6 in magnitude.
TEST(GroupSolver, StartValuesStepsAndDamping) {
    struct HalfWay : SpringCap {
        std::vector<std::array<double, 6>> at;      // u of every iteration
        std::vector<std::array<double, 6>> steps;   // the six tangent steps of every iteration
        std::vector<std::array<double, 6>> after;   // u after every correction
        void capReactions(GroupWorkArrays&, int count, const double (*u)[6], double (*R)[6], PileSolveFailures&,
                          vl::FunctionRef<void(int)>) override {
            ASSERT_EQ(count, 7);
            std::array<double, 6> base{}, step{};
            for (int i = 0; i < 6; ++i) {
                base[i] = u[0][i];
                R[0][i] = K[i * 7] * u[0][i];
            }
            for (int k = 1; k <= 6; ++k) {
                for (int i = 0; i < 6; ++i) {
                    if (i != k - 1) {
                        EXPECT_EQ(u[k][i], u[0][i]);
                    }
                    R[k][i] = R[0][i] + 2.0 * K[i * 7] * (u[k][i] - u[0][i]);
                }
                step[k - 1] = u[k][k - 1] - u[0][k - 1];
            }
            at.push_back(base);
            steps.push_back(step);
        }
        void pileHeadDisplacements(GroupWorkArrays& run, const double u[6]) override {
            SpringCap::pileHeadDisplacements(run, u);
            after.push_back({u[0], u[1], u[2], u[3], u[4], u[5]});
        }
    } cap;
    struct Errors : EngineProgress {
        std::vector<double> force, largest;
        void stepInfo(int, int, int, double, double) override {}
        void resultsInfo(double YMAX, double TOLLOAD) override {
            largest.push_back(YMAX);
            force.push_back(TOLLOAD);
        }
    } progress;
    diagonal(cap, kStiff);
    // u* = (7.5e-3, -6e-3, 0, 5e-5, -1e-6, -6.67e-5): the fifth stays within 1e-6 of zero.
    const double F[6] = {1500, -3000, 0, 200, -1.0, -400};
    auto work = oneRun(F);
    GroupWorkArrays& run = *work;
    run.NLOAD = 8;
    std::string problem;
    setEngineProgress(&progress);
    TARNWIKSOLVERSUCCESSIVECORRECTION(run, cap, problem);
    setEngineProgress(nullptr);
    EXPECT_EQ(run.FLAGGRP, FLAGITERATIONLIMIT);
    ASSERT_EQ(cap.at.size(), 8u);
    ASSERT_EQ(cap.after.size(), 8u);

    double e[9];
    e[0] = 1.0;
    e[1] = 0.5;
    for (int J = 2; J <= 5; ++J) e[J] = e[J - 1] / 2.0;
    for (int J = 6; J <= 8; ++J) e[J] = e[J - 1] * (1.0 - std::pow(5.0 / J, 0.8) / 2.0);
    EXPECT_NEAR(e[6], 0.03125 * (1.0 - 0.8643 / 2.0), 1e-6);

    for (int J = 1; J <= 8; ++J) {
        SCOPED_TRACE("iteration " + std::to_string(J));
        double ymax = 0.0;
        for (int i = 0; i < 6; ++i) {
            const double ustar = F[i] / kStiff[i];
            const double start = J == 1 ? 1.0e-6 : ustar * (1.0 - e[J - 1]);
            EXPECT_NEAR(cap.at[J - 1][i], start, 1e-9 * std::fabs(ustar) + 1e-18) << i;
            EXPECT_NEAR(cap.after[J - 1][i], ustar * (1.0 - e[J]), 1e-9 * std::fabs(ustar)) << i;
            const double s = i < 3 ? 1.0e-4 : 1.0e-5;
            const double want = J > 1 && std::fabs(start) > 1.0e-6 && start < 0.0 ? -s : s;
            EXPECT_NEAR(cap.steps[J - 1][i], want, 1e-12 * s) << i;
            ymax = std::max(ymax, std::fabs(ustar * (1.0 - e[J])));
        }
        EXPECT_NEAR(progress.force[J - 1], e[J - 1], 1e-9);
        EXPECT_NEAR(progress.largest[J - 1], ymax, 1e-12);
    }
}

TEST(GroupSolver, IterationLimit) {
    SpringCap cap;
    diagonal(cap, kStiff);
    const double F[6] = {1500, 0, 0, 0, 0, 0};
    auto work = oneRun(F);
    GroupWorkArrays& run = *work;
    std::string problem;
    run.NLOAD = 1;  // the first iteration never converges: its force error is exactly 1
    TARNWIKSOLVERSUCCESSIVECORRECTION(run, cap, problem);
    EXPECT_EQ(run.FLAGGRP, FLAGITERATIONLIMIT);
}

// At the iteration limit convergence still wins, and the limit wins over the allowable
// displacement: a linear cap converges in its second iteration, and an over-soft one has moved
// 1.5 m past the allowable 1 m after its first.
TEST(GroupSolver, DecisionsAtTheIterationLimit) {
    const struct {
        const char* name;
        double kx;
        int NLOAD;
        int flag;
    } cases[] = {
        {"converges at the limit", 2e5, 2, FLAGCONVERGED},
        {"limit before displacement", 1e3, 1, FLAGITERATIONLIMIT},
        {"displacement before the limit", 1e3, 2, FLAGDISPLACEMENTLIMIT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SpringCap cap;
        const double k[6] = {c.kx, 5e5, 3e5, 4e6, 1e6, 6e6};
        diagonal(cap, k);
        const double F[6] = {1500, 0, 0, 0, 0, 0};
        auto work = oneRun(F);
        GroupWorkArrays& run = *work;
        run.NLOAD = c.NLOAD;
        std::string problem;
        TARNWIKSOLVERSUCCESSIVECORRECTION(run, cap, problem);
        EXPECT_EQ(run.FLAGGRP, c.flag);
    }
}

// The limits hold at their values: a determinant of exactly 0.001 is singular, a largest
// displacement of exactly the allowable one stops the run, a rotation in radians as a
// translation in metres, and a head settlement of exactly the head curve's end exhausts it. A
// cap of springs of 1 kN/m (or kN.m/rad) gives a tangent and a first correction without a
// rounding (the steps around 1e-6 are exact differences), so each case
// meets its limit exactly or just misses it; a miss converges at the second iteration.
TEST(GroupSolver, EachLimitHoldsAtItsValue) {
    const double allowable = 0.5;
    const struct {
        const char* name;
        double lastSpring;  // the rotational spring about z: the determinant
        double F[6];
        double MAXDISP;
        int flag;
        double headCurveEnd = 1.0;
    } cases[] = {
        {"determinant 0.001", 0.001, {1e-3, 0, 0, 0, 0, 0}, 1.0, FLAGSINGULARTANGENT},
        {"determinant 0.0011", 0.0011, {1e-3, 0, 0, 0, 0, 0}, 1.0, FLAGCONVERGED},
        {"displacement at the allowable", 1.0, {allowable, 0, 0, 0, 0, 0}, allowable, FLAGDISPLACEMENTLIMIT},
        {"rotation at the allowable", 1.0, {0, 0, 0, 0, 0, allowable}, allowable, FLAGDISPLACEMENTLIMIT},
        {"displacement within the allowable", 1.0, {allowable, 0, 0, 0, 0, 0}, std::nextafter(allowable, 1.0),
         FLAGCONVERGED},
        // The head settles 0.25 m; the head curve ends there, or just beyond.
        {"settlement at the head curve's end", 1.0, {0, 0.25, 0, 0, 0, 0}, 1.0, FLAGHEADCURVEEXHAUSTED, 0.25},
        {"settlement within the head curve", 1.0, {0, 0.25, 0, 0, 0, 0}, 1.0, FLAGCONVERGED,
         std::nextafter(0.25, 1.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SpringCap cap;
        const double k[6] = {1.0, 1.0, 1.0, 1.0, 1.0, c.lastSpring};
        diagonal(cap, k);
        cap.headCurveEnd = c.headCurveEnd;
        auto work = oneRun(c.F);
        GroupWorkArrays& run = *work;
        run.MAXDISP = c.MAXDISP;
        std::string problem;
        TARNWIKSOLVERSUCCESSIVECORRECTION(run, cap, problem);
        EXPECT_EQ(run.FLAGGRP, c.flag);
    }
}

// A force error of exactly the tolerance converges. A cap on unit springs whose reaction in x
// falls short of K·u by 2^-17 in the second iteration (by 2^-15 after it), under 2^-4 in x with
// the tolerance 2^-13: every number is a power of two, so the tangent is exact, the first
// correction lands on u = F and the second iteration's force error is 2^-17 / 2^-4 = 2^-13
// exactly. Its correction, 2^-17, is the last: u = 2^-4 + 2^-17.
TEST(GroupSolver, AForceErrorOfExactlyTheToleranceConverges) {
    struct ShortCap : SpringCap {
        int iterations = 0;
        void capReactions(GroupWorkArrays&, int count, const double (*u)[6], double (*R)[6], PileSolveFailures&,
                          vl::FunctionRef<void(int)>) override {
            ++iterations;
            const double shortfall = iterations == 1 ? 0.0 : iterations == 2 ? std::ldexp(1.0, -17) : std::ldexp(1.0, -15);
            for (int k = 0; k < count; ++k)
                for (int i = 0; i < 6; ++i) R[k][i] = u[k][i] - (i == 0 ? shortfall : 0.0);
        }
    } cap;
    const double F[6] = {std::ldexp(1.0, -4), 0, 0, 0, 0, 0};
    auto work = oneRun(F);
    GroupWorkArrays& run = *work;
    run.TOL = std::ldexp(1.0, -13);  // 1.22e-4
    std::string problem;
    TARNWIKSOLVERSUCCESSIVECORRECTION(run, cap, problem);
    ASSERT_EQ(run.FLAGGRP, FLAGCONVERGED);
    EXPECT_EQ(cap.iterations, 2);
    EXPECT_EQ(run.CAPDISP[0], std::ldexp(1.0, -4) + std::ldexp(1.0, -17));
}

TEST(GroupSolver, GroupFactorsRunASecondPass) {
    for (int option : {2, 3}) {
        SpringCap cap;
        diagonal(cap, kStiff);
        const double F[6] = {1500, 0, 1000, 0, 0, 0};
        auto work = oneRun(F, option);
        GroupWorkArrays& run = *work;
        std::string problem;
        TARNWIKSOLVERSUCCESSIVECORRECTION(run, cap, problem);
        EXPECT_EQ(run.FLAGGRP, FLAGCONVERGED);
        EXPECT_EQ(cap.passes, 2);
        EXPECT_NEAR(run.CAPDISP[0], 1500 / 2e5, 1e-12);
        // The user's factors, 0.8 both ways, are the pile's whatever way it moves.
        if (option == 2) {
            EXPECT_DOUBLE_EQ(run.PYG(1), 0.8);
        }
    }
}

// The second pass takes its multiplier from the first pass's cap translation in x and z, not
// from a rotation. With the user's 0.8 in x and 0.6 in z and a cap that moves
// ux = 1500/2e5 = 7.5 mm and uz = -1000/3e5 = -3.33 mm while it turns about x and y, the pile
// takes the radius of the ellipse with semi-axes 0.8 and 0.6 at the angle of (ux, uz):
// 1/sqrt(cos²β/0.8² + sin²β/0.6²) with tan β = |uz|/|ux|.
TEST(GroupSolver, TheSecondPassTakesTheFactorOfTheCapsHorizontalMotion) {
    SpringCap cap;
    diagonal(cap, kStiff);
    const double F[6] = {1500, 0, -1000, 400, 2000, 0};
    auto work = oneRun(F, 2);
    GroupWorkArrays& run = *work;
    run.PMZZ(1) = 0.6;
    std::string problem;
    TARNWIKSOLVERSUCCESSIVECORRECTION(run, cap, problem);
    ASSERT_EQ(run.FLAGGRP, FLAGCONVERGED);
    const double ux = 1500 / 2e5, uz = 1000 / 3e5;
    const double c2 = ux * ux / (ux * ux + uz * uz), s2 = 1.0 - c2;
    EXPECT_NEAR(run.PYG(1), 1.0 / std::sqrt(c2 / 0.64 + s2 / 0.36), 1e-9);  // 0.7532
}

// Two piles side by side, 1.8 m apart across a load along x, one of a section 0.6 m wide and
// one of a section 1.2 m wide: with the layout's factors each pile takes 0.64·(1.8/0.9)^0.34 in
// the second pass, from the mean of both piles' widths.
TEST(GroupSolver, TwoPilesSideBySideTakeTheLayoutsFactor) {
    SpringCap cap;
    diagonal(cap, kStiff);
    const double F[6] = {1500, 0, 0, 0, 0, 0};
    auto work = oneRun(F, 3);
    GroupWorkArrays& run = *work;
    run.PN = 2;
    run.PS = 2;
    run.PTG(2) = 2;
    run.PDXS(2) = run.PDZS(2) = 1.2;
    run.PXG(1) = run.PXG(2) = 0.0;
    run.PZG(1) = 0.0;
    run.PZG(2) = 1.8;
    std::string problem;
    TARNWIKSOLVERSUCCESSIVECORRECTION(run, cap, problem);
    ASSERT_EQ(run.FLAGGRP, FLAGCONVERGED);
    const double factor = 0.64 * std::pow(2.0, 0.34);  // 0.8106
    EXPECT_NEAR(run.PYG(1), factor, 1e-12);
    EXPECT_NEAR(run.PYG(2), factor, 1e-12);
}

// The head curves' end is the largest settlement of any pile at any point: the cap settles 6 mm,
// pile 1's curve ends at 1 mm, pile 2's at 6.1 mm (its last point), so no curve is exhausted.
TEST(GroupSolver, TheLargestSettlementOfAnyPilesHeadCurveBoundsTheHeads) {
    struct TwoPiles : SpringCap {
        std::string preparePass(GroupWorkArrays& run) override {
            for (int p = 1; p <= run.POINTS; ++p) {
                run.MODE3DISPC(1, p) = 1.0e-3 * p / run.POINTS;
                run.MODE3DISPC(2, p) = 6.1e-3 * p / run.POINTS;
            }
            return "";
        }
        void pileHeadDisplacements(GroupWorkArrays& run, const double u[6]) override {
            run.DISPPILEG(1, 1) = run.DISPPILEG(2, 1) = u[1];
        }
    } cap;
    diagonal(cap, kStiff);
    const double F[6] = {1500, -3000, 1000, 0, 0, 0};
    auto work = oneRun(F);
    GroupWorkArrays& run = *work;
    run.PN = 2;
    run.PTG(2) = 1;
    std::string problem;
    TARNWIKSOLVERSUCCESSIVECORRECTION(run, cap, problem);
    EXPECT_EQ(run.FLAGGRP, FLAGCONVERGED);
    EXPECT_NEAR(run.CAPDISP[1], -3000 / 5e5, 1e-12);
}

// A head-curve mark set in the iteration that converges ends a single pass as converged, but is
// kept into a second pass, whose first iteration (force error 1) then stops on it.
TEST(GroupSolver, HeadCurveMarkOfTheConvergedPass) {
    class MarkOnce : public SpringCap {
    public:
        int calls = 0;
        // The second iteration of pass 1 converges; only there the head runs off its curve.
        void pileHeadDisplacements(GroupWorkArrays& run, const double u[6]) override {
            run.DISPPILEG(1, 1) = ++calls == 2 ? 10.0 : u[1];
        }
    };
    for (int option : {1, 2}) {
        SCOPED_TRACE(option);
        MarkOnce cap;
        diagonal(cap, kStiff);
        const double F[6] = {1500, -3000, 0, 0, 0, 0};
        auto work = oneRun(F, option);
        GroupWorkArrays& run = *work;
        std::string problem;
        TARNWIKSOLVERSUCCESSIVECORRECTION(run, cap, problem);
        EXPECT_EQ(cap.passes, option);
        if (option == 1) {
            EXPECT_EQ(run.FLAGGRP, FLAGCONVERGED);
            EXPECT_NEAR(run.CAPDISP[0], 1500 / 2e5, 1e-12);
        } else {
            EXPECT_EQ(run.FLAGGRP, FLAGHEADCURVEEXHAUSTED);
            EXPECT_EQ(cap.calls, 3);  // two iterations of pass 1, one of pass 2
            EXPECT_NEAR(run.CAPDISP[0], 1500 / 2e5, 1e-12);  // the first pass's displacement
        }
    }
}

// Each of the seven reactions of an iteration is announced just before it is formed: the
// column of the tangent it serves (0 for the reaction at the cap displacement itself), then the
// reaction; the running summary closes the iteration.
TEST(GroupSolver, ReportsProgressBeforeEachReaction) {
    std::vector<std::string> events;
    struct Recorder : EngineProgress {
        std::vector<std::string>* events = nullptr;
        void stepInfo(int pile, int, int column, double, double) override {
            EXPECT_EQ(pile, 1);
            events->push_back("step " + std::to_string(column));
        }
        void resultsInfo(double, double) override { events->push_back("summary"); }
    } recorder;
    recorder.events = &events;
    struct CountingCap : SpringCap {
        std::vector<std::string>* events = nullptr;
        void capReaction(GroupWorkArrays& run, const double u[6], double R[6], PileSolveFailures& failed) override {
            SpringCap::capReaction(run, u, R, failed);
            events->push_back("reaction");
        }
    } cap;
    cap.events = &events;
    setEngineProgress(&recorder);
    diagonal(cap, kStiff);
    const double F[6] = {1500, 0, 0, 0, 0, 0};
    auto work = oneRun(F);
    GroupWorkArrays& run = *work;
    std::string problem;
    TARNWIKSOLVERSUCCESSIVECORRECTION(run, cap, problem);
    setEngineProgress(nullptr);
    ASSERT_EQ(run.FLAGGRP, FLAGCONVERGED);
    std::vector<std::string> iteration;
    for (int k = 0; k <= 6; ++k) {
        iteration.push_back("step " + std::to_string(k));
        iteration.push_back("reaction");
    }
    iteration.push_back("summary");
    std::vector<std::string> expected = iteration;  // two iterations
    expected.insert(expected.end(), iteration.begin(), iteration.end());
    EXPECT_EQ(events, expected);
}

}  // namespace
