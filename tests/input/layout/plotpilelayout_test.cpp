// The layout plot in picture 1141 of dialog 185, checked by its pixels: where the labels land,
// their colours, the corner arrows and the state the routine leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "input/inputstate.h"
#include "input/layout/pilepositiondialog.h"
#include "input/layout/plotpilelayout.h"
#include "model/inputpara.h"
#include "tests/harness/errorreports.h"
#include "tests/input/layoutfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/view/dialogview.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "platform/drawing/surface.h"
#include "toolkit/dialogs/table/dialogrecord.h"

namespace {

constexpr int Plot = 185, Picture = 1141, Panel = 182;
constexpr int red = 0x0000FF, blue = 0xFF0000;

class LayoutPlot : public LayoutDialogs {
protected:
    static Point chosenLabel(int pile) {
        choose(Panel, 1078, pile);
        PLOTPILELAYOUT();
        return centreOf(Plot, Picture, red);
    }
    static int width() { return fieldClientArea(fieldOf(Plot, Picture)).width; }
    static int height() { return fieldClientArea(fieldOf(Plot, Picture)).height; }
};

TEST_F(LayoutPlot, OnePileAtTheOriginStandsInTheMiddleOfAPlanOfOneMetreEachWay) {
    rowOfPiles(1);
    LOADPILEPOSLIST();
    const Point p = chosenLabel(1);
    // The plot area spans 10 % to 90 % of the picture; -1..1 puts the origin in its middle.
    EXPECT_NEAR(p.x, width() / 2.0, width() * 0.03);
    EXPECT_NEAR(p.y, height() / 2.0, height() * 0.04);
    EXPECT_EQ(CURRENTITEMNUM, 1);
    EXPECT_EQ(DialogTable.currentDialogId, Panel);
    EXPECT_EQ(WInfoGraphics(3), 24);

    // No piles: the same range, and nothing reported.
    PILEN = 0;
    PLOTPILELAYOUT();
    EXPECT_EQ(WInfoError(1), 0);
}

TEST_F(LayoutPlot, ZGrowsDownThePlanAndXToTheRight) {
    // Pile 1 at (-1.8, -1.8), pile 4 at (1.8, 1.8).
    const Point first = chosenLabel(1), fourth = chosenLabel(4);
    ASSERT_GE(first.x, 0);
    EXPECT_GT(fourth.y, first.y + height() / 4.0);
    EXPECT_GT(fourth.x, first.x + width() / 4.0);
}

TEST_F(LayoutPlot, TheChosenLabelIsRedTheOthersBlueAndNoneRedWithoutAChoice) {
    chosenLabel(2);
    const Point others = centreOf(Plot, Picture, blue);
    EXPECT_GE(others.x, 0);
    EXPECT_GE(centreOf(Plot, Picture, red).x, 0);
    for (int stale : {0, 7}) {
        EXPECT_LT(chosenLabel(stale).x, 0) << stale;
        EXPECT_EQ(CURRENTITEMNUM, 0) << stale;
    }
}

// Without the pile list panel the plot says so through the toolkit, and reads the list of the
// plot's own dialog instead, which has none: the pile chosen before the panel went stays chosen
// and red, for the pile dialogs to open on.
TEST_F(LayoutPlot, WithoutThePanelThePlotReportsItAndKeepsThePileChosen) {
    chosenLabel(2);
    ASSERT_EQ(CURRENTITEMNUM, 2);
    WDialogSelect(Panel);
    WDialogUnload();
    ErrorReports reports;
    PLOTPILELAYOUT();
    const std::vector<std::pair<int, std::string>> seen = reports.take();
    EXPECT_NE(std::find(seen.begin(), seen.end(), std::pair<int, std::string>(1008, "WDialogSelect")), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), std::pair<int, std::string>(1006, "WDialogGetMenu")), seen.end());
    EXPECT_EQ(CURRENTITEMNUM, 2);
    EXPECT_GE(centreOf(Plot, Picture, red).x, 0);
    EXPECT_GE(centreOf(Plot, Picture, blue).x, 0);
}

