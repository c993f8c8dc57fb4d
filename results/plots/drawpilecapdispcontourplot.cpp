/*
 * Samples one displacement component of the rigid cap on a regular grid over the plan and paints
 * it as coloured cells with a key, ticks, arrows and a line of extremes. sampleCapContour fills
 * the shared DISPDATA and returns the range; cells then colours that stored grid, and both cells
 * and key pass the same range to capDisplacementColour, so the key matches the plan. Plan y is the
 * negated global Z throughout, so the sign is turned wherever a coordinate is labelled or passed
 * to the solver. The picture is built in a bitmap and copied to the dialog at the end.
 */
#include "results/plots/drawpilecapdispcontourplot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "input/inputstate.h"
#include "input/layout/pilecore.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "results/dialog/plotframe.h"
#include "results/plots/plandrawing.h"
#include "results/tables/pilecapresultsids.h"
#include "solver/group/calculatelocaldispxyzfromglobaldispxyz.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/base/stringutils.h"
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

constexpr int N = 50;              // sample points per direction; N - 1 cells
constexpr const char* titles[3] = {"Pile Cap Horizontal Displacement - Ux (m)",
                                   "Pile Cap Vertical Displacement - Uy (m)",
                                   "Pile Cap Horizontal Displacement - Uz (m)"};

// Working storage, rewritten at every call.
std::array<std::array<double, N>, N> DISPDATA;
std::array<std::array<int, N>, N> CAPDISPCOLOR;

// Sample point i (from 1) of a range split into N - 1 steps.
float samplePoint(float lo, float hi, int i) { return lo + (hi - lo) * static_cast<float>(i - 1) / (N - 1); }

// A value that cannot be written in the format becomes nine asterisks, as Fortran fills a field
// that is too narrow: 1000 would need ten characters with five decimals.
std::string strippedText(double v) {
    const std::string t = vl::formatReal(v, "(F9.5)").value_or("*********");
    return std::string(vl::stripped(t));
}

void solidLine(int width) {
    IGrLineWidth(width);
    IGrLineType(0);
}

void arial(int style, float width, float height) { WGrTextFont(100, style, width, height, "Arial"); }

void planBackground(const LayoutPlanGeometry& g) {
    unitFrame(g.XMINGR, g.ZMINGR, g.XMAXGR, g.ZMAXGR);
    rgbColour(IGrRGB(219, 219, 183));
    solidLine(1);
    IGrFillPattern(4, 4, 1);
    IGrRectangle(g.XMIN, g.ZMAX, g.XMAX, g.ZMIN);
    capOutline(g.XMIN, g.ZMIN, g.XMAX, g.ZMAX, 0, 2);
}

// Ticks up the left edge labelled with the global Z (the negated plan y) and along the top edge
// labelled with X, from the lower and left ends in whole steps.
void ticks(const LayoutPlanGeometry& g) {
    float y = g.ZMIN;
    for (int k = 1; k <= g.LTICKNUMY; ++k, y += g.STICKDY) {
        // Colour and line style are set again on each pass because the label of the previous tick
        // has left the colour red.
        paletteColour(plotframe::FRAMEGREY);
        solidLine(1);
        IGrMoveTo(g.XMIN, y);
        IGrLineToRel(-0.15f * g.XLEFTEDGE, 0);
        paletteColour(TEXTRED);
        IGrTextOption(TextOption::SizeMode, 3);
        arial(TextStyleBit::Plain, 0.01122f, 0.07107f);
        IGrTextAttributes(1, 0.0f, 0, 1);
        // A tick at plan y -4 is labelled 4.00.
        IGrTextReal(g.XMIN - 0.4f * g.XLEFTEDGE, y, -y, "(F9.2)");
    }
    float x = g.XMIN;
    for (int k = 1; k <= g.LTICKNUMX; ++k, x += g.STICKDX) {
        paletteColour(plotframe::FRAMEGREY);
        solidLine(1);
        IGrMoveTo(x, g.ZMAX);
        IGrLineToRel(0, 0.15f * g.YLEFTEDGE);
        paletteColour(TEXTRED);
        IGrTextOption(TextOption::SizeMode, 3);
        arial(TextStyleBit::Plain, 0.013464f, 0.085285f);
        IGrTextAttributes(1, 0.0f, 0, 1);
        IGrTextReal(x, g.ZMAX + 0.4f * g.YLEFTEDGE, x, "(F9.2)");
    }
}

