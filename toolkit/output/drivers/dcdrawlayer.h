#pragma once
// The drawing layer of the printer and metafile drivers: their element handlers convert an
// element into integer device units and call one operation here, which chooses pen, brush and
// font and draws on the instance's device (a canvas: the printer's page, or the metafile's record
// writer; a recording canvas in tests). Each driver owns one instance of the state; nothing is
// shared between them. Colours are packed red + 256 green + 65536 blue.
#include <array>
#include <string_view>
#include <vector>

#include "platform/drawing/canvas.h"
#include "toolkit/graphics/screen/devicelines.h"

// One vertex of a gradient triangle: position and 16-bit colour channels (a byte times 256).
struct DcTriVertex {
    int x = 0, y = 0;
    int red = 0, green = 0, blue = 0, alpha = 0;
    bool operator==(const DcTriVertex&) const = default;
};

struct DcDrawState {
    bool PrinterInstance = false;
    plat::Canvas* DeviceContext = nullptr;
    int CurrentColour = 0;
    int PreviousColour = 0;       // the background of opaque text
    int PenLineType = 0;          // 0 solid, 1..7 dashed
    int PenStyle = 0;             // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot
    int LineWidth = 1;
    plat::LineCap LineCap = plat::LineCap::Flat;
    plat::LineJoin LineJoin = plat::LineJoin::Miter;
    // The pen on the device and what it was made with (colour, type, width, cap, join); -1 after
    // a new device, so that the next stroke makes a pen.
    plat::Pen Pen{};
    bool HasPen = false;
    std::array<int, 5> PenMadeWith{-1, -1, -1, -1, -1};
    int PensMade = 0;
    bool HasFont = false;
    plat::CanvasFont Font{};
    int FontCharset = 0;          // the character set the font was made for
    bool ClipRegion = false;
    int ReferenceDpi = 0;         // the device the dash patterns are measured for
    DashTables DashTable{};
    // Metafile instance: the open format (0 plain, 1 placeable Windows metafile, 2 enhanced)
    // and the two pen options, copied when the metafile is made.
    int MfOpenFormat = 0;
    bool Win9xCompatible = false;
    bool MetafileGeometricPens = false;
    // Printer instance: the document, a page ended and the next not yet started, and the
    // window origin and extent (printer pixels; logical 0, 0 is the picture's top left corner).
    bool DocumentOpen = false;
    bool PagePending = false;
    int WindowOrgX = 0, WindowOrgY = 0, WindowExtX = 0, WindowExtY = 0;
    // The point buffer's counterpart for gradients: the vertices and triangles last handed over.
    std::vector<DcTriVertex> Vertices;
    std::vector<int> Triangles;
};

// The two instances.
extern DcDrawState MetafileDc, PrinterDc;
// Both as before start-up (tests).
void resetDcDrawStates();

// A new device context: the pen made again at the next stroke, no clip region, dash tables for
// the device's resolution.
void dcDeviceStart(DcDrawState& dc, plat::Canvas* device, int referenceDpi);

void YYDcColour(DcDrawState& dc, int red, int green, int blue);
void YYDcLineType(DcDrawState& dc, int type);
void YYDcLineWidth(DcDrawState& dc, int width);
void YYDcLineCap(DcDrawState& dc, int code);
void YYDcLineJoin(DcDrawState& dc, int code);
void YYDcPenSelect(DcDrawState& dc);
void YYDcDashTables(DcDrawState& dc);

// Lines and figures in device units; polylines and polygons take the first n points of the
// shared point buffer (YYGdiAllocPoints, YYGdiStorePoint).
void YYDcLine(DcDrawState& dc, int x1, int y1, int x2, int y2);
void YYDcPolyline(DcDrawState& dc, int n);
// glyphEdge (printer instance): the polygon is outlined in its colour with a 1-unit pen.
void YYDcPolygonFill(DcDrawState& dc, int n, int glyphEdge = 0);
void YYDcRectangleFill(DcDrawState& dc, int left, int top, int right, int bottom);
void YYDcEllipse(DcDrawState& dc, int cx, int cy, int rx, int ry);
void YYDcEllipseFill(DcDrawState& dc, int cx, int cy, int rx, int ry);
// Sectors (mode 1) and segments, and arc outlines (mode 0 open, 1 sector, else chord): centre,
// radius in x units, start and end points on the arc, start and sweep in degrees, and the
// graphics area's width and height as fractions of the drawable (their ratio scales the
// figure vertically about the centre).
void YYDcArcFill(DcDrawState& dc, int cx, int cy, int r, int xs, int ys, int xe, int ye, int mode, float start,
                 float sweep, float areaW, float areaH);
void YYDcArc(DcDrawState& dc, int cx, int cy, int r, int xs, int ys, int xe, int ye, int mode, float start,
             float sweep, float areaW, float areaH);

// Family 0 the named face, 1 Courier New, 2 Arial, 3 Times New Roman, 4 Symbol (in the symbol
// character set); style TextStyleBit bold, italic, underline; angle in degrees. The printer
// instance measures the font and answers its cell height in `height` and its ascent.
void YYDcFont(DcDrawState& dc, int width, int& height, int angle, int family, int style, int charset,
              std::string_view face, int* ascent = nullptr);
// Justification 0 left at (x1, y1), 1 centred between the points, 2 right at (x2, y2), on the
// baseline; opaque paints the text's cell in the previous colour.
void YYDcText(DcDrawState& dc, int x1, int y1, int x2, int y2, int justification, int opaque, std::string_view text,
              int length);
void YYDcTextWidth(DcDrawState& dc, int& width, std::string_view text, int length);
void YYDcClip(DcDrawState& dc, int left, int top, int right, int bottom);
void YYDcPoint(DcDrawState& dc, int x, int y);
// The pixel and triangle handlers of the shaded polygon fill.
void YYDcPixel(DcDrawState& dc, int x, int y, int colour);
// xs, ys and colours of nv vertices, nt triangles of three vertex numbers from 1; failed 0 when
// drawn. The system offers no gradient fill here: the vertices are prepared and the answer is
// 1, so the fill scans the triangles through the pixel handler.
void YYDcGradientTriangles(DcDrawState& dc, const int* xs, const int* ys, const int* colours, const int* triangles,
                           int nv, int nt, int& failed);

// The end of a device: clip and font released.
void dcDeviceEnd(DcDrawState& dc);
