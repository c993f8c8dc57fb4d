#pragma once
// Soil springs of the axial bar model: for every node a tangent and a secant shaft spring from
// its t-z curve, and for the toe a tangent and a secant spring from the q-z curve, at the
// magnitude of the current node displacements. Springs are node forces per unit displacement
// (kN/m).
//
// Up to YC = 0.001 D both springs are the secant t(YC) / YC; beyond it the tangent is the
// five-point forward slope with the step 0.0001 D and the secant t(y) / y. A null node has no
// spring; the toe spring is zero for a null toe and when the head load pulls (headLoad > 0).
//
// The t-z curves of clay and sand take each node's ultimate shaft force as it is and give the
// node's mobilised force. The rock curve, whose initial slope is a modulus per unit area, takes
// the force as a unit friction over the node's shaft area and its value is turned back into a
// force, so that it keeps consistent units.
#include "soil/axialpilemodel.h"
#include "solver/lateral/pilefemodel.h"

// pile: as prepareAxialPile gives it for compression (its end bearing kept); DISPT: node
// displacements (m), equations 1 .. NE + 1; headLoad: only its sign is read. Every entry
// 1 .. NE + 1 of KST and KSS and both toe springs are written; a curve that refuses its input
// ends the call with its status and all springs zero.
AxialStatus CALCULATEKSTKSSPILEAXL(const AxialPileModel& pile, const EquationArray& DISPT, double headLoad,
                                   NodeArray& KST, NodeArray& KSS, double& KTEB, double& KSEB);
