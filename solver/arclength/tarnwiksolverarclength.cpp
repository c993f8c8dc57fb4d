#include "solver/arclength/tarnwiksolverarclength.h"

#include <cmath>
#include <iostream>

#include "solver/lateral/arclengthcontrol.h"
#include "solver/lateral/convercheck.h"
#include "solver/numerics/findmatrixdet.h"
#include "solver/numerics/gauss_solver.h"

namespace {

constexpr double SINGULARDET = 0.001;

using Vec = double[6];

double dot6(const double a[6], const double b[6]) {
    double s = 0.0;
    for (int i = 0; i < 6; ++i) s += a[i] * b[i];
    return s;
}

double norm6(const double a[6]) { return std::sqrt(dot6(a, a)); }

void copy6(const double from[6], double to[6]) {
    for (int i = 0; i < 6; ++i) to[i] = from[i];
}

// Solves K x = b unless K is singular (its determinant, of a copy, within SINGULARDET of zero).
bool solveRegular(const Matrix6& K, const double b[6], double x[6]) {
    Matrix6 copy = K;
    double DET = 0.0;
    FINDMATRIXDET(copy.data, 6, DET);
    if (!(std::fabs(DET) > SINGULARDET)) return false;
    return GAUSS_SOLVER(K.data, b, x, 6);
}

}  // namespace

void TARNWIKSOLVERARCLENGTH(GroupWorkArrays& run, CapStiffnessEngine& engine, int& FLAG) {
    const double ARCLMAXF = 10.0;
    const double EPSSTEP = 1.0e-6;
    const int NITDES = 8;
    enum { NOROOT = 100, ACCEPTED = 101, OVERSHOOT = 102, ITERATIONLIMIT = 103, SINGULAR = 4001 };

    Vec F, D = {}, Fint = {}, R = {}, dF = {}, dR = {}, inc = {}, prev = {}, Dsave = {}, incSave = {}, FintSave = {};
    for (int i = 0; i < 6; ++i) {
        run.CAPDISP[i] = 0.0;
        F[i] = run.CAPFORCE[i];
    }
    const double FNORM = norm6(F);
    // No load, no displacement: the cap stays where it is. The error ratios would be 0/0 and
    // never pass, reporting a failure for a cap that has nothing to balance.
    if (FNORM == 0.0) {
        for (int k = 1; k <= run.PN; ++k)
            for (int j = 1; j <= 6; ++j) run.DISPPILEG(k, j) = run.FORCEPILEG(k, j) = 0.0;
        FLAG = ARCLENGTH_LOADREACHED;
        return;
    }
    if (!engine.prepare(run)) {
        FLAG = ARCLENGTH_NOSTIFFNESS;
        return;
    }
    FLAG = ARCLENGTH_STEPLIMIT;

    Matrix6 Kt, Ks;
    double LF = 0.0, LFSAVE = 0.0, ARCL = 0.0, ARCLMAX = 0.0;
    // The largest cap displacement of the last iteration, taken before a rejected step goes back.
    double YMAX = 0.0;
    for (int J = 1; J <= run.NLOAD; ++J) {
        if (J == 1) {
            engine.startStiffness(run, Kt);
            // A singular start leaves no arc: the first iteration finds it singular.
            if (solveRegular(Kt, F, dF)) ARCL = run.STINC * norm6(dF);
            ARCLMAX = ARCLMAXF * ARCL;
            // The head of a step table no line is written under.
            std::cout << "Step    Iter     Tol        LF       Max_Dispt      Force         ArcL" << std::endl;
        } else {
            engine.stepStiffness(run, D, Kt);
        }

        // Back to the last converged state with half the arc, its internal force included also
        // after an overshoot, so that the end-of-step test measures the state the cap is left in
        // and never takes an overshot force for the displacement it has gone back to.
        auto reject = [&] {
            ARCL = 0.5 * ARCL;
            LF = LFSAVE;
            copy6(Dsave, D);
            copy6(incSave, prev);
            copy6(FintSave, Fint);
        };

        int IFAIL = 0;
        for (int K = 1; K <= run.NSTEP; ++K) {
            for (double& x : dR) x = 0.0;
            if (!solveRegular(Kt, F, dF)) {
                IFAIL = SINGULAR;
                break;
            }
            double DL = 0.0;
            if (K == 1) {
                for (double& x : inc) x = 0.0;
                DL = arcLengthPredictor(ARCL, norm6(dF), dot6(dF, prev));
            } else {
                if (!solveRegular(Kt, R, dR)) {
                    IFAIL = SINGULAR;
                    break;
                }
                Vec c1;
                for (int i = 0; i < 6; ++i) c1[i] = inc[i] + dR[i];
                if (!arcLengthCorrector(dot6(dF, dF), 2.0 * dot6(dF, c1), dot6(c1, c1) - ARCL * ARCL, dot6(inc, c1),
                                        dot6(dF, inc), DL)) {
                    reject();
                    IFAIL = NOROOT;
                    break;
                }
            }

            LF = LF + DL;
            for (int i = 0; i < 6; ++i) {
                const double dD = dR[i] + DL * dF[i];
                D[i] += dD;
                inc[i] += dD;
                prev[i] = inc[i];
            }
            engine.stiffness(run, D, Ks, Kt);
            for (int i = 1; i <= 6; ++i) {
                double f = 0.0;
                for (int j = 1; j <= 6; ++j) f += Ks(i, j) * D[j - 1];
                Fint[i - 1] = f;
            }
            double TOLSTEP = 0.0;
            CONVERCHECKGRP(Fint, F, R, LF, TOLSTEP);
            YMAX = 0.0;
            for (double d : D) YMAX = std::fmax(YMAX, std::fabs(d));

            if (TOLSTEP <= EPSSTEP && LF <= 1.0) {
                ARCL = nextArcLength(ARCL, ARCLMAX, LF, LFSAVE, NITDES, K);
                LFSAVE = LF;
                copy6(D, Dsave);
                copy6(inc, incSave);
                copy6(Fint, FintSave);
                IFAIL = ACCEPTED;
                break;
            }
            // Between 1.0 and 1.001 the step iterates on.
            if (TOLSTEP <= EPSSTEP && LF > 1.001) {
                reject();
                IFAIL = OVERSHOOT;
                break;
            }
            if (K >= run.NSTEP) {
                reject();
                IFAIL = ITERATIONLIMIT;
                break;
            }
        }

        Vec miss;
        for (int i = 0; i < 6; ++i) miss[i] = F[i] - Fint[i];
        if (norm6(miss) / FNORM <= run.TOL) {
            copy6(D, run.CAPDISP);
            FLAG = ARCLENGTH_LOADREACHED;
            return;
        }
        if (J >= run.NLOAD) {
            FLAG = ARCLENGTH_STEPLIMIT;
            return;
        }
        if (YMAX >= run.MAXDISP) {
            FLAG = ARCLENGTH_DISPLIMIT;
            return;
        }
        if (IFAIL == SINGULAR) {
            FLAG = ARCLENGTH_SINGULAR;
            return;
        }
    }
}
