/*
 * Answers the group solver's questions about how all the piles respond to a cap displacement.
 * preparePass has to come first in each pass: it fills the soil tables, the pile-head transforms
 * and the head curves that the later calls read. The reaction calls then turn trial cap
 * displacements into cap reactions, singly or in batches, while pileTopReaction forms the piles'
 * own response. The buffers and work objects belong to the engine and are reused from call to
 * call, so calls on one engine must not overlap.
 */
#include "solver/group/pilegroupengine.h"

#include <algorithm>

#include "soil/calculatepilenodepulayeredall.h"
#include "solver/group/calculategrpaxialtorsionloadarray.h"
#include "solver/group/calculatepiletopreaction.h"
#include "solver/group/calculateumatrixgrp.h"

namespace {

// The soil routine writes PN rows per node; the run's tables hold the model's capacity of rows.
void copyRows(const double* flat, int PN, int nodes, PileNodeTable& table) {
    // Node j of pile i sits at (i - 1) + (j - 1) * PN: with 3 piles, pile 2 at node 4 is entry 1 +
    // 9 = 10.
    for (int j = 1; j <= nodes; ++j)
        for (int i = 1; i <= PN; ++i) table(i, j) = flat[(i - 1) + static_cast<std::size_t>(j - 1) * PN];
}

// Soil resistance of every pile for the section widths of one direction.
bool soilResistance(GroupWorkArrays& run, const SectionArray& widths, std::vector<double>& flat,
                    std::vector<double>& NDPYPROPG, PileNodeTable& PUP, PileNodeTable& PUR, PileNodeTable& YREF,
                    PileNodeTable& EDEPTH, PileNodeTable& SIGMAV) {
    const int PN = run.PN, nodes = run.NE + 1;
    // The buffer flat holds five blocks of n values back to back, in the order PUP, PUR, YREF,
    // EDEPTH, SIGMAV. With 3 piles and 101 nodes n is 303, and EDEPTH starts at 909.
    const std::size_t n = static_cast<std::size_t>(PN) * nodes;
    // The soil routine writes every entry of both (or refuses, and they are cleared).
    flat.resize(5 * n);
    NDPYPROPG.resize(8 * n);
    // The order of the five output pointers has to match the copyRows calls below; swapping two
    // would fill the wrong tables without any error.
    const bool ok = CALCULATEPILENODEPULAYEREDALL(
        run.NE, PN, run.PTG.data, run.PLG.data, run.PS, widths.data, run.PLN, run.LT.data, run.LW.data,
        run.LTHK.data, run.SOILPROP.data, run.LOADTYPE, run.CYCLES, run.PMG.data, flat.data(), flat.data() + n,
        flat.data() + 2 * n, flat.data() + 3 * n, flat.data() + 4 * n, NDPYPROPG.data());
    // The buffer flat serves both directions and every pass, so after a refusal it could still
    // hold earlier values; zeros go into the tables instead.
    if (!ok) {
        std::fill(flat.begin(), flat.end(), 0.0);
        std::fill(NDPYPROPG.begin(), NDPYPROPG.end(), 0.0);
    }
    copyRows(flat.data(), PN, nodes, PUP);
    copyRows(flat.data() + n, PN, nodes, PUR);
    copyRows(flat.data() + 2 * n, PN, nodes, YREF);
    copyRows(flat.data() + 3 * n, PN, nodes, EDEPTH);
    copyRows(flat.data() + 4 * n, PN, nodes, SIGMAV);
    return ok;
}

Vector6 vector6(const double u[6]) {
    Vector6 v;
    for (int i = 1; i <= 6; ++i) v(i) = u[i - 1];
    return v;
}

}  // namespace

PileGroupEngine::PileGroupEngine()
    : UMATRIXALL(std::make_unique<PileMatrixTable>()),
      work(std::make_unique<CapReactionWork>()),
      pileWork(std::make_unique<PileHeadWorkSet>()) {}

PileGroupEngine::~PileGroupEngine() = default;

