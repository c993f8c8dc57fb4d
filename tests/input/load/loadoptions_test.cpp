// The load options: static or cyclic loading on page 125, the group effects of page 123 with the
// p-multiplier table 127, and the "Loads" dialog's pages set from the model and read back.
#include <gtest/gtest.h>

#include "input/inputstate.h"
#include "input/load/loadids.h"
#include "input/load/loadoptions.h"
#include "input/load/loadsdialog.h"
#include "model/inputpara.h"
#include "tests/input/load/loadfixture.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/fields/tabfield.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace loads;

namespace {

class LoadOptions : public LoadDialogs {
protected:
    // The user clicks a radio button: it is checked, then the shell's reaction runs.
    static void click(int page, int radio) {
        WDialogSelect(page);
        WDialogPutRadioButton(radio);
        loadOptionFieldChanged(radio);
    }
    static int checked(int page, int radio) { return fieldOf(page, radio).check; }
    static void switchTo(int page) {
        WDialogSelect(LoadsDialog);
        WDialogSetTab(LoadsTab, page);
        loadsTabChanged(page);
    }
};

TEST_F(LoadOptions, ANewProjectShowsEveryDefaultChoice) {
    openLoadsDialog(GroupEffectPage);
    EXPECT_EQ(checked(CyclicPage, StaticRadio), 1);
    EXPECT_EQ(state(CyclicPage, CycleField), Hidden);
    EXPECT_EQ(checked(DistributedPage, NoDistributedRadio), 1);
    EXPECT_EQ(state(DistributedPage, DefineDistributed), Hidden);
    EXPECT_EQ(checked(GroupEffectPage, NoGroupRadio), 1);
    EXPECT_EQ(state(GroupEffectPage, DefineGroup), Hidden);
    for (int i = 1; i <= MAXLAYERS; ++i) ASSERT_DOUBLE_EQ(PMARRAY(i), 1.0);
}

// The group-effect page opened by itself: the "Loads" dialog on page 123 showing the stored
// choice, the table button only with manual multipliers.
TEST_F(LoadOptions, OpeningTheGroupEffectPageAloneShowsTheStoredChoice) {
    DEFAULTGROUPEFFECTS = 0;
    INPUTSTEP = 10;
    OPENPMGROUPDIALOG();
    EXPECT_EQ(INPUTSTEP, 44);  // its close stores the page
    int tab = 0;
    WDialogSelect(LoadsDialog);
    ASSERT_EQ(YYDialogCurrentTab(LoadsTab, tab), 0);
    EXPECT_EQ(tab, GroupEffectPage);
    EXPECT_TRUE(findDialogById(LoadsDialog)->host->isVisible());
    EXPECT_EQ(checked(GroupEffectPage, ManualGroupRadio), 1);
    EXPECT_EQ(state(GroupEffectPage, DefineGroup), Enabled);
    DEFAULTGROUPEFFECTS = 1;
    OPENPMGROUPDIALOG();
    EXPECT_EQ(checked(GroupEffectPage, NoGroupRadio), 1);
    EXPECT_EQ(state(GroupEffectPage, DefineGroup), Hidden);
}

TEST_F(LoadOptions, CyclicLoadingKeepsItsCountAndStaticLoadingDropsIt) {
    DEFAULTCYCLELOADING = 0;
    CYCLELOADNUMBER = 50;
    INPUTSTEP = 10;
    OPENCYCLICLOADDIALOG();
    EXPECT_EQ(INPUTSTEP, 42);  // its close stores the page
    // The page is shown in the Loads dialog: a tab page is never shown alone.
    int tab = 0;
    WDialogSelect(LoadsDialog);
    ASSERT_EQ(YYDialogCurrentTab(LoadsTab, tab), 0);
    EXPECT_EQ(tab, CyclicPage);
    EXPECT_TRUE(findDialogById(LoadsDialog)->host->isVisible());
    EXPECT_EQ(checked(CyclicPage, CyclicRadio), 1);
    EXPECT_EQ(trimmedText(CyclicPage, CycleField), "50");
    EXPECT_EQ(state(CyclicPage, CycleField), Enabled);
    click(CyclicPage, StaticRadio);
    EXPECT_EQ(DEFAULTCYCLELOADING, 1);
    EXPECT_EQ(state(CyclicPage, CycleLabel), Hidden);
    SAVECYCLELOADPARA();
    EXPECT_EQ(DEFAULTCYCLELOADING, 1);
    EXPECT_EQ(CYCLELOADNUMBER, 0);
    // Cyclic again: the count starts afresh at 2.
    click(CyclicPage, CyclicRadio);
    EXPECT_EQ(DEFAULTCYCLELOADING, 0);
    EXPECT_EQ(trimmedText(CyclicPage, CycleField), "2");
    type(CyclicPage, CycleField, "120");
    SAVECYCLELOADPARA();
    EXPECT_EQ(CYCLELOADNUMBER, 120);
}

TEST_F(LoadOptions, ASwitchOfPagesStoresWhatThePagesShow) {
    DEFAULTCYCLELOADING = 0;
    CYCLELOADNUMBER = 50;
    DEFAULTDISTRIBUTEDLOAD = 0;
    DISTRILOADNUM = 2;
    DISTRILOADNODEARRAY(1) = 3;
    DISTRILOADNODEARRAY(2) = 7;
    DISTRIHORLOADARRAY(3) = 10;
    DISTRIHORLOADARRAY(7) = 20;
    DISTRIDISPARRAY(7) = 0.5;
    LAYERNO = 2;
    openLoadsDialog(LoadCasePage);
    // Turning to the cyclic page shows the stored option and stores nothing.
    switchTo(CyclicPage);
    EXPECT_EQ(trimmedText(CyclicPage, CycleField), "50");

    // Edits on the pages, none stored yet: a count of 120 cycles, manual p-multipliers.
    type(CyclicPage, CycleField, "120");
    WDialogSelect(GroupEffectPage);
    WDialogPutRadioButton(ManualGroupRadio);
    WDialogSelect(PMultiplierTable);
    WGridPutCellDouble(PMultiplierGrid, 2, 1, 0.6);
    WGridPutCellDouble(PMultiplierGrid, 2, 2, 0.9);
    EXPECT_EQ(CYCLELOADNUMBER, 50);
    EXPECT_EQ(DEFAULTGROUPEFFECTS, 1);
    EXPECT_DOUBLE_EQ(PMARRAY(1), 1.0);

    // Turning to the distributed-load page stores every option page and table.
    switchTo(DistributedPage);
    EXPECT_EQ(DEFAULTCYCLELOADING, 0);
    EXPECT_EQ(CYCLELOADNUMBER, 120);
    EXPECT_EQ(DEFAULTGROUPEFFECTS, 0);
    EXPECT_DOUBLE_EQ(PMARRAY(1), 0.6);
    EXPECT_DOUBLE_EQ(PMARRAY(2), 0.9);
    EXPECT_DOUBLE_EQ(PMARRAY(3), 1.0);

    // A row moved to node 2 and new values: read in node order, the displacement left alone.
    WDialogSelect(DistributedTable);
    WGridPutCellOption(DistributedGrid, 1, 2, 2);
    WGridPutCellDouble(DistributedGrid, 3, 2, 35);
    WGridPutCellDouble(DistributedGrid, 4, 2, 4);
    WGridPutCellDouble(DistributedGrid, 5, 2, 9);
    type(CyclicPage, CycleField, "300");
    switchTo(GroupEffectPage);
    EXPECT_EQ(CYCLELOADNUMBER, 300);
    EXPECT_EQ(DISTRILOADNODEARRAY(1), 2);
    EXPECT_EQ(DISTRILOADNODEARRAY(2), 3);
    EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(2), 35);
    EXPECT_DOUBLE_EQ(DISTRIBMARRAY(2), 4);
    EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(3), 10);
    EXPECT_DOUBLE_EQ(DISTRIDISPARRAY(2), 0);

    // "No Distributed Loads" and static loading chosen on their pages: the table stays.
    WDialogSelect(DistributedPage);
    WDialogPutRadioButton(NoDistributedRadio);
    WDialogSelect(CyclicPage);
    WDialogPutRadioButton(StaticRadio);
    switchTo(GroupEffectPage);
    EXPECT_EQ(DEFAULTDISTRIBUTEDLOAD, 1);
    EXPECT_EQ(DISTRILOADNUM, 2);
    EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(2), 35);
    EXPECT_EQ(DEFAULTCYCLELOADING, 1);
    EXPECT_EQ(CYCLELOADNUMBER, 0);
}

