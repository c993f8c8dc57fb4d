#include "solver/group/tarnwiksolversuccessivecorrection.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "model/vellisontunit.h"
#include "soil/engineprogress.h"
#include "solver/group/calculatepmallpiles.h"
#include "solver/group/calculatepmsinglepile.h"
#include "solver/group/pilesolvefailure.h"
#include "solver/numerics/findmatrixdet.h"
#include "solver/numerics/gauss_solver.h"

namespace {

constexpr double STARTDISPLACEMENT = 1.0e-6;
constexpr double SINGULARDET = 0.001;

double norm6(const double v[6]) {
    double s = 0.0;
    for (int i = 0; i < 6; ++i) s += v[i] * v[i];
    return std::sqrt(s);
}

// The multiplier of the correction: the full step for the first five iterations, then damped.
double correctionFactor(int J) { return J <= 5 ? 1.0 : std::pow(5.0 / J, 0.8); }

// One p-multiplier per pile for the second pass, by the direction of the first-pass displacement.
void groupMultipliers(GroupWorkArrays& run, const double u[6]) {
    const int PN = run.PN;
    auto PMX1 = std::make_unique<PileArray>(), PMX2 = std::make_unique<PileArray>();
    auto PMZ1 = std::make_unique<PileArray>(), PMZ2 = std::make_unique<PileArray>();
    if (run.PMOPTION == 2) {
        for (int i = 1; i <= PN; ++i) {
            (*PMX1)(i) = (*PMX2)(i) = run.PMXX(i);
            (*PMZ1)(i) = (*PMZ2)(i) = run.PMZZ(i);
        }
    } else {
        auto PILEDX = std::make_unique<PileArray>(), PILEDZ = std::make_unique<PileArray>();
        for (int i = 1; i <= PN; ++i) {
            (*PILEDX)(i) = run.PDXS(run.PTG(i));
            (*PILEDZ)(i) = run.PDZS(run.PTG(i));
        }
        CALCULATEPMALLPILES(PN, *PILEDX, *PILEDZ, run.PXG, run.PZG, *PMX1, *PMX2, *PMZ1, *PMZ2);
    }
    const double UX = u[0], UZ = u[2];
    CALCULATEPMSINGLEPILE(PN, *PMX1, *PMX2, *PMZ1, *PMZ2, UX, UZ, run.PYG);
}

enum class PassEnd { Converged, Failed };

// One pass of the iteration. On convergence u holds the solution.
PassEnd runPass(GroupWorkArrays& run, GroupEngine& engine, double u[6], std::string& problem) {
    problem = engine.preparePass(run);
    if (!problem.empty()) {
        run.FLAGGRP = FLAGPILESOLVEFAILED;
        return PassEnd::Failed;
    }

    double MAXPILESETTLE = std::numeric_limits<double>::lowest();
    for (int i = 1; i <= run.PN; ++i)
        for (int p = 1; p <= run.POINTS; ++p)
            if (run.MODE3DISPC(i, p) > MAXPILESETTLE) MAXPILESETTLE = run.MODE3DISPC(i, p);

    double F[6], r[6], R[6], du[6];
    for (int i = 0; i < 6; ++i) {
        F[i] = run.CAPFORCE[i];
        r[i] = F[i];
    }
    // A head-curve mark of the first pass's last iteration stays: the second pass's piles stand
    // on the same axial curves, so it ends that pass at its first stop test.

    // No load, no displacement: the cap stays where it is. The force error would be 0/0 and
    // never pass, reporting a failure for a cap that has nothing to balance.
    if (norm6(F) == 0.0) {
        for (int i = 0; i < 6; ++i) u[i] = 0.0;
        engine.pileHeadDisplacements(run, u);
        return PassEnd::Converged;
    }

    for (int i = 0; i < 6; ++i) u[i] = STARTDISPLACEMENT;

    if (run.NLOAD < 1) {
        run.FLAGGRP = FLAGITERATIONLIMIT;
        return PassEnd::Failed;
    }

    // Failed solves of the trial displacements do not decide: only those at the final cap
    // displacement do.
    auto failed = std::make_unique<PileSolveFailures>();
    for (int J = 1; J <= run.NLOAD; ++J) {
        // The reaction at u and, for the tangent by forward differences, at u stepped in each
        // dof, each announced before it is formed; the piles share what the steps leave unchanged.
        double P[7][6], RP[7][6], d[7] = {};
        for (int k = 0; k <= 6; ++k)
            for (int i = 0; i < 6; ++i) P[k][i] = u[i];
        for (int k = 1; k <= 6; ++k) {
            const double s = k <= 3 ? 1.0e-4 : 1.0e-5;
            d[k] = std::fabs(u[k - 1]) > 1.0e-6 ? s * u[k - 1] / std::fabs(u[k - 1]) : s;
            P[k][k - 1] += d[k];
        }
        failed->clear();
        engine.capReactions(run, 7, P, RP, *failed, [&](int k) { DISPLAYSTEPINFOGRP(run.PN, J, k, 0.1, 0.1); });
        for (int i = 0; i < 6; ++i) R[i] = RP[0][i];
        for (int i = 0; i < 6; ++i) r[i] = J == 1 ? F[i] : F[i] - R[i];

        // Tangent column k from the step in dof k.
        double T[36];
        for (int k = 1; k <= 6; ++k)
            for (int i = 0; i < 6; ++i) T[i + (k - 1) * 6] = (RP[k][i] - R[i]) / d[k];

        double Tcopy[36];
        for (int i = 0; i < 36; ++i) Tcopy[i] = T[i];
        double DET = 0.0;
        FINDMATRIXDET(Tcopy, 6, DET);
        // A tangent that passes the determinant test but cannot be solved (a pivot that is zero or
        // not a number) is as singular.
        if (std::fabs(DET) <= SINGULARDET || !GAUSS_SOLVER(T, r, du, 6)) {
            run.FLAGGRP = FLAGSINGULARTANGENT;
            return PassEnd::Failed;
        }

        if (J == 1) {
            for (int i = 0; i < 6; ++i) u[i] = du[i];
        } else {
            const double factor = correctionFactor(J);
            for (int i = 0; i < 6; ++i) u[i] = u[i] + factor * du[i];
        }

        engine.pileHeadDisplacements(run, u);
        for (int i = 1; i <= run.PN; ++i)
            if (std::fabs(run.DISPPILEG(i, 1)) >= MAXPILESETTLE) run.FLAGGRP = FLAGHEADCURVEEXHAUSTED;

        const double TOLLOAD = norm6(r) / norm6(F);
        double YMAX = 0.0;
        for (int i = 0; i < 6; ++i)
            if (std::fabs(u[i]) > YMAX) YMAX = std::fabs(u[i]);
        DISPLAYRESULTSINFOGRP(YMAX, TOLLOAD);

        if (TOLLOAD <= run.TOL) return PassEnd::Converged;
        if (J >= run.NLOAD) {
            run.FLAGGRP = FLAGITERATIONLIMIT;
            return PassEnd::Failed;
        }
        if (YMAX >= run.MAXDISP) {
            run.FLAGGRP = FLAGDISPLACEMENTLIMIT;
            return PassEnd::Failed;
        }
        if (run.FLAGGRP == FLAGHEADCURVEEXHAUSTED) return PassEnd::Failed;
    }
    run.FLAGGRP = FLAGITERATIONLIMIT;
    return PassEnd::Failed;
}

}  // namespace

