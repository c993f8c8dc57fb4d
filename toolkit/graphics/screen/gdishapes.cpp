// The screen back end's drawing helpers: lines, figures, arcs, clear, pixels and area copies
// on the current drawable, in rows counted down from the top.
#include <algorithm>
#include <cstdlib>

#include "platform/drawing/surface.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/screen/devicelines.h"
#include "toolkit/graphics/screen/screenbackend.h"

namespace {

// The clip rectangle is on only around the call of a routine that clips.
struct ClipScope {
    plat::Canvas& c;
    explicit ClipScope(plat::Canvas& canvas) : c(canvas) {
        // The destructor tests the same flag, so GdiState.clipped must not change while a scope is
        // alive.
        if (GdiState.clipped) c.setClip(GdiState.clip);
    }
    ~ClipScope() {
        if (GdiState.clipped) c.clearClip();
    }
};

plat::Pen thinPen() {
    plat::Pen p;
    p.colour = GdiState.colour;
    return p;
}

plat::Brush fillBrush(int fillKind) {
    // Kind 3 takes the two-colour half-tone; other kinds fill with the current colour.
    if (fillKind == 3) return YYGdiHalftoneBrush();
    plat::Brush b;
    b.colour = GdiState.colour;
    return b;
}

// The figure's pen and brush for one call; the line pen comes back afterwards.
struct FigureScope {
    plat::Canvas& c;
    FigureScope(plat::Canvas& canvas, const plat::Pen& pen, const plat::Brush& brush) : c(canvas) {
        c.setPen(pen);
        c.setBrush(brush);
    }
    // Only the pen is put back. The brush stays set, so each figure has to bring its own.
    ~FigureScope() { c.setPen(GdiState.pen); }
};

void showBox(int x1, int y1, int x2, int y2) {
    // The margin takes in the pen width and the end pixel. A line from (10,20) to (30,20) of width
    // 1 has m = 2 and shows columns 8 to 32 and rows 18 to 22.
    const int m = GdiState.lineWidth + 1;
    const int l = std::min(x1, x2) - m, t = std::min(y1, y2) - m;
    YYGdiShow({l, t, std::abs(x2 - x1) + 2 * m + 1, std::abs(y2 - y1) + 2 * m + 1});
}

void showPoints(int n) {
    if (n <= 0) return;
    // Starting from the first point rather than from zero keeps the origin out of the box.
    int l = GdiState.points[0].x, r = l, t = GdiState.points[0].y, b = t;
    for (int i = 1; i < n; ++i) {
        const plat::Point& p = GdiState.points[static_cast<std::size_t>(i)];
        l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
    }
    showBox(l, t, r, b);
}

}  // namespace

void YYGdiLine(int x1, int y1, int x2, int y2) {
    plat::Canvas* c = YYGdiCanvas();
    if (!c) return;
    c->moveTo({x1, y1});
    const int ex = x2, ey = y2;
    bool setEnd = false;
    // Only solid lines (class 0) have their end completed. From (0,0) to (5,0) the line is drawn
    // to (6,0); to (5,2) it can't be extended, so a thin line gets its last pixel set separately.
    if (GdiState.styleClass == 0 && !extendLineEnd(x1, y1, x2, y2)) setEnd = GdiState.lineWidth <= 1;
    c->lineTo({x2, y2});
    if (setEnd) c->setPixel({ex, ey}, GdiState.colour);
    showBox(x1, y1, x2, y2);
}

void YYGdiPolyline(int n) {
    plat::Canvas* c = YYGdiCanvas();
    if (!c || n < 2) return;
    std::vector<plat::Point>& p = GdiState.points;
    plat::Point& last = p[static_cast<std::size_t>(n - 1)];
    // Copied before extendLineEnd() can move the point, because last refers into the buffer
    // itself.
    const plat::Point end = last;
    bool setEnd = false;
    // A closed polyline needs no extension: its last point is the first one, where the stroke
    // began.
    if (GdiState.styleClass == 0 && !(last == p[0])) {
        const plat::Point& before = p[static_cast<std::size_t>(n - 2)];
        if (!extendLineEnd(before.x, before.y, last.x, last.y)) setEnd = GdiState.lineWidth <= 1;
    }
    p.resize(static_cast<std::size_t>(n));  // the canvas takes the whole vector
    c->polyline(p);
    if (setEnd) c->setPixel(end, GdiState.colour);
    showPoints(n);
}

void YYGdiPolygonFill(int n, int fillKind) {
    plat::Canvas* c = YYGdiCanvas();
    if (!c || n < 3) return;
    // The thin pen has the current colour alone, so it would put a plain outline around a
    // half-tone fill.
    const plat::Pen pen = fillKind == 3 || GdiState.plotMode == 3 ? plat::nullPen() : thinPen();
    GdiState.points.resize(static_cast<std::size_t>(n));
    {
        // The inner block ends the clip and restores the line pen before the area is shown.
        FigureScope figure(*c, pen, fillBrush(fillKind));
        ClipScope clip(*c);
        c->polygon(GdiState.points);
    }
    showPoints(n);
}

