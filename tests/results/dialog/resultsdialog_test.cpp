// Dialog 140 prepared for the group and for one pile, and its value grid with the pile menu:
// the rows of a pile, the quantities, the pile tabulated, and the headings by unit type.
#include <string>

#include <gtest/gtest.h>

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "results/dialog/loadresultsdialog.h"
#include "results/dialog/openresultsplotdialog.h"
#include "tests/results/dialog/resultsdialogfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/dialogrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

// These helpers read the dialog's stored records directly, so they do not depend on which dialog
// is selected. They dereference what they look up, so dialog 140 must be loaded and the id given
// to rows() must belong to a grid.
class ResultsSetUp : public ResultsDialog {
protected:
    static std::string title() { return findDialogById(140)->record.caption; }
    // Options count from 1, so the choice equals the pile number.
    static int menuChoice() { return field(1176).current; }
    static int menuOptions() { return static_cast<int>(field(1176).options.size()); }
    static int rows(int grid) { return gridOf(field(grid))->rowCount; }
};

// The dialog is opened twice with pile 2 unticked in between. Without the second opening the test
// could not tell fresh ticks from kept ones.
TEST_F(ResultsSetUp, TheGroupSetUpTicksEveryPileAgainAndListsNumbersAndLengths) {
    group(3, 25);
    // Set after group(), which gives every pile the same length. The different value shows that
    // lengths are read pile by pile and rounded to two decimals, 18.456 to 18.46.
    PILELG(2) = 18.456;
    OPENRESULTSPLOTDIALOG();
    WGridPutCellCheckBox(1319, 1, 2, 0);
    OPENRESULTSPLOTDIALOG();
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(rows(1319), 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(tickOf(i), 1) << i;
    EXPECT_EQ(cell(1319, 2, 3), "3");
    EXPECT_EQ(cell(1319, 3, 1), "25.00");
    EXPECT_EQ(cell(1319, 3, 2), "18.46");
    EXPECT_EQ(gridOf(field(1319))->lineColour, 12632256);
    EXPECT_EQ(title(), "Pile Group Analysis Results Plot");
}

TEST_F(ResultsSetUp, TheSinglePileSetUpTicksOnlyThatPileAndNamesItInTheTitle) {
    group(3, 25);
    // The pile is passed in this global, not as an argument, so it must be set before the dialog
    // is opened.
    CAPRESULTPILESELECTED = 2;
    OPENRESULTSPLOTDIALOGSINGLEPILE();
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(tickOf(1), 0);
    EXPECT_EQ(tickOf(2), 1);
    EXPECT_EQ(tickOf(3), 0);
    EXPECT_EQ(title(), "Analysis Results Plot for Pile No -   2");
    EXPECT_EQ(findDialogById(140)->record.bigIcon, 2030);

    // No pile singled out yet: pile 1, singled out from then on.
    CAPRESULTPILESELECTED = 0;
    OPENRESULTSPLOTDIALOGSINGLEPILE();
    EXPECT_EQ(CAPRESULTPILESELECTED, 1);
    EXPECT_EQ(tickOf(1), 1);
    EXPECT_EQ(tickOf(2), 0);
    EXPECT_EQ(title(), "Analysis Results Plot for Pile No -   1");
    const auto lines = harness::debugFileLines();
    // Stops before back() is called on an empty list. The last line has to come from the second
    // opening, which chose pile 1.
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("ResultsPileNum"), std::string::npos);
    EXPECT_EQ(lines.back().back(), '1');
}

