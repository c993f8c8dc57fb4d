// The layout table (dialog 166): filling, Add and Delete on the layout at once, and the save of
// every row.
#include <gtest/gtest.h>

#include <cmath>

#include "input/inputstate.h"
#include "input/layout/pilegridevents.h"
#include "input/layout/pilelayouttable.h"
#include "model/inputpara.h"
#include "tests/input/layout/pilegridfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

constexpr int Table = 166, Grid = 1484, Add = 1488, Delete = 1489, Save = 1490, Ok = 1491;
constexpr int Enabled = 1, Greyed = 2;

class LayoutTable : public PileGrids {
protected:
    static void open() {
        openLayoutTable();
        ASSERT_TRUE(shown(Table));
    }
    // The user's edit of a cell.
    static void edit(int column, int row, double value) {
        WDialogSelect(Table);
        WGridPutCellDouble(Grid, column, row, value);
    }
    static void currentRow(int row) {
        WDialogSelect(Table);
        WGridSetCell(Grid, 7, row);
    }
};

TEST_F(LayoutTable, ShowsEveryPileAsARow) {
    PILESECNUM = 2;
    PILETYPEG(3) = 2;
    PILEXBG(4) = 0.25;
    open();
    ASSERT_EQ(rows(Table, Grid), 4);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(cell(Table, Grid, 1, i), i);
        EXPECT_EQ(cell(Table, Grid, 2, i), PILEXG(i));
        EXPECT_EQ(cell(Table, Grid, 3, i), PILEZG(i));
        EXPECT_EQ(cell(Table, Grid, 4, i), PILELG(i));
    }
    EXPECT_EQ(cell(Table, Grid, 5, 4), 0.25);
    EXPECT_EQ(option(Table, Grid, 7, 1), 1);
    EXPECT_EQ(option(Table, Grid, 7, 3), 2);
    EXPECT_EQ(state(Table, Add), Enabled);
    EXPECT_EQ(state(Table, Delete), Enabled);
    EXPECT_EQ(gridOf(Table, Grid).lineColour, 192 + 256 * 192 + 65536 * 192);
    EXPECT_EQ(WInfoError(1), 0);
}

// Opening sets no current cell: the grid keeps the one it had, here the new pile's section.
TEST_F(LayoutTable, OpeningLeavesTheCurrentCellWhereItWas) {
    open();
    pileGridButton(Table, Add);
    pileGridButton(Table, Ok);
    open();
    WDialogSelect(Table);
    EXPECT_EQ(WInfoGrid(Grid, 4), 7);
    EXPECT_EQ(WInfoGrid(Grid, 5), 5);
}

TEST_F(LayoutTable, AddStepsAlternatelyInXAndZFromTheLastPile) {
    PILELG(4) = 18.0;
    PILEXBG(4) = 0.2;
    PILEALPHAG(4) = -11.3;
    BOUNDARYOPTIONARRAY(4) = 2;
    PMXC(4) = 0.7;
    open();
    const double x4 = PILEXG(4), z4 = PILEZG(4), step = 6 * 0.6;
    ASSERT_TRUE(pileGridButton(Table, Add));
    ASSERT_EQ(PILEN, 5);
    EXPECT_NEAR(PILEXG(5), x4 + step, 1e-12);
    EXPECT_EQ(PILEZG(5), z4);
    // The layout of pile 4; the connection and multipliers its own slot held.
    EXPECT_EQ(PILELG(5), 18.0);
    EXPECT_EQ(PILEXBG(5), 0.2);
    EXPECT_EQ(PILEALPHAG(5), -11.3);
    EXPECT_EQ(BOUNDARYOPTIONARRAY(5), 1);
    EXPECT_EQ(PMXC(5), 1.0);
    ASSERT_TRUE(pileGridButton(Table, Add));
    EXPECT_NEAR(PILEXG(6), x4 + step, 1e-12);
    EXPECT_NEAR(PILEZG(6), z4 + step, 1e-12);
    EXPECT_EQ(rows(Table, Grid), 6);
    EXPECT_EQ(cell(Table, Grid, 1, 6), 6);
    EXPECT_NEAR(cell(Table, Grid, 3, 6), z4 + step, 1e-12);
    EXPECT_EQ(CURRENTITEMNUM, 6);
    EXPECT_EQ(WInfoGrid(Grid, 5), 6);
    EXPECT_EQ(WInfoGrid(Grid, 4), 7);

    // Full at 500.
    rowOfPiles(500);
    LOADPILELAYOUTTABLEINPUT();
    EXPECT_EQ(state(Table, Add), Greyed);
    pileGridButton(Table, Add);
    EXPECT_EQ(PILEN, 500);
}

// Add sets every row's section from the layout: a section chosen but not saved goes back to the
// stored one, while a number typed waits in its row for the save.
TEST_F(LayoutTable, AddReturnsUnsavedSectionsAndKeepsTypedNumbers) {
    PILESECNUM = 2;
    open();
    WDialogSelect(Table);
    WGridPutCellOption(Grid, 7, 1, 2);
    edit(2, 1, 9.25);
    pileGridButton(Table, Add);
    EXPECT_EQ(option(Table, Grid, 7, 1), 1);
    EXPECT_EQ(option(Table, Grid, 7, 5), 1);
    EXPECT_EQ(cell(Table, Grid, 2, 1), 9.25);
    EXPECT_NE(PILEXG(1), 9.25);
    pileGridButton(Table, Save);
    EXPECT_EQ(PILEXG(1), 9.25);
    EXPECT_EQ(PILETYPEG(1), 1);
}

