/*
 * Translates drawing elements into HP-GL instructions: pen moves, lines, shapes, clipping, line
 * attributes and text. Coordinates run from 0 to 32760 on both axes, and routines that alter this
 * scale for a circle, an arc or a clip window restore it before they return. The plotter object
 * passed along carries the frame corners, which clipping needs, and the last pen position, which
 * lets a connected line go without its PU. Output goes through the plotter line helpers, except
 * labels, which are written straight to unit 2.
 */
#include "toolkit/output/drivers/hpglplotter.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/letters/windows1252.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/text/textstate.h"
#include "toolkit/output/drivers/driverfiles.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/plotterline.h"

namespace {

// Has to agree with the 32760 written out in the SC instructions and with its square in
// isotropicScaling.
constexpr float kUserRange = 32760;

int option(int code) { return HardcopyState.HardcopyOption(code); }

// INT of a real, kept inside the integer range so that a wild value turns into asterisks in its
// field instead of undefined behaviour.
int truncated(double value) {
    // NaN fails the comparison and so takes the positive bound.
    if (!std::isfinite(value)) return value < 0 ? -2147483647 : 2147483647;
    return static_cast<int>(std::clamp(std::trunc(value), -2147483647.0, 2147483647.0));
}

bool quarterTurned() { return GrState.area.rotation % 180 != 0; }

// Exact comparison is enough: a near miss only costs one more PU.
bool samePoint(const HpglPlotter& p, float x, float y) { return x == p.PenX && y == p.PenY; }

// The isotropic scaling of a circle or arc: the user units made equal on both axes with the y
// axis stretched by 1 / ratio, by a smaller x maximum or a new y maximum. Gives the factors that
// take x and y values and the radius into the new user units.
struct Isotropic {
    float radiusScale = 1;   // 32760 / Ymax when the x maximum is replaced
    float xScale = 1, yScale = 1;
};
// The new scale stays in force on return, so the caller has to end with hpglScaleReset. With an
// upright area of 1 by 1, ratio 1 and aspect 1.5, Ymax is 21840, x keeps its range and yScale is
// 0.667.
Isotropic isotropicScaling() {
    const double aw = GrState.area.width, ah = GrState.area.height;
    const double a = HardcopyState.PictureAspect, r = ElementRatio();
    const double ymax = quarterTurned() ? kUserRange * aw * a * r / ah : kUserRange * aw / (ah * a * r);
    const int yMax = truncated(ymax);
    Isotropic s;
    std::string line;
    if (yMax > 32760) {
        // A y maximum above 32760 is avoided by shrinking x in proportion; the constant is 32760
        // squared. Aspect 0.5 gives Ymax 65520, hence an x maximum of 16380 and 0.5 for both
        // xScale and radiusScale.
        const int xMax = truncated(1073217600.0 / yMax);
        line = "SC0 " + integerField(xMax, 5) + " 0 32760";
        s.xScale = static_cast<float>(xMax) / kUserRange;
        s.radiusScale = kUserRange / static_cast<float>(yMax);
    } else {
        line = "SC0 32760 0 " + integerField(yMax, 5);
        s.yScale = static_cast<float>(yMax) / kUserRange;
    }
    YYPlotterText(line);
    return s;
}

}  // namespace

std::string integerField(int value, std::string_view format, int width) {
    std::string field(static_cast<std::size_t>(width), ' ');
    IntegerToString(value, std::span<char>(field.data(), field.size()), format);
    return field;
}

std::string integerField(int value, int width) {
    return integerField(value, "(I" + std::to_string(width) + ")", width);
}

std::string realField(double value, std::string_view format, int width) {
    std::string field(static_cast<std::size_t>(width), ' ');
    IDoubleToString(value, std::span<char>(field.data(), field.size()), format);
    return field;
}

void hpglScaleReset() { YYPlotterText("SC0 32760 0 32760"); }

// A reply of 0 or less only renews the scales of a picture and opens nothing, so false covers that
// case as well as a failed open. A drawable 1000 wide gets a DeviceScaleX of 32760 / 999.99, about
// 32.76.
bool hpglBeginPicture() {
    HardcopyState.DeviceScaleX = kUserRange / drawableSizeX();
    HardcopyState.DeviceScaleY = kUserRange / drawableSizeY();
    YYRotatedScales();
    if (ElementReply() <= 0) {
        hpglScaleReset();
        return false;
    }
    return openPictureFile();
}

// Stores the corners in whole plotter units for hpglClip. At 14 units per point, an x of 10 and a
// width of 500 give P1x 140 and P2x 7140.
void hpglFrame(HpglPlotter& p, bool rotated90) {
    using namespace HardcopyOptionCode;
    const float u = p.UnitsPerPoint;
    const float x = static_cast<float>(option(PictureX)), y = static_cast<float>(option(PictureY));
    p.P1x = truncated(x * u);
    p.P1y = truncated(y * u);
    p.P2x = truncated((static_cast<float>(option(PictureWidth)) + x) * u);
    p.P2y = truncated((static_cast<float>(option(PictureHeight)) + y) * u);
    const std::string points =
        integerField(p.P1x, 7) + integerField(p.P1y, 7) + integerField(p.P2x, 7) + integerField(p.P2y, 7);
    YYPlotterText("IN; IP" + points);
    // The corners are sent again after RO so that they hold in the rotated coordinate system.
    YYPlotterText(std::string(rotated90 ? "RO 90; IP" : "RO  0; IP") + points);
}

