/*
 * Cuts a line in place to the graphics area, or reports through visible that none of it shows. A
 * line with both ends inside returns at once, one within a pixel column or row is clamped along
 * that axis, and a slanted one is met with the top, bottom, right and left edges in turn. Points
 * are tested against ClipWindow while the cuts lie on the edges of DeviceArea, so both must be set
 * beforehand.
 */
#include <cmath>

#include "toolkit/graphics/grarea.h"
#include "toolkit/graphics/graphicsstate.h"

bool YYGrInsideArea(float dx, float dy) {
    return ClipWindow.left <= dx && dx <= ClipWindow.right && ClipWindow.bottom <= dy && dy <= ClipWindow.top;
}

// Runs for every line element, hatch lines included: no allocation, no division in the
// vertical and horizontal cases. Ends that fall in one pixel column or row take those cases,
// which also keeps a tiny run or rise out of the slope.
void YYGrClipLine(float& x1, float& y1, float& x2, float& y2, bool& visible) {
    visible = true;
    if (YYGrInsideArea(x1, y1) && YYGrInsideArea(x2, y2)) return;
    const float XA1 = DeviceArea.left, YA1 = DeviceArea.bottom, XA2 = DeviceArea.right, YA2 = DeviceArea.top;

    if (std::trunc(x1) == std::trunc(x2)) {
        if (!(std::min(y1, y2) <= YA2) || std::max(y1, y2) < YA1) {
            visible = false;
            return;
        }
        // Each end keeps its side, so the direction survives: in an area from 0 to 100, y from 150
        // to -20 becomes 100 to 0.
        if (y2 <= y1) y2 = std::max(y2, YA1), y1 = std::min(y1, YA2);
        else y1 = std::max(y1, YA1), y2 = std::min(y2, YA2);
        visible = YYGrInsideArea(x1, y1);
        return;
    }
    if (std::trunc(y1) == std::trunc(y2)) {
        if (!(std::min(x1, x2) <= XA2) || std::max(x1, x2) < XA1) {
            visible = false;
            return;
        }
        if (x2 < x1) x2 = std::max(x2, XA1), x1 = std::min(x1, XA2);
        else x1 = std::max(x1, XA1), x2 = std::min(x2, XA2);
        visible = YYGrInsideArea(x1, y1);
        return;
    }

    // The truncated ends differ in both axes here, so for finite ends neither run nor rise is zero
    // and m can be a divisor.
    const double m = (static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1);
    const double b = y1 - m * x1;
    const float tx = static_cast<float>((YA2 - b) / m), bx = static_cast<float>((YA1 - b) / m);
    const float ry = static_cast<float>(m * XA2 + b), ly = static_cast<float>(m * XA1 + b);
    // The ends are captured by reference: after a cut, the range is that of the shortened line.
    auto counts = [&](float px, float py) {
        return YYGrInsideArea(px, py) && std::min(x1, x2) <= px && px <= std::max(x1, x2) && std::min(y1, y2) <= py &&
               py <= std::max(y1, y2);
    };
    auto set1 = [&](float px, float py) { x1 = px, y1 = py; };
    auto set2 = [&](float px, float py) { x2 = px, y2 = py; };

    if (counts(tx, YA2)) {
        if (YYGrInsideArea(x1, y1) && y1 < y2) return set2(tx, YA2);
        if (YYGrInsideArea(x2, y2) && y2 < y1) return set1(tx, YA2);
        // With both ends outside, the upper one moves here and a later edge cuts the other. In an
        // area of 0 to 100 both ways, (20, 140) to (140, 20) gets end 1 at (60, 100), then end 2
        // at (100, 60).
        if (y2 <= y1) set1(tx, YA2);
        else set2(tx, YA2);
    }
    if (counts(bx, YA1)) {
        if (YYGrInsideArea(x1, y1) && y2 < y1) return set2(bx, YA1);
        if (YYGrInsideArea(x2, y2) && y1 < y2) return set1(bx, YA1);
        if (y1 <= y2) set1(bx, YA1);
        else set2(bx, YA1);
    }
    if (counts(XA2, ry)) {
        if (YYGrInsideArea(x1, y1) && x1 < x2) return set2(XA2, ry);
        if (YYGrInsideArea(x2, y2) && x2 < x1) return set1(XA2, ry);
        if (x2 <= x1) set1(XA2, ry);
        else set2(XA2, ry);
    }
    if (counts(XA1, ly)) {
        if (YYGrInsideArea(x1, y1)) return set2(XA1, ly);
        if (YYGrInsideArea(x2, y2)) return set1(XA1, ly);
    }
    visible = false;
}
