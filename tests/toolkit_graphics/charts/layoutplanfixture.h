#pragma once
// A pile-layout plan as the program draws it: a scatter graph of the piles in plan with numbered
// axes, grid lines, titles and a label beside each pile. The tests and the benchmark share it.
#include <span>
#include <string>

#include "toolkit/base/colour.h"
#include "toolkit/graphics/charts/pgaxes.h"
#include "toolkit/graphics/charts/pggraph.h"
#include "toolkit/graphics/charts/pgstate.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textout.h"

namespace fixture {

// Units xmin..xmax by zmin..zmax (m); draws in the RGB colour model and the swiss device font.
inline void drawLayoutPlan(std::span<const float> x, std::span<const float> z, float xmin, float xmax, float zmin,
                           float zmax, bool labels) {
    IGrColourMode(24);
    WGrTextFont(102, 0, 1.0f / 90, 1.0f / 40, std::nullopt, 2);
    IPgNewGraph(7, 1, static_cast<int>(x.size()), 0, 1);
    IPgOptionLetter("G");
    IPgStyle(1, std::nullopt, 3, std::nullopt, std::nullopt, IGrRGB(173, 173, 173));
    IPgMarker(1, 14, 5.0f);
    IPgUnitsXYZ(xmin, zmin, std::nullopt, xmax, zmax, std::nullopt);
    IPgArea(0.12f, 0.15f, 0.95f, 0.9f);
    IGrColourN(0);
    IPgTitlePos(0.5f);
    IPgTitle("Pile Group Layout", "C");
    IPgXTitlePos(0.7f);
    IPgXTitle("X Axis (m)");
    IPgYTitlePos(0.8f);
    IPgYTitle("Z Axis (m)", "C9");
    IPgBorder();
    IPgXAxisValue(2, zmin);
    IPgXTickSize(1.0f);
    IPgAxisDecimals(1);
    IPgXTickValues(std::nullopt, 0);
    IPgXNumberAngle(0, 0);
    IPgXNumberPos(0.38f);
    IPgXScale("NT");
    IGrColourN(IGrRGB(191, 191, 191));
    IPgXGridLines(4);
    IGrColourN(0);
    IPgYTickSize(1.0f);
    IPgAxisDecimals(-1);
    IPgYTickValues(std::nullopt, 0);
    IPgYNumberAngle(0, 0);
    IPgYNumberGap(1.5f);
    IPgYScale("NI");
    IGrColourN(IGrRGB(191, 191, 191));
    IPgYGridLines(4);
    IGrColourN(0);
    IPgPlotMarker(x, z);
    IPgBorder();
    if (!labels) return;
    for (std::size_t i = 0; i < x.size(); ++i) {
        float gx = 0, gy = 0;
        IPgToGraphics(x[i], z[i], gx, gy);
        IGrTextOut(gx, gy, std::to_string(i + 1));
    }
}

}  // namespace fixture
