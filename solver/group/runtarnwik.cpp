/*
 * Takes one analysis from the model's global data to stored results and saved project files. An
 * accepted model is copied into a GroupWorkArrays, the solver iterates on that copy through the
 * given engine, and storeGroupResults copies the results back to the global tables. The outcome
 * flag is settled only after that copy, because a value that is not finite can still turn success
 * into failure. The settled flag then drives the display, the run-state flags and the caller's
 * hook, and saving comes last whether or not the run succeeded.
 */
#include "solver/group/runtarnwik.h"

#include <cmath>
#include <memory>

#include "model/calculatetotalvellisontforce.h"
#include "model/inputpara.h"
#include "model/saveprojectfiles.h"
#include "model/verifyinputfile.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "soil/engineprogress.h"
#include "solver/group/checkmodelforanalysis.h"
#include "solver/group/pilegroupengine.h"
#include "solver/group/tarnwiksolversuccessivecorrection.h"

// The counts are taken as they stand and bound the loops below, so they must fit the arrays.
// runAnalysis calls this only after checkModelForAnalysis has accepted the model.
void fillGroupWorkArrays(GroupWorkArrays& run) {
    run.NE = NE;
    run.NSTEP = NSTEP;
    run.NLOAD = NLOAD;
    run.POINTS = HEADCURVEPOINTS;
    run.TOL = TOL;
    run.MAXDISP = MAXDISP;
    run.STINC = STINC;
    run.PN = PILEN;
    run.HEADLEVEL = 0.0;
    run.PMOPTION = PMOPTION;
    run.PS = PILESECNUM;
    run.PLN = LAYERNO;
    run.LOADTYPE = DEFAULTCYCLELOADING;
    run.CYCLES = CYCLELOADNUMBER;
    // Clearing has to come before the loops below, or it would wipe what they copy.
    run.clear();

    for (int i = 1; i <= run.PN; ++i) {
        run.PXG(i) = PILEXG(i);
        run.PZG(i) = PILEZG(i);
        run.PLG(i) = PILELG(i);
        run.PAG(i) = PILEALPHAG(i);
        run.PBG(i) = PILEBETAG(i);
        run.PTG(i) = PILETYPEG(i);
        run.PMXX(i) = PMXC(i);
        run.PMZZ(i) = PMZC(i);
        run.PILEHBCARRAY(i) = BOUNDARYOPTIONARRAY(i);
        run.PILEHBCSPRINGARRAY(i) = PILEHEADSPRINGARRAY(i);
    }
    // These values are kept per section, not per pile; a pile finds its own through its type, as
    // in PDXS(PTG(i)).
    for (int s = 1; s <= run.PS; ++s) {
        run.PDXS(s) = PILEDXSECTION(s);
        run.PDZS(s) = PILEDZSECTION(s);
        run.PIXXS(s) = PILEIXXSECTION(s);
        run.PIZZS(s) = PILEIZZSECTION(s);
        run.PES(s) = PILEESECTION(s);
        run.P1S(s) = P1SECTION(s);
        run.P2S(s) = P2SECTION(s);
        run.P3S(s) = P3SECTION(s);
        run.P4S(s) = P4SECTION(s);
        run.P5S(s) = P5SECTION(s);
        run.PTS(s) = PTSECTION(s);
        run.STS(s) = STSECTION(s);
    }
    for (int k = 1; k <= run.PLN; ++k) {
        run.LTHK(k) = LAYERTHK(k);
        run.LT(k) = LAYERTYPE(k);
        run.LW(k) = WATERTABLE(k);
        // Rows are the soil parameters and columns the layers.
        for (int r = 1; r <= PYPARAROWS; ++r) run.SOILPROP(r, k) = PYPARA(r, k);
    }
}

namespace {

// A stored value is finite; anything else is stored as 0 and makes the run a failure.
double finiteOr0(double v, bool& allFinite) {
    if (std::isfinite(v)) return v;
    allFinite = false;
    return 0.0;
}

}  // namespace

