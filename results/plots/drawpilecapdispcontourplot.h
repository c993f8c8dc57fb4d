#pragma once
// The colour contour of one displacement component of the rigid pile cap over its plan, in
// dialog 158 "Pile Cap Results Plot": a blue-green-red ramp from the smallest to the largest
// value, a key with the two extremes (or the one value of a cap that only translates), ticks
// with coordinates, the X and Z arrows, the title and a line of the extreme values.
#include <span>
#include <string>

#include "input/layout/layoutplan.h"

// CAPCONTOURKIND: 1 Ux, 2 Uy (vertical), 3 Uz, each in the global axes.
// Draws the contour of the kind into the shell's bitmap CAPCONTOURBITMAP and copies it into
// picture 1317 of dialog 158. A kind outside 1..3 or no piles: nothing is drawn; no bitmap:
// nothing is drawn after the failed selection has been reported.
void DRAWPILECAPDISPCONTOURPLOT(const int& kind);

// The plan: the heads' extents, with a margin of 1.5 D, moved out to half metres and made
// symmetric about the origin; margins of 0.15 of the plan on every side; one tick level.
LayoutPlanGeometry capContourGeometry(std::span<const double> x, std::span<const double> z, double D);

// The colour of a value on the ramp from blue at the minimum through green in the middle to red
// at the maximum, as red + 256 green + 65536 blue.
int capDisplacementColour(double v, double minimum, double maximum);

// The kind's component at the 50 x 50 sample points of the plan, each a point of the rigid cap,
// kept for the cells. The extremes of all points, written "(F9.5)" for the line under the
// title, and the range of the ramp and the key: the extremes, or 0.001 either side of a single
// value.
struct CapContourRange {
    double MINDISPDATA = 0, MAXDISPDATA = 0;
    std::string minText, maxText;
};
// Nothing for a kind outside 1..3.
CapContourRange sampleCapContour(const LayoutPlanGeometry& g, int kind);
