/*
 * Loads one pile at its head in steps and traces the head load against the head displacement.
 * PILEAXLSOLVER checks the input, prepares the pile model, copies out its capacities and passes it
 * to axialArcLengthRun, which solves for displacements and load factor together under a prescribed
 * arc length. A step that converges at or below the full load becomes the saved state; a rejected
 * one returns to that state with half the arc. Both functions share one AxialSolveWork, from which
 * the final springs and, once the full load is reached, the node results are taken.
 */
#include "solver/axial/pileaxlsolver.h"

#include <cmath>
#include <memory>

#include "solver/lateral/arclengthcontrol.h"
#include "solver/lateral/calculateinternalforce.h"
#include "solver/axial/calculatekstksspileaxl.h"
#include "solver/axial/calculatepiledispforceaxl.h"
#include "solver/axial/calculatestiffnessmatrixpileaxl.h"
#include "solver/lateral/convercheck.h"

bool axialRunLimitsAcceptable(int stepLimit, double firstStep, std::span<double> LOADFACTOR,
                              std::span<double> VDISPHEAD) {
    if (stepLimit < 1) return false;
    // The limit is at least 1 here, so the cast cannot turn a negative number into a huge size.
    if (LOADFACTOR.size() < static_cast<std::size_t>(stepLimit) ||
        VDISPHEAD.size() < static_cast<std::size_t>(stepLimit))
        return false;
    // An infinite or undefined first arc would carry undefined displacements into the springs
    // the run hands back.
    return std::isfinite(firstStep);
}

