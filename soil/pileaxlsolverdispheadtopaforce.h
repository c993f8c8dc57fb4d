#pragma once
// Axial force along one pile for a given axial head displacement: the search for the toe
// displacement whose load transfer from the toe reproduces the head displacement (in
// magnitude), and the node forces of that load transfer. The search is a Newton iteration
// with a five-point slope; where that stalls, meets a slope of zero or one that is no number,
// or ends at a toe moving against the load, it goes on by halving the bracket of toe
// displacements found so far. Forces are magnitudes in the loading direction; in tension the
// toe carries nothing. Self weight does not enter.
#include "soil/axialstatus.h"

// Arguments 1 to 18 as for PILEAXLSOLVERGRP (the second and third are not read), then
// headDisplacement (m; its sign is ignored) and out PAFORCE (kN), NE + 1 entries from the head.
// Returns Ok only when the head displacement is met within 1e-6 m by a toe displacement in
// the direction of loading (never a negative one). NotConverged (the bracket shrank to nothing
// without meeting it) and NonPositiveSlope (the head displacement stays short of the one
// sought even at a toe displacement as large) leave in PAFORCE the profile at the last trial
// toe displacement, which is not a result. Refuses (PAFORCE zero) a head displacement that is
// not finite and whatever the axial pile model refuses (see prepareAxialPile); an element
// count outside 1..MAXNODES - 1 leaves PAFORCE unwritten.
AxialStatus PILEAXLSOLVERDISPHEADTOPAFORCE(
    const int& NE, const int& NSTEP, const int& n, const int& installationType,
    const double& pileLength, const double& D, const double& E, const double& P1, const double& P2,
    const double& P3, const double& P4, const int& NL, const int* LAYERTYPE, const int& sectionShape,
    const int* WATERTABLE, const double* LAYERTHK, const double* PYPARA, const double& direction,
    const double& headDisplacement, double* PAFORCE);
