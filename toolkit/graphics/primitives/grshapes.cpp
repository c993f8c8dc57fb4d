// The shape workers: ellipses and circles, arcs, rectangles and triangles.
#include <cmath>

#include "toolkit/base/currentroutinename.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/primitives/grellipsegeometry.h"
#include "toolkit/graphics/primitives/grshapepasses.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/grarea.h"

// One buffer serves all the workers below. Each build refills it for its pass, so the points are
// good only until the next build.
ShapeOutlineType ShapeOutline;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kDegree = 0.017453292f;

// Drops the fraction towards zero: -0.5 becomes 0, not -1.
int trunc(float v) { return static_cast<int>(v); }

// The device radii of an ellipse of half width r along user x and height ratio `ratio`, in the
// pass in progress: rx along device x, ry along device y.
void deviceRadii(int pass, float r, float ratio, float& rx, float& ry) {
    // With the area turned by 90 or 270 degrees, user x runs along device y: the lengths are then
    // scaled by the other device side and the two radii change places. For r 2, unitWidth 10 and a
    // device 1000 by 500, the user x radius is 200 along device x unturned, but 100 along device y
    // when turned.
    const GrAreaGroup& a = GrState.area;
    const bool turned = a.rotation == 90 || a.rotation == 270;
    const double DW = DeviceArea.width, DH = DeviceArea.height;
    const double aspect = pass == 2 ? GrState.hardcopy.aspect : a.aspect;
    const double alongX = r * (turned ? DH : DW) / a.unitWidth;
    const double alongY = aspect * ratio * r * (turned ? DW : DH) / a.referenceUnitWidth;
    rx = static_cast<float>(turned ? alongY : alongX);
    ry = static_cast<float>(turned ? alongX : alongY);
}

// The curve being drawn in device coordinates: centre, radii, tilt (radians), height ratio and
// the number of outline points per half turn.
struct Curve {
    // Centre, tilt and ratio are set once per shape; the radii and m are worked out again by build
    // in each pass, because the hardcopy has its own aspect.
    float cx = 0, cy = 0, rx = 0, ry = 0, tilt = 0, ratio = 1;
    int m = 25;
};

// Adds the point of the curve in direction t (device radians, from its first axis).
void addPoint(const Curve& c, double t) {
    float px = 0, py = 0;
    YYGrEllipsePoint(c.cx, c.cy, static_cast<float>(t), c.tilt, c.rx, c.ry, px, py);
    ShapeOutline.add(px, py);
}

// Fills slots 0, 1, 4 and 5; slots 2 and 3 are left for the angles of an arc. The tilt goes out
// both in degrees (fx) and in radians (fy).
void curveCells(const Curve& c) {
    ElementCells.x[0] = trunc(c.cx), ElementCells.y[0] = trunc(c.cy);
    ElementCells.fx[0] = c.cx, ElementCells.fy[0] = c.cy;
    ElementCells.fx[1] = c.rx, ElementCells.fy[1] = c.ry;
    ElementCells.fx[4] = c.tilt / kDegree, ElementCells.fy[4] = c.tilt;
    ElementCells.fx[5] = c.ratio;
}

int outputsOf(int pass) { return pass == 1 ? 1 : 2; }

