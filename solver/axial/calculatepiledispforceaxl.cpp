/*
 * Turns solved node displacements into spring forces, then carries the head load down the pile,
 * each node's axial force starting from the one above.
 */
#include "solver/axial/calculatepiledispforceaxl.h"

void CALCULATEPILEDISPFORCEAXL(int NE, double /*pileLength*/, const EquationArray& DISPT, const NodeArray& KSS,
                               double KSEB, const NodeArray& /*NODEEA*/, double headLoad, NodeArray& PILEAXLF,
                               NodeArray& PILEVDISP, NodeArray& PILESKINF, double& PILETOEB) {
    // An element count that does not fit leaves the outputs as they were.
    if (!elementCountFits(NE)) return;
    const int toe = NE + 1;
    for (int i = 1; i <= toe; ++i) {
        PILEVDISP(i) = DISPT(i);
        PILESKINF(i) = PILEVDISP(i) * KSS(i);
    }
    PILETOEB = PILEVDISP(toe) * KSEB;
    PILEAXLF(1) = headLoad - PILESKINF(1);
    for (int i = 2; i <= toe; ++i) PILEAXLF(i) = PILEAXLF(i - 1) - PILESKINF(i);
}
