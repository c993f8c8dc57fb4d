#pragma once
// Ultimate shaft resistance of every node of one pile, as a force (kN): the limiting unit
// shaft friction of the node's soil, by soil class and installation type, times the node's
// tributary length and the shaft perimeter. These are the plateaus of the pile's t-z springs.
//
// Rules for the unit friction f (kPa), installation type 1 driven, any other value bored:
//   cohesive  f = α·su; driven α = 0.5·ψ^-0.5 (ψ ≤ 1) or 0.5·ψ^-0.25, at most 1, with
//             ψ = su/σ'v (σ'v at least 0.5 kPa); bored α = 0.55 up to su/pa = 1.5, falling
//             by 0.1 per unit of su/pa to 0.4 at 3.0 (pa = 101.3 kPa)
//   granular  f = β·σ'v; driven β = K·tan(φ − 5°), K = 1 (none for φ ≤ 5°); bored
//             β = 1.5 − 0.245·√z within 0.25..1.2 (z the depth below the pile head)
//   rock      driven: the driven clay rule on su = UCS/2; bored f = 0.25·√UCS (MPa)
//   null      f = 0, and so for a class outside 1..4
#include "model/capacities.h"
#include "soil/axialstatus.h"
#include "soil/nodesoilprofile.h"
#include "toolkit/base/fixedarray.h"

// Arguments, node arrays from node 1 (the pile head) with NE + 1 entries, layer arrays from
// layer 1 with LAYERNO entries, PYPARA with 8 rows per layer (row fastest):
//   NE, D (not read), PL (m), installationType, sectionShape (not read), perimeter (m),
//   LAYERNO, LAYERTYPE, WATERTABLE, LAYERTHK (m), PYPARA;
//   out: MAXSHAFTFRICTION (kN); NDPYPROP, each node's layer row with column 2 of cohesive
//   and rock nodes replaced by the strength at the node's depth (su kPa, UCS MPa);
//   SIGMA, the effective vertical stress (kPa); NODEM, the soil class.
// A node of a soil class outside 1..4 has no shaft friction and keeps its layer's row as it is.
// Refuses (outputs zero) an element count outside 1..MAXNODES - 1 (then nothing is written),
// a length or perimeter that is negative or not finite, no or too many layers, and a strength
// at a node that strengthAcceptable refuses.
AxialStatus CALCULATEPILEULTIMATESHAFTFRICTION(
    const int& NE, const double& D, const double& PL, const int& installationType,
    const int& sectionShape, const double& perimeter, const int& LAYERNO, const int* LAYERTYPE,
    const int* WATERTABLE, const double* LAYERTHK, const double* PYPARA,
    double* MAXSHAFTFRICTION, vl::Array2<double, MAXNODES, PYPARAROWS>& NDPYPROP, double* SIGMA,
    int* NODEM);

// The strength of node i's soil at the node: su (kPa) or UCS (MPa) carried down from the
// layer top by the layer's increase per metre, the friction angle (degrees) of a granular
// layer as it stands; 0 for a null node.
double strengthAtNode(const NodeSoilProfile& profile, int i);

// Whether the strength at a node of this class can be taken: su and UCS of zero or more, any
// friction angle, and never one that is not finite.
bool strengthAcceptable(int soilClass, double strength);

// The limiting unit shaft friction f (kPa) by the rules above, from the soil class, the
// installation type, the strength at the node (as strengthAtNode gives it), the node's depth
// below the pile head (m) and its effective vertical stress (kPa). 0 for a class outside 2..4.
double unitShaftFriction(int soilClass, int installationType, double strength, double depth,
                         double sigma);
