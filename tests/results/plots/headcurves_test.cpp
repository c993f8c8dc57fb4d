// The pile-head curves dialog 143 and its plot, drawn into the shell's bitmap and copied into
// picture 1221: the kinds' ink, the axes kept across piles, the set-up's menu and options, a
// pile menu without a pile and a missing bitmap; the table of the curves in dialog 180.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "input/inputstate.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "platform/drawing/fonts.h"
#include "results/plots/hycurvesplot.h"
#include "results/plots/loadhycurvedialog.h"
#include "results/tables/showhycurveresultstable.h"
#include "tests/results/resultcurvesfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/fieldpreparation.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/screen/elementrecorder.h"
#include "toolkit/graphics/state/grarea.h"

namespace {

constexpr int Blue = 16711680, Brown = 16512;

class HeadCurves : public ResultCurves {
protected:
    static int bitmap() { return PICTUREBITMAPS.HEADCURVEBITMAP; }
    static void choosePile(int pile) {
        WDialogSelect(143);
        WDialogPutOption(1325, pile);
    }
    static int chosenPile() {
        WDialogSelect(143);
        return chosenItemNumber(1325);
    }
    static int optionOn(int id) {
        WDialogSelect(143);
        return checkBoxState(id);
    }
    // Pile 1's compression curve half-way between points 37 and 38, away from its markers;
    // the tension and torsion curves of pile 1 half-way along.
    static bool compressionOfPile1() { return near(bitmap(), compressionX(1, 37.5f), compressionY(1, 37.5f), Blue); }
    static bool tensionOfPile1() { return near(bitmap(), 5, 400, Brown); }
    static bool torsionOfPile1() { return near(bitmap(), 0.001f, 150, Blue); }
    // The margins with the ticks' labels and the titles, left of the box (0.075 w) and below
    // it (0.925 h), clear of the markers at its edges and of those of the curves' first points
    // in its bottom left corner.
    static std::vector<int> margins() {
        WDialogSelect(143);
        const int w = WInfoDialogField(1221, 3), h = WInfoDialogField(1221, 4);
        const std::vector<int> all = pixels(bitmap());
        std::vector<int> kept;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (x < 0.075 * w - 8 || (y > 0.925 * h + 5 && x > 0.075 * w + 12)) kept.push_back(all[y * w + x]);
        return kept;
    }
};

TEST_F(HeadCurves, AxialKindDrawsBlueCompressionAndBrownTensionTheTorsionKindOnlyBlue) {
    headCurves(3);
    LOADHYCURVEDIALOG();
    HYCURVESPLOT(1);
    EXPECT_TRUE(compressionOfPile1());
    EXPECT_TRUE(tensionOfPile1());
    // The field shows the bitmap pixel for pixel.
    WDialogSelect(143);
    const int w = WInfoDialogField(1221, 3), h = WInfoDialogField(1221, 4);
    const std::vector<int> drawn = pixels(bitmap());
    for (int y : {h / 3, h / 2})
        for (int x : {w / 4, w / 2}) EXPECT_EQ(fieldPixel(143, 1221, x, y), drawn[y * w + x]);

    HYCURVESPLOT(2);
    EXPECT_TRUE(torsionOfPile1());
    EXPECT_FALSE(anywhere(bitmap(), Brown));
    // Any other kind draws the torsion curve.
    HYCURVESPLOT(3);
    EXPECT_TRUE(torsionOfPile1());
    EXPECT_FALSE(anywhere(bitmap(), Brown));
}

// The texts of a picture in the order drawn, without their trailing blanks.
std::vector<std::string> textsDrawn(int kind) {
    ElementRecorder::start();
    HYCURVESPLOT(kind);
    std::vector<std::string> texts;
    for (const RecordedElement& e : ElementRecorder::elements())
        if (e.channel == ElementRecorder::Screen && e.code == GraphicsElementCode::Text)
            texts.push_back(std::string(vl::trimmed(e.text.text)));
    ElementRecorder::stop();
    return texts;
}

TEST_F(HeadCurves, TitlesTickLabelsAndLegendsOfBothKinds) {
    headCurves(3);
    LOADHYCURVEDIALOG();
    // Pile 1's compression runs to 37 mm and 2000 kN: large ticks every 7.5 mm from 7.5 by
    // "(F8.2)", every 250 kN from 0 by "(F9.1)", each centred in its field; the legend's pile
    // number by "(I3)".
    EXPECT_EQ(textsDrawn(1),
              (std::vector<std::string>{"  7.50", " 15.00", " 22.50", " 30.00", "Pile Head Settlement (mm)",
                                        "Pile Axial Load Settlement Curves",
                                        "   0.0", "  250.0", "  500.0", "  750.0", " 1000.0", " 1250.0", " 1500.0",
                                        " 1750.0", " 2000.0",
                                        "Axial Force at Pile Head (kN)", "Pile   1 - Compression",
                                        "Pile   1 - Tension"}));
    // Twists to 0.002 rad by "(ES9.2)", torques to 300 kN.m (the axis to 330) every 75.
    EXPECT_EQ(textsDrawn(2), (std::vector<std::string>{"5.00E-04", "1.00E-03", "1.50E-03", "2.00E-03",
                                                       "Pile Head Rotation (Rad)", "Pile Torque Rotation Curves",
                                                       "   0.0", "  75.0", "  150.0", "  225.0", "  300.0",
                                                       "Torque at Pile Head (kN.m)", "Pile   1 - Torsion"}));

    // The legend's markers at five eighths of the box across, 0.23 and 0.20 of the picture up.
    HYCURVESPLOT(1);
    curveplot::Extent e;
    e.add(0, 0);
    e.add(37, 2000);
    const plotframe::Frame f = headCurvesScale(e).frame;
    const float XMARK = 0.375f * f.XL + 0.625f * f.XR, height = f.YMAXGR - f.YMINGR;
    EXPECT_TRUE(near(bitmap(), XMARK, f.YMINGR + 0.23f * height, Blue));
    EXPECT_TRUE(near(bitmap(), XMARK, f.YMINGR + 0.20f * height, Brown));
    EXPECT_FALSE(near(bitmap(), XMARK, f.YMINGR + 0.215f * height, Blue));
}

// Both axis lines start at the box's lower left corner: the one along the bottom runs right, the
// one up the left side runs up. Each is the last line before its axis title.
TEST_F(HeadCurves, TheAxisLinesRunFromTheLowerLeftCornerOfTheBox) {
    headCurves(3);
    LOADHYCURVEDIALOG();
    ElementRecorder::start();
    HYCURVESPLOT(1);
    std::vector<RecordedElement> axisLines;
    const RecordedElement* line = nullptr;
    for (const RecordedElement& e : ElementRecorder::elements()) {
        if (e.channel != ElementRecorder::Screen) continue;
        if (e.code == GraphicsElementCode::Line) line = &e;
        const bool title = e.code == GraphicsElementCode::Text &&
                           (vl::trimmed(e.text.text) == "Pile Head Settlement (mm)" ||
                            vl::trimmed(e.text.text) == "Axial Force at Pile Head (kN)");
        if (title && line) axisLines.push_back(*line);
    }
    ElementRecorder::stop();
    ASSERT_EQ(axisLines.size(), 2u);
    const ElementCellsType& along = axisLines[0].cells;
    const ElementCellsType& up = axisLines[1].cells;
    EXPECT_EQ(along.fy[0], along.fy[1]);
    EXPECT_LT(along.fx[0], along.fx[1]);
    // Device y counts up from the bottom edge; both start at one corner.
    EXPECT_EQ(up.fx[0], up.fx[1]);
    EXPECT_LT(up.fy[0], up.fy[1]);
    EXPECT_EQ(std::pair(up.fx[0], up.fy[0]), std::pair(along.fx[0], along.fy[0]));
}

TEST_F(HeadCurves, AnotherPileChangesTheCurvesNotTheAxes) {
    headCurves(3);
    LOADHYCURVEDIALOG();
    HYCURVESPLOT(1);
    const std::vector<int> before = margins();
    EXPECT_TRUE(compressionOfPile1());

    choosePile(2);
    HYCURVESPLOT(1);
    EXPECT_EQ(margins(), before);
    // Pile 2 reaches half as far: nothing where pile 1's curve ran, its own curve half-way.
    EXPECT_FALSE(compressionOfPile1());
    EXPECT_TRUE(near(bitmap(), compressionX(2, 37.5f), compressionY(2, 37.5f), Blue));
}

TEST_F(HeadCurves, TheTensionCurveTakesNoPartInTheAxes) {
    headCurves(3);
    LOADHYCURVEDIALOG();
    HYCURVESPLOT(1);
    const std::vector<int> before = margins();
    // Pile 2 lifts to 100 mm, far beyond every compression curve: the axes stay.
    for (int j = 1; j <= HEADCURVEPOINTS; ++j) MODE3DISPTG(2, j) *= 20;
    HYCURVESPLOT(1);
    EXPECT_EQ(margins(), before);
}

TEST_F(HeadCurves, FirstOpeningWithNoOptionOnDrawsTorsionOfPile1AndLeavesTheOptionsOff) {
    headCurves(3);
    WInfoError(1);
    LOADHYCURVEDIALOG();
    // Reading the group with no option on is reported; no option is put on.
    EXPECT_NE(WInfoError(1), 0);
    EXPECT_EQ(optionOn(1227), 0);
    EXPECT_EQ(optionOn(1228), 0);
    EXPECT_EQ(chosenPile(), 1);
    EXPECT_EQ(WInfoDialogField(1232, 6), 3);
    EXPECT_TRUE(torsionOfPile1());
    EXPECT_FALSE(anywhere(bitmap(), Brown));
}

TEST_F(HeadCurves, TheOptionStaysAcrossOpeningsAndTheMenuComesBackToPile1) {
    headCurves(3);
    LOADHYCURVEDIALOG();
    WDialogSelect(143);
    WDialogPutRadioButton(1227);
    choosePile(2);
    HYCURVESPLOT(1);
    EXPECT_FALSE(compressionOfPile1());

    // Closed (hidden) and opened again: the axial option decides, pile 1 is shown.
    WDialogSelect(143);
    WDialogHide();
    LOADHYCURVEDIALOG();
    EXPECT_EQ(optionOn(1227), 1);
    EXPECT_EQ(chosenPile(), 1);
    EXPECT_TRUE(compressionOfPile1());
    EXPECT_TRUE(tensionOfPile1());
}

TEST_F(HeadCurves, TwelvePilesGiveTwelveThreeCharacterEntries) {
    headCurves(12);
    LOADHYCURVEDIALOG();
    const std::vector<std::string>& options = field(143, 1325).options;
    ASSERT_EQ(options.size(), 12u);
    EXPECT_EQ(options[0], "  1");
    EXPECT_EQ(options[9], " 10");
    EXPECT_EQ(options[11], " 12");
}

TEST_F(HeadCurves, APileMenuWithoutAPileOrAMissingBitmapLeavesThePictureAsItIs) {
    headCurves(3);
    LOADHYCURVEDIALOG();
    HYCURVESPLOT(1);
    const std::vector<int> drawn = pixels(bitmap());
    // Typed text that names no pile.
    WDialogSelect(143);
    WDialogPutMenuItem(1325, 0, "x");
    ASSERT_EQ(chosenPile(), 0);
    HYCURVESPLOT(2);
    EXPECT_EQ(pixels(bitmap()), drawn);
    EXPECT_FALSE(SHOWHYCURVERESULTSTABLE());  // nothing to show
    EXPECT_EQ(findDialogById(180), nullptr);

    // Without its bitmap nothing is drawn, not even into the dialog's window.
    const int picture = fieldPixel(143, 1221, 300, 200);
    choosePile(1);
    WBitmapDestroy(PICTUREBITMAPS.HEADCURVEBITMAP);
    PICTUREBITMAPS.HEADCURVEBITMAP = -1;
    HYCURVESPLOT(2);
    WInfoError(1);
    EXPECT_EQ(fieldPixel(143, 1221, 300, 200), picture);
}

TEST_F(HeadCurves, TheTableListsTheChosenPilesCurvesAndASecondCallRefillsIt) {
    headCurves(123);
    MODE3DISPCG(7, 2) = 0.0123456;
    MODE3FORCECG(7, 2) = 1234.567;
    MODE4TWISTG(7, 2) = 0.0012345;
    LOADHYCURVEDIALOG();
    choosePile(7);
    WInfoError(1);  // the set-up's reading of the option group with none on
    EXPECT_TRUE(SHOWHYCURVERESULTSTABLE());
    EXPECT_EQ(WInfoError(1), 0);
    Dialog* table = findDialogById(180);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(DialogTable.currentDialogId, 180);
    EXPECT_EQ(table->record.caption, "Pile Head Load Settlement and Torque Torsion Curves for Pile Number   7");
    const GridRecord& g = grid(180, 1517);
    EXPECT_EQ(g.rowCount, 50);
    ASSERT_EQ(g.columnCount, 6);
    const char* headings[] = {"Pile Settlement (mm)", "Pile Compression (kN)", "Pile Uplift (mm)",
                              "Pile Tension (kN)", "Pile Head Rotation (Rad)", "Pile Head Moment (kN.m)"};
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(g.columnHeader[c].text, headings[c - 1]);
    EXPECT_EQ(cell(180, 1517, 1, 2), "12.3456");
    EXPECT_EQ(cell(180, 1517, 2, 2), "1234.57");
    EXPECT_EQ(cell(180, 1517, 5, 2), "0.00123");
    // Pile 7's curves reach 1/7 of pile 1's: at point 50, 10/7 mm of uplift, 300/7 kN.m.
    EXPECT_EQ(cell(180, 1517, 3, 50), "1.4286");
    EXPECT_EQ(cell(180, 1517, 4, 50), "114.29");
    EXPECT_EQ(cell(180, 1517, 6, 50), "42.86");

    choosePile(123);
    SHOWHYCURVERESULTSTABLE();
    EXPECT_EQ(findDialogById(180), table);
    EXPECT_EQ(table->record.caption, "Pile Head Load Settlement and Torque Torsion Curves for Pile Number 123");
    EXPECT_EQ(cell(180, 1517, 2, 50), "16.26");
}

// Columns of 85, 85, 85, 95, 95 and 100 dialog units of dialog 180 (the template's are 60); the
// table carries the head curves' icon.
TEST_F(HeadCurves, TheTablesColumnsTakeTheirWidthsAndTheTableItsIcon) {
    headCurves(3);
    LOADHYCURVEDIALOG();
    choosePile(2);
    SHOWHYCURVERESULTSTABLE();
    const Dialog& d = dialog(180);
    EXPECT_EQ(d.record.bigIcon, 2052);
    const plat::DialogBaseUnits base = plat::dialogBaseUnits(dialogFont(*d.templ));
    const GridRecord& g = grid(180, 1517);
    ASSERT_EQ(g.columnCount, 6);
    const int units[6] = {85, 85, 85, 95, 95, 100};
    for (int c = 0; c < 6; ++c)
        EXPECT_NEAR(g.columns[c].width, plat::dialogUnitsToPixels(base, 0, 0, units[c], 8).width, 1) << c + 1;
}

}  // namespace
