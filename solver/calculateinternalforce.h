#pragma once
// Product of a beam-model matrix with a displacement vector.
#include "solver/pilefemodel.h"

// F = A U over the n = 2 NE + 2 equations, column by column.
void CALCULATEINTERNALFORCE(const PileBandMatrix& A, const EquationArray& U, EquationArray& F, int NE);
