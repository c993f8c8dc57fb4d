#include "soil/calculatepileheadforce.h"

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
    AxialStatus status = AxialStatus::Ok;
    double* const profile[1] = {PAFORCE};
    pileHeadForces(NE, installationType, NODEMT, NDPYPROP, L, D, endBearing, MAXSHAFTFRICTION, A, perimeter,
                   NODEEA, 1, &toeDisplacement, &headDisplacement, &headForce, profile, &status);
    return status;
}

void pileHeadForces(int NE, int installationType, const int* NODEMT,
                    const vl::Array2<double, MAXNODES, PYPARAROWS>& NDPYPROP, double L, double D,
                    double endBearing, const double* MAXSHAFTFRICTION, double A, double perimeter,
                    const double* NODEEA, int count, const double* toeDisplacement, double* headDisplacement,
                    double* headForce, double* const* PAFORCE, AxialStatus* status) {
    count = count < 0 ? 0 : count > HEADFORCESAMPLES ? HEADFORCESAMPLES : count;
    for (int s = 0; s < count; ++s) {
        headDisplacement[s] = headForce[s] = 0.0;
        status[s] = AxialStatus::Ok;
    }
    if (NE < 1 || NE + 1 > MAXNODES) {
        for (int s = 0; s < count; ++s) status[s] = AxialStatus::BadElementCount;
        return;
    }
    const int toe = NE + 1;
    // A refused sample stops where it is, with zero outputs.
    bool on[HEADFORCESAMPLES];
    auto refuse = [&](int s, AxialStatus why) {
        headDisplacement[s] = headForce[s] = 0.0;
        for (int J = 1; J <= toe; ++J) PAFORCE[s][J - 1] = 0.0;
        status[s] = why;
        on[s] = false;
    };
    AxialStatus pileFault = AxialStatus::Ok;
    if (!isPositiveFinite(L)) pileFault = AxialStatus::BadLength;
    else if (!isPositiveFinite(D)) pileFault = AxialStatus::BadWidth;
    else if (!isPositiveFinite(perimeter)) pileFault = AxialStatus::BadPerimeter;
    else
        for (int J = 1; J <= toe && pileFault == AxialStatus::Ok; ++J)
            if (!isPositiveFinite(NODEEA[J - 1])) pileFault = AxialStatus::BadModulus;
    for (int s = 0; s < count; ++s) {
        on[s] = true;
        if (pileFault != AxialStatus::Ok) refuse(s, pileFault);
        else if (!std::isfinite(toeDisplacement[s])) refuse(s, AxialStatus::BadDisplacement);
    }

    // Top of the segment below, handed up to the next node. The samples walk up the pile
    // together, each exactly as alone, so that their chains of work overlap.
    double ZTbelow[HEADFORCESAMPLES] = {}, PTbelow[HEADFORCESAMPLES] = {};
    for (int J = toe; J >= 1; --J) {
        const double DH = (J == toe || J == 1) ? 0.5 * (L / NE) : L / NE;
        const int NODEM = NODEMT[J - 1];
        const double rockStrength = NODEM == 4 ? NDPYPROP(J, 2) : 0.0;
        const double EA = NODEEA[J - 1];
        const double tmax = MAXSHAFTFRICTION[J - 1] / (DH * perimeter);

        // The segment's mid displacement decides its friction, and its friction the
        // shortening below the middle: iterate the two to a fixed point.
        double ZB[HEADFORCESAMPLES], PB[HEADFORCESAMPLES], ZM[HEADFORCESAMPLES], PM[HEADFORCESAMPLES],
            PT[HEADFORCESAMPLES];
        bool iterating[HEADFORCESAMPLES];
        for (int s = 0; s < count; ++s) {
            iterating[s] = false;
            if (!on[s]) continue;
            ZB[s] = J == toe ? toeDisplacement[s] : ZTbelow[s];
            PB[s] = PTbelow[s];
            if (J == toe) {
                const AxialStatus q = QZCALCULATION(NODEM, installationType, D, A, rockStrength, endBearing, ZB[s],
                                                    PB[s]);
                if (q != AxialStatus::Ok) {
                    refuse(s, q);
                    continue;
                }
            }
            ZM[s] = ZB[s] + PB[s] * DH / EA;
            PM[s] = 0.0;
            PT[s] = PB[s];
            iterating[s] = true;
        }
        for (int M = 1; M <= MAXPASSES; ++M) {
            bool any = false;
            for (int s = 0; s < count; ++s) {
                if (!iterating[s]) continue;
                const double YM = ZM[s];
                double TEMPPM = 0.0;
                const AxialStatus t = TZCALCULATION(NODEM, installationType, D, rockStrength, tmax, YM, TEMPPM);
                if (t != AxialStatus::Ok) {
                    refuse(s, t);
                    iterating[s] = false;
                    continue;
                }
                PM[s] = TEMPPM * DH * perimeter;
                PT[s] = PB[s] + PM[s];
                // Lower half of the segment: the force runs from PB to the mean (PB + PT)/2.
                const double ZE = (3.0 * PB[s] + PT[s]) * DH / (8.0 * EA);
                ZM[s] = ZB[s] + ZE;
                // Relative to the magnitude, so that a negative trial toe displacement of the
                // force search is refined as a positive one is. A change of 0 from 0 is not a
                // number: no change to measure, the passes end.
                const double EPSZM = std::fabs(ZM[s] - YM) / std::fabs(YM);
                iterating[s] = EPSZM >= TOLERANCE;
                any = any || iterating[s];
            }
            if (!any) break;
        }

        for (int s = 0; s < count; ++s) {
            if (!on[s]) continue;
            const double ZT = ZB[s] + (PT[s] + PB[s]) * 0.5 * DH / EA;
            if (J == 1) PAFORCE[s][J - 1] = PT[s];
            else if (J == toe) PAFORCE[s][J - 1] = PB[s];
            else PAFORCE[s][J - 1] = PT[s] - 0.5 * PM[s];  // middle of the segment
            ZTbelow[s] = ZT;
            PTbelow[s] = PT[s];
        }
    }
    for (int s = 0; s < count; ++s) {
        if (!on[s]) continue;
        headDisplacement[s] = ZTbelow[s];
        headForce[s] = PTbelow[s];
    }
}
