#include "results/plots/hycurvesplot.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "input/inputstate.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "results/plots/plotdialogids.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textout.h"

using namespace headcurves;
using plotframe::Rung;

namespace {

constexpr float FONTSIZERATIO = 1.1f;
constexpr std::array<Rung, 16> xLadder = {{{0.0001, 0.00005f}, {0.0005, 0.00025f}, {0.001, 0.00075f},
                                           {0.005, 0.0025f}, {0.01, 0.0075f}, {0.05, 0.025f}, {0.1, 0.075f},
                                           {0.5, 0.25f}, {1, 0.75f}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {10, 7.5f},
                                           {50, 25}, {100, 50}}};
// From 600 to 700 the step is 750, as from 700 to 800.
constexpr std::array<Rung, 12> yLadder = {{{5, 2.5f}, {10, 7.5f}, {50, 25}, {100, 75}, {200, 150}, {300, 250},
                                           {400, 350}, {500, 450}, {600, 550}, {700, 750}, {800, 750}, {1000, 900}}};

constexpr int Blue = 16711680, Brown = 16512;

// One curve of a pile in plotting units: displacements in mm (twists in rad) and forces.
struct Curve {
    const vl::Array2<double, MAXPILES, HEADCURVEPOINTS>& disp;
    const vl::Array2<double, MAXPILES, HEADCURVEPOINTS>& force;
    double dispFactor;
    float x(int pile, int j) const { return static_cast<float>(dispFactor * disp(pile, j)); }
    float y(int pile, int j) const { return static_cast<float>(force(pile, j)); }
};
const Curve compression{MODE3DISPCG, MODE3FORCECG, 1000};
const Curve tension{MODE3DISPTG, MODE3FORCETG, 1000};
const Curve torsion{MODE4TWISTG, MODE4TORQUEG, 1};

struct Entry {
    const Curve& curve;
    int colour, marker;
    float legendDrop;  // below a quarter of the picture's height, as a share of it
    const char* suffix;
};

const std::array<Entry, 2> axialEntries = {{{compression, Blue, 3, 0.02f, " - Compression"},
                                            {tension, Brown, 15, 0.05f, " - Tension"}}};
const std::array<Entry, 1> torsionEntries = {{{torsion, Blue, 3, 0.04f, " - Torsion"}}};

// The legend entry and the curve of one pile.
void curveAndLegend(const plotframe::Frame& f, float STICKDX, const Entry& e, int pile, const std::string& number) {
    std::array<float, HEADCURVEPOINTS> x{}, y{};
    for (int j = 1; j <= HEADCURVEPOINTS; ++j) {
        x[j - 1] = e.curve.x(pile, j);
        y[j - 1] = e.curve.y(pile, j);
    }
    IGrColourN(e.colour);
    IGrLineType(0);
    IGrPolygon(x.data(), y.data(), HEADCURVEPOINTS);

    // The legend stands in the picture's lower half, at five eighths of the box across.
    const float height = f.YMAXGR - f.YMINGR, half = (f.XR - f.XL) / 15;
    const float XMARK = 0.375f * f.XL + 0.625f * f.XR;
    const float YMARK = f.YMINGR + 0.25f * height - e.legendDrop * height;
    WGrTextFont(std::nullopt, std::nullopt, 0.01088f, 0.018136f);
    IGrMarkerShape(XMARK, YMARK, e.marker);
    IGrLine(XMARK - half, YMARK, XMARK + half, YMARK);
    IGrTextAttributes(0, 0.0f, 0);
    WGrTextFont(100, TextStyleBit::Plain, 1.12f * plotframe::CHARWIDTH, FONTSIZERATIO * 1.12f * plotframe::CHARHEIGHT,
                "Arial");
    IGrTextOut(XMARK + half + 2.5f * STICKDX, YMARK, "Pile " + number + e.suffix);
}

// Point by point, each curve's marker in turn.
void pointMarkers(std::span<const Entry> entries, int pile) {
    for (int j = 1; j <= HEADCURVEPOINTS; ++j)
        for (const Entry& e : entries) {
            IGrColourN(e.colour);
            IGrMarkerShape(e.curve.x(pile, j), e.curve.y(pile, j), e.marker);
        }
}

}  // namespace

curveplot::Scale headCurvesScale(const curveplot::Extent& extent) {
    return curveplot::curvesScale(extent, {xLadder, 100, yLadder}, FONTSIZERATIO);
}

void HYCURVESPLOT(int kind) {
    // Any kind but the axial one draws the torsion curve: there are no other curves.
    const bool axial = kind == 1;
    const int piles = std::clamp(PILEN, 0, MAXPILES);
    WDialogLoad(DialogId);
    WDialogSelect(DialogId);
    const int PILENUM = chosenItemNumber(PileMenu);
    if (PILENUM < 1 || PILENUM > piles) return;
    IGrSelect(DrawableBitmap, PICTUREBITMAPS.HEADCURVEBITMAP);
    // Without its bitmap the selection falls back to the current window: draw nothing there.
    if (WInfoDrawable(1) != 2) return;

    // The axes span every pile's curve; the tension curve takes no part.
    const Curve& scaled = axial ? compression : torsion;
    curveplot::Extent extent;
    for (int i = 1; i <= piles; ++i)
        for (int j = 1; j <= HEADCURVEPOINTS; ++j) extent.add(scaled.x(i, j), scaled.y(i, j));
    const curveplot::Scale scale = headCurvesScale(extent);
    if (axial)
        curveplot::drawFrame(scale, {"Pile Axial Load Settlement Curves", "Pile Head Settlement (mm)",
                                     "Axial Force at Pile Head (kN)", "(F8.2)", 1.15f, 1.12f});
    else
        curveplot::drawFrame(scale, {"Pile Torque Rotation Curves", "Pile Head Rotation (Rad)",
                                     "Torque at Pile Head (kN.m)", "(ES9.2)", 1.15f, 1.12f});

    const std::string number = vl::formatInteger(PILENUM, "(I3)").value_or("***");
    std::span<const Entry> entries = torsionEntries;
    if (axial) entries = axialEntries;
    IGrColourMode(24);
    IGrLineWidth(1);
    for (const Entry& e : entries) curveAndLegend(scale.frame, scale.STICKDX, e, PILENUM, number);
    WGrTextFont(100, TextStyleBit::Plain, FONTSIZERATIO * 0.85f * plotframe::CHARWIDTH,
                FONTSIZERATIO * 0.85f * plotframe::CHARHEIGHT);
    pointMarkers(entries, PILENUM);

    IGrSelect(DrawableField, Picture);
    WBitmapPut(PICTUREBITMAPS.HEADCURVEBITMAP, 2, 0);
}
