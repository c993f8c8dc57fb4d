// Finding, replacing and going to cells in a grid window, and its row commands.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <functional>
#include <string>
#include <utility>

#include "platform/dialogs/dialoghost.h"
#include "platform/qt/qtwidget.h"
#include "platform/windows/keys.h"
#include "platform/windows/userinput.h"
#include "resources/resources.h"
#include "tests/toolkit_dialogs/grid/window/grideditwindowfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/view/gridmove.h"
#include "toolkit/dialogs/grid/window/gridfind.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace res {
extern const Catalogue testDialogResources, gridWindowTestResources;
}

namespace {

std::string cell(int column, int row) {
    char text[64] = {};
    WGridGetCellString(0, column, row, text);
    return std::string(gridTrimRight(std::string_view(text, strnlen(text, sizeof text))));
}

struct Cell {
    int column, row;
    bool operator==(const Cell&) const = default;
};
Cell current() { return {WInfoGrid(0, 4), WInfoGrid(0, 5)}; }

// Calls `seen` when the widget is hidden.
class WatchHide : public QObject {
public:
    WatchHide(plat::Widget& w, std::function<void()> seen) : seen_(std::move(seen)) {
        plat::qtWidget(w)->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide && seen_) std::exchange(seen_, nullptr)();
        return false;
    }

private:
    std::function<void()> seen_;
};

class GridFind : public GridEditWindows {
protected:
    // Three text columns; column 1 holds a1, bx and column 2 cx, d1 in rows 1 and 2.
    int openSmall(int rows = 2, int options = 0) {
        const int n = open(169, 1489, options, [rows](GridRecord&) { WGridRows(1489, rows); });
        WGridPutCellString(0, 1, 1, "a1");
        WGridPutCellString(0, 1, 2, "bx");
        WGridPutCellString(0, 2, 1, "cx");
        WGridPutCellString(0, 2, 2, "d1");
        return n;
    }
};

TEST_F(GridFind, SearchOrderDirectionAndRangeWithoutWrapping) {
    openSmall();
    struct Case {
        const char* text;
        int flags;
        Cell from, found;   // found column 0: nothing found, nothing moved
    };
    const Case cases[] = {
        {"x", GridFindAfterCurrent, {1, 1}, {1, 2}},                      // down column 1 first
        {"x", GridFindAfterCurrent | GridFindByRows, {1, 1}, {2, 1}},     // along row 1 first
        {"d", GridFindAfterCurrent, {1, 1}, {2, 2}},
        {"a", GridFindAfterCurrent | GridFindBackwards, {1, 1}, {0, 0}},  // nothing before the first cell
        {"a1", 0, {2, 2}, {1, 1}},                                        // the whole range
        {"x", GridFindAfterCurrent, {2, 1}, {0, 0}},                      // no wrap-around
        {"x", GridFindAfterCurrent | GridFindBackwards, {2, 2}, {2, 1}},
        {" ", 0, {1, 2}, {0, 0}},  // the blanks after a cell's text are not in it
    };
    for (const Case& c : cases) {
        WGridSetCell(0, c.from.column, c.from.row);
        int found = 5;
        WGridFind(0, c.text, c.flags, found);
        EXPECT_EQ(found, c.found.column ? -1 : 0) << c.text << " " << c.flags;
        EXPECT_EQ(current(), c.found.column ? c.found : c.from) << c.text << " " << c.flags;
    }
    // Bounds limit the search.
    WGridSetCell(0, 1, 1);
    int found = 0;
    WGridFind(0, "x", 0, found, 2, 3);
    EXPECT_EQ(current(), (Cell{2, 1}));
    // Without flags: the whole range, from its first cell.
    WGridSetCell(0, 2, 2);
    WGridFind(0, "a1", std::nullopt, found);
    EXPECT_EQ(current(), (Cell{1, 1}));
}

TEST_F(GridFind, CaseCountsUnlessIgnored) {
    openSmall();
    WGridPutCellString(0, 3, 2, "xABy");
    int found = 0;
    WGridFind(0, "ab", 0, found);
    EXPECT_EQ(found, 0);
    WGridFind(0, "ab", GridFindIgnoreCase, found);
    EXPECT_EQ(found, -1);
    EXPECT_EQ(current(), (Cell{3, 2}));

    const struct {
        const char* text;
        const char* pattern;
        bool backwards;
        int at;
    } index[] = {{"xABy", "ab", false, 2}, {"abAB", "ab", true, 3}, {"a", "ab", false, 0},
                 {"abc", "  ", false, 1},  {"abc", " ", true, 4},  {"abc", "d", false, 0}};
    for (const auto& c : index) EXPECT_EQ(YYStringIndexNoCase(c.text, c.pattern, c.backwards), c.at) << c.text;
}

