#include "toolkit/output/drivers/dcdrawlayer.h"

#include <algorithm>
#include <string>

#include "toolkit/core/textstylebit.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/screen/screenbackend.h"
#include "toolkit/output/drivers/yydriverprinter.h"

namespace {

DcDrawState printerInstance() {
    DcDrawState s;
    s.PrinterInstance = true;
    return s;
}

}  // namespace

DcDrawState MetafileDc, PrinterDc = printerInstance();

void resetDcDrawStates() {
    MetafileDc = DcDrawState{};
    PrinterDc = printerInstance();
}

namespace {

// The pen style of each line type: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot.
constexpr std::array<int, 8> kPenStyles{0, 2, 1, 3, 4, 3, 1, 4};

plat::Pen thinPen(int colour) {
    plat::Pen p;
    p.colour = colour;
    return p;
}

plat::Brush solidBrush(int colour) {
    plat::Brush b;
    b.colour = colour;
    return b;
}

// Logical units to the device's: the window origin moves the picture's corner onto the page.
plat::Point at(const DcDrawState& dc, int x, int y) { return {x - dc.WindowOrgX, y - dc.WindowOrgY}; }

// The device a drawing operation draws on; the printer starts a page ended before.
plat::Canvas* drawingDevice(DcDrawState& dc) {
    if (dc.PrinterInstance && dc.PagePending) YYPrinterStartPage();
    return dc.DeviceContext;
}

// A figure's own pen and brush for one call; the line pen is selected back afterwards.
struct FigureScope {
    DcDrawState& dc;
    FigureScope(DcDrawState& state, const plat::Pen& pen, const plat::Brush& brush) : dc(state) {
        dc.DeviceContext->setPen(pen);
        dc.DeviceContext->setBrush(brush);
    }
    ~FigureScope() {
        if (dc.HasPen) dc.DeviceContext->setPen(dc.Pen);
    }
};

// The height of the graphics area over its width; an empty area counts as square.
float areaRatio(float areaW, float areaH) { return areaW > 0 && areaH > 0 ? areaH / areaW : 1.0f; }

// The vertical scaling of sectors and arc outlines on an area that is not square: about the
// centre's row, so that the figure stays centred on it.
struct AreaScale {
    plat::Canvas& c;
    bool on;
    AreaScale(plat::Canvas& canvas, int cy, float areaW, float areaH) : c(canvas), on(areaRatio(areaW, areaH) != 1.0f) {
        if (on) c.setYScale(areaRatio(areaW, areaH), cy);
    }
    ~AreaScale() {
        if (on) c.setYScale(1, 0);
    }
};

// A simple pen in the current colour and width; solid. Its style carries no end or join bits,
// and those mean round ends and round joins.
plat::Pen currentPen(const DcDrawState& dc) {
    plat::Pen p;
    p.colour = dc.CurrentColour;
    p.width = dc.LineWidth;
    p.cap = plat::LineCap::Round;
    p.join = plat::LineJoin::Round;
    return p;
}

// A pen of one of the system's own dash styles (no user pattern): the screen's patterns.
plat::Pen stylePen(const DcDrawState& dc) {
    static const DashTables kSystemDashes = [] {
        DashTables t;
        scaleDashTables(t, 1, 1, 1);
        return t;
    }();
    plat::Pen p = currentPen(dc);
    if (dc.PenLineType >= 1 && dc.PenLineType <= 7 && dc.PenStyle != 0) {
        p.style = plat::Pen::Style::Dashed;
        p.dashes = kSystemDashes[static_cast<std::size_t>(dc.PenLineType - 1)];
    }
    return p;
}

// The geometric pen with the user dash pattern of the line type and square ends.
plat::Pen userStylePen(const DcDrawState& dc) {
    plat::Pen p = currentPen(dc);
    p.style = plat::Pen::Style::Dashed;
    p.dashes = dc.DashTable[static_cast<std::size_t>(std::clamp(dc.PenLineType, 1, 7) - 1)];
    p.cap = plat::LineCap::Square;
    p.join = dc.LineJoin;
    return p;
}

plat::Pen solidGeometricPen(const DcDrawState& dc) {
    plat::Pen p = currentPen(dc);
    p.cap = dc.LineCap;
    p.join = dc.LineJoin;
    return p;
}

// Older systems have only the simple pens.
plat::Pen printerPen(const DcDrawState& dc) {
    if (!DisplayInfo.ntPlatform) return stylePen(dc);
    if (dc.PenStyle != 0) return userStylePen(dc);
    return dc.LineWidth >= 2 ? solidGeometricPen(dc) : currentPen(dc);
}

// Enhanced metafiles take geometric pens for dashes (and for solid lines when asked); plain
// metafiles and older systems only the system's simple pens.
plat::Pen metafilePen(const DcDrawState& dc) {
    if (DisplayInfo.ntPlatform && (dc.PenStyle != 0 || dc.MetafileGeometricPens) && dc.MfOpenFormat == 2) {
        if (dc.PenLineType == 0) return solidGeometricPen(dc);
        if (!dc.Win9xCompatible) return userStylePen(dc);
        plat::Pen p = stylePen(dc);
        p.cap = plat::LineCap::Square;
        p.join = plat::LineJoin::Miter;
        return p;
    }
    return stylePen(dc);
}

// A solid thin line in a direction the end completion does not reach paints its end itself.
bool paintsEnd(const DcDrawState& dc) { return dc.PrinterInstance && dc.LineWidth == 1; }

}  // namespace

