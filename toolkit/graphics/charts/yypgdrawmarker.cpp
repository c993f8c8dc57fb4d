// The markers of a scatter graph, set by set, and the frame of polar graphs.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "toolkit/core/neighbours.h"
#include "toolkit/graphics/charts/pggraph.h"
#include "toolkit/graphics/charts/pgmarkers.h"
#include "toolkit/graphics/charts/pgstate.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/state/onlyoutput.h"

void IPgPlotMarker(std::span<const float> x, std::span<const float> y, std::optional<int> count) {
    YYPgDrawMarker(x, y, std::nullopt, count);
}

// Each accepted call draws the next set, so the calls must come in the order of the sets. Once all
// sets are drawn, further calls do nothing until YYPgSetupGraph puts currentSet back to 0.
void YYPgDrawMarker(std::span<const float> x, std::span<const float> y, std::optional<std::span<const int>> colours,
                    std::optional<int> count) {
    PgStateType& p = PgState;
    if (p.colourMode != 0 || p.type != 7 || p.currentSet >= p.sets) return;
    const int s = ++p.currentSet;
    const PgSetStyle& style = p.set(s);

    std::size_t n = static_cast<std::size_t>(p.values);
    // A count of 0 or less still asks for one point.
    if (count) n = std::min(n, static_cast<std::size_t>(std::max(*count, 1)));
    // Never past the points the caller has.
    n = std::min({n, x.size(), y.size()});

    YYPgMarkerFrame(true);
    if (GrState.lines.type != 0) IGrLineType(0);
    if (!colours) IGrColourN(style.colour2);

    // Kinds above 4 draw nothing, whatever their number.
    const int kind = static_cast<int>(std::min(std::llabs(static_cast<long long>(style.styleB)), 5LL));
    // A marker number of 0 or more wins; the -1 of a style reset leaves the choice to styleA. For
    // the MarkerSymbol kind a styleA up to 25 is moved by 202, so 5 becomes 207.
    int symbol = style.markerNumber >= 0 ? style.markerNumber
                                         : (kind == MarkerSymbol && style.styleA <= 25 ? style.styleA + 202 : style.styleA);
    // A symbol outside the range of its kind falls back to the set number; only MarkerNumber
    // accepts 0.
    if (symbol < (kind == MarkerNumber ? 0 : 1) || symbol > YYPgMarkerLimit(kind)) symbol = s;
    std::array<char, kPgMarkerText> text;
    text.fill(' ');
    YYPgMarkerSymbol(true, kind, symbol, text);

    auto points = [&] {
        for (std::size_t i = 0; i < n; ++i) {
            if (!YYPgValuePresent(x[i]) || !YYPgValuePresent(y[i])) continue;
            // Points beyond the end of the colour list keep the colour last set.
            if (colours && i < colours->size()) IGrColourN((*colours)[i]);
            float gx = 0, gy = 0;
            if (p.polar) YYPgPolarToGraphics(x[i], y[i], gx, gy);
            else IPgToGraphics(x[i], y[i], gx, gy);
            YYPgMarkerAt(kind, gx, gy, symbol, text);
        }
    };
    if (p.polar) vl::pgEachOutput(points);
    else points();

    YYPgMarkerSymbol(false, kind);
    YYPgMarkerFrame(false);
}

float YYPgOutputAspect() {
    if (GraphicsState.outputCount <= 0 && GraphicsState.hardcopyOpenCount > 0) return GrState.hardcopy.aspect;
    return GrState.area.aspect;
}

void YYPgPolarFrame(float& cx, float& cy, float& r, float& rk) {
    const GrAreaGroup& a = GrState.area;
    float px1 = 0, py1 = 0, px2 = 0, py2 = 0;
    IPgToGraphics(PgState.xmin, PgState.ymin, px1, py1);
    IPgToGraphics(PgState.xmax, PgState.ymax, px2, py2);
    cx = (px1 + px2) / 2, cy = (py1 + py2) / 2;
    const float shape = a.height > 0 ? a.width / a.height : 1;
    // q is the vertical radius for a horizontal radius of 1 that makes the circle look round.
    const float q = (a.unitHeight / a.unitWidth) * YYPgOutputAspect() * shape;
    // The tighter direction decides: a plot 0.8 wide and 0.6 high with q = 1.5 gives r = 0.2 and
    // rk = 0.3, which fills the height.
    r = std::min(std::fabs(px2 - px1), std::fabs(py2 - py1) / q) / 2;
    rk = r * q;
}

namespace vl {

// With both a screen output and a hardcopy open, draw runs twice, so it must work out its geometry
// inside and leave nothing behind that changes the second run.
void pgEachOutput(const std::function<void()>& draw) {
    if (GraphicsState.hardcopyOpenCount <= 0) {
        draw();
        return;
    }
    if (GraphicsState.outputCount > 0) {
        OnlyOutput screen(0);
        draw();
    }
    OnlyOutput hardcopy(1);
    draw();
}

}  // namespace vl
