// The grid editing window: what its options and the grid give it (menus, keys, toolbar, status
// bar), fitting and caption, the save question before closing, sorting, the menu states, and
// the messages to the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/clipboard.h"
#include "platform/windows/application.h"
#include "platform/windows/keys.h"
#include "platform/windows/userinput.h"
#include "resources/resources.h"
#include "tests/harness/testfiles.h"
#include "tests/toolkit_dialogs/grid/window/grideditwindowfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/osservices.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/bars/statusbar.h"
#include "toolkit/core/messages/windowprocs.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowsplit.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/grideditor.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/model/yygridinfo.h"
#include "toolkit/dialogs/grid/view/gridheader.h"
#include "toolkit/dialogs/grid/view/gridmove.h"
#include "toolkit/dialogs/grid/window/gridfind.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace res {
extern const Catalogue testDialogResources;
}

namespace {

using harness::menuItemEnabled;
using harness::menuItems;
using harness::statusText;
using harness::toolBarButtons;

std::string cell(int column, int row) {
    char text[64] = {};
    WGridGetCellString(0, column, row, text);
    return std::string(gridTrimRight(std::string_view(text, strnlen(text, sizeof text))));
}

class GridEditWindow : public GridEditWindows {};

TEST_F(GridEditWindow, AResultTableHasNeitherMenuNorToolbarAndClosesWithoutAsking) {
    const int n = open(160, 1484, 0x802120);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(BarTable.menus(n).menu, nullptr);
    EXPECT_EQ(WindowTable.toolbars(n)[4], nullptr);
    EXPECT_EQ(statusText(n, 1), "Row");
    EXPECT_EQ(statusText(n, 2), "\t\t1");
    EXPECT_EQ(statusText(n, 3), "\tColumn");
    // The program writes its values into grid 0; the status bar follows the current cell, and
    // the program hears of it when it takes field changes.
    WMessageEnable(FieldChanged, 1);
    WGridPutCellString(0, 1, 1, "Pile 1");
    const int before = IOsInfo(15);
    WGridSetCell(0, 3, 5);
    EXPECT_EQ(statusText(n, 2), "\t\t5");
    EXPECT_EQ(statusText(n, 4), "\t\t3");
    const SlotRecord moved = harness::takeSlot();
    EXPECT_EQ(moved.type, FieldChanged);
    EXPECT_EQ(moved.y, gridCellCode(2, 4));
    EXPECT_EQ(moved.x, gridCellCode(0, 0));
    // With the time it happened, as every message of the toolkit.
    EXPECT_GE(moved.time, before);
    EXPECT_LE(moved.time, IOsInfo(15));
    // Changed, but without saving there is nothing to ask.
    EXPECT_EQ(YYGridWindowClose(n), 1);
    const SlotRecord close = harness::takeSlot();
    EXPECT_EQ(close.type, CloseRequest);
    EXPECT_EQ(close.window, n);
}

// The focus coming back into the grid from another window, by the window or by a click on the
// current cell, is told as a field change of that cell and shown in the status bar.
TEST_F(GridEditWindow, TheFocusComingBackFromAnotherWindowIsTold) {
    const int n = open(160, 1484, 0x802120);
    GridRecord& g = grid();
    WGridSetCell(0, 3, 5);
    const int cell = gridCellCode(2, 4);
    WDialogLoad(169);
    WDialogShow(-1, -1, 2);
    plat::Control& elsewhere = *findDialogById(169)->field(1)->control;
    for (const bool byClick : {false, true}) {
        elsewhere.activateWindow();
        elsewhere.focusInput();
        plat::processPendingEvents();
        ASSERT_FALSE(g.editor->control->hasFocus()) << byClick;
        WindowOutStatusBar(2, "", n);
        WindowOutStatusBar(4, "", n);
        WMessageEnable(FieldChanged, 1);
        harness::takeSlot();
        g.editor->control->activateWindow();
        plat::processPendingEvents();
        if (byClick) {
            const int x = g.rowLabelWidth + gridColumnLeft(g, 2) + 3;
            const int y = g.headerHeight + (4 - g.topRow) * (g.rowHeight - 1) + g.rowHeight / 2;
            plat::postMouse(*window().grid->control, plat::MouseAction::Click, x, y);
        } else {
            g.editor->control->focusInput();
        }
        plat::processPendingEvents();
        EXPECT_EQ(statusText(n, 2), "\t\t5") << byClick;
        EXPECT_EQ(statusText(n, 4), "\t\t3") << byClick;
        const SlotRecord told = harness::takeSlot();
        EXPECT_EQ(told.type, FieldChanged) << byClick;
        EXPECT_EQ(told.value3, 0) << byClick;
        EXPECT_EQ(told.y, cell) << byClick;
        EXPECT_EQ(told.window, n) << byClick;
    }
    WDialogSelect(169);
    WDialogUnload();
}

TEST_F(GridEditWindow, MenusKeysAndToolbarFollowTheOptionsAndTheGrid) {
    int n = open(160, 1484);
    EXPECT_EQ(BarTable.menus(n).bar->titles(), (std::vector<std::string>{"&File", "&Edit", "&Search"}));
    EXPECT_EQ(menuItems(window().menus[0]),
              (std::vector<std::string>{"&New\bCtrl+N", "&Open\bCtrl+O", "&Save\bCtrl+S", "Save &As\bF12",
                                        "Save S&election", "Save As &HTML", "-", "&Print\bCtrl+P", "Prin&t Selection",
                                        "-", "E&xit"}));
    EXPECT_EQ(menuItems(window().menus[2]),
              (std::vector<std::string>{"&Find\bCtrl+F", "Find &Next\bF3", "Find &Previous\bShift+F3",
                                        "&Replace\bCtrl+H", "-", "&Set Bookmark\bShift+F2", "Goto &Bookmark\bF2",
                                        "&Goto Cell\bCtrl+G", "Goto Ro&w", "Goto &Column"}));
    EXPECT_EQ(toolBarButtons(n), (std::vector<int>{32101, 32102, 32103, 32105, 32141, 0, 32122, 32123, 32124}));
    // Ctrl+Shift+I is the window's own key: a row after the current one, reported as a command.
    EXPECT_TRUE(windowRecord(n)->ownKeys(n, 'I', plat::key::ControlModifier | plat::key::ShiftModifier));
    EXPECT_EQ(harness::takeSlot().value1, GridCmdInsertAfter);
    // The clipboard keys are the grid's own.
    EXPECT_FALSE(windowRecord(n)->ownKeys(n, 'C', plat::key::ControlModifier));
    WindowCloseChild(n);

    // A read-only grid: copying and selecting only.
    n = open(161, 1485, GridWindowNoFind | GridWindowNoGoto);
    EXPECT_EQ(menuItems(window().menus[1]), (std::vector<std::string>{"&Copy\bCtrl+C", "-", "Select &All\bCtrl+A"}));
    EXPECT_EQ(window().menus[2], nullptr) << "no Search menu without find and go-to";
    EXPECT_EQ(toolBarButtons(n), (std::vector<int>{32102, 32105, 32123}));
}

TEST_F(GridEditWindow, TheCaptionNamesTheFileAfterASave) {
    const int n = open(160, 1484);
    EXPECT_EQ(WindowTable.frame(n)->title(), "Results");
    const std::filesystem::path folder = std::filesystem::path(harness::testDirectory()) / "caption";
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "piles.csv").string();
    harness::answers().answerFile(file);
    YYGridWindowCommand(n, GridCmdSave);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(WindowTable.frame(n)->title(), "Results - [" + file + "]");
    EXPECT_EQ(harness::takeSlot().value1, GridCmdSave);

