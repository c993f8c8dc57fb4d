/*
 * Draws one result quantity of the piles against elevation in dialog 140, and reports its extremes
 * in the Min and Max fields. RESULTSPLOT copies the node results into flat single precision
 * arrays, derives the scale from them, draws the soil and axes and then lays the curves, legend
 * and markers on top. The pile grid's ticks decide which piles are drawn, but not the scale or the
 * extremes.
 */
#include "results/dialog/resultsplot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "model/inputpara.h"
#include "results/dialog/depthplot.h"
#include "results/dialog/plotframe.h"
#include "results/dialog/resultquantity.h"
#include "results/dialog/resultsdialogids.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textout.h"

using namespace plotframe;
using namespace resultsdialog;

namespace {

constexpr float FONTSIZE = 0.9f;
constexpr std::array<int, 10> COLORLINE = {0, 255, 10485760, 16711935, 4210816, 16711680, 16711808, 64, 32768, 4194432};
constexpr float markerWidth = 0.01088f, markerHeight = 0.018136f;

bool ticked(int pile) {
    int state = 0;
    WGridGetCellCheckBox(PileGrid, 1, pile, state);
    return state == 1;
}

void rgb(int colour) {
    IGrColourMode(24);
    IGrColourN(colour);
}

// The values and elevations of every node of every pile, pile by pile.
struct PlotData {
    // Piles lie one after another, `nodes` values each, so a pile's values can be passed on as one
    // contiguous run. Pile numbers start at 1: with 11 nodes, pile 3 begins at index 22. The
    // pointers last only while the vectors are not resized.
    int piles = 0, nodes = 0;
    std::vector<float> value, elevation;
    float* X(int pile) { return value.data() + static_cast<std::ptrdiff_t>(pile - 1) * nodes; }
    float* Y(int pile) { return elevation.data() + static_cast<std::ptrdiff_t>(pile - 1) * nodes; }
};

PlotData plotData(const ResultQuantity& q) {
    PlotData d;
    // The caller sets no upper limit on PILEN, so it is capped here to stay within the result
    // arrays.
    d.piles = std::min(PILEN, MAXPILES);
    d.nodes = NE + 1;
    d.value.assign(static_cast<std::size_t>(d.piles * d.nodes), 0.0f);
    d.elevation.assign(d.value.size(), 0.0f);
    for (int j = 1; j <= d.piles; ++j)
        for (int i = 1; i <= d.nodes; ++i) {
            d.X(j)[i - 1] = resultValueSingle(q, j, i);
            // Worked out in double and rounded once at the end; NE must not be zero.
            d.Y(j)[i - 1] = static_cast<float>(PILETOPRL - PILELG(j) * (i - 1) / NE);
        }
    return d;
}

void curvesAndLegend(const Frame& f, PlotData& d, float STICKDX) {
    IGrColourMode(24);
    IGrLineWidth(1);
    IGrLineType(0);
    // The legend's rows run down from the upper quarter of the box, a fiftieth of its height apart.
    const float half = (f.XR - f.XL) / 15, XMARK = (f.XL + 3 * f.XR) / 4, YTOP = (3 * f.YT + f.YB) / 4;
    // Counts ticked piles only, so the legend has no gaps for those left out.
    int PILELIST = 0;
    for (int j = 1; j <= d.piles; ++j) {
        rgb(resultsCurveColour(j));
        if (!ticked(j)) continue;
        ++PILELIST;
        IGrPolygon(d.X(j), d.Y(j), d.nodes);
        // In a box from 0 down to -50, YTOP is -12.5 and the first row is at -12.5 - 25 * 1 / 25 =
        // -13.5, with the next at -14.5.
        const float YMARK = YTOP - (f.YT - f.YB) / 2 * static_cast<float>(PILELIST) / 25;
        // The marker size is set again for each row, because the label of the row before changed
        // the character size.
        WGrTextFont(std::nullopt, std::nullopt, markerWidth, markerHeight);
        IGrMarkerShape(XMARK, YMARK, resultsMarkerType(j));
        IGrLine(XMARK - half, YMARK, XMARK + half, YMARK);
        std::array<char, 3> number{};
        IntegerToString(j, number, "(I3)");
        std::string text = "Pile " + std::string(number.data(), number.size());
        while (text.back() == ' ') text.pop_back();
        IGrTextAttributes(0);
        arialFont(TextStyleBit::Bold, FONTSIZE, 1.15f * FONTSIZE);
        IGrTextOut(XMARK + half + 2.5f * STICKDX, YMARK, text);
    }
    // Markers have their own pass after all the curves, so that no later curve is drawn over them.
    // The last legend label left its own font size behind, hence the reset.
    WGrTextFont(std::nullopt, std::nullopt, markerWidth, markerHeight);
    for (int j = 1; j <= d.piles; ++j) {
        rgb(resultsCurveColour(j));
        if (!ticked(j)) continue;
        for (int i = 1; i <= d.nodes; ++i) IGrMarkerShape(d.X(j)[i - 1], d.Y(j)[i - 1], resultsMarkerType(j));
    }
}

}  // namespace

