#pragma once
// The pile results at the converged cap displacement D: every pile's head displacements and
// head forces in its own axes, its displacement, rotation, bending moment, shear and soil
// reaction at every node of both lateral planes, and its axial force at every node. The same
// per-pile steps as the cap reaction (solvePileHead), plus one axial solve per pile for the
// force along it; no cap reaction is formed.
//
// Writes into `results`: DISPPILEG, FORCEPILEG (pile, PILEHEADDOF), the ten profiles
// PILEDISPUVG .. PILESRUWG in the lateral solver's own sign convention, and PAFORCEG,
// positive in compression like the axial head force. `results` may be the run that `in`
// reads: none of these arrays is an input. A plane that was not solved leaves its five
// profiles zero. Failed lateral solves and failed axial-force searches are listed in pile
// order; their arithmetic stands (zero profiles, or the axial search's last trial). The piles run
// on the thread pool, one PileHeadWork per thread; the results do not depend on their number.
#include "solver/group/calculatepilecaptopreaction.h"

void CALCULATEPILETOPREACTION(const PileHeadInputs& in, const Vector6& D, PileHeadWorkSet& work,
                              GroupWorkArrays& results, PileSolveFailures& failures);