void dcDeviceStart(DcDrawState& dc, plat::Canvas* device, int referenceDpi) {
    dc.DeviceContext = device;
    dc.ReferenceDpi = referenceDpi;
    dc.PenMadeWith.fill(-1);
    dc.HasPen = false;
    dc.ClipRegion = false;
    if (device) {
        device->clearClip();
        device->setOpaqueText(false);
        if (dc.HasFont) device->setFont(dc.Font);
    }
    YYDcDashTables(dc);
}

void dcDeviceEnd(DcDrawState& dc) {
    if (dc.DeviceContext) dc.DeviceContext->clearClip();
    dc.ClipRegion = false;
    dc.HasFont = false;
    dc.HasPen = false;
    dc.PenMadeWith.fill(-1);
    dc.DeviceContext = nullptr;
}

void YYDcColour(DcDrawState& dc, int red, int green, int blue) {
    dc.PreviousColour = dc.CurrentColour;
    dc.CurrentColour = (red & 255) + 256 * (green & 255) + 65536 * (blue & 255);
}

void YYDcLineType(DcDrawState& dc, int type) {
    if (type >= 0 && type <= 7) dc.PenStyle = kPenStyles[static_cast<std::size_t>(type)];
    dc.PenLineType = type;
}

void YYDcLineWidth(DcDrawState& dc, int width) {
    dc.LineWidth = width;
    YYDcDashTables(dc);
}

void YYDcLineCap(DcDrawState& dc, int code) {
    static constexpr std::array<plat::LineCap, 3> kCaps{plat::LineCap::Flat, plat::LineCap::Round, plat::LineCap::Square};
    if (code >= 0 && code <= 2) dc.LineCap = kCaps[static_cast<std::size_t>(code)];
}

void YYDcLineJoin(DcDrawState& dc, int code) {
    static constexpr std::array<plat::LineJoin, 3> kJoins{plat::LineJoin::Miter, plat::LineJoin::Round,
                                                          plat::LineJoin::Bevel};
    if (code >= 0 && code <= 2) dc.LineJoin = kJoins[static_cast<std::size_t>(code)];
}

void YYDcPenSelect(DcDrawState& dc) {
    const std::array<int, 5> made{dc.CurrentColour, dc.PenLineType, dc.LineWidth, static_cast<int>(dc.LineCap),
                                  static_cast<int>(dc.LineJoin)};
    if (made == dc.PenMadeWith || !dc.DeviceContext) return;
    dc.Pen = dc.PrinterInstance ? printerPen(dc) : metafilePen(dc);
    dc.DeviceContext->setPen(dc.Pen);
    dc.HasPen = true;
    dc.PenMadeWith = made;
    ++dc.PensMade;
}

void YYDcDashTables(DcDrawState& dc) {
    // Plain metafiles and older systems draw with the system's own dash styles.
    if (!DisplayInfo.ntPlatform || (!dc.PrinterInstance && dc.MfOpenFormat != 2)) return;
    scaleDashTables(dc.DashTable, dc.ReferenceDpi, DisplayInfo.pixelsPerInch, dc.LineWidth);
}

void YYDcLine(DcDrawState& dc, int x1, int y1, int x2, int y2) {
    plat::Canvas* c = drawingDevice(dc);
    if (!c) return;
    YYDcPenSelect(dc);
    c->moveTo(at(dc, x1, y1));
    int ex = x2, ey = y2;
    const bool extended = dc.PenStyle == 0 && extendLineEnd(x1, y1, ex, ey);
    c->lineTo(at(dc, ex, ey));
    if (dc.PenStyle == 0 && !extended && paintsEnd(dc)) c->setPixel(at(dc, x2, y2), dc.CurrentColour);
}

