// The element table of the screen back end: each graphics element carried out on the current
// drawable with the drawing helpers and the device state.
#include <cmath>

#include "toolkit/core/windowtable.h"
#include "toolkit/graphics/graphicsstate.h"
#include "toolkit/graphics/screenbackend.h"

namespace {

// Element rows count upwards from the bottom, drawable rows downwards from the top. With a height
// of 200, row 0 becomes 199 and row 199 becomes 0.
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

// Coordinates are truncated before the row is turned over: y = 10.9 on a height of 200 becomes 10,
// then 189. The caller frees the points after drawing.
void storePolygonWork(int n) {
    YYGdiAllocPoints(n);
    for (int i = 0; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        YYGdiStorePoint(static_cast<int>(PolygonWork.x[k]), row(static_cast<int>(PolygonWork.y[k])), i);
    }
}

// The start and end points of an arc element, rows converted.
struct ArcPoints {
    int cx, cy, R, x1, y1, x2, y2;
    double ratio;
};
// Reads the radii from fx[1] and fy[1], and the start and end angles, in radians, from fx[2] and
// fy[2]. Centre (100, 100), radii 50 and 25 and start angle 0 on a height of 200 give the start
// point (150, 99) and the ratio 0.5.
ArcPoints arcPoints() {
    const ElementCellsType& e = ElementCells;
    ArcPoints a{};
    a.cx = e.x[0], a.cy = row(e.y[0]), a.R = rounded(e.fx[1]);
    a.x1 = e.x[0] + rounded(e.fx[1] * std::cos(e.fx[2]));
    // The vertical offset is added before the row is turned over, so that positive angles still
    // run upwards.
    a.y1 = row(e.y[0] + rounded(e.fy[1] * std::sin(e.fx[2])));
    a.x2 = e.x[0] + rounded(e.fx[1] * std::cos(e.fy[2]));
    a.y2 = row(e.y[0] + rounded(e.fy[1] * std::sin(e.fy[2])));
    // A horizontal radius of zero gives the ratio 1 instead of a division by zero.
    a.ratio = e.fx[1] > 0 ? static_cast<double>(e.fy[1]) / e.fx[1] : 1.0;
    return a;
}

// Clipping is switched off when the viewport covers the whole drawable, as with edges 0 and 199 on
// a width of 200. Otherwise the top edge is passed before the bottom one, since turned rows grow
// downwards.
void clip() {
    const ScreenViewportType& v = ScreenViewport;
    const int W = CurrentDrawable.width, H = CurrentDrawable.height;
    // A dialog field is always clipped: its image may be larger than what it shows.
    if (v.ileft <= 0 && v.iright >= W - 1 && v.ibottom <= 0 && v.itop >= H - 1 && CurrentDrawable.kind != DrawableField)
        YYGdiClipRect(false, 0, 0, 0, 0);
    else
        YYGdiClipRect(true, v.ileft, row(v.itop), v.iright, row(v.ibottom));
}

}  // namespace

// Kind 3 needs both fill style 3 and two different colours; with equal colours, or any other
// style, the answer is 4.
int YYFillKind() {
    const GrColourGroup& c = GrState.colours;
    return GrState.fill.style == 3 && c.previous.rgb != c.current.rgb ? 3 : 4;
}

int YYImageOutputMode() { return YYFillKind(); }