// Does not record the new position: the callers draw at once and store where that drawing ends.
void hpglMoveTo(HpglPlotter& p, float x, float y) {
    if (!samePoint(p, x, y)) YYPlotterCoord("PU", x, y);
}

void hpglLine(HpglPlotter& p) {
    hpglMoveTo(p, ElementX(1), ElementY(1));
    YYPlotterCoord("PD", ElementX(2), ElementY(2));
    p.PenX = ElementX(2), p.PenY = ElementY(2);
}

void hpglPoint(HpglPlotter& p) {
    hpglMoveTo(p, ElementX(1), ElementY(1));
    YYPlotterCoord("PD", ElementX(1), ElementY(1));
    p.PenX = ElementX(1), p.PenY = ElementY(1);
}

void hpglRectangle(HpglPlotter& p) {
    YYPlotterCoord("PU", ElementX(1), ElementY(1));
    YYPlotterCoord("RA", ElementX(2), ElementY(2));
    // RA leaves the pen at the corner it started from, so the first corner is recorded, not the
    // second.
    p.PenX = ElementX(1), p.PenY = ElementY(1);
}

// The cell is written only to refuse; otherwise its earlier value stands. Kind 1 passes with any
// ratio while unrotated, whereas kind 5 also needs ratio 1 and a closure other than 2.
void hpglShapeRefusals() {
    const int kind = ElementShapeKind();
    if ((kind == 1 && ElementAngle() != 0) ||
        (kind == 5 && (ElementAngle() != 0 || ElementRatio() != 1.0f || ElementCount() == 2)))
        ElementFillReply() = 3;
}

// The move to the centre has to precede the isotropic scale, because its coordinates belong to the
// ordinary one; the pen stays there while the scale changes beneath it. Only the radius needs a
// correction factor.
void YYHpglCircle(int code, HpglPlotter& p) {
    YYPlotterCoord("PU", ElementX(1), ElementY(1));
    const Isotropic s = isotropicScaling();
    // Code 5 collects the circle as a polygon between PM0 and PM2 and fills it with FP; other
    // codes draw the outline.
    if (code == 5) YYPlotterText("PM0");
    YYPlotterCoord("CI", ElementX(2) * s.radiusScale, 0);
    if (code == 5) YYPlotterText("PM2;FP");
    p.PenX = ElementX(1), p.PenY = ElementY(1);
    hpglScaleReset();
}

// Closure 1 draws a sector around the pen, filled for code 13 and outlined otherwise, so the pen
// goes to the centre first. The other closures draw an open arc with AA from its start point, and
// closure 2 adds the chord. Start angles are taken in radians for the cosine and sine, but in
// degrees for the wedge.
void YYHpglArc(int code, HpglPlotter& p) {
    const float x1 = ElementX(1), y1 = ElementY(1), r = ElementX(2);
    const int closure = ElementCount();
    if (closure == 1) YYPlotterCoord("PU", x1, y1);
    const Isotropic s = isotropicScaling();
    // The radius runs along x: it shrinks with the x user range as the circle's does.
    const double radius = static_cast<double>(r) * s.radiusScale * HardcopyState.DeviceScaleX;
    // These numbers go out as plain text, so the device scale is applied here as well: x 100 at
    // scale 32.76 and xScale 0.5 becomes 1638.
    const double cx = static_cast<double>(x1) * s.xScale * HardcopyState.DeviceScaleX;
    const double cy = static_cast<double>(y1) * s.yScale * HardcopyState.DeviceScaleY;
    const double start = ElementX(3);
    if (closure == 1) {
        YYPlotterText((code == 13 ? "WG" : "EW") + integerField(truncated(radius), 6) +
                      realField(ElementX(4), "(F7.1)", 7) + realField(ElementY(4), "(F7.1)", 7));
    } else {
        YYPlotterText("PU" + integerField(truncated(cx + radius * std::cos(start)), 6) +
                      integerField(truncated(cy + radius * std::sin(start)), 6));
        YYPlotterText("PD;");
        YYPlotterText("AA" + integerField(truncated(cx), 6) + integerField(truncated(cy), 6) +
                      realField(ElementY(4), "(F7.1)", 7));
    }
    // The chord below is given in drawable units and needs the ordinary scale back first.
    hpglScaleReset();
    const float ex = x1 + r * std::cos(ElementY(3)), ey = y1 + r * std::sin(ElementY(3));
    const float sx = x1 + r * std::cos(ElementX(3)), sy = y1 + r * std::sin(ElementX(3));
    if (closure == 1) {
        p.PenX = x1, p.PenY = y1;
    } else if (closure == 2) {
        // Drawn from the arc's end, where AA left the pen, back to its start, which becomes the
        // recorded position.
        YYPlotterCoord("PU", ex, ey);
        YYPlotterCoord("PD", sx, sy);
        p.PenX = sx, p.PenY = sy;
    } else {
        p.PenX = ex, p.PenY = ey;
    }
}

