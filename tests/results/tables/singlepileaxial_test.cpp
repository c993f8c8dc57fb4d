// The single pile's axial views: the load-settlement table and the one-pile table in grid windows
// of their own, the axial load transfer plot and the load-settlement curve.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "input/inputstate.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "platform/drawing/surface.h"
#include "results/dialog/resultsdialogids.h"
#include "results/plots/axialloadtransferresultsplot.h"
#include "results/plots/pscurvesplot.h"
#include "results/tables/showpscurveresultstable.h"
#include "results/tables/showtabulatedresults.h"
#include "tests/harness/guiharness.h"
#include "tests/results/plotpixels.h"
#include "tests/results/resultcurvesfixture.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/windows/winfowindow.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/window/gridwindowrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/igrselect.h"

namespace {

class SinglePileAxial : public ResultCurves {
protected:
    void SetUp() override {
        ResultCurves::SetUp();
        WDialogLoad(144);
        WDialogSelect(144);
        WBitmapCreate(PICTUREBITMAPS.SETTLEMENTBITMAP, WInfoDialogField(1181, 3), WInfoDialogField(1181, 4));
    }
    void TearDown() override {
        if (PICTUREBITMAPS.SETTLEMENTBITMAP > 0) WBitmapDestroy(PICTUREBITMAPS.SETTLEMENTBITMAP);
        PICTUREBITMAPS.SETTLEMENTBITMAP = -1;
        ResultCurves::TearDown();
    }
    // A cell of the current grid window's table.
    static std::string tableCell(int column, int row) {
        GridWindowRecord* w = gridWindowRecord();
        if (!w || !w->grid || !w->grid->grid) return "(no table)";
        std::string text;
        YYGridCellText(*w->grid->grid, column - 1, row - 1, text, 0);
        const auto first = text.find_first_not_of(' ');
        return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
    }
    static int tableRows() {
        GridWindowRecord* w = gridWindowRecord();
        return w && w->grid && w->grid->grid ? w->grid->grid->rowCount : -1;
    }
};

TEST_F(SinglePileAxial, TheLoadSettlementTableStartsAtZeroAndStandsBesideTheCurves) {
    SHOWPSCURVERESULTSTABLE();
    EXPECT_EQ(tableRows(), 1);
    EXPECT_EQ(tableCell(1, 1), "0.000");
    EXPECT_EQ(tableCell(2, 1), "0.00");
    const int first = WindowTable.currentWindow;

    AXIALSTEPNUM = 3;
    LOADVER = 1000;
    const double factors[] = {0.1, 0.2, 0.3}, settlements[] = {0.001, 0.0025, 0.004};
    for (int i = 1; i <= 3; ++i) {
        LOADFACTORAXLC(i) = factors[i - 1];
        VDISPHEADC(i) = settlements[i - 1];
    }
    SHOWPSCURVERESULTSTABLE();
    EXPECT_NE(WindowTable.currentWindow, first);  // a second window; the first stays
    EXPECT_TRUE(WindowTable.frame(first));
    ASSERT_EQ(tableRows(), 4);
    const char* settled[] = {"0.000", "1.000", "2.500", "4.000"};
    const char* loads[] = {"0.00", "100.00", "200.00", "300.00"};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(tableCell(1, r), settled[r - 1]) << r;
        EXPECT_EQ(tableCell(2, r), loads[r - 1]) << r;
    }
    // The window's left edge at the curves dialog's right edge, level with its top.
    int x = 0, y = 0, child = 0, parent = 0;
    YYWindowRect(0, x, y, child, parent);
    WDialogSelect(143);
    EXPECT_EQ(x, WInfoDialog(6) + WInfoDialog(8));
    EXPECT_EQ(y, WInfoDialog(7));

