#include "input/layout/plotpilelayout.h"

#include <algorithm>
#include <vector>

#include "input/inputstate.h"
#include "input/layout/layoutids.h"
#include "model/inputpara.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/toolkiterror.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/charts/pgaxes.h"
#include "toolkit/graphics/charts/pggraph.h"
#include "toolkit/graphics/charts/pgstate.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textout.h"

using namespace pilelayout;

namespace {

constexpr float FONTSIZERATIO = 0.85f, CHWID = 0.013333f, CHHGT = 0.03333333f;
constexpr int black = 0, red = 255, blue = 16711680;
const int gridGrey = IGrRGB(191, 191, 191);

// The pile heads in single precision and the plan's range with its one-metre margin; no piles
// give the range of a pile at the origin.
struct PlanRange {
    std::vector<float> XCOR, ZCOR;
    float left = -1, right = 1, bottom = 1, top = -1;
};

PlanRange planRange() {
    PlanRange r;
    for (int i = 1; i <= PILEN; ++i) {
        r.XCOR.push_back(static_cast<float>(PILEXG(i)));
        r.ZCOR.push_back(static_cast<float>(PILEZG(i)));
    }
    if (PILEN < 1) return r;
    const auto [xmin, xmax] = std::minmax_element(r.XCOR.begin(), r.XCOR.end());
    const auto [zmin, zmax] = std::minmax_element(r.ZCOR.begin(), r.ZCOR.end());
    r.left = *xmin - 1;
    r.right = *xmax + 1;
    r.bottom = *zmax + 1;
    r.top = *zmin - 1;
    return r;
}

// The chart, its units and a marker at every pile.
void startChart(const PlanRange& r) {
    IPgNewGraph(7, 1, PILEN, 0, 1);
    IPgOptionLetter("G");
    IGrColourMode(24);
    IPgStyle(1, std::nullopt, 3, std::nullopt, std::nullopt, IGrRGB(173, 173, 173));
    IPgMarker(1, 14, 5.0f);
    IPgUnitsXYZ(r.left, r.bottom, std::nullopt, r.right, r.top, std::nullopt);
}

// The whole picture, cleared, in units of 0..1 each way: the arrows are placed in them, and the
// units another picture left in force would put them anywhere. Outlines only: the solid fill
// of the last arrowheads would otherwise fill the plot area's frame on the next call.
void pictureUnits() {
    IGrArea(0, 0, 1, 1);
    IGrUnits(0, 0, 1, 1);
    IGrAreaClear();
    IGrFillPattern(0);
}

void arialFont(int style, float width, float height) { WGrTextFont(100, style, width, height, "Arial"); }

// Every pile's number on its marker: the pile chosen in the panel's list (CURRENTITEMNUM, read
// here) bold red and larger, the others blue. A panel not loaded is reported by the toolkit, and
// so is the read of the dialog current instead, which leaves the pile chosen before when that
// dialog has no list 1078. A list without a choice chooses no pile (0, not the undefined value).
void labelPiles(const PlanRange& r, float width, float height, float chosenScale) {
    WDialogSelect(PileListPanel);
    const int before = WInfoError(InfoError::LastError);  // cleared, so that the read's own error is seen
    const int chosen = chosenItemNumber(PileList);
    const int error = WInfoError(InfoError::LastError);
    YYLastErrorSet(error ? error : before);
    if (error != ToolkitError::BadField && error != ToolkitError::NoDialogSelected) CURRENTITEMNUM = chosen;
    IGrColourMode(24);
    for (int i = 1; i <= PILEN; ++i) {
        if (i == CURRENTITEMNUM) {
            arialFont(TextStyleBit::Bold, chosenScale * width, chosenScale * height);
            IGrColourN(red);
        } else {
            arialFont(TextStyleBit::Plain, width, height);
            IGrColourN(blue);
        }
        float gx = 0, gy = 0;
        IPgToGraphics(r.XCOR[i - 1], r.ZCOR[i - 1], gx, gy);
        IGrTextInteger(gx, gy, i, 3);
    }
}

// The X axis numbered below with outside ticks and one decimal, at `at` on the given side, and
// the grey grid lines of its ticks; the current font numbers it.
void xAxis(int side, float at, std::optional<float> numberPos) {
    IPgXAxisValue(side, at);
    IPgXTickSize(1.0f);
    IPgAxisDecimals(1);
    IPgXTickValues(std::nullopt, 0);
    IPgXNumberAngle(0, 0);
    if (numberPos) IPgXNumberPos(*numberPos);
    IPgXScale("NT");
    IGrColourN(gridGrey);
    IPgXGridLines(4);
    IGrColourN(black);
}

// The Z axis on the left at `at`, numbered with inside ticks, and its grid lines.
void yAxis(float at, std::optional<float> numberGap) {
    IPgYAxisValue(1, at);
    IPgYTickSize(1.0f);
    IPgAxisDecimals(-1);
    IPgYTickValues(std::nullopt, 0);
    IPgYNumberAngle(0, 0);
    if (numberGap) IPgYNumberGap(*numberGap);
    IPgYScale("NI");
    IGrColourN(gridGrey);
    IPgYGridLines(4);
    IGrColourN(black);
}

// An arrow from the corner point by (dx, dy) with its filled head and its letter.
void cornerArrow(int colour, float dx, float dy, const float (&head)[6], float textX, float textY,
                 const char* letter) {
    IGrColourN(colour);
    IGrMoveTo(0.025f, 0.965f);
    IGrLineToRel(dx, dy);
    IGrFillPattern(4);
    IGrTriangle(head[0], head[1], head[2], head[3], head[4], head[5]);
    arialFont(TextStyleBit::Bold, FONTSIZERATIO * CHWID, FONTSIZERATIO * CHHGT);
    IGrTextOut(textX, textY, letter);
}

}  // namespace

