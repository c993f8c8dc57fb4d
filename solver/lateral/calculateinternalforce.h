#pragma once
// Product of a single-pile model matrix with a displacement vector.
#include "solver/lateral/pilefemodel.h"

// F = A U over the n = 2 NE + 2 equations of the beam model, column by column.
void CALCULATEINTERNALFORCE(const PileBandMatrix& A, const EquationArray& U, EquationArray& F, int NE);

// The same over the NE + 1 equations of the axial bar model.
void CALCULATEINTERNALFORCEAXL(const PileBandMatrix& A, const EquationArray& U, EquationArray& F, int NE);

// CALCULATEINTERNALFORCE followed by CONVERCHECK (the residual and its ratio), in one pass over
// the equations: the residual's sums run alongside the products. The values are those of the
// two calls.
void internalForceAndResidual(const PileBandMatrix& A, const EquationArray& U, EquationArray& F, int NE,
                              const EquationArray& EXTFORCE, EquationArray& RESFORCE, double LF, double& ratio);