    // Save Selection starts in the file's folder with no name, and the window keeps its file.
    YYGridSelect(grid(), 0, 1, 0, 1);
    const std::string block = (folder / "block.csv").string();
    harness::answers().answerFile(block);
    YYGridWindowCommand(n, GridCmdSaveSelection);
    EXPECT_TRUE(std::filesystem::exists(block));
    EXPECT_EQ(harness::answers().asked().back().text, "");
    EXPECT_EQ(std::filesystem::path(harness::answers().asked().back().folder), folder);
    EXPECT_EQ(window().fileName, file);
    EXPECT_EQ(WindowTable.frame(n)->title(), "Results - [" + file + "]");
}

TEST_F(GridEditWindow, AWindowOpenedOnAFileShowsItWithNothingToSave) {
    const std::string file = (std::filesystem::path(harness::testDirectory()) / "opened.csv").string();
    harness::writeFileBytes(file, "\"Pile 7\",3\r\n");
    int n = -1;
    WindowOpenChild(n, {.flags = 39, .width = 640, .height = 400, .title = "Results"});
    WDialogLoad(160);
    WGridEdit(1484, file);
    child = n;
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(cell(1, 1), "Pile 7");
    EXPECT_EQ(WindowTable.frame(n)->title(), "Results - [" + file + "]");
    const std::size_t asked = harness::answers().asked().size();
    EXPECT_EQ(YYGridWindowClose(n), 1);
    EXPECT_EQ(harness::answers().asked().size(), asked) << "nothing to save";
    WindowCloseChild(n);

    // A pane without a caption bar names the file in its status bar's last part.
    WindowOpenChild(n, {.flags = 39, .width = 640, .height = 400, .title = "Split"});
    child = n;
    std::array<int, 2> panes{-1, -1};
    WindowSplit(panes, {.paneFlags = std::array<int, 2>{FlagNoCaption | FlagStatusBar, FlagNoCaption}, .size = 5000});
    ASSERT_GT(panes[0], 0);
    WindowSelect(panes[0]);
    WDialogSelect(160);
    WGridEdit(1484, file);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(statusText(panes[0], 1), "Row");
    EXPECT_EQ(statusText(panes[0], 5), file);
}