// The public routine must have set CurrentRoutineName first, since the error report names it. Bad
// sizes return before anything is drawn and leave the current point alone.
void ellipseWorker(float x, float y, float r, float ratio, float tilt) {
    if (r <= 0 || ratio <= 0) {
        YYErrorReport(ToolkitError::BadCircleOrArc, CurrentRoutineName.trimmed());
        return;
    }
    Curve c;
    c.ratio = ratio;
    c.tilt = tilt * kDegree;
    YYGrToDevice(x, y, c.cx, c.cy);
    auto build = [&](int pass) {
        deviceRadii(pass, r, ratio, c.rx, c.ry);
        c.m = YYGrCurvePoints(c.rx, CurrentDrawable.width);
        // Reserves the points of the full turn plus the closing one, because add does not check
        // the capacity. With m = 25 the step is 7.2 degrees, giving 50 points and a 51st equal to
        // the first.
        ShapeOutline.clear(2 * c.m + 1);
        for (int k = 0; k < 2 * c.m; ++k) addPoint(c, k * kPi / c.m);
        ShapeOutline.add(ShapeOutline.x[0], ShapeOutline.y[0]);
        return ShapeOutline.overlapsArea();
    };
    auto cells = [&](int) {
        curveCells(c);
        ElementCells.x[1] = trunc(c.rx), ElementCells.y[1] = trunc(c.ry);
    };
    auto outline = [&](int pass) {
        // The cells are written afresh because the fill has sent elements through the same cells
        // since. countA is cleared so that a 2 found afterwards can only be this element's answer.
        cells(pass);
        ElementCells.countA = 0;
        shapeEmit(pass, GraphicsElementCode::EllipseOutline);
        // A back end that cannot draw the (tilted) ellipse asks for the points.
        if (ElementCells.countA == 2)
            YYGrPolygonOut(outputsOf(pass), ShapeOutline.x.data(), ShapeOutline.y.data(), ShapeOutline.n, 1);
    };
    shapePasses(1, GraphicsElementCode::FilledEllipse, build, cells, outline);
    IGrMoveTo(x, y);
}

}  // namespace

// The count grows with the share of the drawable the radius takes: rx 200 on a width of 1000 gives
// 25 + 175 * 200 / 1000 = 60 points per half turn. A width of zero or less gives the minimum of
// 25, and the cap of 64 widths gives 11225.
int YYGrCurvePoints(float rx, int width) {
    if (width <= 0) return 25;
    // A radius beyond 64 drawable widths counts as 64 widths: the point count stays bounded.
    const double limited = std::min(static_cast<double>(rx), 64.0 * width);
    // Wide arithmetic keeps 175 * r from overflowing an int on a very wide drawable.
    const long long r = static_cast<long long>(std::max(0.0, limited));
    return 25 + static_cast<int>(175 * r / width);
}

void IGrCircle(float x, float y, float r) {
    CurrentRoutineName = "IGrCircle";
    ellipseWorker(x, y, r, 1.0f, 0.0f);
}

void IGrEllipse(float x, float y, float r, float ratio, std::optional<float> angle) {
    CurrentRoutineName = "IGrEllipse";
    ellipseWorker(x, y, r, ratio, angle.value_or(0.0f));
}

