// The markers of a data set: their frame (clipping to the plot area), their symbol and sizes,
// and one marker of each kind.
#include "toolkit/graphics/charts/pgmarkers.h"

#include <climits>
#include <cmath>
#include <string_view>

#include "toolkit/base/numberformat.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/graphics/charts/pggraph.h"
#include "toolkit/graphics/charts/pgstate.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/grsettings.h"
#include "toolkit/graphics/strokefonts/yygrsymbolfont.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textout.h"
#include "toolkit/graphics/text/textstate.h"

namespace {

// What the frame keeps between begin and end.
struct FrameSave {
    // The graphics area's corners, its user units and the plot area fractions, one row each;
    // filled only when marker clipping is on.
    float x1 = 0, y1 = 0, x2 = 1, y2 = 1;
    float xmin = 0, ymin = 0, xmax = 1, ymax = 1;
    float px1 = 0, py1 = 0, px2 = 1, py2 = 1;
    int outline = 1, alignment = 1;
    float slant = 0;
};
// There is one slot, not a stack, so a second begin before the end would overwrite the values of
// the first.
FrameSave frameSave;

// What the symbol keeps between begin and end.
struct SymbolSave {
    int sizeMode = 0;
    float requestedWidth = 0, requestedHeight = 0;
    float charWidth = 0, charHeight = 0;
};
SymbolSave symbolSave;

// Gives -1 when currentSet is outside 1..500, as with its start value 0, so no set is indexed and
// the callers keep the kind's own size.
float currentMarkerSize() {
    const PgStateType& p = PgState;
    return p.currentSet >= 1 && p.currentSet <= kPgSets ? p.set(p.currentSet).markerSize : -1;
}

// The graphics area's width over its height, device units.
float areaShape() {
    const GrAreaGroup& a = GrState.area;
    // Times a width fraction this gives the height fraction of the same device length: in an area
    // of 800 by 400 the shape is 2, and 0.02 of the width and 0.04 of the height are both 16.
    return a.textAreaHeight > 0 ? a.textAreaWidth / a.textAreaHeight : 1;
}

}  // namespace

// Begin and end each read markerClip for themselves, so the option must stay unchanged between
// them; otherwise the end would restore a slot that was not filled, or leave the area narrowed.
void YYPgMarkerFrame(bool begin) {
    PgStateType& p = PgState;
    GrAreaGroup& a = GrState.area;
    if (begin) {
        if (p.markerClip != 0) {
            a.width = a.x2 - a.x1;
            a.height = a.y2 - a.y1;
            // Everything is copied before YYGrAreaKeepUnits and IPgArea below replace it.
            frameSave.x1 = a.x1, frameSave.y1 = a.y1, frameSave.x2 = a.x2, frameSave.y2 = a.y2;
            frameSave.xmin = a.xmin, frameSave.ymin = a.ymin, frameSave.xmax = a.xmax, frameSave.ymax = a.ymax;
            frameSave.px1 = p.areaX1, frameSave.py1 = p.areaY1, frameSave.px2 = p.areaX2, frameSave.py2 = p.areaY2;
            // The plot area in fractions of the drawable, as the drawable is turned.
            const float X1 = a.x1, Y1 = a.y1, W = a.width, H = a.height;
            float l = X1 + p.areaX1 * W, b = Y1 + p.areaY1 * H, r = X1 + p.areaX2 * W, t = Y1 + p.areaY2 * H;
            // A quarter turn swaps the axes and one of them runs backwards. With the plot area
            // 0.1, 0.2, 0.9, 0.7 in a drawable of 0..1, rotation 90 gives l 0.3, b 0.1, r 0.8, t
            // 0.9.
            switch (a.rotation) {
                case 90:
                    l = X1 + (1 - p.areaY2) * W, b = Y1 + p.areaX1 * H, r = X1 + (1 - p.areaY1) * W, t = Y1 + p.areaX2 * H;
                    break;
                case 180:
                    l = X1 + (1 - p.areaX2) * W, b = Y1 + (1 - p.areaY2) * H;
                    r = X1 + (1 - p.areaX1) * W, t = Y1 + (1 - p.areaY1) * H;
                    break;
                case 270:
                    l = X1 + p.areaY1 * W, b = Y1 + (1 - p.areaX2) * H, r = X1 + p.areaY2 * W, t = Y1 + (1 - p.areaX1) * H;
                    break;
                default: break;
            }
            YYGrAreaKeepUnits(l, b, r, t);
            // The area is now the plot itself; keeping the old fractions would apply them a second
            // time in YYPgXToGraphics and shift each marker.
            IPgArea(0, 0, 1, 1);
        }
        YYGrStateSaveRestore(0);
        frameSave.outline = GrState.fill.outline;
        frameSave.alignment = TextState.alignment;
        frameSave.slant = TextState.slant;
        return;
    }
    if (p.markerClip != 0) {
        IGrArea(frameSave.x1, frameSave.y1, frameSave.x2, frameSave.y2);
        IGrUnits(frameSave.xmin, frameSave.ymin, frameSave.xmax, frameSave.ymax);
        IPgArea(frameSave.px1, frameSave.py1, frameSave.px2, frameSave.py2);
    }
    YYGrStateSaveRestore(1);
    // These three are set after the general restore, so the values kept at begin have the last
    // word.
    GrState.fill.outline = frameSave.outline;
    TextState.alignment = frameSave.alignment;
    TextState.slant = frameSave.slant;
}