// A split window shows the menu of its grid pane: a choice from it is carried out by the grid,
// and only what the grid does not know reaches the program, for the pane.
TEST_F(GridEditWindow, ASplitWindowsMenuCommandIsCarriedOutByItsGridPane) {
    int n = -1;
    WindowOpenChild(n, {.flags = 39, .width = 640, .height = 400, .title = "Split"});
    child = n;
    std::array<int, 2> panes{-1, -1};
    WindowSplit(panes, {.paneFlags = std::array<int, 2>{FlagNoCaption, FlagNoCaption}, .size = 5000});
    ASSERT_GT(panes[0], 0);
    WindowSelect(panes[0]);
    WDialogLoad(160);
    WGridEdit(1484, "");
    ASSERT_EQ(WInfoError(1), 0);
    ASSERT_EQ(YYCommandTarget(n), panes[0]);
    child = panes[0];
    harness::takeSlot();

    plat::Event choice;
    choice.kind = plat::EventKind::Command;
    choice.id = GridCmdSelectAll;
    YYFrameWindowProc(*WindowTable.frame(n), choice);
    const GridRecord& g = grid();
    EXPECT_EQ(g.selectionFirstRow, 0);
    EXPECT_EQ(g.selectionLastRow, g.rowCount - 1);
    EXPECT_EQ(g.selectionLastColumn, g.columnCount - 1);
    EXPECT_FALSE(MessageSlot.ready && MessageSlot.type == MenuSelect) << "the grid carried it out";

    choice.id = 40001;  // not the grid's
    YYFrameWindowProc(*WindowTable.frame(n), choice);
    ASSERT_TRUE(MessageSlot.ready);
    EXPECT_EQ(MessageSlot.type, MenuSelect);
    EXPECT_EQ(MessageSlot.value1, 40001);
    EXPECT_EQ(MessageSlot.window, panes[0]);
    child = n;
}

TEST_F(GridEditWindow, FittingShrinksTheWindowToItsGridOrKeepsATooNarrowWidth) {
    auto threeRows = [](GridRecord&) { WGridRows(1489, 3); };
    int n = open(169, 1489, 0, threeRows, 1200, 700);
    const plat::Rect big = WindowTable.frame(n)->geometry();
    EXPECT_LT(big.width, 1200);
    EXPECT_LT(big.height, 700);
    // The client holds the cells exactly: the columns, the labels and the bar across, the
    // heading and the three rows down.
    const GridRecord& g = grid();
    const plat::Rect client = WindowTable.client(n)->geometry();
    int cells = 1;
    for (int c = 0; c < 3; ++c) cells += g.columns[static_cast<std::size_t>(c)].width - 1;
    EXPECT_EQ(client.width, cells + g.rowLabelWidth + plat::scrollBarExtent());
    EXPECT_EQ(client.height, 3 * (g.rowHeight - 1) + 1 + g.headerHeight);
    // The largest size is the one that shows the whole grid.
    EXPECT_EQ(WindowTable.frame(n)->sizeLimits().maxWidth, big.width);
    EXPECT_EQ(WindowTable.frame(n)->sizeLimits().maxHeight, big.height);
    WindowCloseChild(n);

    // A grid taller than the screen grows no further than the desktop less the task bar.
    n = open(169, 1489, 0, [](GridRecord&) { WGridRows(1489, 900); }, 1200, 700);
    const plat::ScreenInfo screen = plat::screenInfo(MonitorTable.primary);
    EXPECT_EQ(WindowTable.frame(n)->sizeLimits().maxHeight, screen.workHeight);
    EXPECT_EQ(WindowTable.frame(n)->sizeLimits().maxWidth, big.width);
    WindowCloseChild(n);

    n = open(169, 1489, 0, threeRows, 150, 700);
    EXPECT_EQ(WindowTable.frame(n)->geometry().width, 150);
    EXPECT_EQ(WindowTable.frame(n)->geometry().height, big.height);
}

