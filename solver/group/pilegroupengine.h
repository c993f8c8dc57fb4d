#pragma once
// The piles of the model as the group solver sees them: the lateral soil resistance of every
// pile in both directions, the pile-head transforms and head curves at the start of a pass, and
// for a cap displacement every pile's lateral, axial and torsional response.
#include <memory>
#include <string>
#include <vector>

#include "solver/group/calculatepilecaptopreaction.h"
#include "solver/group/groupengine.h"

class PileGroupEngine : public GroupEngine {
public:
    PileGroupEngine();
    ~PileGroupEngine() override;

    std::string preparePass(GroupWorkArrays& run) override;
    void capReaction(GroupWorkArrays& run, const double u[6], double R[6], PileSolveFailures& failed) override;
    void capReactions(GroupWorkArrays& run, int count, const double (*u)[6], double (*R)[6],
                      PileSolveFailures& failed, vl::FunctionRef<void(int)> before = {}) override;
    void pileHeadDisplacements(GroupWorkArrays& run, const double u[6]) override;
    void pileTopReaction(GroupWorkArrays& run, const double u[6], PileSolveFailures& failed) override;

private:
    PileHeadInputs inputs(const GroupWorkArrays& run) const;

    // The node p-y rows of all piles (PN rows, as the soil routine writes them) and the flat
    // node values of one direction before they go into the run's tables.
    std::vector<double> NDPYPROPXG, NDPYPROPZG, flat;
    std::unique_ptr<PileMatrixTable> UMATRIXALL;
    std::unique_ptr<CapReactionWork> work;
    std::unique_ptr<PileHeadWorkSet> pileWork;
};