TEST_F(GridFind, BadFieldsAreReported) {
    int found = 5;
    DialogTable.currentDialogId = 0;
    WGridFind(7, "x", 0, found);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(WInfoError(1), 1005);
}

TEST_F(GridFind, AGridOfNumbersIsSearchedWithoutAsking) {
    // One integer column: the numeric box would be hidden and its flag is forced.
    const int n = open(160, 1484, 0, [](GridRecord&) {
        const int controls[] = {2};
        WGridColumns(1484, 1, controls);
    });
    WGridPutCellInteger(0, 1, 3, 42);
    window().findText = "42";
    int flags = GridFindIgnoreCase;
    YYGridFindDialog(n, GridCmdFindNext, flags);
    EXPECT_TRUE(flags & GridFindNumeric);
    EXPECT_EQ(current(), (Cell{1, 3}));
    // Nothing further: the end of the grid is reached.
    harness::answers().answerMessageBox(1);
    YYGridFindDialog(n, GridCmdFindNext, flags);
    EXPECT_EQ(harness::answers().asked().back().text, "End of grid reached");
    EXPECT_EQ(harness::answers().asked().back().title, "Find");
}

TEST_F(GridFind, TheFindDialogSearchesWithWhatTheUserChose) {
    const int n = openSmall();
    window().findText = "X";
    WDialogLoad(32106, 32106, n);
    clickLater(32106, 1);
    YYGridWindowCommand(n, GridCmdFind);
    EXPECT_EQ(current(), (Cell{1, 2})) << "the case box is off at first: X finds x";
    EXPECT_EQ(window().findText, "X");

    // Case ticked and upwards: from the last cell back to cx, and both kept for the next search.
    window().findText = "x";
    WGridSetCell(0, 2, 2);
    WDialogLoad(32106, 32106, n);
    clickLater(32106, 1007);
    clickLater(32106, 1009);
    clickLater(32106, 1);
    YYGridWindowCommand(n, GridCmdFind);
    EXPECT_EQ(current(), (Cell{2, 1}));
    EXPECT_EQ(window().searchOption & (GridFindIgnoreCase | GridFindBackwards), GridFindBackwards);
}

// The close box of a Find or Replace dialog is a Cancel: the command ends without a search or a
// replacement, and the dialog does not stay behind holding the other windows.
TEST_F(GridFind, ClosingTheFindOrReplaceDialogEndsItsCommand) {
    const int n = openSmall();
    for (const int dialog : {32106, 32134}) {
        window().findText = "x";
        window().replaceText = "y";
        WDialogLoad(dialog, dialog, n);
        plat::postCloseRequest(*findDialogById(dialog)->host);
        YYGridWindowCommand(n, dialog == 32106 ? GridCmdFind : GridCmdReplace);
        EXPECT_EQ(current(), (Cell{1, 1})) << dialog;
        EXPECT_EQ(cell(1, 2), "bx") << dialog;
        EXPECT_EQ(findDialogById(dialog), nullptr) << dialog;
    }
}

// The Find, Replace and Save As HTML dialogs go while the field changes they turned on are still
// told; the program's own setting comes back only after them. Replace sets the grid's cell again
// before its dialog goes, which takes the block away; Find and Save As HTML leave the block.
TEST_F(GridFind, TheDialogGoesBeforeTheFieldChangeSettingComesBack) {
    const int n = openSmall();
    struct Case {
        int dialog, command;
    };
    for (const auto [dialog, command] : {Case{32106, GridCmdFind}, Case{32134, GridCmdReplace}, Case{32114, GridCmdSaveHtml}}) {
        WMessageEnable(FieldChanged, 0);
        YYGridSelect(grid(), 0, 1, 0, 1);
        WDialogLoad(dialog, dialog, n);
        int toldWhenGone = -1;
        bool blockWhenGone = false;
        WatchHide hidden(*findDialogById(dialog)->host, [&] {
            toldWhenGone = MessageEnabled[FieldChanged];
            blockWhenGone = grid().selectionFirstRow == 0 && grid().selectionLastColumn == 1;
        });
        clickLater(dialog, 2);
        YYGridWindowCommand(n, command);
        EXPECT_EQ(findDialogById(dialog), nullptr) << dialog;
        EXPECT_EQ(toldWhenGone, 1) << dialog;
        EXPECT_EQ(MessageEnabled[FieldChanged], 0) << dialog;
        EXPECT_EQ(blockWhenGone, dialog != 32134) << dialog;
    }
}