// Field 0 names the window's grid, but like every field routine it wants a dialog selected.
TEST_F(GridEditWindow, FieldOptionsOfGridZeroWantADialogSelected) {
    open(160, 1484, 0x802120);
    ASSERT_NE(DialogTable.currentDialogId, 0);
    const int dialog = DialogTable.currentDialogId;
    WDialogUnload();
    ASSERT_EQ(DialogTable.currentDialogId, 0);
    const bool tabCells = grid().hasStyle(GridTabCells);
    WInfoError(1);
    WDialogFieldOptions(0, 2, tabCells ? 0 : 1);
    EXPECT_EQ(WInfoError(1), 1005);
    EXPECT_EQ(grid().hasStyle(GridTabCells), tabCells);
    WDialogLoad(dialog);
    WInfoError(1);
    WDialogFieldOptions(0, 2, 1);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_TRUE(grid().hasStyle(GridTabCells));
    WDialogFieldOptions(0, 1, 1);
    EXPECT_TRUE(grid().hasStyle(GridEnterNextRow));
    WDialogFieldOptions(0, 2, 0);
    EXPECT_FALSE(grid().hasStyle(GridTabCells));
}

// Whether a cell may be left empty is its grid's own setting (option 4), for a dialog's grid and
// for the window's copy of it alike; the toolkit's default is only where a grid has none.
TEST_F(GridEditWindow, WhetherACellMayBeLeftEmptyIsItsGridsOwnSetting) {
    open(160, 1484, 0x802120);
    const int dialog = DialogTable.currentDialogId;
    constexpr int doubleColumn = 3;
    GridRecord& inDialog = *gridOf(fieldOf(160, 1484));
    for (const int mayBeEmpty : {1, 0}) {
        WDialogOptions(4, 1 - mayBeEmpty);
        WDialogFieldOptions(0, 4, mayBeEmpty);
        WDialogSelect(160);
        WDialogFieldOptions(1484, 4, mayBeEmpty);
        WDialogSelect(dialog);
        for (GridRecord* g : {&grid(), &inDialog}) {
            const char* which = g == &inDialog ? "dialog's grid" : "window's grid";
            ASSERT_EQ(YYGridRangeColumn(*g, doubleColumn, 0, 10), 0);
            YYGridCloseEditor(*g, false);
            YYGridStoreCell(*g, doubleColumn, 0, 5, "5", {});
            g->currentColumn = doubleColumn;
            g->currentRow = 0;
            YYGridOpenEditor(*g);
            EXPECT_EQ(g->editor->record.valueMayBeEmpty, mayBeEmpty) << which;
            // The number typed away: a grid that takes an empty cell lets the user go.
            g->editor->text.clear();
            g->editor->modified = true;
            EXPECT_EQ(YYGridEditorInvalid(*g), 1 - mayBeEmpty) << which;
            YYGridCloseEditor(*g, false);
        }
    }
    WDialogOptions(4, 0);
}

// Every menu item of the window has its help text, letter for letter; nothing else has one.
TEST_F(GridEditWindow, MenuHelpIsTheWindowsOwnTable) {
    const std::pair<int, const char*> texts[] = {
        {32100, "Commands to load, save and print files"},
        {32101, "Clear the grid"},
        {32102, "Load an existing grid"},
        {32103, "Save the grid"},
        {32104, "Save the grid with a new name"},
        {32109, "Save the selected cells"},
        {32110, "Save the grid as an HTML document"},
        {32105, "Print the grid"},
        {32106, "Print the selected cells"},
        {32108, "Close the grid; prompts to save changes"},
        {32120, "Commands for editing and sorting cells"},
        {32122, "Cut the selected cells and place them on the clipboard"},
        {32123, "Copy the selected cells to the clipboard"},
        {32124, "Insert clipboard contents"},
        {32125, "Clear the selected cells"},
        {32126, "Select the entire grid"},
        {32128, "Sort the rows of the grid"},
        {32129, "Insert a row into the grid, before the current row"},
        {32130, "Insert a row into the grid, after the current row"},
        {32131, "Delete a row from the grid"},
        {32140, "Commands for searching and navigation"},
        {32141, "Find specified text"},
        {32142, "Repeat last search"},
        {32149, "Repeat last search in opposite direction"},
        {32143, "Replace specific text with different text"},
        {32147, "Bookmark current cell"},
        {32148, "Move to previously bookmarked cell"},
        {32144, "Move to the specified cell"},
        {32145, "Move to the specified row"},
        {32146, "Move to the specified column"},
    };
    for (const auto& [id, text] : texts) EXPECT_EQ(YYGridMenuHelpText(id), text) << id;
    for (const int id : {32107, 32121, 32127, 32150, 40001}) EXPECT_EQ(YYGridMenuHelpText(id), "") << id;
}

