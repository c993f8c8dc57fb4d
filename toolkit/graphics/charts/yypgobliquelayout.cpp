// The oblique 3D box of the 3D graphs, laid out in presentation units and centred in the plot.
#include <algorithm>

#include "toolkit/graphics/charts/pgmarkers.h"
#include "toolkit/graphics/charts/pgstate.h"

void YYPgObliqueLayout(float& o1, float& o2, float& o3, float& o4, float& o5, float& o6, float& o7) {
    const PgStateType& p = PgState;
    constexpr float c = 1.4142f;
    const float PXr = p.xRange, PYr = p.yRange, PZr = p.zRange;
    const float P1 = p.projection1, P2 = p.projection2, P3 = p.projection3, P4 = p.depthFraction;
    // A graph of one value has no interval along x: one interval stands in, not a division by 0.
    const float Nx = p.valuesLess1 > 0 ? p.valuesLess1 : 1, Ny = p.secondLess1 > 0 ? p.secondLess1 : 1;

    o5 = (PYr * 0.5f) / PZr;
    const float a = P2 * c;
    const float dx = P4 * a * PXr / Nx;
    const float e = (((p.ymax + p.ymin) - (1 - P1) * PYr) * 0.5f - p.ymin) * a / Ny;
    const float f = PXr * (1 - P4) * P3 * c / Ny;
    const float g = (PYr * 0.5f) * P1 * P3 * c / Nx;

    float w1 = Nx * dx, w2 = Ny * f;
    const float lo = std::min({0.0f, w1, w2, w1 + w2}), hi = std::max({0.0f, w1, w2, w1 + w2});
    o1 = dx, o2 = f, o3 = e, o4 = g;
    if (hi - lo > PXr) {
        const float s = PXr / (hi - lo);
        o1 *= s, o2 *= s, o3 *= s, o4 *= s, w1 *= s, w2 *= s;
    }
    o6 = (PXr - w1 - w2) * 0.5f + p.xmin;

    const float g2 = o4 * Nx, m1 = -Ny * o3, m2 = g2 - Ny * o3;
    const float lo2 = std::min({0.0f, m1, m2, g2}), hi2 = std::max({0.0f, m1, m2, g2});
    const float t = (PYr * 0.5f - lo2) + hi2;
    o7 = t >= PYr ? p.ymin - lo2 : (PYr - t) * 0.5f + p.ymin - lo2;
}
