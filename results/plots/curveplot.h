#pragma once
// What the two curve plots share, the pile-head curves and the p-y curves: the plot box is the
// extent of the absolute values of the data, the force axis reaching 1.1 times the largest
// force; small tick steps by threshold ladders on both axes; the horizontal ticks stand on the
// bottom of the box, the small ones counted from its left end, the medium and large ones from
// zero; the vertical ticks counted up from the bottom of the box; the box closed on all sides.
#include <array>
#include <span>
#include <string_view>

#include "results/dialog/plotframe.h"

namespace curveplot {

// The smallest and largest absolute value along each axis, gathered point by point.
struct Extent {
    float XMIN = 0, XMAX = 0, YMIN = 0, YMAX = 0;
    bool empty = true;
    void add(float x, float y);
};

// The small-step ladders of one plot: along x its rungs and the step beyond them; along y the
// rungs up to a measure of 1000, beyond which the step is 5 x trunc(range / 250). Measures are
// compared in single precision, along x in extended precision where the plot says so. Tick
// positions along an axis marked accumulated are reached by adding the step tick after tick.
struct Ladders {
    std::span<const plotframe::Rung> x;
    float xBeyond;
    std::span<const plotframe::Rung> y;
    bool xExtended = false;
    bool xAccumulated = false, yAccumulated = false;
};

struct Scale {
    plotframe::Frame frame;  // the box XL..XR x YB..YT is XMIN..XMAX x YMIN..YMAX
    float STICKDX = 0, STICKDY = 0;
    std::array<plotframe::Placement, 3> xTicks, yTicks;  // small, medium, large
};
// The frame and ticks of an extent: YMAX becomes 1.1 x the largest force, 50 when that is
// 0.01 or less.
Scale curvesScale(const Extent& extent, const Ladders& ladders, float fontSizeRatio);

// The picture's texts and the two sizes that differ between the plots (multiples of the base
// character width for the title and for the horizontal axis title).
struct Texts {
    std::string_view title, xTitle, yTitle, xFormat;
    float titleWidth, xTitleWidth;
};
// Clears the picture and draws the ticked axes with their titles, the title, the border and
// the box; the curves are the plot's own.
void drawFrame(const Scale& scale, const Texts& texts);

}  // namespace curveplot
