/*
 * Passes fills, colour changes and line types of the text routines to the outputs. Each change is
 * put into the shared state or work arrays first, then sent as an element to the screen if an
 * output is open, and to the hardcopy. The background fill wraps the polygon fill in two colour
 * swaps, so the outputs end on the colour they began with.
 */
#include "toolkit/graphics/textseams.h"

#include <algorithm>
#include <utility>

#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/graphics/graphicsstate.h"

namespace vl {

void textPolygonFill(const float* x, const float* y, int n) {
    if (n < 3) return;
    const auto [xmin, xmax] = std::minmax_element(x, x + n);
    const auto [ymin, ymax] = std::minmax_element(y, y + n);
    if (*xmax < ClipWindow.left || *xmin > ClipWindow.right || *ymax < ClipWindow.bottom || *ymin > ClipWindow.top)
        return;
    // An open outline gets its first point again at the end: a triangle given as 3 points is
    // stored as 4.
    const bool close = x[n - 1] != x[0] || y[n - 1] != y[0];
    const int count = n + (close ? 1 : 0);
    PolygonWork.allocate(count);
    std::copy(x, x + n, PolygonWork.x.begin());
    std::copy(y, y + n, PolygonWork.y.begin());
    if (close) PolygonWork.x[static_cast<std::size_t>(n)] = x[0], PolygonWork.y[static_cast<std::size_t>(n)] = y[0];
    PolygonWork.count = count;
    // The screen back end takes the number of points from this cell, so it must be set before
    // element 15 is sent.
    ElementCells.countB = count;
    if (GraphicsState.outputCount > 0) YYGraphicsOutput(15);
    YYGrHardcopyElement(15);
    PolygonWork.release();
}

namespace {
void swapColours() {
    std::swap(GrState.colours.current, GrState.colours.previous);
    if (GraphicsState.outputCount > 0) YYGraphicsOutput(3);
    YYGrHardcopyElement(3);
}
}  // namespace

void textBackgroundFill(const float* x, const float* y, int n) {
    swapColours();
    const int style = GrState.fill.style;
    GrState.fill.style = 4;
    textPolygonFill(x, y, n);
    GrState.fill.style = style;
    // The second swap undoes the first, even when the polygon was clipped away and nothing was
    // drawn.
    swapColours();
}

void textLineType(int type) {
    if (GrState.lines.type == type) return;
    GrState.lines.type = type;
    if (GraphicsState.outputCount > 0) YYGraphicsOutput(29);
    YYGrHardcopyElement(29);
}

float proportionalWidth(int code) {
    // Until the width tables are kept in the graphics state every character is one cell wide,
    // but for the last low code, whose width the tables fix.
    if (code == 128) return 0.74f;
    return 1.0f;
}

}  // namespace vl
