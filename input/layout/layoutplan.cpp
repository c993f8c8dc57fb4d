#include "input/layout/layoutplan.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

struct Band {
    float below, step;
};
// The step for a tenth r of the range: the first band whose upper bound r lies below. The
// band from 100 to 300 gives 250, also from 100 to 200.
constexpr Band steps[] = {{0.01f, 0.01f}, {0.05f, 0.025f}, {0.1f, 0.05f}, {0.5f, 0.25f}, {1, 0.5f},
                          {5, 2.5f},      {10, 5},         {50, 25},      {100, 50},   {300, 250},
                          {600, 500},     {800, 700},      {1000, 900}};

// Lowest and highest of the values; 0 and 0 for none.
std::pair<float, float> extent(std::span<const double> v) {
    if (v.empty()) return {0.0f, 0.0f};
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return {static_cast<float>(*lo), static_cast<float>(*hi)};
}

}  // namespace

float halfMetreOutward(float v) {
    const int twice = static_cast<int>(2 * v);  // truncated toward zero
    return v >= 0 ? (twice + 1) * 0.5f : -(std::abs(twice) + 1) * 0.5f;
}

float tickStep(float R) {
    const float r = R / 10;
    for (const Band& b : steps)
        if (r < b.below) return b.step;
    return 5.0f * static_cast<float>(static_cast<int>(R / 50));
}

int tickCount(float R, float step) { return static_cast<int>(std::fabs(R) / step) + 1; }

LayoutPlanGeometry layoutPlanGeometry(std::span<const double> x, std::span<const double> z, double D) {
    const float margin = static_cast<float>(1.5 * D);
    const auto [xlo, xhi] = extent(x);
    const auto [zlo, zhi] = extent(z);
    LayoutPlanGeometry g;
    g.XMAX = std::max(std::fabs(halfMetreOutward(xlo - margin)), std::fabs(halfMetreOutward(xhi + margin)));
    g.XMIN = -g.XMAX;
    g.ZMAX = std::max(std::fabs(halfMetreOutward(zlo - margin)), std::fabs(halfMetreOutward(zhi + margin)));
    g.ZMIN = -g.ZMAX;
    const float width = g.XMAX - g.XMIN, height = g.ZMAX - g.ZMIN;
    g.XMINGR = g.XMIN - 0.075f * width;
    g.XMAXGR = g.XMAX + 0.075f * width;
    g.ZMINGR = g.ZMIN - 0.075f * height;
    g.ZMAXGR = g.ZMAX + 0.075f * height;
    g.XLEFTEDGE = 0.075f * width;
    g.YLEFTEDGE = 0.075f * height;
    g.DX = width / 10;
    g.DY = (g.ZMAXGR - g.ZMINGR) / 10;
    g.STICKDX = tickStep(width);
    g.STICKDY = tickStep(height);
    g.LTICKNUMX = tickCount(width, g.STICKDX);
    g.LTICKNUMY = tickCount(height, g.STICKDY);
    return g;
}

std::vector<double> nearestHeadDistances(std::span<const double> x, std::span<const double> z) {
    std::vector<double> nearest(x.size(), std::numeric_limits<double>::max());
    for (std::size_t i = 0; i < x.size(); ++i)
        for (std::size_t j = 0; j < x.size(); ++j)
            if (j != i) nearest[i] = std::min(nearest[i], std::hypot(x[i] - x[j], z[i] - z[j]));
    return nearest;
}

float symbolRadius(std::span<const double> nearest, double D) {
    // Heads at one spot (less than a millimetre apart, as typed coordinates may differ in their
    // last bit) share one symbol: the room is measured to the nearest other spot.
    constexpr double oneSpot = 0.001;
    double closest = std::numeric_limits<double>::max();
    for (const double d : nearest)
        if (d >= oneSpot) closest = std::min(closest, d);
    if (closest == std::numeric_limits<double>::max()) return static_cast<float>(0.5 * D);
    return static_cast<float>(closest) / 6;
}

std::optional<PlanPoint> batterLineEnd(float x1, float y1, float radius, double xb, double zb) {
    const PlanPoint end{static_cast<float>(x1 + 30 * radius * xb), static_cast<float>(y1 - 30 * radius * zb)};
    const float DELTA = std::hypot(end.x - x1, end.y - y1);
    if (!(DELTA > 0.001f)) return std::nullopt;
    return end;
}