    // The curves dialog's size and the screen's in the debug file, each label ending in "=" before
    // the one the debug line puts between label and value.
    const std::vector<std::string> lines = harness::debugFileLines();
    const std::string width = "Win Width==" + std::to_string(WInfoDialog(8));
    EXPECT_NE(std::find(lines.begin(), lines.end(), width), lines.end()) << width;
    for (const char* label : {"Win Height==", "Screen Width==", "Screen Height=="})
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(label); }))
            << label;
}

// A step count from a damaged run beyond the 500 steps the arrays hold: the table ends at step 500.
TEST_F(SinglePileAxial, AStepCountPastTheCapacityStopsAtTheLastStep) {
    LOADVER = 100;
    LOADFACTORAXLC(500) = 2.5;
    VDISPHEADC(500) = 0.012;
    AXIALSTEPNUM = 600;
    SHOWPSCURVERESULTSTABLE();
    ASSERT_EQ(tableRows(), 501);
    EXPECT_EQ(tableCell(1, 501), "12.000");
    EXPECT_EQ(tableCell(2, 501), "250.00");
}

// Neither grid-window table may turn the main window into its grid when no child window is free.
TEST_F(SinglePileAxial, NoWindowFreeLeavesTheOtherWindowsAlone) {
    PILEN = 1;
    NE = 10;
    WDialogLoad(resultsdialog::DialogId);
    WDialogSelect(resultsdialog::DialogId);
    WGridRows(resultsdialog::PileGrid, 1);
    WGridPutCellCheckBox(resultsdialog::PileGrid, 1, 1, 1);
    // Fill every child window number.
    for (int n = 1; n <= 50; ++n) {
        int w = -1;
        WindowOpenChild(w, {.title = "filler"});
        if (w < 1) break;
    }
    for (auto table : {SHOWPSCURVERESULTSTABLE, SHOWTABULATEDRESULTS}) {
        WindowSelect(0);
        const std::string mainTitle = WindowTable.frame(0)->title();
        const auto frame = [] {
            int x = 0, y = 0, width = 0, height = 0, child = 0, parent = 0;
            WindowSelect(0);
            YYWindowRect(0, x, y, child, parent);
            YYWindowRect(1, width, height, child, parent);
            return std::vector{x, y, width, height};
        };
        const std::vector<int> before = frame();
        table();
        EXPECT_EQ(gridWindowRecord(), nullptr);
        EXPECT_EQ(gridWindowRecord(0), nullptr);
        EXPECT_EQ(WindowTable.frame(0)->title(), mainTitle);
        EXPECT_EQ(frame(), before);
    }
}

TEST_F(SinglePileAxial, OnePilesTableTakesTheFirstTickedPileAndColoursRowsByLayer) {
    // Results dialog 140 with three piles, only the third ticked.
    PILEN = 3;
    NE = 50;
    PL = 25;
    for (int p = 1; p <= 3; ++p) PILELG(p) = 20;
    WDialogLoad(resultsdialog::DialogId);
    WDialogSelect(resultsdialog::DialogId);
    WGridRows(resultsdialog::PileGrid, 3);
    for (int p = 1; p <= 3; ++p) WGridPutCellCheckBox(resultsdialog::PileGrid, 1, p, p == 3 ? 1 : 0);
    DISPUW(3, 51) = 0.0123;
    LAYERNO = 2;
    LAYERTHK(1) = 5;
    LAYERTHK(2) = 10;  // the pile reaches below the last layer along PL
    LAYERCOLOR(1) = IGrRGB(200, 0, 0);
    LAYERCOLOR(2) = IGrRGB(0, 0, 200);
    PILETOPRL = 10;
    SHOWTABULATEDRESULTS();
    EXPECT_EQ(DialogTable.currentDialogId, resultsdialog::DialogId);  // dialog 140 current again
    GridWindowRecord* w = gridWindowRecord(WindowTable.currentWindow);
    ASSERT_TRUE(w);
    // Centred across the results dialog, level with its top.
    int x = 0, y = 0, child = 0, parent = 0;
    YYWindowRect(0, x, y, child, parent);
    EXPECT_EQ(x, WInfoDialog(6) + WInfoDialog(8) / 2 - 320);
    EXPECT_EQ(y, WInfoDialog(7));
    EXPECT_EQ(tableRows(), 51);
    EXPECT_EQ(tableCell(1, 51), "51");
    EXPECT_EQ(tableCell(2, 51), "20.00");  // the pile's own length
    EXPECT_EQ(tableCell(3, 1), "10.00");   // the level, from the pile tops at 10 m down
    EXPECT_EQ(tableCell(3, 2), "9.60");
    EXPECT_EQ(tableCell(3, 51), "-10.00");
    EXPECT_EQ(tableCell(5, 51), "12.30");
    EXPECT_NE(WindowTable.frame(WindowTable.currentWindow)->title().find("Results Summary for Pile No   3"),
              std::string::npos);
    // Row colours along PL: node 1 in layer 1, node 21 (10 m) in layer 2, node 51 (25 m, below
    // the layers) in the last layer.
    const GridRecord& g = *w->grid->grid;
    const auto background = [&](int column, int row) {
        int fore = 0, back = 0;
        YYGridGetColours(g, column - 1, row - 1, fore, back);
        return back;
    };
    for (int column : {1, 12}) {
        EXPECT_EQ(background(column, 1), IGrRGB(200, 0, 0)) << column;
        EXPECT_EQ(background(column, 21), IGrRGB(0, 0, 200)) << column;
        EXPECT_EQ(background(column, 51), IGrRGB(0, 0, 200)) << column;
    }
}

