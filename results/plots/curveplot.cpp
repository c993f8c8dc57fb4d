/*
 * Gathers the extent of a set of curves, turns it into a plot box with three levels of ticks per
 * axis, and draws the empty frame around it. A caller adds its points to an Extent, passes that to
 * curvesScale with its ladders, and hands the resulting Scale to drawFrame before drawing its own
 * curves in the same units.
 */
#include "results/plots/curveplot.h"

#include <algorithm>
#include <cmath>

#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textout.h"

namespace curveplot {

namespace {

constexpr float LEDGERATIO = 0.075f, REDGERATIO = 0.05f, BEDGERATIO = 0.075f, TEDGERATIO = 0.1f;
constexpr float XNUM = 50, YNUM = 50;
constexpr int TitleBlue = 160;

// Counts the whole steps that fit in the range and drops the remainder: 9 over a step of 2.5 gives
// 3.
int countOf(float range, float step) { return static_cast<int>(std::trunc(range / step)); }

}  // namespace

void Extent::add(float x, float y) {
    x = std::fabs(x);
    y = std::fabs(y);
    // The first point replaces the starting zeros; otherwise both minima would stay at 0 for data
    // that never comes near it.
    if (empty) {
        XMIN = XMAX = x;
        YMIN = YMAX = y;
        empty = false;
        return;
    }
    XMIN = std::min(XMIN, x);
    XMAX = std::max(XMAX, x);
    YMIN = std::min(YMIN, y);
    YMAX = std::max(YMAX, y);
}

Scale curvesScale(const Extent& e, const Ladders& ladders, float fontSizeRatio) {
    // The tenth of headroom keeps the highest point off the top edge. Forces that are all zero
    // would give a box without height, hence the fallback.
    float YMAX = 1.1f * e.YMAX;
    if (YMAX <= 0.01f) YMAX = 50;
    Scale s;
    s.frame = plotframe::curveFrame(e.XMIN, e.XMAX, e.YMIN, YMAX, LEDGERATIO, REDGERATIO, BEDGERATIO, TEDGERATIO);
    s.frame.FONTSIZERATIO = fontSizeRatio;

    const float xRange = std::fabs(e.XMAX - e.XMIN), yRange = std::fabs(YMAX - e.YMIN);
    const float xMeasure = (e.XMAX - e.XMIN) / XNUM;
    s.STICKDX = ladders.xExtended ? plotframe::ladderStep(xMeasure, ladders.x, ladders.xBeyond)
                                  : plotframe::ladderStepSingle(xMeasure, ladders.x, ladders.xBeyond);
    // Truncation keeps this step a multiple of 5: a range of 60100 gives 240.4, cut to 240, so a
    // step of 1200.
    const float beyond = 5 * std::trunc(yRange / (5 * YNUM));
    s.STICKDY = plotframe::ladderStepSingle((YMAX - e.YMIN) / YNUM, ladders.y, beyond);

    const std::array<float, 3> dx = plotframe::levelSteps(s.STICKDX), dy = plotframe::levelSteps(s.STICKDY);
    const bool xa = ladders.xAccumulated, ya = ladders.yAccumulated;
    // The medium and large ticks at multiples of their step from zero: added up step by step
    // from the first where the plot accumulates, else each one multiple.
    const auto fromZero = [&](float step) {
        return xa ? plotframe::Placement{countOf(xRange, step), step, step, false, true}
                  : plotframe::Placement{countOf(xRange, step), 0, step, false, false, 0};
    };
    s.xTicks = {plotframe::Placement{countOf(xRange, dx[0]), e.XMIN, dx[0], false, xa}, fromZero(dx[1]),
                fromZero(dx[2])};
    // The medium and large counts are one more than the whole steps in the range: a range of 110
    // with a step of 25 gives 5.
    s.yTicks = {plotframe::Placement{countOf(yRange, dy[0]), e.YMIN, dy[0], false, ya},
                plotframe::Placement{countOf(yRange, dy[1]) + 1, e.YMIN, dy[1], false, ya},
                plotframe::Placement{countOf(yRange, dy[2]) + 1, e.YMIN, dy[2], false, ya}};
    return s;
}

void drawFrame(const Scale& s, const Texts& t) {
    const plotframe::Frame& f = s.frame;
    const float size = f.FONTSIZERATIO;
    plotframe::startPicture(f);

    plotframe::bottomAxis(f, s.xTicks,
                         {{0.1f, 0.175f, 0.25f}, f.YB - 0.2f * f.YBOTEDGE, t.xFormat, 1, std::nullopt, std::nullopt});
    IGrTextAttributes(1, 0.0f, 0);
    plotframe::arialFont(TextStyleBit::Plain, size * t.xTitleWidth, size * 1.12f);
    IGrTextOut((f.XL + f.XR) / 2, f.YB - 0.6f * f.YBOTEDGE, t.xTitle);

    IGrColourN(TitleBlue);
    plotframe::arialFont(TextStyleBit::Bold, size * t.titleWidth, size * 1.25f);
    IGrTextOut((f.XL + f.XR) / 2, f.YT + 0.5f * f.TOPOFFSET, t.title);

    plotframe::verticalAxis(f, s.yTicks, {{0.1f, 0.15f, 0.25f}, f.XL - 0.4f * f.XLEFTEDGE, "(F9.1)", 1, 0, 1, 90.0f, true});
    // Only the font is set here, so this title is drawn with the text attributes in force after
    // verticalAxis; moving it ahead of that call could change how it stands.
    plotframe::arialFont(TextStyleBit::Plain, size, size);
    IGrTextOut(f.XL - 0.75f * f.XLEFTEDGE, (f.YB + f.YT) / 2, t.yTitle);

    plotframe::border(f);
    // Draws the top side and then the right side in one run; each relative line starts where the
    // last one ended, so their order matters.
    IGrMoveTo(f.XL, f.YT);
    IGrLineToRel(f.XR - f.XL, 0);
    IGrLineToRel(0, f.YB - f.YT);
}

}  // namespace curveplot