// DISPT is the total displacement, DISPINC the change since the step began and ITERDISP the change
// of one iteration; the SAVE arrays hold the last accepted step. The reference load must not be
// zero, because the closing load test divides by its magnitude.
int axialArcLengthRun(const AxialPileModel& pile, double referenceLoad, double springLoad, int NSTEP,
                      int stepLimit, double loadTolerance, double dispLimit, double firstStep, double pathScale,
                      std::span<double> LOADFACTOR, std::span<double> VDISPHEAD, int& steps, AxialSolveWork& w) {
    const int NE = pile.NE;
    const int n = NE + 1;
    const double ARCLMAXF = 10.0;
    const double EPSSTEP = 1.0e-6;
    const int NITDES = 2;

    for (EquationArray* v : {&w.DISPT, &w.DISPTSAVE, &w.DISPINC, &w.DISPINCSAVE, &w.DISPINCPREV, &w.ITERDISP,
                             &w.DU, &w.DUS, &w.EXTFORCE, &w.INTFORCE, &w.INTFORCESAVE, &w.RESFORCE})
        clearEquations(*v, n);
    w.EXTFORCE(1) = referenceLoad;
    const double extNorm = std::fabs(referenceLoad);

    auto springs = [&] {
        return CALCULATEKSTKSSPILEAXL(pile, w.DISPT, springLoad, w.KST, w.KSS, w.KTEB, w.KSEB) == AxialStatus::Ok;
    };

    double LF = 0.0, LFSAVE = 0.0, ARCL = 0.0, ARCLMAX = 0.0;
    for (int J = 1; J <= stepLimit; ++J) {
        // A rejected step restores DISPT but leaves the springs and tangent of the abandoned
        // state, so both are evaluated again before each step.
        if (!springs()) return AXIALSOLVE_REFUSED;
        CALCULATESTIFFNESSMATRIXPILEAXL(pile.NODEEA, w.KST, w.KTEB, pile.PL, NE, w.KSTA);
        if (J == 1) {
            if (!COLSOL_SOLVERAXL(w.KSTA, w.EXTFORCE, w.DU, NE, w.skyline)) return AXIALSOLVE_NOCAPACITY;
            // The arc is measured against the linear response to the whole reference load: with
            // firstStep 0.02 it is as long as the displacements under 2 % of that load, and
            // ARCLMAX as long as those under 20 %.
            ARCL = firstStep * normEquations(w.DU, n);
            ARCLMAX = ARCLMAXF * ARCL;
        }

        // Back to the last accepted state with half the arc length, internal forces included,
        // so that the end-of-step test measures the state the pile is left in.
        auto reject = [&] {
            ARCL = 0.5 * ARCL;
            LF = LFSAVE;
            w.DISPT = w.DISPTSAVE;
            w.DISPINCPREV = w.DISPINCSAVE;
            w.INTFORCE = w.INTFORCESAVE;
        };

        for (int K = 1; K <= NSTEP; ++K) {
            clearEquations(w.DUS, n);
            // DU is the response to the whole reference load on the current tangent, so a load
            // factor change DL moves the pile by DL times DU. It is solved again in each iteration
            // because the tangent has changed.
            if (!colsolFactoriseAxl(w.KSTA, NE, w.skyline) || !colsolSolve(w.skyline, w.EXTFORCE, w.DU)) {
                reject();
                break;
            }
            double DL = 0.0;
            if (K == 1) {
                // The step's increment restarts from zero, while DISPINCPREV still holds that of
                // the last accepted step; its product with DU shows whether the tangent response
                // points onward or back along the path.
                clearEquations(w.DISPINC, n);
                DL = arcLengthPredictor(ARCL, normEquations(w.DU, n), dotEquations(w.DISPINCPREV, w.DU, n));
            } else {
                if (!colsolSolve(w.skyline, w.RESFORCE, w.DUS)) {
                    reject();
                    break;
                }
                // The new increment c + DL DU must have length ARCL, which gives A1 DL² + A2 DL +
                // A3 = 0. A4 + A5 DL is the product of the old and new increments, which tells the
                // two roots apart. With a single equation, DU = 2, c = 3 and ARCL = 5 give A1 = 4,
                // A2 = 12, A3 = -16 and so DL = 1 or -4.
                double A1 = 0.0, A2 = 0.0, A3 = 0.0;
                for (int i = 1; i <= n; ++i) {
                    const double c = w.DISPINC(i) + w.DUS(i);
                    A1 += w.DU(i) * w.DU(i);
                    A2 += c * w.DU(i);
                    A3 += c * c;
                }
                A2 = 2.0 * A2;
                A3 = A3 - ARCL * ARCL;
                const double A4 = dotEquations(w.DISPINC, w.DUS, n) + dotEquations(w.DISPINC, w.DISPINC, n);
                const double A5 = dotEquations(w.DISPINC, w.DU, n);
                if (!arcLengthCorrector(A1, A2, A3, A4, A5, DL)) {
                    reject();
                    break;
                }
            }

            LF = LF + DL;
            for (int i = 1; i <= n; ++i) {
                w.ITERDISP(i) = DL * w.DU(i) + w.DUS(i);
                w.DISPT(i) = w.DISPT(i) + w.ITERDISP(i);
                w.DISPINC(i) = w.DISPINC(i) + w.ITERDISP(i);
                w.DISPINCPREV(i) = w.DISPINC(i);
            }
            // The springs read DISPT, so it must be updated first. Secant springs times total
            // displacements give the internal forces of this state; the tangent matrix serves only
            // the next iteration's solves.
            if (!springs()) return AXIALSOLVE_REFUSED;
            CALCULATESTIFFNESSMATRIXPILEAXL(pile.NODEEA, w.KSS, w.KSEB, pile.PL, NE, w.KSSA);
            CALCULATESTIFFNESSMATRIXPILEAXL(pile.NODEEA, w.KST, w.KTEB, pile.PL, NE, w.KSTA);
            CALCULATEINTERNALFORCEAXL(w.KSSA, w.DISPT, w.INTFORCE, NE);
            double TOLSTEP = 0.0;
            CONVERCHECKAXL(NE, w.INTFORCE, w.EXTFORCE, w.RESFORCE, LF, TOLSTEP);

            // Equilibrium alone is not enough: after an accepted 0.95, a step converging at 1.05
            // is rejected and tried again with half the arc, so the path closes in on the full
            // load from below.
            if (TOLSTEP <= EPSSTEP && LF <= 1.0) {
                // This call must come before LFSAVE is overwritten, as it takes the load factors
                // at both ends of the step.
                ARCL = nextArcLength(ARCL, ARCLMAX, LF, LFSAVE, NITDES, K);
                LFSAVE = LF;
                w.DISPTSAVE = w.DISPT;
                w.DISPINCSAVE = w.DISPINC;
                w.INTFORCESAVE = w.INTFORCE;
                break;
            }
            if (TOLSTEP <= EPSSTEP || K >= NSTEP) {  // beyond the full load, or out of iterations
                reject();
                break;
            }
        }

        LOADFACTOR[J - 1] = LF * pathScale;
        VDISPHEAD[J - 1] = w.DISPT(1);
        // The residual is taken against the full load, not the load reached so far. In equilibrium
        // at LF = 0.98 it is about 0.02 of the reference load, which ends the run for a tolerance
        // of 0.02 or more.
        double residual = 0.0, YMAX = 0.0;
        for (int i = 1; i <= n; ++i) {
            const double r = w.EXTFORCE(i) - w.INTFORCE(i);
            residual += r * r;
            YMAX = std::fmax(YMAX, std::fabs(w.DISPT(i)));
        }
        const double TOLLOAD = std::sqrt(residual) / extNorm;
        steps = J;
        // The order decides the status when several limits are met at once: the load comes first,
        // and a last permitted step that also reaches dispLimit reports the step limit.
        if (TOLLOAD <= loadTolerance) return AXIALSOLVE_LOADREACHED;
        if (J >= stepLimit) return AXIALSOLVE_STEPLIMIT;
        if (YMAX >= dispLimit) return AXIALSOLVE_DISPLIMIT;
    }
    return AXIALSOLVE_STEPLIMIT;
}

