/*
 * Computes where the box, margins and ticks of a result plot lie, and draws its axes and border in
 * those world units. A caller builds a Frame with depthFrame or curveFrame, picks a step, turns it
 * into three Placements and hands them to an axis function. startPicture has to come before the
 * drawing, because it clears the area and sets the units that later coordinates are read in. The
 * axis functions share one tick loop and differ in the edge, tick direction and clipping they give
 * it.
 */
#include "results/dialog/plotframe.h"

#include <cmath>

#include "input/soil/groundprofilegeometry.h"
#include "toolkit/base/colour.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textout.h"

namespace plotframe {

// The range is divided into about `divisor` small steps and the closest candidate wins. For
// -50..50 and a divisor of 50 the target is 2; 1 is 1 away and 2.5 only 0.5 away, so the step is
// 2.5.
float nearestCandidateStep(float xl, float xr, float divisor) {
    const float target = std::fabs(xr - xl) / divisor;
    std::array<float, TICKDXARRAY.size()> TICKDX{};
    std::size_t best = 0;
    for (std::size_t i = 0; i < TICKDXARRAY.size(); ++i) {
        TICKDX[i] = std::fabs(target - TICKDXARRAY[i]);
        if (TICKDX[i] < TICKDX[best]) best = i;
    }
    return TICKDXARRAY[best];
}

// The first match wins, so the rungs must be in rising order of threshold. A measure equal to a
// threshold fails the test and moves on to the next rung.
float ladderStep(double measure, std::span<const Rung> rungs, float otherwise) {
    for (const Rung& r : rungs)
        if (measure < r.below) return r.step;
    return otherwise;
}

float ladderStepSingle(float measure, std::span<const Rung> rungs, float otherwise) {
    for (const Rung& r : rungs)
        if (measure < static_cast<float>(r.below)) return r.step;
    return otherwise;
}

Placement topDownTicks(float yt, float yb, float step) {
    // The ground profile's elevation scale places its ticks by the same rule.
    const groundprofile::TickRun run = groundprofile::tickRun(yt, yb, step);
    // For a negative yt the count starts from 0, so the first tick lies one step below run.grid
    // instead of on it.
    return {run.count, run.grid, step, true, false, yt >= 0 ? 1 : 0};
}

// Truncation goes towards zero, so each end is moved out by a step where that falls short. For
// -7..7 and a step of 5, the left end truncates to -5 and moves to -10, the right to 5 and moves
// to 10, giving (10 + 10) / 5 + 1 = 5 ticks. The end ticks can therefore lie outside the range,
// and it is left to the axis to drop them.
Placement leftToRightTicks(float xl, float xr, float step) {
    const double s = step;
    double TEMP = std::trunc(xl / step) * s;
    const float first = static_cast<float>(xl >= TEMP ? TEMP : TEMP - s);
    TEMP = std::trunc(xr / step) * s;
    const float last = static_cast<float>(xr > TEMP ? TEMP + s : TEMP);
    const float count = (last - first) / step + 1;
    return {static_cast<int>(std::trunc(count)), first, step, false};
}

std::array<float, 3> levelSteps(float small) { return {small, 5 * small, 10 * small}; }

Frame depthFrame(float xmingr, float xmaxgr, float yt, float yb, float soilLayerRatio, float a, float b) {
    Frame f;
    f.XMINGR = xmingr;
    f.XMAXGR = xmaxgr;
    f.YT = yt;
    f.YB = yb;
    // The whole height is (yt - yb) / soilLayerRatio, and the rest of it is split between top and
    // bottom. A box of 18 at a ratio of 0.9 makes 20 in all, with 1.2 above and 0.8 below. The
    // ratio must not be zero.
    f.TOPOFFSET = (1 - soilLayerRatio) * 0.6f * (yt - yb) / soilLayerRatio;
    f.YBOTEDGE = (1 - soilLayerRatio) * 0.4f * (yt - yb) / soilLayerRatio;
    f.YMAXGR = yt + f.TOPOFFSET;
    f.YMINGR = yb - f.YBOTEDGE;
    const float HLENGTH = (xmaxgr - xmingr) / 2;
    f.XLEFTEDGE = a * HLENGTH;
    f.XRIGHTEDGE = b * HLENGTH;
    f.XL = xmingr + f.XLEFTEDGE;
    f.XR = xmaxgr - f.XRIGHTEDGE;
    return f;
}

// The ratios refer to the whole graph, not the box, hence the division by the box's share. An
// extent of 10 with left 0.15 and right 0.05 gives margins of 1.875 and 0.625; the total is 12.5,
// of which 1.875 is 0.15. Opposite ratios must add up to less than 1.
Frame curveFrame(float xmin, float xmax, float ymin, float ymax, float left, float right, float bottom, float top) {
    Frame f;
    f.XL = xmin;
    f.XR = xmax;
    f.YB = ymin;
    f.YT = ymax;
    // Each margin the extent times its ratio, then divided by the box's share: in this order,
    // as each product rounds to single precision before the division.
    const float across = 1 - left - right, up = 1 - bottom - top;
    f.XLEFTEDGE = (xmax - xmin) * left / across;
    f.XRIGHTEDGE = (xmax - xmin) * right / across;
    f.YBOTEDGE = (ymax - ymin) * bottom / up;
    f.TOPOFFSET = (ymax - ymin) * top / up;
    f.XMINGR = xmin - f.XLEFTEDGE;
    f.XMAXGR = xmax + f.XRIGHTEDGE;
    f.YMINGR = ymin - f.YBOTEDGE;
    f.YMAXGR = ymax + f.TOPOFFSET;
    return f;
}

// Slot 0 is made white before the clear, and the units are set last for the drawing that follows.
void startPicture(const Frame& f) {
    IGrArea(0, 0, 1, 1);
    IGrColourDefine(0, IGrRGB(255, 255, 255));
    IGrAreaClear();
    IGrUnits(f.XMINGR, f.YMINGR, f.XMAXGR, f.YMAXGR);
}

void arialFont(int style, float widthScale, float heightScale) {
    IGrTextOption(TextOption::SizeMode, 3);
    WGrTextFont(100, style, widthScale * CHARWIDTH, heightScale * CHARHEIGHT, "Arial");
}

namespace {

void greyLines(int lineType) {
    IGrColourMode(8);
    IGrColourN(FRAMEGREY);
    IGrLineWidth(1);
    IGrLineType(lineType);
}

// One axis: `tick` draws a tick of length fraction f at position p, `label` writes p, `grid`
// draws its grid line; then the axis line.
template <class Tick, class Label, class Grid>
void ticksOfLevels(const std::array<Placement, 3>& levels, float low, float high, bool across, Tick tick, Label label,
                   Grid grid) {
    // Small ticks come first and large ones last, so where levels coincide the longer tick is
    // drawn over the shorter.
    for (std::size_t level = 0; level < 3; ++level) {
        greyLines(0);
        const Placement& p = levels[level];
        for (int i = 1; i <= p.count; ++i) {
            const float at = p.at(i);
            // Only axes that ask for it drop ticks beyond the box; a position exactly on either
            // edge is kept.
            if (across && (at < low || at > high)) continue;
            // Solid again after the grid line of the large tick before.
            greyLines(0);
            tick(at, level);
            if (level != 2) continue;
            label(at);
            greyLines(1);
            grid(at);
        }
    }
    // The last grid line leaves the dotted type set, and the caller draws the axis line next.
    IGrLineType(0);
}

void labelText(const Frame& f, const Axis& a) {
    IGrColourMode(8);
    IGrColourN(FRAMEGREY);
    arialFont(TextStyleBit::Plain, f.FONTSIZERATIO, f.FONTSIZERATIO);
    IGrTextAttributes(a.align, a.angle, a.setting, a.justify);
}

}  // namespace

void verticalAxis(const Frame& f, const std::array<Placement, 3>& levels, const Axis& axis) {
    ticksOfLevels(
        levels, f.YB, f.YT, false,
        [&](float y, std::size_t level) {
            IGrMoveTo(f.XL, y);
            // The minus sign runs the tick left, out of the box. A length of 0.1 in a margin of 2
            // gives a tick of 0.2.
            IGrLineToRel(-axis.tickLengths[level] * f.XLEFTEDGE, 0);
        },
        [&](float y) {
            labelText(f, axis);
            IGrTextReal(axis.labelAt, y, y, axis.format);
        },
        [&](float y) { IGrLine(f.XL, y, f.XR, y); });
    if (axis.lineUp)
        IGrLine(f.XL, f.YB, f.XL, f.YT);
    else
        IGrLine(f.XL, f.YT, f.XL, f.YB);
}

namespace {

// Ticks along the box edge at `edge`, each rising by its share of `margin` (up for a positive
// margin), the large ones with a grid line to the box edge at `across`; `skipOutside`: a tick
// outside XL..XR is not drawn.
void acrossAxis(const Frame& f, const std::array<Placement, 3>& levels, const Axis& axis, float edge, float across,
                float margin, bool skipOutside) {
    ticksOfLevels(
        levels, f.XL, f.XR, skipOutside,
        [&](float x, std::size_t level) {
            IGrMoveTo(x, edge);
            IGrLineToRel(0, axis.tickLengths[level] * margin);
        },
        [&](float x) {
            labelText(f, axis);
            IGrTextReal(x, axis.labelAt, x, axis.format);
        },
        [&](float x) { IGrLine(x, edge, x, across); });
    IGrLine(f.XL, edge, f.XR, edge);
}

}  // namespace

void horizontalAxis(const Frame& f, const std::array<Placement, 3>& levels, const Axis& axis) {
    // The margin above the box is positive, so ticks rise out of the box while grid lines drop to
    // its bottom edge. Clipping removes the end ticks that leftToRightTicks may place outside.
    acrossAxis(f, levels, axis, f.YT, f.YB, f.TOPOFFSET, true);
}

void bottomAxis(const Frame& f, const std::array<Placement, 3>& levels, const Axis& axis) {
    // The bottom margin only sets the scale here: being positive, it makes the ticks rise from the
    // bottom edge into the box.
    acrossAxis(f, levels, axis, f.YB, f.YT, f.YBOTEDGE, false);
}

// Each side starts where the previous one ended, so the order of the four moves matters; together
// they return to the top left corner.
void border(const Frame& f) {
    greyLines(0);
    IGrMoveTo(f.XMINGR, f.YMAXGR);
    IGrLineToRel(0, f.YMINGR - f.YMAXGR);
    IGrLineToRel(f.XMAXGR - f.XMINGR, 0);
    IGrLineToRel(0, f.YMAXGR - f.YMINGR);
    IGrLineToRel(f.XMINGR - f.XMAXGR, 0);
}

}  // namespace plotframe
