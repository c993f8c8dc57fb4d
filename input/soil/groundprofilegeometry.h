#pragma once
// The geometry and texts of the ground profile picture, apart from any drawing: the plan range
// the piles are spread over, the soil column and the user units around it, the elevation scale,
// the layer bands and the texts beside them. The picture and the layer picking share them.
#include <array>
#include <string>

namespace groundprofile {

// Half the width of the picture in user units; x runs from -HalfWidth to HalfWidth.
inline constexpr float HalfWidth = 50.0f;
inline constexpr float XMin = -HalfWidth, XMax = HalfWidth;
// Margins left and right of the soil column.
inline constexpr float LeftEdge = 0.15f * HalfWidth, RightEdge = 0.1f * HalfWidth;
// All character sizes are scaled by this.
inline constexpr float FontSizeRatio = 0.8f;

// A plan range mapped across the middle of the picture (-15..15).
struct PlanRange {
    float min = 0, max = 0;
    float map(float x) const { return 0.6f * HalfWidth * (x - min) / (max - min) - 0.3f * HalfWidth; }
};
// The least and greatest of n values, widened to reach 0 and, when they coincide, by 5 on each
// side; an empty set gives -5..5.
PlanRange planRange(const double* x, int n);

// The soil column from the pile-top level `top` down to `bottom`, and the user units around it
// (y up): a fifth of the column's height above it for the loads, a twentieth below.
struct ColumnFrame {
    float top = 0, bottom = 0;
    float ymin = 0, ymax = 0;
    // The picture height in user units.
    float height() const { return ymax - ymin; }
};
// The column shows the profile, or 1.5 pile lengths when the longest pile reaches deeper.
ColumnFrame columnFrame(double pileTop, double totalThickness, double longestPile);

// One kind of tick of the elevation scale: the spacing, how many, and where the first lies.
struct TickRun {
    float spacing = 0;
    int count = 0;
    float first = 0;
    float grid = 0;  // the multiple of the spacing the top truncates to (first, for a top >= 0)
    float at(int k) const { return first - static_cast<float>(k - 1) * spacing; }  // k from 1
};
// Small, medium and large ticks for the column's height.
std::array<TickRun, 3> elevationTicks(float top, float bottom);
// The tick run of spacing d over the column: on the tick grid down from the first grid line at
// or below the top (strictly below for a negative top).
TickRun tickRun(float top, float bottom, float d);

// Layer i's own top and bottom level below the pile top.
struct LayerSpan {
    float top = 0, bottom = 0;
    float middle() const { return 0.5f * (top + bottom); }
};
LayerSpan layerSpan(double pileTop, int i);
// The corners of layer i's band (top-left, bottom-left, bottom-right, top-right) over the
// layers of the model; the last band reaches the bottom of the column whatever its thickness.
struct Band {
    std::array<float, 4> x{}, y{};
    float middle() const { return 0.5f * (y[0] + y[1]); }
};
Band layerBand(const ColumnFrame& frame, int i);

// The texts beside a band, lines separated by CR; empty for a class or code the input cannot
// give.
std::string strengthText(int soilClass, int modelCode, double strength, double kh, double khIncrement);
std::string modelText(int modelCode);
// The information block's lines.
std::string loadTypeText(int cycleLoading);
std::string pileHeadText(int boundaryOption);

}  // namespace groundprofile