int YYPgMarkerLimit(int kind) {
    switch (kind) {
        case MarkerNumber: return INT_MAX;
        case MarkerLetter: return 52;
        case MarkerShape: return 48;
        case MarkerSymbol: return 255;
        default: return 0;
    }
}

// The end puts back only font and sizes. Alignment and slant return with YYPgMarkerFrame(false),
// so this pair belongs inside a frame pair, and both calls need the same kind and current set.
void YYPgMarkerSymbol(bool begin, int kind, int number, std::span<char> text) {
    TextStateType& t = TextState;
    PgStateType& p = PgState;
    const float S = currentMarkerSize();
    if (!begin) {
        if ((kind == MarkerNumber || kind == MarkerLetter) && S > 0) {
            // The mode goes back first, then the ratio, then the size asked for: the same order as
            // at begin.
            t.sizeMode = symbolSave.sizeMode;
            YYGrTextRatio();
            YYGrTextSize(symbolSave.requestedWidth, symbolSave.requestedHeight);
        } else if (kind == MarkerSymbol) {
            YYGrSymbolFont(0);
            if (S > 0) t.charWidth = symbolSave.charWidth, t.charHeight = symbolSave.charHeight;
        }
        return;
    }
    // Alignment 1 centres the text on the marker's point.
    t.alignment = 1;
    t.direction = 0;
    if (kind == MarkerNumber) {
        t.slant = 0;
        // Eleven characters hold any int, even -2147483648; YYPgMarkerAt trims the blanks that
        // remain.
        IntegerToString(number, text, "(I11)");
        IStringJustify(text, "L");
    } else if (kind == MarkerLetter) {
        t.slant = 0;
    } else if (kind == MarkerSymbol) {
        YYGrSymbolFont(1);
    }
    // Without a size of its own the set leaves the sizes untouched, and the end skips them by the
    // same test.
    if (S <= 0) return;
    if (kind == MarkerNumber || kind == MarkerLetter) {
        // A square cell on the device, the height then following the font's own ratio.
        symbolSave.sizeMode = t.sizeMode;
        symbolSave.requestedWidth = t.requestedWidth, symbolSave.requestedHeight = t.requestedHeight;
        t.sizeMode = 1;
        YYGrTextRatio();
        // The size is a percentage of the area's width: size 2 in an area of shape 1.5 asks for a
        // cell of 0.02 by 0.03.
        const float w = 0.01f * S;
        YYGrTextSize(w, w * areaShape());
    } else if (kind == MarkerShape) {
        const GrAreaGroup& a = GrState.area;
        // Shapes are sized in user units, unlike the text kinds: size 2 with a unitWidth of 10
        // gives 0.2.
        p.markerX = 0.01f * S * a.unitWidth;
        p.markerY = 0.01f * S * a.unitHeight * areaShape();
    } else if (kind == MarkerSymbol) {
        // A third larger than the factor of the other kinds: size 3 gives a cell width of 0.04, a
        // fraction of the area.
        p.markerX = 0.013333334f * S;
        p.markerY = p.markerX * areaShape();
        symbolSave.charWidth = t.charWidth, symbolSave.charHeight = t.charHeight;
    }
}

// The comparison is exact, so only the very float stored in missingValue counts as missing.
bool YYPgValuePresent(float value) { return !(PgState.missingOption && value == PgState.missingValue); }

void YYPgPolarToGraphics(float angle, float radius, float& x, float& y) {
    const PgStateType& p = PgState;
    float cx = 0, cy = 0, r = 0, rk = 0;
    YYPgPolarFrame(cx, cy, r, rk);
    const float t = angle * 0.017453292f;
    float rho = 0;
    if (p.logRadius) {
        // Zero has no logarithm; -38 makes rho 0, the centre. The sign of the radius is dropped.
        // With a logRadiusRange of 40, radius 100 gives (2 + 38) / 40 = 1, the full radius.
        const float l = radius == 0 ? -38.0f : std::log10(std::fabs(radius));
        rho = (l + 38) / p.logRadiusRange;
    } else {
        // The reference value lands on the full radius; a negative radius lands on the opposite
        // side of the centre.
        rho = radius / p.radialReference;
    }
    x = cx + rho * r * std::cos(t);
    y = cy + rho * rk * std::sin(t);
}

// Relies on YYPgMarkerSymbol(true) having run for the same set and kind, since it left the font,
// alignment and marker sizes used here.
void YYPgMarkerAt(int kind, float x, float y, int number, std::span<const char> text) {
    const PgStateType& p = PgState;
    const bool sized = currentMarkerSize() > 0;
    switch (kind) {
        case MarkerPoint: IGrPoint(x, y); break;
        case MarkerNumber: IGrTextOut(x, y, vl::trimmed(std::string_view(text.data(), text.size()))); break;
        case MarkerLetter: {
            // 1 gives code 65 'A' and 26 gives 90 'Z'; 27 jumps to 97 'a' and 52 gives 122 'z'.
            const char letter = static_cast<char>(number <= 26 ? number + 64 : number + 70);
            IGrTextOut(x, y, std::string_view(&letter, 1));
            break;
        }
        case MarkerShape:
            if (sized) IGrMarkerShape(x, y, number, p.markerX, p.markerY);
            else IGrMarkerShape(x, y, number);
            break;
        case MarkerSymbol: {
            // The cell is written directly, without YYGrTextSize, which is why the end of the
            // symbol restores these two fields directly too.
            if (sized) TextState.charWidth = p.markerX, TextState.charHeight = p.markerY;
            const char c = static_cast<char>(number);
            IGrTextOut(x, y, std::string_view(&c, 1));
            break;
        }
        default: break;
    }
}