TEST_F(GridEditWindow, ClosingAfterAChangeAsksFirst) {
    const int n = open(160, 1484);
    WGridPutCellInteger(0, 2, 1, 5);
    // Cancel keeps the window; so does Yes when the save dialog is cancelled.
    harness::answers().answerMessageBox(2);
    EXPECT_EQ(YYGridWindowClose(n), 0);
    EXPECT_EQ(harness::answers().asked().back().text, "Do you want to save changes?");
    EXPECT_EQ(harness::answers().asked().back().title, "Results");
    harness::answers().answerMessageBox(6);
    harness::answers().cancelNext(plat::ScriptedAnswers::Kind::File);
    EXPECT_EQ(YYGridWindowClose(n), 0);
    EXPECT_EQ(harness::takeSlot().type, -1);
    harness::answers().answerMessageBox(7);
    EXPECT_EQ(YYGridWindowClose(n), 1);
    EXPECT_EQ(harness::takeSlot().type, CloseRequest);

    // After a save nothing is asked; after a row is inserted it is again.
    const std::string file = (std::filesystem::path(harness::testDirectory()) / "grid.csv").string();
    harness::answers().answerFile(file);
    YYGridWindowCommand(n, GridCmdSave);
    harness::takeSlot();
    const std::size_t asked = harness::answers().asked().size();
    EXPECT_EQ(YYGridWindowClose(n), 1);
    EXPECT_EQ(harness::answers().asked().size(), asked);
    YYGridWindowCommand(n, GridCmdInsertBefore);
    EXPECT_EQ(harness::takeSlot().value1, GridCmdInsertBefore);
    harness::answers().answerMessageBox(2);
    EXPECT_EQ(YYGridWindowClose(n), 0);
    EXPECT_EQ(harness::answers().asked().back().text, "Do you want to save changes to " + file + "?");
}

// The prompt takes what its caller gives, whatever the window holds: the options (the bit that
// forbids the question) and the file it names and saves to.
TEST_F(GridEditWindow, ThePromptTakesTheOptionsAndTheFileItIsGiven) {
    const int n = open(160, 1484);
    WGridPutCellInteger(0, 2, 1, 5);
    int go = 0, filterIndex = 1;
    char name[260] = {};
    const std::size_t asked = harness::answers().asked().size();
    YYGridSaveChanges(n, 1, go, filterIndex, GridWindowNoPrompt, 0, name, "");
    EXPECT_EQ(go, 1);
    EXPECT_EQ(harness::answers().asked().size(), asked);
    const std::string file = (std::filesystem::path(harness::testDirectory()) / "given.csv").string();
    std::copy(file.begin(), file.end(), name);
    harness::answers().answerMessageBox(6);
    go = 0;
    YYGridSaveChanges(n, 1, go, filterIndex, 0, 0, name, "");
    EXPECT_EQ(go, 1);
    EXPECT_EQ(harness::answers().asked().back().text, "Do you want to save changes to " + file + "?");
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(window().fileName, "");
}

