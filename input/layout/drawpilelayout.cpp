/*
 * Paints the plan of the piles into a bitmap and then copies that bitmap into the dialog's picture
 * field. DRAWPILELAYOUT takes its ranges from layoutPlanGeometry, records them for clicks on the
 * picture, and paints from back to front: frame, cap and axes, ticks, then piles. Colour mode,
 * line style and fill stay in force from one call to the next, so the order of the setting calls
 * matters. The bitmap and the recorded plan are shared with the pile sketch, which replaces both.
 */
#include "input/layout/drawpilelayout.h"

#include "input/inputstate.h"
#include "input/layout/layoutids.h"
#include "input/layout/layoutplan.h"
#include "input/layout/pilecore.h"
#include "model/inputpara.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textout.h"

using namespace pilelayout;

namespace {

constexpr int frameGrey = 208, textRed = 32;  // palette slots: RGB (60, 60, 60) and (131, 0, 0)
const int PILECOLOR0 = IGrRGB(228, 202, 255);
constexpr int rectangularSection = 2;

void smallFont() {
    WGrTextFont(100, TextStyleBit::Plain, 0.0102f, 0.0646095f, "Arial");
    IGrTextAttributes(1, 0.0f, 0, 1);
}

void largeFont() {
    WGrTextFont(100, TextStyleBit::Plain, 0.0136f, 0.0850125f, "Arial");
    IGrTextAttributes(1, 0.0f, 0, 1);
}

// Leaves the palette mode on, so a caller that goes on with RGB colours has to switch back to mode
// 24.
void paletteText() {
    IGrColourMode(8);
    IGrColourN(textRed);
    IGrTextOption(TextOption::SizeMode, 3);
}

void paletteLine(int type) {
    IGrColourMode(8);
    IGrColourN(frameGrey);
    IGrLineWidth(1);
    IGrLineType(type);
}

void closedLine(float x1, float y1, float x2, float y2) {
    IGrMoveTo(x1, y1);
    IGrLineTo(x1, y2);
    IGrLineTo(x2, y2);
    IGrLineTo(x2, y1);
    IGrLineTo(x1, y1);
}

void capAndAxes(const LayoutPlanGeometry& g) {
    IGrColourMode(24);
    IGrColourN(IGrRGB(219, 219, 183));
    IGrLineWidth(1);
    IGrLineType(0);
    IGrFillPattern(4, 4, 1);
    IGrRectangle(g.XMIN, g.ZMAX, g.XMAX, g.ZMIN);
    IGrColourN(0);
    IGrLineWidth(2);
    closedLine(g.XMIN, g.ZMIN, g.XMAX, g.ZMAX);

    IGrColourN(IGrRGB(0, 0, 255));
    IGrLine(0, g.ZMIN, 0, g.ZMAX);
    // Both strokes of the arrowhead start at the lower end of the axis, because plan coordinates
    // carry Z negated and +Z points down the picture.
    for (float side : {-1.0f, 1.0f}) {
        IGrMoveTo(0, g.ZMIN);
        IGrLineToRel(side * 0.125f * g.DX, 0.3f * g.DY);
    }
    IGrColourN(IGrRGB(255, 0, 0));
    IGrLine(g.XMIN, 0, g.XMAX, 0);
    for (float side : {1.0f, -1.0f}) {
        IGrMoveTo(g.XMAX, 0);
        IGrLineToRel(-0.3f * g.DX, side * 0.125f * g.DY);
    }

    largeFont();
    paletteText();
    // The axis names start from the middle of the margin between the cap's edge and the frame.
    IGrTextOut(0.5f * (g.XMAX + g.XMAXGR), 0, "X (m)");
    IGrTextOut(0, 0.5f * (g.ZMIN + g.ZMINGR), "Z (m)");
}

// Ticks along the left edge of the cap numbered with global Z, and along its top numbered with
// X, each with a dashed grid line across the cap.
void ticks(const LayoutPlanGeometry& g) {
    float LTICKY = g.ZMIN;
    // Count and step come from the geometry: a cap from -3 to 3 has step 0.5 and 13 ticks, which
    // puts one on each edge.
    for (int i = 1; i <= g.LTICKNUMY; ++i, LTICKY += g.STICKDY) {
        paletteLine(0);
        IGrMoveTo(g.XMIN, LTICKY);
        IGrLineToRel(-0.15f * g.XLEFTEDGE, 0);
        smallFont();
        paletteText();
        // The sign is turned back for the label: the tick at plan height -3 reads 3.00.
        IGrTextReal(g.XMIN - 0.4f * g.XLEFTEDGE, LTICKY, -LTICKY, "(F9.2)");
        // The number has just changed the colour, so the line settings are made again before the
        // grid line.
        paletteLine(1);
        IGrMoveTo(g.XMIN, LTICKY);
        IGrLineToRel(g.XMAX - g.XMIN, 0);
    }
    float LTICKX = g.XMIN;
    for (int i = 1; i <= g.LTICKNUMX; ++i, LTICKX += g.STICKDX) {
        paletteLine(0);
        IGrMoveTo(LTICKX, g.ZMAX);
        IGrLineToRel(0, 0.15f * g.YLEFTEDGE);
        smallFont();
        paletteText();
        IGrTextReal(LTICKX, g.ZMAX + 0.4f * g.YLEFTEDGE, LTICKX, "(F9.2)");
        paletteLine(1);
        IGrMoveTo(LTICKX, g.ZMAX);
        IGrLineToRel(0, -(g.ZMAX - g.ZMIN));
    }
}

// r is half the side of a square and the radius of a circle, so both kinds come out equally wide.
void symbol(bool square, float x, float y, float r) {
    // Coincident heads leave no room for a symbol: a point marks the head.
    if (r <= 0) return IGrPoint(x, y);
    if (square)
        IGrRectangle(x - r, y - r, x + r, y + r);
    else
        IGrCircle(x, y, r);
}

void piles(const PlanHeads& h, float RADIUS, int NUM) {
    for (int i = 1; i <= PILEN; ++i) {
        const bool square = STSECTION(PILETYPEG(i)) == rectangularSection;
        // Piles count from 1, the head vectors from 0.
        const float X1 = static_cast<float>(h.x[i - 1]), Y1 = static_cast<float>(h.z[i - 1]);
        IGrColourMode(24);
        IGrColourN(i == NUM ? PILECOLOR0 : IGrRGB(212, 212, 212));
        IGrFillPattern(4, 4, 1);
        symbol(square, X1, Y1, RADIUS);
        IGrLineWidth(1);
        IGrLineType(0);
        IGrColourN(IGrRGB(0, 64, 0));
        // The second pass, with pattern 0, draws the dark green edge over the filled symbol.
        IGrFillPattern(0);
        symbol(square, X1, Y1, RADIUS);
        smallFont();
        paletteText();
        IGrTextInteger(X1, Y1, i);
        // paletteText left the palette mode on, in which an RGB value would be taken for a slot
        // number.
        IGrColourMode(24);
        IGrColourN(PILECOLOR0);
        IGrLineType(0);
        IGrLineWidth(6);
        // A vertical pile gets no line. With radius 0.2 and an X batter of 0.1 the line runs 30 *
        // 0.2 * 0.1 = 0.6 to the right; a positive Z batter takes it down the picture.
        if (const auto end = batterLineEnd(X1, Y1, RADIUS, PILEXBG(i), PILEZBG(i)))
            IGrLine(X1, Y1, end->x, end->y);
    }
}

}  // namespace

