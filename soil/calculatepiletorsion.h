#pragma once
// Torque (kN·m) that the soil exerts on every node of one pile turned at its head by a twist
// (rad). The pile is rigid in torsion, so every node turns by the head twist, and each node
// has its own hyperbolic spring on a cylinder of radius D/2 whatever the section shape:
//   T = θ / (1/Ki + θ/Tmax),  Ki = 4π·r²·G·ΔL,  Tmax = 2π·r²·f·ΔL
// with ΔL the node's stretch of pile, f the node's ultimate unit shaft friction (as the
// ultimate shaft friction gives it; at least 0.001 kPa for granular soil) and G the soil's
// shear modulus: 50·su/1.3 (cohesive), 0.5·k·max(z, 0.1 m)/1.3 with k the default sand
// subgrade modulus (granular), 25·UCS/1.25 (rock). Null soil, and soil without strength or
// stiffness, carries no torque.
#include "soil/axialstatus.h"

// Arguments: NE; D, pile width (m); PL, pile length (m); installationType (1 driven, any other
// value bored); sectionShape (not read); LAYERNO; LAYERTYPE, WATERTABLE, LAYERTHK (m) from
// layer 1; PYPARA (8 rows per layer, row fastest); twist (rad, not negative); out TORQUE,
// NE + 1 entries from the head. The pile's head torque is the sum of TORQUE.
// Only the square of the radius D/2 enters, so a negative width acts as its magnitude.
// Refuses (torques zero) an element count outside 1..MAXNODES - 1 (then nothing is written), a
// width that is zero or not finite, a length that is not positive, no or too many layers, a
// soil class outside 1..4 at a node, a negative su or UCS or a strength that is not finite at a
// node, and a twist that is negative or not finite. A negative friction angle is taken as it
// stands (the modulus holds it at 20 degrees).
AxialStatus CALCULATEPILETORSION(const int& NE, const double& D, const double& PL,
                                 const int& installationType, const int& sectionShape,
                                 const int& LAYERNO, const int* LAYERTYPE, const int* WATERTABLE,
                                 const double* LAYERTHK, const double* PYPARA, const double& twist,
                                 double* TORQUE);