// The Edit menu's Cut and Paste act on an open cell editor as the cell's own menu does: what
// they leave in a cell keeps its column's case and length, and a cut the clipboard refuses
// removes nothing.
TEST_F(GridEditWindow, TheEditMenuPastesIntoAnOpenEditorInItsColumnsCaseAndLength) {
    const int n = open(172, 1490);
    GridRecord& g = grid();
    WGridSetCell(0, 1, 1);
    plat::processPendingEvents();
    ASSERT_TRUE(g.editor && g.editor->control);
    plat::postKey(*g.editor->control, 'X');
    plat::processPendingEvents();
    plat::clipboardPutText("y-0123456789");
    YYGridWindowMenuStates(n, GridCmdEditMenu);
    EXPECT_TRUE(menuItemEnabled(window().menus[1], GridCmdPaste));
    YYGridWindowCommand(n, GridCmdPaste);
    EXPECT_EQ(g.editor->text, "XY-01234");
    // Cut takes the whole text to the clipboard; a paste of lower-case text fills the cell again
    // in upper case, as far as the column's length.
    plat::postKey(*g.editor->control, 'A', plat::key::ControlModifier);
    plat::processPendingEvents();
    // A clipboard that another program holds takes nothing: the cut loses no text.
    plat::holdClipboardElsewhere(true);
    YYGridWindowCommand(n, GridCmdCut);
    plat::holdClipboardElsewhere(false);
    EXPECT_EQ(g.editor->text, "XY-01234");
    YYGridWindowCommand(n, GridCmdCut);
    EXPECT_EQ(plat::clipboardText().value_or(""), "XY-01234");
    EXPECT_EQ(g.editor->text, "");
    plat::clipboardPutText("pile cap 12");
    YYGridWindowCommand(n, GridCmdPaste);
    WGridSetCell(0, 2, 1);
    plat::processPendingEvents();
    EXPECT_EQ(cell(1, 1), "PILE CAP");
    // The next column keeps lower case.
    plat::clipboardPutText("MiXeD Case");
    YYGridWindowCommand(n, GridCmdPaste);
    WGridSetCell(0, 1, 2);
    EXPECT_EQ(cell(2, 1), "mixed case");
}

// Insert Row Before, Insert Row After, Delete Row and Sort by the current row, the locks, the
// rows in use and the capacity; the selection items by the block.
TEST_F(GridEditWindow, RowItemsAndSortFollowTheLocksTheRowsAndTheBlock) {
    const int n = open(160, 1484);
    WGridRows(0, 3);
    using States = std::vector<bool>;
    const auto states = [&](int row) {
        WGridSetCell(0, 1, row);
        YYGridWindowMenuStates(n, GridCmdEditMenu);
        plat::PopupMenu* m = window().menus[1];
        return States{menuItemEnabled(m, GridCmdInsertBefore), menuItemEnabled(m, GridCmdInsertAfter),
                      menuItemEnabled(m, GridCmdDeleteRow), menuItemEnabled(m, GridCmdSort)};
    };
    EXPECT_EQ(states(2), (States{true, true, true, true}));
    EXPECT_EQ(states(3), (States{true, false, true, true})) << "no row after the last in use";
    window().options |= GridWindowAddRows;
    EXPECT_EQ(states(3), (States{true, true, true, true})) << "unless rows may be added";
    WGridStateCell(0, 2, 3, 2);  // a locked cell in the last row
    EXPECT_EQ(states(3), (States{false, true, false, false}));
    EXPECT_EQ(states(1), (States{false, false, false, false})) << "a lock below the current row";
    window().options |= GridWindowIgnoreLocks;
    EXPECT_EQ(states(1), (States{true, true, true, true}));
    const int capacity = grid().rowCapacity;
    WGridRows(0, capacity);
    EXPECT_EQ(states(capacity), (States{true, false, true, true})) << "no row after the capacity";

    YYGridWindowMenuStates(n, GridCmdFileMenu);
    EXPECT_FALSE(menuItemEnabled(window().menus[0], GridCmdSaveSelection));
    EXPECT_FALSE(menuItemEnabled(window().menus[0], GridCmdPrintSelection));
    YYGridSelect(grid(), 0, 1, 0, 1);
    YYGridWindowMenuStates(n, GridCmdFileMenu);
    EXPECT_TRUE(menuItemEnabled(window().menus[0], GridCmdSaveSelection));
    EXPECT_TRUE(menuItemEnabled(window().menus[0], GridCmdPrintSelection));
}

TEST_F(GridEditWindow, SortingDescendingWithoutCase) {
    const int n = open(169, 1489, 0, [](GridRecord&) { WGridRows(1489, 3); });
    for (int r = 1; const char* t : {"apple", "Banana", "cherry"}) WGridPutCellString(0, 1, r++, t);
    WDialogLoad(32109, 32109, n);
    clickLater(32109, 1005);
    clickLater(32109, 1);
    YYGridWindowCommand(n, GridCmdSort);
    EXPECT_EQ(harness::takeSlot().value1, GridCmdSort);
    EXPECT_EQ(cell(1, 1), "cherry");
    EXPECT_EQ(cell(1, 2), "Banana");
    EXPECT_EQ(cell(1, 3), "apple");
}

