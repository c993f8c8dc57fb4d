// The plan of dialog 156 and the cap displacement contour of dialog 158: their geometry worked
// by hand from the new project's layout, the marked disc and the plan's units left for picking,
// the colour ramp, and the contour's bands sampled at cell centres for each kind.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "input/inputstate.h"
#include "input/layout/pilecore.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "results/plots/drawpilecapdispcontourplot.h"
#include "results/plots/drawpilelayoutresultsdisplay.h"
#include "results/tables/displaypilecapresults.h"
#include "tests/results/pilecapfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/screen/elementrecorder.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/state/igrselect.h"

namespace {

constexpr int Grey = rgbOf(212, 212, 212), Red = rgbOf(255, 0, 0), Green = rgbOf(0, 255, 0), Blue = rgbOf(0, 0, 255);

// ------------------------------------------------------------------------------------------------
// The results plan

TEST(ResultsLayoutPlan, ExtentsMoveOutToHalfMetresOnEachSideWithoutSymmetry) {
    struct Case {
        std::vector<double> x, z;
        double D;
        float xmin, xmax, zmin, zmax;
    };
    const Case cases[] = {
        // The new project: heads at +-1.8 m, 0.6 m wide; raw extents +-2.7.
        {{-1.8, -1.8, 1.8, 1.8}, {1.8, -1.8, 1.8, -1.8}, 0.6, -3.0f, 3.0f, -3.0f, 3.0f},
        // All at positive x: 2 - 0.9 = 1.1 moves inwards to 1.5; 5 + 0.9 = 5.9 to 6.0.
        {{2, 5}, {0, 0}, 0.6, 1.5f, 6.0f, -1.0f, 1.0f},
        // A raw extent on a half metre still moves one step: 1.0 -> 1.5, -1.0 -> -1.5.
        {{0}, {0}, 2.0 / 3, -1.5f, 1.5f, -1.5f, 1.5f},
    };
    for (const Case& c : cases) {
        const ResultsLayoutPlan p = resultsLayoutPlan(c.x, c.z, c.D);
        EXPECT_FLOAT_EQ(p.XMIN, c.xmin) << c.x[0];
        EXPECT_FLOAT_EQ(p.XMAX, c.xmax) << c.x[0];
        EXPECT_FLOAT_EQ(p.ZMIN, c.zmin) << c.x[0];
        EXPECT_FLOAT_EQ(p.ZMAX, c.zmax) << c.x[0];
    }
    const ResultsLayoutPlan p = resultsLayoutPlan(cases[0].x, cases[0].z, 0.6);
    EXPECT_FLOAT_EQ(p.XMINGR, -3.45f);
    EXPECT_FLOAT_EQ(p.XMAXGR, 3.45f);
    EXPECT_FLOAT_EQ(p.ZMINGR, -3.45f);
    EXPECT_FLOAT_EQ(p.ZMAXGR, 3.45f);
    EXPECT_FLOAT_EQ(p.DX, 0.6f);
    EXPECT_FLOAT_EQ(p.DY, 0.69f);
}

class ResultsPlan : public PileCapResults {
protected:
    // The disc's colour beside its number, half a radius left of its centre.
    static int disc(int pile, float R) {
        return pixelAt(PICTUREBITMAPS.CAPRESULTBITMAP, static_cast<float>(PILEXG(pile)) - 0.5f * R,
                       static_cast<float>(-PILEZG(pile)));
    }
};

TEST_F(ResultsPlan, TheChosenPileTakesThePileColourTheOthersGreyAndTheUnitsStayForPicking) {
    PILECOLOR = rgbOf(200, 30, 40);
    DRAWPILELAYOUTRESULTSDISPLAY(3);
    EXPECT_EQ(WInfoError(1), 0);
    const auto lines = harness::debugFileLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rfind("Radius ==0.6", 0), 0u) << lines.back();

