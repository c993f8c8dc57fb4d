/*
 * Computes the soil data of one pile's nodes once, hands them to the shared lateral solver and
 * fills the head tables while that solver runs. The recorder holds views into the caller's tables,
 * so each finished load step is written straight into them and nothing is copied back afterwards.
 * Input checks, the soil computation and the solve follow in that order, and a refusal at any of
 * them ends in the same clearing of the outputs.
 */
#include "solver/arclength/toveksolvergrpmodelstiffness.h"

#include <cmath>
#include <memory>

#include "soil/calculatepilenodepulayered.h"
#include "solver/lateral/toveksolvergrpmodelstiffnessv2.h"

namespace {

// The six step tables of the pile head, entry J for load step J of the current pass.
class HeadStepTables : public LateralStepRecorder {
public:
    HeadStepTables(int nodes, int stepLimit, std::span<double> LOADFACTOR, std::span<double> DISPHEAD,
                   std::span<double> ROTHEAD, std::span<double> MAXBM, std::span<double> SHEARHEAD,
                   std::span<double> BMHEAD)
        : nodes_(nodes), stepLimit_(stepLimit), LOADFACTOR_(LOADFACTOR), DISPHEAD_(DISPHEAD), ROTHEAD_(ROTHEAD),
          MAXBM_(MAXBM), SHEARHEAD_(SHEARHEAD), BMHEAD_(BMHEAD) {}

    // The head shear and moment are not cleared: what a pass does not reach keeps its value.
    void passStarts() override {
        // A pass that ends after fewer steps than the one before it would otherwise leave that
        // pass's entries behind its own last step.
        for (int J = 0; J < stepLimit_; ++J) LOADFACTOR_[J] = DISPHEAD_[J] = ROTHEAD_[J] = MAXBM_[J] = 0.0;
    }

    void stepEnds(int J, int stepStatus, double LF, const EquationArray& DISPT, const NodeArray& PILEDISP,
                  const NodeArray& PILEROT, const NodeArray& PILEBM, const NodeArray& PILESF) override {
        // Steps count from 1 and the tables from 0, so step 1 fills entry 0.
        const int j = J - 1;
        LOADFACTOR_[j] = LF;
        // These two values last only when the very first step is rejected: an accepted step
        // replaces them with the node results, and a later rejected step with the entries before
        // it.
        DISPHEAD_[j] = DISPT(1);
        ROTHEAD_[j] = DISPT(2);
        if (stepStatus == PILESOLVE_STEPACCEPTED) {
            // The sign is dropped here but kept in the head moment: node moments of -120 and 80
            // give 120.
            double largest = std::fabs(PILEBM(1));
            for (int i = 2; i <= nodes_; ++i)
                if (std::fabs(PILEBM(i)) > largest) largest = std::fabs(PILEBM(i));
            MAXBM_[j] = largest;
            SHEARHEAD_[j] = PILESF(1);
            BMHEAD_[j] = PILEBM(1);
            DISPHEAD_[j] = PILEDISP(1);
            ROTHEAD_[j] = PILEROT(1);
        } else if (J > 1) {
            // Copies chain through consecutive rejections: if steps 3 and 4 are rejected after
            // step 2 was accepted, both show step 2's values. This relies on the steps being
            // reported in rising order.
            MAXBM_[j] = MAXBM_[j - 1];
            SHEARHEAD_[j] = SHEARHEAD_[j - 1];
            BMHEAD_[j] = BMHEAD_[j - 1];
            DISPHEAD_[j] = DISPHEAD_[j - 1];
            ROTHEAD_[j] = ROTHEAD_[j - 1];
        }
    }

private:
    int nodes_, stepLimit_;
    std::span<double> LOADFACTOR_, DISPHEAD_, ROTHEAD_, MAXBM_, SHEARHEAD_, BMHEAD_;
};

}  // namespace

