// YYGrClipLine (grarea.h): a line cut to the clip window of the graphics area.
#include <algorithm>
#include <cmath>

#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"

bool YYGrInsideClip(float dx, float dy) {
    return ClipWindow.left <= dx && dx <= ClipWindow.right && ClipWindow.bottom <= dy && dy <= ClipWindow.top;
}

namespace {

// A segment in one pixel column (row) is cut along that axis alone, each end kept on its side;
// false when it lies wholly beyond the range (or is not a number).
bool clampAlong(float& a1, float& a2, float low, float high) {
    if (!(std::min(a1, a2) <= high) || std::max(a1, a2) < low) return false;
    if (a2 <= a1) a2 = std::max(a2, low), a1 = std::min(a1, high);
    else a1 = std::max(a1, low), a2 = std::min(a2, high);
    return true;
}

}  // namespace

// Runs for every line element, hatch lines included: no allocation, no division in the
// vertical and horizontal cases. Ends that fall in one pixel column or row take those cases,
// which also keeps a tiny run or rise out of the slope.
void YYGrClipLine(float& x1, float& y1, float& x2, float& y2, bool& visible) {
    visible = true;
    if (YYGrInsideClip(x1, y1) && YYGrInsideClip(x2, y2)) return;
    const float XA1 = DeviceArea.left, YA1 = DeviceArea.bottom, XA2 = DeviceArea.right, YA2 = DeviceArea.top;

    if (std::trunc(x1) == std::trunc(x2)) {
        visible = clampAlong(y1, y2, YA1, YA2) && YYGrInsideClip(x1, y1);
        return;
    }
    if (std::trunc(y1) == std::trunc(y2)) {
        visible = clampAlong(x1, x2, XA1, XA2) && YYGrInsideClip(x1, y1);
        return;
    }

    const double m = (static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1);
    const double b = y1 - m * x1;
    const float tx = static_cast<float>((YA2 - b) / m), bx = static_cast<float>((YA1 - b) / m);
    const float ry = static_cast<float>(m * XA2 + b), ly = static_cast<float>(m * XA1 + b);
    auto counts = [&](float px, float py) {
        return YYGrInsideClip(px, py) && std::min(x1, x2) <= px && px <= std::max(x1, x2) && std::min(y1, y2) <= py &&
               py <= std::max(y1, y2);
    };
    auto set1 = [&](float px, float py) { x1 = px, y1 = py; };
    auto set2 = [&](float px, float py) { x2 = px, y2 = py; };

    if (counts(tx, YA2)) {
        if (YYGrInsideClip(x1, y1) && y1 < y2) return set2(tx, YA2);
        if (YYGrInsideClip(x2, y2) && y2 < y1) return set1(tx, YA2);
        if (y2 <= y1) set1(tx, YA2);
        else set2(tx, YA2);
    }
    if (counts(bx, YA1)) {
        if (YYGrInsideClip(x1, y1) && y2 < y1) return set2(bx, YA1);
        if (YYGrInsideClip(x2, y2) && y1 < y2) return set1(bx, YA1);
        if (y1 <= y2) set1(bx, YA1);
        else set2(bx, YA1);
    }
    if (counts(XA2, ry)) {
        if (YYGrInsideClip(x1, y1) && x1 < x2) return set2(XA2, ry);
        if (YYGrInsideClip(x2, y2) && x2 < x1) return set1(XA2, ry);
        if (x2 <= x1) set1(XA2, ry);
        else set2(XA2, ry);
    }
    if (counts(XA1, ly)) {
        if (YYGrInsideClip(x1, y1)) return set2(XA1, ly);
        if (YYGrInsideClip(x2, y2)) return set1(XA1, ly);
    }
    visible = false;
}