TEST_F(LayoutTable, DeleteRemovesTheCurrentRowAndRenumbersAtOnce) {
    rowOfPiles(4);
    PILELG(3) = 31.0;
    // Pile 3 pinned with its own p-multiplier: both go with it to number 2.
    BOUNDARYOPTIONARRAY(3) = 0;
    PMZC(3) = 0.6;
    open();
    currentRow(2);
    ASSERT_TRUE(pileGridButton(Table, Delete));
    ASSERT_EQ(PILEN, 3);
    EXPECT_EQ(PILEXG(2), 3.0);
    EXPECT_EQ(PILELG(2), 31.0);
    EXPECT_EQ(BOUNDARYOPTIONARRAY(2), 0);
    EXPECT_EQ(PMZC(2), 0.6);
    EXPECT_EQ(PILEXG(3), 4.5);
    ASSERT_EQ(rows(Table, Grid), 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(cell(Table, Grid, 1, i), i);
    EXPECT_EQ(cell(Table, Grid, 2, 2), 3.0);
    WDialogSelect(Table);
    EXPECT_EQ(WInfoGrid(Grid, 5), 3);
    // The plot takes the pile list's choice as the current pile; the list follows the layout when
    // the table is put away.
    EXPECT_EQ(fieldOf(182, 1078).options.size(), 4u);
    EXPECT_EQ(CURRENTITEMNUM, 4);
    pileGridButton(Table, Ok);
    EXPECT_EQ(fieldOf(182, 1078).options.size(), 3u);
    open();

    // Down to two piles, where Delete is greyed and refused.
    currentRow(1);
    pileGridButton(Table, Delete);
    EXPECT_EQ(PILEN, 2);
    EXPECT_EQ(PILEXG(1), 3.0);
    EXPECT_EQ(state(Table, Delete), Greyed);
    pileGridButton(Table, Delete);
    EXPECT_EQ(PILEN, 2);
}

TEST_F(LayoutTable, SaveStoresEveryRowOfALargeLayoutWithItsAngles) {
    rowOfPiles(200);
    open();
    ASSERT_EQ(rows(Table, Grid), 200);
    edit(2, 200, -12.5);
    edit(3, 151, 7.0);
    edit(5, 1, 1.0);
    edit(6, 2, -0.5);
    pileGridButton(Table, Save);
    EXPECT_EQ(PILEXG(200), -12.5);
    EXPECT_EQ(PILEZG(151), 7.0);
    EXPECT_NEAR(PILEALPHAG(1), -45.0, 1e-12);
    EXPECT_NEAR(PILEBETAG(2), std::atan(0.5) * 180 / 3.141592653589793, 1e-12);
    EXPECT_EQ(PILEXG(150), 1.5 * 149);
    // Save refills the grid from the stored layout.
    EXPECT_EQ(cell(Table, Grid, 2, 200), -12.5);
}

// An emptied number cell stores 0, not the toolkit's undefined value (-999 until the program
// first handles a close); a section cell without a choice keeps the pile's section.
TEST_F(LayoutTable, AnEmptiedNumberCellStoresZeroAndASectionCellWithoutAChoiceKeepsTheSection) {
    open();
    WDialogSelect(Table);
    WGridClearCell(Grid, 2, 2);
    WGridClearCell(Grid, 4, 2);
    WGridPutCellOption(Grid, 7, 3, 0);
    pileGridButton(Table, Save);
    EXPECT_EQ(PILEXG(2), 0.0);
    EXPECT_EQ(PILELG(2), 0.0);
    EXPECT_EQ(PILETYPEG(3), 1);
}

// The columns take what their template gives: a length of no less than 0, any position and
// batter; the check before a run holds the piles to the ranges the pile dialogs use.
TEST_F(LayoutTable, OnlyTheLengthColumnHasARange) {
    open();
    edit(2, 1, 5000.0);
    edit(4, 2, 300.0);
    edit(5, 3, 2.0);
    edit(6, 4, -3.0);
    EXPECT_EQ(WInfoError(1), 0);
    const double length = PILELG(1);
    edit(4, 1, -1.0);
    EXPECT_EQ(WInfoError(1), 1009);
    pileGridButton(Table, Save);
    EXPECT_EQ(PILEXG(1), 5000.0);
    EXPECT_EQ(PILELG(1), length);
    EXPECT_EQ(PILELG(2), 300.0);
    EXPECT_EQ(PILEXBG(3), 2.0);
    EXPECT_EQ(PILEZBG(4), -3.0);
}

// A pile of the project beyond a column's range (a steep batter, a long pile of an older project)
// shows as it is, also in a row that showed another pile at the last opening, and the save
// keeps it rather than that pile's number.
TEST_F(LayoutTable, APileBeyondAColumnsRangeIsShownAndKept) {
    open();
    pileGridButton(Table, Ok);
    // The length column takes no value below 0; the other columns have no range.
    PILELG(2) = -1.0;
    PILEXBG(2) = 1.5;
    open();
    EXPECT_EQ(cell(Table, Grid, 4, 2), -1.0);
    EXPECT_EQ(cell(Table, Grid, 5, 2), 1.5);
    pileGridButton(Table, Ok);
    EXPECT_EQ(PILELG(2), -1.0);
    EXPECT_EQ(PILEXBG(2), 1.5);
    EXPECT_EQ(WInfoError(1), 0);
}

TEST_F(LayoutTable, OkAndTheCloseBoxStoreAndHide) {
    for (int button : {Ok, 2}) {
        open();
        edit(2, 3, 4.75);
        ASSERT_TRUE(pileGridButton(Table, button));
        EXPECT_FALSE(shown(Table));
        EXPECT_EQ(PILEXG(3), 4.75) << button;
        PILEXG(3) = 0;
    }
}

}  // namespace
