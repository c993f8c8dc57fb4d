// The element table of the screen back end: each graphics element carried out on the current
// drawable with the drawing helpers and the device state.
#include <algorithm>
#include <cmath>
#include <string>

#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/primitives/yyfillkind.h"
#include "toolkit/graphics/primitives/yyshadedpolygonfill.h"
#include "toolkit/graphics/screen/screenbackend.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/text/textstate.h"

namespace {

int row(int y) { return CurrentDrawable.height - 1 - y; }
int rounded(float v) { return static_cast<int>(std::lround(v)); }
bool onMetafile() { return CurrentDrawable.kind == DrawablePicture; }

void setUp() {
    DeviceCapabilitiesType& d = DeviceCapabilities;
    d.arcAngleLimit = 360;
    d.platformCode = 1;
    d.trueColour = 1;
    // The system's gradient fill is not offered: images come pixel by pixel.
    d.imageMode = 1;
    d.textCapability = 8;
    d.textSizeLimit = 3.4e38f;
    d.cell1 = d.cell2 = 1;
    d.screen = "11111111111111111110111011111";
    if (onMetafile()) d.screen[28] = '0';
}

void storePolygonWork(int n) {
    YYGdiAllocPoints(n);
    for (int i = 0; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        YYGdiStorePoint(static_cast<int>(PolygonWork.x[k]), row(static_cast<int>(PolygonWork.y[k])), i);
    }
}

// The start and end points of an arc element, rows converted. Its vertical stretch is the
// ratio of the element's own radii: a stretch by the area's proportions drew a circular arc in
// a non-square area as an ellipse that missed its own end points and the ellipse elements.
struct ArcPoints {
    int cx, cy, R, x1, y1, x2, y2;
    double ratio;
};
ArcPoints arcPoints() {
    const ElementCellsType& e = ElementCells;
    ArcPoints a{};
    a.cx = e.x[0], a.cy = row(e.y[0]), a.R = rounded(e.fx[1]);
    a.x1 = e.x[0] + rounded(e.fx[1] * std::cos(e.fx[2]));
    a.y1 = row(e.y[0] + rounded(e.fy[1] * std::sin(e.fx[2])));
    a.x2 = e.x[0] + rounded(e.fx[1] * std::cos(e.fy[2]));
    a.y2 = row(e.y[0] + rounded(e.fy[1] * std::sin(e.fy[2])));
    a.ratio = e.fx[1] > 0 ? static_cast<double>(e.fy[1]) / e.fx[1] : 1.0;
    return a;
}

void clip() {
    const ScreenViewportType& v = ScreenViewport;
    const int W = CurrentDrawable.width, H = CurrentDrawable.height;
    // A dialog field is always clipped: its image may be larger than what it shows.
    if (v.ileft <= 0 && v.iright >= W - 1 && v.ibottom <= 0 && v.itop >= H - 1 && CurrentDrawable.kind != DrawableField)
        YYGdiClipRect(false, 0, 0, 0, 0);
    else
        YYGdiClipRect(true, v.ileft, row(v.itop), v.iright, row(v.ibottom));
}

// The device font of the text state, and the cells of the text frame it gives.
void deviceFont() {
    TextStateType& t = TextState;
    const GrAreaGroup& a = GrState.area;
    const float cw = t.charWidth * a.textAreaWidth, ch = t.charHeight * a.textAreaHeight;
    if (cw <= 0 || ch <= 0) return;
    t.cellsX = a.textFrameWidth / cw;
    t.cellsY = a.textFrameHeight / ch;
    // Proportional text is placed in narrower cells than the font's height suggests.
    float f = 1, g = 1;
    if (t.pitchState != 0) {
        f = t.pitchState == 1 ? 0.607f : 0.725f;
        if (t.deviceVariant == 4) f *= 1.22f;
        g = 0.821f;
    }
    DeviceFontRequest r;
    r.width = std::max(1, rounded(cw * f));
    r.height = std::max(1, rounded(ch * g));
    r.angle = static_cast<int>(t.effectiveAngle);
    r.variant = t.deviceVariant;
    r.style = t.pitchState == 1 ? t.style & ~TextStyleBit::Underline : t.style;
    r.charset = t.charset;
    r.face = t.faceName.trimmed();
    YYGdiDeviceFont(r);
    // Fixed pitch counts the cells across of the font obtained: its mean character width is the
    // sample's over 54. Lines stay the requested character height apart.
    if (t.pitchState == 0 && GdiState.sampleWidth > 0)
        t.cellsX = 54.0f * a.textFrameWidth / static_cast<float>(GdiState.sampleWidth);
    t.deviceCellWidth = static_cast<float>(GdiState.sampleWidth) / 54.0f;
    t.deviceCellHeight = static_cast<float>(GdiState.fontHeight);
}

// The text element in the device font: its points move from the text's mid-height line down
// to the baseline.
void deviceText() {
    const TextStateType& t = TextState;
    TextElementType& te = TextElement;
    const double angle = t.effectiveAngle * 3.14159265358979323846 / 180.0;
    const double shift = GdiState.fontAscent - GdiState.fontHeight / 2.0;
    const double bx = shift * std::sin(angle), by = -shift * std::cos(angle);
    auto at = [&](double x, double y, int& ix, int& iy) {
        ix = static_cast<int>(std::lround(x + bx));
        iy = row(static_cast<int>(std::lround(y + by)));
    };
    const int count = std::clamp(te.count, 0, static_cast<int>(te.text.size()));
    if (t.direction == 0) {
        const int alignment = t.pitchState == 1 ? 0 : t.alignment;
        double x = te.x, y = te.y;
        if (alignment == 1) x = (te.x + te.end2X) / 2.0, y = (te.y + te.end2Y) / 2.0;
        else if (alignment == 2) x = te.end2X, y = te.end2Y;
        int ix = 0, iy = 0;
        at(x, y, ix, iy);
        YYGdiText(ix, iy, alignment, (t.style & TextStyleBit::OpaqueBox) != 0 && t.pitchState != 1, te.text, count);
        // The device font underlines by itself.
        te.done = 0;
        return;
    }
    for (int i = 0; i < count; ++i) {
        int ix = 0, iy = 0;
        at(te.x + i * t.downX, te.y + i * t.downY, ix, iy);
        YYGdiText(ix, iy, 1, false, std::string_view(te.text).substr(static_cast<std::size_t>(i), 1), 1);
    }
}

// The image file named in the output-name cell, into the screen's clip rectangle.
void imageFile() {
    ElementCellsType& e = ElementCells;
    const ScreenViewportType& v = ScreenViewport;
    const std::string name = StartupSettings.hardcopyOutputFile.trimmed();
    outputHooks().imageFileToArea(name, GrState.area.rotation, v.ileft, v.ibottom, v.iright, v.itop, e.x[0], e.y[0],
                                  e.y[2], e.countA, e.countB);
}

// Columns of device values left of the drawable round down, as the pixels they fall in.
int column(float x) { return static_cast<int>(x < 0 ? x - 0.999f : x); }

// The shaded polygon scanned pixel by pixel into the screen's clip rectangle: the screen has no
// shaded triangles of its own.
void shadedPolygon() {
    ShadedPolygonType& s = ShadedPolygon;
    s.allocate(s.ShadedPointCount);
    int left = CurrentDrawable.width, top = CurrentDrawable.height, right = -1, bottom = -1;
    for (int i = 0; i < s.ShadedPointCount; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        s.PointsIX[k] = column(PolygonWork.x[k]);
        s.PointsIY[k] = row(column(PolygonWork.y[k]));
        left = std::min(left, s.PointsIX[k]), right = std::max(right, s.PointsIX[k]);
        top = std::min(top, s.PointsIY[k]), bottom = std::max(bottom, s.PointsIY[k]);
    }
    const ScreenViewportType& v = ScreenViewport;
    const int xmin = v.ileft, ymin = row(v.itop), xmax = v.iright, ymax = row(v.ibottom);
    YYShadedPolygonFill(1, xmin, ymin, xmax, ymax, YYGdiPixelCallback, nullptr);
    left = std::max(left, xmin), top = std::max(top, ymin), right = std::min(right, xmax), bottom = std::min(bottom, ymax);
    if (right >= left && bottom >= top) YYGdiShow({left, top, right - left + 1, bottom - top + 1});
}

// A memory metafile's width is in tenths of a point, drawn at its VDC units per point.
int lineWidth() {
    if (!onMetafile()) return GrState.lines.screenWidth;
    const OutputHooks& o = outputHooks();
    const int points = o.pictureWord(CurrentDrawable.number, 1), vdc = o.pictureWord(CurrentDrawable.number, 3);
    return points > 0 ? GrState.lines.metafileWidth * vdc / (10 * points) : GrState.lines.metafileWidth;
}

void measureText() {
    int width = 0;
    YYGdiTextExtent(width, TextElement.text, std::max(0, TextElement.count));
    TextElement.measuredWidth = static_cast<float>(width);
    TextElement.measured = 1;
}

}  // namespace

