/*
 * Reads the current graphics element and the shared text, clip and graphics states, turns them
 * into integer device units and passes them to the drawing layer instance given by the caller.
 * Positions go through dcX and dcY, while ellipse radii are scaled and rounded directly. An
 * outline that cannot be drawn here is answered through the element's reply and still counts as
 * handled. A shape is bracketed by dcShapeBegin and dcShapeEnd, which must be given matching fill
 * flags so that the colours are put back.
 */
#include "toolkit/output/drivers/dcelements.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/primitives/yyshadedpolygonfill.h"
#include "toolkit/graphics/screen/screenbackend.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/text/textstate.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/imagefiles/yyimagefiletoarea.h"
#include "toolkit/output/imagefiles/yyimageread.h"

namespace {

float scaleX() { return HardcopyState.DeviceScaleX; }
float scaleY() { return HardcopyState.DeviceScaleY; }

int option(int code) { return HardcopyState.HardcopyOption(code); }

// The twelve values of an arc element as the layer takes them.
struct ArcValues {
    int cx, cy, r, xs, ys, xe, ye, mode;
    float start, sweep, areaW, areaH;
};

// Argument 1 is the centre, argument 2 the radii, argument 3 the start and end angles in radians
// and argument 4 the start and sweep passed on unchanged. The end points are computed with y still
// pointing up and only then flipped by dcY. dcX adds no offset, so it also serves for the radius.
ArcValues arcValues() {
    const float x1 = ElementX(1), y1 = ElementY(1), rx = ElementX(2), ry = ElementY(2);
    return {dcX(x1), dcY(y1), dcX(rx),
            dcX(x1 + rx * std::cos(ElementX(3))), dcY(y1 + ry * std::sin(ElementX(3))),
            dcX(x1 + rx * std::cos(ElementY(3))), dcY(y1 + ry * std::sin(ElementY(3))),
            ElementCount(), ElementX(4), ElementY(4), GrState.area.width, GrState.area.height};
}

// Clips in drawable units, where top is the larger y. A rectangle from x 10 to 50 against a clip
// from 20 to 40 is filled from 20 to 40. The corners must come lower left first, since reversed
// ones count as empty.
void filledRectangle(DcDrawState& dc) {
    const ClipWindowType& clip = ClipWindow;
    const float bx1 = std::max(ElementX(1), clip.left), by1 = std::max(ElementY(1), clip.bottom);
    const float bx2 = std::min(ElementX(2), clip.right), by2 = std::min(ElementY(2), clip.top);
    // Wholly outside the clip area the clamped corners cross: nothing to fill.
    if (bx2 < bx1 || by2 < by1) return;
    // dcY turns the larger y into the smaller device value, so by2 gives the top edge.
    YYDcRectangleFill(dc, dcX(bx1), dcY(by2), dcX(bx2), dcY(by1));
}

}  // namespace

// The cast cuts towards zero, so the half is added with the sign of v: 2.5 gives 3 and -2.5 gives
// -3.
int dcRound(float v) { return static_cast<int>(v < 0 ? v - 0.5f : v + 0.5f); }
int dcX(float x) { return dcRound(x * scaleX()); }
// For positions only: the subtraction would spoil a length. With a drawable height of 100 and a
// scale of 2, y = 30 gives 140 and y = 100 gives 0.
int dcY(float y) { return dcRound((drawableSizeY() - y) * scaleY()); }

