/*
 * Runs one single-pile analysis from the model's globals to SINGLEPILERESULTS. RUNANALYSIS checks
 * the sizes, copies loads and layers into plain vectors and passes them to solveSinglePile, which
 * searches for the head displacement that matches the head force. PILE_FORCE then derives the node
 * results from that solve, and these are stored together with the two soil arrays the solve
 * supplies directly.
 */
#include "legacy/runanalysis.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "legacy/legacyids.h"
#include "legacy/pile_force.h"
#include "model/capacities.h"
#include "model/inputpara.h"
#include "solver/arclength/toveksolvergrpmodelstiffness.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/dialogs/fields/imagefield.h"

namespace {

// What the solve leaves for the end forces.
struct SinglePileSolve {
    // DISPT alternates displacement and rotation, two per node, as PILE_FORCE reads it; EI has one
    // value per element and the other three one per node.
    std::vector<double> DISPT, EI, KSS, PU1, SIGMAV1;
};

// The older lateral solve prescribes the head displacement; the single pile is loaded by a head
// force. The head displacement whose head shear is that force is found by secant steps, each a
// whole solve under the head moment (free head) or the head condition, with the node loads
// below the head.
SinglePileSolve solveSinglePile(int N, std::span<const double> B, int layers, const std::vector<double>& LAYERTHK1,
                                const std::vector<double>& PYPARA1, const std::vector<int>& WATERTABLE1,
                                const std::vector<int>& LAYERTYPE1) {
    // The pile's bending segments; none means the whole pile at E I.
    const int segments = std::clamp(PILESEGNUM, 0, MAXPILESEGMENTS);
    std::vector<double> segL, segValue;
    for (int k = 1; k <= segments; ++k) {
        segL.push_back(PILESEGLENGTH(k));
        segValue.push_back(SECTIONYIELDMOMENT(k));
    }
    int eiSwitch = NONLINEARPILE;
    if (segments == 0) {
        segL = {PL};
        segValue = {PILEE * PILEI};
        eiSwitch = 0;
    }
    int headCode = HEADPINNED;
    double headMoment = B[1];
    if (BOUNDARYOPTION == 1) {
        headCode = HEADRIGID;
        headMoment = 0.0;  // the rotation held at zero
    } else if (BOUNDARYOPTION == 2) {
        headCode = HEADSPRING;
        headMoment = 0.0;  // the cap the spring holds to does not turn
    }
    std::vector<int> dlNode;
    std::vector<double> dlH, dlM, dlDisp;
    // Starts at node 2 because B[0] and B[1], the head's force and moment, are applied separately.
    // Node i has its pair at 2i - 2 and 2i - 1, so node 2 reads B[2] and B[3].
    for (int i = 2; i <= N + 1; ++i) {
        const double h = B[static_cast<std::size_t>(2 * i - 2)], m = B[static_cast<std::size_t>(2 * i - 1)];
        if (h == 0.0 && m == 0.0) continue;
        dlNode.push_back(i);
        dlH.push_back(h);
        dlM.push_back(m);
        dlDisp.push_back(0.0);
    }
    // Holds at least one entry, so the vector is not empty when there are no layers.
    std::vector<double> pm(static_cast<std::size_t>(std::max(layers, 1)), 1.0);
    for (int k = 1; k <= layers; ++k) pm[static_cast<std::size_t>(k - 1)] = PMARRAY(k);

    const int stepLimit = std::max(NLOAD, 1);
    std::vector<double> LF(static_cast<std::size_t>(stepLimit)), DH(LF), RH(LF), MAXBM(LF), SH(LF), BH(LF);
    NodeArray PUPEAK, PURES, YREF, EDEPTH, SIGMAV, disp, rot, bm, sf, sr, kss, nodeEI;
    int steps = 0, status = 0;
    // Every call overwrites the captured arrays and status, so after the search they describe the
    // last displacement tried, not the best one.
    const auto shearAt = [&](double headDisplacement) {
        TOVEKSOLVERGRPMODELSTIFFNESS(N, NSTEP, stepLimit, TOL, MAXDISP, STINC, PL, PILED, PILEI, PILEE, PILEBATTER,
                                     SURFACEANGLE, eiSwitch, segL, segValue, headCode, PILEHEADSPRING, layers,
                                     LAYERTYPE1.data(), WATERTABLE1.data(), LAYERTHK1.data(), PYPARA1.data(),
                                     DEFAULTCYCLELOADING, CYCLELOADNUMBER, headDisplacement, headMoment, dlNode, dlH,
                                     dlM, dlDisp, pm.data(), PUPEAK, PURES, YREF, EDEPTH, SIGMAV, disp, rot, bm, sf,
                                     sr, kss, nodeEI, LF, DH, RH, MAXBM, SH, BH, steps, status);
        return sf(1);
    };
    const double H = B[0];
    // Relative to the head force, with a floor for small ones: H = 500 allows 0.0005, H = 0.2
    // allows 0.000001.
    const double tolerance = std::max(std::abs(H), 1.0) * 1e-6;
    double y0 = 0.0, f0 = shearAt(y0) - H;
    double y1 = H >= 0.0 ? 0.001 : -0.001;
    // When zero displacement already gives the head force, the loop is skipped and the results are
    // those of that first solve.
    for (int iteration = 0; iteration < 50 && std::abs(f0) > tolerance; ++iteration) {
        const double f1 = shearAt(y1) - H;
        // Equal residuals would make the secant step below divide by zero.
        if (status != PILESOLVE_CONVERGED || std::abs(f1) <= tolerance || f1 == f0) break;
        // For example, residuals of -100 at 0 and -60 at 0.001 give 0.001 + 60 * 0.001 / 40 =
        // 0.0025.
        const double y2 = y1 - f1 * (y1 - y0) / (f1 - f0);
        y0 = y1;
        f0 = f1;
        y1 = y2;
    }

    SinglePileSolve s;
    for (int i = 1; i <= N + 1; ++i) {
        s.DISPT.push_back(disp(i));
        s.DISPT.push_back(rot(i));
        s.KSS.push_back(kss(i));
        s.PU1.push_back(PUPEAK(i));
        s.SIGMAV1.push_back(SIGMAV(i));
    }
    // An element takes the value of its upper node, so the toe's is left out.
    for (int i = 1; i <= N; ++i) s.EI.push_back(nodeEI(i));
    return s;
}

}  // namespace