TEST_F(SinglePileAxial, NoPileTickedShowsNoTable) {
    PILEN = 2;
    WDialogLoad(resultsdialog::DialogId);
    WDialogSelect(resultsdialog::DialogId);
    WGridRows(resultsdialog::PileGrid, 2);
    const int before = WindowTable.currentWindow;
    SHOWTABULATEDRESULTS();
    EXPECT_EQ(WindowTable.currentWindow, before);
    EXPECT_EQ(gridWindowRecord(), nullptr);
}

TEST_F(SinglePileAxial, TheTransferPlotOfZerosIsAVerticalLineAtZeroWithRedDiscs) {
    NE = 10;
    PL = 20;
    PILETOPRL = 0;
    LAYERNO = 1;
    LAYERTYPE(1) = 1;  // a null layer: drawn white, its own colour kept
    LAYERCOLOR(1) = IGrRGB(10, 20, 30);
    AXIALLOADTRANSFERRESULTSPLOT();
    EXPECT_EQ(LAYERCOLOR(1), IGrRGB(10, 20, 30));
    // The picture is field 1187's own: the red discs at the nodes on the line at zero, the
    // value axis symmetric from -1 to 1.
    const plat::Surface* s = field(145, 1187).control->drawnImage();
    ASSERT_TRUE(s);
    const auto red = [](int p) { return (p & 255) > 200 && ((p >> 8) & 255) < 60 && ((p >> 16) & 255) < 60; };
    for (float level : {0.0f, -10.0f, -20.0f}) EXPECT_TRUE(red(pixelAtUnits(*s, 0.0f, level))) << level;
    EXPECT_FALSE(red(pixelAtUnits(*s, 0.5f, -10.0f)));
    EXPECT_FALSE(red(pixelAtUnits(*s, 0.0f, -11.0f)));
}

