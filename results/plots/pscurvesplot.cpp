/*
 * Turns the axial run's load steps into a curve of head load against settlement and paints it,
 * with the pile's capacities, into a memory bitmap that is then put into the dialog's picture.
 * LOADPSCURVEDIALOG builds the points in kN and m; PSCURVESPLOT converts them to mm, gathers their
 * extent, scales the axes and draws. The capacities are not passed in but read from the global
 * results, so those must belong to the same run as the points. The bitmap has to be selected
 * before the drawing and the field before the copy.
 */
#include "results/plots/pscurvesplot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "input/inputstate.h"
#include "model/inputpara.h"
#include "results/plots/plotdialogids.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics/text/igrtextblock.h"
#include "toolkit/graphics/text/textattributes.h"

using plotframe::Rung;

namespace {

constexpr float FONTSIZERATIO = 1.1f;
constexpr int CurveGrey = 208, CapacityBlue = 150, MarkerMagenta = 191, Disc = 14;
// Each rung pairs an upper limit of the axis measure with the tick step used up to it: a measure
// of 0.03 lies between 0.025 and 0.05 and takes the step 0.025.
constexpr std::array<Rung, 14> xLadder = {{{0.0001, 0.00005f}, {0.0005, 0.00025f}, {0.001, 0.00075f},
                                           {0.005, 0.0025f}, {0.01, 0.0075f}, {0.025, 0.01f}, {0.05, 0.025f},
                                           {0.1, 0.075f}, {0.5, 0.25f}, {1, 0.75f}, {2, 1}, {3, 2}, {4, 3}, {5, 4}}};
// From 600 to 700 the step is 750, as from 700 to 800.
constexpr std::array<Rung, 15> yLadder = {{{0.1, 0.05f}, {0.5, 0.5f}, {1, 1.5f}, {5, 2.5f}, {10, 7.5f},
                                           {50, 25}, {100, 75}, {200, 150}, {300, 250}, {400, 350},
                                           {500, 450}, {600, 550}, {700, 750}, {800, 750}, {1000, 900}}};

// A value in ten characters, cut after its last figure with its leading blanks kept.
std::string capacityValue(float value) {
    std::array<char, 128> text{};
    // Blanks rather than the NULs of the initialiser, so that places the conversion leaves alone
    // are cut off as blanks below.
    text.fill(' ');
    IRealToString(value, text, "(F10.1)");
    std::string s(text.data(), text.size());
    // 1234.5 gives four blanks and six figures, and the tail goes. A wholly blank text gives npos,
    // which plus 1 is 0, so the result is empty.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

}  // namespace

curveplot::Scale psCurvesScale(const curveplot::Extent& extent) {
    // Both axes place their ticks by adding the step to the previous position.
    return curveplot::curvesScale(extent, {xLadder, 5, yLadder, false, true, true}, FONTSIZERATIO);
}

std::string psCapacityText(float shaft, float bearing) {
    return "Ultimate Shaft Resistance (kN)             = " + capacityValue(shaft) +
           "\rUltimate End Bearing Resistance (kN)  = " + capacityValue(bearing) +
           "\rUltimate Axial Pile Capacity (kN)           = " + capacityValue(shaft + bearing);
}

void LOADPSCURVEDIALOG() {
    // The table holds 500 points at most; a negative count leaves the point at the origin.
    const int NUM = std::clamp(NUMLOADAXLC, 0, MAXAXIALSTEPS) + 1;
    std::vector<double> LOADHEAD(static_cast<std::size_t>(NUM), 0.0), DISPHEAD(LOADHEAD);
    // The run's table counts from 1 and the vectors from 0, with slot 0 kept for the origin: three
    // load steps give NUM = 4, and table entries 1 to 3 land in slots 1 to 3.
    for (int i = 2; i <= NUM; ++i) {
        LOADHEAD[static_cast<std::size_t>(i - 1)] = LOADFACTORAXLC(i - 1) * LOADVER;
        DISPHEAD[static_cast<std::size_t>(i - 1)] = VDISPHEADC(i - 1);
    }
    PSCURVESPLOT(LOADHEAD, DISPHEAD, NUM);
}

void PSCURVESPLOT(std::span<const double> LOADHEAD, std::span<const double> DISPHEAD, int NUM) {
    // The count is cut to the shorter of the two spans, so the loops below stay inside both.
    NUM = std::min({NUM, static_cast<int>(LOADHEAD.size()), static_cast<int>(DISPHEAD.size())});
    if (NUM < 1) return;
    std::vector<float> XDATA(static_cast<std::size_t>(NUM)), YDATA(XDATA);
    curveplot::Extent extent;
    for (std::size_t i = 0; i < XDATA.size(); ++i) {
        // The sign of the displacement is dropped, so -0.0125 m is plotted at 12.5 mm; the load
        // keeps its sign.
        XDATA[i] = 1000.0f * std::fabs(static_cast<float>(DISPHEAD[i]));
        YDATA[i] = static_cast<float>(LOADHEAD[i]);
        extent.add(XDATA[i], YDATA[i]);
    }
    double shaftSum = 0.0;
    // The cap at MAXNODES keeps the index inside the array. The sum runs in double and is narrowed
    // to float once, at the end.
    for (int i = 1; i <= std::min(NE + 1, MAXNODES); ++i) shaftSum += MAXSHAFTFRICTIONC(i);
    const float SHAFTRESISTANCE = static_cast<float>(shaftSum), BEARINGRESISTANCE = static_cast<float>(MAXENDBEARINGC);

    WDialogLoad(settlement::DialogId);
    WDialogSelect(settlement::DialogId);
    IGrSelect(DrawableBitmap, PICTUREBITMAPS.SETTLEMENTBITMAP);
    // Without its bitmap the selection falls back to the current window: draw nothing there.
    if (WInfoDrawable(1) != 2) return;

    const curveplot::Scale scale = psCurvesScale(extent);
    const plotframe::Frame& f = scale.frame;
    curveplot::drawFrame(scale, {"Axial Force vs Settlement for Pile Head", "Settlement (mm)",
                                 "Axial Force at Pile Head (kN)", "(F6.1)", 1.15f, 1.12f});

    // The capacities in the lower right of the picture.
    IGrColourMode(8);
    IGrColourN(CapacityBlue);
    IGrTextOption(TextOption::SizeMode, 3);
    IGrTextAttributes(0, 0.0f);
    WGrTextFont(100, TextStyleBit::OpaqueBox, FONTSIZERATIO * 1.12f * plotframe::CHARWIDTH,
                FONTSIZERATIO * 1.12f * plotframe::CHARHEIGHT, "Arial");
    // The text box follows the frame: with both axes from 0 to 100, Cx and Cy are 50 and Dx is 45,
    // so it spans 55 to 94.5 across and 5 to 25 up. It is drawn before the curve, which therefore
    // stays on top where they meet.
    const float Cx = (f.XMINGR + f.XMAXGR) / 2, Dx = 0.45f * (f.XMINGR + f.XMAXGR), Cy = (f.YMINGR + f.YMAXGR) / 2;
    IGrTextBlock(Cx + 0.1f * (f.XMAXGR - Cx), f.YMINGR + 0.1f * (Cy - f.YMINGR), Dx + 0.9f * (f.XMAXGR - Dx),
                 f.YMINGR + 0.5f * (Cy - f.YMINGR), psCapacityText(SHAFTRESISTANCE, BEARINGRESISTANCE), std::nullopt, 2);

    IGrColourN(CurveGrey);
    IGrLineWidth(1);
    IGrLineType(0);
    IGrPolygon(XDATA.data(), YDATA.data(), NUM);
    WGrTextFont(100, TextStyleBit::Plain, FONTSIZERATIO * 0.75f * plotframe::CHARWIDTH,
                FONTSIZERATIO * 0.75f * plotframe::CHARHEIGHT);
    IGrColourN(MarkerMagenta);
    for (std::size_t i = 0; i < XDATA.size(); ++i) IGrMarkerShape(XDATA[i], YDATA[i], Disc);

    IGrSelect(DrawableField, settlement::Picture);
    WBitmapPut(PICTUREBITMAPS.SETTLEMENTBITMAP, 2, 0);
}
