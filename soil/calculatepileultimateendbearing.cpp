#include "soil/calculatepileultimateendbearing.h"

#include <cmath>

#include "soil/calculatepileultimateshaftfriction.h"
#include "soil/nodesoilprofile.h"

namespace {

constexpr double PI = 3.141592653589793;

// Unit end bearing of a bored pile in granular soil by friction angle; a band includes its
// upper bound.
double boredSandBearing(double PHI) {
    if (PHI <= 30.0) return 0.0;
    if (PHI <= 36.0) return 1530.0;
    if (PHI <= 41.0) return 3830.0;
    return 4300.0;
}

}  // namespace

AxialStatus CALCULATEPILEULTIMATEENDBEARING(const int& NE, const double& D, const double& PL,
                                            const int& installationType, const int& /*sectionShape*/,
                                            const double& A, const int& LAYERNO,
                                            const int* LAYERTYPE, const int* WATERTABLE,
                                            const double* LAYERTHK, const double* PYPARA,
                                            double& MAXENDBEARING) {
    MAXENDBEARING = 0.0;
    AxialStatus s = checkPileInSoil(NE, PL, LAYERNO);
    if (s != AxialStatus::Ok) return s;
    // The result is the unit end bearing times the area: a zero area bears nothing, a negative
    // one would pull.
    if (!(A >= 0.0) || !std::isfinite(A)) return AxialStatus::BadArea;

    NodeSoilProfile profile;
    buildNodeSoilProfile(NE, PL, LAYERNO, LAYERTYPE, WATERTABLE, LAYERTHK, PYPARA, profile);
    const int toe = NE + 1;
    const int LT = profile.NODEM(toe);
    const double strength = strengthAtNode(profile, toe);
    // A negative friction angle still bears: Nq stays positive, and the bored table gives
    // nothing up to 30 degrees.
    if (!strengthAcceptable(LT, strength)) return AxialStatus::BadStrength;
    const bool driven = installationType == 1;

    switch (LT) {
    case 2: {
        const double SU = strength;
        double NC = 9.0;
        if (!driven) {
            // The only rule that reads the width.
            if (!isPositiveFinite(D)) return AxialStatus::BadWidth;
            NC = 6.0 * (1.0 + 0.2 * PL / D);
            if (NC > 9.0) NC = 9.0;
        }
        MAXENDBEARING = NC * SU * A;
        break;
    }
    case 3: {
        const double PHI = strength;
        if (driven) {
            const double rad = PI / 180.0;
            const double t = std::tan((45.0 + PHI / 2.0) * rad);
            const double NQ = std::exp(PI * std::tan(PHI * rad)) * t * t;
            MAXENDBEARING = NQ * profile.SIGMA(toe) * A;
        } else {
            MAXENDBEARING = boredSandBearing(PHI) * A;
        }
        break;
    }
    case 4: {
        const double UCS = strength;
        if (driven) {
            const double SU = 0.5 * UCS * 1000.0;
            MAXENDBEARING = 9.0 * SU * A;
        } else {
            MAXENDBEARING = 2.5 * UCS * 1000.0 * A;
        }
        break;
    }
    default:
        break;
    }
    return AxialStatus::Ok;
}