// The pages and tables outlive a project, and a switch of pages stores every one of them as it
// shows: opened on any page, the dialog shows the model on all of them, never what an earlier
// project left there.
TEST_F(LoadOptions, OpeningOnOnePageSetsEveryPageFromTheModel) {
    // An earlier project: cyclic loading of 50 cycles, manual multipliers of 0.5 on two layers.
    LAYERNO = 2;
    DEFAULTCYCLELOADING = 0;
    CYCLELOADNUMBER = 50;
    DEFAULTGROUPEFFECTS = 0;
    PMARRAY.fill(0.5);
    openLoadsDialog(CyclicPage);
    LOADPMULTIPLIERTABLE();
    ASSERT_EQ(cellText(PMultiplierGrid, 2, 1), "0.50");
    // The next project: static loading and multipliers of 0.8, the dialog opened on the
    // distributed-load page and turned to the group effects.
    DEFAULTCYCLELOADING = 1;
    CYCLELOADNUMBER = 0;
    PMARRAY.fill(0.8);
    openLoadsDialog(DistributedPage);
    switchTo(GroupEffectPage);
    EXPECT_EQ(DEFAULTCYCLELOADING, 1);
    EXPECT_EQ(CYCLELOADNUMBER, 0);
    EXPECT_DOUBLE_EQ(PMARRAY(1), 0.8);
    EXPECT_DOUBLE_EQ(PMARRAY(2), 0.8);
}

