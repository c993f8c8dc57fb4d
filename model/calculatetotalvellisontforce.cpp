/*
 * Reduces load cases at different plan points to one force and moment set at the origin;
 * updateLoadResultant applies this to the model's own arrays and result entries.
 */
#include "model/calculatetotalvellisontforce.h"

#include "model/inputpara.h"

void CALCULATETOTALVELLISONTFORCE(const double* FX, const double* FY, const double* FZ,
                                  const double* MX, const double* MY, const double* MZ,
                                  const double* XC, const double* ZC, const int& N, double& TFX,
                                  double& TFY, double& TFZ, double& TMX, double& TMY, double& TMZ) {
    TFX = TFY = TFZ = TMX = TMY = TMZ = 0.0;
    for (int i = 0; i < N; ++i) {
        TFX += FX[i];
        TFY += FY[i];
        TFZ += FZ[i];
        // Moving a force from (XC, ZC) to the origin adds the moment of the force about it.
        TMX = (TMX + MX[i]) - FY[i] * ZC[i];
        // For example, FX = 10 at ZC = 2 adds 20, and FZ = 5 at XC = 3 takes off 15.
        TMY = ((TMY + MY[i]) - FZ[i] * XC[i]) + FX[i] * ZC[i];
        TMZ = (TMZ + MZ[i]) + FY[i] * XC[i];
    }
}

void updateLoadResultant() {
    // Keeps the count within the arrays' capacity; a negative one leaves a zero resultant.
    const int n = LOADNUM < 0 ? 0 : (LOADNUM > MAXLOADCASES ? MAXLOADCASES : LOADNUM);
    CALCULATETOTALVELLISONTFORCE(FX.begin(), FY.begin(), FZ.begin(), MX.begin(), MY.begin(), MZ.begin(),
                                 XCOORD.begin(), ZCOORD.begin(), n, LOADRESULTANT(1), LOADRESULTANT(2),
                                 LOADRESULTANT(3), LOADRESULTANT(4), LOADRESULTANT(5), LOADRESULTANT(6));
}