void PILEAXLSOLVER(int NE, int NSTEP, int stepLimit, double loadTolerance, double dispLimit, double firstStep,
                   int installationType, double PL, double D, double E, double P1, double P2, double P3,
                   double P4, int LAYERNO, const int* LAYERTYPE, int sectionShape, const int* WATERTABLE,
                   const double* LAYERTHK, const double* PYPARA, double P, NodeArray& SIGMAV,
                   NodeArray& PILEVDISP, NodeArray& PILESKINF, double& PILETOEB, NodeArray& PILEAXLF,
                   NodeArray& KSS, double& KSEB, NodeArray& NODEEA, std::span<double> LOADFACTOR,
                   std::span<double> VDISPHEAD, NodeArray& MAXSHAFTFRICTION, double& MAXENDBEARING,
                   int& steps, int& status) {
    for (NodeArray* a : {&SIGMAV, &PILEVDISP, &PILESKINF, &PILEAXLF, &NODEEA, &MAXSHAFTFRICTION}) a->fill(0.0);
    PILETOEB = MAXENDBEARING = 0.0;
    for (double& x : LOADFACTOR) x = 0.0;
    for (double& x : VDISPHEAD) x = 0.0;
    status = AXIALSOLVE_REFUSED;
    // A step limit below 1 asks for the pile's own values alone; nothing else is written, the
    // springs included, which only a step evaluates.
    const bool noStep = stepLimit < 1;
    if (!noStep) {
        steps = 0;
        KSS.fill(0.0);
        KSEB = 0.0;
        if (!axialRunLimitsAcceptable(stepLimit, firstStep, LOADFACTOR, VDISPHEAD) || !std::isfinite(P))
            return;
    }

    auto pile = std::make_unique<AxialPileModel>();
    // The fixed -1.0 prepares the compression form whatever the sign of P, which keeps the end
    // bearing for output; the direction of loading reaches the springs later, through springLoad.
    if (prepareAxialPile(NE, installationType, PL, D, E, P1, P2, P3, P4, LAYERNO, LAYERTYPE, sectionShape,
                         WATERTABLE, LAYERTHK, PYPARA, -1.0, *pile) != AxialStatus::Ok)
        return;
    const int nodes = NE + 1;
    double shaftCapacity = 0.0;
    for (int i = 1; i <= nodes; ++i) {
        SIGMAV(i) = pile->SIGMAV(i);
        MAXSHAFTFRICTION(i) = pile->MAXSHAFTFRICTION(i);
        NODEEA(i) = pile->NODEEA(i);
        shaftCapacity += MAXSHAFTFRICTION(i);
    }
    MAXENDBEARING = pile->endBearing;
    if (noStep) {
        status = AXIALSOLVE_NOSTEP;
        return;
    }

    if (P == 0.0) {
        status = AXIALSOLVE_NOLOAD;
        return;
    }
    // A pulled pile hangs on its shaft alone.
    const double capacity = P > 0.0 ? shaftCapacity : shaftCapacity + MAXENDBEARING;
    // Written as a negated comparison so that an undefined capacity is stopped too. With no shaft
    // resistance and 300 kN of end bearing, a push goes on to the solver while a pull ends here.
    if (!(capacity > 0.0)) {
        status = AXIALSOLVE_NOCAPACITY;
        return;
    }

    auto work = std::make_unique<AxialSolveWork>();
    // P serves both as the reference load and as the sign that switches the toe. With a path scale
    // of 1.0, LOADFACTOR holds fractions of P rather than forces.
    status = axialArcLengthRun(*pile, P, P, NSTEP, stepLimit, loadTolerance, dispLimit, firstStep, 1.0,
                               LOADFACTOR, VDISPHEAD, steps, *work);
    // A refusal can come after some steps have been recorded, so the path is cleared to keep a
    // partial curve from being read as a result.
    if (status == AXIALSOLVE_NOCAPACITY || status == AXIALSOLVE_REFUSED) {
        for (double& x : LOADFACTOR) x = 0.0;
        for (double& x : VDISPHEAD) x = 0.0;
        steps = 0;
        // Refused input leaves nothing to read, the pile's own values included.
        if (status == AXIALSOLVE_REFUSED) {
            for (NodeArray* a : {&SIGMAV, &NODEEA, &MAXSHAFTFRICTION}) a->fill(0.0);
            MAXENDBEARING = 0.0;
        }
        return;
    }
    // Reached with 204, 205 or 206, so the secant springs are handed back even when the node
    // results stay zero.
    for (int i = 1; i <= nodes; ++i) KSS(i) = work->KSS(i);
    KSEB = work->KSEB;
    if (status == AXIALSOLVE_LOADREACHED)
        CALCULATEPILEDISPFORCEAXL(NE, pile->PL, work->DISPT, work->KSS, work->KSEB, pile->NODEEA, P, PILEAXLF,
                                  PILEVDISP, PILESKINF, PILETOEB);
}
