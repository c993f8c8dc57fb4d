#pragma once
// The q-z curve: the toe force Q (kN) mobilised by a toe displacement, by soil class and
// installation type, scaled by the ultimate end bearing Qmax (kN, zero in tension). Driven
// piles follow the API Q-z table, bored piles the normalised drilled-shaft trends, and a bored
// pile on rock the elastic rigid base on a medium of modulus 215·√UCS MPa, limited by Qmax.
// The sign of the displacement is ignored. D is the pile width (m), A the toe area (m²) and
// UCS the rock strength at the toe (MPa); both are read for a bored pile on rock only.
// Refuses a class outside 1..4, a width that is not positive and, under a bored pile on rock,
// a negative rock strength or toe area, leaving Q = 0.
#include "soil/axialstatus.h"

AxialStatus QZCALCULATION(const int& soilClass, const int& installationType, const double& D,
                          const double& A, const double& UCS, const double& Qmax,
                          const double& displacement, double& Q);