// An option of neither code (a text companion file may hold any number) shows "Manual settings",
// as the companion reads it: set for 0 alone, a page would keep the choice an earlier showing
// left, and "No ..." stored from it would drop what the companion gave.
TEST_F(LoadOptions, AnOptionOfNeitherCodeShowsManualSettings) {
    openLoadsDialog(CyclicPage);
    ASSERT_EQ(checked(DistributedPage, NoDistributedRadio), 1);
    ASSERT_EQ(checked(GroupEffectPage, NoGroupRadio), 1);
    DEFAULTDISTRIBUTEDLOAD = 7;
    DEFAULTGROUPEFFECTS = 7;
    openLoadsDialog(CyclicPage);
    EXPECT_EQ(checked(DistributedPage, ManualDistributedRadio), 1);
    EXPECT_EQ(state(DistributedPage, DefineDistributed), Enabled);
    EXPECT_EQ(checked(GroupEffectPage, ManualGroupRadio), 1);
    EXPECT_EQ(state(GroupEffectPage, DefineGroup), Enabled);
}

// An emptied cell stores 0, outside the column's range: the table shows it, and stores it back,
// rather than keeping the number an earlier showing left in the cell.
TEST_F(LoadOptions, AStoredMultiplierOutsideTheColumnIsShownAndStoredBack) {
    LAYERNO = 2;
    DEFAULTGROUPEFFECTS = 0;
    PMARRAY.fill(0.5);
    openLoadsDialog(GroupEffectPage);
    WDialogSelect(PMultiplierTable);
    ASSERT_EQ(cellText(PMultiplierGrid, 2, 1), "0.50");
    PMARRAY(1) = 0.0;
    LOADPMULTIPLIERTABLE();
    EXPECT_EQ(cellText(PMultiplierGrid, 2, 1), "0.00");
    SAVEPMGROUPPARA();
    EXPECT_EQ(PMARRAY(1), 0.0);
    EXPECT_EQ(PMARRAY(2), 0.5);
}

TEST_F(LoadOptions, ThePMultiplierTableHasARowPerLayerInItsColour) {
    LAYERNO = 3;
    LAYERCOLOR(3) = 0x336699;
    PMARRAY(2) = 0.75;
    LOADPMULTIPLIERTABLE();
    EXPECT_EQ(WInfoGrid(PMultiplierGrid, 3), 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(cellText(PMultiplierGrid, 1, i), std::to_string(i));
    EXPECT_EQ(cellText(PMultiplierGrid, 2, 2), "0.75");
    const GridRecord* g = gridOf(fieldOf(PMultiplierTable, PMultiplierGrid));
    ASSERT_NE(g, nullptr);
    const GridColourEntry& c = g->columns[0].colours.at(2);
    EXPECT_EQ(c[0] & 2, 2);
    EXPECT_EQ(c[4] + 256 * c[5] + 65536 * c[6], 0x336699);
    WDialogSelect(PMultiplierTable);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, 3);
    shot(PMultiplierTable, "pmultipliertable");
}

