#include "soil/tzcalculation.h"

#include <cmath>

#include "model/defaultpyparameters.h"

namespace {

// API clay t-z on RR = Y/D, residual 0.9 beyond 2 % of the width.
double apiClayTz(double RR, double tmax) {
    if (RR <= 0.0016) return RR * (0.3 * tmax / 0.0016);
    if (RR <= 0.0031) return 0.3 * tmax + (RR - 0.0016) * (0.2 * tmax / 0.0015);
    if (RR <= 0.0057) return 0.5 * tmax + (RR - 0.0031) * (0.25 * tmax / 0.0026);
    if (RR <= 0.008) return 0.75 * tmax + (RR - 0.0057) * (0.15 * tmax / 0.0023);
    if (RR <= 0.01) return 0.9 * tmax + (RR - 0.008) * (0.1 * tmax / 0.002);
    if (RR <= 0.02) return tmax - (RR - 0.01) * (0.1 * tmax / 0.01);
    return 0.9 * tmax;
}

// Drilled-shaft cohesive trend on RR = 100·Y/D (percent of the width).
double boredClayTz(double RR, double tmax) {
    if (RR <= 0.12) return tmax * (RR * 0.593157 / 0.12);
    if (RR <= 0.74) return tmax * RR / (0.892937 * RR + 0.095155);
    if (RR <= 2.0) return tmax * (0.978929 - (RR - 0.74) * 0.115817);
    return 0.833 * tmax;
}

// Drilled-shaft granular trend on RR = 100·Y/D.
double boredSandTz(double RR, double tmax) {
    if (RR <= 0.908333) {
        const double RR2 = RR * RR;
        return tmax * (4.15 * RR - 7.36 * RR2 + 6.34 * (RR2 * RR) - 2.16 * (RR2 * RR2));
    }
    return 0.978112 * tmax;
}

}  // namespace

AxialStatus TZCALCULATION(const int& soilClass, const int& installationType, const double& D,
                          const double& UCS, const double& tmax, const double& displacement,
                          double& t) {
    t = 0.0;
    if (soilClass < 1 || soilClass > 4) return AxialStatus::BadSoilClass;
    if (!isPositiveFinite(D)) return AxialStatus::BadWidth;
    const double Y = std::fabs(displacement);
    const bool driven = installationType == 1;
    switch (soilClass) {
    case 1:
        break;
    case 2:
        t = driven ? apiClayTz(Y / D, tmax) : boredClayTz(100.0 * Y / D, tmax);
        break;
    case 3:
        // 0.1 inch to full friction; 393.7... is its reciprocal in metres.
        if (driven) t = Y <= 0.00254 ? tmax * 393.70078740157476 * Y : tmax;
        else t = boredSandTz(100.0 * Y / D, tmax);
        break;
    case 4: {
        if (!(UCS >= 0.0) || !std::isfinite(UCS)) return AxialStatus::BadStrength;
        double EROCK = 0.0;
        KIMODULUSROCK(UCS, EROCK);
        // Rock without strength or stiffness carries nothing (the hyperbola has no value at
        // zero displacement), nor does a negative limit, which would put a pole on the curve.
        if (tmax > 0.0 && EROCK > 0.0) t = Y / (Y / tmax + 2.5 * D / EROCK);
        break;
    }
    }
    return AxialStatus::Ok;
}
