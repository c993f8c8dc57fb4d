// YYGrLineOut and YYGrPolygonOut (grarea.h): lines and polygons in user units sent out to the
// screen and the open hardcopy.
#include <cmath>

#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"

// Mode 0 takes user units; any other mode takes device coordinates, as the fill lines do. The line
// is clipped inside ElementCells itself, because the output calls receive no coordinates, only the
// element code.
void YYGrLineOut(float x1, float y1, float x2, float y2, int mode) {
    float& fx1 = ElementCells.fx[0];
    float& fy1 = ElementCells.fy[0];
    float& fx2 = ElementCells.fx[1];
    float& fy2 = ElementCells.fy[1];
    if (mode == 0) {
        YYGrToDevice(x1, y1, fx1, fy1);
        YYGrToDevice(x2, y2, fx2, fy2);
    } else {
        fx1 = x1, fy1 = y1, fx2 = x2, fy2 = y2;
    }
    bool visible = false;
    YYGrClipLine(fx1, fy1, fx2, fy2, visible);
    if (!visible) return;
    if (GraphicsState.outputCount > 0) {
        // Truncated like the pixel tests of YYGrClipLine: 12.9 becomes pixel 12.
        ElementCells.x[0] = static_cast<int>(fx1), ElementCells.y[0] = static_cast<int>(fy1);
        ElementCells.x[1] = static_cast<int>(fx2), ElementCells.y[1] = static_cast<int>(fy2);
        YYGraphicsOutput(GraphicsElementCode::Line);
    }
    YYGrHardcopyElement(GraphicsElementCode::Line);
}

// Splits the polyline into runs of visible points and sends each run as one element. For points
// inside, inside, outside, inside, the first run has three points, the last being the cut at the
// border; the second has two, the entry point and the final point.
void YYGrPolygonOut(int outputs, const float* x, const float* y, int n, int mode) {
    if (n < 2) return;
    // Room for n points is enough: a run never holds more points than have been read so far.
    PolygonWork.allocate(n);
    float* X = PolygonWork.x.data();
    float* Y = PolygonWork.y.data();
    auto point = [&](int i, float& px, float& py) {
        if (mode == 0) YYGrToDevice(x[i], y[i], px, py);
        else px = x[i], py = y[i];
    };
    // Bit 1 of outputs selects the screen, bit 2 the hardcopy; 3 is both.
    auto emit = [&](int run) {
        PolygonWork.count = run;
        ElementCells.countB = run;
        if (outputs & 1) YYGraphicsOutput(GraphicsElementCode::Polyline);
        if (outputs & 2) YYGrHardcopyElement(GraphicsElementCode::Polyline);
    };
    float qx = 0, qy = 0;
    point(0, qx, qy);
    int run = 0;
    if (YYGrInsideClip(qx, qy)) X[0] = qx, Y[0] = qy, run = 1;
    for (int i = 1; i < n; ++i) {
        float px = 0, py = 0;
        point(i, px, py);
        const bool inside = YYGrInsideClip(px, py);
        bool visible = false;
        if (run > 0 && inside) {
            X[run] = px, Y[run] = py, ++run;
        } else if (run > 0) {
            // Clipping works on copies, so the point already stored in the run is untouched.
            float ax = X[run - 1], ay = Y[run - 1], bx = px, by = py;
            YYGrClipLine(ax, ay, bx, by, visible);
            if (visible) X[run] = bx, Y[run] = by, ++run;
            emit(run);
            run = 0;
        } else if (inside) {
            // The run starts again where the segment enters the area.
            X[0] = qx, Y[0] = qy, X[1] = px, Y[1] = py;
            YYGrClipLine(X[0], Y[0], X[1], Y[1], visible);
            run = visible ? 2 : 0;
        } else {
            // Two ends outside may still have a visible stretch between them; it goes out as a
            // line of its own, in mode 1 because it is already in device coordinates.
            float ax = qx, ay = qy, bx = px, by = py;
            YYGrClipLine(ax, ay, bx, by, visible);
            if (visible) YYGrLineOut(ax, ay, bx, by, 1);
        }
        qx = px, qy = py;
    }
    // A single remaining point makes no line.
    if (run >= 2) emit(run);
    // The current point is kept in user units, so device input must not overwrite it.
    if (mode == 0) GrState.area.pointX = x[n - 1], GrState.area.pointY = y[n - 1];
    PolygonWork.release();
}