// A bad value does not stop the copying: the remaining entries are still stored, and the return
// value tells whether all were finite.
bool storeGroupResults(const GroupWorkArrays& run) {
    bool allFinite = true;
    for (int k = 1; k <= 6; ++k) DISPTPILECAPGC(k) = finiteOr0(run.CAPDISP[k - 1], allFinite);
    const int nodes = run.NE + 1;
    vl::Array1<double, MAXPILES> AFORCERATIO;
    for (int i = 1; i <= run.PN; ++i) {
        // The profile keeps its shape and sign; its head takes the magnitude of the group's head force.
        const double head = std::fabs(run.FORCEPILEG(i, 1));
        const double first = std::fabs(run.PAFORCEG(i, 1));
        AFORCERATIO(i) = 1.0;
        // With a head force of -500 and a profile starting at 250, 200, the ratio is 2 and the
        // profile is stored as 500, 400. The ratio stays 1 where the head force is nearly zero,
        // the profile starts at zero or either is not finite, which avoids a division by zero and
        // leaves bad values for finiteOr0 to catch.
        if (head > 1e-8 && first > 0.0 && std::isfinite(head) && std::isfinite(first)) AFORCERATIO(i) = head / first;

        for (int k = 1; k <= 6; ++k) {
            DISPPILEGC(i, k) = finiteOr0(run.DISPPILEG(i, k), allFinite);
            FORCEPILEGC(i, k) = finiteOr0(run.FORCEPILEG(i, k), allFinite);
        }
        PMGC(i) = finiteOr0(run.PMG(i), allFinite);
        PYGC(i) = finiteOr0(run.PYG(i), allFinite);
        TZGC(i) = finiteOr0(run.TZG(i), allFinite);
    }
    // The tables of piles by node and by curve point are copied in their memory order, piles
    // innermost.
    for (int j = 1; j <= nodes; ++j)
        for (int i = 1; i <= run.PN; ++i) {
            PUPXGC(i, j) = finiteOr0(run.PUPXG(i, j), allFinite);
            PURXGC(i, j) = finiteOr0(run.PURXG(i, j), allFinite);
            YRXGC(i, j) = finiteOr0(run.YREFXG(i, j), allFinite);
            EDEPTHXGC(i, j) = finiteOr0(run.EDEPTHXG(i, j), allFinite);
            PUPZGC(i, j) = finiteOr0(run.PUPZG(i, j), allFinite);
            PURZGC(i, j) = finiteOr0(run.PURZG(i, j), allFinite);
            YRZGC(i, j) = finiteOr0(run.YREFZG(i, j), allFinite);
            EDEPTHZGC(i, j) = finiteOr0(run.EDEPTHZG(i, j), allFinite);
            DISPUV(i, j) = finiteOr0(run.PILEDISPUVG(i, j), allFinite);
            ROTUV(i, j) = finiteOr0(run.PILEROTUVG(i, j), allFinite);
            BMUV(i, j) = finiteOr0(run.PILEBMUVG(i, j), allFinite);
            SFUV(i, j) = finiteOr0(run.PILESFUVG(i, j), allFinite);
            SRUV(i, j) = finiteOr0(run.PILESRUVG(i, j), allFinite);
            DISPUW(i, j) = finiteOr0(run.PILEDISPUWG(i, j), allFinite);
            ROTUW(i, j) = finiteOr0(run.PILEROTUWG(i, j), allFinite);
            BMUW(i, j) = finiteOr0(run.PILEBMUWG(i, j), allFinite);
            SFUW(i, j) = finiteOr0(run.PILESFUWG(i, j), allFinite);
            SRUW(i, j) = finiteOr0(run.PILESRUWG(i, j), allFinite);
            // The product is tested rather than the factors, so an overflow in the scaling is
            // caught too.
            PAFORCE(i, j) = finiteOr0(run.PAFORCEG(i, j) * AFORCERATIO(i), allFinite);
        }
    for (int p = 1; p <= run.POINTS; ++p)
        for (int i = 1; i <= run.PN; ++i) {
            MODE3DISPCG(i, p) = finiteOr0(run.MODE3DISPC(i, p), allFinite);
            MODE3FORCECG(i, p) = finiteOr0(run.MODE3FORCEC(i, p), allFinite);
            MODE3DISPTG(i, p) = finiteOr0(run.MODE3DISPT(i, p), allFinite);
            MODE3FORCETG(i, p) = finiteOr0(run.MODE3FORCET(i, p), allFinite);
            MODE4TWISTG(i, p) = finiteOr0(run.MODE4TWIST(i, p), allFinite);
            MODE4TORQUEG(i, p) = finiteOr0(run.MODE4TORQUE(i, p), allFinite);
        }
    return allFinite;
}

