/*
 * Measures how far the internal forces are from balancing LF times the external load, for the
 * beam, the axial bar and the cap. The residuals go back to the caller as a vector, and their
 * sums, started anew in every call, give the ratio.
 */
#include "solver/lateral/convercheck.h"

#include <cmath>
#include <limits>

namespace {

// With LF = 0.5, EXTFORCE {3, 4} and INTFORCE {1.5, 1}, the residuals are 0 and 1 and the ratio is
// 1 / 5 = 0.2.
void residualRatio(int n, const double* INTFORCE, const double* EXTFORCE, double* RESFORCE, double LF,
                   double& ratio) {
    ResidualSums sums;
    for (int i = 0; i < n; ++i) RESFORCE[i] = sums.add(EXTFORCE[i], INTFORCE[i], LF);
    ratio = sums.ratio();
}

}  // namespace

void CONVERCHECK(int NE, const EquationArray& INTFORCE, const EquationArray& EXTFORCE,
                 EquationArray& RESFORCE, double LF, double& ratio) {
    // RESFORCE keeps its old values on this path; only the ratio shows the refusal.
    if (!elementCountFits(NE)) {
        ratio = std::numeric_limits<double>::infinity();  // never taken for equilibrium
        return;
    }
    residualRatio(2 * NE + 2, INTFORCE.at(1), EXTFORCE.at(1), RESFORCE.at(1), LF, ratio);
}

void CONVERCHECKAXL(int NE, const EquationArray& INTFORCE, const EquationArray& EXTFORCE,
                    EquationArray& RESFORCE, double LF, double& ratio) {
    if (!elementCountFits(NE)) {
        ratio = std::numeric_limits<double>::infinity();
        return;
    }
    ResidualSums sums;
    // One equation per node here, so NE + 1 instead of 2 NE + 2.
    for (int i = 1; i <= NE + 1; ++i) RESFORCE(i) = sums.add(EXTFORCE(i), INTFORCE(i), LF);
    // No guard for a zero reference load: the bar model's callers always load the head.
    ratio = std::sqrt(sums.res) / std::sqrt(sums.ext);
}

void CONVERCHECKGRP(const double R[6], const double F[6], double residual[6], double LF, double& ratio) {
    // R takes the place of the internal forces and F that of the external ones.
    residualRatio(6, R, F, residual, LF, ratio);
}
