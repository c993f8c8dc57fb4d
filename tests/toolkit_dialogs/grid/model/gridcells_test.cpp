// Cells of a grid: storing, reading, their texts, emptying, ranges, colours and locks.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/desktop/clipboard.h"
#include "platform/windows/userinput.h"
#include "tests/toolkit_dialogs/grid/gridfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/grid/model/gridblock.h"
#include "toolkit/dialogs/grid/model/gridbuild.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/grideditor.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/model/yygridextradata.h"
#include "toolkit/dialogs/grid/view/gridcontextmenu.h"
#include "toolkit/dialogs/grid/view/gridmove.h"
#include "toolkit/dialogs/grid/view/gridview.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

double number(const GridRecord& g, int column, int row, bool* undefined = nullptr) {
    double v = 0;
    bool u = true;
    YYGridGetDouble(g, column, row, v, u);
    if (undefined) *undefined = u;
    return u ? -12345 : v;
}

std::string text(const GridRecord& g, int column, int row, int mode = 0) {
    std::string t;
    YYGridCellText(g, column, row, t, mode);
    return t;
}

TEST_F(Grids, NumbersAreStoredByTheirColumnsType) {
    GridRecord& g = piles();
    struct Case { int column; double value; const char* text; double stored; };
    const Case cases[] = {
        {DoubleCol, 0.0, "1.5E+00", 1.5},   // a zero value comes from its text
        {DoubleCol, 0.1, "0.1", 0.1},
        {IntegerCol, 2.7, "2.7", 2},
        {IntegerCol, -2.7, "-2.7", -2},
        {IntegerCol, 1e12, "1E12", 2147483647},  // beyond 32 bits: the nearest end
        {RealCol, 0.1, "0.1", double(0.1f)},
        {TextCol, 0, " 3.25 ", 3.25},
    };
    int row = 0;
    for (const Case& c : cases) {
        ASSERT_EQ(YYGridStoreCell(g, c.column, ++row, c.value, c.text, {}), 0);
        EXPECT_EQ(number(g, c.column, row), c.stored) << c.text;
    }
    EXPECT_EQ(g.changed, 1);
    EXPECT_EQ(g.changedSinceQuery, 1);
    EXPECT_EQ(YYGridStoreCell(g, DoubleCol, 150, 1, "1", {}), 1017);
    EXPECT_EQ(YYGridStoreCell(g, 7, 1, 1, "1", {}), 1017);
}

TEST_F(Grids, TheTextGivenWithAValueDecidesWhetherTheCellHasOne) {
    GridRecord& g = piles();
    bool undefined = false;
    YYGridStoreCell(g, DoubleCol, 1, 4.0, "", {});
    number(g, DoubleCol, 1, &undefined);
    EXPECT_TRUE(undefined);
    EXPECT_EQ(text(g, DoubleCol, 1), "");
    YYGridStoreCell(g, DoubleCol, 2, 4.0, "   ", {});
    EXPECT_EQ(g.columns[DoubleCol].flags[2] & (GridValuePresent | GridTextNonBlank), GridValuePresent);
    YYGridStoreCell(g, TextCol, 3, 0, "   ", {});
    number(g, TextCol, 3, &undefined);
    EXPECT_TRUE(undefined) << "a blank text reads as undefined";
}

TEST_F(Grids, ATextKeepsAtMostItsColumnsLength) {
    GridRecord& g = piles();
    const std::string long2000(2000, 'x');
    YYGridStoreCell(g, TextCol, 5, 0, long2000, {});
    EXPECT_EQ(g.columns[TextCol].texts[5].size(), 1024u);
    // Captions are kept whole.
    YYGridStoreCell(g, ButtonCol, 5, 0, long2000, {});
    EXPECT_EQ(text(g, ButtonCol, 5).size(), 2000u);
}

