/*
 * Computes where things go in the ground profile picture and what is written there, without
 * drawing. columnFrame fixes the column's levels and user units first; layerBand then places the
 * layers inside that frame, and the tick functions take a top and bottom level. Layer thicknesses
 * and the layer count come from the model, and the other inputs are passed in. Levels are y up, so
 * depths are subtracted from the pile top, and layers count from 1.
 */
#include "input/soil/groundprofilegeometry.h"

#include <cfloat>
#include <cmath>
#include <span>

#include "model/inputpara.h"
#include "toolkit/base/numberformat.h"

namespace groundprofile {

namespace {

// Share of the picture height the soil column takes.
constexpr float SoilLayerRatio = 0.8f;

// A number by a format into the picture's 128-character text buffer, trailing blanks removed;
// `trimLeading` also removes the leading ones.
std::string realText(float value, std::string_view format, bool trimLeading) {
    char buffer[128];
    IRealToString(value, std::span<char>(buffer), format);
    // The whole buffer is taken, so the text ends where the trailing blanks begin, not at a
    // terminator.
    std::string_view s(buffer, sizeof buffer);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    while (trimLeading && !s.empty() && s.front() == ' ') s.remove_prefix(1);
    return std::string(s);
}

}  // namespace

PlanRange planRange(const double* x, int n) {
    // Starting from reversed extremes lets the first value replace both. With no values, the two
    // steps after the loop turn them into 0 and 0, and the last one widens that to -5..5.
    PlanRange r{FLT_MAX, -FLT_MAX};
    for (int i = 0; i < n; ++i) {
        const float v = static_cast<float>(x[i]);
        r.min = std::fmin(r.min, v);
        r.max = std::fmax(r.max, v);
    }
    // Values 3 and 8 give 0..8, and -4 and -1 give -4..0. A single value 7 skips both steps and
    // becomes 2..12, which keeps map from dividing by zero.
    if (r.min != r.max && r.min >= 0) r.min = 0;
    if (r.min != r.max && r.max <= 0) r.max = 0;
    if (r.min == r.max) r.min -= 5, r.max += 5;
    return r;
}

ColumnFrame columnFrame(double pileTop, double totalThickness, double longestPile) {
    ColumnFrame f;
    f.top = static_cast<float>(pileTop);
    const float total = static_cast<float>(totalThickness), pl = static_cast<float>(longestPile);
    // For a pile top at 0, 20 of soil and a pile of 30, the bottom lies at -45, which is 1.5 times
    // 30. A pile just as long as the profile is deep still shows the profile.
    if (longestPile > totalThickness)
        f.bottom = f.top - ((total + pl) - total + 0.5f * pl);
    else
        f.bottom = static_cast<float>(pileTop - totalThickness);
    // The column takes 0.8 of the height, and the rest is split 4 to 1 above and below. A depth of
    // 45 gives 9 above and 2.25 below, 56.25 in all.
    const float depth = f.top - f.bottom;
    f.ymax = f.top + 0.8f * (1 - SoilLayerRatio) * depth / SoilLayerRatio;
    f.ymin = f.bottom - 0.2f * (1 - SoilLayerRatio) * depth / SoilLayerRatio;
    return f;
}

TickRun tickRun(float top, float bottom, float d) {
    TickRun t;
    t.spacing = d;
    // Truncation goes towards zero, so for a negative top the grid line lies at or above it and
    // the first tick is one step lower: top -3 with spacing 5 gives grid 0 and first tick -5.
    const float grid = std::trunc(top / d) * d;
    t.count = static_cast<int>(std::trunc(std::fabs(top - bottom) / d));
    // A top on the grid carries a tick of its own besides one per interval: from 10 down to -20 by
    // 5 there are 6 intervals and 7 ticks. The tolerance absorbs float rounding.
    if (std::fabs(top - grid) < 1e-6f && top >= 0) ++t.count;
    t.first = top >= 0 ? grid : grid - d;
    t.grid = grid;
    return t;
}

std::array<TickRun, 3> elevationTicks(float top, float bottom) {
    // The spacing grows with the column: a height of 45 gives 0.45, hence ticks every 0.2, 1 and
    // 2.
    const float r = (top - bottom) / 100;
    const float small = r < 0.2f ? 0.1f : r < 0.5f ? 0.2f : r < 1 ? 0.5f : r < 2 ? 1.0f : r < 5 ? 2.0f : 5.0f;
    return {tickRun(top, bottom, small), tickRun(top, bottom, 5 * small), tickRun(top, bottom, 10 * small)};
}

// Sums the thicknesses down to layer i, then adds its own back for the top. With thicknesses 2 and
// 3 under a top of 10, layer 2 spans 8 to 5. The sum stays in double until the end.
LayerSpan layerSpan(double pileTop, int i) {
    double depth = 0;  // down to the bottom of layer i
    for (int k = 1; k <= i; ++k) depth += LAYERTHK(k);
    return {static_cast<float>(pileTop - depth + LAYERTHK(i)), static_cast<float>(pileTop - depth)};
}

Band layerBand(const ColumnFrame& frame, int i) {
    Band b;
    b.x = {XMin + LeftEdge, XMin + LeftEdge, XMax - RightEdge, XMax - RightEdge};
    LayerSpan span = layerSpan(frame.top, i);
    // The outer edges are taken from the frame itself, so rounding leaves no gap at the top, and
    // the last layer fills the extra depth drawn for a long pile.
    if (i == 1) span.top = frame.top;
    if (i == LAYERNO) span.bottom = frame.bottom;
    b.y = {span.top, span.bottom, span.bottom, span.top};
    return b;
}

std::string strengthText(int soilClass, int modelCode, double strength, double kh, double khIncrement) {
    if (soilClass == 1) return "No Strength";
    // Also keeps the index into the labels below within the array.
    if (soilClass < 1 || soilClass > 4) return "";
    // An elastic model is described by its stiffness and increment instead of the class's
    // strength.
    if (modelCode == 52)
        return "Kh (kN/m^2) = " + realText(static_cast<float>(kh), "(F13.1)", true) + "\rKh-inc (kN/m^3) = " +
               realText(static_cast<float>(khIncrement), "(F13.1)", true);
    static constexpr const char* labels[5] = {"", "", "Su (kPa) = ", "Phi (deg) = ", "UCS (MPa) = "};
    // Leading blanks stay here, so the number keeps its six-character width after the label.
    return labels[soilClass] + realText(static_cast<float>(strength), "(F6.1)", false);
}

std::string modelText(int modelCode) {
    struct Name {
        int code;
        const char* name;
    };
    static constexpr Name names[] = {{11, "Null(Air)"},
                                     {12, "Null(Water)"},
                                     {21, "API Soft Clay"},
                                     {22, "Soft Clay - Matlock"},
                                     {23, "Stiff Clay without Water (Reese)"},
                                     {24, "Stiff Clay with Initial Modulus"},
                                     {25, "Stiff Clay with Water (Reese)"},
                                     {31, "API Sand"},
                                     {32, "Reese Sand"},
                                     {33, "Liquefied Sand"},
                                     {41, "Weak Rock - Reese"},
                                     {42, "Strong Rock"},
                                     {43, "Massive Rock"},
                                     // Spelt as the model menu spells it.
                                     {44, "Weak Rock - Fragio et al"},
                                     {51, "Elastic and Plastic"},
                                     {52, "Elastic"}};
    // An unlisted code gives an empty text, without the heading.
    for (const Name& n : names)
        if (n.code == modelCode) return std::string("P-Y Model:\r") + n.name;
    return "";
}

// Any value other than 1 reads as cyclic.
std::string loadTypeText(int cycleLoading) { return cycleLoading == 1 ? "Load Type: Static" : "Load Type: Cyclic"; }

std::string pileHeadText(int boundaryOption) {
    static constexpr const char* conditions[5] = {"Pinned Pile Head", "Rigid Pile Head",
                                                  "Rotationally Restrained Pile Head",
                                                  "Specified Deflection with Applied Moment",
                                                  "Specified Deflection and Rotation"};
    // The option is the index into the five conditions, counted from 0.
    if (boundaryOption < 0 || boundaryOption > 4) return "";
    return std::string("Top Boundary: \t") + conditions[boundaryOption];
}

}  // namespace groundprofile
