/*
 * Draws one polyline for each chosen node's p-y curve into a memory bitmap, adds markers and node
 * numbers, and puts the bitmap into the dialog's picture. PYCURVESPLOT first settles how many
 * whole curves the arrays hold, then converts the points and collects one common extent, from
 * which pyCurvesScale sets the axes. Colour and marker depend only on a curve's position in the
 * list, so a line and its markers match although they are drawn in separate passes.
 */
#include "results/plots/pycurvesplot.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "input/inputstate.h"
#include "input/load/pycurveoutput.h"
#include "model/capacities.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textout.h"

using namespace pycurveoutput;
using plotframe::Rung;

namespace {

constexpr float FONTSIZERATIO = 1.3f;
// The rungs pair an upper limit with a tick step. They differ from those of the load-settlement
// plot, so the two plots cannot share a ladder.
constexpr std::array<Rung, 13> xLadder = {{{0.0001, 0.00005f}, {0.0005, 0.00025f}, {0.001, 0.00075f},
                                           {0.005, 0.0025f}, {0.01, 0.0075f}, {0.05, 0.025f}, {0.1, 0.075f},
                                           {0.5, 0.25f}, {1, 0.75f}, {2, 1}, {3, 2}, {4, 3}, {5, 4}}};
// From 600 to 700 the step is 750, as from 700 to 800.
constexpr std::array<Rung, 15> yLadder = {{{0.1, 0.1f}, {0.5, 0.25f}, {1, 0.75f}, {5, 2.5f}, {10, 7.5f},
                                           {50, 25}, {100, 75}, {200, 150}, {300, 250}, {400, 350},
                                           {500, 450}, {600, 550}, {700, 750}, {800, 750}, {1000, 900}}};

}  // namespace

curveplot::Scale pyCurvesScale(const curveplot::Extent& extent) {
    // The displacement measure meets the decimal thresholds exactly: a range of 0.5 mm gives a
    // measure just under 0.01 and the step 0.0075. The displacement ticks are placed by adding
    // their step, the reaction ticks by multiplying it.
    return curveplot::curvesScale(extent, {xLadder, 5, yLadder, true, true, false}, FONTSIZERATIO);
}

int pyCurveColour(int i) {
    const int CN = 16 * i;
    // Curve 15 gives 240 and keeps it. Curve 16 gives 256, which is past the palette's end, and
    // becomes 256 / 255 + 16 = 17; curve 31 (496) still gets 17 and curve 32 (512) gets 18.
    return CN >= 255 ? CN / 255 + 16 : CN;
}

// The integer division gives neighbouring curves the same marker past the limit: curve 38 has 40,
// curves 39 to 57 have 3 and curve 58 has 4.
int pyCurveMarker(int i) { return i <= 38 ? i + 2 : (i + 2) / 20 + 1; }

void PYCURVESPLOT(std::span<const double> PYDISP, std::span<const double> PYPU, int n, std::span<const int> PLOTNODE) {
    // Only whole curves count: with 25 points to a curve, 60 values hold two curves and the last
    // 10 are ignored, even if n is 3.
    const int N = std::min({n, static_cast<int>(PYDISP.size() / PYCURVEPOINTS),
                            static_cast<int>(PYPU.size() / PYCURVEPOINTS), static_cast<int>(PLOTNODE.size())});
    if (N < 1) return;
    WDialogLoad(PyCurvesDialog);
    WDialogSelect(PyCurvesDialog);
    IGrSelect(DrawableBitmap, PICTUREBITMAPS.PYCURVEBITMAP);
    // Without its bitmap the selection falls back to the current window: draw nothing there.
    if (WInfoDrawable(1) != 2) return;

    const std::size_t points = static_cast<std::size_t>(PYCURVEPOINTS) * N;
    std::vector<float> XDATA(points), YDATA(points);
    curveplot::Extent extent;
    for (std::size_t k = 0; k < points; ++k) {
        // Metres become mm here, before the extent is taken, so that scale and curves share one
        // unit. The sign is kept.
        XDATA[k] = static_cast<float>(PYDISP[k]) * 1000;
        YDATA[k] = static_cast<float>(PYPU[k]);
        extent.add(XDATA[k], YDATA[k]);
    }
    const curveplot::Scale scale = pyCurvesScale(extent);
    const plotframe::Frame& f = scale.frame;
    curveplot::drawFrame(scale, {"P-Y curve plots for the selected nodes", "Horizontal Displacement (mm)",
                                 "Pile Lateral Resistance (kN/m)", "(F6.2)", 1.125f, 1.115f});

    IGrColourMode(8);
    IGrLineWidth(1);
    IGrLineType(0);
    // All lines are drawn before the first marker, so that no later curve crosses the markers and
    // numbers of an earlier one. Curve i starts at (i - 1) * 25, so curve 3 starts at element 50.
    for (int i = 1; i <= N; ++i) {
        IGrColourN(pyCurveColour(i));
        IGrPolygon(&XDATA[(i - 1) * PYCURVEPOINTS], &YDATA[(i - 1) * PYCURVEPOINTS], PYCURVEPOINTS);
    }
    const float width = FONTSIZERATIO * plotframe::CHARWIDTH, height = FONTSIZERATIO * plotframe::CHARHEIGHT;
    for (int i = 1; i <= N; ++i) {
        const float* x = &XDATA[(i - 1) * PYCURVEPOINTS];
        const float* y = &YDATA[(i - 1) * PYCURVEPOINTS];
        IGrColourN(pyCurveColour(i));
        // Set again for each curve, because the node number of the curve before left the full text
        // size in force.
        WGrTextFont(std::nullopt, std::nullopt, 0.75f * width, 0.75f * height);
        for (int j = 0; j < PYCURVEPOINTS; ++j) IGrMarkerShape(x[j], y[j], pyCurveMarker(i));
        // The node number just after the curve's last point.
        IGrTextAttributes(0, 0.0f, 0, 0);
        WGrTextFont(100, TextStyleBit::Bold, width, height, "Arial");
        // A node number that cannot be formatted in three places shows as three asterisks.
        IGrTextOut(x[PYCURVEPOINTS - 1] + 0.15f * f.XRIGHTEDGE, y[PYCURVEPOINTS - 1],
                   vl::formatInteger(PLOTNODE[i - 1], "(I3)").value_or("***"));
    }

    IGrSelect(DrawableField, Picture);
    WBitmapPut(PICTUREBITMAPS.PYCURVEBITMAP, 2, 0);
}
