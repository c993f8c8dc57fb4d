// The results plot: its ranges and steps worked by hand, and the picture drawn into a memory
// bitmap as the shell draws it: soil bands, null layers, curve colours and markers, unticked
// piles, and Min and Max over every pile; the pile colours and markers.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "results/dialog/openresultsplotdialog.h"
#include "results/dialog/plotframe.h"
#include "results/dialog/resultquantity.h"
#include "results/dialog/resultsplot.h"
#include "tests/results/dialog/resultsdialogfixture.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/dialogrecord.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/screen/elementrecorder.h"

using plotframe::Frame;

namespace {

constexpr int White = 16777215, Grey = 60 + 256 * 60 + 65536 * 60;

TEST(ResultsPlotScale, StepsFollowTheLargestValueAndTheDeepestToe) {
    struct Case {
        float largest, yt, yb;
        float xmingr, xl, xr, stickdx, stickdy;
    };
    const Case cases[] = {
        // All zero: -1..1, box -0.75..0.9, target 1.65 / 70 = 0.0236.
        {0, 0, -25, -1, -0.75f, 0.9f, 0.01f, 0.2f},
        // 20 mm: 30 either way, box -22.5..27, target 0.707.
        {20, 0, -25, -30, -22.5f, 27, 0.5f, 0.2f},
        // 100 kN.m: box -112.5..135, target 3.54.
        {100, 0, -25, -150, -112.5f, 135, 2.5f, 0.2f},
        // 12 m piles under level 5: a hundredth of 12 m is below 0.2.
        {0, 5, -7, -1, -0.75f, 0.9f, 0.01f, 0.1f},
        // 20 m: a hundredth is the threshold 0.2 itself, compared in double precision.
        {0, 0, -20, -1, -0.75f, 0.9f, 0.01f, 0.2f},
        // 600 m: above the last threshold.
        {0, 0, -600, -1, -0.75f, 0.9f, 0.01f, 5},
    };
    for (const auto& c : cases) {
        const ResultsPlotScale s = resultsPlotScale(c.largest, c.yt, c.yb);
        EXPECT_FLOAT_EQ(s.frame.XMINGR, c.xmingr) << c.largest;
        EXPECT_FLOAT_EQ(s.frame.XMAXGR, -c.xmingr) << c.largest;
        EXPECT_FLOAT_EQ(s.frame.XL, c.xl) << c.largest;
        EXPECT_FLOAT_EQ(s.frame.XR, c.xr) << c.largest;
        EXPECT_EQ(s.STICKDX, c.stickdx) << c.largest;
        EXPECT_EQ(s.STICKDY, c.stickdy) << c.yb;
    }
}

class ResultsPlot : public ResultsDialog {
protected:
    // A null fill of 5 m, 10 m of clay and 30 m of sand, deeper than the piles.
    static void soil() {
        LAYERNO = 3;
        const int types[3] = {1, 2, 3};
        const double thickness[3] = {5, 10, 30};
        const int colours[3] = {IGrRGB(10, 20, 30), IGrRGB(236, 232, 156), IGrRGB(97, 245, 139)};
        for (int l = 1; l <= 3; ++l) {
            LAYERTYPE(l) = types[l - 1];
            LAYERTHK(l) = thickness[l - 1];
            LAYERCOLOR(l) = colours[l - 1];
        }
    }
    static double fieldNumber(int id) {
        WDialogSelect(140);
        double v = 0;
        WDialogGetDouble(id, v);
        return v;
    }
};

TEST_F(ResultsPlot, BandsFillTheBoxDownToTheDeepestToeAndANullLayerIsWhiteAndKeepsItsColour) {
    group(2, 25);
    soil();
    OPENRESULTSPLOTDIALOG();
    draw(1);
    EXPECT_EQ(WInfoError(1), 0);
    // Away from the curves at 0, the grid lines, the legend and the labels.
    EXPECT_EQ(pixelAt(-0.45f, -2.5f), White);
    EXPECT_NE(LAYERCOLOR(1), White);
    EXPECT_EQ(pixelAt(-0.45f, -11), IGrRGB(236, 232, 156));
    EXPECT_EQ(pixelAt(-0.45f, -21), IGrRGB(97, 245, 139));
    // The sand is cut at the toes: below them the bottom margin stays white.
    EXPECT_EQ(pixelAt(-0.45f, -25.6f), White);
    // A thin profile: the last layer reaches down to the toes.
    LAYERTHK(3) = 1;
    draw(1);
    EXPECT_EQ(pixelAt(-0.45f, -24.5f), IGrRGB(97, 245, 139));
}

TEST_F(ResultsPlot, TicksAcrossOutsideTheBoxAreNotDrawn) {
    // 20 mm under a pile-top level of 1: the box runs from -22.5 and the large ticks are every
    // 5 mm, reaching 0.25 x 25 / 9 x 0.6 = 0.42 m above it. The one at -20 stands; the one at
    // -25 would stand in the left margin and is skipped.
    group(1, 25, 1);
    soil();
    for (int n = 1; n <= 11; ++n) DISPUW(1, n) = 0.02;
    OPENRESULTSPLOTDIALOG();
    draw(1);
    EXPECT_TRUE(near(-20, 1.3f, Grey));
    EXPECT_FALSE(near(-25, 1.3f, Grey));
}

// Every tick is drawn solid, also the large ticks after the first one's dotted grid line: the
// only dotted lines are the grid lines across the box.
TEST_F(ResultsPlot, EveryTickIsSolidAndOnlyTheGridLinesAreDotted) {
    group(1, 25);
    soil();
    OPENRESULTSPLOTDIALOG();
    struct Drawn {
        int type;
        float length;  // pixels
    };
    std::vector<Drawn> lines;
    ElementRecorder::start();
    ElementRecorder::answer([&](ElementRecorder::Channel channel, int element) {
        if (channel != ElementRecorder::Screen || element != GraphicsElementCode::Line) return;
        const ElementCellsType& c = ElementCells;
        lines.push_back({GrState.lines.type, std::hypot(c.fx[1] - c.fx[0], c.fy[1] - c.fy[0])});
    });
    draw(1);
    ElementRecorder::stop();
    // The picture is some 500 pixels across: grid lines span the box, ticks are a few pixels.
    int dotted = 0, solidShort = 0;
    for (const Drawn& d : lines) {
        if (d.type == 1) {
            ++dotted;
            EXPECT_GT(d.length, 100) << "a dotted tick";
        } else if (d.length < 30) {
            ++solidShort;
        }
    }
    // 13 elevation grid lines (0 to -24 every 2 m) and 17 value grid lines (-0.7 to 0.9).
    EXPECT_EQ(dotted, 13 + 17);
    EXPECT_GT(solidShort, 100);
}

TEST_F(ResultsPlot, CurvesTakeTheirPileColourAndUntickedPilesDrawNothing) {
    // Pile j bends to j mm all along: its curve is the line x = j.
    group(11, 25);
    soil();
    for (int j = 1; j <= 11; ++j)
        for (int n = 1; n <= 11; ++n) DISPUW(j, n) = 0.001 * j;
    OPENRESULTSPLOTDIALOG();
    draw(1);
    // Between nodes (2.5 m apart), below the legend: pile 11 black like pile 1, pile 2 red.
    EXPECT_TRUE(near(11, -21.25f, 0));
    EXPECT_TRUE(near(1, -21.25f, 0));
    EXPECT_TRUE(near(2, -21.25f, IGrRGB(255, 0, 0)));
    // Pile 2 unticked: its curve goes, the others stay.
    WGridPutCellCheckBox(1319, 1, 2, 0);
    draw(1);
    EXPECT_FALSE(near(2, -21.25f, IGrRGB(255, 0, 0)));
    EXPECT_TRUE(near(11, -21.25f, 0));
}

TEST(ResultsPlotPiles, ColoursRepeatByTensUpToPile100AndMarkersRunInThreeStretches) {
    struct Case {
        int pile, colour, marker;
    };
    const Case cases[] = {
        {1, 0, 3},          {2, 255, 4},    {7, 16711808, 9}, {8, 64, 13},   {10, 4194432, 15},
        {11, 0, 16},        {35, 4210816, 40}, {36, 16711680, 2},    {82, 255, 48}, {83, 10485760, 49},
        {100, 4194432, 66}, {101, 0, 67},   {250, 0, 216},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resultsCurveColour(c.pile), c.colour) << c.pile;
        EXPECT_EQ(resultsMarkerType(c.pile), c.marker) << c.pile;
    }
}