TEST_F(Grids, CellTextsByTypeAndMode) {
    GridRecord& g = piles();
    YYGridOptionsReset(g, MenuCol);
    for (const char* o : {"Pinned Pile Head", "Rigid Pile Head"}) YYGridOptionsAdd(g, MenuCol, o);
    YYGridStoreCell(g, IntegerCol, 1, 42, "42", {});
    YYGridStoreCell(g, DoubleCol, 1, 1.5, "1.5", "(F10.2)");
    YYGridStoreCell(g, CheckCol, 1, 0, "Fixed", {});
    YYGridPutCheckBox(g, CheckCol, 1, 1);
    YYGridPutOption(g, MenuCol, 1, 2);
    YYGridStoreCell(g, ButtonCol, 1, 0, "Edit...", {});
    struct Case { int column, mode; const char* expected; };
    const Case cases[] = {
        {IntegerCol, 0, "42"}, {DoubleCol, 0, "1.50"}, {CheckCol, 0, "Yes"}, {CheckCol, 1, "\xFC"},
        {CheckCol, 2, "Fixed"}, {MenuCol, 0, "Rigid Pile Head"}, {ButtonCol, 0, "Edit..."},
    };
    for (const Case& c : cases) EXPECT_EQ(text(g, c.column, 1, c.mode), c.expected) << c.column << " " << c.mode;
    EXPECT_EQ(YYGridCellFormat(g, DoubleCol), "(F10.2)");
    EXPECT_EQ(YYGridCellFormat(g, RealCol), "(G15.5E2)");
    EXPECT_EQ(text(g, CheckCol, 2), "No");
    EXPECT_EQ(text(g, CheckCol, 2, 1), "\xFB");
    EXPECT_EQ(text(g, MenuCol, 2), "Pinned Pile Head");
    EXPECT_EQ(YYGridGetMenu(g, MenuCol, 1), 2);
    // A format that differs only in case is the same format.
    YYGridStoreCell(g, DoubleCol, 2, 2.0, "2", "(f10.2)");
    EXPECT_EQ(YYGridCellFormat(g, DoubleCol), "(F10.2)");
    // No format is a format too: the column's gives way to the default.
    YYGridStoreCell(g, DoubleCol, 2, 2.0, "2", {});
    EXPECT_EQ(YYGridCellFormat(g, DoubleCol), "(G15.5E2)");
    EXPECT_EQ(text(g, DoubleCol, 1), "1.5000");
}

// A column's format stays through every store that brings none of its own: the public puts
// without a format, pasting, rows moved by inserting and deleting, and the editor's commit.
TEST_F(Grids, StoresThatBringNoFormatKeepTheColumnsFormat) {
    constexpr int kPiles = 1484;
    constexpr int kDouble = DoubleCol + 1;
    GridRecord& g = piles();
    const std::array<double, 2> values{3.5, 4.5};
    struct Case { const char* what; std::function<void()> store; };
    const Case cases[] = {
        {"WGridPutCellDouble", [] { WGridPutCellDouble(kPiles, kDouble, 1, 3.5); }},
        {"WGridPutCellReal", [] { WGridPutCellReal(kPiles, kDouble, 1, 3.5f); }},
        {"WGridPutCellInteger", [] { WGridPutCellInteger(kPiles, kDouble, 1, 3); }},
        {"WGridPutCellString", [] { WGridPutCellString(kPiles, kDouble, 1, "3.5"); }},
        {"WGridPutDouble", [&] { WGridPutDouble(kPiles, kDouble, values, 2); }},
        {"paste", [&] { gridPasteText(g, "3.25"); }},
        {"insert", [] { WGridInsertRows(kPiles, 1); }},
        {"delete", [] { WGridDeleteRows(kPiles, 1); }},
        {"commit", [&] {
             g.editor->text = "4.75";
             g.editor->modified = true;
             YYGridEditorCommit(g);
         }},
    };
    for (const Case& c : cases) {
        YYGridCloseEditor(g, false);
        YYGridStoreCell(g, DoubleCol, 0, 1.5, "1.5", "(F6.2)");
        YYGridStoreCell(g, DoubleCol, 1, 2.5, "2.5", "(F6.2)");
        g.currentColumn = DoubleCol;
        g.currentRow = 0;
        YYGridOpenEditor(g);
        c.store();
        EXPECT_EQ(YYGridCellFormat(g, DoubleCol), "(F6.2)") << c.what;
    }
}

