#include "soil/calculateclayreeseasc.h"

namespace {

// Chart points x/b and the coefficients read off the published curves; static and cyclic
// charts share their points.
constexpr double XS[7] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0};
constexpr double FS[7] = {0.235, 0.364, 0.459, 0.525, 0.567, 0.591, 0.6};
constexpr double XC[7] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0};
constexpr double FC[7] = {0.2, 0.259, 0.29, 0.3, 0.3, 0.3, 0.3};
constexpr double ENDSTATIC = 0.6;
constexpr double ENDCYCLIC = 0.3;

}  // namespace

void CALCULATECLAYREESEASC(const double& b, const double& x, const int& loadType, double& A) {
    const double Y = x / b;
    const bool isStatic = loadType == 1;
    const double* X = isStatic ? XS : XC;
    const double* F = isStatic ? FS : FC;
    const double endValue = isStatic ? ENDSTATIC : ENDCYCLIC;

    // Zero-based: interval I runs from X[I] to X[I+1]; the last interval reuses the parabola
    // of the one before, so no point beyond the chart is ever needed.
    for (int I = 0; I < 6; ++I) {
        if (X[I] <= Y && Y < X[I + 1]) {
            const int k = I < 5 ? I : 4;
            const double L0 = ((Y - X[k + 1]) * (Y - X[k + 2])) / ((X[k] - X[k + 1]) * (X[k] - X[k + 2]));
            const double L1 = ((Y - X[k]) * (Y - X[k + 2])) / ((X[k + 1] - X[k]) * (X[k + 1] - X[k + 2]));
            const double L2 = ((Y - X[k]) * (Y - X[k + 1])) / ((X[k + 2] - X[k]) * (X[k + 2] - X[k + 1]));
            A = L0 * F[k] + L1 * F[k + 1] + L2 * F[k + 2];
        } else if (X[I + 1] <= Y) {
            A = endValue;
        }
    }
}