bool dcCommonElement(DcDrawState& dc, int element) {
    switch (element) {
        case GraphicsElementCode::Line:
            YYDcLine(dc, dcX(ElementX(1)), dcY(ElementY(1)), dcX(ElementX(2)), dcY(ElementY(2))); return true;
        case GraphicsElementCode::EllipseOutline:
            // A turned ellipse outline is drawn by the toolkit from simpler elements.
            if (ElementAngle() != 0) ElementReply() = 2;
            else YYDcEllipse(dc, dcX(ElementX(1)), dcY(ElementY(1)), dcRound(ElementX(2) * scaleX()), dcRound(ElementY(2) * scaleY()));
            return true;
        case GraphicsElementCode::FilledEllipse:
            YYDcEllipseFill(dc, dcX(ElementX(1)), dcY(ElementY(1)), dcRound(ElementX(2) * scaleX()), dcRound(ElementY(2) * scaleY()));
            return true;
        case GraphicsElementCode::FilledRectangle: filledRectangle(dc); return true;
        case GraphicsElementCode::FilledArc: {
            const ArcValues a = arcValues();
            YYDcArcFill(dc, a.cx, a.cy, a.r, a.xs, a.ys, a.xe, a.ye, a.mode, a.start, a.sweep, a.areaW, a.areaH);
            return true;
        }
        case GraphicsElementCode::LineType: YYDcLineType(dc, GrState.lines.type); return true;
        case GraphicsElementCode::ArcOutline: {
            // A turned arc or one with unequal radii goes back with reply 2, because the layer's
            // arc call takes a single radius and no turning angle.
            if (ElementAngle() != 0 || ElementRatio() != 1) {
                ElementReply() = 2;
                return true;
            }
            const ArcValues a = arcValues();
            YYDcArc(dc, a.cx, a.cy, a.r, a.xs, a.ys, a.xe, a.ye, a.mode, a.start, a.sweep, a.areaW, a.areaH);
            return true;
        }
        case GraphicsElementCode::LineJoin: YYDcLineJoin(dc, option(HardcopyOptionCode::LineJoinOption)); return true;
        case GraphicsElementCode::LineCap: YYDcLineCap(dc, option(HardcopyOptionCode::LineCapOption)); return true;
        default: return false;
    }
}

DcRgb dcChangedColour(int entry) {
    DcRgb c{};
    YYColourToRGB(entry, c[0], c[1], c[2]);
    // Works in place on the values just looked up, so it has to follow YYColourToRGB.
    YYColourChange(c[0], c[1], c[2]);
    return c;
}

// Element points count from 1 and buffer slots from 0: n = 3 with first = 4 puts points 4, 5 and 6
// into slots 0, 1 and 2.
void dcStorePoints(int n, int first) {
    YYGdiAllocPoints(n);
    for (int i = 0; i < n; ++i) YYGdiStorePoint(dcX(PointsX(first + i)), dcY(PointsY(first + i)), i);
}

// Character sizes are fractions of the graphics area. A width of 0.01 in a full-width area of a
// 1000 unit drawable at scale 2 gives 20, which font state 1 narrows to 12.14 and rounding to 12.
void dcFontElement(DcDrawState& dc, int& height, int* ascent) {
    const TextStateType& t = TextState;
    float w = t.charWidth * GrState.area.width * static_cast<float>(CurrentDrawable.width) * HardcopyState.RotatedScaleX;
    float h = t.charHeight * GrState.area.height * static_cast<float>(CurrentDrawable.height) * HardcopyState.RotatedScaleY;
    int style = t.style;
    const int fontState = FontState();
    if (fontState != 0) {
        // The device's letters are narrower than the cell the toolkit sized them for.
        w *= fontState == 1 ? 0.607f : 0.725f;
        if (TextFamily() == 4) w *= 1.22f;
        h *= 0.821f;
        // Clears the bit in the local copy only; the text state keeps its underline.
        if (fontState == 1) style &= ~TextStyleBit::Underline;
    }
    const int width = std::max(1, dcRound(w));
    // Width and height are kept at 1 or more, so a tiny character size never asks for a font of
    // size 0.
    height = std::max(1, dcRound(h));
    YYDcFont(dc, width, height, static_cast<int>(TextAngle()), TextFamily(), style, t.charset, t.faceName.trimmed(),
             ascent);
}

// Points 1 and 3 are the two ends that justification works between. Since dy is subtracted while y
// still points up, a positive dy moves the text down the page.
void dcTextElement(DcDrawState& dc, float dx, float dy) {
    const int justification = FontState() == 1 ? 0 : TextJustify();
    const bool opaque = (TextStyle() & TextStyleBit::OpaqueBox) != 0 && FontState() != 1 && TextFontSetting() == 0;
    YYDcText(dc, dcX(ElementX(1) + dx), dcY(ElementY(1) - dy), dcX(ElementX(3) + dx), dcY(ElementY(3) - dy),
             justification, opaque ? 1 : 0, ElementText(), std::max(0, ElementIX(1)));
    // The device font underlines by itself.
    TextElement.done = 0;
}

// ElementReply carries the text length on entry. Dividing by RotatedScaleX undoes the factor
// dcFontElement put into the font size: 300 device units at scale 2 are answered as 150.
void dcTextWidthElement(DcDrawState& dc) {
    int width = 0;
    YYDcTextWidth(dc, width, ElementText(), std::max(0, ElementReply()));
    ElementX(1) = static_cast<float>(width) / HardcopyState.RotatedScaleX;
    ElementCount() = 1;
    // The text routines read the answer from the text element.
    TextElement.measuredWidth = ElementX(1);
    TextElement.measured = 1;
}