TEST_F(Grids, EmptyingACellByMode) {
    GridRecord& g = piles();
    YYGridOptionsAdd(g, MenuCol, "Pinned Pile Head");
    YYGridOptionsAdd(g, MenuCol, "Rigid Pile Head");
    YYGridPutOption(g, MenuCol, 3, 2);
    YYGridClearCellValue(g, MenuCol, 3, 0);
    EXPECT_EQ(YYGridGetMenu(g, MenuCol, 3), 2) << "mode 0 leaves a menu cell alone";
    YYGridClearCellValue(g, MenuCol, 3, 2);
    EXPECT_EQ(YYGridGetMenu(g, MenuCol, 3), 1);
    YYGridStoreCell(g, DoubleCol, 3, 7, "7", {});
    YYGridClearCellValue(g, DoubleCol, 3, 0);
    bool undefined = false;
    number(g, DoubleCol, 3, &undefined);
    EXPECT_TRUE(undefined);
}

// Clearing the grid field empties every cell and keeps the menus' options.
TEST_F(Grids, ClearingTheFieldEmptiesEveryCell) {
    GridRecord& g = piles();
    YYGridOptionsAdd(g, MenuCol, "Pinned Pile Head");
    YYGridStoreCell(g, DoubleCol, 0, 7, "7", {});
    YYGridStoreCell(g, TextCol, 149, 0, "P150", {});
    YYLastErrorSet(0);
    WDialogClearField(1484);
    EXPECT_EQ(WInfoError(1), 0);
    bool undefined = false;
    number(g, DoubleCol, 0, &undefined);
    EXPECT_TRUE(undefined);
    EXPECT_EQ(text(g, TextCol, 149), "");
    EXPECT_EQ(g.columns[MenuCol].control.options.size(), 1u);
}