    // The current drawable is the picture field, in the plan's units: metres, -Z up.
    int ix = 0, iy = 0, left = 0, top = 0;
    IGrUnitsToPixels(-3.45f, 3.45f, left, top, 1);
    EXPECT_LE(std::abs(left), 1);
    EXPECT_LE(std::abs(top), 1);
    IGrUnitsToPixels(1.8f, 1.8f, ix, iy, 1);
    EXPECT_GT(ix, WInfoDrawable(4) / 2);
    EXPECT_LT(iy, WInfoDrawable(5) / 2);
    for (int pile = 1; pile <= 4; ++pile) EXPECT_EQ(disc(pile, 0.6f), pile == 3 ? PILECOLOR : Grey) << pile;

    // The bitmap reached the picture field of the dialog.
    DISPLAYPILECAPRESULTS(3);
    DRAWPILELAYOUTRESULTSDISPLAY(3);
    const auto s = shown(156, "pilecapresults");
    EXPECT_EQ(fieldPixel(*s, 156, 1276, 1.5f, 1.8f), PILECOLOR);
    EXPECT_EQ(fieldPixel(*s, 156, 1276, -2.1f, 1.8f), Grey);

    DRAWPILELAYOUTRESULTSDISPLAY(0);
    for (int pile = 1; pile <= 4; ++pile) EXPECT_EQ(disc(pile, 0.6f), Grey) << pile;
}

// Every pile number in the texts' dark red, the marked one too, whatever colour its disc takes.
TEST_F(ResultsPlan, TheMarkedPilesNumberIsDarkRedOnItsDiscAsTheOthers) {
    PILECOLOR = rgbOf(0, 0, 160);
    DRAWPILELAYOUTRESULTSDISPLAY(3);
    int light = 0, red = 0;
    for (int i = -8; i <= 8; ++i)
        for (int j = -8; j <= 8; ++j) {
            const int c = pixelAt(PICTUREBITMAPS.CAPRESULTBITMAP, static_cast<float>(PILEXG(3)) + 0.04f * i,
                                  static_cast<float>(-PILEZG(3)) + 0.04f * j);
            const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
            light += r > 200 && g > 200 && b > 200;
            red += r > 90 && g < 40 && b < 110;
        }
    EXPECT_EQ(light, 0);
    EXPECT_GT(red, 0);
}

// The frame first after the clear, on the plan and on the contour alike: up the left side from
// the lower left corner, then round.
TEST_F(ResultsPlan, BothPlansRunTheirFrameUpFromTheLowerLeftCorner) {
    const std::pair<const char*, void (*)()> plans[] = {
        {"plan", [] { DRAWPILELAYOUTRESULTSDISPLAY(1); }},
        {"contour", [] { DRAWPILECAPDISPCONTOURPLOT(1); }},
    };
    for (const auto& [name, draw] : plans) {
        ElementRecorder::start();
        draw();
        std::vector<RecordedElement> lines;
        bool cleared = false;
        for (const RecordedElement& e : ElementRecorder::elements()) {
            if (e.channel != ElementRecorder::Screen) continue;
            cleared = cleared || e.code == GraphicsElementCode::Clear;
            if (cleared && e.code == GraphicsElementCode::Line && lines.size() < 4) lines.push_back(e);
        }
        ElementRecorder::stop();
        ASSERT_EQ(lines.size(), 4u) << name;
        const auto start = [](const RecordedElement& e) { return std::pair{e.cells.fx[0], e.cells.fy[0]}; };
        const auto end = [](const RecordedElement& e) { return std::pair{e.cells.fx[1], e.cells.fy[1]}; };
        // Device y counts up from the bottom edge.
        EXPECT_LT(start(lines[0]).second, end(lines[0]).second) << name;
        EXPECT_FLOAT_EQ(start(lines[0]).first, end(lines[0]).first) << name;
        EXPECT_LT(start(lines[1]).first, end(lines[1]).first) << name;
        EXPECT_GT(start(lines[2]).second, end(lines[2]).second) << name;
        EXPECT_EQ(end(lines[3]), start(lines[0])) << name;
    }
}

