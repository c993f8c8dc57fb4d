#pragma once
// Residual of an iterate of an arc-length solve.
#include <cmath>

#include "solver/lateral/pilefemodel.h"

// The sums of CONVERCHECK taken equation by equation, for a caller that forms the internal
// forces one equation at a time.
struct ResidualSums {
    double res = 0.0, ext = 0.0;
    // The residual of one equation, added to the sums.
    double add(double EXTFORCE, double INTFORCE, double LF) {
        const double r = LF * EXTFORCE - INTFORCE;
        res += r * r;
        ext += EXTFORCE * EXTFORCE;
        return r;
    }
    double ratio() const { return ext > 0.0 ? std::sqrt(res) / std::sqrt(ext) : std::sqrt(res); }
};

// RESFORCE = LF EXTFORCE - INTFORCE over the 2 NE + 2 equations; ratio = |RESFORCE| / |EXTFORCE|,
// or |RESFORCE| itself when there is no external force.
void CONVERCHECK(int NE, const EquationArray& INTFORCE, const EquationArray& EXTFORCE,
                 EquationArray& RESFORCE, double LF, double& ratio);

// The same over the NE + 1 equations of the axial bar model, the ratio formed as
// sqrt(sum RESFORCE^2) / sqrt(sum EXTFORCE^2) without a guard: undefined for a zero EXTFORCE.
void CONVERCHECKAXL(int NE, const EquationArray& INTFORCE, const EquationArray& EXTFORCE,
                    EquationArray& RESFORCE, double LF, double& ratio);

// The same for the six cap degrees of freedom: residual = LF F - R, ratio = |residual| / |F|
// (|residual| itself when F is zero), forces and moments unscaled alike.
void CONVERCHECKGRP(const double R[6], const double F[6], double residual[6], double LF, double& ratio);