// A pile of n elements has n + 1 nodes and one row for each. From level 10 over 20 m, 50 elements
// step by 0.4, giving 10.000, 9.600 and so on down to -10.000 in row 51.
TEST_F(ResultsSetUp, TheValueGridListsTheLevelOfEveryNodeOfThePile) {
    group(1, 20, 10, 50);
    OPENRESULTSPLOTDIALOG();
    LOADRESULTSDIALOG(1, 1);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(rows(1222), 51);
    EXPECT_EQ(cell(1222, 1, 1), "10.000");
    EXPECT_EQ(cell(1222, 1, 2), "9.600");
    EXPECT_EQ(cell(1222, 1, 51), "-10.000");
    EXPECT_EQ(gridOf(field(1222))->lineColour, 12632256);

    // A project file may hold 200 elements: the toe is the 201st row.
    group(1, 20, 10, 200);
    OPENRESULTSPLOTDIALOG();
    LOADRESULTSDIALOG(1, 1);
    EXPECT_EQ(rows(1222), 201);
    EXPECT_EQ(cell(1222, 1, 201), "-10.000");
}

// Only node 3 of pile 1 carries results, so row 3 is read. Displacements are held in metres and
// shown in millimetres, 0.003 as 3.000.
TEST_F(ResultsSetUp, EachQuantityTakesItsComponentsAndResultantsAreNeverNegative) {
    group(1, 20, 0, 10);
    DISPUW(1, 3) = 0.003;
    DISPUV(1, 3) = 0.004;
    BMUV(1, 3) = -12.5;
    SFUV(1, 3) = -6;
    SFUW(1, 3) = 8;
    SRUV(1, 3) = 0.5;
    PAFORCE(1, 3) = -750.25;
    OPENRESULTSPLOTDIALOG();
    struct Case {
        int quantity;
        const char* value;
    };
    // Quantities 3, 6, 9 and 12 are resultants: 3 and 4 give 5, -6 and 8 give 10, and -12.5 with a
    // zero partner gives 12.5 without its sign. The component order is not uniform: 1 and 7 show
    // the UW arrays, whereas 4 shows BMUV.
    const Case cases[] = {{1, "3.000"},  {2, "4.000"},   {3, "5.000"},   {4, "-12.500"}, {5, "0.000"},
                          {6, "12.500"}, {7, "8.000"},   {8, "-6.000"},  {9, "10.000"},  {10, "0.000"},
                          {11, "0.500"}, {12, "0.500"},  {13, "-750.250"}};
    for (const Case& c : cases) {
        LOADRESULTSDIALOG(c.quantity, 1);
        EXPECT_EQ(cell(1222, 2, 3), c.value) << c.quantity;
    }
}

TEST_F(ResultsSetUp, TheFirstTickedPileIsTabulatedUntilThePileMenuChoosesAnother) {
    group(5, 20, 0, 10);
    // Each pile's load is 100 times its number, so the tabulated value tells which pile was read.
    for (int i = 1; i <= 5; ++i) PAFORCE(i, 1) = 100 * i;
    OPENRESULTSPLOTDIALOG();
    WGridPutCellCheckBox(1319, 1, 1, 0);
    WGridPutCellCheckBox(1319, 1, 4, 0);
    LOADRESULTSDIALOG(13, 1);
    EXPECT_EQ(cell(1222, 2, 1), "200.000");
    EXPECT_EQ(menuChoice(), 2);
    EXPECT_EQ(menuOptions(), 5);

    // Pile 4 from the menu: only the grid changes.
    LOADRESULTSDIALOGCLICKPILENOMENU(13, 4, 1);
    EXPECT_EQ(cell(1222, 2, 1), "400.000");
    EXPECT_EQ(menuChoice(), 2);
    EXPECT_EQ(tickOf(4), 0);
    // Another quantity goes back to the first ticked pile and the menu follows.
    PAFORCE(2, 1) = 0;
    BMUV(2, 1) = 7;
    LOADRESULTSDIALOG(4, 1);
    EXPECT_EQ(cell(1222, 2, 1), "7.000");
    EXPECT_EQ(menuChoice(), 2);

    // Every pile unticked by hand: pile 1.
    for (int i = 1; i <= 5; ++i) WGridPutCellCheckBox(1319, 1, i, 0);
    LOADRESULTSDIALOG(13, 1);
    EXPECT_EQ(cell(1222, 2, 1), "100.000");
    EXPECT_EQ(menuChoice(), 1);
    // A pile the model does not hold is refused and changes nothing.
    LOADRESULTSDIALOGCLICKPILENOMENU(13, 6, 1);
    EXPECT_EQ(cell(1222, 2, 1), "100.000");
}

