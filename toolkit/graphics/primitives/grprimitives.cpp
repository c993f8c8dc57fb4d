// The current point, lines, points, polylines and polygons.
#include <vector>

#include "toolkit/base/currentroutinename.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/geometry/triangulatepolygon.h"
#include "toolkit/graphics/primitives/grshapepasses.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"

namespace {
void moveTo(float x, float y) { GrState.area.pointX = x, GrState.area.pointY = y; }
}  // namespace

void IGrMoveTo(float x, float y) { moveTo(x, y); }

void IGrLineTo(float x, float y) {
    // The line starts at the old current point, so it must go out before the move.
    YYGrLineOut(GrState.area.pointX, GrState.area.pointY, x, y, 0);
    moveTo(x, y);
}

void IGrLineToRel(float dx, float dy) { IGrLineTo(GrState.area.pointX + dx, GrState.area.pointY + dy); }

void IGrLine(float x1, float y1, float x2, float y2) {
    YYGrLineOut(x1, y1, x2, y2, 0);
    moveTo(x2, y2);
}

void IGrPoint(float x, float y) {
    // Moves even when the point turns out to be outside the clip window and nothing is drawn.
    moveTo(x, y);
    float dx = 0, dy = 0;
    YYGrToDevice(x, y, dx, dy);
    if (!YYGrInsideClip(dx, dy)) return;
    ElementCells.fx[0] = dx, ElementCells.fy[0] = dy;
    ElementCells.x[0] = static_cast<int>(dx), ElementCells.y[0] = static_cast<int>(dy);
    YYGraphicsOutput(GraphicsElementCode::Point);
    YYGrHardcopyElement(GraphicsElementCode::Point);
}

void IGrPolygon(const float* x, const float* y, int n) {
    if (n <= 0) return;
    YYGrPolygonOut(3, x, y, n, 0);
    // Needed for n = 1, where YYGrPolygonOut returns without touching the current point.
    moveTo(x[n - 1], y[n - 1]);
}

// Fills by splitting the polygon into triangles, then draws the outline separately. Fewer than
// three points only move the current point, to the first of them.
void IGrPolygonSimple(const float* x, const float* y, int n) {
    if (n <= 2) {
        if (n > 0) moveTo(x[0], y[0]);
        return;
    }
    GrFillGroup& fill = GrState.fill;
    if (fill.style >= 1 && fill.style <= 4) {
        // Static to reuse the storage between calls, so this routine must not run twice at the
        // same time.
        static std::vector<int> corners;
        // A simple polygon of n corners gives n - 2 triangles of three corners each: 9 entries for
        // n = 5.
        corners.assign(static_cast<std::size_t>(3 * n - 6), 0);
        int count = 0;
        CurrentRoutineName = "IGrPolygonSimple";
        // Crossing borders leave a partial split behind; the polygon then draws nothing. The
        // last error is set aside to tell the triangulation's own apart, and kept for the caller.
        const int earlier = WInfoError(InfoError::LastError);
        YYTriangulatePolygon({x, static_cast<std::size_t>(n)}, {y, static_cast<std::size_t>(n)}, n, corners, count);
        const bool crossing = WInfoError(InfoError::LastError) == ToolkitError::PolygonBordersCross;
        YYLastErrorSet(crossing ? ToolkitError::PolygonBordersCross : earlier);
        if (count == 0 || crossing) {
            moveTo(x[0], y[0]);
            return;
        }
        // The triangles would otherwise draw their own borders and show the inner diagonals; the
        // setting is put back after the loop.
        const int outline = fill.outline;
        fill.outline = 0;
        for (int k = 0; k < count; ++k) {
            // The corner numbers count from 1, the arrays from 0.
            const int a = corners[static_cast<std::size_t>(3 * k)] - 1, b = corners[static_cast<std::size_t>(3 * k + 1)] - 1,
                      c = corners[static_cast<std::size_t>(3 * k + 2)] - 1;
            IGrTriangle(x[a], y[a], x[b], y[b], x[c], y[c]);
        }
        fill.outline = outline;
    }
    if (fill.outline && fill.style < 3) {
        // An outline already closed goes out as it is; otherwise a copy with the first point
        // appended closes it.
        if (x[0] == x[n - 1] && y[0] == y[n - 1]) {
            YYGrPolygonOut(3, x, y, n, 0);
        } else {
            static std::vector<float> cx, cy;
            cx.assign(x, x + n), cy.assign(y, y + n);
            cx.push_back(x[0]), cy.push_back(y[0]);
            YYGrPolygonOut(3, cx.data(), cy.data(), n + 1, 0);
        }
    }
    // Drawing leaves the current point elsewhere, so it is set back to the first corner.
    moveTo(x[0], y[0]);
}

// Sends the polygon through shapePasses, which receives callbacks to build the outline, fill the
// count cell and draw the border. Mode 0 takes user units and moves the current point to the first
// corner, even with fewer than three points; other modes take device coordinates and leave the
// current point alone.
void YYGrPolygonComplex(const float* x, const float* y, int n, int mode) {
    if (n > 0 && mode == 0) moveTo(x[0], y[0]);
    if (n < 3) return;
    const bool open = x[0] != x[n - 1] || y[0] != y[n - 1];
    auto build = [&](int) {
        // One entry more than n, for the closing point of an open outline.
        ShapeOutline.clear(n + 1);
        for (int i = 0; i < n; ++i) {
            float px = x[i], py = y[i];
            if (mode == 0) YYGrToDevice(x[i], y[i], px, py);
            ShapeOutline.add(px, py);
        }
        if (open) ShapeOutline.add(ShapeOutline.x[0], ShapeOutline.y[0]);
        // Tells whether the outline's extent meets the clip window at all.
        return ShapeOutline.overlaps(ClipWindow.left, ClipWindow.bottom, ClipWindow.right, ClipWindow.top);
    };
    auto cells = [&](int) { ElementCells.countB = ShapeOutline.n; };
    auto outline = [&](int pass) {
        // Pass 1 draws on the screen (bit 1), any other on the hardcopy (bit 2). Mode 1, because
        // build has already converted the points.
        YYGrPolygonOut(pass == 1 ? 1 : 2, ShapeOutline.x.data(), ShapeOutline.y.data(), ShapeOutline.n, 1);
    };
    ShapeOutline.release();  // the list is made for this polygon alone, and goes with it
    shapePasses(6, GraphicsElementCode::FilledPolygon, build, cells, outline);
    ShapeOutline.release();
    if (mode == 0) moveTo(x[0], y[0]);
}

void IGrPolygonComplex(const float* x, const float* y, int n) { YYGrPolygonComplex(x, y, n, 0); }