void TARNWIKSOLVERSUCCESSIVECORRECTION(GroupWorkArrays& run, GroupEngine& engine, std::string& problem) {
    double u[6] = {};
    for (double& v : run.CAPDISP) v = 0.0;
    for (auto* a : {&run.PILEDISPUVG, &run.PILEROTUVG, &run.PILEBMUVG, &run.PILESFUVG, &run.PILESRUVG,
                    &run.PILEDISPUWG, &run.PILEROTUWG, &run.PILEBMUWG, &run.PILESFUWG, &run.PILESRUWG})
        a->fill(0.0);
    run.PMG.fill(1.0);
    run.PYG.fill(1.0);
    run.TZG.fill(1.0);
    run.FAILEDSOLVES.clear();

    const bool twoPasses = run.PMOPTION == 2 || run.PMOPTION == 3;
    if (runPass(run, engine, u, problem) == PassEnd::Failed) return;

    const bool loaded = norm6(run.CAPFORCE) != 0.0;
    if (twoPasses && loaded) {
        for (int i = 0; i < 6; ++i) run.CAPDISP[i] = u[i];
        groupMultipliers(run, u);
        if (runPass(run, engine, u, problem) == PassEnd::Failed) return;
    }

    for (int i = 0; i < 6; ++i) run.CAPDISP[i] = u[i];
    engine.pileTopReaction(run, u, run.FAILEDSOLVES);
    run.FLAGGRP = run.FAILEDSOLVES.count > 0 ? FLAGPILESOLVEFAILED : FLAGCONVERGED;
}