// Without its bitmap (not made, the memory refused) the plan draws nothing, on no other drawable.
TEST_F(ResultsPlan, WithoutItsBitmapThePlanDrawsNothing) {
    const int kept = PICTUREBITMAPS.CAPRESULTBITMAP;
    PICTUREBITMAPS.CAPRESULTBITMAP = 0;
    ElementRecorder::start();
    DRAWPILELAYOUTRESULTSDISPLAY(1);
    int drawn = 0;
    for (const RecordedElement& e : ElementRecorder::elements())
        drawn += e.code == GraphicsElementCode::Line || e.code == GraphicsElementCode::Clear ||
                 e.code == GraphicsElementCode::FilledEllipse;
    ElementRecorder::stop();
    PICTUREBITMAPS.CAPRESULTBITMAP = kept;
    EXPECT_EQ(drawn, 0);
}

TEST_F(ResultsPlan, APileAtPositiveZStandsBelowTheXArrowAndALonePileHasHalfItsWidth) {
    PILEN = 2;
    PILEXG(1) = 0;
    PILEZG(1) = 2;
    PILEXG(2) = 3;
    PILEZG(2) = 0;
    DRAWPILELAYOUTRESULTSDISPLAY(1);
    const float R = static_cast<float>(std::hypot(3.0, 2.0) / 6);
    EXPECT_EQ(disc(1, R), PILECOLOR);
    int ax = 0, arrowRow = 0, dx = 0, discRow = 0;
    IGrUnitsToPixels(0.1f, 0, ax, arrowRow, 1);
    IGrUnitsToPixels(0, -2, dx, discRow, 1);
    EXPECT_GT(discRow, arrowRow);
    // The X arrow runs right from the origin in red.
    const ResultsLayoutPlan p = resultsLayoutPlan(planHeads().x, planHeads().z, firstPileWidth());
    EXPECT_EQ(pixelAt(PICTUREBITMAPS.CAPRESULTBITMAP, p.DX, 0), Red);
    // The Z arrow runs down the picture (global +Z) in blue; the cap outline in dark blue on
    // the half-metres round the piles, its four sides.
    EXPECT_EQ(pixelAt(PICTUREBITMAPS.CAPRESULTBITMAP, 0, -p.DY), Blue);
    EXPECT_EQ(pixelAt(PICTUREBITMAPS.CAPRESULTBITMAP, 0, p.DY), rgbOf(255, 255, 255));
    const int CapBlue = rgbOf(0, 0, 160);
    const float midX = (p.XMIN + p.XMAX) / 2, midZ = (p.ZMIN + p.ZMAX) / 2;
    for (const auto& [x, z] : {std::pair{midX, p.ZMIN}, std::pair{midX, p.ZMAX}, std::pair{p.XMIN, midZ},
                               std::pair{p.XMAX, midZ}})
        EXPECT_EQ(pixelAt(PICTUREBITMAPS.CAPRESULTBITMAP, x, z), CapBlue) << x << " " << z;

    PILEN = 1;
    PILEXG(1) = 0;
    PILEZG(1) = 0;
    DRAWPILELAYOUTRESULTSDISPLAY(1);
    EXPECT_EQ(WInfoError(1), 0);
    // Radius 0.3: inside it the pile colour, outside the background.
    EXPECT_EQ(pixelAt(PICTUREBITMAPS.CAPRESULTBITMAP, -0.25f, 0.1f), PILECOLOR);
    EXPECT_NE(pixelAt(PICTUREBITMAPS.CAPRESULTBITMAP, -0.4f, 0.1f), PILECOLOR);
}

// ------------------------------------------------------------------------------------------------
// The contour