// Forces from 600 kN at the head to -1000 kN at the toe over a null layer of 4 m, a clay of 30 m
// that reaches below the 20 m pile and a sand below that. The picture is read in units worked
// out by hand: the value axis symmetric at 1.5 times the largest magnitude, -1500 to 1500 kN;
// the elevations 0 to -20 m with 0.1 of the height above in the ratio 0.6 to 0.4 below, from
// -20 - 0.04 x 20 / 0.9 to 0.06 x 20 / 0.9; the box from -1500 + 0.25 x 1500 to 1500 - 0.1 x 1500.
TEST_F(SinglePileAxial, TheTransferPlotScalesToItsLargestForceOverTheLayersDownToTheToe) {
    NE = 10;
    PL = 20;
    PILETOPRL = 0;
    for (int i = 1; i <= 11; ++i) PILEAXLFC(i) = 600.0 - 160.0 * (i - 1);
    LAYERNO = 3;
    const double thickness[] = {4, 30, 5};
    const int types[] = {1, 2, 3};
    const int clay = IGrRGB(0, 160, 0), sand = IGrRGB(0, 0, 200);
    const int colours[] = {IGrRGB(10, 20, 30), clay, sand};
    for (int l = 1; l <= 3; ++l) {
        LAYERTHK(l) = thickness[l - 1];
        LAYERTYPE(l) = types[l - 1];
        LAYERCOLOR(l) = colours[l - 1];
    }
    AXIALLOADTRANSFERRESULTSPLOT();
    const plat::Surface* s = field(145, 1187).control->drawnImage();
    ASSERT_TRUE(s);
    IGrArea(0, 0, 1, 1);
    IGrUnits(-1500.0f, -20.0f - 0.8f / 0.9f, 1500.0f, 1.2f / 0.9f);
    const int white = IGrRGB(255, 255, 255), magenta = IGrRGB(131, 0, 131);
    const auto red = [](int p) { return (p & 255) > 200 && ((p >> 8) & 255) < 60 && ((p >> 16) & 255) < 60; };
    // A red disc at every node, the curve in dark magenta between them.
    for (int i = 1; i <= 11; ++i) {
        const float x = static_cast<float>(PILEAXLFC(i)), y = -2.0f * static_cast<float>(i - 1);
        EXPECT_TRUE(red(pixelAtUnits(*s, x, y))) << i;
        if (i < 11) {
            EXPECT_TRUE(colourNearUnits(*s, x - 80.0f, y - 1.0f, magenta)) << i;
        }
    }
    // The bands right of the curve, inside the box: the null layer white, the clay down to the
    // toe and not below it, the sand not at all.
    const float x = 1250.0f;
    EXPECT_TRUE(colourNearUnits(*s, x, -2.0f, white));
    EXPECT_FALSE(colourNearUnits(*s, x, -2.0f, colours[0]));
    for (float y : {-4.5f, -10.5f, -19.7f}) EXPECT_TRUE(colourNearUnits(*s, x, y, clay)) << y;
    EXPECT_FALSE(colourNearUnits(*s, x, -20.5f, clay));
    for (float y : {-4.5f, -19.7f, -20.5f}) EXPECT_FALSE(colourNearUnits(*s, x, y, sand)) << y;
    EXPECT_EQ(LAYERCOLOR(1), colours[0]);
}

TEST_F(SinglePileAxial, TheCurveScalesByItsLaddersAndWritesTheCapacities) {
    curveplot::Extent settlements;
    settlements.add(0, 0);
    settlements.add(20, 1000);
    const curveplot::Scale s = psCurvesScale(settlements);
    EXPECT_FLOAT_EQ(s.STICKDX, 0.25f);
    EXPECT_EQ(s.xTicks[0].count, 80);
    EXPECT_EQ(s.xTicks[1].count, 16);
    EXPECT_EQ(s.xTicks[2].count, 8);
    EXPECT_FLOAT_EQ(s.xTicks[2].first + 0 * s.xTicks[2].step, 2.5f);
    EXPECT_FLOAT_EQ(s.STICKDY, 25.0f);
    EXPECT_EQ(s.yTicks[0].count, 44);
    EXPECT_EQ(s.yTicks[1].count, 9);
    EXPECT_EQ(s.yTicks[2].count, 5);
    curveplot::Extent origin;
    origin.add(0, 0);
    EXPECT_FLOAT_EQ(psCurvesScale(origin).frame.YT, 50.0f);
    // Ticks on both axes are reached by adding the step in single precision: 0..4 mm under
    // 4 kN takes the steps 0.075 and 0.05, and the eleventh small ticks stand at ten additions,
    // 0.74999994 and 0.50000006, where ten times the step gives 0.75 and 0.5.
    curveplot::Extent small;
    small.add(0, 0);
    small.add(4, 4);
    const curveplot::Scale t = psCurvesScale(small);
    EXPECT_FLOAT_EQ(t.STICKDX, 0.075f);
    EXPECT_FLOAT_EQ(t.STICKDY, 0.05f);
    EXPECT_EQ(t.xTicks[0].at(11), 0.74999994f);
    EXPECT_EQ(t.yTicks[0].at(11), 0.50000006f);

    EXPECT_EQ(psCapacityText(1234.56f, 0.0f),
              "Ultimate Shaft Resistance (kN)             =     1234.6\r"
              "Ultimate End Bearing Resistance (kN)  =        0.0\r"
              "Ultimate Axial Pile Capacity (kN)           =     1234.6");

    // No steps: one magenta disc at the origin, put into the picture.
    LOADPSCURVEDIALOG();
    EXPECT_TRUE(anywhere(PICTUREBITMAPS.SETTLEMENTBITMAP, IGrRGB(255, 0, 255)));
}