void YYDcPolyline(DcDrawState& dc, int n) {
    plat::Canvas* c = drawingDevice(dc);
    if (!c || n < 1 || n > GdiState.pointCount) return;
    YYDcPenSelect(dc);
    std::vector<plat::Point>& p = GdiState.points;
    p.resize(static_cast<std::size_t>(n));  // the room stays for the next one
    plat::Point& last = p.back();
    const plat::Point end = last;
    bool paintEnd = false;
    if (dc.PenStyle == 0 && n >= 2 && !(last == p.front())) {
        const plat::Point before = p[p.size() - 2];
        paintEnd = !extendLineEnd(before.x, before.y, last.x, last.y) && paintsEnd(dc);
    }
    for (plat::Point& q : p) q = at(dc, q.x, q.y);
    c->polyline(p);
    if (paintEnd) c->setPixel(at(dc, end.x, end.y), dc.CurrentColour);
}

void YYDcPolygonFill(DcDrawState& dc, int n, int glyphEdge) {
    plat::Canvas* c = drawingDevice(dc);
    if (!c || n < 1 || n > GdiState.pointCount) return;
    std::vector<plat::Point>& p = GdiState.points;
    p.resize(static_cast<std::size_t>(n));
    for (plat::Point& q : p) q = at(dc, q.x, q.y);
    const bool edge = dc.PrinterInstance && glyphEdge != 0;
    FigureScope figure(dc, edge ? thinPen(dc.CurrentColour) : plat::nullPen(), solidBrush(dc.CurrentColour));
    c->polygon(p);
}

void YYDcRectangleFill(DcDrawState& dc, int left, int top, int right, int bottom) {
    plat::Canvas* c = drawingDevice(dc);
    if (!c) return;
    FigureScope figure(dc, plat::nullPen(), solidBrush(dc.CurrentColour));
    const plat::Point corner = at(dc, left, top);
    c->rectangle({corner.x, corner.y, right + 2 - left, bottom + 2 - top});
}

void YYDcEllipse(DcDrawState& dc, int cx, int cy, int rx, int ry) {
    plat::Canvas* c = drawingDevice(dc);
    if (!c) return;
    YYDcPenSelect(dc);
    c->setBrush(plat::nullBrush());
    const plat::Point corner = at(dc, cx - rx, cy - ry);
    c->ellipse({corner.x, corner.y, 2 * rx + 1, 2 * ry + 1});
}

void YYDcEllipseFill(DcDrawState& dc, int cx, int cy, int rx, int ry) {
    plat::Canvas* c = drawingDevice(dc);
    if (!c) return;
    FigureScope figure(dc, thinPen(dc.CurrentColour), solidBrush(dc.CurrentColour));
    const plat::Point corner = at(dc, cx - rx, cy - ry);
    c->ellipse({corner.x, corner.y, 2 * rx + 1, 2 * ry + 1});
}

void YYDcArcFill(DcDrawState& dc, int cx, int cy, int r, int xs, int ys, int xe, int ye, int mode, float start,
                 float sweep, float areaW, float areaH) {
    plat::Canvas* c = drawingDevice(dc);
    if (!c) return;
    FigureScope figure(dc, plat::nullPen(), solidBrush(dc.CurrentColour));
    const plat::Point centre = at(dc, cx, cy);
    if (mode == 1) {
        AreaScale scale(*c, centre.y, areaW, areaH);
        c->sector(centre, r, start, sweep);
    } else {
        const int ry = static_cast<int>(static_cast<float>(r) * areaRatio(areaW, areaH));
        c->chord({centre.x - r, centre.y - ry, 2 * r + 1, 2 * ry + 1}, at(dc, xs, ys), at(dc, xe, ye));
    }
}

void YYDcArc(DcDrawState& dc, int cx, int cy, int r, int xs, int ys, int xe, int ye, int mode, float start,
             float sweep, float areaW, float areaH) {
    plat::Canvas* c = drawingDevice(dc);
    if (!c) return;
    c->setBrush(plat::nullBrush());
    YYDcPenSelect(dc);
    const plat::Point centre = at(dc, cx, cy), s = at(dc, xs, ys), e = at(dc, xe, ye);
    {
        AreaScale scale(*c, centre.y, areaW, areaH);
        c->moveTo(sweep >= 0 ? s : e);
        c->angleArc(centre, r, start, sweep);
    }
    if (mode == 1) c->moveTo(s), c->lineTo(centre), c->lineTo(e);
    else if (mode != 0) c->moveTo(s), c->lineTo(e);
}

