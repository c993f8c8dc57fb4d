/*
 * Computes one pile's axial head curve in the direction given by the sign of X, then reads the
 * load at two neighbouring displacements. The first load over its displacement is the secant, and
 * the difference of the two over their spacing is the tangent. Both results are zeroed on entry,
 * so every early return leaves zeros.
 */
#include "solver/arclength/calculatemode3stiffness.h"

#include <cmath>

#include "model/capacities.h"
#include "solver/axial/calculatemode3pileload.h"
#include "soil/pileaxlsolvergrp.h"
#include "toolkit/base/fixedarray.h"

AxialStatus CALCULATEMODE3STIFFNESS(int NE, int NSTEP, int HEADPOINTNUM, int installationType, double pileLength,
                                    double D, double E, double P1, double P2, double P3, double P4, int LAYERNO,
                                    const int* LAYERTYPE, int sectionShape, const int* WATERTABLE,
                                    const double* LAYERTHK, const double* PYPARA, double X, double& secant,
                                    double& tangent) {
    secant = tangent = 0.0;
    if (HEADPOINTNUM < 2 || HEADPOINTNUM > HEADCURVEPOINTS) return AxialStatus::BadPointCount;
    if (!std::isfinite(X)) return AxialStatus::BadDisplacement;
    // X0 divides the load below, so it must not be zero. The replacement is larger than the
    // threshold: 0.000005 is read at 0.0001, while 0.00002 is kept.
    const double X0 = std::fabs(X) >= 0.00001 ? std::fabs(X) : 0.0001;
    const double direction = X >= 0.0 ? 1.0 : -1.0;

    vl::Array1<double, HEADCURVEPOINTS> VDISPHEAD, VLOADHEAD;
    const AxialStatus s = PILEAXLSOLVERGRP(NE, NSTEP, HEADPOINTNUM, installationType, pileLength, D, E, P1, P2, P3,
                                           P4, LAYERNO, LAYERTYPE, sectionShape, WATERTABLE, LAYERTHK, PYPARA,
                                           direction, VLOADHEAD.at(1), VDISPHEAD.at(1));
    if (s != AxialStatus::Ok) return s;

    const double DELTAV = 0.0005;
    double Y0 = 0.0, Y02 = 0.0;
    CALCULATEMODE3PILELOAD(HEADPOINTNUM, X0, VDISPHEAD.at(1), VLOADHEAD.at(1), Y0);
    // With loads of 100 at 0.01 and 104 at 0.0105, the secant is 10000 and the tangent 4 / 0.0005
    // = 8000.
    CALCULATEMODE3PILELOAD(HEADPOINTNUM, X0 + DELTAV, VDISPHEAD.at(1), VLOADHEAD.at(1), Y02);
    secant = Y0 / X0;
    tangent = (Y02 - Y0) / DELTAV;
    return AxialStatus::Ok;
}
