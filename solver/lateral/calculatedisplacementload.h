#pragma once
// Equivalent node loads of an imposed lateral soil displacement.
#include <span>

#include "solver/lateral/pilefemodel.h"

// For every listed node n (in list order; a node listed twice keeps its last value) the lateral
// entry 2n - 1 of DISPLOAD becomes the push of the soil through the node's secant spring over
// its tributary length w, w KSS(n) DISP(n) / 1000 (DISP in mm), capped from above by
// w PU(n) + w KSS(n) SOILDISP(2n - 1). Every other entry is 0. Node numbers outside 1 .. NE + 1
// are skipped.
void CALCULATEDISPLACEMENTLOAD(int NE, double pileLength, const NodeArray& KSS, const NodeArray& PU,
                               const NodeArray& DISP, const EquationArray& SOILDISP,
                               EquationArray& DISPLOAD, std::span<const int> DLNODE);