void PLOTPILELAYOUT() {
    WDialogLoad(LayoutPlotDialog);
    IGrSelect(DrawableField, LayoutPicture);
    pictureUnits();
    const int keptTextMode = WInfoGraphics(103);
    IGrTextOption(TextOption::SizeMode, 3);

    const PlanRange r = planRange();
    startChart(r);
    IPgArea(0.1f, 0.1f, 0.9f, 0.9f);

    const float w = FONTSIZERATIO * 1.1f * CHWID, h = FONTSIZERATIO * 1.1f * CHHGT;
    arialFont(TextStyleBit::Bold, w, h);
    IGrTextAttributes(std::nullopt, 0.0f);
    IPgTitlePos(0.5f);
    IGrColourN(black);
    IPgTitle("Pile Group Layout", "C");

    arialFont(TextStyleBit::Plain, w, h);
    IGrColourN(black);
    IGrTextAttributes(std::nullopt, 0.0f);
    IPgXTitlePos(0.7f);
    IPgXTitle("X Axis (m)");
    IGrTextAttributes(std::nullopt, 90.0f);
    IPgYTitlePos(0.8f);
    IPgYTitle("Z Axis (m)", "C9");
    IGrTextAttributes(std::nullopt, 0.0f);
    IGrColourN(black);
    IPgBorder();

    arialFont(TextStyleBit::Plain, w, h);
    xAxis(2, r.bottom, 0.38f);
    WGrTextFont(100, std::nullopt, w, h, "Arial");
    yAxis(r.left, 1.5f);

    IPgPlotMarker(r.XCOR, r.ZCOR);
    IGrColourN(black);
    IPgBorder();

    labelPiles(r, w, h, 1.2f / 1.1f);

    cornerArrow(red, 0.1f, 0.0f, {0.125f, 0.965f, 0.105f, 0.9583333f, 0.105f, 0.9716667f}, 0.125f, 0.965f, "X");
    cornerArrow(blue, 0.0f, -0.1f, {0.025f, 0.865f, 0.0183333f, 0.885f, 0.0316667f, 0.885f}, 0.025f, 0.855f, "Z");
    IGrTextOption(TextOption::SizeMode, keptTextMode);
}

void PLOTPILELAYOUTMAINWINDOW() {
    // The 3D pane's dialog and picture: view3d/ names them, but this library does not reach it.
    constexpr int view3dDialog = 181, view3dPicture = 1518;
    constexpr float w = 0.0133f, h = 0.0333f;
    WDialogSelect(view3dDialog);
    IGrSelect(DrawableField, view3dPicture);
    pictureUnits();
    const int keptTextMode = WInfoGraphics(103);
    IGrTextOption(TextOption::SizeMode, 3);

    const PlanRange r = planRange();
    startChart(r);
    IPgArea(0.075f, 0.075f, 0.925f, 0.925f);

    arialFont(TextStyleBit::Bold, w, h);
    IGrColourN(black);
    IPgXTitle("X Axis", "C");
    IPgYTitle("Z Axis", "CV");
    IPgBorder();

    arialFont(TextStyleBit::Plain, w, h);
    xAxis(1, 1.0f, std::nullopt);
    // A second X scale, numbered above the plot, its ticks inside along Z = 0.
    IPgXAxisValue(2, 0.0f);
    IPgXScaleTop("NI");
    yAxis(0.0f, std::nullopt);

    IPgPlotMarker(r.XCOR, r.ZCOR);
    IGrTextOption(TextOption::SizeMode, keptTextMode);
    labelPiles(r, w, h, 1.0f);
}