void dcImageElement(DcDrawState& dc, int target) {
    const ClipWindowType& clip = ClipWindow;
    const int rotation = GrState.area.rotation;
    const float H = static_cast<float>(CurrentDrawable.height - 1);
    const float sx = scaleX(), sy = scaleY();
    // At a quarter turn the axes change places, so left and right come from the clip's bottom and
    // top and each takes the other axis's scale. Unturned, with a drawable height of 101, a clip
    // top of 80 and sy = 2, top is (100 - 80) * 2 = 40. The casts cut off fractions, unlike dcX
    // and dcY.
    const bool turned = rotation % 180 != 0;
    int left = static_cast<int>((turned ? clip.bottom : clip.left) * (turned ? sy : sx));
    int top = static_cast<int>((H - (turned ? clip.right : clip.top)) * (turned ? sx : sy));
    int right = static_cast<int>((turned ? clip.top : clip.right) * (turned ? sy : sx));
    int bottom = static_cast<int>((H - (turned ? clip.left : clip.bottom)) * (turned ? sx : sy));
    const ImageFileArea a =
        imageFileArea(rotation, 4, clip.ileft, clip.ibottom, clip.iright, clip.itop, CurrentDrawable.height);
    int dx = static_cast<int>(static_cast<float>(a.dx) * sx), dy = static_cast<int>(static_cast<float>(a.dy) * sy);
    // The window origin: an unturned image by its rectangle, a turned one by the turn's translation.
    if (rotation == 0) {
        left -= dc.WindowOrgX, right -= dc.WindowOrgX, top -= dc.WindowOrgY, bottom -= dc.WindowOrgY;
    } else {
        dx -= dc.WindowOrgX, dy -= dc.WindowOrgY;
    }
    // An own copy of the name, which keeps the pointer from c_str valid throughout the read.
    const std::string name(OutputName().trimmed());
    YYImageRead(ElementIX(1), target, left, top, right, bottom, 1, ElementIY(3), rotation, dx, dy, ElementReply(),
                ElementCount(), name.c_str());
}

// The converted points must be in ShadedPolygon before the fill starts, because the triangle
// handler reads them from there. Both handlers hold dc by reference and so must not be kept after
// this call.
void dcShadedElement(DcDrawState& dc, int deviceFlag) {
    ShadedPolygonType& s = ShadedPolygon;
    s.allocate(s.ShadedPointCount);
    for (int i = 1; i <= s.ShadedPointCount; ++i) {
        s.PointsIX[static_cast<std::size_t>(i - 1)] = dcX(PointsX(i));
        s.PointsIY[static_cast<std::size_t>(i - 1)] = dcY(PointsY(i));
    }
    const ClipWindowType& clip = ClipWindow;
    YYShadedPolygonFill(
        deviceFlag, dcX(clip.left), dcY(clip.top), dcX(clip.right), dcY(clip.bottom),
        [&dc](int x, int y, int colour) { YYDcPixel(dc, x, y, colour); },
        [&dc](const std::vector<int>& triangles, int nv, int nt, int& done) {
            const ShadedPolygonType& v = ShadedPolygon;
            YYDcGradientTriangles(dc, v.PointsIX.data(), v.PointsIY.data(), v.PointsColour.data(), triangles.data(), nv,
                                  nt, done);
        });
}

// The hand-back test runs even when `fills` is false; `fill` is then left as the caller set it.
// Kind 1 is handed back when turned, kind 5 when turned or with a ratio other than 1.
void dcShapeBegin(DcDrawState& dc, bool fills, DcRgb& fill) {
    const int kind = ElementShapeKind();
    if ((kind == 1 && ElementAngle() != 0) || (kind == 5 && (ElementAngle() != 0 || ElementRatio() != 1)))
        ElementFillReply() = 3;
    if (!fills) return;
    int red = 0, green = 0, blue = 0;
    YYShapeFillColour(red, green, blue);
    fill = {red, green, blue};
    YYDcColour(dc, red, green, blue);
}

void dcShapeEnd(DcDrawState& dc, bool filled, const DcRgb& saved, const DcRgb& current) {
    if (!filled) return;
    // The order counts: the saved colour goes first so that it ends as the previous colour, with
    // the current one on top.
    YYDcColour(dc, saved[0], saved[1], saved[2]);
    YYDcColour(dc, current[0], current[1], current[2]);
}
