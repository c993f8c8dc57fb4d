// The deformed view's stage 15: the load case symbols, carried with the cap in the deformed
// shape (declared in deformedwork.h).
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "solver/group/calculatelocaldispxyzfromglobaldispxyz.h"
#include "view3d/deformed/deformedwork.h"
#include "view3d/scenery3d.h"

void drawDeformedLoads(DeformedWork& w) {
    if (VIEW3DSTATE.options.SHOWPILELOADS != 1) return;
    const double A = AVERAGEPILEDIAMETER, H = deformedPlanScale(), V = deformedVerticalScale();
    for (int I = 1; I <= LOADNUM; ++I) {
        const double X0 = XCOORD(I), Z0 = ZCOORD(I), Y0 = PILETOPRL;
        float XXPOS = static_cast<float>(X0), YYPOS = static_cast<float>(Z0), ZZPOS = static_cast<float>(Y0);
        // The deformed shape carries its loads with the cap, on the cap's scales.
        if (w.quantity == 10) {
            double DX = 0, DY = 0, DZ = 0;
            CALCULATELOCALDISPXYZFROMGLOBALDISPXYZ(X0, Z0, DISPTPILECAPGC, DX, DY, DZ);
            XXPOS = static_cast<float>(X0 + w.FACTOR * DX * A / H);
            YYPOS = static_cast<float>(Z0 + w.FACTOR * DZ * A / H);
            ZZPOS = static_cast<float>(Y0 + w.FACTOR * DY * A / V);
        }
        drawLoadCaseSymbols(w.MNUM, I, XXPOS, -YYPOS, ZZPOS);
    }
}