void TOVEKSOLVERGRPMODELSTIFFNESS(int NE, int NSTEP, int stepLimit, double TOL, double MAXDISP, double firstStep,
                                  double pileLength, double b, double I, double E, double batterAngle,
                                  double slopeAngle, int EISWITCH, std::span<const double> PILESEGL,
                                  std::span<const double> PILESEGBMEI, int headCode, double headSpring,
                                  int LAYERNO, const int* LAYERTYPE, const int* WATERTABLE, const double* LAYERTHK,
                                  const double* PYPARA, int loadType, int cycles, double LH, double LM,
                                  std::span<const int> DLNODE, std::span<const double> DLH,
                                  std::span<const double> DLM, std::span<const double> DLDISP,
                                  const double* PMARRAY, NodeArray& PUPEAK, NodeArray& PURES, NodeArray& YREF,
                                  NodeArray& EDEPTH, NodeArray& SIGMAV, NodeArray& PILEDISP, NodeArray& PILEROT,
                                  NodeArray& PILEBM, NodeArray& PILESF, NodeArray& PILESR, NodeArray& KSS,
                                  NodeArray& NODEEI, std::span<double> LOADFACTOR, std::span<double> DISPHEAD,
                                  std::span<double> ROTHEAD, std::span<double> MAXBM, std::span<double> SHEARHEAD,
                                  std::span<double> BMHEAD, int& steps, int& status) {
    // Whole arrays are cleared, not just the pile's nodes, because the element count may itself be
    // the reason for refusing.
    auto refuse = [&] {
        for (NodeArray* a : {&PUPEAK, &PURES, &YREF, &EDEPTH, &SIGMAV, &PILEDISP, &PILEROT, &PILEBM, &PILESF,
                             &PILESR, &KSS, &NODEEI})
            a->fill(0.0);
        for (std::span<double> t : {LOADFACTOR, DISPHEAD, ROTHEAD, MAXBM})
            for (double& x : t) x = 0.0;
        steps = 0;
        status = PILESOLVE_REFUSED;
    };
    // The limit is tested first because a limit of 0 would fit even an empty table.
    const auto fits = [&](std::span<double> t) { return stepLimit >= 1 && t.size() >= static_cast<std::size_t>(stepLimit); };
    // The recorder indexes the tables without checking their length, so this has to come before
    // any step is recorded.
    if (!elementCountFits(NE) || !fits(LOADFACTOR) || !fits(DISPHEAD) || !fits(ROTHEAD) || !fits(MAXBM) ||
        !fits(SHEARHEAD) || !fits(BMHEAD))
        return refuse();

    // The node soil data do not change from pass to pass: one computation serves them all.
    const int nodes = NE + 1;
    auto rows = std::make_unique<double[]>(MAXNODES * PYPARAROWS);
    if (!CALCULATEPILENODEPULAYERED(NE, b, pileLength, batterAngle, slopeAngle, loadType, LAYERNO, LAYERTYPE,
                                    WATERTABLE, LAYERTHK, PYPARA, LH, PMARRAY, EDEPTH.at(1), rows.get(),
                                    PUPEAK.at(1), PURES.at(1), YREF.at(1), SIGMAV.at(1)))
        return refuse();
    auto NDPYPROP = std::make_unique<NodePyTable>();
    // The rows are packed by the pile's own node count, not by MAXNODES: with 10 elements there
    // are 11 nodes, and parameter 2 of node 3 sits at 2 + 1 * 11 = 13.
    for (int i = 1; i <= nodes; ++i)
        for (int k = 1; k <= PYPARAROWS; ++k) (*NDPYPROP)(i, k) = rows[(i - 1) + (k - 1) * nodes];

    HeadStepTables tables(nodes, stepLimit, LOADFACTOR, DISPHEAD, ROTHEAD, MAXBM, SHEARHEAD, BMHEAD);
    LateralSolveOptions options;
    options.NITDES = 3;
    // The options keep a plain pointer, so the recorder must outlive the solve.
    options.recorder = &tables;
    // The layer multipliers already went into the soil computation; passing anything but 1.0 here
    // would apply a second one.
    solveLateralPile(NE, NSTEP, stepLimit, TOL, MAXDISP, firstStep, pileLength, b, I, E, EISWITCH, PILESEGL,
                     PILESEGBMEI, headCode, headSpring, loadType, cycles, LH, LM, DLNODE, DLH, DLM, DLDISP, 1.0,
                     PUPEAK, PURES, YREF, EDEPTH, *NDPYPROP, PILEDISP, PILEROT, PILEBM, PILESF, PILESR, KSS, NODEEI,
                     steps, status, options);
    // By now the soil outputs are filled, so a refused solve has to clear them too. Other outcomes
    // keep what was computed.
    if (status == PILESOLVE_REFUSED) refuse();
}