// A point count outside the table's 0..500: a negative one leaves the curve its point at the
// origin, one past the capacity ends the curve at the table's point 500.
TEST_F(SinglePileAxial, ACurveCountOutsideTheTableKeepsTheOriginAndStopsAtTheLastPoint) {
    const int magenta = IGrRGB(255, 0, 255);
    LOADVER = 100;
    for (int i = 1; i <= 500; ++i) LOADFACTORAXLC(i) = 0.01 * i, VDISPHEADC(i) = 0.0001 * i;
    for (int count : {-1, -7}) {
        NUMLOADAXLC = count;
        LOADPSCURVEDIALOG();
        EXPECT_TRUE(near(PICTUREBITMAPS.SETTLEMENTBITMAP, 0, 0, magenta)) << count;
    }
    // Point 500: 50 mm under 500 kN, the right end of the box.
    NUMLOADAXLC = 501;
    LOADPSCURVEDIALOG();
    EXPECT_TRUE(near(PICTUREBITMAPS.SETTLEMENTBITMAP, 50, 500, magenta));
}

TEST_F(SinglePileAxial, TheCapacitiesStandInABoxOfTheColourDrawnBeforeThem) {
    MAXENDBEARINGC = 850.0;
    const std::vector<double> load{0, 200, 400, 600, 800, 1000}, settlement{0, 0.001, 0.0025, 0.0045, 0.008, 0.015};
    PSCURVESPLOT(load, settlement, 6);
    curveplot::Extent extent;
    for (std::size_t i = 0; i < load.size(); ++i)
        extent.add(1000.0f * static_cast<float>(settlement[i]), static_cast<float>(load[i]));
    const plotframe::Frame& f = psCurvesScale(extent).frame;
    // The block's rectangle; its first line's box starts at the top left corner.
    const float Cx = (f.XMINGR + f.XMAXGR) / 2, Dx = 0.45f * (f.XMINGR + f.XMAXGR), Cy = (f.YMINGR + f.YMAXGR) / 2;
    const float left = Cx + 0.1f * (f.XMAXGR - Cx), right = Dx + 0.9f * (f.XMAXGR - Dx);
    const float bottom = f.YMINGR + 0.1f * (Cy - f.YMINGR), top = f.YMINGR + 0.5f * (Cy - f.YMINGR);
    const plat::Surface& picture = *field(144, 1181).control->drawnImage();
    const int box = GrState.colours.palette[208], text = GrState.colours.palette[150];
    EXPECT_EQ(pixelAtUnits(picture, left + 0.01f * (right - left), top - 0.02f * (top - bottom)), box);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, inText = 0;
    IGrUnitsToPixels(left, top, x1, y1, 1);
    IGrUnitsToPixels(right, bottom, x2, y2, 1);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) inText += picture.pixel(x, y) == text;
    EXPECT_GT(inText, 100);
}

}  // namespace