TEST_F(GridEditWindow, WithoutItsSortDialogSortSaysSoAndLeavesTheGrid) {
    const int n = open(169, 1489, 0, [](GridRecord&) { WGridRows(1489, 2); });
    WGridPutCellString(0, 1, 1, "b");
    WGridPutCellString(0, 1, 2, "a");
    res::useCatalogue(&res::testDialogResources);
    harness::answers().answerMessageBox(1);
    YYGridWindowCommand(n, GridCmdSort);
    EXPECT_EQ(harness::answers().asked().back().text, "Unable to load grid sort dialog");
    EXPECT_EQ(cell(1, 1), "b");
    EXPECT_EQ(harness::takeSlot().type, -1);
    EXPECT_EQ(WInfoError(1), 0);
}

// A dialog a program loaded before one of these commands is gone after it, cancelled or not;
// the grid's own dialog stays.
TEST_F(GridEditWindow, TheCommandsUnloadTheirDialogEvenWhenLoadedBefore) {
    struct Case {
        int command, dialog, button;
    };
    const Case cases[] = {
        {GridCmdFind, 32106, 2},    {GridCmdReplace, 32134, 2}, {GridCmdGotoCell, 32107, 1},
        {GridCmdGotoRow, 32108, 2}, {GridCmdSort, 32109, 1},    {GridCmdSaveHtml, 32114, 2},
    };
    const int n = open(169, 1489);
    WGridPutCellString(0, 1, 1, "a");
    window().findText = "a";
    for (const Case& c : cases) {
        WDialogLoad(c.dialog, c.dialog, n);
        clickLater(c.dialog, c.button);
        YYGridWindowCommand(n, c.command);
        EXPECT_EQ(findDialogById(c.dialog), nullptr) << c.command;
        EXPECT_NE(findDialogById(169), nullptr) << c.command;
        EXPECT_EQ(WInfoError(1), 0) << c.command;
    }
}

TEST_F(GridEditWindow, SearchItemsWaitForASearchAndABookmark) {
    const int n = open(160, 1484);
    YYGridWindowMenuStates(n, GridCmdSearchMenu);
    EXPECT_FALSE(menuItemEnabled(window().menus[2], GridCmdFindNext));
    EXPECT_FALSE(menuItemEnabled(window().menus[2], GridCmdGotoBookmark));
    YYGridWindowSetText(1, "Pile");   // code 1: the find text
    EXPECT_EQ(YYGridWindowSetOption(3), 0);
    EXPECT_EQ(WInfoGrid(0, 14), 3) << "the window's search option";
    WGridSetCell(0, 2, 4);
    YYGridWindowCommand(n, GridCmdSetBookmark);
    YYGridWindowMenuStates(n, GridCmdSearchMenu);
    EXPECT_TRUE(menuItemEnabled(window().menus[2], GridCmdFindNext));
    EXPECT_TRUE(menuItemEnabled(window().menus[2], GridCmdGotoBookmark));
    WGridSetCell(0, 1, 1);
    YYGridWindowCommand(n, GridCmdGotoBookmark);
    EXPECT_EQ(WInfoGrid(0, 4), 2);
    EXPECT_EQ(WInfoGrid(0, 5), 4);
    gridWindowClosed(window());
    std::string kept;
    YYGridWindowGetText(-1, 1, kept);
    EXPECT_EQ(kept, "Pile") << "what a closed window leaves";
}

TEST_F(GridEditWindow, RefusalsLeaveThePlainWindow) {
    const int n = open(160, 1484);
    WGridEdit(1484);
    EXPECT_EQ(WInfoError(1), 1038) << "a grid window already";
    WindowSelect(0);
    WGridEdit(1484);
    EXPECT_EQ(WInfoError(1), 1022) << "the root window";
    EXPECT_EQ(windowRecord(0), nullptr);
    int other = -1;
    WindowOpenChild(other, {.flags = 39, .width = 300, .height = 200, .title = "Other"});
    WDialogSelect(160);
    WGridEdit(7);
    EXPECT_EQ(WInfoError(1), 1006) << "no grid field";
    EXPECT_EQ(YYGridWindowSetOption(1), 1006) << "not a grid window";
    EXPECT_EQ(windowRecord(other), nullptr);
    DialogTable.currentDialogId = 0;
    WGridEdit(1484);
    EXPECT_EQ(WInfoError(1), 1005);
    WindowCloseChild(other);
    EXPECT_NE(gridWindowRecord(n), nullptr);
}