PlanPicture& layoutPlanPicture() {
    // One record lives for the whole run and is handed out by reference, so drawing code can
    // replace it and click code can read it.
    static PlanPicture shown;
    return shown;
}

int pilePictureBitmap() {
    if (PILEPICTUREBITMAP > 0) return PILEPICTUREBITMAP;
    WDialogLoad(LayoutPlotDialog);
    int number = 0;
    WBitmapCreate(number, WInfoDialogField(LayoutPicture, 3), WInfoDialogField(LayoutPicture, 4));
    // A failed creation leaves the stored handle as it was, so the next call tries again.
    if (number > 0) PILEPICTUREBITMAP = number;
    return PILEPICTUREBITMAP;
}

void showPilePicture() {
    if (PILEPICTUREBITMAP <= 0) return;
    WDialogSelect(PileLayoutDialog);
    IGrSelect(DrawableField, LayoutPicture);
    // The whole field: a redraw may come after another picture left a smaller area.
    IGrArea(0, 0, 1, 1);
    WBitmapPut(PILEPICTUREBITMAP, 2, 0);
}

void DRAWPILELAYOUT(const int& NUM) {
    // This has to come before dialog 133 is loaded: making the bitmap loads dialog 185 and would
    // leave that one current.
    const int bitmap = pilePictureBitmap();
    WDialogLoad(PileLayoutDialog);
    IGrSelect(DrawableBitmap, bitmap);

    const PlanHeads h = planHeads();
    const double D = firstPileWidth();
    // Without piles D is 0 and the cap still spans -0.5 to 0.5, so the units set below never cover
    // an empty range.
    const LayoutPlanGeometry g = layoutPlanGeometry(h.x, h.z, D);
    IGrArea(0, 0, 1, 1);
    IGrAreaClear();
    IGrUnits(g.XMINGR, g.ZMINGR, g.XMAXGR, g.ZMAXGR);
    // Recorded while the bitmap is still selected, so the WInfoDrawable values describe the
    // bitmap; showPilePicture later selects the field instead.
    layoutPlanPicture() = {g.XMINGR, g.ZMINGR, g.XMAXGR, g.ZMAXGR, WInfoDrawable(4), WInfoDrawable(5), PileLayoutDialog, LayoutPicture};
    paletteLine(0);
    closedLine(g.XMINGR, g.ZMINGR, g.XMAXGR, g.ZMAXGR);
    if (PILEN >= 1) {
        capAndAxes(g);
        ticks(g);
        // One radius serves all piles: a closest spacing of 1.8 gives 0.3.
        const float RADIUS = symbolRadius(nearestHeadDistances(h.x, h.z), D);
        WDebugReal("Radius = ", RADIUS);
        piles(h, RADIUS, NUM);
    }
    showPilePicture();
}