// Each cell takes the colour of its corner with the smaller x and y; the last row and column
// of samples colour no cell.
void cells(const LayoutPlanGeometry& g, double lo, double hi) {
    // Reads the samples left by the last sampleCapContour call, which must therefore have run for
    // the same plan and with the same range.
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) CAPDISPCOLOR[i][j] = capDisplacementColour(DISPDATA[i][j], lo, hi);
    // The cell colours are packed red, green and blue values, not palette numbers, so the 24-bit
    // mode has to be set before they are used.
    IGrColourMode(24);
    IGrFillPattern(4);
    for (int i = 1; i < N; ++i)
        for (int j = 1; j < N; ++j) {
            IGrColourN(CAPDISPCOLOR[i - 1][j - 1]);
            IGrRectangle(samplePoint(g.XMIN, g.XMAX, i), samplePoint(g.ZMIN, g.ZMAX, j),
                         samplePoint(g.XMIN, g.XMAX, i + 1), samplePoint(g.ZMIN, g.ZMAX, j + 1));
        }
}

// The key in the middle half of the right margin, blue at the bottom, with the ends of the ramp
// below and above it.
void key(const LayoutPlanGeometry& g, const CapContourRange& r) {
    const double lo = r.MINDISPDATA, hi = r.MAXDISPDATA;
    // With XMAX 10 and XMAXGR 14, c is 12 and the key runs from 11 to 13.
    const float c = 0.5f * (g.XMAX + g.XMAXGR);
    const float x1 = 0.5f * (g.XMAX + c), x2 = 0.5f * (g.XMAXGR + c);
    IGrColourMode(24);
    IGrFillPattern(4);
    for (int i = 1; i < N; ++i) {
        // Each strip takes the value at its lower edge, as the cells do: for a range of 0 to 0.049
        // the 49 strips run from 0 to 0.048.
        const double DISPKEY = lo + (hi - lo) * (i - 1) / (N - 1);
        IGrColourN(capDisplacementColour(DISPKEY, lo, hi));
        IGrRectangle(x1, samplePoint(g.ZMIN, g.ZMAX, i), x2, samplePoint(g.ZMIN, g.ZMAX, i + 1));
    }
    rgbColour(0);
    IGrTextAttributes(1, 0.0f, 0, 1);
    // The absolute value makes the offset point away from the key whatever the sign of the plan
    // limit.
    IGrTextReal(c, g.ZMIN - 0.05f * std::fabs(g.ZMIN), static_cast<float>(lo), "(F9.5)");
    IGrTextReal(c, g.ZMAX + 0.05f * std::fabs(g.ZMAX), static_cast<float>(hi), "(F9.5)");
}

// The Z arrow runs towards ZMIN because positive Z is negative plan y. Both arrows reach halfway
// from the origin to the edge of the plan, and their letters stand a little further out at 0.6.
void axisArrows(const LayoutPlanGeometry& g) {
    rgbColour(IGrRGB(0, 0, 255));
    solidLine(1);
    IGrLine(0, 0, 0, 0.5f * g.ZMIN);
    for (float side : {-1.0f, 1.0f}) {
        IGrMoveTo(0, 0.5f * g.ZMIN);
        IGrLineToRel(side * 0.1f * g.DX, 0.3f * g.DY);
    }
    rgbColour(IGrRGB(255, 0, 0));
    IGrLine(0, 0, 0.5f * g.XMAX, 0);
    for (float side : {1.0f, -1.0f}) {
        IGrMoveTo(0.5f * g.XMAX, 0);
        IGrLineToRel(-0.3f * g.DX, side * 0.1f * g.DY);
    }
    rgbColour(0);
    arial(TextStyleBit::Plain, 0.013464f, 0.085285f);
    IGrTextAttributes(1, 0.0f);
    IGrTextOut(0.6f * g.XMAX, 0, "X (m)");
    IGrTextOut(0, 0.6f * g.ZMIN, "Z (m)");
}

// Both lines stand in the bottom margin, a quarter and two thirds of the way down from the plan.
// The kind indexes the titles directly, so it must already be known to be 1 to 3.
void titleAndExtremes(const LayoutPlanGeometry& g, int kind, const std::string& maxText, const std::string& minText) {
    rgbColour(0);
    IGrTextOption(TextOption::SizeMode, 3);
    arial(TextStyleBit::Bold, 0.014025f, 0.10661f);
    IGrTextOut(0, g.ZMIN + 0.25f * (g.ZMINGR - g.ZMIN), titles[kind - 1]);
    arial(TextStyleBit::Plain, 0.012903f, 0.081731f);
    IGrTextOut(0, g.ZMIN + 2 * (g.ZMINGR - g.ZMIN) / 3,
               "Maximum Value (m) = " + maxText + " and Minimum Value (m) = " + minText);
}

}  // namespace

