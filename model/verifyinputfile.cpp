#include "model/verifyinputfile.h"

#include <algorithm>
#include <cmath>

#include "model/inputpara.h"

int verifySoilProfile(double pileLength, double pileDiameter, double slopeAngle, double headLoad) {
    // A layer count beyond the capacity cannot be the model's: only the layers held are looked at.
    const int layers = std::clamp(LAYERNO, 0, MAXLAYERS);

    // With classes 1 to 4 the classes add up to the layer count only when every layer is null.
    int classSum = 0;
    for (int l = 1; l <= layers; ++l) classSum += LAYERTYPE(l);
    if (classSum == LAYERNO) return 21;

    double NULLTHICKNESS = 0.0;
    for (int l = 1; l <= layers; ++l)
        if (LAYERTYPE(l) == SOILNULL) NULLTHICKNESS += LAYERTHK(l);
    if (NULLTHICKNESS >= pileLength) return 22;

    for (int l = 2; l <= layers; ++l)
        if (LAYERTYPE(l) == SOILNULL && LAYERTYPE(l - 1) != SOILNULL) return 23;

    double LTHK = 0.0;
    for (int l = 1; l <= layers; ++l) LTHK += LAYERTHK(l);
    if (LTHK < pileLength) return 24;

    for (int l = 2; l <= layers; ++l)
        if (WATERTABLE(l) == 0 && WATERTABLE(l - 1) == 1) return 25;

    // Only the sign of the head load times the slope angle matters: it says which limit applies.
    const double GSFI = headLoad * slopeAngle;
    const double slope = std::fabs(slopeAngle);
    for (int l = 1; l <= layers; ++l) {
        if (LAYERTYPE(l) != GRANULARSOIL) continue;
        const double PHI = PYPARA(2, l);
        if (GSFI > 0.0 && PHI < slope) return 26;
        if (GSFI < 0.0) {
            double CPHI = 45.0 - 0.5 * PHI;
            if (PHI <= CPHI) CPHI = PHI;
            if (CPHI < slope) return 27;
        }
    }

    return pileLength <= 5.0 * pileDiameter ? 28 : 0;
}

void VERIFYINPUTFILE(int& code) { code = verifySoilProfile(PL, PILED, SURFACEANGLE, LOADHOR); }
