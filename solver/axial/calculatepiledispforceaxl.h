#pragma once
// Node results of the axial bar model from its final displacements.
#include "solver/lateral/pilefemodel.h"

// From the node displacements DISPT (m, equations 1 .. NE + 1), the secant shaft springs KSS
// and toe spring KSEB (kN/m) and the head load (kN): PILEVDISP the node displacements,
// PILESKINF the shaft force mobilised at each node (KSS times displacement), PILETOEB the toe
// force, and PILEAXLF the axial force just below each node, the head load less the shaft
// forces of the nodes down to it. The toe force is reported beside the axial force, not
// subtracted from it. The pile length and the node rigidities NODEEA are taken and not read.
void CALCULATEPILEDISPFORCEAXL(int NE, double pileLength, const EquationArray& DISPT, const NodeArray& KSS,
                               double KSEB, const NodeArray& NODEEA, double headLoad, NodeArray& PILEAXLF,
                               NodeArray& PILEVDISP, NodeArray& PILESKINF, double& PILETOEB);