TEST_F(ResultsPlot, TheLegendStandsInTheUpperQuarterOnTheRightWhereverTheCurvesRun) {
    group(3, 25);
    soil();
    // Every pile down the legend's own place at 29.25; pile 2's toe keeps the axis at 60.
    for (int j = 1; j <= 3; ++j)
        for (int n = 1; n <= 11; ++n) BMUV(j, n) = 29.25;
    BMUV(2, 11) = -40;
    OPENRESULTSPLOTDIALOG();
    draw(4);
    EXPECT_EQ(WInfoError(1), 0);
    // The box runs from -45 to 54 and from 0 down to -25: the marker column at (XL + 3 XR) / 4
    // = 29.25, the first row at (3 YT + YB) / 4 - (YT - YB) / 50 = -6.75, its line 6.6 either
    // side, over the curves, in pile 1's black.
    const Frame f = resultsPlotScale(40, 0, -25).frame;
    ASSERT_FLOAT_EQ((f.XL + 3 * f.XR) / 4, 29.25f);
    EXPECT_TRUE(near(26.0f, -6.75f, 0));
    EXPECT_TRUE(near(32.5f, -6.75f, 0));
    // Nothing moves to the upper left corner.
    const float half = (f.XR - f.XL) / 15;
    EXPECT_FALSE(near(f.XL + 0.7f * half, -6.75f, 0));
}