LayoutPlanGeometry capContourGeometry(std::span<const double> x, std::span<const double> z, double D) {
    LayoutPlanGeometry g = layoutPlanGeometry(x, z, D);
    // The margins replace those of layoutPlanGeometry, and the window limits are then rebuilt from
    // them, so this order must stay.
    g.XLEFTEDGE = 0.15f * (g.XMAX - g.XMIN);
    g.YLEFTEDGE = 0.15f * (g.ZMAX - g.ZMIN);
    g.XMINGR = g.XMIN - g.XLEFTEDGE;
    g.XMAXGR = g.XMAX + g.XLEFTEDGE;
    g.ZMINGR = g.ZMIN - g.YLEFTEDGE;
    g.ZMAXGR = g.ZMAX + g.YLEFTEDGE;
    g.DX = (g.XMAX - g.XMIN) / 10;
    // DX is a tenth of the plan's width but DY a tenth of the whole window's height: a plan of 10
    // by 10 has margins of 1.5, so DX is 1 and DY is 1.3.
    g.DY = (g.ZMAXGR - g.ZMINGR) / 10;
    return g;
}

CapContourRange sampleCapContour(const LayoutPlanGeometry& g, int kind) {
    if (kind < 1 || kind > 3) return {};
    for (int i = 1; i <= N; ++i) {
        const float x = samplePoint(g.XMIN, g.XMAX, i);
        for (int j = 1; j <= N; ++j) {
            const float y = samplePoint(g.ZMIN, g.ZMAX, j);
            double d[3] = {0, 0, 0};
            // The solver works in global axes, so plan y goes in as -Z. It returns all three
            // components at once, and the kind picks the one to keep.
            CALCULATELOCALDISPXYZFROMGLOBALDISPXYZ(x, -static_cast<double>(y), DISPTPILECAPGC, d[0], d[1], d[2]);
            DISPDATA[i - 1][j - 1] = d[kind - 1];
        }
    }
    CapContourRange r;
    r.MINDISPDATA = r.MAXDISPDATA = DISPDATA[0][0];
    for (const auto& column : DISPDATA) {
        const auto [lo, hi] = std::minmax_element(column.begin(), column.end());
        r.MINDISPDATA = std::min(r.MINDISPDATA, *lo);
        r.MAXDISPDATA = std::max(r.MAXDISPDATA, *hi);
    }
    // The texts are written before the ramp is spread, so they keep the true values: a uniform
    // 0.005 gets a ramp of 0.004 to 0.006 while both texts still give 0.005.
    r.maxText = strippedText(r.MAXDISPDATA);
    r.minText = strippedText(r.MINDISPDATA);
    // A cap that only translates has one value everywhere: the ramp is spread around it.
    if (std::fabs(r.MAXDISPDATA - r.MINDISPDATA) < 1.0e-8) {
        r.MINDISPDATA -= 0.001f;
        r.MAXDISPDATA += 0.001f;
    }
    return r;
}

int capDisplacementColour(double v, double minimum, double maximum) {
    // RATIO runs from 0 to 2, with 1 at the middle. A value a quarter of the way up gives 0.5, so
    // B is 127, R is 0 and G is 128. Blue and red are never both above zero, so G stays within 0
    // to 255 for values inside the range. The two limits must differ, which the spreading in
    // sampleCapContour ensures.
    const double RATIO = 2 * (v - minimum) / (maximum - minimum);
    const int B = static_cast<int>(std::max(0.0, 255 * (1 - RATIO)));
    const int R = static_cast<int>(std::max(0.0, 255 * (RATIO - 1)));
    const int G = 255 - B - R;
    return R + 256 * G + 65536 * B;
}

void DRAWPILECAPDISPCONTOURPLOT(const int& kind) {
    const int bitmap = PICTUREBITMAPS.CAPCONTOURBITMAP;
    if (kind < 1 || kind > 3 || PILEN < 1 || PILEN > MAXPILES) return;
    WDialogSelect(ContourDialog);
    IGrSelect(DrawableBitmap, bitmap);
    // Without its bitmap (the toolkit has reported it) the selection has fallen back to the
    // current window, which the contour would be drawn over.
    if (WInfoDrawable(1) != DrawableBitmap) return;

    const PlanHeads h = planHeads();
    const LayoutPlanGeometry g = capContourGeometry(h.x, h.z, firstPileWidth());
    IGrArea(0, 0, 1, 1);
    IGrAreaClear();
    // The window is set in plan metres here, and the drawing that follows relies on it for its
    // coordinates.
    IGrUnits(g.XMINGR, g.ZMINGR, g.XMAXGR, g.ZMAXGR);
    planBackground(g);
    ticks(g);

    // Sampling comes before the cells and the key because both need its range. The arrows follow
    // the cells, which fill the whole plan and would otherwise cover them.
    const CapContourRange r = sampleCapContour(g, kind);
    cells(g, r.MINDISPDATA, r.MAXDISPDATA);
    key(g, r);
    axisArrows(g);
    titleAndExtremes(g, kind, r.maxText, r.minText);

    // The copy goes to whichever drawable is current, so the picture has to be selected in place
    // of the bitmap first.
    IGrSelect(DrawableField, ContourPicture);
    WBitmapPut(bitmap, 2, 0);
}
