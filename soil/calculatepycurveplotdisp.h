#pragma once
// The 25 displacements at which the p-y curve of a node is drawn: point 1 at zero, the others
// multiples of the node's reference displacement YREF or fractions of the pile width b, chosen
// per model so that every bend of the curve shows. For model 25 the scale is the stiff clay
// chart's static coefficient at depth z. A model code outside the sixteen writes nothing.
#include "model/capacities.h"
#include "toolkit/base/fixedarray.h"

void CALCULATEPYCURVEPLOTDISP(const int& modelCode, const int& loadType, const double& b,
                              const double& z, const double& YREF,
                              vl::Array1<double, PYCURVEPOINTS>& PYDISP);