void YYGdiRectangleFill(int left, int top, int right, int bottom, int fillKind) {
    plat::Canvas* c = YYGdiCanvas();
    if (!c) return;
    {
        // The null pen leaves out the far edges of the box: it reaches two pixels further.
        FigureScope figure(*c, plat::nullPen(), fillBrush(fillKind));
        // Right and bottom are inclusive: left 10 and right 19 give a width of 11, of which the
        // null pen leaves columns 10 to 19. No clip scope is opened, so the clip rectangle has no
        // effect here.
        c->rectangle({left, top, right + 2 - left, bottom + 2 - top});
    }
    showBox(left, top, right, bottom);
}

void YYGdiEllipse(int cx, int cy, int rx, int ry, int fillKind) {
    plat::Canvas* c = YYGdiCanvas();
    if (!c) return;
    // One extra unit makes up for the edge a null pen leaves out. With rx = 10 the box is 21 wide
    // with the thin pen and 22 for a half-tone, covering cx - 10 to cx + 10 either way.
    const int d = fillKind == 3 ? 2 : 1;
    {
        FigureScope figure(*c, fillKind == 3 ? plat::nullPen() : thinPen(), fillBrush(fillKind));
        ClipScope clip(*c);
        c->ellipse({cx - rx, cy - ry, 2 * rx + d, 2 * ry + d});
    }
    showBox(cx - rx, cy - ry, cx + rx, cy + ry);
}

void YYGdiEllipseLine(int cx, int cy, int rx, int ry) {
    plat::Canvas* c = YYGdiCanvas();
    if (!c) return;
    {
        // The null brush keeps the inside untouched, so only the outline is stroked with the
        // current line pen.
        FigureScope figure(*c, GdiState.pen, plat::nullBrush());
        ClipScope clip(*c);
        c->ellipse({cx - rx, cy - ry, 2 * rx + 1, 2 * ry + 1});
    }
    showBox(cx - rx, cy - ry, cx + rx, cy + ry);
}

void YYGdiArc(int cx, int cy, int R, int x1, int y1, int x2, int y2, int fillKind, int closure, double start,
              double sweep, double ratio) {
    plat::Canvas* c = YYGdiCanvas();
    if (!c) return;
    {
        ClipScope clip(*c);
        // The two forms use different arguments: the sector is drawn from start and sweep, the
        // chord from the two end points.
        if (closure == 1) {
            // A sector of an ellipse: a circular sector stretched vertically about the centre.
            FigureScope figure(*c, plat::nullPen(), fillBrush(fillKind));
            if (ratio != 1) c->setYScale(ratio, cy);
            c->sector({cx, cy}, R, start, sweep);
            // The scale belongs to the canvas, which later calls share, so it must go back to 1 or
            // they would be stretched as well.
            if (ratio != 1) c->setYScale(1, 0);
        } else {
            // The chord needs no scale, as its box is already flattened: R = 40 and ratio 0.5 give
            // e = 20, a box 81 by 41 with the thin pen.
            const int e = static_cast<int>(R * ratio), d = fillKind == 3 ? 2 : 1;
            FigureScope figure(*c, fillKind == 3 ? plat::nullPen() : thinPen(), fillBrush(fillKind));
            c->chord({cx - R, cy - e, 2 * R + d, 2 * e + d}, {x1, y1}, {x2, y2});
        }
    }
    showBox(cx - R, cy - R, cx + R, cy + R);
}

void YYGdiArcLine(int cx, int cy, int R, int x1, int y1, int x2, int y2, int closure, double start, double sweep,
                  double ratio) {
    plat::Canvas* c = YYGdiCanvas();
    if (!c) return;
    {
        ClipScope clip(*c);
        FigureScope figure(*c, GdiState.pen, plat::nullBrush());
        if (ratio != 1) c->setYScale(ratio, cy);
        // With a negative sweep the arc is begun at the second point instead of the first.
        c->moveTo(sweep < 0 ? plat::Point{x2, y2} : plat::Point{x1, y1});
        c->angleArc({cx, cy}, R, start, sweep);
        if (ratio != 1) c->setYScale(1, 0);
        // The closing lines come after the scale is reset, so their points count as plain device
        // coordinates. Closure 1 joins both ends through the centre, 2 joins them directly, and
        // other values leave the arc open.
        if (closure == 1) c->moveTo({x1, y1}), c->lineTo({cx, cy}), c->lineTo({x2, y2});
        if (closure == 2) c->moveTo({x1, y1}), c->lineTo({x2, y2});
    }
    showBox(cx - R, cy - R, cx + R, cy + R);
}

