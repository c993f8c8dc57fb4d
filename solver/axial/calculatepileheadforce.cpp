#include "solver/axial/calculatepileheadforce.h"

#include <cmath>

#include "soil/qzcalculation.h"
#include "soil/tzcalculation.h"

namespace {
constexpr double TOLERANCE = 1e-6;  // relative change of a segment's mid displacement
constexpr int MAXPASSES = 24;
}  // namespace

AxialStatus CALCULATEPILEHEADFORCE(const int& NE, const int& installationType, const int* NODEMT,
                                   const vl::Array2<double, MAXNODES, PYPARAROWS>& NDPYPROP,
                                   const double& L, const double& D, const double& endBearing,
                                   const double* MAXSHAFTFRICTION, const double& A,
                                   const double& perimeter, const double* NODEEA,
                                   const double& toeDisplacement, double& headDisplacement,
                                   double& headForce, double* PAFORCE) {
    headDisplacement = headForce = 0.0;
    if (NE < 1 || NE + 1 > MAXNODES) return AxialStatus::BadElementCount;
    const int toe = NE + 1;
    auto refuse = [&](AxialStatus s) {
        headDisplacement = headForce = 0.0;
        for (int J = 1; J <= toe; ++J) PAFORCE[J - 1] = 0.0;
        return s;
    };
    if (!isPositiveFinite(L)) return refuse(AxialStatus::BadLength);
    if (!isPositiveFinite(D)) return refuse(AxialStatus::BadWidth);
    if (!isPositiveFinite(A)) return refuse(AxialStatus::BadArea);
    if (!isPositiveFinite(perimeter)) return refuse(AxialStatus::BadPerimeter);
    for (int J = 1; J <= toe; ++J)
        if (!isPositiveFinite(NODEEA[J - 1])) return refuse(AxialStatus::BadModulus);
    if (!std::isfinite(toeDisplacement)) return refuse(AxialStatus::BadDisplacement);

    // Top of the segment below, handed up to the next node.
    double ZTbelow = 0.0, PTbelow = 0.0;
    for (int J = toe; J >= 1; --J) {
        const double DH = (J == toe || J == 1) ? 0.5 * (L / NE) : L / NE;
        const int NODEM = NODEMT[J - 1];
        const double rockStrength = NODEM == 4 ? NDPYPROP(J, 2) : 0.0;
        const double EA = NODEEA[J - 1];

        const double ZB = J == toe ? toeDisplacement : ZTbelow;
        double PB = PTbelow;
        if (J == toe) {
            const AxialStatus s = QZCALCULATION(NODEM, installationType, D, A, rockStrength,
                                                endBearing, ZB, PB);
            if (s != AxialStatus::Ok) return refuse(s);
        }

        // The segment's mid displacement decides its friction, and its friction the
        // shortening below the middle: iterate the two to a fixed point.
        const double tmax = MAXSHAFTFRICTION[J - 1] / (DH * perimeter);
        double ZM = ZB + PB * DH / EA;
        double PM = 0.0, PT = PB;
        for (int M = 1; M <= MAXPASSES; ++M) {
            const double YM = ZM;
            double TEMPPM = 0.0;
            const AxialStatus s = TZCALCULATION(NODEM, installationType, D, rockStrength, tmax, YM, TEMPPM);
            if (s != AxialStatus::Ok) return refuse(s);
            PM = TEMPPM * DH * perimeter;
            PT = PB + PM;
            // Lower half of the segment: the force runs from PB to the mean (PB + PT)/2.
            const double ZE = (3.0 * PB + PT) * DH / (8.0 * EA);
            ZM = ZB + ZE;
            // Relative to the magnitude, so that a negative trial toe displacement of the force
            // search is refined as a positive one is. A change of 0 from 0 is not a number: no
            // change to measure, the passes end.
            const double EPSZM = std::fabs(ZM - YM) / std::fabs(YM);
            if (!(EPSZM >= TOLERANCE)) break;
        }

        const double ZT = ZB + (PT + PB) * 0.5 * DH / EA;
        if (J == 1) PAFORCE[J - 1] = PT;
        else if (J == toe) PAFORCE[J - 1] = PB;
        else PAFORCE[J - 1] = PT - 0.5 * PM;  // middle of the segment
        ZTbelow = ZT;
        PTbelow = PT;
    }
    headDisplacement = ZTbelow;
    headForce = PTbelow;
    return AxialStatus::Ok;
}