int resultsCurveColour(int pile) {
    // Ten colours repeat, so pile 11 has the colour of pile 1; piles above 100 are all black. The
    // pile must be at least 1 for the index to be valid.
    return pile > 100 ? COLORLINE[0] : COLORLINE[static_cast<std::size_t>((pile - 1) % 10)];
}

// Piles 1 to 7 get types 3 to 9, piles 8 to 35 get 13 to 40, and from 36 on the types run from 2
// upwards. Pile 37 shares type 3 with pile 1 but not its colour.
int resultsMarkerType(int pile) { return pile <= 7 ? pile + 2 : pile <= 35 ? pile + 5 : pile - 34; }

ResultsPlotScale resultsPlotScale(float largestAbsolute, float yt, float yb) {
    return depthPlotScale(largestAbsolute, yt, yb, FONTSIZE);
}

void RESULTSPLOT(int k) {
    const ResultQuantity* q = resultQuantity(k);
    // Without results there is nothing to scale the axes by.
    if (!q || PILEN < 1 || NE < 1 || NE + 1 > MAXNODES) return;
    PlotData d = plotData(*q);

    // These are iterators into d.value, used again for Min and Max below, so the vector must stay
    // unchanged until then. They cover unticked piles too, which keeps the axes the same whichever
    // piles are shown.
    const auto [lowest, highest] = std::minmax_element(d.value.begin(), d.value.end());
    double longest = 0;
    for (int j = 1; j <= d.piles; ++j) longest = std::max(longest, PILELG(j));
    // The value axis is symmetric, so only the larger magnitude counts: values from -12 to 8 give
    // 12. The longest pile sets the bottom, which leaves room for the shorter ones.
    const ResultsPlotScale scale = resultsPlotScale(std::max(std::fabs(*lowest), std::fabs(*highest)),
                                                    static_cast<float>(PILETOPRL), static_cast<float>(PILETOPRL - longest));
    const Frame& f = scale.frame;

    WDialogSelect(DialogId);
    // This clears the picture and sets the units, so it precedes all drawing. The soil bands
    // follow, as they would cover any axes, grid lines or curves drawn before them.
    startPicture(f);
    depthSoilBands(f);
    depthBoxOutline(f);
    depthElevationAxis(f, scale.STICKDY);
    depthValueAxis(f, scale.STICKDX, q->axisTitle);
    border(f);
    curvesAndLegend(f, d, scale.STICKDX);

    // Min and Max are the extremes of the values plotted, as rounded to single precision.
    const float MINRES = *lowest, MAXRES = *highest;
    WDialogSelect(DialogId);
    WDialogPutDouble(MinField, MINRES);
    WDialogPutDouble(MaxField, MAXRES);
}