void IGrArc(float x, float y, float r, float start, float sweep, std::optional<float> ratioArg,
            std::optional<float> angle, std::optional<int> closureArg) {
    CurrentRoutineName = "IGrArc";
    const float ratio = ratioArg.value_or(1.0f);
    if (r <= 0 || sweep == 0 || ratio <= 0) {
        YYErrorReport(ToolkitError::BadCircleOrArc, CurrentRoutineName.trimmed());
        return;
    }
    const GrFillGroup& fill = GrState.fill;
    // Without an explicit closure the arc stays open only for style 0 with a density of 3 or more;
    // otherwise it is a sector. A request for an open arc also becomes a sector under a fill
    // style, since a fill needs a closed region.
    int closure = closureArg ? *closureArg : (fill.style == 0 && fill.density >= 3 ? 0 : 1);
    if (closure == 0 && fill.style != 0) closure = 1;

    const float rotated = static_cast<float>(GrState.area.rotation) + start;
    float a1 = 0, a2 = 0;
    YYGrArcAngles(rotated, sweep, a1, a2);
    // The outline is built by stepping upwards from a1, so a negative sweep exchanges the ends and
    // goes on with a positive span. Start 30 and sweep -50 with no rotation give startDegrees -20
    // and span 50; fmod keeps the sign.
    if (sweep < 0) YYGrSwapValues(a1, a2);
    const float span = std::fabs(sweep);
    const float startDegrees = std::fmod(sweep < 0 ? rotated + sweep : rotated, 360.0f);

    Curve c;
    c.ratio = ratio;
    c.tilt = angle.value_or(0.0f) * kDegree;
    YYGrToDevice(x, y, c.cx, c.cy);
    int arcEnd = 0;  // the index of P2 in the outline
    auto build = [&](int pass) {
        deviceRadii(pass, r, ratio, c.rx, c.ry);
        c.m = YYGrCurvePoints(c.rx, CurrentDrawable.width);
        const double step = kPi / c.m, sweepRadians = static_cast<double>(span) * kDegree;
        // Upper limit of the stepped points; three more places are reserved for the exact end, the
        // centre and the closing point. A sweep of 90 degrees with m = 25 has steps of 7.2
        // degrees: the limit is 14, the loop adds 13 points up to 86.4 degrees, and a2 is added as
        // the 14th.
        const int steps = static_cast<int>(std::ceil(sweepRadians / step)) + 1;
        ShapeOutline.clear(steps + 3);
        for (int k = 0; k < steps && k * step < sweepRadians; ++k) addPoint(c, a1 + k * step);
        addPoint(c, a2);
        // Must be noted before the centre and the closing point follow, as the outline needs the
        // last point of the curve itself.
        arcEnd = ShapeOutline.n - 1;
        // A chord leaves the centre out, so its closing edge runs straight from P2 to P1.
        if (closure != 2) ShapeOutline.add(c.cx, c.cy);
        ShapeOutline.add(ShapeOutline.x[0], ShapeOutline.y[0]);
        return ShapeOutline.overlapsArea();
    };
    auto cells = [&](int) {
        curveCells(c);
        ElementCells.fx[2] = a1, ElementCells.fy[2] = a2;
        ElementCells.fx[3] = startDegrees, ElementCells.fy[3] = span;
        // The fill knows only sector and chord, so an open arc goes out as 1; the outline below
        // overwrites this with the real closure.
        ElementCells.countB = std::max(closure, 1);
    };
    auto outline = [&](int pass) {
        const std::string& capabilities = pass == 1 ? DeviceCapabilities.screen : DeviceCapabilities.hardcopy;
        const ShapeOutlineType& o = ShapeOutline;
        // Answer 2 has the outline drawn here from the points. It stands when the capability
        // string is too short or its 28th character is not '1', and the device is then not asked
        // at all.
        int answer = 2;
        if (capabilities.size() >= 28 && capabilities[27] == '1') {
            cells(pass);
            ElementCells.countB = closure;
            ElementCells.countA = 0;
            shapeEmit(pass, GraphicsElementCode::ArcOutline);
            answer = ElementCells.countA;
        }
        const float p1x = o.x[0], p1y = o.y[0];
        const float p2x = o.x[static_cast<std::size_t>(arcEnd)], p2y = o.y[static_cast<std::size_t>(arcEnd)];
        if (answer == 1) {
            // After answer 1 only the straight sides are added here: two radii for a sector, one
            // line for a chord, nothing for an open arc.
            if (closure == 1) YYGrLineOut(p2x, p2y, c.cx, c.cy, 1), YYGrLineOut(c.cx, c.cy, p1x, p1y, 1);
            if (closure == 2) YYGrLineOut(p2x, p2y, p1x, p1y, 1);
        } else if (answer == 2) {
            // An open arc stops at P2, leaving the centre and the closing point undrawn: 14 of the
            // 16 points in the 90 degree case.
            YYGrPolygonOut(outputsOf(pass), o.x.data(), o.y.data(), closure == 0 ? arcEnd + 1 : o.n, 1);
        }
    };
    shapePasses(5, GraphicsElementCode::FilledArc, build, cells, outline);
    IGrMoveTo(x, y);
}

