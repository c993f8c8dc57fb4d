#pragma once
// The t-z curve: the unit shaft friction t (kPa) mobilised at a pile node by a pile-soil
// displacement, by soil class (1 null, 2 cohesive, 3 granular, 4 rock) and installation type
// (1 driven, any other value bored), scaled by the node's ultimate unit friction tmax (kPa).
// Driven piles follow the API clay and sand curves, bored piles the normalised drilled-shaft
// trends, rock a hyperbola from the modulus 215·√UCS MPa. The sign of the displacement is
// ignored. D is the pile width (m), UCS the rock strength at the node (MPa, read for class 4).
// Refuses a class outside 1..4, a width that is not positive and a negative rock strength,
// leaving t = 0.
#include "soil/axialstatus.h"

AxialStatus TZCALCULATION(const int& soilClass, const int& installationType, const double& D,
                          const double& UCS, const double& tmax, const double& displacement,
                          double& t);