// LOADRESULTSDIALOG is not told about pile 7. The single-pile set-up leaves that pile as the only
// one ticked, and the rule of the first ticked pile then finds it.
TEST_F(ResultsSetUp, ThePileOfThePileCapDialogIsTabulated) {
    group(9, 20, 0, 10);
    for (int i = 1; i <= 9; ++i) DISPUW(i, 1) = 0.001 * i;
    CAPRESULTPILESELECTED = 7;
    OPENRESULTSPLOTDIALOGSINGLEPILE();
    LOADRESULTSDIALOG(1, 1);
    EXPECT_EQ(cell(1222, 2, 1), "7.000");
    EXPECT_EQ(menuChoice(), 7);
}

TEST_F(ResultsSetUp, EnglishHeadingsStandOverConvertedValues) {
    group(1, 20, 10, 10);
    PAFORCE(1, 1) = 100;
    DISPUW(1, 1) = 0.0254;
    SRUW(1, 1) = 10;
    BMUV(1, 1) = 10;
    OPENRESULTSPLOTDIALOG();
    struct Case {
        int quantity, unitType;
        const char *level, *heading, *levelText, *value;
    };
    // Unit type 1 is metric, while 0 and 2 give the same English output. Worked values: 10 m is
    // 32.808 ft, 100 kN is 22.481 kips, 0.0254 m is 1 inch, and 10 kN.m is 7.376 ft-kips. The last
    // case returns to metric after English ones, so headings left unchanged would show.
    const Case cases[] = {
        {13, 1, "Level (m)", "Fy (kN)", "10.000", "100.000"},
        {13, 0, "Level (ft)", "Fy (Kips)", "32.808", "22.481"},
        {13, 2, "Level (ft)", "Fy (Kips)", "32.808", "22.481"},
        {1, 2, "Level (ft)", "Ux (inch)", "32.808", "1.000"},
        {10, 2, "Level (ft)", "SRx (lbf/in)", "32.808", "57.101"},
        {4, 2, "Level (ft)", "Mx (ft-kips)", "32.808", "7.376"},
        {4, 1, "Level (m)", "Mx (kN.m)", "10.000", "10.000"},
    };
    for (const Case& c : cases) {
        LOADRESULTSDIALOG(c.quantity, c.unitType);
        EXPECT_EQ(heading(1222, 1), c.level) << c.quantity << " " << c.unitType;
        EXPECT_EQ(heading(1222, 2), c.heading) << c.quantity << " " << c.unitType;
        EXPECT_EQ(cell(1222, 1, 1), c.levelText) << c.quantity << " " << c.unitType;
        EXPECT_EQ(cell(1222, 2, 1), c.value) << c.quantity << " " << c.unitType;
        // The pile menu's road writes the same.
        LOADRESULTSDIALOGCLICKPILENOMENU(c.quantity, 1, c.unitType);
        EXPECT_EQ(heading(1222, 2), c.heading) << c.quantity << " " << c.unitType;
        EXPECT_EQ(cell(1222, 2, 1), c.value) << c.quantity << " " << c.unitType;
    }
}

TEST_F(ResultsSetUp, EveryPileOfALargeGroupCanBeTickedAndTabulated) {
    group(250, 20, 0, 10);
    for (int i = 1; i <= 250; ++i) PAFORCE(i, 1) = i;
    OPENRESULTSPLOTDIALOG();
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(rows(1319), 250);
    EXPECT_EQ(tickOf(250), 1);
    // Piles 1 to 230 are unticked, so 231 is the first left. The menu still offers all 250,
    // because ticks do not shorten it.
    for (int i = 1; i <= 230; ++i) WGridPutCellCheckBox(1319, 1, i, 0);
    LOADRESULTSDIALOG(13, 1);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(cell(1222, 2, 1), "231.000");
    EXPECT_EQ(menuChoice(), 231);
    EXPECT_EQ(menuOptions(), 250);
}

}  // namespace
