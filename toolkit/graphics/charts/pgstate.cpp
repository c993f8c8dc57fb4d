// The presentation-graphics state: start values, plot area, units and the mapping to the
// graphics area's user units.
#include "toolkit/graphics/charts/pgstate.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "toolkit/base/errorreport.h"
#include "toolkit/graphics/charts/pggraph.h"
#include "toolkit/graphics/state/graphicsstate.h"

// Holds the one state object the chart routines share and maps data units to the graphics area's
// user units. IPgUnitsXYZ stores the bounds together with the ranges and low and high ends derived
// from them, and the mapping divides by those ranges, so units must be set through it and not
// field by field. The mapping reads both areas at each call, so a change of either moves the next
// result.
PgStateType PgState;

void YYPgInitState() {
    PgState = PgStateType{};
    PgStateType& p = PgState;
    for (int k = 1; k <= kPgSets; ++k) {
        // The colours repeat every six sets: set 1 gets 64 and 96, set 6 gets 32 and 64.
        p.set(k).colour1 = (k % 6) * 32 + 32;
        p.set(k).colour2 = (k % 6) * 32 + 64;
    }
    for (int axis = 1; axis <= 2; ++axis) p.tickSize(axis) = 1;
    IPgUnitsXYZ(0, 0, 0, 1, 1, 1);
    YYPgSetupGraph(4, kPgSets, 1, 0, 0, 0, 0);
}

void IPgArea(float x1, float y1, float x2, float y2) {
    PgStateType& p = PgState;
    // Each fraction is judged alone, so one refused value keeps its old setting while the others
    // change.
    if (x1 >= 0 && x1 < 1) p.areaX1 = x1;
    if (y1 >= 0 && y1 < 1) p.areaY1 = y1;
    if (x2 > 0 && x2 <= 1) p.areaX2 = x2;
    if (y2 > 0 && y2 <= 1) p.areaY2 = y2;
}

void IPgUnits(float xmin, float ymin, float xmax, float ymax) {
    IPgUnitsXYZ(xmin, ymin, std::nullopt, xmax, ymax, std::nullopt);
}

void IPgUnitsXYZ(std::optional<float> xmin, std::optional<float> ymin, std::optional<float> zmin,
                 std::optional<float> xmax, std::optional<float> ymax, std::optional<float> zmax) {
    PgStateType& p = PgState;
    // An absent bound keeps its present value; this is how IPgUnits leaves z alone.
    float x1 = xmin.value_or(p.xmin), y1 = ymin.value_or(p.ymin), z1 = zmin.value_or(p.zmin);
    float x2 = xmax.value_or(p.xmax), y2 = ymax.value_or(p.ymax), z2 = zmax.value_or(p.zmax);
    bool bad = false;
    // x and y may run backwards but must not be empty; z must increase. A bound or range that is
    // no number (NaN, or beyond the floats) is refused like an empty range: the scales could
    // not count their ticks over it.
    auto unusable = [](float a, float b) { return !std::isfinite(a) || !std::isfinite(b) || !std::isfinite(b - a); };
    if (x1 == x2 || unusable(x1, x2)) x1 = 0, x2 = 1, bad = true;
    if (y1 == y2 || unusable(y1, y2)) y1 = 0, y2 = 1, bad = true;
    if (!(z2 > z1) || unusable(z1, z2)) z1 = 0, z2 = 1, bad = true;
    p.xmin = x1, p.xmax = x2, p.ymin = y1, p.ymax = y2, p.zmin = z1, p.zmax = z2;
    // The x and y ranges keep their sign, which makes the mapping work for units that run
    // backwards.
    p.xRange = x2 - x1, p.yRange = y2 - y1, p.zRange = z2 - z1;
    p.lowX = std::min(x1, x2), p.highX = std::max(x1, x2);
    p.lowY = std::min(y1, y2), p.highY = std::max(y1, y2);
    if (bad) YYErrorReport(ToolkitError::BadUnitRange, "IPgUnitsXYZ");
}

void IPgOptionLetter(std::string_view letters) { PgState.markerClip = YYCharIndex(letters, 'P') ? 1 : 0; }

float YYPgXToGraphics(float x) {
    const PgStateType& p = PgState;
    const GrAreaGroup& a = GrState.area;
    const float t = (x - p.xmin) / p.xRange;
    // With units 0..10, x 2.5 gives t 0.25; a plot area of 0.1..0.9 turns that into 0.3, and
    // graphics units 0..100 into 30.
    return a.xmin + (p.areaX1 + t * (p.areaX2 - p.areaX1)) * (a.xmax - a.xmin);
}

float YYPgYToGraphics(float y) {
    const PgStateType& p = PgState;
    const GrAreaGroup& a = GrState.area;
    const float t = (y - p.ymin) / p.yRange;
    return a.ymin + (p.areaY1 + t * (p.areaY2 - p.areaY1)) * (a.ymax - a.ymin);
}

void IPgToGraphics(float x, float y, float& gx, float& gy) {
    gx = YYPgXToGraphics(x);
    gy = YYPgYToGraphics(y);
}

bool YYCharIndex(std::string_view text, char letter) {
    // The cast matters because tolower is undefined for a negative char. Pass the capital letter:
    // a small one matches only itself.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text.find(letter) != std::string_view::npos || text.find(lower) != std::string_view::npos;
}
