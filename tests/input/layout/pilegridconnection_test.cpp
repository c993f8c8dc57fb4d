// The pile-to-cap connections (dialog 135): the grid filled from the per-pile codes, the spring
// cell following the menu, the stores of OK, Apply and the close box, and the group condition.
#include <gtest/gtest.h>

#include <cmath>

#include "input/layout/pilegridevents.h"
#include "input/layout/piletopconnection.h"
#include "model/codesets.h"
#include "model/inputpara.h"
#include "tests/input/layout/pilegridfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/model/yygridinfo.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

constexpr int Dialog = 135, Grid = 1510, Apply = 1355, Ok = 1253;

class PileConnections : public PileGrids {
protected:
    static void open() {
        openPileTopConnection();
        ASSERT_TRUE(shown(Dialog));
    }
    // The user picks a connection in a row's menu.
    static void pick(int row, int choice) {
        WDialogSelect(Dialog);
        WGridPutCellOption(Grid, 4, row, choice);
        ASSERT_TRUE(pileGridFieldChanged(Dialog, Grid, 4, row));
    }
    static void expectLockedAndEmpty(int row) {
        EXPECT_TRUE(locked(Dialog, Grid, 5, row)) << row;
        EXPECT_TRUE(std::isnan(cell(Dialog, Grid, 5, row))) << row;
    }
};

// Opening refills the table without moving its current cell: the column the user left stays
// current (the row is the grid's own business when the rows are refilled).
TEST_F(PileConnections, OpeningLeavesTheCurrentColumnWhereItWas) {
    open();
    WDialogSelect(Dialog);
    WGridSetCell(Grid, 2, 3);
    pileGridButton(Dialog, Ok);
    open();
    WDialogSelect(Dialog);
    EXPECT_EQ(WInfoGrid(Grid, 4), 2);
}

TEST_F(PileConnections, ANewModelShowsRigidHeadsWithLockedEmptySprings) {
    open();
    ASSERT_EQ(rows(Dialog, Grid), 4);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(cell(Dialog, Grid, 1, i), i);
        EXPECT_EQ(cell(Dialog, Grid, 2, i), PILEXG(i));
        EXPECT_EQ(cell(Dialog, Grid, 3, i), PILEZG(i));
        EXPECT_EQ(option(Dialog, Grid, 4, i), 2);
        expectLockedAndEmpty(i);
    }
    // Columns from 0 here.
    WDialogSelect(Dialog);
    EXPECT_EQ(YYGridOptionText(Grid, 3, 1), "Pinned Pile Head");
    EXPECT_EQ(YYGridOptionText(Grid, 3, 3), "Partially Restrained Pile Head");
    EXPECT_EQ(WInfoError(1), 0);
}

TEST_F(PileConnections, TheSpringCellFollowsTheMenuAndOkKeepsTheStoredSpring) {
    open();
    pick(2, 3);
    EXPECT_FALSE(locked(Dialog, Grid, 5, 2));
    EXPECT_EQ(cell(Dialog, Grid, 5, 2), 100.0);
    pick(2, 1);
    expectLockedAndEmpty(2);
    pick(3, 3);
    pick(3, 2);
    ASSERT_TRUE(pileGridButton(Dialog, Ok));
    EXPECT_FALSE(shown(Dialog));
    EXPECT_EQ(BOUNDARYOPTIONARRAY(2), PINNED);
    EXPECT_EQ(BOUNDARYOPTIONARRAY(3), RIGID);
    EXPECT_EQ(PILEHEADSPRINGARRAY(2), 5000.0);
    EXPECT_EQ(PILEHEADSPRINGARRAY(3), 5000.0);
}

TEST_F(PileConnections, ApplyStoresAndShowsTheStoredValuesAgain) {
    open();
    pick(1, 3);
    WGridPutCellDouble(Grid, 5, 1, 250.0);
    pick(4, 3);
    ASSERT_TRUE(pileGridButton(Dialog, Apply));
    EXPECT_TRUE(shown(Dialog));
    EXPECT_EQ(BOUNDARYOPTIONARRAY(1), PARTIALLYRESTRAINED);
    EXPECT_EQ(PILEHEADSPRINGARRAY(1), 250.0);
    EXPECT_EQ(PILEHEADSPRINGARRAY(4), 100.0);
    EXPECT_EQ(cell(Dialog, Grid, 5, 1), 250.0);
    EXPECT_FALSE(locked(Dialog, Grid, 5, 1));
    EXPECT_EQ(option(Dialog, Grid, 4, 1), 3);
    expectLockedAndEmpty(2);
    expectLockedAndEmpty(3);
}

// A spring of the project below the column's range shows as it is and is kept, not the spring
// the row showed for another pile before.
TEST_F(PileConnections, ASpringBeyondTheColumnsRangeIsShownAndKept) {
    BOUNDARYOPTIONARRAY(2) = PARTIALLYRESTRAINED;
    open();
    pileGridButton(Dialog, Ok);
    PILEHEADSPRINGARRAY(2) = 0.01;
    open();
    EXPECT_EQ(cell(Dialog, Grid, 5, 2), 0.01);
    pileGridButton(Dialog, Ok);
    EXPECT_EQ(PILEHEADSPRINGARRAY(2), 0.01);
    EXPECT_EQ(WInfoError(1), 0);
}