void YYGdiClear(int width, int height, int colour) {
    plat::Canvas* c = YYGdiCanvas();
    if (!c) return;
    plat::Brush b;
    b.colour = colour;
    // Under another plot mode the background would be combined with the old picture instead of
    // replacing it. YYGdiPlotMode() below brings the current mode back.
    c->setRasterOp(plat::RasterOp::Copy);
    {
        FigureScope figure(*c, plat::nullPen(), b);
        c->rectangle({0, 0, width + 1, height + 1});
    }
    YYGdiPlotMode(GdiState.plotMode);
    YYGdiShow({0, 0, width, height});
}

void YYGdiClipRect(bool clip, int left, int top, int right, int bottom) {
    GdiState.clipped = clip;
    // Right and bottom are inclusive, so 10 to 19 becomes a width of 10. The rectangle is only
    // stored here; a ClipScope applies it to the canvas during a drawing call.
    GdiState.clip = clip ? plat::Rect{left, top, right - left + 1, bottom - top + 1} : plat::Rect{};
}

void YYGdiSetPixel(int x, int y) {
    plat::Canvas* c = YYGdiCanvas();
    if (!c) return;
    c->setPixel({x, y}, GdiState.colour);
    YYGdiShow({x, y, 1, 1});
}

int YYGdiGetPixel(int x, int y) {
    plat::Canvas* c = YYGdiCanvas();
    // -1 means that there is no canvas to read from.
    return c ? c->pixel({x, y}) : -1;
}

void YYGdiCopyArea(int sx, int sy, int dx, int dy, int w, int h, bool fill, int colour) {
    plat::Canvas* c = YYGdiCanvas();
    if (!c || w <= 0 || h <= 0) return;
    static constexpr plat::RasterOp kOps[4] = {plat::RasterOp::Copy, plat::RasterOp::Or, plat::RasterOp::And,
                                               plat::RasterOp::Xor};
    const plat::Surface& self = *CurrentDrawable.context;
    ClipScope clip(*c);
    // The table follows the plot mode numbers, with 0 as plain copy; the clip scope covers this
    // copy and the fills after it.
    c->blit(self, {sx, sy, w, h}, {dx, dy}, kOps[std::clamp(GdiState.plotMode, 0, 3)]);
    if (fill) {
        // What the destination leaves of the source: the rows it does not reach across the
        // whole width, and beside it the columns it does not reach.
        const int top = std::max(sy, dy), bottom = std::min(sy + h, dy + h);
        // These four bounds are the overlap of source and destination. Moving a 10 by 10 area from
        // (0,0) to (3,2) gives rows 2 to 9 and columns 3 to 9, so rows 0 and 1 are filled across,
        // then columns 0 to 2 beside the overlap.
        const int left = std::max(sx, dx), right = std::min(sx + w, dx + w);
        // Without an overlap the copy has left the whole source behind, so all of it is filled.
        if (top >= bottom || left >= right) {
            c->fill({sx, sy, w, h}, colour);
        } else {
            if (top > sy) c->fill({sx, sy, w, top - sy}, colour);
            if (bottom < sy + h) c->fill({sx, bottom, w, sy + h - bottom}, colour);
            if (left > sx) c->fill({sx, top, left - sx, bottom - top}, colour);
            if (right < sx + w) c->fill({right, top, sx + w - right, bottom - top}, colour);
        }
    }
    // One box spans both areas: the move by (3,2) above shows 13 by 12 from (0,0).
    YYGdiShow({std::min(sx, dx), std::min(sy, dy), w + std::abs(dx - sx), h + std::abs(dy - sy)});
}

void YYGdiAllocPoints(int n) {
    // The polyline and polygon routines read this buffer, so it must be allocated and filled
    // before they are called. A negative n gives an empty buffer, and YYGdiStorePoint() then
    // refuses every index.
    GdiState.points.assign(static_cast<std::size_t>(std::max(n, 0)), plat::Point{});
    GdiState.pointCount = n;
}

void YYGdiStorePoint(int x, int y, int i) {
    // Indexes count from 0; one outside the allocated count is dropped silently.
    if (i >= 0 && i < GdiState.pointCount) GdiState.points[static_cast<std::size_t>(i)] = {x, y};
}

// The buffer lives for one element (or one driver call): its room goes with it.
void YYGdiFreePoints() {
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<plat::Point>().swap(GdiState.points);
    GdiState.pointCount = 0;
}

void YYGdiPixelCallback(int x, int y, int rgb) {
    // Takes its own colour instead of the current one and, unlike YYGdiSetPixel(), leaves showing
    // the area to the caller.
    if (plat::Canvas* c = YYGdiCanvas()) c->setPixel({x, y}, rgb);
}
