/*
 * Fills the head-response tables one pile at a time. The axial and torsion curves come first, and
 * only if they succeed are two lateral runs made, one per lateral mode. Both runs share one set of
 * work arrays, so each run's series is copied into the pile's table row before the next starts. A
 * pile that the lateral solver refuses has its rows zeroed and the loop goes on to the next pile,
 * while the returned outcome keeps the first failure.
 */
#include "solver/arclength/calculategrpstiffnessarray.h"

#include <memory>
#include <string>

#include "model/lateralplane.h"
#include "solver/arclength/toveksolvergrpmodelstiffness.h"

namespace {

using Row = vl::Array1<double, HEADCURVEPOINTS>;

// The lateral solver's work of one run, reused for every pile.
struct LateralRunWork {
    NodeArray PUP, PUR, YREF, EDEPTH, SIGMAV, PILEDISP, PILEROT, PILEBM, PILESF, PILESR, KSS, NODEEI;
    Row LOADFACTOR, DISPHEAD, ROTHEAD, MAXBM;
    Row TDISP, TSHEAR, TBM;  // the recorded series of the mode
};

}  // namespace

HeadCurveOutcome CALCULATEGRPSTIFFNESSARRAY(int NE, int NSTEP, int HEADPOINTNUM, double TOL, double MAXDISP,
                                            double firstStep, const GroupWorkArrays& run,
                                            std::span<const double> PUPYM, double mode1Displacement,
                                            double mode2Rotation, PileHeadResponseTables& T) {
    for (PileCurveTable* t : {&T.MODE1DISP, &T.MODE1SHEAR, &T.MODE1BM, &T.MODE2ROT, &T.MODE2SHEAR, &T.MODE2BM,
                              &T.MODE3DISPC, &T.MODE3FORCEC, &T.MODE3DISPT, &T.MODE3FORCET, &T.MODE4TWIST,
                              &T.MODE4TORQUE})
        t->fill(0.0);
    HeadCurveOutcome outcome;
    const int n = HEADPOINTNUM;
    // Tested before anything is computed, because n sizes the spans laid over rows of
    // HEADCURVEPOINTS values and PUPYM goes to the solver as a bare pointer without its length. A
    // negative PLN becomes a huge unsigned number in the cast and is refused here too.
    if (n < 2 || n > HEADCURVEPOINTS || PUPYM.size() < static_cast<std::size_t>(run.PLN)) {
        // These faults concern the whole run, so pile 1 stands for all of them, or 0 when there
        // are no piles.
        outcome.pile = run.PN > 0 ? 1 : 0;
        outcome.message = "The pile-head response tables need 2 to " + std::to_string(HEADCURVEPOINTS) +
                          " points and a p-multiplier for every soil layer";
        return outcome;
    }

    // One allocation serves every run, so nothing in it may be relied on after the next lateral
    // call.
    auto w = std::make_unique<LateralRunWork>();
    const int node[1] = {1};
    const double none[1] = {0.0};
    for (int k = 1; k <= run.PN; ++k) {
        HeadCurveOutcome pile = pileAxialTorsionCurves(run, k, NE, n, T.MODE3DISPC, T.MODE3FORCEC, T.MODE3DISPT,
                                                       T.MODE3FORCET, T.MODE4TWIST, T.MODE4TORQUE);
        if (pile.ok()) {
            const int s = run.PTG(k);  // a valid section: the axial curves have used it
            // The lateral modes are tabulated in plane UV, with that plane's width and inertia.
            const PlaneSection section =
                planeSection(LateralPlane::UV, run.PDXS(s), run.PDZS(s), run.PIXXS(s), run.PIZZS(s));
            const double L = run.PLG(k), width = section.width, I = section.inertia, E = run.PES(s);
            // The pile is handed over as a single segment of its full length with constant bending
            // stiffness.
            const double segL[1] = {L}, segEI[1] = {I * E};

            // One lateral run with both head values imposed, its series of the mode into row k.
            // The head shear and moment series are not cleared by the solver: points after its
            // last step keep the zeros set here.
            auto lateral = [&](bool displaced, double LH, double LM, PileCurveTable& X, PileCurveTable& V,
                               PileCurveTable& M) {
                for (Row* r : {&w->TDISP, &w->TSHEAR, &w->TBM, &w->DISPHEAD, &w->ROTHEAD}) r->fill(0.0);
                // TDISP takes whichever series is the abscissa of the mode: the head displacements
                // in mode 1, the head rotations in mode 2. The series of the value held at zero
                // goes to the spare row and is not tabulated.
                std::span<double> DISPHEAD(displaced ? w->TDISP.data : w->DISPHEAD.data, n);
                std::span<double> ROTHEAD(displaced ? w->ROTHEAD.data : w->TDISP.data, n);
                int steps = 0, status = 0;
                TOVEKSOLVERGRPMODELSTIFFNESS(
                    NE, NSTEP, n, TOL, MAXDISP, firstStep, L, width, I, E, 0.0, 0.0, 0, segL, segEI, HEADRIGID, 0.0,
                    run.PLN, run.LT.at(1), run.LW.at(1), run.LTHK.at(1), run.SOILPROP.column(1), run.LOADTYPE,
                    run.CYCLES, LH, LM, node, none, none, none, PUPYM.data(), w->PUP, w->PUR, w->YREF, w->EDEPTH,
                    w->SIGMAV, w->PILEDISP, w->PILEROT, w->PILEBM, w->PILESF, w->PILESR, w->KSS, w->NODEEI,
                    std::span<double>(w->LOADFACTOR.data, n), DISPHEAD, ROTHEAD, std::span<double>(w->MAXBM.data, n),
                    std::span<double>(w->TSHEAR.data, n), std::span<double>(w->TBM.data, n), steps, status);
                // Only a refusal counts as failure. A run that ends early still returns true, and
                // its table then ends in zero points, so a reader can't take point n as the
                // largest abscissa.
                if (status == PILESOLVE_REFUSED) return false;
                for (int j = 1; j <= n; ++j) {
                    X(k, j) = w->TDISP(j);
                    V(k, j) = w->TSHEAR(j);
                    M(k, j) = w->TBM(j);
                }
                return true;
            };
            // Mode 1 imposes the displacement with zero rotation, mode 2 the reverse. If mode 1 is
            // refused, mode 2 isn't run.
            if (!lateral(true, mode1Displacement, 0.0, T.MODE1DISP, T.MODE1SHEAR, T.MODE1BM) ||
                !lateral(false, 0.0, mode2Rotation, T.MODE2ROT, T.MODE2SHEAR, T.MODE2BM)) {
                // The axial and torsion rows are wiped as well, although they were made
                // successfully, so that a pile refused here doesn't keep part of its curves.
                for (PileCurveTable* t : {&T.MODE1DISP, &T.MODE1SHEAR, &T.MODE1BM, &T.MODE2ROT, &T.MODE2SHEAR,
                                          &T.MODE2BM, &T.MODE3DISPC, &T.MODE3FORCEC, &T.MODE3DISPT, &T.MODE3FORCET,
                                          &T.MODE4TWIST, &T.MODE4TORQUE})
                    for (int j = 1; j <= n; ++j) (*t)(k, j) = 0.0;
                pile.pile = k;
                pile.message = "Pile " + std::to_string(k) + ": the lateral solver refused its input";
            }
        }
        // Keeps the first failure only. If piles 2 and 5 fail, the outcome names pile 2, and piles
        // 3 and 4 are still tabulated.
        if (outcome.ok() && !pile.ok()) outcome = pile;
    }
    return outcome;
}
