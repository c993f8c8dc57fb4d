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
// The t-z curve works on unit friction: each node's ultimate shaft force is turned into a unit
// friction over the node's shaft area and the curve's value back into a force, so that the
// rock curve, whose initial slope is a modulus per unit area, keeps consistent units.
#include "solver/axial/axialpilemodel.h"
#include "solver/lateral/pilefemodel.h"

// pile: as prepareAxialPile gives it for compression (its end bearing kept); DISPT: node
// displacements (m), equations 1 .. NE + 1; headLoad: only its sign is read. Every entry
// 1 .. NE + 1 of KST and KSS and both toe springs are written; a curve that refuses its input
// ends the call with its status and all springs zero.
AxialStatus CALCULATEKSTKSSPILEAXL(const AxialPileModel& pile, const EquationArray& DISPT, double headLoad,
                                   NodeArray& KST, NodeArray& KSS, double& KTEB, double& KSEB);
