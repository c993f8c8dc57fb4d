// IGrUnits (grarea.h): the user units of the graphics area and the transform to device units.
#include <cmath>

#include "toolkit/base/errorreport.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"

// Stores the unit range and its derived sizes. Each axis is checked by itself: x from 5 to 5 with
// y from 0 to 10 is stored as 0 to 1 by 0 to 10, and the error is reported only once usable units
// are in place.
void IGrUnits(float xmin, float ymin, float xmax, float ymax) {
    bool bad = false;
    // The negated comparison also refuses a NaN limit, which a test for xmax <= xmin would let
    // through.
    if (!(xmax > xmin)) xmin = 0, xmax = 1, bad = true;
    if (!(ymax > ymin)) ymin = 0, ymax = 1, bad = true;
    GrAreaGroup& a = GrState.area;
    a.xmin = xmin, a.ymin = ymin, a.xmax = xmax, a.ymax = ymax;
    a.unitWidth = xmax - xmin;
    a.unitHeight = ymax - ymin;
    // A temporary area changes the current unit sizes only; the reference sizes keep those of the
    // last area that was not temporary.
    if (!a.temporaryArea) {
        a.referenceUnitWidth = a.unitWidth;
        a.referenceUnitHeight = a.unitHeight;
    }
    if (bad) YYErrorReport(ToolkitError::BadUnitRange, "IGrUnits");
}

// Scales the distance from the unit origin to the device area. With x units 0 to 10, left 100 and
// width 200, x = 5 gives 100 + 5 * 200 / 10 = 200 at rotation 0. At 90 and 270 the axes swap, so
// the device width goes with the unit height. Any other rotation leaves dx and dy untouched.
void YYGrToDevice(float x, float y, float& dx, float& dy) {
    const GrAreaGroup& a = GrState.area;
    const DeviceAreaType& d = DeviceArea;
    const double ux = static_cast<double>(x) - a.xmin, uy = static_cast<double>(y) - a.ymin;
    const double DW = d.width, DH = d.height, UW = a.unitWidth, UH = a.unitHeight;
    switch (a.rotation) {
        case 0: dx = static_cast<float>(d.left + ux * DW / UW), dy = static_cast<float>(d.bottom + uy * DH / UH); break;
        case 90: dx = static_cast<float>(d.right - uy * DW / UH), dy = static_cast<float>(d.bottom + ux * DH / UW); break;
        case 180: dx = static_cast<float>(d.right - ux * DW / UW), dy = static_cast<float>(d.top - uy * DH / UH); break;
        case 270: dx = static_cast<float>(d.left + uy * DW / UH), dy = static_cast<float>(d.top - ux * DH / UW); break;
        default: break;
    }
}

namespace {

// Device coordinates over a rectangle (the device area or the screen viewport) to user units.
template <class Rectangle>
void unitsOver(const Rectangle& r, float dx, float dy, float& x, float& y) {
    const GrAreaGroup& a = GrState.area;
    const double DW = r.width, DH = r.height, UW = a.unitWidth, UH = a.unitHeight;
    const double px = dx, py = dy;
    // Guards the divisions below; x and y then keep the values the caller put in them.
    if (DW == 0 || DH == 0) return;
    switch (a.rotation) {
        case 0: x = static_cast<float>(a.xmin + UW * (px - r.left) / DW), y = static_cast<float>(a.ymin + UH * (py - r.bottom) / DH); break;
        // Solves the 90 degree case of YYGrToDevice for x and y; a change to a case there needs
        // the matching change here.
        case 90: x = static_cast<float>(a.xmin + UW * (py - r.bottom) / DH), y = static_cast<float>(a.ymin + UH * (r.right - px) / DW); break;
        case 180: x = static_cast<float>(a.xmin + UW * (r.right - px) / DW), y = static_cast<float>(a.ymin + UH * (r.top - py) / DH); break;
        case 270: x = static_cast<float>(a.xmin + UW * (r.top - py) / DH), y = static_cast<float>(a.ymin + UH * (px - r.left) / DW); break;
        default: break;
    }
}

}  // namespace

void YYGrScreenToUnits(float dx, float dy, float& x, float& y) { unitsOver(ScreenViewport, dx, dy, x, y); }

void YYGrDeviceToUnits(float dx, float dy, float& x, float& y) { unitsOver(DeviceArea, dx, dy, x, y); }

void IGrUnitsToPixels(float x, float y, int& ix, int& iy, std::optional<int> fromtop) {
    float dx = 0, dy = 0;
    YYGrToDevice(x, y, dx, dy);
    // Whole pixels downwards also left of and below the drawable's edge.
    ix = static_cast<int>(dx >= 0 ? dx : dx - 0.999f);
    // The cast cuts towards zero, hence the shift for negative values: -0.5 becomes -1.499 and
    // then -1, while -2 becomes -2.999 and stays -2.
    iy = static_cast<int>(dy >= 0 ? dy : dy - 0.999f);
    // Turns a row counted from the bottom into one counted from the top: with height 100, row 0
    // becomes 99.
    if (fromtop.value_or(0) != 0) iy = CurrentDrawable.height - iy - 1;
}