TEST_F(Grids, MenuCellsMatchAnOptionByItsWholeText) {
    GridRecord& g = piles();
    YYGridOptionsAdd(g, MenuCol, "Pinned Pile Head");
    YYGridOptionsAdd(g, MenuCol, "Rigid Pile Head");
    int status = -1;
    YYGridMatchOption(g, MenuCol, 4, "rigid pile head", status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(YYGridGetMenu(g, MenuCol, 4), 2);
    YYGridMatchOption(g, MenuCol, 4, "Rigid", status);
    EXPECT_EQ(status, 1055);
    EXPECT_EQ(YYGridGetMenu(g, MenuCol, 4), 1);
}

TEST_F(Grids, RangesAndSteps) {
    GridRecord& g = piles();
    std::unique_ptr<Dialog> templ = loadGridTemplate(165);
    g.columnCount = 2;
    const int controls[] = {10, 4};
    ASSERT_EQ(YYGridBuildColumns(g, *templ, controls), 1);
    EXPECT_EQ(YYGridCheckRange(g, 0, 1e9), 1) << "no range";
    ASSERT_EQ(YYGridRangeColumn(g, 0, -50000, 50000), 0);
    const Field& spin = g.columns[0].control;
    EXPECT_EQ(spin.rangeMin, -31073);
    EXPECT_EQ(spin.rangeMax, 31073);
    EXPECT_EQ(spin.record.minimum, -50000);
    EXPECT_EQ(YYGridCheckRange(g, 0, -50000), 1);
    EXPECT_EQ(YYGridCheckRange(g, 0, 50000), 1);
    EXPECT_EQ(YYGridCheckRange(g, 0, 50001), 0);
    // The window side's test for pasted numbers is the same one.
    EXPECT_TRUE(YYGridInRange(g, 0, 50000));
    EXPECT_FALSE(YYGridInRange(g, 0, 50001));
    EXPECT_EQ(g.editor->record.maximum, 50000) << "the open editor takes the range too";
    EXPECT_EQ(YYGridRangeColumn(g, 2, 0, 1), 1017);
    EXPECT_EQ(YYGridStepInteger(g, 0, 2, 10, 1), 0);
    EXPECT_EQ(spin.record.largeStep, 10);
    EXPECT_EQ(YYGridStepDouble(g, 0, 1, 2), 1017) << "an integer spin is no double spin";
    EXPECT_EQ(YYGridStepDouble(g, 1, 1, 2), 1017) << "a double edit has no steps";
    // A real spin column takes real steps, the others none.
    g.columnCount = 3;
    const int withReal[] = {10, 4, 11};
    ASSERT_EQ(YYGridBuildColumns(g, *templ, withReal), 1);
    EXPECT_EQ(YYGridStepReal(g, 2, 0.5, 2.5), 0);
    EXPECT_EQ(g.columns[2].control.record.smallStep, 0.5);
    EXPECT_EQ(g.columns[2].control.record.largeStep, 2.5);
    EXPECT_EQ(YYGridStepReal(g, 0, 0.5, 2.5), 1017);
}

TEST_F(Grids, ColoursOfCellsFallBackToTheColumnAndTheGrid) {
    GridRecord& g = piles();
    field(1484).record.foreground = 0x0000FF;
    int fg = 0, bg = 0;
    YYGridGetColours(g, TextCol, 2, fg, bg);
    EXPECT_EQ(fg, 0x0000FF) << "the grid's own colours";
    EXPECT_EQ(bg, -1);
    ASSERT_EQ(YYGridColourColumn(g, TextCol, -2, 0x00FF00), 0);
    ASSERT_EQ(YYGridColourCell(g, TextCol, 2, 0x123456, -2), 0);
    ASSERT_EQ(g.columns[TextCol].colours.size(), 150u);
    YYGridGetColours(g, TextCol, 2, fg, bg);
    EXPECT_EQ(fg, 0x123456);
    EXPECT_EQ(bg, 0x00FF00) << "an entry starts from the column's colours";
    YYGridColourCell(g, TextCol, 2, -1, -2);
    YYGridGetColours(g, TextCol, 2, fg, bg);
    EXPECT_EQ(fg, -1);
    // A check-box cell carries no colours, and says nothing of it.
    EXPECT_EQ(YYGridColourCell(g, CheckCol, 2, 0x123456, 0x123456), 0);
    EXPECT_TRUE(g.columns[CheckCol].colours.empty());
    YYGridGetColours(g, CheckCol, 2, fg, bg);
    EXPECT_EQ(fg, -1);
    EXPECT_EQ(YYGridColourCell(g, TextCol, 150, 0, 0), 1017);
    // The column's colours drop the cells' own.
    YYGridColourColumn(g, TextCol, 0x111111, -2);
    EXPECT_TRUE(g.columns[TextCol].colours.empty());
}

TEST_F(Grids, TheEditorShowsWhatIsStoredInItsCell) {
    GridRecord& g = piles();
    YYGridCloseEditor(g, false);
    YYGridStoreCell(g, DoubleCol, 4, 2.5, "2.5", {});
    g.currentColumn = DoubleCol;
    g.currentRow = 4;
    YYGridOpenEditor(g);
    ASSERT_TRUE(g.editor);
    EXPECT_EQ(g.editor->cls, FieldClass::DoubleEdit);
    EXPECT_EQ(g.editor->record.value, 2.5);
    EXPECT_EQ(g.editor->record.valueDefined, 1);
    YYGridStoreCell(g, DoubleCol, 4, 0, "7.25", {});
    EXPECT_EQ(g.editor->text, "7.25");
    EXPECT_EQ(g.editor->record.value, 7.25);
    // What the user typed is read from the editor and committed when it closes.
    // A typed text the cell would refuse (no number, a comma for the point) is no value yet:
    // the cell still reads as what it holds.
    for (const char* refused : {"1,5", "abc"}) {
        g.editor->text = refused;
        g.editor->modified = true;
        EXPECT_EQ(number(g, DoubleCol, 4), 7.25) << refused;
    }
    g.editor->text = "8";
    g.editor->modified = true;
    EXPECT_EQ(number(g, DoubleCol, 4), 8);
    YYGridStateCell(g, DoubleCol, 4, 0);
    EXPECT_TRUE(g.editor->readOnly);
    YYGridCloseEditor(g, true);
    EXPECT_FALSE(g.editor);
    EXPECT_EQ(number(g, DoubleCol, 4), 8);
    EXPECT_TRUE(gridCellLocked(g, DoubleCol, 4));
    YYGridCopyLock(g, DoubleCol, 5, 4);
    EXPECT_FALSE(gridCellLocked(g, DoubleCol, 4));
}

// The editor on the screen follows what the program does to its cell at once: its colours and its
// lock; a locked check box becomes a plain one, which a click does not toggle.
TEST_F(Grids, TheEditorOnTheScreenFollowsItsCellsColoursAndLock) {
    WDialogLoad(169);
    GridRecord& g = *gridOf(field(1489));
    WDialogShow();
    WGridSetCell(1489, 1, 1);   // the editor on the screen, as the user's first move makes it
    plat::processPendingEvents();
    ASSERT_TRUE(g.editor && g.editor->control);
    int shown = 0;
    GridViewHooks counting;
    counting.editorChanged = [&shown](GridRecord&) { ++shown; };
    setGridViewHooks(counting);
    WGridColourCell(1489, 1, 1, 0xFF);
    EXPECT_EQ(g.editor->record.foreground, 0xFF);
    EXPECT_EQ(shown, 1);
    WGridColourColumn(1489, 1, std::nullopt, 0xFF00);
    EXPECT_EQ(g.editor->record.background, 0xFF00);
    EXPECT_EQ(shown, 2);
    WGridStateCell(1489, 1, 1, 0);
    EXPECT_TRUE(g.editor->readOnly);
    EXPECT_EQ(shown, 3);
    WGridStateCell(1489, 1, 1, 1);
    EXPECT_FALSE(g.editor->readOnly);
    EXPECT_EQ(shown, 4);
    bindGridView();

    GridRecord& p = piles();
    YYGridCloseEditor(p, false);
    p.currentColumn = CheckCol;
    YYGridOpenEditor(p);
    YYGridStateCell(p, CheckCol, 0, 0);
    EXPECT_TRUE(p.editor->readOnly);
    EXPECT_TRUE(p.editor->style.has(res::Style::Check));
    EXPECT_FALSE(p.editor->style.has(res::Style::AutoCheck));
    YYGridStateCell(p, CheckCol, 0, 1);
    EXPECT_TRUE(p.editor->style.has(res::Style::AutoCheck));
}

// The editor on the screen keeps what its cell keeps: a column in capitals shows capitals as
// they are typed or pasted, and no more characters than the cell holds, so that leaving the cell
// stores what was shown.
TEST_F(Grids, ATextCellsEditorTakesItsColumnsCaseAndLength) {
    WDialogLoad(172);
    GridRecord& g = *gridOf(field(1490));
    WDialogShow();
    WGridSetCell(1490, 1, 1);
    plat::processPendingEvents();
    ASSERT_TRUE(g.editor && g.editor->control);
    for (char ch = 'A'; ch <= 'J'; ++ch) plat::postKey(*g.editor->control, ch);
    plat::processPendingEvents();
    EXPECT_EQ(g.editor->text, "ABCDEFGH");
    WGridSetCell(1490, 1, 2);
    std::array<char, 16> kept{};
    WGridGetCellString(1490, 1, 1, kept);
    EXPECT_EQ(std::string(gridTrimRight(std::string_view(kept.data(), kept.size()))), "ABCDEFGH");

    // Pasted from the cell's menu, after what was typed.
    plat::processPendingEvents();
    plat::postKey(*g.editor->control, 'X');
    plat::processPendingEvents();
    plat::clipboardPutText("y-0123456789");
    YYGridMenuCommand(g, GridEditPaste);
    EXPECT_EQ(g.editor->text, "XY-01234");
    WGridSetCell(1490, 2, 2);
    plat::processPendingEvents();
    plat::clipboardPutText("MiXeD Case");
    YYGridMenuCommand(g, GridEditPaste);
    EXPECT_EQ(g.editor->text, "mixed case");
    // The length counts the bytes the cell keeps, and a paste keeps whole letters: "ABC" and one
    // euro sign take 6 of the 8 bytes, the next would take 3.
    WGridSetCell(1490, 1, 3);
    plat::processPendingEvents();
    plat::clipboardPutText("ABC\u20ac\u20ac\u20ac");
    YYGridMenuCommand(g, GridEditPaste);
    EXPECT_EQ(g.editor->text, "ABC\u20ac");
}

// A number cell's editor holds no more than a number is read from, so that leaving the cell
// stores the number it showed (a 300-digit paste was stored as its first 50 digits, 1E49).
TEST_F(Grids, ANumberCellStoresTheNumberItsEditorShowed) {
    WDialogLoad(172);
    GridRecord& g = *gridOf(field(1490));
    WDialogShow();
    WGridSetCell(1490, 3, 1);
    plat::processPendingEvents();
    ASSERT_TRUE(g.editor && g.editor->control);
    plat::clipboardPutText("1" + std::string(299, '0'));
    YYGridMenuCommand(g, GridEditPaste);
    const std::string shown = g.editor->text;
    WGridSetCell(1490, 1, 1);
    double stored = 0;
    WGridGetCellDouble(1490, 3, 1, stored);
    EXPECT_EQ(stored, std::strtod(shown.c_str(), nullptr)) << shown.size() << " characters shown";
}

}  // namespace
