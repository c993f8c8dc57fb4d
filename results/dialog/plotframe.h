#pragma once
// The frame every result plot is drawn in: the graph range with the plot box inset by margins,
// tick steps by a threshold ladder or by the nearest of 36 candidates, ticks at three levels
// placed down from the top of the box or across it from the left, numbered large ticks with
// dotted grid lines, and a border round the whole picture. All in single precision: where a
// quotient is rounded to float before it is truncated, that rounding decides the ticks.
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace plotframe {

// The small-step candidates of the nearest-candidate rule, smallest first.
inline constexpr std::array<float, 36> TICKDXARRAY = {
    0.00005f, 0.0001f, 0.0005f, 0.001f, 0.005f, 0.01f, 0.05f, 0.1f, 0.5f, 1, 2.5f, 5,
    10, 25, 50, 75, 100, 200, 300, 400, 500, 600, 700, 800,
    900, 1000, 2500, 5000, 10000, 15000, 20000, 25000, 30000, 35000, 40000, 45000};

// The candidate nearest to |xr - xl| / divisor; on equal distances the smaller.
float nearestCandidateStep(float xl, float xr, float divisor);

// A threshold ladder: the step of the first rung whose threshold the measure is below, else
// `otherwise`. Thresholds are held as written in decimal. `ladderStep` compares the measure with
// them exactly, in extended precision; `ladderStepSingle` in single precision, the threshold
// rounded to a float as well, so that a measure such as 0.5 / 50, which rounds to the float
// nearest 0.01, meets the threshold 0.01 and belongs to the next rung.
struct Rung {
    double below;
    float step;
};
float ladderStep(double measure, std::span<const Rung> rungs, float otherwise);
float ladderStepSingle(float measure, std::span<const Rung> rungs, float otherwise);

// The ticks of one level: count of them, the i-th (from 1) at first + or - (i - from) * step
// (from 0: first itself is no tick, the first one lies a step away), or, `accumulated`, at first
// with the step added (taken) i - 1 times in single precision, which rounds on the way; on an
// axis across the box a tick outside xl..xr is not drawn.
struct Placement {
    int count = 0;
    float first = 0, step = 0;
    bool downwards = false;
    bool accumulated = false;
    int from = 1;
    float at(int i) const {
        if (accumulated) {
            float v = first;
            for (int k = 2; k <= i; ++k) v = downwards ? v - step : v + step;
            return v;
        }
        const float d = static_cast<float>(i - from) * step;
        return downwards ? first - d : first + d;
    }
};
// Down from the top level yt: the first tick is the multiple of the step at or below yt (below
// it when yt is negative, the i-th then at n x step - i x step); none is tested against yb.
Placement topDownTicks(float yt, float yb, float step);
// Across from xl to xr: the multiples from the one at or below xl to the one at or above xr.
Placement leftToRightTicks(float xl, float xr, float step);
// The three levels of a small step: small, medium (5 x) and large (10 x).
std::array<float, 3> levelSteps(float small);

// The frame's quantities in world units.
struct Frame {
    float XMINGR = 0, XMAXGR = 1, YMINGR = 0, YMAXGR = 1;  // the graph range, the whole picture
    float XL = 0, XR = 1, YT = 1, YB = 0;                  // the plot box
    float XLEFTEDGE = 0, XRIGHTEDGE = 0, TOPOFFSET = 0, YBOTEDGE = 0;
    float FONTSIZERATIO = 1;
};
// Depth form: the box takes soilLayerRatio of the height, 0.6 of the rest above it and 0.4
// below; the left and right margins are a and b times half the graph width.
Frame depthFrame(float xmingr, float xmaxgr, float yt, float yb, float soilLayerRatio, float a, float b);
// Curve form: the box is the data extent and each margin a share of the whole graph.
Frame curveFrame(float xmin, float xmax, float ymin, float ymax, float left, float right, float bottom, float top);

// Palette slot of the axes, ticks, grid lines, labels and borders: dark grey (60, 60, 60).
inline constexpr int FRAMEGREY = 208;
// The base character size, to be multiplied by FONTSIZERATIO.
inline constexpr float CHARWIDTH = 0.0136f, CHARHEIGHT = 0.02267f;

// Area 0..1, palette slot 0 white, cleared, units the graph range.
void startPicture(const Frame& f);
// The "Arial" device font in size mode 3 at the base size times `scale` (width, height).
void arialFont(int style, float widthScale, float heightScale);

// How one axis draws its ticks and labels. Tick lengths are fractions of the margin the ticks
// run into; labels sit at `labelAt` across the axis, in `format`, with the text attributes
// given (absent ones stay as the previous text left them).
struct Axis {
    std::array<float, 3> tickLengths{};
    float labelAt = 0;
    std::string_view format;
    std::optional<int> align, setting, justify;
    float angle = 0;
    bool lineUp = false;  // the vertical axis line drawn up from the box's bottom, not down to it
};
// Ticks of the three levels at the left edge (running left) for a vertical axis, or at the top
// edge (running up) for a horizontal one, the large ones labelled with a dotted grid line across
// the box, then the axis line again solid.
void verticalAxis(const Frame& f, const std::array<Placement, 3>& levels, const Axis& axis);
void horizontalAxis(const Frame& f, const std::array<Placement, 3>& levels, const Axis& axis);
// The curve plots' horizontal axis: ticks on the bottom edge running up into the box, none
// tested against it, the large ones labelled with a dotted grid line up the box.
void bottomAxis(const Frame& f, const std::array<Placement, 3>& levels, const Axis& axis);
// The border round the whole graph range.
void border(const Frame& f);

}  // namespace plotframe