void RUNANALYSIS() {
    const int N = NE;
    // N elements need N + 1 nodes, hence one less than MAXNODES.
    if (N < 1 || N > MAXNODES - 1 || !(PL > 0.0)) {
        WDebugText("RUNANALYSIS refused: NE = " + std::to_string(N) + ", pile length " + std::to_string(PL));
        return;
    }
    const int layers = std::clamp(LAYERNO, 0, MAXLAYERS);
    std::vector<double> B(static_cast<std::size_t>(2 * N + 2));
    for (int i = 1; i <= 2 * N + 2; ++i) B[static_cast<std::size_t>(i - 1)] = LOADINPUT(i);
    std::vector<double> LAYERTHK1, PYPARA1;
    std::vector<int> WATERTABLE1, LAYERTYPE1;
    for (int i = 1; i <= layers; ++i) {
        LAYERTHK1.push_back(LAYERTHK(i));
        // Laid out layer by layer, PYPARAROWS values each: with 8 rows, layer 2 begins at index 8.
        for (int j = 1; j <= PYPARAROWS; ++j) PYPARA1.push_back(PYPARA(j, i));
        WATERTABLE1.push_back(WATERTABLE(i));
        LAYERTYPE1.push_back(LAYERTYPE(i));
    }

    // The bar is full before anything is computed; it is not moved again.
    WDialogPutProgressBar(singlepile::ProgressBar, 100, 0);
    const SinglePileSolve solve = solveSinglePile(N, B, layers, LAYERTHK1, PYPARA1, WATERTABLE1, LAYERTYPE1);

    const std::size_t nodes = static_cast<std::size_t>(N) + 1;
    std::vector<double> DISPL1(nodes), ROT1(nodes), BM1(nodes), SF1(nodes), DP1(nodes), SR1(nodes);
    PILE_FORCE(solve.DISPT, PL, N, DISPL1, ROT1, BM1, SF1, solve.EI, solve.KSS, DP1, SR1);
    SinglePileResults& r = SINGLEPILERESULTS;
    for (int i = 1; i <= N + 1; ++i) {
        const std::size_t k = static_cast<std::size_t>(i - 1);
        r.DISPL(i) = DISPL1[k];
        r.ROT(i) = ROT1[k];
        r.BM(i) = BM1[k];
        r.SF(i) = SF1[k];
        r.DP(i) = DP1[k];
        r.SR(i) = SR1[k];
        r.PUC(i) = solve.PU1[k];
        r.SIGMAVC(i) = solve.SIGMAV1[k];
    }
}
