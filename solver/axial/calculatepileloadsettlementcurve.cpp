/*
 * Prepares one pile, derives a reference load from its capacity and lets the arc-length run trace
 * load factor against head displacement. The pile is prepared for compression in either direction,
 * so its end bearing stays available.
 */
#include "solver/axial/calculatepileloadsettlementcurve.h"

#include <cmath>
#include <memory>

#include "solver/axial/pileaxlsolver.h"

void CALCULATEPILELOADSETTLEMENTCURVE(int NE, int NSTEP, int stepLimit, double loadTolerance, double dispLimit,
                                      double firstStep, int installationType, double PL, double D, double E,
                                      double P1, double P2, double P3, double P4, int LAYERNO,
                                      const int* LAYERTYPE, int sectionShape, const int* WATERTABLE,
                                      const double* LAYERTHK, const double* PYPARA, double direction,
                                      std::span<double> LOADFACTOR, std::span<double> VDISPHEAD, int& steps,
                                      int& status) {
    // A step limit below 1 makes no step: the status keeps its cleared value and the count of
    // steps is not written.
    const bool noStep = stepLimit < 1;
    // Run before the checks, so that every early return leaves zeroed tables.
    auto clear = [&] {
        for (double& x : LOADFACTOR) x = 0.0;
        for (double& x : VDISPHEAD) x = 0.0;
        if (!noStep) steps = 0;
    };
    clear();
    status = AXIALSOLVE_REFUSED;
    if (!noStep && !axialRunLimitsAcceptable(stepLimit, firstStep, LOADFACTOR, VDISPHEAD)) return;

    auto pile = std::make_unique<AxialPileModel>();
    if (prepareAxialPile(NE, installationType, PL, D, E, P1, P2, P3, P4, LAYERNO, LAYERTYPE, sectionShape,
                         WATERTABLE, LAYERTHK, PYPARA, -1.0, *pile) != AxialStatus::Ok)
        return;
    // Tested only after the preparation, so unacceptable pile data are reported as refused even
    // when no step is wanted.
    if (noStep) {
        status = AXIALSOLVE_NOSTEP;
        return;
    }
    double shaftCapacity = 0.0;
    for (int i = 1; i <= NE + 1; ++i) shaftCapacity += pile->MAXSHAFTFRICTION(i);
    // Shaft 800 and base 200 give 0.85 * 1000 = 850, in pull as well.
    const double MAXPILELOAD = 0.85 * (shaftCapacity + pile->endBearing);
    // The base does not resist pull: a pile with end bearing alone has no capacity there, but has
    // some in compression.
    const double capacity = direction > 0.0 ? shaftCapacity : shaftCapacity + pile->endBearing;
    if (!(capacity > 0.0)) {
        status = AXIALSOLVE_NOCAPACITY;
        return;
    }

    auto work = std::make_unique<AxialSolveWork>();
    status = axialArcLengthRun(*pile, MAXPILELOAD, direction, NSTEP, stepLimit, loadTolerance, dispLimit,
                               firstStep, MAXPILELOAD, LOADFACTOR, VDISPHEAD, steps, *work);
    // Other outcomes keep the part of the curve already traced.
    if (status == AXIALSOLVE_NOCAPACITY || status == AXIALSOLVE_REFUSED) clear();
}
