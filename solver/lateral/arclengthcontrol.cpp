/*
 * Supplies the formulas of one arc-length load step without keeping any state: the predictor opens
 * the step, the corrector brings each iteration back to the arc, and the last function sizes the
 * next step.
 */
#include "solver/lateral/arclengthcontrol.h"

#include <algorithm>
#include <cmath>

#include "solver/numerics/quadeqsolver.h"

double arcLengthPredictor(double ARCL, double duNorm, double alongPrevious) {
    // Written as a negated test so that a NaN norm also returns 0.
    if (!(duNorm > 0.0)) return 0.0;
    const double sign = alongPrevious < 0.0 ? -1.0 : 1.0;
    return sign * ARCL / duNorm;
}

bool arcLengthCorrector(double A1, double A2, double A3, double A4, double A5, double& DL) {
    double R1 = 0.0, R2 = 0.0, RLIN = 0.0;
    int IFAIL = 2;
    QUADEQSOLVER(A1, A2, A3, R1, R2, RLIN, IFAIL);
    if (IFAIL == 2) return false;
    if (IFAIL == 1) {
        DL = RLIN;
    } else {
        const double AA4 = A5 * R1 + A4;
        const double AA5 = A5 * R2 + A4;
        DL = AA4 > AA5 ? R1 : R2;
    }
    return true;
}

double nextArcLength(double ARCL, double ARCLMAX, double LF, double LFSAVE, int NITDES, int NITACT) {
    if (LF > 0.85) {
        // With ARCL 2, LFSAVE 0.7 and LF 0.9 this gives 2 · 0.1 / 0.2 = 1.
        double ARCLTEMP = std::fabs(ARCL * (1.0 - LF) / (LF - LFSAVE));
        if (!std::isfinite(ARCLTEMP)) ARCLTEMP = ARCL;
        return std::min(std::min(ARCLTEMP, ARCL), ARCLMAX);
    }
    const float factor = std::sqrt(static_cast<float>(NITDES) / static_cast<float>(NITACT));
    return std::min(ARCL * static_cast<double>(factor), ARCLMAX);
}
