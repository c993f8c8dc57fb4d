// The deformed view's stages 12 to 14: global axes, local axes, soil layers (declared in
// deformedwork.h).
#include <algorithm>

#include "model/inputpara.h"
#include "model/view3dstate.h"
#include "view3d/deformed/deformedwork.h"
#include "view3d/scenery3d.h"

void drawDeformedAxesAndSoil(DeformedWork& w) {
    const DisplayOptions3D& o = VIEW3DSTATE.options;
    const float T = static_cast<float>(PILETOPRL);
    if (o.SHOWGLOBALAXES == 1) drawGlobalAxes(w.MNUM, T, w.ARROWLENGTH, T + w.ARROWLENGTH);
    drawLocalAxes(w.MNUM, w.PN, w.PXG, w.PZG, w.PAG0, w.PBG0, PILETOPRL, o.SHOWLOCALAXES == 1);
    // The soil boxes take their extent from the pile heads and pile 1's section.
    if (w.PN > 0)
        drawSoilLayers(w.MNUM, sceneExtents(w.PN, w.PXG, w.PZG, P1SECTION(std::clamp(PILETYPEG(1), 1, MAXSECTIONS))),
                       PILETOPRL, o.CONTOUROPTION);
}