TEST_F(LayoutPlot, TheArrowsStayInTheCornerAndTwoCallsGiveOnePicture) {
    // A point on each arrow's shaft, in the picture's own fractions (y up).
    auto arrowsAt = [&] {
        const int x = static_cast<int>(0.075 * width()), y = static_cast<int>((1 - 0.965) * height());
        EXPECT_EQ(drawnPixel(Plot, Picture, x, y), red);
        const int zx = static_cast<int>(0.025 * width()), zy = static_cast<int>((1 - 0.915) * height());
        EXPECT_EQ(drawnPixel(Plot, Picture, zx, zy), blue);
    };
    IGrTextOption(3, 1);
    PLOTPILELAYOUT();
    arrowsAt();
    EXPECT_EQ(WInfoGraphics(103), 1);
    const std::vector<int> once = pixelsOf(Plot, Picture);
    PLOTPILELAYOUT();
    EXPECT_EQ(pixelsOf(Plot, Picture), once);

    // Far larger, shifted layouts, and graphics units left behind by another picture.
    rowOfPiles(300);
    IGrUnits(-50, -50, 50, 50);
    PLOTPILELAYOUT();
    arrowsAt();
}

// The plot goes into dialog 185's picture also when that dialog was not loaded: another
// dialog's picture 1141 (that of dialog 133) is never drawn over.
TEST_F(LayoutPlot, WithoutItsDialogLoadedThePlotStillGoesIntoIt) {
    WDialogSelect(Plot);
    WDialogUnload();
    WDialogLoad(133);
    WDialogSelect(133);
    PLOTPILELAYOUT();
    EXPECT_EQ(WInfoError(1), 0);
    ASSERT_NE(findDialogById(Plot), nullptr);
    EXPECT_GE(centreOf(Plot, Picture, blue).x, 0);
    EXPECT_EQ(WInfoDrawable(2), Picture);
    EXPECT_EQ(GrState.target.dialogSlot, slotOf(findDialogById(Plot)));
    EXPECT_EQ(fieldOf(133, Picture).control->drawnImage(), nullptr);
}

// The variant for the 3D pane's picture (dialog 181) draws a second X scale: its ticks inside
// along Z = 0 and its numbers in the margin above the plot, where nothing else is drawn.
TEST_F(LayoutPlot, TheMainWindowVariantHasASecondXScaleAlongZeroNumberedAbove) {
    constexpr int Pane = 181, PanePicture = 1518;
    WDialogLoad(Pane);
    PLOTPILELAYOUTMAINWINDOW();
    EXPECT_EQ(WInfoError(1), 0);
    const plat::Surface& s = *fieldOf(Pane, PanePicture).control->drawnImage();
    const int w = s.width(), h = s.height();
    // Piles at +-1.8 m: X and Z run from -2.8 to 2.8 over 7.5 % to 92.5 % of the picture; ticks
    // every 0.5 m, 1/80 of the plot's height long.
    const auto column = [&](double x) { return static_cast<int>((0.075 + 0.85 * (x + 2.8) / 5.6) * w); };
    const int zeroRow = h / 2, tick = static_cast<int>(0.85 * h / 80);
    ASSERT_GE(tick, 4);
    const auto blackIn = [&](int x1, int x2, int y1, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += s.pixel(x, y) == 0;
        return n;
    };
    for (double x : {-1.0, 1.0, 2.5}) {
        const int c = column(x);
        EXPECT_GE(blackIn(c - 1, c + 1, zeroRow + 1, zeroRow + tick - 1), tick - 2) << x;
        EXPECT_EQ(blackIn(c - 1, c + 1, zeroRow - tick, zeroRow - 2), 0) << x << ": the ticks point down";
    }
    // The numbers above the plot: ink over the middle of the top margin.
    EXPECT_GT(blackIn(column(-0.5), column(0.5), 0, static_cast<int>(0.075 * h) - 1), 10);
}

}  // namespace