TEST(CapContourPlan, HalfWidthsAreTheNextHalfMetreOutSymmetricWithOneTickLevel) {
    struct Case {
        std::vector<double> x, z;
        double D;
        float half, step;
        int ticks;
    };
    const Case cases[] = {
        // The new project: raw +-2.7 -> +-3.0, d = 0.6 -> 0.5, 13 ticks.
        {{-1.8, -1.8, 1.8, 1.8}, {1.8, -1.8, 1.8, -1.8}, 0.6, 3.0f, 0.5f, 13},
        // One pile at the origin: raw +-0.9 -> +-1.0, d = 0.2 -> 0.25, 9 ticks.
        {{0}, {0}, 0.6, 1.0f, 0.25f, 9},
        // A raw limit of exactly 2.5 m gives 3.0.
        {{1.6}, {1.6}, 0.6, 3.0f, 0.5f, 13},
        // A raw limit of 0 gives 0.5: d = 0.1 -> 0.25, 5 ticks.
        {{0}, {0}, 0, 0.5f, 0.25f, 5},
        // Piles on one side: the farthest raw limit, 5 + 0.9, sets both sides.
        {{2, 5}, {-1, -1}, 0.6, 6.0f, 2.5f, 5},
    };
    for (const Case& c : cases) {
        const LayoutPlanGeometry g = capContourGeometry(c.x, c.z, c.D);
        EXPECT_FLOAT_EQ(g.XMAX, c.half) << c.x[0];
        EXPECT_FLOAT_EQ(g.XMIN, -c.half) << c.x[0];
        EXPECT_FLOAT_EQ(g.STICKDX, c.step) << c.x[0];
        EXPECT_EQ(g.LTICKNUMX, c.ticks) << c.x[0];
    }
    const LayoutPlanGeometry g = capContourGeometry(cases[0].x, cases[0].z, 0.6);
    EXPECT_FLOAT_EQ(g.ZMAX, 3.0f);
    EXPECT_FLOAT_EQ(g.XMINGR, -3.9f);
    EXPECT_FLOAT_EQ(g.ZMAXGR, 3.9f);
    EXPECT_FLOAT_EQ(g.XLEFTEDGE, 0.9f);
    EXPECT_FLOAT_EQ(g.DX, 0.6f);
    EXPECT_FLOAT_EQ(g.DY, 0.78f);
    EXPECT_EQ(g.LTICKNUMY, 13);
}

TEST(CapContourRamp, BlueThroughGreenToRed) {
    struct Case {
        double v;
        int colour;
    };
    const Case cases[] = {
        {-1, Blue}, {0, Green}, {1, Red}, {-0.5, rgbOf(0, 128, 127)}, {0.5, rgbOf(127, 128, 0)},
        // 1/49 of the way up: blue INT(255 * 47/49) = 244.
        {-1 + 2.0 / 49, rgbOf(0, 11, 244)},
    };
    for (const Case& c : cases) EXPECT_EQ(capDisplacementColour(c.v, -1, 1), c.colour) << c.v;
}

class CapContour : public PileCapResults {
protected:
    static void cap(double UX, double UY, double UZ, double RX, double RY, double RZ) {
        const double d[6] = {UX, UY, UZ, RX, RY, RZ};
        for (int k = 1; k <= 6; ++k) DISPTPILECAPGC(k) = d[k - 1];
    }
    static LayoutPlanGeometry plan() { return capContourGeometry(planHeads().x, planHeads().z, firstPileWidth()); }
    // The colour of cell (i, j), from 1, at its centre.
    static int cellColour(int i, int j) {
        const LayoutPlanGeometry g = plan();
        const float w = (g.XMAX - g.XMIN) / 49, h = (g.ZMAX - g.ZMIN) / 49;
        return pixelAt(PICTUREBITMAPS.CAPCONTOURBITMAP, g.XMIN + (static_cast<float>(i) - 0.5f) * w,
                       g.ZMIN + (static_cast<float>(j) - 0.5f) * h);
    }
};

TEST_F(CapContour, APureTranslationIsGreenEverywhereWithTheRangeSpreadAroundItsValue) {
    cap(0.0123, 0, 0, 0, 0, 0);
    const CapContourRange r = sampleCapContour(plan(), 1);
    EXPECT_EQ(r.maxText, "0.01230");
    EXPECT_EQ(r.minText, "0.01230");
    EXPECT_DOUBLE_EQ(r.MINDISPDATA, 0.0123 - static_cast<double>(0.001f));
    EXPECT_DOUBLE_EQ(r.MAXDISPDATA, 0.0123 + static_cast<double>(0.001f));
    DRAWPILECAPDISPCONTOURPLOT(1);
    EXPECT_EQ(WInfoError(1), 0);
    for (int i : {1, 17, 49})
        for (int j : {1, 40, 49}) EXPECT_EQ(cellColour(i, j), Green) << i << " " << j;

    cap(0, 0, 0, 0, 0, 0);
    const CapContourRange zero = sampleCapContour(plan(), 2);
    EXPECT_EQ(zero.maxText, "0.00000");
    EXPECT_EQ(zero.minText, "0.00000");
    EXPECT_FLOAT_EQ(static_cast<float>(zero.MINDISPDATA), -0.001f);
}

