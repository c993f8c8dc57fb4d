#include "model/verifyinputfile.h"

#include <algorithm>
#include <cmath>

#include "model/inputpara.h"

void VERIFYINPUTFILE(int& code) {
    code = 0;
    // A layer count beyond the capacity cannot be the model's: only the layers held are looked at.
    const int layers = std::clamp(LAYERNO, 0, MAXLAYERS);

    // With classes 1 to 4 the classes add up to the layer count only when every layer is null.
    int classSum = 0;
    for (int l = 1; l <= layers; ++l) classSum += LAYERTYPE(l);
    if (classSum == LAYERNO) { code = 21; return; }

    double NULLTHICKNESS = 0.0;
    for (int l = 1; l <= layers; ++l)
        if (LAYERTYPE(l) == SOILNULL) NULLTHICKNESS += LAYERTHK(l);
    if (NULLTHICKNESS >= PL) { code = 22; return; }

    for (int l = 2; l <= layers; ++l)
        if (LAYERTYPE(l) == SOILNULL && LAYERTYPE(l - 1) != SOILNULL) { code = 23; return; }

    double LTHK = 0.0;
    for (int l = 1; l <= layers; ++l) LTHK += LAYERTHK(l);
    if (LTHK < PL) { code = 24; return; }

    for (int l = 2; l <= layers; ++l)
        if (WATERTABLE(l) == 0 && WATERTABLE(l - 1) == 1) { code = 25; return; }

    // Only the sign of the head load times the slope angle matters: it says which limit applies.
    const double GSFI = LOADHOR * SURFACEANGLE;
    const double slope = std::fabs(SURFACEANGLE);
    for (int l = 1; l <= layers; ++l) {
        if (LAYERTYPE(l) != GRANULARSOIL) continue;
        const double PHI = PYPARA(2, l);
        if (GSFI > 0.0 && PHI < slope) { code = 26; return; }
        if (GSFI < 0.0) {
            double CPHI = 45.0 - 0.5 * PHI;
            if (PHI <= CPHI) CPHI = PHI;
            if (CPHI < slope) { code = 27; return; }
        }
    }

    if (PL <= 5.0 * PILED) code = 28;
}