PileHeadInputs PileGroupEngine::inputs(const GroupWorkArrays& run) const {
    // The pointer into NDPYPROPXG may go stale when preparePass resizes the vector, so this bundle
    // is built anew for each call and should not be kept.
    return PileHeadInputs{run, run.PYG, NDPYPROPXG.data(), *UMATRIXALL, 0.1};
}

// Returns an empty string on success. The X direction runs first, and if it is refused the Z
// direction is not tried, nor are the transforms and head curves formed.
std::string PileGroupEngine::preparePass(GroupWorkArrays& run) {
    if (!soilResistance(run, run.PDXS, flat, NDPYPROPXG, run.PUPXG, run.PURXG, run.YREFXG, run.EDEPTHXG,
                        run.SIGMAVXG) ||
        !soilResistance(run, run.PDZS, flat, NDPYPROPZG, run.PUPZG, run.PURZG, run.YREFZG, run.EDEPTHZG,
                        run.SIGMAVZG))
        return "The soil resistance along the piles could not be computed from this model.";
    CALCULATEUMATRIXALLGRP(run.PN, run.HEADLEVEL, run.PXG, run.PZG, run.PAG, run.PBG, *UMATRIXALL);
    const HeadCurveOutcome curves = CALCULATEGRPAXIALTORSIONLOADARRAY(run);
    return curves.ok() ? std::string() : curves.message;
}

void PileGroupEngine::capReaction(GroupWorkArrays& run, const double u[6], double R[6], PileSolveFailures& failed) {
    Vector6 reaction;
    CALCULATEPILECAPTOPREACTION(inputs(run), vector6(u), *work, reaction, failed);
    for (int i = 1; i <= 6; ++i) R[i - 1] = reaction(i);
}

void PileGroupEngine::capReactions(GroupWorkArrays& run, int count, const double (*u)[6], double (*R)[6],
                                   PileSolveFailures& failed, vl::FunctionRef<void(int)> before) {
    // In chunks the cap-reaction work holds; one chunk for the group solver's seven.
    for (int first = 0; first < count; first += MAXCAPTRIALS) {
        // The last chunk may be short: with room for 7 trials, a count of 10 would run as 7 and
        // then 3.
        const int n = std::min(MAXCAPTRIALS, count - first);
        Vector6 D[MAXCAPTRIALS], reaction[MAXCAPTRIALS];
        for (int t = 0; t < n; ++t) D[t] = vector6(u[first + t]);
        // The callee counts trials within its chunk, while the caller expects its own index, hence
        // first + t. The callback may be empty and is tested before use.
        auto announce = [&](int t) {
            if (before) before(first + t);
        };
        if (first == 0) {
            capReactionsAtTrials(inputs(run), n, D, *work, reaction, failed, announce);
        } else {
            // Failures reported by later chunks go to a list that is dropped, so the caller's list
            // holds those of the first chunk, the one that contains trial 0.
            auto others = std::make_unique<PileSolveFailures>();
            capReactionsAtTrials(inputs(run), n, D, *work, reaction, *others, announce);
        }
        for (int t = 0; t < n; ++t)
            for (int i = 1; i <= 6; ++i) R[first + t][i - 1] = reaction[t](i);
    }
}

// Must follow each change of the cap displacement: the solver compares component 1 of every pile
// with the largest displacement on the axial head curves.
void PileGroupEngine::pileHeadDisplacements(GroupWorkArrays& run, const double u[6]) {
    double PILEDEFOR[6];
    for (int k = 1; k <= run.PN; ++k) {
        pileHeadDisplacementsOf(k, run.PN, *UMATRIXALL, u, PILEDEFOR);
        for (int j = 1; j <= 6; ++j) run.DISPPILEG(k, j) = PILEDEFOR[j - 1];
    }
}

void PileGroupEngine::pileTopReaction(GroupWorkArrays& run, const double u[6], PileSolveFailures& failed) {
    CALCULATEPILETOPREACTION(inputs(run), vector6(u), *pileWork, run, failed);
}
