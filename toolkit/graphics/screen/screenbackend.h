#pragma once
// The screen back end: carries out graphics elements on the current drawable's surface (a
// window's client image, a dialog field's image or a memory bitmap) through plat::Canvas, and
// keeps the device state between elements: colours, pen, brushes, raster operation, clip
// rectangle, point buffer and device font.
//
// Device values count y up from the bottom; the canvas counts rows down from the top, so a
// device y becomes row H - 1 - y on a drawable H pixels high.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing/canvas.h"

// Carries out one element on the current drawable; codes it does not know do nothing.
void YYScreenElement(int element);

// Drawing helpers on the current drawable, in rows (y down).
void YYGdiLine(int x1, int y1, int x2, int y2);
void YYGdiPolyline(int n);
void YYGdiPolygonFill(int n, int fillKind);
void YYGdiRectangleFill(int left, int top, int right, int bottom, int fillKind);
void YYGdiEllipse(int cx, int cy, int rx, int ry, int fillKind);
void YYGdiEllipseLine(int cx, int cy, int rx, int ry);
// Arcs: (x1, y1) start and (x2, y2) end point; closure 1 a sector, 2 a chord; start and sweep
// in degrees; c the height of the figure over its width (1 a circular arc).
void YYGdiArc(int cx, int cy, int R, int x1, int y1, int x2, int y2, int fillKind, int closure, double start,
              double sweep, double c);
void YYGdiArcLine(int cx, int cy, int R, int x1, int y1, int x2, int y2, int closure, double start, double sweep,
                  double c);
void YYGdiClear(int width, int height, int colour);
// Clips the shape routines to the rectangle; none when `clip` is false.
void YYGdiClipRect(bool clip, int left, int top, int right, int bottom);
void YYGdiSetPixel(int x, int y);
int YYGdiGetPixel(int x, int y);  // packed colour, -1 outside
// Copies w x h pixels at (sx, sy) to (dx, dy) with the plot mode's raster operation; with
// `fill` the part of the source the copy left uncovered gets the colour.
void YYGdiCopyArea(int sx, int sy, int dx, int dy, int w, int h, bool fill, int colour);

// The point buffer of polygons and polylines (shared with the metafile and printer drivers).
void YYGdiAllocPoints(int n);
void YYGdiStorePoint(int x, int y, int i);
void YYGdiFreePoints();

// One pixel of an image in the given colour, for the image output's per-pixel path.
void YYGdiPixelCallback(int x, int y, int rgb);

// Colours, pen, plot mode, brushes.
void YYGdiColour(int deviceValue, int rgb);
void YYGdiPen();
void YYGdiLineStyle(int type);
void YYGdiLineWidth(int width);
void YYGdiLineCap(int code);
void YYGdiLineJoin(int code);
void YYGdiPlotMode(int mode);
void YYGdiScaleDashes();
plat::Brush YYGdiHalftoneBrush();

// Device fonts: makes the font (replacing the previous one) and returns its height, ascent and
// the width of the 54-character sample.
void YYGdiFont(int& width, int& height, int& ascent, int angle, int variant, int style, int charset,
               std::string_view face);
// The device font the text elements ask for; nothing is made while it equals the cached one.
struct DeviceFontRequest {
    int width = 1, height = 1;   // pixels
    int angle = 0;               // whole degrees
    int variant = 1, style = 0, charset = 0;
    std::string face;            // of variant 0
};
// True when a font was made. The answers stay in the device state (ascent, height, sample).
bool YYGdiDeviceFont(const DeviceFontRequest& request);
// Text at (x, y), the baseline's reference point: alignment 0 left, 1 centred, 2 right.
void YYGdiText(int x, int y, int alignment, bool opaque, std::string_view text, int count);
void YYGdiTextExtent(int& width, std::string_view text, int count);

// The device state the helpers keep between elements.
struct GdiStateType {
    int colour = 0, previousColour = 0xFFFFFF;  // RGB
    int styleClass = 0;                          // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot
    int lineType = 0;
    int lineWidth = 1;
    plat::LineCap cap = plat::LineCap::Flat;
    plat::LineJoin join = plat::LineJoin::Miter;
    int plotMode = 0;                            // 0 copy, 1 or, 2 and, 3 exclusive or
    std::array<std::vector<int>, 7> dashes{};    // line types 1..7, scaled
    int metafileDpi = 96;                        // reference resolution of the memory metafile last created
    plat::Pen pen{};
    int fillKind = 4;
    bool clipped = false;
    plat::Rect clip{};
    std::vector<plat::Point> points;             // the point buffer
    int pointCount = 0;
    // The device font and its cache (width, height, angle, variant, style; -1 none).
    std::array<int, 5> fontKey{-1, -1, -1, -1, -1};
    std::string fontFace;
    int fontsMade = 0;
    plat::CanvasFont font{};
    int fontAscent = 0, fontHeight = 0, sampleWidth = 0;
};
extern GdiStateType GdiState;

// The canvas of the current drawable, set up with the device state when the drawable changed;
// null without a drawable.
plat::Canvas* YYGdiCanvas();
// The canvas that records what is drawn at memory picture `picture` (a drawable without a
// surface): the back end draws on it while that picture is current. nullptr: the picture's
// recording is gone, and the back end forgets it.
void YYGdiUseCanvas(plat::Canvas* canvas, int picture);
// Forgets the canvas of a surface about to go away.
void YYGdiForget(const plat::Surface* surface);
// Shows the drawn rectangle where the drawable is on the screen (window or dialog field).
void YYGdiShow(const plat::Rect& r);

// Plain text lines outside the graphics pipeline, on the current drawable in the window font:
// the baseline's start at (x, y) in rows, moved on past the text; foreground and background
// from a table of 19 entries (black and white at first), the background painted; with the
// underline flag, entry 18 of that table, a line 2 pixels below the baseline.
void YYGdiTextLine(int& x, int& y, std::string_view text);
void YYGdiTextLineExtent(int& width, std::string_view text);
void YYGdiTextLineColours(int foreground, int background);
void YYGdiTextLineColourDefine(int i, int r, int g, int b);
void YYGdiTextLineUnderline(int flag);
