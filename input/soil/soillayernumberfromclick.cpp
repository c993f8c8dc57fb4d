/*
 * Tests the point against the four-cornered bands in turn from the first, so a border shared by
 * two goes to the earlier; the coordinates compared are written to the debug file.
 */
#include "input/soil/soillayernumberfromclick.h"

#include "input/soil/pilegroundprofile.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/graphics/primitives/grpointinshape.h"

void SOILLAYERNUMBERFROMCLICK(const float& x, const float& y, int& layer) {
    const DrawnBands& drawn = lastDrawnBands();
    // Stays 0 when no band holds the point.
    layer = 0;
    for (int j = 1; j <= drawn.count; ++j) {
        const groundprofile::Band& b = drawn.bands[static_cast<std::size_t>(j - 1)];
        WDebugReal("XP(2)", b.x[1]);
        WDebugReal("XP(3)", b.x[2]);
        WDebugReal("YP(1)", b.y[0]);
        WDebugReal("YP(2)", b.y[1]);
        WDebugReal("DX", x);
        WDebugReal("DY", y);
        if (IGrPointInPolygon(b.x.data(), b.y.data(), 4, x, y)) {
            layer = j;
            return;
        }
        WDebugInteger("LN", layer);
    }
}