TEST_F(ResultsPlot, NoPileTickedDrawsNoCurveButMinAndMaxCoverEveryPile) {
    group(3, 25);
    soil();
    for (int n = 1; n <= 11; ++n) {
        BMUV(2, n) = -40;
        BMUV(3, n) = 25;
    }
    OPENRESULTSPLOTDIALOG();
    for (int j = 1; j <= 3; ++j) WGridPutCellCheckBox(1319, 1, j, 0);
    draw(4);
    EXPECT_EQ(WInfoError(1), 0);
    // The value axis still spans 60 either way; no curve at -40 or 25, no legend line.
    EXPECT_FALSE(near(-40, -21.25f, IGrRGB(255, 0, 0)));
    EXPECT_FALSE(near(25, -21.25f, IGrRGB(0, 0, 160)));
    // The first legend row would run from 29.25 - 6.6 to 29.25 + 6.6 at -6.75.
    EXPECT_EQ(pixelAt(26.25f, -6.75f), IGrRGB(236, 232, 156));
    EXPECT_EQ(fieldNumber(1258), -40);
    EXPECT_EQ(fieldNumber(1259), 25);
}

// Min and Max are the extremes of the values plotted, in millimetres rounded to single
// precision, not the double values the project holds.
TEST_F(ResultsPlot, MinAndMaxAreThePlottedValuesInSinglePrecision) {
    group(2, 25);
    soil();
    DISPUW(1, 3) = 0.0123456789;
    DISPUW(2, 5) = -0.0098765432;
    OPENRESULTSPLOTDIALOG();
    draw(1);
    EXPECT_EQ(fieldNumber(1259), static_cast<double>(12.3456789f));
    EXPECT_EQ(fieldNumber(1258), static_cast<double>(-9.8765432f));
    // A resultant of 0.7 and 2.6 mm: the single root of the single sum of the squares,
    // 2.6925821, where the root of the double values rounded once would be 2.6925824.
    DISPUW(1, 3) = 0.0007;
    DISPUV(1, 3) = 0.0026;
    DISPUW(2, 5) = 0;
    draw(3);
    EXPECT_EQ(fieldNumber(1259), static_cast<double>(2.69258213f));
}

// The largest results a project file takes, displacements of 1E+30 m: the resultant Uxz
// (1.414E+33 mm) is formed without squaring in single precision, so its Min, Max and the axis
// labels read finite numbers.
TEST_F(ResultsPlot, TheLargestResultsAFileTakesReadAsFiniteNumbers) {
    group(2, 25);
    soil();
    for (int n = 1; n <= 11; ++n) {
        DISPUW(1, n) = DISPUV(1, n) = 1.0E+30;
        DISPUW(2, n) = -2.5;
    }
    OPENRESULTSPLOTDIALOG();
    for (int k : {1, 3}) {
        SCOPED_TRACE(k);
        ElementRecorder::start();
        draw(k);
        std::string texts;
        for (const RecordedElement& e : ElementRecorder::elements())
            if (e.channel == ElementRecorder::Screen && e.code == GraphicsElementCode::Text)
                texts += std::string(vl::trimmed(e.text.text)) + "|";
        ElementRecorder::stop();
        EXPECT_EQ(WInfoError(1), 0);
        const double largest = k == 3 ? std::hypot(1.0E+33, 1.0E+33) : 1.0E+33;
        EXPECT_NEAR(fieldNumber(1259), largest, 1e-4 * largest);
        EXPECT_EQ(fieldNumber(1258), k == 3 ? 2500.0 : -2500.0);
        for (int id : {1258, 1259}) EXPECT_EQ(field(id).text.find("Inf"), std::string::npos) << field(id).text;
        EXPECT_EQ(texts.find("Inf"), std::string::npos) << texts;
        EXPECT_EQ(texts.find("NaN"), std::string::npos) << texts;
    }
}

// Each quantity's plot writes its numbers, its two axis titles and its legend, and no other text.
TEST_F(ResultsPlot, EachQuantityWritesItsNumbersAxisTitlesAndLegendAlone) {
    group(2, 25);
    OPENRESULTSPLOTDIALOG();
    for (int k = 1; k <= RESULTQUANTITYCOUNT; ++k) {
        ElementRecorder::start();
        draw(k);
        std::set<std::string> words;
        for (const RecordedElement& e : ElementRecorder::elements()) {
            if (e.channel != ElementRecorder::Screen || e.code != GraphicsElementCode::Text) continue;
            const std::string text(vl::trimmed(e.text.text));
            char* end = nullptr;
            std::strtod(text.c_str(), &end);
            if (end == text.c_str() || *end != '\0') words.insert(text);
        }
        ElementRecorder::stop();
        EXPECT_EQ(words, (std::set<std::string>{std::string(resultQuantity(k)->axisTitle), "Elevation (m)", "Pile   1",
                                                "Pile   2"}))
            << k;
    }
}

}  // namespace