namespace {

// Any outcome other than convergence sets all three to 0, even where an earlier run had left them
// at 1.
void setRunState(int flag) {
    const int ok = flag == FLAGCONVERGED ? 1 : 0;
    RESULTSFLAG = ok;
    RESULTSDISPLAY = ok;
    VIEW3DQUANTITY = ok;
}

}  // namespace

AnalysisOutcome runAnalysis(GroupEngine& engine, const RunEndSteps& beforeSave) {
    AnalysisOutcome outcome;
    // LOADRESULTANT becomes the solver's CAPFORCE further down, so it is brought up to date first.
    updateLoadResultant();

    // Checked before anything is solved: a model the solver cannot take (options beyond their
    // dialogs' ranges run for days or end with an untrue outcome) or one the project file could
    // not hold again is refused in words that say what to correct.
    if (!checkModelForAnalysis(outcome.message)) {
        // A refused model skips storeGroupResults, so the result tables keep what they held
        // before; the flags and the save below still follow.
        outcome.flag = FLAGMODELREFUSED;
    } else {
        auto work = std::make_unique<GroupWorkArrays>();
        GroupWorkArrays& run = *work;
        fillGroupWorkArrays(run);
        for (int k = 1; k <= 6; ++k) run.CAPFORCE[k - 1] = LOADRESULTANT(k);
        std::string problem;
        TARNWIKSOLVERSUCCESSIVECORRECTION(run, engine, problem);
        // Taken before the results are stored, since the test below needs to know whether the
        // solver itself reported convergence.
        outcome.flag = run.FLAGGRP;
        outcome.message = problem;
        // The order of the two conditions matters: storeGroupResults must run whatever the flag,
        // and with the operands swapped a failed solve would store nothing. Only a converged run
        // is downgraded here, so an earlier failure keeps its own flag and message.
        if (!storeGroupResults(run) && outcome.flag == FLAGCONVERGED) {
            outcome.flag = FLAGPILESOLVEFAILED;
            outcome.message = "The analysis produced a result that is not a number.";
        }
        // When pile solves fail at the final cap displacement, the solver sets the flag but gives
        // no text, so the first listed failure supplies it. A message from preparePass or from the
        // check above is kept.
        if (outcome.flag == FLAGPILESOLVEFAILED && outcome.message.empty() && run.FAILEDSOLVES.count > 0)
            outcome.message = pileSolveFailureText(run.FAILEDSOLVES.list(1));
    }
    // The flag is final from here on; the display, the run state and the hook all see the same
    // value.
    FLAGGRP = outcome.flag;
    DISPLAYSUMMARYINFOGRP(NOINPUTCHECK, outcome.flag);
    setRunState(outcome.flag);
    // The hook is optional, and calling an empty std::function would throw.
    if (beforeSave) beforeSave(outcome);

    // Every run ends by writing the project, the results only after a success: the project file
    // with the input as it stands and, after it, the companion that keeps what the file cannot.
    outcome.save = saveProjectFiles(PROJECTFILEPATH.trimmed());
    return outcome;
}

// The engine lives for this one run, so no buffers carry over to the next.
AnalysisOutcome RUNTARNWIK(const RunEndSteps& beforeSave) {
    PileGroupEngine engine;
    return runAnalysis(engine, beforeSave);
}
