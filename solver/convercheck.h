#pragma once
// Residual of an iterate of an arc-length solve.
#include "solver/pilefemodel.h"

// RESFORCE = LF EXTFORCE - INTFORCE over the 2 NE + 2 equations; ratio = |RESFORCE| / |EXTFORCE|,
// or |RESFORCE| itself when there is no external force.
void CONVERCHECK(int NE, const EquationArray& INTFORCE, const EquationArray& EXTFORCE,
                 EquationArray& RESFORCE, double LF, double& ratio);

// The same over the NE + 1 equations of the axial bar model.
void CONVERCHECKAXL(int NE, const EquationArray& INTFORCE, const EquationArray& EXTFORCE,
                    EquationArray& RESFORCE, double LF, double& ratio);
