#include "soil/qzcalculation.h"

#include <cmath>

#include "model/defaultpyparameters.h"

namespace {

constexpr double PI = 3.141592653589793;

// API Q-z on RR = Y/D: full end bearing at 10 % of the width.
double apiQz(double RR, double Qmax) {
    if (RR <= 0.002) return RR * (0.25 * Qmax / 0.002);
    if (RR <= 0.013) return 0.25 * Qmax + (RR - 0.002) * (0.25 * Qmax / 0.011);
    if (RR <= 0.042) return 0.5 * Qmax + (RR - 0.013) * (0.25 * Qmax / 0.029);
    if (RR <= 0.073) return 0.75 * Qmax + (RR - 0.042) * (0.15 * Qmax / 0.031);
    if (RR <= 0.1) return 0.9 * Qmax + (RR - 0.073) * (0.1 * Qmax / 0.027);
    return Qmax;
}

// Drilled-shaft cohesive base trend on RR = 100·Y/D. The linear coefficient is the
// single-precision value of 0.78436, as the curve has always been evaluated.
double boredClayQz(double RR, double Qmax) {
    if (RR > 6.5) return 0.98 * Qmax;
    const double RR2 = RR * RR;
    return Qmax * (0.7843599915504456 * RR - 0.26537 * RR2 + 0.044944 * (RR2 * RR) -
                   0.0037091 * (RR2 * RR2) + 0.00011823 * (RR2 * RR2 * RR));
}

// Drilled-shaft granular base trend on RR = 100·Y/D, held at its value at 10 %. It passes
// Qmax near 5 % and goes on rising: Qmax is the base resistance at 5 %, not a bound.
double boredSandQz(double RR, double Qmax) {
    if (RR > 10.0) RR = 10.0;
    const double RR2 = RR * RR;
    return Qmax * (0.34861 * RR - 0.045115 * RR2 + 0.0035584 * (RR2 * RR) - 0.0001079 * (RR2 * RR2));
}

}  // namespace

AxialStatus QZCALCULATION(const int& soilClass, const int& installationType, const double& D,
                          const double& A, const double& UCS, const double& Qmax,
                          const double& displacement, double& Q) {
    Q = 0.0;
    if (soilClass < 1 || soilClass > 4) return AxialStatus::BadSoilClass;
    if (!isPositiveFinite(D)) return AxialStatus::BadWidth;
    if (soilClass == 1) return AxialStatus::Ok;
    const double Y = std::fabs(displacement);
    if (installationType == 1) {
        Q = apiQz(Y / D, Qmax);
    } else if (soilClass == 2) {
        Q = boredClayQz(100.0 * Y / D, Qmax);
    } else if (soilClass == 3) {
        Q = boredSandQz(100.0 * Y / D, Qmax);
    } else {
        if (!(UCS >= 0.0) || !std::isfinite(UCS)) return AxialStatus::BadStrength;
        // The one curve that reads the toe area: a negative one would pull the toe down.
        if (!(A >= 0.0) || !std::isfinite(A)) return AxialStatus::BadArea;
        // Rigid circular base on an elastic medium, Poisson's ratio 0.3 (0.91 = 1 - 0.3²).
        double EROCK = 0.0;
        KIMODULUSROCK(UCS, EROCK);
        const double QB = 4.0 * EROCK * Y / (PI * 0.91 * D);
        Q = A * QB < Qmax ? A * QB : Qmax;
    }
    return AxialStatus::Ok;
}