TEST_F(PileConnections, EveryPileOfALargeGroupHasItsRow) {
    rowOfPiles(300);
    BOUNDARYOPTIONARRAY(300) = PARTIALLYRESTRAINED;
    PILEHEADSPRINGARRAY(300) = 1234.5;
    open();
    ASSERT_EQ(rows(Dialog, Grid), 300);
    EXPECT_EQ(cell(Dialog, Grid, 5, 300), 1234.5);
    pick(299, 1);
    pileGridButton(Dialog, Ok);
    EXPECT_EQ(BOUNDARYOPTIONARRAY(299), PINNED);
    EXPECT_EQ(BOUNDARYOPTIONARRAY(300), PARTIALLYRESTRAINED);
    EXPECT_EQ(PILEHEADSPRINGARRAY(300), 1234.5);
}

TEST_F(PileConnections, ACodeOutsideTheSetShowsNoChoiceAndIsKept) {
    BOUNDARYOPTIONARRAY(2) = 7;
    open();
    EXPECT_EQ(option(Dialog, Grid, 4, 2), 0);
    expectLockedAndEmpty(2);
    pileGridButton(Dialog, Ok);
    EXPECT_EQ(BOUNDARYOPTIONARRAY(2), 7);
}

// The close box stores the table; the group's single condition and its spring are left to the
// close of the connection's own input step.
TEST_F(PileConnections, TheCloseBoxStoresTheTableAndLeavesTheGroupCondition) {
    for (const int code : {RIGID, PARTIALLYRESTRAINED, PINNED}) {
        BOUNDARYOPTION = code;
        PILEHEADSPRING = 5000.0;
        open();
        pick(1, 1);
        WDialogPutRadioButton(1143);
        ASSERT_TRUE(pileGridButton(Dialog, 2));
        EXPECT_FALSE(shown(Dialog));
        EXPECT_EQ(BOUNDARYOPTION, code);
        EXPECT_EQ(PILEHEADSPRING, 5000.0) << code;
        EXPECT_EQ(BOUNDARYOPTIONARRAY(1), PINNED);
    }
}

// An emptied spring cell, or a blank group spring, holds no number: the stored springs stay.
TEST_F(PileConnections, AnEmptiedSpringKeepsTheStoredSpring) {
    BOUNDARYOPTIONARRAY(2) = PARTIALLYRESTRAINED;
    PILEHEADSPRINGARRAY(2) = 750.0;
    BOUNDARYOPTION = PARTIALLYRESTRAINED;
    PILEHEADSPRING = 350.0;
    open();
    WDialogSelect(Dialog);
    WGridClearCell(Grid, 5, 2);
    type(Dialog, 1050, "");
    ASSERT_TRUE(pileGridButton(Dialog, 2));
    EXPECT_EQ(BOUNDARYOPTIONARRAY(2), PARTIALLYRESTRAINED);
    EXPECT_EQ(PILEHEADSPRINGARRAY(2), 750.0);
    EXPECT_EQ(PILEHEADSPRING, 350.0);
}

// The close of the connection step stores the hidden group fields: each opening puts the group's
// condition there, so the close stores back what the project holds (pinned and rigid heads keep
// no spring), and a blank spring field keeps the stored spring.
TEST_F(PileConnections, TheStepsCloseStoresBackTheGroupConditionTheOpeningPut) {
    const struct {
        int code;
        double spring;
    } cases[] = {{RIGID, 0.0}, {PARTIALLYRESTRAINED, 350.0}, {PINNED, 0.0}};
    for (const auto& c : cases) {
        BOUNDARYOPTION = c.code;
        PILEHEADSPRING = 350.0;
        open();
        SAVEPILETOPCONNECTIONINFO();
        EXPECT_EQ(BOUNDARYOPTION, c.code);
        EXPECT_EQ(PILEHEADSPRING, c.spring) << c.code;
    }
    BOUNDARYOPTION = PARTIALLYRESTRAINED;
    PILEHEADSPRING = 350.0;
    open();
    type(Dialog, 1050, "");
    SAVEPILETOPCONNECTIONINFO();
    EXPECT_EQ(BOUNDARYOPTION, PARTIALLYRESTRAINED);
    EXPECT_EQ(PILEHEADSPRING, 350.0);
}

TEST_F(PileConnections, TheHiddenRadioGroupSetsTheGroupCodeAtOnce) {
    open();
    WDialogPutRadioButton(1144);
    ASSERT_TRUE(pileGridFieldChanged(Dialog, 1144));
    EXPECT_EQ(BOUNDARYOPTION, PARTIALLYRESTRAINED);
    WDialogPutRadioButton(1142);
    pileGridFieldChanged(Dialog, 1142);
    EXPECT_EQ(BOUNDARYOPTION, PINNED);
}

}  // namespace
