#include "results/dialog/resultsplot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "model/inputpara.h"
#include "results/dialog/plotframe.h"
#include "results/dialog/resultquantity.h"
#include "results/dialog/resultsdialogids.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/dialogs/grid/wgrid.h"
#include "toolkit/dialogs/numericfield.h"
#include "toolkit/dialogs/wdialog.h"
#include "toolkit/graphics/grcolour.h"
#include "toolkit/graphics/grshapes.h"
#include "toolkit/graphics/grstyles.h"
#include "toolkit/graphics/textattributes.h"
#include "toolkit/graphics/textout.h"

using namespace plotframe;
using namespace resultsdialog;

namespace {

constexpr float SOILLAYERRATIO = 0.9f, FONTSIZE = 0.9f;
constexpr std::array<int, 10> COLORLINE = {0, 255, 10485760, 16711935, 4210816, 16711680, 16711808, 64, 32768, 4194432};
// Small elevation steps by a hundredth of the box height.
constexpr std::array<Rung, 5> elevationLadder = {{{0.2, 0.1f}, {0.5, 0.2f}, {1, 0.5f}, {2, 1}, {5, 2}}};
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

void grey() {
    IGrColourMode(8);
    IGrColourN(FRAMEGREY);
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

void soilBands(const Frame& f) {
    double TEMP = 0;
    for (int l = 1; l <= LAYERNO; ++l) {
        TEMP += LAYERTHK(l);
        if (LAYERTYPE(l) == 1) LAYERCOLOR(l) = IGrRGB(255, 255, 255);
        rgb(LAYERCOLOR(l));
        IGrLineWidth(1);
        IGrFillPattern(4, 4, 1);
        float top = 0, bottom = 0;
        if (l == 1) {
            top = f.YT;
            bottom = LAYERNO == 1 ? f.YB : static_cast<float>(f.YT - LAYERTHK(1));
        } else if (l < LAYERNO) {
            bottom = static_cast<float>(f.YT - TEMP);
            top = bottom + static_cast<float>(LAYERTHK(l));
        } else {
            top = static_cast<float>(f.YT - TEMP + LAYERTHK(l));
            bottom = f.YB;
        }
        if (!(f.YB < top)) continue;
        bottom = std::max(bottom, f.YB);
        const float x[4] = {f.XL, f.XL, f.XR, f.XR}, y[4] = {top, bottom, bottom, top};
        IGrPolygonComplex(x, y, 4);
    }
}

void boxOutline(const Frame& f) {
    grey();
    IGrLineWidth(1);
    IGrMoveTo(f.XL, f.YT);
    IGrLineToRel(0, -(f.YT - f.YB));
    IGrLineToRel(f.XR - f.XL, 0);
    IGrLineToRel(0, f.YT - f.YB);
    IGrLineToRel(f.XL - f.XR, 0);
}

void elevationAxis(const Frame& f, float small) {
    const std::array<float, 3> s = levelSteps(small);
    const std::array<Placement, 3> levels = {topDownTicks(f.YT, f.YB, s[0]), topDownTicks(f.YT, f.YB, s[1]),
                                             topDownTicks(f.YT, f.YB, s[2])};
    verticalAxis(f, levels, {{0.1f, 0.15f, 0.2f}, f.XMINGR + 0.55f * f.XLEFTEDGE, "(F6.1)", 1, std::nullopt, std::nullopt});
    IGrTextAttributes(1, 90.0f, 0);
    arialFont(0, 1.2f * FONTSIZE, 1.32f * FONTSIZE);
    IGrTextOut(f.XMINGR + 0.2f * f.XLEFTEDGE, (f.YT + f.YB) / 2, "Elevation (m)");
}

void valueAxis(const Frame& f, float small, const ResultQuantity& q) {
    const std::array<float, 3> s = levelSteps(small);
    const std::array<Placement, 3> levels = {leftToRightTicks(f.XL, f.XR, s[0]), leftToRightTicks(f.XL, f.XR, s[1]),
                                             leftToRightTicks(f.XL, f.XR, s[2])};
    horizontalAxis(f, levels, {{0.1f, 0.175f, 0.25f}, f.YT + 0.45f * f.TOPOFFSET, "(F11.1)", std::nullopt, 0, 1});
    arialFont(0, 1.15f * FONTSIZE, 1.32f * FONTSIZE);
    IGrTextAttributes(std::nullopt, 0.0f, std::nullopt, 1);
    IGrTextOut((f.XL + f.XR) / 2, f.YMINGR + 0.5f * f.YBOTEDGE, q.axisTitle);
}

void curvesAndLegend(const Frame& f, PlotData& d, float STICKDX) {
    IGrColourMode(24);
    IGrLineWidth(1);
    IGrLineType(0);
    const float half = (f.XR - f.XL) / 15;
    const float XMARK = (f.XL + 3 * f.XR) / 4;
    int PILELIST = 0;
    for (int j = 1; j <= d.piles; ++j) {
        rgb(resultsCurveColour(j));
        if (!ticked(j)) continue;
        ++PILELIST;
        IGrPolygon(d.X(j), d.Y(j), d.nodes);
        const float YMARK = (3 * f.YT + f.YB) / 4 - (f.YT - f.YB) / 2 * static_cast<float>(PILELIST) / 25;
        WGrTextFont(std::nullopt, std::nullopt, markerWidth, markerHeight);
        IGrMarkerShape(XMARK, YMARK, resultsMarkerType(j));
        IGrLine(XMARK - half, YMARK, XMARK + half, YMARK);
        std::array<char, 3> number{};
        IntegerToString(j, number, "(I3)");
        std::string text = "Pile " + std::string(number.data(), number.size());
        while (text.back() == ' ') text.pop_back();
        IGrTextAttributes(0);
        arialFont(1, FONTSIZE, 1.15f * FONTSIZE);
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
    const float XMAXGR = std::max(1.5f * largestAbsolute, 1.0f);
    ResultsPlotScale s;
    s.frame = depthFrame(-XMAXGR, XMAXGR, yt, yb, SOILLAYERRATIO, 0.25f, 0.1f);
    s.frame.FONTSIZERATIO = FONTSIZE;
    s.STICKDX = nearestCandidateStep(s.frame.XL, s.frame.XR, 70);
    s.STICKDY = ladderStep((static_cast<double>(yt) - yb) / 100, elevationLadder, 5);
    return s;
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
    soilBands(f);
    boxOutline(f);
    elevationAxis(f, scale.STICKDY);
    valueAxis(f, scale.STICKDX, *q);
    border(f);
    curvesAndLegend(f, d, scale.STICKDX);

    WDialogSelect(DialogId);
    WDialogPutDouble(MinField, *lowest);
    WDialogPutDouble(MaxField, *highest);
}
