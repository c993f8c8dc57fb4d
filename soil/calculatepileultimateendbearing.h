#pragma once
// Ultimate end bearing of one pile (kN): the largest compression the ground under the toe
// carries, the limit of the q-z spring. By the soil class of the toe's layer and the
// installation type (1 driven, any other value bored), with A the toe area:
//   cohesive  Nc·su·A; driven Nc = 9, bored Nc = 6·(1 + 0.2·PL/D) at most 9
//   granular  driven Nq·σ'v·A, Nq = e^(π·tan φ)·tan²(45° + φ/2); bored q·A with
//             q = 0, 1530, 3830, 4300 kPa for φ up to 30°, 36°, 41° and above
//   rock      driven 9·(UCS/2)·A, bored 2.5·UCS·A (UCS in kPa)
//   null      0, and so for a class outside 1..4
// su and UCS are taken at the toe's depth, φ at its layer top.
#include "soil/axialstatus.h"

// Arguments: NE, D (m), PL (m), installationType, sectionShape (not read), A (m², the gross
// section area), LAYERNO, LAYERTYPE, WATERTABLE, LAYERTHK (m), PYPARA (8 rows per layer, row
// fastest; layer arrays from layer 1); out MAXENDBEARING (kN).
// A toe of a soil class outside 1..4, like a null one, and a zero area bear nothing (result 0).
// Refuses (result 0) an element count outside 1..MAXNODES - 1, a length or area that is
// negative or not finite, no or too many layers, a toe strength that is not finite or, on a
// cohesive or rock toe, negative, and for a bored pile on a cohesive toe, the one rule that reads
// the width, a width that is not positive.
AxialStatus CALCULATEPILEULTIMATEENDBEARING(const int& NE, const double& D, const double& PL,
                                            const int& installationType, const int& sectionShape,
                                            const double& A, const int& LAYERNO,
                                            const int* LAYERTYPE, const int* WATERTABLE,
                                            const double* LAYERTHK, const double* PYPARA,
                                            double& MAXENDBEARING);