// Ux = UX + z RY and Uz = UZ - x RY with RY = -0.001 over the plan +-3 m: Ux grows up the picture
// (z = -y) and Uz to the right, each from -0.001 to 0.005.
TEST_F(CapContour, UxBandsRunAcrossThePictureAndUzBandsUpIt) {
    cap(0.002, 0, 0.002, 0, -0.001, 0);
    const CapContourRange ux = sampleCapContour(plan(), 1);
    EXPECT_EQ(ux.minText, "-0.00100");
    EXPECT_EQ(ux.maxText, "0.00500");
    DRAWPILECAPDISPCONTOURPLOT(1);
    // The bottom row at the minimum, the middle row 24/49 of the way, the top row 48/49; cells
    // clear of the arrows at the origin.
    const int byRow[3][2] = {{1, Blue}, {25, rgbOf(0, 250, 5)}, {49, rgbOf(244, 11, 0)}};
    for (const auto& [j, colour] : byRow)
        for (int i : {1, 17, 49}) EXPECT_EQ(cellColour(i, j), colour) << i << " " << j;
    const auto s = shown(158, "capcontourux");
    EXPECT_EQ(fieldPixel(*s, 158, 1317, 0.1f, -2.9f), Blue);

    DRAWPILECAPDISPCONTOURPLOT(3);
    for (const auto& [i, colour] : byRow)
        for (int j : {1, 40, 49}) EXPECT_EQ(cellColour(i, j), colour) << i << " " << j;
    shown(158, "capcontouruz");
}

TEST_F(CapContour, AnUnknownKindNoPilesOrNoBitmapDrawNothing) {
    const int bitmap = PICTUREBITMAPS.CAPCONTOURBITMAP;
    cap(0.002, 0, 0.002, 0, -0.001, 0);
    // Paint the bitmap in a colour of its own first.
    IGrSelect(DrawableBitmap, bitmap);
    IGrArea(0, 0, 1, 1);
    IGrUnits(0, 0, 1, 1);
    IGrColourMode(24);
    IGrColourN(rgbOf(1, 2, 3));
    IGrFillPattern(4);
    IGrRectangle(0, 0, 1, 1);
    const int before = selectableBitmap(bitmap)->pixel(40, 40);
    ASSERT_EQ(before, rgbOf(1, 2, 3));
    for (int kind : {0, 4}) {
        DRAWPILECAPDISPCONTOURPLOT(kind);
        EXPECT_EQ(selectableBitmap(bitmap)->pixel(40, 40), before) << kind;
    }
    PILEN = 0;
    DRAWPILECAPDISPCONTOURPLOT(1);
    EXPECT_EQ(selectableBitmap(bitmap)->pixel(40, 40), before);
    EXPECT_EQ(WInfoError(1), 0);
    // Without its bitmap the failed selection is reported, and nothing is drawn on the window it
    // falls back to.
    PILEN = 4;
    for (const int none : {0, -1, bitmap + 7}) {
        PICTUREBITMAPS.CAPCONTOURBITMAP = none;
        ElementRecorder::start();
        DRAWPILECAPDISPCONTOURPLOT(1);
        const int drawn = drawnElementCount();
        ElementRecorder::stop();
        EXPECT_EQ(WInfoError(1), 1019) << none;
        EXPECT_EQ(drawn, 0) << none;
    }
    PICTUREBITMAPS.CAPCONTOURBITMAP = bitmap;
    EXPECT_EQ(selectableBitmap(bitmap)->pixel(40, 40), before);
}

}  // namespace
