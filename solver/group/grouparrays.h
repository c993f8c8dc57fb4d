#pragma once
// The per-pile tables the group solution works with, at the model's fixed capacities.
// The pile index comes first and runs fastest, as in the stored results, so that a table
// is stored into the results by a plain copy. Tables of this size belong on the heap.
#include "model/capacities.h"
#include "toolkit/base/fixedarray.h"

using Matrix6 = vl::Array2<double, 6, 6>;                          // UMATRIX and its kin
using Vector6 = vl::Array1<double, 6>;                             // CAPDOF or PILEHEADDOF values
using PileArray = vl::Array1<double, MAXPILES>;                    // one value per pile
using PileCodeArray = vl::Array1<int, MAXPILES>;                   // one code per pile
using SectionArray = vl::Array1<double, MAXSECTIONS>;              // one value per section
using SectionCodeArray = vl::Array1<int, MAXSECTIONS>;
using PileDofTable = vl::Array2<double, MAXPILES, 6>;              // (pile, dof)
using PileNodeTable = vl::Array2<double, MAXPILES, MAXNODES>;      // (pile, node)
using PileCurveTable = vl::Array2<double, MAXPILES, HEADCURVEPOINTS>;  // (pile, curve point)
using PileMatrixTable = vl::Array2<double, MAXPILES, 36>;          // (pile, 6(i - 1) + j)
