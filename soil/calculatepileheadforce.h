#pragma once
// Axial load transfer from the toe: the axial state of one pile for a prescribed toe
// displacement. Working from the toe up, each node's segment takes its bottom force and
// displacement from the segment below (the toe from the q-z curve), mobilises its shaft
// friction on the t-z curve at its mid displacement, found by a short fixed-point iteration
// with the elastic shortening of the segment, and hands its top force and displacement on.
// Forces and displacements are magnitudes in the direction of loading; in tension the
// caller passes a zero end bearing.
#include "model/capacities.h"
#include "soil/axialstatus.h"
#include "toolkit/base/fixedarray.h"

// Arguments; node arrays hold NE + 1 entries from node 1, the pile head:
//   NE; installationType (1 driven, any other value bored); NODEMT, soil class per node;
//   NDPYPROP, node rows, of which column 2 (UCS, MPa) is read for rock nodes; L, pile length
//   (m); D, width (m); endBearing, ultimate toe force (kN, 0 in tension); MAXSHAFTFRICTION,
//   ultimate shaft force per node (kN); A, toe area (m²); perimeter (m); NODEEA, E·A per node
//   (kN); toeDisplacement (m);
//   out: headDisplacement (m), headForce (kN), PAFORCE, the axial force at every node (kN).
// Refuses (outputs zero) an element count outside 1..MAXNODES - 1 (then PAFORCE is not
// written), a length, width, perimeter or axial rigidity that is not positive, a toe
// displacement that is not finite, and what the curves refuse (a soil class, and under a bored
// pile on rock the rock strength or toe area, the only place the toe area is read).
AxialStatus CALCULATEPILEHEADFORCE(const int& NE, const int& installationType, const int* NODEMT,
                                   const vl::Array2<double, MAXNODES, PYPARAROWS>& NDPYPROP,
                                   const double& L, const double& D, const double& endBearing,
                                   const double* MAXSHAFTFRICTION, const double& A,
                                   const double& perimeter, const double* NODEEA,
                                   const double& toeDisplacement, double& headDisplacement,
                                   double& headForce, double* PAFORCE);

// The same for count toe displacements (at most HEADFORCESAMPLES) on one pile: the samples walk
// up the pile together, so that their independent chains of work overlap, and each one's
// outputs and status are bit for bit those of CALCULATEPILEHEADFORCE alone.
constexpr int HEADFORCESAMPLES = 4;
void pileHeadForces(int NE, int installationType, const int* NODEMT,
                    const vl::Array2<double, MAXNODES, PYPARAROWS>& NDPYPROP, double L, double D,
                    double endBearing, const double* MAXSHAFTFRICTION, double A, double perimeter,
                    const double* NODEEA, int count, const double* toeDisplacement, double* headDisplacement,
                    double* headForce, double* const* PAFORCE, AxialStatus* status);
