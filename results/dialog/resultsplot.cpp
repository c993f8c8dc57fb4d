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
    int piles = 0, nodes = 0;
    std::vector<float> value, elevation;
    float* X(int pile) { return value.data() + static_cast<std::ptrdiff_t>(pile - 1) * nodes; }
    float* Y(int pile) { return elevation.data() + static_cast<std::ptrdiff_t>(pile - 1) * nodes; }
};

PlotData plotData(const ResultQuantity& q) {
    PlotData d;
    d.piles = std::min(PILEN, MAXPILES);
    d.nodes = NE + 1;
    d.value.assign(static_cast<std::size_t>(d.piles * d.nodes), 0.0f);
    d.elevation.assign(d.value.size(), 0.0f);
    for (int j = 1; j <= d.piles; ++j)
        for (int i = 1; i <= d.nodes; ++i) {
            d.X(j)[i - 1] = resultValueSingle(q, j, i);
            d.Y(j)[i - 1] = static_cast<float>(PILETOPRL - PILELG(j) * (i - 1) / NE);
        }
    return d;
}

// Where the legend stands: its marker column and the top of its first row.
struct LegendPlace {
    float XMARK, YTOP;
};

// The legend's rows run down from the upper quarter of the box on its right, unless a curve
// passes there: then it stands in the first other corner of the box that no curve crosses (or
// that the fewest points cross), so that it hides none.
LegendPlace legendPlace(const Frame& f, PlotData& d, float half, float STICKDX) {
    const float width = f.XR - f.XL, height = f.YT - f.YB, step = height / 50;
    int rows = 0;
    for (int j = 1; j <= d.piles; ++j) rows += ticked(j);
    // The text "Pile nn" in bold takes about a tenth of the box.
    const float extent = 2 * half + 2.5f * STICKDX + 0.12f * width;
    const LegendPlace places[] = {
        {(f.XL + 3 * f.XR) / 4, (3 * f.YT + f.YB) / 4},
        {f.XL + 1.2f * half, (3 * f.YT + f.YB) / 4},
        {(f.XL + 3 * f.XR) / 4, f.YB + (static_cast<float>(rows) + 1.5f) * step},
        {f.XL + 1.2f * half, f.YB + (static_cast<float>(rows) + 1.5f) * step},
    };
    const auto crossings = [&](const LegendPlace& p) {
        const float left = p.XMARK - half, right = p.XMARK - half + extent;
        const float top = p.YTOP - 0.5f * step, bottom = p.YTOP - (static_cast<float>(rows) + 0.5f) * step;
        int n = 0;
        for (int j = 1; j <= d.piles; ++j) {
            if (!ticked(j)) continue;
            // Each segment at eight points, so that one crossing the legend between nodes counts.
            for (int i = 1; i < d.nodes; ++i)
                for (int k = 0; k < 8; ++k) {
                    const float t = static_cast<float>(k) / 8;
                    const float x = d.X(j)[i - 1] + t * (d.X(j)[i] - d.X(j)[i - 1]);
                    const float y = d.Y(j)[i - 1] + t * (d.Y(j)[i] - d.Y(j)[i - 1]);
                    n += x >= left && x <= right && y <= top && y >= bottom;
                }
        }
        return n;
    };
    const LegendPlace* best = &places[0];
    int fewest = crossings(*best);
    for (const LegendPlace& p : places) {
        if (fewest == 0) break;
        if (const int n = crossings(p); n < fewest) best = &p, fewest = n;
    }
    return *best;
}

void curvesAndLegend(const Frame& f, PlotData& d, float STICKDX) {
    IGrColourMode(24);
    IGrLineWidth(1);
    IGrLineType(0);
    const float half = (f.XR - f.XL) / 15;
    const auto [XMARK, YTOP] = legendPlace(f, d, half, STICKDX);
    int PILELIST = 0;
    for (int j = 1; j <= d.piles; ++j) {
        rgb(resultsCurveColour(j));
        if (!ticked(j)) continue;
        ++PILELIST;
        IGrPolygon(d.X(j), d.Y(j), d.nodes);
        const float YMARK = YTOP - (f.YT - f.YB) / 2 * static_cast<float>(PILELIST) / 25;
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
    WGrTextFont(std::nullopt, std::nullopt, markerWidth, markerHeight);
    for (int j = 1; j <= d.piles; ++j) {
        rgb(resultsCurveColour(j));
        if (!ticked(j)) continue;
        for (int i = 1; i <= d.nodes; ++i) IGrMarkerShape(d.X(j)[i - 1], d.Y(j)[i - 1], resultsMarkerType(j));
    }
}

}  // namespace

int resultsCurveColour(int pile) {
    return pile > 100 ? COLORLINE[0] : COLORLINE[static_cast<std::size_t>((pile - 1) % 10)];
}

int resultsMarkerType(int pile) { return pile <= 7 ? pile + 2 : pile <= 35 ? pile + 5 : pile - 34; }

ResultsPlotScale resultsPlotScale(float largestAbsolute, float yt, float yb) {
    return depthPlotScale(largestAbsolute, yt, yb, FONTSIZE);
}

void RESULTSPLOT(int k) {
    const ResultQuantity* q = resultQuantity(k);
    // Without results there is nothing to scale the axes by.
    if (!q || PILEN < 1 || NE < 1 || NE + 1 > MAXNODES) return;
    PlotData d = plotData(*q);

    const auto [lowest, highest] = std::minmax_element(d.value.begin(), d.value.end());
    double longest = 0;
    for (int j = 1; j <= d.piles; ++j) longest = std::max(longest, PILELG(j));
    const ResultsPlotScale scale = resultsPlotScale(std::max(std::fabs(*lowest), std::fabs(*highest)),
                                                    static_cast<float>(PILETOPRL), static_cast<float>(PILETOPRL - longest));
    const Frame& f = scale.frame;

    WDialogSelect(DialogId);
    startPicture(f);
    depthSoilBands(f);
    depthBoxOutline(f);
    depthElevationAxis(f, scale.STICKDY);
    depthValueAxis(f, scale.STICKDX, q->axisTitle);
    border(f);
    curvesAndLegend(f, d, scale.STICKDX);

    // Min and Max read the values the project holds: a copy rounded to single precision is for
    // drawing, and runs out of range (to infinity) long before a double does.
    double MINRES = resultValue(*q, 1, 1), MAXRES = MINRES;
    for (int j = 1; j <= d.piles; ++j)
        for (int i = 1; i <= d.nodes; ++i) {
            const double v = resultValue(*q, j, i);
            MINRES = std::min(MINRES, v);
            MAXRES = std::max(MAXRES, v);
        }
    WDialogSelect(DialogId);
    WDialogPutDouble(MinField, MINRES);
    WDialogPutDouble(MaxField, MAXRES);
}