// A profile of no layer shows no layer of an earlier showing: one blank row in the default
// colour that takes no typing.
TEST_F(LoadOptions, NoLayerLeavesOneBlankRowThatTakesNoTyping) {
    LAYERNO = 3;
    LAYERCOLOR(1) = 0x336699;
    LOADPMULTIPLIERTABLE();
    LAYERNO = 0;
    LOADPMULTIPLIERTABLE();
    EXPECT_EQ(WInfoGrid(PMultiplierGrid, 3), 1);
    const GridRecord* g = gridOf(fieldOf(PMultiplierTable, PMultiplierGrid));
    ASSERT_NE(g, nullptr);
    for (int c = 1; c <= 2; ++c) {
        EXPECT_EQ(cellText(PMultiplierGrid, c, 1), "") << c;
        EXPECT_TRUE(gridCellLocked(*g, c - 1, 0)) << c;
    }
    int foreground = 0, background = 0;
    YYGridGetColours(*g, 0, 0, foreground, background);
    EXPECT_NE(background, 0x336699);
}

// A routine whose page is not loaded has nothing to read: the model keeps its options. Read
// from a dialog that is not there, static loading would be stored as cyclic and "No Group
// Effects" as manual multipliers.
TEST_F(LoadOptions, ARoutineWhosePageIsNotLoadedStoresNothing) {
    if (findDialogById(LoadsDialog)) {
        WDialogSelect(LoadsDialog);
        WDialogUnload();
    }
    ASSERT_EQ(findDialogById(CyclicPage), nullptr);
    ASSERT_EQ(findDialogById(GroupEffectPage), nullptr);
    DEFAULTCYCLELOADING = 1;
    CYCLELOADNUMBER = 0;
    DEFAULTDISTRIBUTEDLOAD = 1;
    DEFAULTGROUPEFFECTS = 1;
    PMARRAY.fill(1.0);
    SAVECYCLELOADPARA();
    SAVEPMGROUPPARA();
    LOADPARA();
    EXPECT_EQ(DEFAULTCYCLELOADING, 1);
    EXPECT_EQ(CYCLELOADNUMBER, 0);
    EXPECT_EQ(DEFAULTDISTRIBUTEDLOAD, 1);
    EXPECT_EQ(DEFAULTGROUPEFFECTS, 1);
    for (int i = 1; i <= MAXLAYERS; ++i) ASSERT_DOUBLE_EQ(PMARRAY(i), 1.0);
}

TEST_F(LoadOptions, NoGroupEffectsStoresMultipliersOfOne) {
    LAYERNO = 2;
    DEFAULTGROUPEFFECTS = 0;
    PMARRAY.fill(0.5);
    openLoadsDialog(GroupEffectPage);
    EXPECT_EQ(checked(GroupEffectPage, ManualGroupRadio), 1);
    // The manual table is stored as edited.
    WDialogSelect(PMultiplierTable);
    WGridPutCellDouble(PMultiplierGrid, 2, 2, 0.8);
    SAVEPMGROUPPARA();
    EXPECT_DOUBLE_EQ(PMARRAY(1), 0.5);
    EXPECT_DOUBLE_EQ(PMARRAY(2), 0.8);
    // An emptied cell is stored as 0, never as the toolkit's undefined value.
    WGridClearCell(PMultiplierGrid, 2, 1);
    SAVEPMGROUPPARA();
    EXPECT_DOUBLE_EQ(PMARRAY(1), 0.0);
    // "No Group Effects" stored, even without the click's reaction, acts as 1.0 everywhere.
    WDialogSelect(GroupEffectPage);
    WDialogPutRadioButton(NoGroupRadio);
    SAVEPMGROUPPARA();
    EXPECT_EQ(DEFAULTGROUPEFFECTS, 1);
    for (int i = 1; i <= MAXLAYERS; ++i) ASSERT_DOUBLE_EQ(PMARRAY(i), 1.0);
    // Manual again refills the table from the model.
    click(GroupEffectPage, ManualGroupRadio);
    EXPECT_EQ(state(GroupEffectPage, DefineGroup), Enabled);
    EXPECT_EQ(cellText(PMultiplierGrid, 2, 2), "1.00");
}

}  // namespace
