// Grid lines across the plot area at the tick positions: straight lines of Cartesian graphs,
// rays and circles of polar graphs, lines on the walls of the oblique box.
#include <algorithm>
#include <cmath>
#include <vector>

#include "toolkit/graphics/charts/pgaxes.h"
#include "toolkit/graphics/charts/pggraph.h"
#include "toolkit/graphics/charts/pgmarkers.h"
#include "toolkit/graphics/charts/pgstate.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grstyles.h"

namespace {

constexpr float kRadians = 0.017453292f;

// The positions of axis 1 or 2 that get a grid line, presentation units; kept between calls.
std::vector<float> gridAt;

void gridPositions(int axis) {
    const PgStateType& p = PgState;
    const float low = axis == 1 ? p.lowX : p.lowY, high = axis == 1 ? p.highX : p.highY;
    gridAt.clear();
    PgTickScheme s;
    YYPgTickScale(low, high, false, p.values, axis, s);
    if (p.explicitCount(axis) > 0) {
        const std::vector<float>& v = p.tickValues(axis);
        const std::size_t n = std::min(v.size(), static_cast<std::size_t>(p.explicitCount(axis)));
        for (std::size_t i = 0; i < n; ++i) gridAt.push_back(p.frame3d ? v[i] * (1 - p.barGap) : v[i]);
    } else {
        for (int i = 0; i < s.count; ++i) gridAt.push_back(s.first + static_cast<float>(i) * s.step);
    }
    // The low edge itself gets no line: the border draws it.
    std::erase_if(gridAt, [&](float v) { return v <= low; });
}

// A line between two points of presentation units.
void line(float x1, float y1, float x2, float y2) {
    float a = 0, b = 0, c = 0, d = 0;
    IPgToGraphics(x1, y1, a, b);
    IPgToGraphics(x2, y2, c, d);
    IGrLine(a, b, c, d);
}

void cartesianLines(int axis) {
    const PgStateType& p = PgState;
    gridPositions(axis);
    const bool onX = axis == 1;
    const float low = onX ? p.lowY : p.lowX, high = onX ? p.highY : p.highX;
    const float dx = p.xRange * p.barGap, dy = p.yRange * p.barGap;
    for (float v : gridAt) {
        if (onX) {
            if (p.frame3d) line(v, low, v + dx, low + dy), line(v + dx, low + dy, v + dx, high);
            else line(v, low, v, high);
        } else {
            if (p.frame3d) line(low, v, low + dx, v + dy), line(low + dx, v + dy, high, v + dy);
            else line(low, v, high, v);
        }
    }
}

void polarLines(int axis) {
    const PgStateType& p = PgState;
    float cx = 0, cy = 0, r = 0, rk = 0;
    YYPgPolarFrame(cx, cy, r, rk);
    const bool explicitValues = p.explicitCount(axis) > 0;
    const std::vector<float>& v = p.tickValues(axis);
    const std::size_t n = explicitValues ? std::min(v.size(), static_cast<std::size_t>(p.explicitCount(axis))) : 0;
    if (axis == 1) {
        if (explicitValues) {
            for (std::size_t i = 0; i < n; ++i)
                IGrLine(cx, cy, cx + r * std::cos(v[i] * kRadians), cy + rk * std::sin(v[i] * kRadians));
        } else {
            for (float d : {30.0f, 60.0f, 120.0f, 150.0f}) {
                const float ux = r * std::cos(d * kRadians), uy = rk * std::sin(d * kRadians);
                IGrLine(cx - ux, cy - uy, cx + ux, cy + uy);
            }
        }
        return;
    }
    // Circles drawn as polylines of the polar frame, round on the output being drawn.
    constexpr int kSides = 72;
    auto circle = [&](float value) {
        const float f = value / p.radialReference;
        float x[kSides + 1], y[kSides + 1];
        for (int i = 0; i <= kSides; ++i) {
            const float t = static_cast<float>(i) * 360.0f / kSides * kRadians;
            x[i] = cx + f * r * std::cos(t), y[i] = cy + f * rk * std::sin(t);
        }
        IGrPolygon(x, y, kSides + 1);
    };
    if (explicitValues) {
        for (std::size_t i = 0; i < n; ++i) circle(v[i]);
        return;
    }
    int exponent = 0;
    const float step = YYPgRadialTickScale(p.radialReference, exponent);
    if (!(step > 0)) return;
    for (int i = 2; static_cast<float>(i) * step <= p.radialReference * (1 + 1e-5f); ++i) circle(static_cast<float>(i) * step);
}

// Across the floor of the oblique box from the front edge, then up its back wall.
void obliqueLines(int axis) {
    const PgStateType& p = PgState;
    float o1 = 0, o2 = 0, o3 = 0, o4 = 0, o5 = 0, o6 = 0, o7 = 0;
    YYPgObliqueLayout(o1, o2, o3, o4, o5, o6, o7);
    const bool onX = axis == 1;
    const float nx = std::max(p.valuesLess1, 1.0f), ny = std::max(p.secondLess1, 1.0f);
    const float alongX = onX ? o1 : o2, alongY = onX ? o4 : -o3;          // the edge carrying the ticks
    const float acrossX = onX ? ny * o2 : nx * o1, acrossY = onX ? -ny * o3 : nx * o4;  // the floor across
    const float wall = p.zRange * o5;
    const float start = onX ? p.xmin : p.ymin, range = onX ? p.xRange : p.yRange;
    const float intervals = onX ? nx : ny;
    // The scale's own positions, so that each line meets a tick; the low end has the box's edge.
    const float low = onX ? p.lowX : p.lowY;
    int exponent = 0;
    float shift = 0;
    gridAt = YYPgObliqueTicks(axis, exponent, shift);
    std::erase_if(gridAt, [&](float v) { return v <= low; });
    for (float v : gridAt) {
        const float t = (v - start) / range * intervals + shift;
        const float x = o6 + t * alongX, y = o7 + t * alongY;
        line(x, y, x + acrossX, y + acrossY);
        line(x + acrossX, y + acrossY, x + acrossX, y + acrossY + wall);
    }
}

void gridLines(int axis, int lineType) {
    const PgStateType& p = PgState;
    if (p.type == 9 || p.type == 3 || p.type == axis) return;  // type 1 has no x lines, type 2 no y lines
    const int remembered = GrState.lines.type;
    if (remembered != lineType) IGrLineType(lineType);
    if (p.polar) vl::pgEachOutput([&] { polarLines(axis); });
    else if (p.oblique) obliqueLines(axis);
    else cartesianLines(axis);
    if (GrState.lines.type != remembered) IGrLineType(remembered);
}

}  // namespace

void IPgXGridLines(int lineType) { gridLines(1, lineType); }
void IPgYGridLines(int lineType) { gridLines(2, lineType); }