// Carries out one element from the values its caller has put in the shared cells and state. Some
// elements answer by writing into the same cells, so these must be read before the next element is
// prepared. Unlisted numbers do nothing.
void YYScreenElement(int element) {
    ElementCellsType& e = ElementCells;
    const auto& x = e.x;
    const auto& y = e.y;
    switch (element) {
        case 1: setUp(); break;
        case 2: YYGdiLine(x[0], row(y[0]), x[1], row(y[1])); break;
        case 3: YYGdiColour(GrState.colours.current.device, GrState.colours.current.rgb); break;
        case 4:
            // A nonzero fx[4] draws nothing; the caller finds 2 in countA instead.
            if (e.fx[4] != 0) e.countA = 2;
            else YYGdiEllipseLine(x[0], row(y[0]), rounded(e.fx[1]), rounded(e.fy[1]));
            break;
        case 5: YYGdiEllipse(x[0], row(y[0]), rounded(e.fx[1]), rounded(e.fy[1]), GdiState.fillKind); break;
        case 7: case 11: {
            // Element 7 is a four-cornered fill and element 11 a triangle; both take their corners
            // from the integer cells.
            const int n = element == 7 ? 4 : 3;
            YYGdiAllocPoints(n);
            for (int i = 0; i < n; ++i) YYGdiStorePoint(x[static_cast<std::size_t>(i)], row(y[static_cast<std::size_t>(i)]), i);
            YYGdiPolygonFill(n, GdiState.fillKind);
            YYGdiFreePoints();
            break;
        }
        case 9:
            // An area clear sets the solid style for its rectangle.
            YYGdiRectangleFill(x[0], row(y[1]), x[1], row(y[0]), GrState.fill.style == 4 ? 4 : GdiState.fillKind);
            break;
        case 13: {
            const ArcPoints a = arcPoints();
            YYGdiArc(a.cx, a.cy, a.R, a.x1, a.y1, a.x2, a.y2, GdiState.fillKind, e.countB, e.fx[3], e.fy[3], a.ratio);
            break;
        }
        case 15: case 32:
            // Both elements take their points from PolygonWork, which must stay allocated until
            // this call returns.
            storePolygonWork(e.countB);
            if (element == 15) YYGdiPolygonFill(e.countB, GdiState.fillKind);
            else YYGdiPolyline(e.countB);
            YYGdiFreePoints();
            break;
        case 17: YYGdiClear(CurrentDrawable.width, CurrentDrawable.height, GrState.colours.palette[0]); break;
        case 18:
            GdiState.fontKey = {-1, -1, -1, -1, -1};
            GdiState.fontFace.clear();
            break;
        case 23:
            if (!onMetafile()) {
                // Both corners belong to the area, hence the added 1: columns 10 to 50 are 41
                // wide.
                const int w = x[1] - x[0] + 1, h = y[1] - y[0] + 1;
                // y[2] is the bottom row of the target, while the copy takes its top. With h = 41,
                // y[2] = 0 and a height of 200, the top is row(40) = 159.
                YYGdiCopyArea(x[0], row(y[1]), x[2], row(y[2] + h - 1), w, h, e.countA != 0, GrState.colours.palette[0]);
            }
            break;
        case 24: clip(); break;
        case 26: YYGdiSetPixel(x[0], row(y[0])); break;
        case 27: YYGdiPlotMode(GrState.lines.plotMode); break;
        case 29: YYGdiLineStyle(GrState.lines.type); break;
        case 30: YYGdiLineWidth(GrState.lines.screenWidth); break;
        // The answer overwrites the x coordinate that was asked about; a picture gives -1.
        case 31: e.x[0] = onMetafile() ? -1 : YYGdiGetPixel(x[0], row(y[0])); break;
        case 34: {
            // Only arcs with fx[4] = 0 and fx[5] = 1 are drawn; others return 2 in countA.
            if (e.fx[4] != 0 || e.fx[5] != 1) {
                e.countA = 2;
                break;
            }
            const ArcPoints a = arcPoints();
            YYGdiArcLine(a.cx, a.cy, a.R, a.x1, a.y1, a.x2, a.y2, e.countB, e.fx[3], e.fy[3], a.ratio);
            break;
        }
        case 35:
            // A true-colour screen has no palette to reload.
            YYGdiColour(GrState.colours.previous.device, GrState.colours.previous.rgb);
            // The current colour goes last, so that it is the one left in effect.
            YYGdiColour(GrState.colours.current.device, GrState.colours.current.rgb);
            break;
        case 36: YYGdiLineJoin(GrState.lines.join); break;
        case 37: YYGdiLineCap(GrState.lines.cap); break;
        case 41:
            // The kind is kept for the fills that follow, so a new fill style or colour pair
            // reaches them only after this element.
            GdiState.fillKind = YYFillKind();
            // Shape kinds 1 and 5 get the answer 3 under these conditions; otherwise the caller's
            // shapeAnswer stays as it was.
            if ((e.shapeKind == 1 && e.fx[4] != 0) || (e.shapeKind == 5 && (e.fx[4] != 0 || e.fx[5] != 1)))
                e.shapeAnswer = 3;
            break;
        default: break;
    }
}