void YYScreenElement(int element) {
    ElementCellsType& e = ElementCells;
    const auto& x = e.x;
    const auto& y = e.y;
    switch (element) {
        case GraphicsElementCode::SetUp: setUp(); break;
        case GraphicsElementCode::Line: YYGdiLine(x[0], row(y[0]), x[1], row(y[1])); break;
        case GraphicsElementCode::Colour:
            YYGdiColour(GrState.colours.current.device, GrState.colours.current.rgb); break;
        case GraphicsElementCode::EllipseOutline:
            if (e.fx[4] != 0) e.countA = 2;
            else YYGdiEllipseLine(x[0], row(y[0]), rounded(e.fx[1]), rounded(e.fy[1]));
            break;
        case GraphicsElementCode::FilledEllipse:
            YYGdiEllipse(x[0], row(y[0]), rounded(e.fx[1]), rounded(e.fy[1]), GdiState.fillKind); break;
        case GraphicsElementCode::FilledQuadrilateral: case GraphicsElementCode::FilledTriangle: {
            const int n = element == GraphicsElementCode::FilledQuadrilateral ? 4 : 3;
            YYGdiAllocPoints(n);
            for (int i = 0; i < n; ++i) YYGdiStorePoint(x[static_cast<std::size_t>(i)], row(y[static_cast<std::size_t>(i)]), i);
            YYGdiPolygonFill(n, GdiState.fillKind);
            YYGdiFreePoints();
            break;
        }
        case GraphicsElementCode::FilledRectangle:
            // An area clear sets the solid style for its rectangle.
            YYGdiRectangleFill(x[0], row(y[1]), x[1], row(y[0]), GrState.fill.style == 4 ? 4 : GdiState.fillKind);
            break;
        case GraphicsElementCode::FilledArc: {
            const ArcPoints a = arcPoints();
            YYGdiArc(a.cx, a.cy, a.R, a.x1, a.y1, a.x2, a.y2, GdiState.fillKind, e.countB, e.fx[3], e.fy[3], a.ratio);
            break;
        }
        case GraphicsElementCode::FilledPolygon: case GraphicsElementCode::Polyline:
            storePolygonWork(e.countB);
            if (element == GraphicsElementCode::FilledPolygon) YYGdiPolygonFill(e.countB, GdiState.fillKind);
            else YYGdiPolyline(e.countB);
            YYGdiFreePoints();
            break;
        case GraphicsElementCode::Clear:
            YYGdiClear(CurrentDrawable.width, CurrentDrawable.height, GrState.colours.palette[0]); break;
        case GraphicsElementCode::BeginPicture:
            GdiState.fontKey = {-1, -1, -1, -1, -1};
            GdiState.fontFace.clear();
            break;
        case GraphicsElementCode::TextFont: case GraphicsElementCode::TextAngle: deviceFont(); break;
        case GraphicsElementCode::Text: deviceText(); break;
        case GraphicsElementCode::TextWidth: measureText(); break;
        case GraphicsElementCode::CopyArea:
            if (!onMetafile()) {
                const int w = x[1] - x[0] + 1, h = y[1] - y[0] + 1;
                YYGdiCopyArea(x[0], row(y[1]), x[2], row(y[2] + h - 1), w, h, e.countA != 0, GrState.colours.palette[0]);
            }
            break;
        case GraphicsElementCode::Clip: clip(); break;
        case GraphicsElementCode::Point: YYGdiSetPixel(x[0], row(y[0])); break;
        case GraphicsElementCode::PlotMode: YYGdiPlotMode(GrState.lines.plotMode); break;
        case GraphicsElementCode::LineType: YYGdiLineStyle(GrState.lines.type); break;
        case GraphicsElementCode::LineWidth: YYGdiLineWidth(lineWidth()); break;
        case GraphicsElementCode::ReadPixel: e.x[0] = onMetafile() ? -1 : YYGdiGetPixel(x[0], row(y[0])); break;
        case GraphicsElementCode::ArcOutline: {
            if (e.fx[4] != 0 || e.fx[5] != 1) {
                e.countA = 2;
                break;
            }
            const ArcPoints a = arcPoints();
            YYGdiArcLine(a.cx, a.cy, a.R, a.x1, a.y1, a.x2, a.y2, e.countB, e.fx[3], e.fy[3], a.ratio);
            break;
        }
        case GraphicsElementCode::ColourAgain: {
            // A true-colour screen has no palette to reload; slots redefined since the colours
            // were chosen still show in their new values.
            GrColourGroup& c = GrState.colours;
            if (c.model == 1)
                for (GrColour* colour : {&c.previous, &c.current})
                    if (colour->slot >= 0 && colour->slot <= 255) colour->rgb = c.palette[static_cast<std::size_t>(colour->slot)];
            YYGdiColour(GrState.colours.previous.device, GrState.colours.previous.rgb);
            YYGdiColour(GrState.colours.current.device, GrState.colours.current.rgb);
            break;
        }
        case GraphicsElementCode::LineJoin: YYGdiLineJoin(GrState.lines.join); break;
        case GraphicsElementCode::LineCap: YYGdiLineCap(GrState.lines.cap); break;
        case GraphicsElementCode::ImageFile: imageFile(); break;
        case GraphicsElementCode::ShadedPolygon: shadedPolygon(); break;
        case GraphicsElementCode::ShapeStart:
            GdiState.fillKind = YYFillKind();
            if ((e.shapeKind == 1 && e.fx[4] != 0) || (e.shapeKind == 5 && (e.fx[4] != 0 || e.fx[5] != 1)))
                e.shapeAnswer = 3;
            break;
        default: break;
    }
}