// A rotated outline is refused before anything is written. An unrotated ellipse passes, since the
// user scale flattens the circle by its ratio.
void hpglEllipseElement(int code, HpglPlotter& p) {
    if (code == 4 && ElementAngle() != 0) {
        ElementReply() = 2;
        return;
    }
    YYHpglCircle(code, p);
}

void hpglArcElement(int code, HpglPlotter& p) {
    if (code == 34 && (ElementAngle() != 0 || ElementRatio() != 1.0f)) {
        ElementReply() = 2;
        return;
    }
    YYHpglArc(code, p);
}

void hpglClip(const HpglPlotter& p) {
    using namespace HardcopyOptionCode;
    // SC without parameters turns user scaling off, so that IW is read in plotter units like the
    // frame corners added to it.
    YYPlotterText("SC");
    const double kx = option(PictureWidth) * static_cast<double>(p.UnitsPerPoint) / drawableWidth();
    const double ky = option(PictureHeight) * static_cast<double>(p.UnitsPerPoint) / drawableHeight();
    const double x1 = ClipWindow.left, y1 = ClipWindow.bottom, x2 = ClipWindow.right, y2 = ClipWindow.top;
    // The lower edges round down and the upper ones up, so 700.3 becomes 701 while 700 stays; the
    // upper edges are then held to the frame's far corner.
    YYPlotterText("IW" + integerField(truncated(x1 * kx) + p.P1x, 7) + integerField(truncated(y1 * ky) + p.P1y, 7) +
                  integerField(std::min(truncated(x2 * kx + 0.99) + p.P1x, p.P2x), 7) +
                  integerField(std::min(truncated(y2 * ky + 0.99) + p.P1y, p.P2y), 7));
    hpglScaleReset();
}

void hpglLineType(const std::array<std::string_view, 8>& table) {
    YYPlotterText("LT" + std::string(table[static_cast<std::size_t>(std::clamp(GrState.lines.type, 0, 7))]));
}

void hpglDirection() {
    YYPlotterText("DI" + realField(TextState.cos, "(F6.3)", 6) + " " + realField(TextState.sinK, "(F6.3)", 6));
}

void hpglLineWidth(const HpglPlotter& p, float low) {
    const float w = static_cast<float>(option(HardcopyOptionCode::HardcopyLineWidth)) * 0.4f / p.UnitsPerPoint;
    // The cap of 5 also keeps the number within its five characters. A width option of 10 at 14
    // units per point gives 0.286.
    YYPlotterText("PW" + realField(std::clamp(w, low, 5.0f), "(F5.3)", 5));
}

// SR takes sizes as percentages of the frame. Upright, the drawable size cancels out: a character
// width of 0.02 with area width, factor and divisor all 1 gives 2.00. After a quarter turn the
// sides are exchanged and the aspect corrects both values.
void hpglTextSize(float widthDivisor, const float (&widthFactor)[3], const float (&heightFactor)[3]) {
    const int f = std::clamp(TextState.pitchState, 0, 2);
    float w = drawableWidth(), h = drawableHeight();
    const float unitScaleX = GrState.area.width * w, unitScaleY = GrState.area.height * h;
    if (quarterTurned()) std::swap(w, h);
    float sx = widthFactor[f] * TextState.charWidth * unitScaleX * 100 / (widthDivisor * w);
    float sy = heightFactor[f] * TextState.charHeight * unitScaleY * 100 / (2 * h);
    if (quarterTurned()) sx *= HardcopyState.PictureAspect, sy /= HardcopyState.PictureAspect;
    YYPlotterText("SR" + realField(sx, "(F8.2)", 8) + realField(sy, "(F8.2)", 8));
}

void hpglTextStart(float& x, float& y) {
    const bool fixed = FontState() == 0;
    const float d = fixed ? 0.22f : 0, c = fixed ? 0.22f : 0.3f;
    x = ElementX(1) + d * TextState.advanceX + c * TextOffsetX();
    y = ElementY(1) + d * TextState.advanceY - c * TextOffsetY();
}

std::string elementTextBytes() {
    // The sender's length is held to the text's real size, so a negative or excessive one cannot
    // reach outside it.
    const int length = std::clamp(ElementIX(1), 0, static_cast<int>(ElementText().size()));
    return windows1252Letters(std::string_view(ElementText()).substr(0, static_cast<std::size_t>(length)));
}

// LB prints everything up to the terminator, so the text must not contain that character. Where
// the pen stops depends on the printed text, hence the position is forgotten and the next line
// starts with its own PU.
void hpglLabel(HpglPlotter& p, std::string_view text, char terminator) {
    std::string line = "LB";
    line.append(text);
    line += terminator;
    YYDriverWriteLine(2, line, static_cast<int>(line.size()));
    p.forgetPen();
}
