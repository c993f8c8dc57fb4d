/*
 * Draws the numbered plan of the pile heads into a bitmap, copies it to the results dialog, and
 * remembers where the plan stands so that a click can be related to it. The heads give the symbol
 * radius and the plan's rectangles; the rectangles set the drawing units and are also stored in
 * shownPlan, which resultsPlanPicture hands out. Layers go down in order, with arrows and outline
 * first and discs last, so a head at the origin covers the arrows.
 */
#include "results/plots/drawpilelayoutresultsdisplay.h"

#include <algorithm>

#include "input/inputstate.h"
#include "input/layout/layoutplan.h"
#include "input/layout/pilecore.h"
#include "model/inputpara.h"
#include "model/view3dstate.h"
#include "results/plots/plandrawing.h"
#include "results/tables/pilecapresultsids.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textout.h"

using namespace pilecapresults;

namespace {

void rgbLine(int colour, int width) {
    rgbColour(colour);
    IGrLineWidth(width);
    IGrLineType(0);
}

// Positive Z is negative plan y, so its arrow runs towards smaller y. With DX 1 the X arrow is 2
// long and its barbs reach back 0.5 and 0.15 to each side.
void arrows(const ResultsLayoutPlan& p) {
    rgbLine(IGrRGB(0, 0, 255), 1);
    IGrLine(0, 0, 0, -2 * p.DY);
    for (float side : {-1.0f, 1.0f}) {
        IGrMoveTo(0, -2 * p.DY);
        IGrLineToRel(side * 0.15f * p.DX, 0.5f * p.DY);
    }
    rgbLine(IGrRGB(255, 0, 0), 1);
    IGrLine(0, 0, 2 * p.DX, 0);
    for (float side : {1.0f, -1.0f}) {
        IGrMoveTo(2 * p.DX, 0);
        IGrLineToRel(-0.5f * p.DX, side * 0.15f * p.DY);
    }
}

void directionLetters(const ResultsLayoutPlan& p) {
    paletteColour(TEXTRED);
    IGrTextOption(TextOption::SizeMode, 3);
    WGrTextFont(100, TextStyleBit::Bold, 0.0204f, 0.12752f, "Arial");
    IGrTextAttributes(1, 0.0f, 0, 1);
    // The letters stand half a DX or DY beyond the arrow tips, which end at 2.
    IGrTextOut(2.5f * p.DX, 0, "X");
    IGrTextOut(0, -2.5f * p.DY, "Z");
    IGrTextAttributes(2, 0.0f);
    IGrTextOut(0, 0, "o");
}

// Later discs over earlier ones; heads at one place share a disc, the later number on top.
void discs(const PlanHeads& h, float R, int marked) {
    for (std::size_t k = 0; k < h.x.size(); ++k) {
        const int i = static_cast<int>(k) + 1;
        const float x = static_cast<float>(h.x[k]), y = static_cast<float>(h.z[k]);
        rgbColour(i == marked ? PILECOLOR : IGrRGB(212, 212, 212));
        // The fill has to be set again for each head because the outline drawn below switches it
        // off; the number goes on last to stay readable.
        IGrFillPattern(4, 4, 1);
        IGrCircle(x, y, R);
        rgbLine(IGrRGB(191, 0, 191), 1);
        IGrFillPattern(0);
        IGrCircle(x, y, R);
        paletteColour(TEXTRED);
        WGrTextFont(100, TextStyleBit::Bold, 0.02244f, 0.14214f, "Arial");
        IGrTextAttributes(1, 0.0f, 0, 1);
        IGrTextInteger(x, y, i);
    }
}

// Holds the window of the last plan drawn and keeps its default until then. Callers of
// resultsPlanPicture get a reference to it, so what they see changes with the next drawing.
PlanPicture shownPlan;

}  // namespace

const PlanPicture& resultsPlanPicture() { return shownPlan; }

ResultsLayoutPlan resultsLayoutPlan(const std::vector<double>& x, const std::vector<double>& z, double D) {
    const double margin = 1.5 * D;
    // An empty list would leave these iterators with nothing to point at, so the caller has to
    // check for piles first.
    const auto [xlo, xhi] = std::minmax_element(x.begin(), x.end());
    const auto [zlo, zhi] = std::minmax_element(z.begin(), z.end());
    ResultsLayoutPlan p;
    // Heads from x 0 to 3 with D 0.6 have a margin of 0.9, so the outline runs from -1 to 4 and
    // the window from -1.375 to 4.375.
    p.XMIN = halfMetreOutward(static_cast<float>(*xlo - margin));
    p.XMAX = halfMetreOutward(static_cast<float>(*xhi + margin));
    p.ZMIN = halfMetreOutward(static_cast<float>(*zlo - margin));
    p.ZMAX = halfMetreOutward(static_cast<float>(*zhi + margin));
    const float width = p.XMAX - p.XMIN, height = p.ZMAX - p.ZMIN;
    p.XMINGR = p.XMIN - 0.075f * width;
    p.XMAXGR = p.XMAX + 0.075f * width;
    p.ZMINGR = p.ZMIN - 0.075f * height;
    p.ZMAXGR = p.ZMAX + 0.075f * height;
    p.DX = width / 10;
    p.DY = (p.ZMAXGR - p.ZMINGR) / 10;
    return p;
}

void DRAWPILELAYOUTRESULTSDISPLAY(const int& pile) {
    // The dialog is loaded ahead of the checks, so it is there even when nothing gets drawn.
    WDialogLoad(CapDialog);
    const int bitmap = PICTUREBITMAPS.CAPRESULTBITMAP;
    // Without its bitmap the toolkit would fall back to drawing over the current window.
    if (bitmap <= 0 || PILEN < 1 || PILEN > MAXPILES) return;
    IGrSelect(DrawableBitmap, bitmap);

    const PlanHeads h = planHeads();
    const double D = firstPileWidth();
    const float R = symbolRadius(nearestHeadDistances(h.x, h.z), D);
    WDebugReal("Radius = ", R);
    const ResultsLayoutPlan p = resultsLayoutPlan(h.x, h.z, D);

    IGrArea(0, 0, 1, 1);
    IGrAreaClear();
    IGrUnits(p.XMINGR, p.ZMINGR, p.XMAXGR, p.ZMAXGR);
    // Taken while the bitmap is still the current drawable, so the two WInfoDrawable values
    // describe the bitmap and not the dialog's picture.
    shownPlan = {p.XMINGR, p.ZMINGR, p.XMAXGR, p.ZMAXGR, WInfoDrawable(4), WInfoDrawable(5), CapDialog, LayoutPicture};
    unitFrame(p.XMINGR, p.ZMINGR, p.XMAXGR, p.ZMAXGR);
    arrows(p);
    capOutline(p.XMIN, p.ZMIN, p.XMAX, p.ZMAX, IGrRGB(0, 0, 160), 2);
    directionLetters(p);
    discs(h, R, pile);

    WDialogSelect(CapDialog);
    IGrSelect(DrawableField, LayoutPicture);
    WBitmapPut(bitmap, 2, 0);
}
