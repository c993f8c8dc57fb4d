#pragma once
// What the group solver asks of the piles: the per-pass set-up, the cap reaction at a trial cap
// displacement, the pile-head displacements and the final pile results. The analysis binds the
// pile-group routines (PileGroupEngine); tests bind simple stand-ins.
#include <memory>
#include <string>

#include "solver/group/groupworkarrays.h"
#include "toolkit/base/threadpool.h"

class GroupEngine {
public:
    virtual ~GroupEngine() = default;
    // Start of a pass: soil resistance in x and in z, the pile transforms, the axial and torsion
    // head curves (into run's arrays), with the multipliers run.PMG and run.TZG. Returns what
    // could not be prepared (a pile without soil data or head curves), empty when all was.
    virtual std::string preparePass(GroupWorkArrays& run) = 0;
    // The reaction of all piles on the cap at the cap displacement u (CAPDOF order).
    virtual void capReaction(GroupWorkArrays& run, const double u[6], double R[6], PileSolveFailures& failed) = 0;
    // The reactions R[t] at the cap displacements u[t], t = 0 .. count - 1, each the one
    // capReaction gives, formed one after the other: before(t), when given, is called before the
    // reaction at u[t] is formed. failed lists the failed solves at u[0]. The piles may share work
    // between the displacements.
    virtual void capReactions(GroupWorkArrays& run, int count, const double (*u)[6], double (*R)[6],
                              PileSolveFailures& failed, vl::FunctionRef<void(int)> before = {}) {
        auto others = std::make_unique<PileSolveFailures>();
        for (int t = 0; t < count; ++t) {
            if (before) before(t);
            capReaction(run, u[t], R[t], t == 0 ? failed : *others);
        }
    }
    // Every pile's head displacements in its own axes for the cap displacement u, into run.DISPPILEG.
    virtual void pileHeadDisplacements(GroupWorkArrays& run, const double u[6]) = 0;
    // The final pile results at u: head displacements and forces, profiles, axial forces.
    virtual void pileTopReaction(GroupWorkArrays& run, const double u[6], PileSolveFailures& failed) = 0;
};
