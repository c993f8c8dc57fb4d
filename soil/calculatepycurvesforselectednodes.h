#pragma once
// The p-y curves of listed nodes of one pile, 25 points each, for the p-y curve output. Column
// I of PYDISP and PYPU holds the curve of node NODEARRAY(I): the displacements (m) and the
// soil reactions (kN/m, the p-multiplier included). Each node's curve comes from the evaluator
// with its model code and moduli taken from its NDPYPROP row and its results PUPEAK, PURES,
// YREF at the depth DEPTH. Columns 1..NSEL are written; a listed node outside 1..NE+1 or with
// an unknown model code gets a column of zeros. Nothing is kept between calls.
#include "model/capacities.h"
#include "toolkit/base/fixedarray.h"

void CALCULATEPYCURVESFORSELECTEDNODES(
    const int& NE, const int& loadType, const int& N, const vl::Array1<double, MAXNODES>& DEPTH,
    const vl::Array2<double, MAXNODES, PYPARAROWS>& NDPYPROP, const vl::Array1<double, MAXNODES>& PUPEAK,
    const vl::Array1<double, MAXNODES>& PURES, const vl::Array1<double, MAXNODES>& YREF, const double& b,
    const vl::Array1<double, MAXNODES>& NODEEI, const vl::Array1<int, MAXNODES>& NODEARRAY, const int& NSEL,
    const double& pMultiplier, vl::Array2<double, PYCURVEPOINTS, MAXNODES>& PYDISP,
    vl::Array2<double, PYCURVEPOINTS, MAXNODES>& PYPU);
