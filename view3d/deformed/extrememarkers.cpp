// The deformed view's stage 10: the marks of the result's extremes (declared in deformedwork.h).
#include <algorithm>

#include "model/inputpara.h"
#include "view3d/deformed/deformedwork.h"
#include "view3d/scenery3d.h"

namespace {

// The sign beyond the end of the ordinate at node n of pile p, `offset` further out along the
// ordinate's own direction (a NaN ordinate counts as negative).
void marker(const DeformedWork& w, int p, int n, float offset, std::string_view sign) {
    const bool x = alongX(w.quantity);
    const float dx = static_cast<float>(w.DISPX(p, n)), dz = static_cast<float>(w.DISPZ(p, n));
    float XXPOS = static_cast<float>(w.NODE3DX(p, n)) + w.FACTOR * dx;
    float YYPOS = static_cast<float>(w.NODE3DY(p, n)) - w.FACTOR * dz;
    if (x)
        XXPOS += dx >= 0 ? offset : -offset;
    else
        YYPOS += dz >= 0 ? -offset : offset;
    const float ZZPOS = static_cast<float>(PILETOPRL) - static_cast<float>(w.NODE3DZ(p, n));
    if (x)
        WRITETEXTIN3DMODELXDIR(XXPOS, YYPOS, ZZPOS, sign);
    else
        WRITETEXTIN3DMODELZDIR(XXPOS, YYPOS, ZZPOS, sign);
}

}  // namespace

void drawExtremeMarkers(DeformedWork& w) {
    if (w.quantity == 1 || w.quantity == 10 || !namesResult(w.quantity) || w.PN == 0) return;
    scene3d::newMaterial(w.MNUM, scene3d::kRed, 1);
    // The unit is pile 1's section, whichever pile holds the extreme.
    const float P = static_cast<float>(P1SECTION(std::clamp(PILETYPEG(1), 1, MAXSECTIONS)));
    marker(w, w.MAXPILENUM, w.MAXPILENODE, P, "+");
    marker(w, w.MINPILENUM, w.MINPILENODE, 1.5f * P, "-");
}