TEST_F(GridFind, ReplaceAllReplacesEveryOccurrenceAndStops) {
    const int n = openSmall();
    WGridPutCellString(0, 3, 1, "a-a");
    window().findText = "a";
    window().replaceText = "bb";
    WDialogLoad(32134, 32134, n);
    clickLater(32134, 1507);
    clickLater(32134, 2);
    YYGridWindowCommand(n, GridCmdReplace);
    EXPECT_EQ(cell(3, 1), "bb-bb");
    EXPECT_EQ(cell(1, 1), "bb1");
    EXPECT_EQ(cell(2, 2), "d1");

    // A find text of blanks replaces the blanks inside a text, case ignored or not, and never
    // those after it.
    window().findText = "  ";
    window().replaceText = "_";
    for (const int option : {0, int(GridFindIgnoreCase)}) {
        window().searchOption = option;
        WGridPutCellString(0, 3, 2, "a  b");
        EXPECT_EQ(YYGridReplaceInCell(2, 1, 11), 1);
        EXPECT_EQ(cell(3, 2), "a_b") << option;
        EXPECT_EQ(YYGridReplaceInCell(2, 0, 11), 0);
        EXPECT_EQ(cell(3, 1), "bb-bb");
    }
    // An empty find text is found nowhere: nothing is put between the characters.
    window().findText.clear();
    EXPECT_EQ(YYGridReplaceInCell(2, 0, 11), 0);
    EXPECT_EQ(cell(3, 1), "bb-bb");
}

TEST_F(GridFind, ReplaceAllLeavesTheNumbersTheUserHasJustExcluded) {
    const int n = open(160, 1484);  // a text column, then integer, real and double columns
    WGridPutCellString(0, 1, 1, "12");
    WGridPutCellInteger(0, 2, 1, 12);
    window().findText = "1";
    window().replaceText = "7";
    window().searchOption = GridFindIgnoreCase | GridFindNumeric;
    WDialogLoad(32134, 32134, n);
    clickLater(32134, 1004);  // numeric columns off
    clickLater(32134, 1507);
    clickLater(32134, 2);
    YYGridWindowCommand(n, GridCmdReplace);
    EXPECT_EQ(cell(1, 1), "72");
    EXPECT_EQ(cell(2, 1), "12");
    EXPECT_FALSE(window().searchOption & GridFindNumeric);
}

TEST_F(GridFind, TheReplaceButtonsTellWhatTheyCouldNotDo) {
    const int n = openSmall();
    WGridSetCell(0, 1, 1);
    window().findText = "x";
    window().replaceText = "y";
    const std::size_t before = harness::answers().asked().size();
    WDialogLoad(32134, 32134, n);
    harness::answers().answerMessageBox(1);
    clickLater(32134, 1506);  // a1 holds no x
    clickLater(32134, 1);     // bx
    clickLater(32134, 1506);  // by, then on to cx
    harness::answers().answerMessageBox(1);
    clickLater(32134, 1);     // nothing after cx
    clickLater(32134, 2);
    YYGridWindowCommand(n, GridCmdReplace);
    const auto& asked = harness::answers().asked();
    ASSERT_EQ(asked.size(), before + 2);
    EXPECT_EQ(asked[before].text, "Cannot find a match in current cell");
    EXPECT_EQ(asked[before].title, "Replace");
    EXPECT_EQ(asked[before + 1].text, "End of grid reached");
    EXPECT_EQ(asked[before + 1].title, "Find Next");
    EXPECT_EQ(cell(1, 2), "by");
    EXPECT_EQ(cell(2, 1), "cx");
    EXPECT_EQ(current(), (Cell{2, 1}));
}

