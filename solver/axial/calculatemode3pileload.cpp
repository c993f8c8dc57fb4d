#include "solver/axial/calculatemode3pileload.h"

void CALCULATEMODE3PILELOAD(int N, double x, const double* VDISPHEAD, const double* VLOADHEAD1,
                            double& result) {
    auto X = [&](int i) { return VDISPHEAD[i - 1]; };
    auto Y = [&](int i) { return VLOADHEAD1[i - 1]; };
    for (int I = 1; I <= N - 1; ++I) {
        if (x == 0.0) {
            result = 0.0;
            return;
        }
        if (x > 0.0 && x <= X(1)) {
            result = Y(1) / X(1) * x;
            return;
        }
        if (X(I) < x && x <= X(I + 1)) {
            const double RATIO = (Y(I + 1) - Y(I)) / (X(I + 1) - X(I));
            result = Y(I) + RATIO * (x - X(I));
            return;
        }
        // No interval holds x so far: keep the fallback of this step and scan on. Past the
        // last point this leaves the last ordinate, the curve held flat.
        result = (x == X(I) && x == X(I + 1)) ? Y(I) : Y(N);
    }
}

void CALCULATEMODE4PILETORQUE(int N, double x, const double* VDISPHEAD, const double* VLOADHEAD1,
                              double& result) {
    CALCULATEMODE3PILELOAD(N, x, VDISPHEAD, VLOADHEAD1, result);
}
