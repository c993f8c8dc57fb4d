#pragma once
// Axial load-settlement curve of one pile head in one loading direction: n points (head
// force, head displacement), the first (0, 0). Each later point is the load transfer from the
// toe at a prescribed toe displacement; the toe displacements start at a small fraction of the
// width and each increment is 1.25 times the one before, so the points crowd near the origin.
// Both directions give magnitudes; in tension the toe carries nothing. Self weight enters
// neither curve.
#include "soil/axialstatus.h"

// Arguments: NE; NSTEP (not read); n, the number of points; installationType; pile length
// (m); D, width (m); E, Young's modulus (kPa); P1..P4, section dimensions (m); NL; LAYERTYPE;
// sectionShape; WATERTABLE; LAYERTHK (m); PYPARA (8 rows per layer, row fastest; layer
// arrays from layer 1); direction (greater than zero for tension, otherwise compression);
// out VLOADHEAD (kN) and VDISPHEAD (m), n entries each from point 1.
// Refuses (curves zero) fewer than one point (then nothing is written) and whatever the axial
// pile model refuses (see prepareAxialPile).
AxialStatus PILEAXLSOLVERGRP(const int& NE, const int& NSTEP, const int& n, const int& installationType,
                             const double& pileLength, const double& D, const double& E,
                             const double& P1, const double& P2, const double& P3, const double& P4,
                             const int& NL, const int* LAYERTYPE, const int& sectionShape,
                             const int* WATERTABLE, const double* LAYERTHK, const double* PYPARA,
                             const double& direction, double* VLOADHEAD, double* VDISPHEAD);