TEST_F(GridFind, CommandsThatCannotRunSaySo) {
    struct Case {
        bool searchable, dialogs;
        int command;
        const char *text, *title;
    };
    const Case cases[] = {
        {false, true, GridCmdFind, "Grid contains no searchable columns", "Find"},
        {false, true, GridCmdFindNext, "Grid contains no searchable columns", "Find"},
        {false, true, GridCmdReplace, "Grid contains no searchable columns", "Replace"},
        {true, true, GridCmdFindPrevious, "Start of grid reached", "Find"},
        {true, false, GridCmdFind, "Unable to load grid Find dialog", "Error"},
        {true, false, GridCmdReplace, "Unable to load grid Replace dialog", "Error"},
        {true, false, GridCmdGotoCell, "Unable to load grid go to dialog", "Error"},
        {true, false, GridCmdGotoRow, "Unable to load grid go to dialog", "Error"},
    };
    for (const Case& c : cases) {
        res::useCatalogue(&res::gridWindowTestResources);
        if (child > 0) WindowCloseChild(child);
        const int n = c.searchable ? openSmall() : open(160, 1484, 0, [](GridRecord&) {
            const int buttons[] = {5};  // a push-button column only
            WGridColumns(1484, 1, buttons);
        });
        if (!c.dialogs) res::useCatalogue(&res::testDialogResources);
        window().findText = "a";
        WGridSetCell(0, 1, 1);
        harness::answers().answerMessageBox(1);
        YYGridWindowCommand(n, c.command);
        ASSERT_FALSE(harness::answers().asked().empty()) << c.text;
        EXPECT_EQ(harness::answers().asked().back().text, c.text);
        EXPECT_EQ(harness::answers().asked().back().title, c.title) << c.text;
        EXPECT_EQ(current(), (Cell{1, 1})) << c.text;
        EXPECT_EQ(WInfoError(1), 0) << c.text;
    }
}

TEST_F(GridFind, GoingToARowKeepsTheColumn) {
    const int n = openSmall(6);
    // What the go-to dialog showed, read while it runs: the command unloads it.
    struct Shown {
        std::string caption, label;
        double maximum = 0;
    };
    // Types the number into the go-to dialog and runs the command through it.
    const auto goTo = [n](int command, char number) {
        WDialogLoad(32108, 32108, n);
        Field& typed = *findDialogById(32108)->field(1002);
        plat::postKey(*typed.control, plat::key::End);
        plat::postKey(*typed.control, plat::key::Backspace);
        plat::postKey(*typed.control, number, 0, std::string(1, number));
        Shown shown;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [&shown] {
                if (Dialog* d = findDialogById(32108))
                    shown = {d->record.caption, d->field(1012)->text, d->field(1002)->record.maximum};
            },
            Qt::QueuedConnection);
        clickLater(32108, 1);
        YYGridWindowCommand(n, command);
        EXPECT_EQ(findDialogById(32108), nullptr);
        return shown;
    };
    WGridSetCell(0, 3, 1);
    Shown shown = goTo(GridCmdGotoRow, '5');
    EXPECT_EQ(current(), (Cell{3, 5}));
    EXPECT_EQ(shown.label, "&Row");
    EXPECT_EQ(shown.maximum, 6);

    // Going to a column keeps the row.
    WGridSetCell(0, 1, 4);
    shown = goTo(GridCmdGotoColumn, '2');
    EXPECT_EQ(current(), (Cell{2, 4}));
    EXPECT_EQ(shown.label, "&Column");
    EXPECT_EQ(shown.maximum, 3);
    EXPECT_EQ(shown.caption, "Goto Column");
}

TEST_F(GridFind, RowCommandsInsertAndDelete) {
    const int n = openSmall(2, GridWindowAddRows);
    // After the last row: the grid grows by an empty row.
    WGridSetCell(0, 1, 2);
    YYGridInsertRowCommand(n, window().options, 1);
    EXPECT_EQ(WInfoGrid(0, 3), 3);
    EXPECT_EQ(cell(1, 3), "");
    // Before the first: the rows move down.
    WGridSetCell(0, 1, 1);
    YYGridInsertRowCommand(n, window().options, 0);
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_EQ(cell(1, 2), "a1");
    // A full grid does not grow, and its last row keeps what it holds.
    WGridRows(0, grid().rowCapacity);
    WGridPutCellString(0, 1, grid().rowCapacity, "last");
    WGridSetCell(0, 1, grid().rowCapacity);
    YYGridInsertRowCommand(n, window().options, 1);
    EXPECT_EQ(WInfoGrid(0, 3), grid().rowCapacity);
    EXPECT_EQ(cell(1, grid().rowCapacity), "last");
    WGridRows(0, 3);
    // Deleting rows of a growable grid shrinks it, but its only row stays, emptied.
    for (int k = 0; k < 4; ++k) YYGridDeleteRowCommand(n, window().options);
    EXPECT_EQ(WInfoGrid(0, 3), 1);
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_EQ(cell(2, 1), "");
}

}  // namespace
