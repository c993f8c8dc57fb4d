#pragma once
// What the arc-length group solver asks of the piles: the secant and tangent stiffness of the
// rigid cap at a cap displacement. PileHeadStiffnessEngine reads them off the piles' tabulated
// head responses; tests bind simple stand-ins.
#include <memory>
#include <span>
#include <vector>

#include "solver/group/calculategrpaxialtorsionloadarray.h"
#include "solver/group/grouparrays.h"
#include "solver/group/groupworkarrays.h"
#include "solver/arclength/pileheadresponsetables.h"

class CapStiffnessEngine {
public:
    virtual ~CapStiffnessEngine() = default;
    // Before the first load step. false when the piles' stiffness cannot be made.
    virtual bool prepare(GroupWorkArrays& run) = 0;
    // The tangent cap stiffness before any cap displacement exists.
    virtual void startStiffness(GroupWorkArrays& run, Matrix6& Kt) = 0;
    // At the start of a later load step, at the cap displacement D (CAPDOF order): every pile's
    // head displacements into run.DISPPILEG (in the pile's own axes) and the tangent cap
    // stiffness. run.FORCEPILEG keeps the forces of the last iteration.
    virtual void stepStiffness(GroupWorkArrays& run, const double D[6], Matrix6& Kt) = 0;
    // In an iteration, at the cap displacement D: as stepStiffness, with the secant cap
    // stiffness, and every pile's head forces from its secant matrix into run.FORCEPILEG.
    virtual void stiffness(GroupWorkArrays& run, const double D[6], Matrix6& Ks, Matrix6& Kt) = 0;
};

// The piles of the run: their head-response tables in the four pile-head modes, made once in
// prepare with 50 elements per pile, tolerance 1e-5 and first arc 0.05 for the single-pile
// runs (NSTEP, POINTS and MAXDISP from the run), the lateral runs driven to the head
// displacement mode1Displacement (m) and the head rotation mode2Rotation (rad) with the layer
// p-multipliers PUPYM; then pile-head matrices read off the tables at each pile's head
// displacements and summed onto the cap through the piles' transforms.
class PileHeadStiffnessEngine : public CapStiffnessEngine {
public:
    PileHeadStiffnessEngine(std::span<const double> PUPYM, double mode1Displacement, double mode2Rotation);
    bool prepare(GroupWorkArrays& run) override;
    void startStiffness(GroupWorkArrays& run, Matrix6& Kt) override;
    void stepStiffness(GroupWorkArrays& run, const double D[6], Matrix6& Kt) override;
    void stiffness(GroupWorkArrays& run, const double D[6], Matrix6& Ks, Matrix6& Kt) override;
    // Why prepare failed: the first pile whose tables could not be made.
    const HeadCurveOutcome& outcome() const { return outcome_; }

private:
    void headDisplacements(GroupWorkArrays& run, const double D[6]);
    void capMatrices(GroupWorkArrays& run, Matrix6* Ks, Matrix6& Kt);

    std::vector<double> PUPYM_;
    double mode1Displacement_, mode2Rotation_;
    HeadCurveOutcome outcome_;
    std::unique_ptr<PileHeadResponseTables> tables_ = std::make_unique<PileHeadResponseTables>();
    std::unique_ptr<PileMatrixTable> UMATRIXALL_ = std::make_unique<PileMatrixTable>();
    std::unique_ptr<PileMatrixTable> SMATRIXALL_ = std::make_unique<PileMatrixTable>();
    std::unique_ptr<PileMatrixTable> SMATRIXTALL_ = std::make_unique<PileMatrixTable>();
    std::unique_ptr<PileArray> DISPH_ = std::make_unique<PileArray>(), DISPV_ = std::make_unique<PileArray>(),
                               ROTIN_ = std::make_unique<PileArray>(), TWIST_ = std::make_unique<PileArray>();
};