void IGrRectangle(float x1, float y1, float x2, float y2) {
    CurrentRoutineName = "IGrRectangle";
    if (x1 == x2 || y1 == y2) {
        YYErrorReport(ToolkitError::ZeroShapeSize, CurrentRoutineName.trimmed());
        return;
    }
    float l = 0, b = 0, rr = 0, t = 0;
    YYGrToDevice(x1, y1, l, b);
    YYGrToDevice(x2, y2, rr, t);
    // The corners may be given in any order, and a turned area can reverse them too; the tests and
    // cells below rely on l <= rr and b <= t.
    if (rr < l) std::swap(l, rr);
    if (t < b) std::swap(b, t);
    const ClipWindowType& w = ClipWindow;
    // Visibility is judged against the clip window, not the device area as for the other shapes.
    const bool shows = trunc(rr) >= w.ileft && trunc(l) <= w.iright && trunc(t) >= w.ibottom && trunc(b) <= w.itop;
    auto build = [&](int) {
        ShapeOutline.clear(5);
        ShapeOutline.add(l, b), ShapeOutline.add(rr, b), ShapeOutline.add(rr, t), ShapeOutline.add(l, t), ShapeOutline.add(l, b);
        // Called for the bounding box it stores, which the polygon fill reads; its answer is not
        // used.
        ShapeOutline.overlapsArea();
        return shows;
    };
    auto cells = [&](int) {
        // The integer corners are cut to the clip window, while the float corners keep the full
        // rectangle.
        ElementCells.x[0] = std::max(trunc(l), w.ileft), ElementCells.y[0] = std::max(trunc(b), w.ibottom);
        ElementCells.x[1] = std::min(trunc(rr), w.iright), ElementCells.y[1] = std::min(trunc(t), w.itop);
        ElementCells.fx[0] = l, ElementCells.fy[0] = b, ElementCells.fx[1] = rr, ElementCells.fy[1] = t;
    };
    auto outline = [&](int pass) {
        YYGrPolygonOut(outputsOf(pass), ShapeOutline.x.data(), ShapeOutline.y.data(), 5, 1);
    };
    shapePasses(3, GraphicsElementCode::FilledRectangle, build, cells, outline);
    IGrMoveTo(x1, y1);
}

namespace {

void triangleWorker(float x1, float y1, float x2, float y2, float x3, float y3) {
    if ((x1 == x2 && x2 == x3) || (y1 == y2 && y2 == y3)) {
        // Corners sharing one x or one y draw nothing; this is reported only when the outline
        // switch is on, and otherwise passes silently.
        if (GrState.fill.outline) YYErrorReport(ToolkitError::ZeroShapeSize, CurrentRoutineName.trimmed());
        return;
    }
    float dx[3], dy[3];
    YYGrToDevice(x1, y1, dx[0], dy[0]);
    YYGrToDevice(x2, y2, dx[1], dy[1]);
    YYGrToDevice(x3, y3, dx[2], dy[2]);
    auto build = [&](int) {
        ShapeOutline.clear(4);
        for (int i = 0; i < 3; ++i) ShapeOutline.add(dx[i], dy[i]);
        ShapeOutline.add(dx[0], dy[0]);
        return ShapeOutline.overlapsArea();
    };
    auto cells = [&](int pass) {
        // The screen element takes its corners as integers from the cells. The hardcopy element
        // takes them as floats from PolygonWork, with the count in countB.
        if (pass == 1) {
            for (std::size_t i = 0; i < 3; ++i) ElementCells.x[i] = trunc(dx[i]), ElementCells.y[i] = trunc(dy[i]);
            return;
        }
        PolygonWork.allocate(3);
        for (std::size_t i = 0; i < 3; ++i) PolygonWork.x[i] = dx[i], PolygonWork.y[i] = dy[i];
        PolygonWork.count = 3;
        ElementCells.countB = 3;
    };
    auto outline = [&](int pass) {
        YYGrPolygonOut(outputsOf(pass), ShapeOutline.x.data(), ShapeOutline.y.data(), 4, 1);
    };
    shapePasses(4, GraphicsElementCode::FilledTriangle, build, cells, outline);
    PolygonWork.release();  // the hardcopy pass's corners, once its element has gone
    IGrMoveTo(x1, y1);
}

}  // namespace

void IGrTriangle(float x1, float y1, float x2, float y2, float x3, float y3) {
    CurrentRoutineName = "IGrTriangle";
    triangleWorker(x1, y1, x2, y2, x3, y3);
}

void IGrTriangleRel(float dx1, float dy1, float dx2, float dy2) {
    CurrentRoutineName = "IGrTriangleRel";
    // Both offsets count from this same starting point, not from one another: from (5,5), offsets
    // (2,0) and (0,3) give corners (5,5), (7,5) and (5,8).
    const float x = GrState.area.pointX, y = GrState.area.pointY;
    triangleWorker(x, y, x + dx1, y + dy1, x + dx2, y + dy2);
    IGrMoveTo(x, y);
}