void YYDcFont(DcDrawState& dc, int width, int& height, int angle, int family, int style, int charset,
              std::string_view face, int* ascent) {
    static constexpr std::array<const char*, 5> kFaces{"", "Courier New", "Arial", "Times New Roman", "Symbol"};
    plat::CanvasFont f;
    f.face = family >= 1 && family <= 4 ? kFaces[static_cast<std::size_t>(family)] : std::string(face);
    dc.FontCharset = family == 4 ? 2 : charset;  // the symbol character set
    f.height = height;
    f.width = width;
    f.weight = (style & TextStyleBit::Bold) ? 700 : 400;
    f.italic = (style & TextStyleBit::Italic) != 0;
    f.underline = (style & TextStyleBit::Underline) != 0;
    plat::Canvas* c = dc.DeviceContext;
    if (dc.PrinterInstance && c) {
        // Measured upright: the cell and its ascent place the baseline of turned text, and the
        // letters the printer draws are as high as that cell.
        c->setFont(f);
        const plat::TextMetrics m = c->textMetrics();
        height = m.height;
        if (ascent) *ascent = m.ascent;
        f.height = m.height;
    }
    f.escapement = angle * 10;
    dc.Font = f;
    dc.HasFont = true;
    if (c) c->setFont(f);
}

void YYDcText(DcDrawState& dc, int x1, int y1, int x2, int y2, int justification, int opaque, std::string_view text,
              int length) {
    plat::Canvas* c = drawingDevice(dc);
    if (!c) return;
    c->setTextColour(dc.CurrentColour);
    c->setBackColour(dc.PreviousColour);
    c->setOpaqueText(opaque != 0);
    plat::Point p = at(dc, x1, y1);
    plat::TextAlign align = plat::TextAlign::Left;
    if (justification == 1) p = at(dc, (x1 + x2) / 2, (y1 + y2) / 2), align = plat::TextAlign::Center;
    if (justification == 2) p = at(dc, x2, y2), align = plat::TextAlign::Right;
    const std::size_t n = static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(text.size())));
    c->text(p, text.substr(0, n), align);
    c->setOpaqueText(false);
}

void YYDcTextWidth(DcDrawState& dc, int& width, std::string_view text, int length) {
    width = 0;
    if (!dc.DeviceContext) return;
    const std::size_t n = static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(text.size())));
    width = dc.DeviceContext->textWidth(text.substr(0, n));
}

void YYDcClip(DcDrawState& dc, int left, int top, int right, int bottom) {
    if (!dc.DeviceContext) return;
    const plat::Point corner = at(dc, left, top);
    dc.DeviceContext->setClip({corner.x, corner.y, right - left, bottom - top});
    dc.ClipRegion = true;
}

void YYDcPoint(DcDrawState& dc, int x, int y) {
    plat::Canvas* c = drawingDevice(dc);
    if (!c) return;
    if (!dc.PrinterInstance) {
        c->setPixel(at(dc, x, y), dc.CurrentColour);
        return;
    }
    // A square as wide as the pen: one pixel would vanish at a printer's resolution. A pen of
    // width 0 would make an empty square and the point would not print at all: it prints one
    // pixel.
    const int w = std::max(1, dc.LineWidth), h = w / 2;
    FigureScope figure(dc, plat::nullPen(), solidBrush(dc.CurrentColour));
    const plat::Point corner = at(dc, x - h, y - h);
    c->rectangle({corner.x, corner.y, w + 1, w + 1});
}

void YYDcPixel(DcDrawState& dc, int x, int y, int colour) {
    if (dc.DeviceContext) dc.DeviceContext->setPixel(at(dc, x, y), colour);
}

void YYDcGradientTriangles(DcDrawState& dc, const int* xs, const int* ys, const int* colours, const int* triangles,
                           int nv, int nt, int& failed) {
    failed = 1;
    if (nv <= 0 || nt <= 0) return;
    dc.Vertices.resize(static_cast<std::size_t>(nv));
    for (std::size_t i = 0; i < dc.Vertices.size(); ++i) {
        const int c = colours[i];
        dc.Vertices[i] = {xs[i], ys[i], (c & 255) * 256, ((c >> 8) & 255) * 256, ((c >> 16) & 255) * 256, 0};
    }
    dc.Triangles.resize(static_cast<std::size_t>(3 * nt));
    for (std::size_t k = 0; k < dc.Triangles.size(); ++k) dc.Triangles[k] = triangles[k] - 1;
    // No gradient fill on this system: the fill goes on pixel by pixel.
}
