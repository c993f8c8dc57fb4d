#include "soil/pileaxlsolvergrp.h"

#include "soil/axialpilemodel.h"

AxialStatus PILEAXLSOLVERGRP(const int& NE, const int& /*NSTEP*/, const int& n, const int& installationType,
                             const double& pileLength, const double& D, const double& E,
                             const double& P1, const double& P2, const double& P3, const double& P4,
                             const int& NL, const int* LAYERTYPE, const int& sectionShape,
                             const int* WATERTABLE, const double* LAYERTHK, const double* PYPARA,
                             const double& direction, double* VLOADHEAD, double* VDISPHEAD) {
    if (n < 1) return AxialStatus::BadPointCount;
    auto clear = [&] {
        for (int I = 0; I < n; ++I) VLOADHEAD[I] = VDISPHEAD[I] = 0.0;
    };
    clear();

    AxialPileModel pile;
    AxialStatus s = prepareAxialPile(NE, installationType, pileLength, D, E, P1, P2, P3, P4, NL,
                                     LAYERTYPE, sectionShape, WATERTABLE, LAYERTHK, PYPARA,
                                     direction, pile);
    if (s != AxialStatus::Ok) return s;

    // The first toe increment is a fraction of the width that shrinks with the width up to
    // 1.2 m, so that the last point of a 50-point curve lies near 3 to 9 % of the width.
    const double DRATIO = 2.25e-5 - (7.5e-6 * (D < 1.2 ? D : 1.2)) / 0.6;
    double PAFORCE[MAXNODES];
    double stepBefore = 0.0, step = 0.0;
    for (int I = 2; I <= n; ++I) {
        const double next = I == 2 ? (D * DRATIO) / static_cast<double>(n - 1)
                                   : step + (step - stepBefore) * 1.25;
        stepBefore = step;
        step = next;
        s = transferFromToe(pile, step, VDISPHEAD[I - 1], VLOADHEAD[I - 1], PAFORCE);
        if (s != AxialStatus::Ok) {
            clear();
            return s;
        }
    }
    return AxialStatus::Ok;
}