TEST_F(GridEditWindow, AModalWindowReturnsWhenClosedAndLeavesItsStateBehind) {
    int n = -1;
    WindowOpenChild(n, {.flags = 39, .width = 400, .height = 300, .title = "Modal"});
    WDialogLoad(160);
    plat::postCloseRequest(*WindowTable.frame(n));
    WGridEdit(1484, std::nullopt, GridWindowModal);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(WindowTable.frame(n), nullptr) << "closed before WGridEdit returned";
    EXPECT_EQ(WInfoGrid(-1, 14), 2);
    EXPECT_EQ(WInfoGrid(-1, 6), 1) << "unchanged";
    EXPECT_EQ(ModalWindowCount, 0);
}

TEST_F(GridEditWindow, TheProgramsOwnCommandsReachIt) {
    const int n = open(160, 1484);
    YYGridWindowCommand(n, 40001);
    const SlotRecord m = harness::takeSlot();
    EXPECT_EQ(m.type, MenuSelect);
    EXPECT_EQ(m.value1, 40001);
    EXPECT_EQ(m.window, n);
}

}  // namespace

// A right click on a heading or a row label is told as message type 18: the heading's item or the
// row (from 1), the modifiers (plus 32 on the column header), 15, the field and the screen point.
// With the field's option bit 8 it also selects: the corner the whole grid, a heading its column
// from the top row, a label its row; a grid window's copy of the field keeps the bit.
TEST_F(GridEditWindow, ARightClickOnAHeadingIsToldAndWithOptionBitEightSelects) {
    constexpr int kDialog = 175, kGrid = 1491;
    WMessageEnable(ContextRequest, 1);
    WDialogLoad(kDialog);
    GridRecord& g = *gridOf(fieldOf(kDialog, kGrid));
    MessageSlot = {};
    YYGridHeaderRightClick(g, true, 2, plat::key::ShiftModifier, 300, 400);
    ASSERT_TRUE(MessageSlot.ready);
    EXPECT_EQ(MessageSlot.type, ContextRequest);
    EXPECT_EQ(MessageSlot.value1, 2);
    EXPECT_EQ(MessageSlot.value2, 2 + 32);
    EXPECT_EQ(MessageSlot.value3, 15);
    EXPECT_EQ(MessageSlot.value4, kGrid);
    EXPECT_EQ(MessageSlot.x, 300);
    EXPECT_EQ(MessageSlot.y, 400);
    EXPECT_EQ(g.selectionFirstRow, -1) << "no option bit 8: nothing selected";
    MessageSlot = {};

    WDialogFieldOptions(kGrid, 5, 1);
    const struct {
        bool columnHeader;
        int n, firstRow, lastRow, firstColumn, lastColumn;
    } clicks[] = {{true, 0, 0, 17, 0, 2}, {true, 2, 0, 17, 1, 1}, {false, 4, 3, 3, 0, 2}};
    for (const auto& c : clicks) {
        YYGridHeaderRightClick(g, c.columnHeader, c.n, 0, 0, 0);
        EXPECT_EQ(g.selectionFirstRow, c.firstRow) << c.n;
        EXPECT_EQ(g.selectionLastRow, c.lastRow) << c.n;
        EXPECT_EQ(g.selectionFirstColumn, c.firstColumn) << c.n;
        EXPECT_EQ(g.selectionLastColumn, c.lastColumn) << c.n;
    }
    // A grid without rows: the corner marks the whole grid all the same.
    YYGridClearSelection(g);
    YYGridSetRows(g, 0);
    YYGridHeaderRightClick(g, true, 0, 0, 0, 0);
    EXPECT_EQ(g.selectionFirstRow, 0);
    EXPECT_EQ(g.selectionLastColumn, 2);
    YYGridSetRows(g, 18);
    MessageSlot = {};

    open(kDialog, kGrid);
    YYGridHeaderRightClick(grid(), false, 5, 0, 0, 0);
    EXPECT_EQ(grid().selectionFirstRow, 4);
    EXPECT_EQ(grid().selectionLastColumn, 2);
    EXPECT_EQ(grid().currentRow, 4);
    MessageSlot = {};
}
