/*
 * Turns the single pile's nodal axial forces into a curve of force against elevation and draws it
 * straight into its dialog picture, with no bitmap between. The node values are gathered first
 * because the largest of them sets the scale, which then gives the depth plot helpers their frame
 * and tick steps. Drawing runs from back to front: soil bands, axes and border, then the line,
 * then the discs.
 */
#include "results/plots/axialloadtransferresultsplot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/inputpara.h"
#include "results/dialog/depthplot.h"
#include "results/plots/plotdialogids.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics/text/textattributes.h"

namespace {

constexpr float FONTSIZERATIO = 0.75f;
constexpr int CurveColour = 192, MarkerColour = 28, Disc = 14;
}  // namespace

void AXIALLOADTRANSFERRESULTSPLOT() {
    // Written as a negation so that a PL that is not a number is turned away too; NE of at least 1
    // keeps the later division valid.
    if (!(PL > 0.0) || NE < 1 || NE + 1 > MAXNODES) return;
    const int nodes = NE + 1;
    std::vector<float> X1DATA(static_cast<std::size_t>(nodes), 0.0f), Y1DATA(X1DATA);
    float largest = 0.0f;
    for (int i = 1; i <= nodes; ++i) {
        X1DATA[static_cast<std::size_t>(i - 1)] = static_cast<float>(PILEAXLFC(i));
        // Elevation falls evenly from the top: with PL 20 and NE 40, node 3 lies 1 below PILETOPRL
        // and node 41 lies 20 below.
        Y1DATA[static_cast<std::size_t>(i - 1)] = static_cast<float>(PILETOPRL - PL * (i - 1) / NE);
        largest = std::max(largest, std::fabs(X1DATA[static_cast<std::size_t>(i - 1)]));
    }
    const ResultsPlotScale scale =
        depthPlotScale(largest, static_cast<float>(PILETOPRL), static_cast<float>(PILETOPRL - PL), FONTSIZERATIO);
    const plotframe::Frame& f = scale.frame;

    WDialogLoad(loadtransfer::DialogId);
    WDialogSelect(loadtransfer::DialogId);
    IGrSelect(DrawableField, loadtransfer::Picture);
    plotframe::startPicture(f);
    depthSoilBands(f);
    depthBoxOutline(f);
    depthElevationAxis(f, scale.STICKDY);
    depthValueAxis(f, scale.STICKDX, "Axial Force along the Pile Shaft (kN)");
    plotframe::border(f);

    IGrColourMode(8);
    IGrColourN(CurveColour);
    IGrLineWidth(1);
    IGrLineType(0);
    IGrPolygon(X1DATA.data(), Y1DATA.data(), nodes);
    WGrTextFont(std::nullopt, std::nullopt, 0.75f * plotframe::CHARWIDTH * FONTSIZERATIO,
                0.75f * plotframe::CHARHEIGHT * FONTSIZERATIO);
    IGrColourN(MarkerColour);
    for (int i = 0; i < nodes; ++i) IGrMarkerShape(X1DATA[static_cast<std::size_t>(i)], Y1DATA[static_cast<std::size_t>(i)], Disc);
}
