/*
 * Finds the head torque at two neighbouring twists by summing the node torques along the pile,
 * then forms the secant from the first and the tangent from their difference. Unlike a table
 * lookup, each call runs the torsion calculation twice.
 */
#include "solver/arclength/calculatemode4stiffness.h"

#include <cmath>

#include "model/capacities.h"
#include "soil/calculatepiletorsion.h"
#include "toolkit/base/fixedarray.h"

AxialStatus CALCULATEMODE4STIFFNESS(int NE, double D, double pileLength, int installationType, int sectionShape,
                                    int LAYERNO, const int* LAYERTYPE, const int* WATERTABLE,
                                    const double* LAYERTHK, const double* PYPARA, double X, double& secant,
                                    double& tangent) {
    secant = tangent = 0.0;
    if (!std::isfinite(X)) return AxialStatus::BadDisplacement;
    // Keeps the divisor of the secant above zero; the sign of X is dropped, so both directions of
    // twist give the same stiffness.
    const double INPUTTWIST = std::fabs(X) > 0.00001 ? std::fabs(X) : 0.00001;
    const double DELTATWIST = 0.00001;

    vl::Array1<double, MAXNODES> TORQUE;
    auto pileTorque = [&](double twist, double& T) {
        const AxialStatus s = CALCULATEPILETORSION(NE, D, pileLength, installationType, sectionShape, LAYERNO,
                                                   LAYERTYPE, WATERTABLE, LAYERTHK, PYPARA, twist, TORQUE.at(1));
        T = 0.0;
        // NE elements have NE + 1 nodes, and the head torque is the sum over all of them.
        if (s == AxialStatus::Ok)
            for (int J = 1; J <= NE + 1; ++J) T += TORQUE(J);
        return s;
    };
    double T1 = 0.0, T2 = 0.0;
    AxialStatus s = pileTorque(INPUTTWIST, T1);
    // The outputs are assigned only after both twists succeed, so a failure at the second one
    // can't leave a secant without its tangent.
    if (s == AxialStatus::Ok) s = pileTorque(INPUTTWIST + DELTATWIST, T2);
    if (s != AxialStatus::Ok) return s;
    secant = T1 / INPUTTWIST;
    tangent = (T2 - T1) / DELTATWIST;
    return AxialStatus::Ok;
}
