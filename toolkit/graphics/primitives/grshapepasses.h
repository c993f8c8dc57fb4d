#pragma once
// The scheme every filled shape follows, once for the screen and once for an open hardcopy:
// build the outline in the pass's device coordinates, ask the back end (element 41) how it
// fills the shape, fill (by the device, by scan lines or as one polygon), close the hardcopy
// pass (element 42) and draw the outline where the style wants one.
#include <algorithm>
#include <vector>

#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/graphics/primitives/grfillpolygon.h"
#include "toolkit/graphics/state/graphicsstate.h"

// The outline points of the shape being drawn, device coordinates of the pass. They keep their
// capacity from shape to shape.
struct ShapeOutlineType {
    std::vector<float> x, y;
    int n = 0;
    float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    void clear(int capacity) {
        if (static_cast<int>(x.size()) < capacity) x.resize(static_cast<std::size_t>(capacity)), y.resize(static_cast<std::size_t>(capacity));
        n = 0;
    }
    // Frees the points: a polygon's own work list goes when the polygon is done.
    void release() {
        std::vector<float>().swap(x), std::vector<float>().swap(y);
        n = 0;
    }
    void add(float px, float py) {
        x[static_cast<std::size_t>(n)] = px, y[static_cast<std::size_t>(n)] = py;
        ++n;
    }
    // The bounding box; false when it does not overlap the rectangle (the device area unless
    // another is given).
    bool overlapsArea() { return overlaps(DeviceArea.left, DeviceArea.bottom, DeviceArea.right, DeviceArea.top); }
    bool overlaps(float left, float bottom, float right, float top) {
        if (n == 0) return false;
        xmin = *std::min_element(x.begin(), x.begin() + n), xmax = *std::max_element(x.begin(), x.begin() + n);
        ymin = *std::min_element(y.begin(), y.begin() + n), ymax = *std::max_element(y.begin(), y.begin() + n);
        return xmax >= left && xmin <= right && ymax >= bottom && ymin <= top;
    }
};
extern ShapeOutlineType ShapeOutline;

// Pass 1 the screen, 2 the hardcopy driver.
inline void shapeEmit(int pass, int element) {
    if (pass == 1) YYGraphicsOutput(element);
    else YYGrHardcopyElement(element);
}

// build(pass) fills ShapeOutline and answers whether the shape shows; cells(pass) writes the
// element cells; outline(pass) draws the outline. filledElement is the device's filled shape.
template <class Build, class Cells, class Outline>
void shapePasses(int kind, int filledElement, Build build, Cells cells, Outline outline) {
    const int screen = GraphicsState.outputCount, hardcopy = GraphicsState.hardcopyOpenCount;
    for (int pass = 1; pass <= 2; ++pass) {
        if (pass == 1 ? screen <= 0 : hardcopy <= 0) continue;
        if (pass == 1) {
            GraphicsState.outputCount = screen;
            GraphicsState.hardcopyOpenCount = 0;
        } else {
            GraphicsState.outputCount = 0;
            GraphicsState.hardcopyOpenCount = 1;
            GrState.hardcopy.solidSpacing = 100.0f;
        }
        if (!build(pass)) continue;
        cells(pass);
        ElementCells.shapeKind = kind;
        ElementCells.shapeAnswer = 0;
        shapeEmit(pass, GraphicsElementCode::ShapeStart);
        const int answer = ElementCells.shapeAnswer;
        const int style = GrState.fill.style;
        const ShapeOutlineType& o = ShapeOutline;
        if (style == 1 || style == 2) {
            YYGrFillPolygon(pass, o.x.data(), o.y.data(), o.xmin, o.ymin, o.xmax, o.ymax, o.n);
        } else if (style >= 3) {
            if (answer == 0 && filledElement == GraphicsElementCode::FilledPolygon) {
                YYGrPolygonElement(pass, o.x.data(), o.y.data(), o.n);
            } else if (answer == 0) {
                cells(pass);
                shapeEmit(pass, filledElement);
            } else if (answer == 1 || answer == 2) {
                YYGrFillPolygon(pass, o.x.data(), o.y.data(), o.xmin, o.ymin, o.xmax, o.ymax, o.n);
            } else if (answer == 3) {
                YYGrPolygonElement(pass, o.x.data(), o.y.data(), o.n);
            }
        }
        if (pass == 2) shapeEmit(pass, GraphicsElementCode::ShapeEnd);
        if (style < 3 && GrState.fill.outline) outline(pass);
    }
    GraphicsState.outputCount = screen;
    GraphicsState.hardcopyOpenCount = hardcopy;
}
