// The grid as the user works in it: scrolling, headings, the current cell and its editor, the
// block, keys and clicks, the clipboard, and the cells as they are painted.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>

#include "platform/desktop/clipboard.h"
#include "platform/desktop/desktop.h"
#include "platform/dialogs/dialoghost.h"
#include "platform/drawing/surface.h"
#include "platform/qt/qtwidget.h"
#include "platform/windows/cursor.h"
#include "platform/windows/balloon.h"
#include "platform/windows/keys.h"
#include "platform/windows/userinput.h"
#include "tests/toolkit_dialogs/grid/gridfixture.h"
#include "tests/harness/dialogreads.h"
#include "tests/harness/errorreports.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/grid/model/gridblock.h"
#include "toolkit/dialogs/grid/model/gridbuild.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/grideditor.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/model/yygridextradata.h"
#include "toolkit/dialogs/grid/view/gridcontextmenu.h"
#include "toolkit/dialogs/grid/view/gridheader.h"
#include "toolkit/dialogs/grid/view/gridinput.h"
#include "toolkit/dialogs/grid/view/gridmove.h"
#include "toolkit/dialogs/grid/view/gridpaint.h"
#include "toolkit/dialogs/grid/view/gridscroll.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/table/yybeep.h"
#include "toolkit/dialogs/view/yydialogproc.h"

namespace key = plat::key;

namespace {

GridKeyAnswer press(GridRecord& g, int k, unsigned modifiers = 0) {
    const int length = g.editor ? static_cast<int>(g.editor->text.size()) : 0;
    return YYGridEditorKey(g, k, modifiers, length, length);
}

// The user types a text into the editor.
void type(GridRecord& g, const std::string& text) {
    g.editor->text = text;
    YYGridEditorEdited(g);
}

struct Block {
    int firstRow, lastRow, firstColumn, lastColumn;
    bool operator==(const Block&) const = default;
};
Block blockOf(const GridRecord& g) {
    return {g.selectionFirstRow, g.selectionLastRow, g.selectionFirstColumn, g.selectionLastColumn};
}

}  // namespace

class GridWindow : public Grids {
protected:
    void SetUp() override {
        Grids::SetUp();
        beepRecord() = {};
        MessageSlot.ready = false;
        GridFocusState = {};
    }

    // The dialog loaded and shown, and what showing it set off done: the grid of the field.
    GridRecord& shownGrid(int dialog, int gridField) {
        WDialogLoad(dialog);
        GridRecord& g = *gridOf(field(gridField));
        WDialogShow();
        plat::processPendingEvents();
        return g;
    }
};

TEST_F(GridWindow, TheScrollScaleKeepsTheBarWithinSixteenBits) {
    GridRecord& g = *build(160, 1484, "7 100000 165 \n");
    YYGridLayout(g);
    EXPECT_EQ(g.scrollScale, 2);
    EXPECT_EQ(g.verticalBar.maximum, 49999);
    YYGridVScroll(g, GridThumbTrack, 1234);
    EXPECT_EQ(g.topRow, 2468);
    EXPECT_EQ(g.verticalBar.position, 1234);
    // The current row came onto the page.
    EXPECT_EQ(g.currentRow, 2468);
    YYGridVScroll(g, GridThumbTrack, 49999);
    EXPECT_EQ(g.topRow, 100000 - g.pageRows);
}

TEST_F(GridWindow, ScrollingStopsAtTheLastPageAndNotAtAllForAShortGrid) {
    GridRecord& g = piles();
    ASSERT_GT(g.pageRows, 1);
    for (int k = 0; k < 40; ++k) YYGridVScroll(g, GridPageDown, 0);
    EXPECT_EQ(g.topRow, 150 - g.pageRows);
    YYGridVScroll(g, GridLineDown, 0);
    EXPECT_EQ(g.topRow, 150 - g.pageRows);
    YYGridVScroll(g, GridLineUp, 0);
    EXPECT_EQ(g.topRow, 149 - g.pageRows);
    EXPECT_GE(g.currentRow, g.topRow);
    EXPECT_LT(g.currentRow, g.topRow + g.pageRows);

    GridRecord& few = *build(162, 1486, "2 2 166 \n");
    ASSERT_GT(few.pageRows, 2);
    YYGridVScroll(few, GridPageDown, 0);
    YYGridVScroll(few, GridLineDown, 0);
    EXPECT_EQ(few.topRow, 0);
}

TEST_F(GridWindow, AResizedGridLaysOutItsPageColumnsAndBarsAgain) {
    GridRecord& g = piles();
    const int pitch = g.rowHeight - 1;
    auto columnsWidth = [&](int last) {
        int w = 1;
        for (int c = 0; c <= last; ++c) w += g.columns[static_cast<std::size_t>(c)].width - 1;
        return w;
    };
    // Taller: twenty whole rows and part of one more.
    YYGridResize(g, g.rowLabelWidth + columnsWidth(2), g.headerHeight + 20 * pitch + 1 + pitch / 2);
    EXPECT_EQ(g.pageRows, 20);
    EXPECT_EQ(g.rowSlots, 21);
    if (g.hasStyle(GridVScroll)) {
        EXPECT_EQ(g.verticalBar.page, 20);
    }
    EXPECT_EQ(g.firstVisibleColumn, 0);
    EXPECT_EQ(g.lastVisibleColumn, 2);
    EXPECT_GT(g.scrollLimitColumn, 0);

    // Shorter than the current row: the page follows it down.
    YYGridMoveCurrent(g, 0, 15, false, false);
    YYGridResize(g, g.clientWidth, g.headerHeight + 5 * pitch + 1);
    EXPECT_EQ(g.pageRows, 5);
    EXPECT_EQ(g.currentRow, 15);
    EXPECT_EQ(g.topRow, 11);

    // Scrolled right, then wide enough for every column: they all come back into view.
    YYGridHScroll(g, GridThumbTrack, g.scrollLimitColumn);
    ASSERT_GT(g.firstVisibleColumn, 0);
    YYGridResize(g, g.rowLabelWidth + columnsWidth(6) + 10, g.clientHeight);
    EXPECT_EQ(g.firstVisibleColumn, 0);
    EXPECT_EQ(g.lastVisibleColumn, 6);
    EXPECT_EQ(g.scrollLimitColumn, 0);
}

// A page made taller while every row slot showed a row moves up so that the last rows fill the
// slots, the one seen in part too. Made taller while it held fewer rows than slots, and given
// more rows after, the grid shows a row with its label in every slot of the taller page.
TEST_F(GridWindow, ATallerPageFillsEverySlotWithARowAndItsLabel) {
    GridRecord& g = shownGrid(169, 1489);
    const int pitch = g.rowHeight - 1;
    const auto taller = [&](int rows) {
        plat::Control& c = *field(1489).control;
        const plat::Rect r = c.geometry();
        c.setGeometry({r.x, r.y, r.width, r.height + rows * pitch});
        plat::processPendingEvents();
    };
    YYGridVScroll(g, GridThumbTrack, 40 - g.rowSlots);
    ASSERT_EQ(g.rowSlotsInView, g.rowSlots);
    ASSERT_EQ(g.topRow, 40 - g.rowSlots);
    taller(4);
    EXPECT_EQ(g.topRow, 40 - g.rowSlots);
    EXPECT_EQ(g.rowSlotsInView, g.rowSlots);

    WGridRows(1489, 2);
    ASSERT_LT(g.rowSlotsInView, g.rowSlots);
    taller(3);
    WGridRows(1489, 40);
    YYGridVScroll(g, GridThumbTrack, 0);
    plat::processPendingEvents();
    const harness::ShownGrid shown = harness::shownGrid(field(1489));
    ASSERT_GE(shown.rows.size(), static_cast<std::size_t>(g.pageRows));
    for (int s = 0; s < g.pageRows; ++s)
        EXPECT_EQ(shown.rows[static_cast<std::size_t>(s)].label, std::to_string(s + 1)) << "slot " << s;
}

// A grid too low for a row under its header still counts a page of one row: scrolled down as far
// as it goes, it shows its last row, not an empty page past it.
TEST_F(GridWindow, AGridTooLowForARowScrollsNoFurtherThanItsLastRow) {
    GridRecord& g = piles();
    g.clientHeight = g.rowHeight;
    YYGridSetFont(g, field(1484), g.font);
    EXPECT_EQ(g.pageRows, 1);
    for (int k = 0; k < 200; ++k) YYGridVScroll(g, GridLineDown, 0);
    EXPECT_EQ(g.topRow, 149);
    EXPECT_EQ(g.rowSlotsInView, 1);
}

// Made narrower than its widest column, a grid lays its columns out in a cell area as wide as that
// column: columns that fit there count as visible and set where the scrolling stops.
TEST_F(GridWindow, ACellAreaNarrowerThanTheWidestColumnLaysOutAsWideAsIt) {
    GridRecord& g = piles();
    g.columns[0].width = 150;
    for (int c = 1; c < g.columnCount; ++c) g.columns[static_cast<std::size_t>(c)].width = 60;
    YYGridResize(g, g.rowLabelWidth + 100, g.clientHeight);
    EXPECT_EQ(g.cellAreaWidth(), 150);
    // From the right: 1 + 59 + 59 fit into 150 pixels, a third column of 59 does not.
    EXPECT_EQ(g.scrollLimitColumn, g.columnCount - 2);
    EXPECT_EQ(g.lastVisibleColumn, 0);
    YYGridHScroll(g, GridThumbTrack, g.scrollLimitColumn);
    EXPECT_EQ(g.firstVisibleColumn, g.columnCount - 2);
    EXPECT_EQ(g.lastVisibleColumn, g.columnCount - 1);
    // As wide as the cell area, no wider.
    g.style |= GridResizeColumns;
    EXPECT_EQ(YYGridDividerDrag(g, g.columnCount - 1, 1000), 150);
}

// A column shown as the last visible one takes columns in from its left while their whole widths,
// summed, stay below the cell area: three columns of 100 pixels fill 300 pixels and are not taken.
TEST_F(GridWindow, AColumnShownLastTakesColumnsWhileTheirWidthsStayBelowTheCellArea) {
    struct Case { int area, first; };
    for (const Case c : {Case{300, 4}, Case{301, 3}, Case{201, 4}}) {
        GridRecord& g = piles();
        for (GridColumn& col : g.columns) col.width = 100;
        YYGridResize(g, g.rowLabelWidth + c.area, g.clientHeight);
        ASSERT_EQ(g.cellAreaWidth(), c.area);
        YYGridHScroll(g, GridThumbTrack, 0);
        YYGridShowColumnLast(g, 5);
        EXPECT_EQ(g.firstVisibleColumn, c.first) << c.area;
        EXPECT_GE(g.lastVisibleColumn, 5) << c.area;
    }
}

// A row count moves the current cell to the last row when it, or the page, would pass the end;
// the cell it lands on is recorded as the last one reported, so that the next change there is
// told as a change and not as a move. A table shorter than its page always passes the end, given
// its own count again too.
TEST_F(GridWindow, ARowCountThatThePagePassesPutsTheCurrentCellOnTheLastRow) {
    constexpr int kUnset = -7;
    const struct {
        int rows, current;
        bool pageAtEnd;
        int newRows, expectedCurrent;
        bool recorded;
    } cases[] = {
        {3, 0, false, 4, 3, true},         // grown, yet shorter than the page
        {150, 141, true, 143, 142, true},  // shrunk under the page scrolled to the end
        {150, 141, true, 145, 144, true},
        {150, 5, false, 100, 5, false},    // the page still ends within the rows
        {150, 5, false, 3, 2, true},       // the current row is gone
        {4, 1, false, 4, 3, true},         // the same count again, shorter than the page
    };
    for (const auto& c : cases) {
        GridRecord& g = piles();
        YYGridResize(g, g.clientWidth, g.headerHeight + 20 * (g.rowHeight - 1) + 1);
        ASSERT_EQ(g.pageRows, 20);
        YYGridSetRows(g, c.rows);
        if (c.pageAtEnd) YYGridVScroll(g, GridThumbTrack, c.rows);
        YYGridMoveCurrent(g, IntegerCol, c.current, false, false);
        ASSERT_EQ(g.currentRow, c.current);
        Dialog& d = *currentDialog();
        d.record.lastChangeValue = kUnset;
        YYGridSetRows(g, c.newRows);
        const std::string what = std::to_string(c.rows) + " rows to " + std::to_string(c.newRows);
        EXPECT_EQ(g.currentRow, c.expectedCurrent) << what;
        EXPECT_EQ(g.currentColumn, IntegerCol) << what;
        EXPECT_EQ(g.topRow, std::max(0, std::min(c.expectedCurrent - g.pageRows + 1, c.newRows - g.pageRows))) << what;
        EXPECT_EQ(d.record.lastChangeValue, c.recorded ? gridCellCode(IntegerCol, c.expectedCurrent) : kUnset) << what;
        ASSERT_TRUE(g.editor) << what;
        EXPECT_EQ(g.editor->text, std::string()) << what;
    }
}

// Scrolled to the right and back: the headings up to the last whole column are as wide as their
// columns again; the one after it keeps the width it had (the cells' headings are drawn by the
// columns' widths).
TEST_F(GridWindow, HeadingsScrolledBackAreAsWideAsTheirColumnsUpToTheLastWholeOne) {
    GridRecord& g = piles();
    YYGridResize(g, g.rowLabelWidth + g.columns[0].width + g.columns[1].width, g.clientHeight);
    ASSERT_EQ(g.lastVisibleColumn, 1);
    ASSERT_GT(g.scrollLimitColumn, g.lastVisibleColumn + 1);
    YYGridHScroll(g, GridThumbTrack, g.scrollLimitColumn);
    YYGridHScroll(g, GridThumbTrack, 0);
    ASSERT_EQ(g.firstVisibleColumn, 0);
    for (int c = 0; c <= g.lastVisibleColumn; ++c)
        EXPECT_EQ(g.columnHeader[static_cast<std::size_t>(c) + 1].width, g.columns[static_cast<std::size_t>(c)].width - 1)
            << "column " << c;
    EXPECT_EQ(g.columnHeader[static_cast<std::size_t>(g.lastVisibleColumn) + 2].width, 0);
}

// The engineer stretches a shown grid: its control's new size lays the page out again, and a page
// of another number of rows takes the keyboard focus; a wider grid of the same rows, or a
// transparent one, leaves the focus where it was.
TEST_F(GridWindow, AResizedControlLaysOutItsPageAndTakesTheFocusWhenItsRowsChange) {
    GridRecord& g = shownGrid(169, 1489);
    Field& f = field(1489);
    plat::Control& ok = *field(1).control;
    const auto focusOnOk = [&] {
        ok.focusInput();
        plat::processPendingEvents();
        ASSERT_TRUE(ok.hasFocus());
    };
    const auto resize = [&](int dw, int dh) {
        const plat::Rect r = f.control->geometry();
        f.control->setGeometry({r.x, r.y, r.width + dw, r.height + dh});
        plat::processPendingEvents();
    };
    const auto editorHasFocus = [&g] { return g.editor && g.editor->control && g.editor->control->hasFocus(); };
    const int pitch = g.rowHeight - 1, pageRows = g.pageRows;

    focusOnOk();
    resize(20, 0);
    EXPECT_EQ(g.pageRows, pageRows);
    EXPECT_TRUE(ok.hasFocus()) << "same rows";

    resize(0, 3 * pitch);
    EXPECT_EQ(g.pageRows, pageRows + 3);
    EXPECT_EQ(g.rowSlots, pageRows + 4);
    EXPECT_EQ(g.verticalBar.page, pageRows + 3);
    EXPECT_TRUE(editorHasFocus());
    EXPECT_FALSE(ok.hasFocus());

    // Shorter than the current row: the page follows it.
    YYGridMoveCurrent(g, 0, pageRows + 2, false, false);
    focusOnOk();
    resize(0, -3 * pitch);
    EXPECT_EQ(g.pageRows, pageRows);
    EXPECT_EQ(g.topRow, 3);
    EXPECT_TRUE(editorHasFocus());

    // Rows that end above the page: a taller page shows no other row, and the focus stays.
    YYGridSetRowCount(g, 2);
    focusOnOk();
    resize(0, 2 * pitch);
    EXPECT_EQ(g.pageRows, pageRows + 2);
    EXPECT_TRUE(ok.hasFocus()) << "rows end above the new slots";

    YYGridSetTransparent(g);
    focusOnOk();
    resize(0, 2 * pitch);
    EXPECT_EQ(g.pageRows, pageRows + 4);
    EXPECT_TRUE(ok.hasFocus()) << "transparent";
}

TEST_F(GridWindow, TheWheelScrollsARowANotchAndKeepsWhatIsLeft) {
    GridRecord& g = piles();
    const struct {
        int delta, top;
    } steps[] = {{-120, 1}, {-60, 1}, {-60, 2}, {120, 1}, {60, 1}, {60, 0}, {240, 0}};
    for (const auto& s : steps) {
        YYGridWheel(g, s.delta);
        EXPECT_EQ(g.topRow, s.top) << "after " << s.delta;
    }
}

TEST_F(GridWindow, HeadingsSelectColumnsRowsOrTheWholeGrid) {
    GridRecord& g = *build(167, 1488, "7 4 165 \n40\nFirst\nSecond\nThird\nFourth\n");
    YYGridMoveCurrent(g, 2, 1, false, false);
    YYGridHeadingClick(g, 0, false);
    EXPECT_EQ(blockOf(g), (Block{0, 3, 0, 6}));
    // Shift and a heading: the columns from the current one, the current cell where it was.
    YYGridHeadingClick(g, 5, true);
    EXPECT_EQ(blockOf(g), (Block{0, 3, 2, 4}));
    EXPECT_EQ(g.currentColumn, 2);
    EXPECT_EQ(g.currentRow, 1);
    YYGridHeadingClick(g, 2, false);
    EXPECT_EQ(blockOf(g), (Block{0, 3, 1, 1}));
    EXPECT_EQ(g.currentColumn, 1);
    YYGridLabelClick(g, 3, true);
    EXPECT_EQ(blockOf(g), (Block{0, 3, 0, 6}));
    YYGridLabelClick(g, 2, false);
    EXPECT_EQ(blockOf(g), (Block{2, 2, 0, 6}));

    // Reported instead of selecting.
    g.style |= GridHeadingClicks;
    YYGridClearSelection(g);
    YYGridHeadingClick(g, 3, false);
    EXPECT_EQ(g.selectionFirstRow, -1);
    ASSERT_TRUE(MessageSlot.ready);
    EXPECT_EQ(MessageSlot.type, Reserved19);
    EXPECT_EQ(MessageSlot.value1, 1488);
    EXPECT_EQ(MessageSlot.x, 3);
    EXPECT_EQ(MessageSlot.y, 0);
    // A grid without rows still reports its headings, the corner too.
    YYGridSetRows(g, 0);
    MessageSlot.ready = false;
    YYGridHeadingClick(g, 0, false);
    ASSERT_TRUE(MessageSlot.ready);
    EXPECT_EQ(MessageSlot.type, Reserved19);
    EXPECT_EQ(MessageSlot.x, 0);
    MessageSlot.ready = false;
    // Not reported, the corner of a grid without rows marks the whole grid all the same: every
    // column, from the first row on.
    g.style &= ~GridHeadingClicks;
    YYGridHeadingClick(g, 0, false);
    EXPECT_EQ(g.selectionFirstRow, 0);
    EXPECT_EQ(g.selectionFirstColumn, 0);
    EXPECT_EQ(g.selectionLastColumn, 6);
}

// Given the focus from another field, the grid gives it to its editor as it stands: the cell's
// text is taken whole only when the focus comes from the grid's own cells (a click).
TEST_F(GridWindow, TheFocusFromAnotherFieldLeavesTheCellsTextAsItWas) {
    GridRecord& g = shownGrid(169, 1489);
    WGridPutCellString(1489, 1, 1, "88");
    plat::Control& ok = *field(1).control;
    ok.focusInput();
    plat::processPendingEvents();
    ASSERT_TRUE(ok.hasFocus());
    field(1489).control->focusInput();
    plat::processPendingEvents();
    ASSERT_TRUE(g.editor && g.editor->control && g.editor->control->hasFocus());
    EXPECT_EQ(g.editor->text, "88");
    EXPECT_EQ(g.editor->selectionStart, g.editor->selectionEnd);
}

// A left click on the column header takes the focus into the grid; a row label's click and the
// selections of right clicks leave it where it was.
TEST_F(GridWindow, OnlyALeftClickOnTheColumnHeaderTakesTheFocus) {
    GridRecord& g = shownGrid(169, 1489);
    WDialogFieldOptions(1489, 5, 1);
    plat::Control& ok = *field(1).control;
    const struct {
        const char* click;
        std::function<void()> make;
        bool takes;
    } clicks[] = {
        {"the corner", [&] { YYGridHeadingClick(g, 0, false); }, true},
        {"a heading", [&] { YYGridHeadingClick(g, 2, false); }, true},
        {"a heading with Shift", [&] { YYGridHeadingClick(g, 3, true); }, true},
        {"a row label", [&] { YYGridLabelClick(g, 1, false); }, false},
        {"a row label with Shift", [&] { YYGridLabelClick(g, 2, true); }, false},
        {"the corner, right", [&] { YYGridHeaderRightClick(g, true, 0, 0, 0, 0); }, false},
        {"a heading, right", [&] { YYGridHeaderRightClick(g, true, 2, 0, 0, 0); }, false},
        {"a row label, right", [&] { YYGridHeaderRightClick(g, false, 2, 0, 0, 0); }, false},
    };
    for (const auto& c : clicks) {
        ok.focusInput();
        plat::processPendingEvents();
        ASSERT_TRUE(ok.hasFocus()) << c.click;
        YYGridClearSelection(g);
        c.make();
        plat::processPendingEvents();
        EXPECT_GE(g.selectionFirstRow, 0) << c.click;
        EXPECT_EQ(ok.hasFocus(), !c.takes) << c.click;
    }
}

// Without rows a heading click marks its columns as with rows, and the grid takes the focus.
TEST_F(GridWindow, AHeadingClickOnAGridWithoutRowsTakesTheFocus) {
    GridRecord& g = shownGrid(169, 1489);
    plat::Control& ok = *field(1).control;
    for (const int item : {0, 2}) {
        ok.focusInput();
        plat::processPendingEvents();
        ASSERT_TRUE(ok.hasFocus());
        YYGridSetRows(g, 0);
        YYGridHeadingClick(g, item, false);
        plat::processPendingEvents();
        EXPECT_EQ(g.selectionFirstRow, 0) << item;
        EXPECT_EQ(g.selectionFirstColumn, item == 0 ? 0 : item - 1) << item;
        EXPECT_FALSE(ok.hasFocus()) << item;
        EXPECT_TRUE(field(1489).control->hasFocus()) << item;
    }
}

TEST_F(GridWindow, DividersStopAtTheLeastWidthAndOnlyWithTheirStyle) {
    GridRecord& g = piles();
    EXPECT_EQ(YYGridDividerDrag(g, TextCol, 5), -1);
    g.style |= GridResizeColumns;
    EXPECT_EQ(YYGridDividerDrag(g, TextCol, 5), 14);
    EXPECT_EQ(g.columns[TextCol].width, 14);
    EXPECT_EQ(YYGridDividerDrag(g, MenuCol, 5), 14 + plat::scrollBarExtent());
    EXPECT_EQ(YYGridDividerDrag(g, IntegerCol, 100000), g.cellAreaWidth());
    YYGridHScroll(g, GridLineDown, 0);
    ASSERT_EQ(g.firstVisibleColumn, 1);
    EXPECT_EQ(YYGridDividerDrag(g, TextCol, 40), -1);  // left of the first visible column
}

// A drag that narrows the columns on the right leaves room: at its end the columns on the left
// that now fit come back into view, as after a resize.
TEST_F(GridWindow, ADragThatMakesRoomBringsBackTheColumnsOnTheLeft) {
    GridRecord& g = piles();
    g.style |= GridResizeColumns;
    YYGridDividerDrag(g, MenuCol, g.cellAreaWidth());
    YYGridHScroll(g, GridThumbTrack, g.scrollLimitColumn);
    const int first = g.firstVisibleColumn;
    ASSERT_EQ(first, MenuCol);
    YYGridMoveCurrent(g, first, 0, false, false);
    YYGridDividerDrag(g, MenuCol, 1);
    ASSERT_LT(g.scrollLimitColumn, first);
    EXPECT_EQ(g.firstVisibleColumn, first) << "not while the divider is dragged";
    YYGridDividerEnd(g);
    EXPECT_EQ(g.firstVisibleColumn, g.scrollLimitColumn);
    EXPECT_EQ(g.currentColumn, first);
}

// The focus just come from another field: a move to the current cell moves all the same and the
// block goes; once the focus has moved within the grid the same move changes nothing.
TEST_F(GridWindow, AMoveToTheCurrentCellRemovesTheBlockOnlyRightAfterTheFocusCameFromOutside) {
    GridRecord& g = shownGrid(169, 1489);
    field(1).control->focusInput();
    plat::processPendingEvents();
    gridTakeFocus(g);
    plat::processPendingEvents();
    YYGridSelect(g, 0, 1, 0, 1);
    YYGridMoveCurrent(g, g.currentColumn, g.currentRow, false, false);
    EXPECT_LT(g.selectionFirstRow, 0) << "from outside";

    YYGridMoveCurrent(g, g.currentColumn, g.currentRow + 1, true, false);
    plat::processPendingEvents();
    YYGridSelect(g, 0, 1, 0, 1);
    YYGridMoveCurrent(g, g.currentColumn, g.currentRow, false, false);
    EXPECT_EQ(g.selectionFirstRow, 0) << "from inside";

    // Extended right after the focus came from outside: the cell, old and new at once, is the
    // block and its anchor.
    field(1).control->focusInput();
    plat::processPendingEvents();
    gridTakeFocus(g);
    plat::processPendingEvents();
    YYGridMoveCurrent(g, g.currentColumn, g.currentRow, false, true);
    EXPECT_EQ(g.selectionFirstRow, g.currentRow);
    EXPECT_EQ(g.selectionLastRow, g.currentRow);
    EXPECT_EQ(g.selectionFirstColumn, g.currentColumn);
    EXPECT_EQ(g.selectionLastColumn, g.currentColumn);
    EXPECT_EQ(g.anchorRow, g.currentRow);
}

// Over a heading divider the pointer shows that the column can be resized, only with the style.
TEST_F(GridWindow, ADividerShowsTheResizeCursorOnlyWhenColumnsCanBeResized) {
    GridRecord& g = shownGrid(167, 1488);
    Field& f = field(1488);
    const int dividerX = g.rowLabelWidth + g.columns[0].width - 1, headingY = g.headerHeight / 2;
    const auto cursorAt = [&](int x, int y) {
        plat::postMouse(*f.control, plat::MouseAction::Move, x, y);
        plat::processPendingEvents();
        return plat::widgetCursor(*f.control);
    };
    EXPECT_EQ(cursorAt(dividerX, headingY), -1);
    g.style |= GridResizeColumns;
    EXPECT_EQ(cursorAt(dividerX, headingY), 8);
    EXPECT_EQ(cursorAt(dividerX - 10, headingY), -1);
    EXPECT_EQ(cursorAt(dividerX, g.headerHeight + g.rowHeight), -1);  // a grid line between cells
}

TEST_F(GridWindow, ReadOnlyCellsAreGreyUnlessTheyKeepTheirColours) {
    GridRecord& g = piles();
    WGridPutCellString(1484, 1, 2, "x");
    YYGridColourCell(g, TextCol, 1, 0x0000FF, 0x00FF00);
    YYGridStateCell(g, TextCol, 1, 0);
    const int face = plat::systemColour(plat::SystemColour::Button);
    const plat::Rect cell{g.rowLabelWidth + 1, g.headerHeight + (g.rowHeight - 1) + 1, g.columns[TextCol].width - 2,
                          g.rowHeight - 2};
    const auto background = [&] {
        plat::RecordingCanvas canvas(400, 300);
        YYGridPaint(g, canvas, cell);
        // The cell's own fill comes last, over what lies under the cells.
        const std::string prefix = "fill " + std::to_string(cell.x) + "," + std::to_string(cell.y) + " ";
        int colour = -1;
        for (const std::string& call : canvas.calls)
            if (call.rfind(prefix, 0) == 0) colour = std::stoi(call.substr(call.rfind(' ') + 1));
        return colour;
    };
    EXPECT_EQ(background(), face);
    g.style |= GridLockedColours;
    EXPECT_EQ(background(), 0x00FF00);
    YYGridStateCell(g, TextCol, 1, 1);
    g.style &= ~GridLockedColours;
    EXPECT_EQ(background(), 0x00FF00);  // editable
}

// A colour that a cell's own entry leaves unset is the grid field's, as one its column leaves
// unset is; only a grid field without colours leaves it to the window's.
TEST_F(GridWindow, ACellsUnsetColoursAreTheGridFieldsOwn) {
    GridRecord& g = piles();
    YYGridColourCell(g, TextCol, 1, 0x00FF00, -1);
    const auto colours = [&](int row) {
        int text = -1, back = -1;
        gridCellColours(g, TextCol, row, text, back);
        return std::pair(text, back);
    };
    const int windowText = plat::systemColour(plat::SystemColour::Text);
    const int window = plat::systemColour(plat::SystemColour::Base);
    EXPECT_EQ(colours(1), std::pair(0x00FF00, window));
    EXPECT_EQ(colours(2), std::pair(windowText, window));
    field(1484).record.foreground = 0x0000FF;
    field(1484).record.background = 0x00FFFF;
    EXPECT_EQ(colours(1), std::pair(0x00FF00, 0x00FFFF));
    EXPECT_EQ(colours(2), std::pair(0x0000FF, 0x00FFFF));
}

TEST_F(GridWindow, TabAtTheLastCellBeepsAndStays) {
    GridRecord& g = piles();
    g.style |= GridTabCells | GridWrapRows;
    YYGridMoveCurrent(g, 6, 148, false, false);
    EXPECT_EQ(press(g, key::Tab), GridKeyAnswer::Grid);
    EXPECT_EQ(g.currentColumn, 0);
    EXPECT_EQ(g.currentRow, 149);
    YYGridMoveCurrent(g, 6, 149, false, false);
    press(g, key::Tab);
    EXPECT_EQ(beepRecord().count, 1);
    EXPECT_EQ(g.currentColumn, 6);
    EXPECT_EQ(g.currentRow, 149);
    press(g, key::Backtab);
    EXPECT_EQ(g.currentColumn, 5);
    // Without the cell bit, a text cell's Tab is the editor's and a button cell's the dialog's.
    g.style &= ~GridTabCells;
    EXPECT_EQ(press(g, key::Tab), GridKeyAnswer::Dialog);
    YYGridMoveCurrent(g, TextCol, 0, false, false);
    EXPECT_EQ(press(g, key::Tab), GridKeyAnswer::Editor);
}

// Delete and Shift+Delete on a marked block: its cells emptied (a cut's copied first) and the
// block removed; a block with a locked cell is left as it is.
TEST_F(GridWindow, DeleteAndShiftDeleteEmptyTheBlockAndRemoveIt) {
    GridRecord& g = piles();
    YYGridStoreCell(g, TextCol, 4, 0, "pile 4", {});
    YYGridStoreCell(g, TextCol, 5, 0, "pile 5", {});
    YYGridMoveCurrent(g, IntegerCol, 8, false, false);
    YYGridSelect(g, 4, 4, TextCol, TextCol);
    EXPECT_EQ(press(g, key::Delete), GridKeyAnswer::Grid);
    EXPECT_EQ(g.columns[TextCol].texts[4], "");
    EXPECT_EQ(g.selectionFirstRow, -1);
    YYGridSelect(g, 5, 5, TextCol, TextCol);
    press(g, key::Delete, key::ShiftModifier);
    EXPECT_EQ(plat::clipboardText().value_or(""), "pile 5\r\n");
    EXPECT_EQ(g.columns[TextCol].texts[5], "");
    EXPECT_EQ(g.selectionFirstRow, -1);
    YYGridStoreCell(g, TextCol, 5, 0, "kept", {});
    YYGridStateCell(g, TextCol, 5, 0);
    YYGridSelect(g, 5, 5, TextCol, TextCol);
    press(g, key::Delete);
    EXPECT_EQ(g.columns[TextCol].texts[5], "kept");
    EXPECT_EQ(blockOf(g), (Block{5, 5, TextCol, TextCol}));
}

TEST_F(GridWindow, ShiftArrowsStretchTheBlockFromItsAnchor) {
    GridRecord& g = piles();
    YYGridMoveCurrent(g, 2, 5, false, false);
    for (int k = 0; k < 3; ++k) press(g, key::Down, key::ShiftModifier);
    EXPECT_EQ(blockOf(g), (Block{5, 8, 2, 2}));
    EXPECT_EQ(g.anchorColumn, 2);
    EXPECT_EQ(g.anchorRow, 5);
    press(g, key::Up, key::ShiftModifier);
    EXPECT_EQ(blockOf(g), (Block{5, 7, 2, 2}));
    press(g, key::Up);
    EXPECT_EQ(g.selectionFirstRow, -1);
    EXPECT_EQ(g.anchorRow, -1);
    EXPECT_EQ(g.currentRow, 6);
    // A block marked while the user is in a cell deselects the cell's text, the caret staying at
    // its end, so that Right goes on to the next cell.
    WGridPutCellString(1484, TextCol + 1, 7, "abc");
    YYGridMoveCurrent(g, TextCol, 6, true, false);
    ASSERT_EQ(g.editor->selectionEnd, 3);
    g.focused = true;
    YYGridSelect(g, 5, 6, TextCol, TextCol);
    EXPECT_EQ(g.editor->selectionStart, 3);
    EXPECT_EQ(g.editor->selectionEnd, 3);
    // Shift with a move to the cell already current changes nothing, a block marked otherwise
    // included.
    YYGridMoveCurrent(g, 0, 6, false, false);
    YYGridSelect(g, 0, 9, 0, 0);
    press(g, key::Home, key::ControlModifier | key::ShiftModifier);
    EXPECT_EQ(blockOf(g), (Block{0, 9, 0, 0}));
}

TEST_F(GridWindow, LeftAndRightMoveTheCaretUntilItReachesAnEnd) {
    GridRecord& g = piles();
    YYGridMoveCurrent(g, TextCol + 1, 0, false, false);
    EXPECT_EQ(YYGridEditorKey(g, key::Left, 0, 1, 3), GridKeyAnswer::Editor);
    EXPECT_EQ(YYGridEditorKey(g, key::Right, 0, 1, 3), GridKeyAnswer::Editor);
    EXPECT_EQ(YYGridEditorKey(g, key::Right, 0, 3, 3), GridKeyAnswer::Grid);
    EXPECT_EQ(g.currentColumn, TextCol + 2);
    EXPECT_EQ(YYGridEditorKey(g, key::Left, 0, 0, 3), GridKeyAnswer::Grid);
    EXPECT_EQ(g.currentColumn, TextCol + 1);
    YYGridEditorKey(g, key::Left, 0, 0, 0);
    EXPECT_EQ(YYGridEditorKey(g, key::Left, 0, 0, 0), GridKeyAnswer::Grid);
    EXPECT_EQ(beepRecord().count, 1);  // column 0 without wrapping
}

TEST_F(GridWindow, CheckBoxClicksToggleOnlyEditableCells) {
    GridRecord& g = piles();
    YYGridStateCell(g, CheckCol, 1, 0);
    YYGridMoveCurrent(g, CheckCol, 0, false, false);
    g.changed = g.changedSinceQuery = 0;
    g.editor->check = 1;  // the click toggled the box
    YYGridEditorClicked(g);
    EXPECT_EQ(YYGridGetCheckBox(g, CheckCol, 0), 1);
    EXPECT_EQ(g.changed, 1);
    ASSERT_EQ(eventsOf(FieldEventKind::GridCell).size(), 1u);
    EXPECT_EQ(eventsOf(FieldEventKind::GridCell)[0].value, gridCellCode(CheckCol, 0));
    EXPECT_EQ(eventsOf(FieldEventKind::GridCell)[0].x, 1);

    // A locked box: the click is still a click on the grid (changed), but toggles and tells nothing.
    events.clear();
    YYGridMoveCurrent(g, CheckCol, 1, false, false);
    ASSERT_TRUE(g.editor->readOnly);
    g.changed = g.changedSinceQuery = 0;
    YYGridEditorClicked(g);
    EXPECT_EQ(YYGridGetCheckBox(g, CheckCol, 1), 0);
    EXPECT_EQ(g.editor->check, 0);
    EXPECT_TRUE(eventsOf(FieldEventKind::GridCell).empty());
    EXPECT_EQ(g.changed, 1);
    EXPECT_EQ(g.changedSinceQuery, 1);
}

// Moving through check-box and menu cells changes no cell, so the grid is not marked changed; an
// option chosen in a menu editor still reaches its cell when the user moves on.
TEST_F(GridWindow, PassingThroughBoxAndMenuCellsLeavesTheGridUnchanged) {
    GridRecord& g = piles();
    YYGridPutCheckBox(g, CheckCol, 2, 1);
    YYGridPutOption(g, MenuCol, 2, 2);
    WGridPutCellInteger(1484, IntegerCol + 1, 3, 42);
    WGridPutCellDouble(1484, DoubleCol + 1, 3, 1.5);
    g.changed = g.changedSinceQuery = 0;
    for (int c : {CheckCol, MenuCol, TextCol, IntegerCol, DoubleCol, TextCol}) YYGridMoveCurrent(g, c, 2, true, false);
    EXPECT_EQ(g.changed, 0);
    EXPECT_EQ(g.changedSinceQuery, 0);
    EXPECT_EQ(YYGridGetCheckBox(g, CheckCol, 2), 1);
    double value = 0;
    WGridGetCellDouble(1484, IntegerCol + 1, 3, value);
    EXPECT_EQ(value, 42);

    YYGridMoveCurrent(g, MenuCol, 2, true, false);
    g.editor->current = 3;
    YYGridMoveCurrent(g, MenuCol, 3, true, false);
    EXPECT_EQ(YYGridGetMenu(g, MenuCol, 2), 3);
    EXPECT_EQ(g.changed, 1);
}

// A check-box cell's editor without a caption gets one of 31 blanks.
TEST_F(GridWindow, ACheckBoxEditorWithoutACaptionHasBlanks) {
    GridRecord& g = shownGrid(167, 1488);
    YYGridMoveCurrent(g, CheckCol, 0, false, false);
    plat::processPendingEvents();
    ASSERT_TRUE(g.editor && g.editor->control);
    const auto caption = [&g] {
        QWidget* w = plat::qtWidget(*g.editor->control);
        const auto* box = qobject_cast<QAbstractButton*>(w);
        if (!box && w) box = w->findChild<QAbstractButton*>();
        return box ? box->text().toStdString() : std::string("no box");
    };
    EXPECT_EQ(caption(), std::string(31, ' '));
    WGridPutCellString(1488, CheckCol + 1, 2, "Fixed");
    YYGridMoveCurrent(g, CheckCol, 1, false, false);
    plat::processPendingEvents();
    EXPECT_EQ(caption(), "Fixed");
}

// A menu cell's text starts three pixels inside the cell, from its left and its top.
TEST_F(GridWindow, AMenuCellsTextStartsThreePixelsIn) {
    GridRecord& g = piles();
    g.columns[MenuCol].control.options = {"Pinned", "Fixed"};
    YYGridPutOption(g, MenuCol, 1, 2);
    std::string option;
    YYGridCellText(g, MenuCol, 1, option, 0);
    ASSERT_FALSE(option.empty());
    const plat::Rect cell{g.rowLabelWidth + gridColumnLeft(g, MenuCol) + 1, g.headerHeight + (g.rowHeight - 1) + 1,
                          g.columns[MenuCol].width - 2, g.rowHeight - 2};
    plat::RecordingCanvas canvas(2000, 600);
    YYGridPaint(g, canvas, cell);
    const int ascent = canvas.textMetrics().ascent;
    const std::string expected =
        "text " + std::to_string(cell.x + 3) + "," + std::to_string(cell.y + 3 + ascent) + " left " + option;
    EXPECT_NE(std::find(canvas.calls.begin(), canvas.calls.end(), expected), canvas.calls.end()) << expected;
}

// A menu cell's drop-down list is live and in the system's colours, locked or not, coloured or
// not: a choice in a locked cell is put back.
TEST_F(GridWindow, ALockedMenuCellKeepsItsOption) {
    GridRecord& g = shownGrid(160, 1484);
    const std::vector<std::string> options{"Pinned", "Rigid"};
    WGridPutMenu(1484, MenuCol + 1, options, 2, {}, 0);
    YYGridPutOption(g, MenuCol, 3, 1);
    YYGridColourCell(g, MenuCol, 3, 0x0000FF, 0xC0C0FF);
    for (const int state : {0, 1}) {
        YYGridStateCell(g, MenuCol, 3, state);
        WGridSetCell(1484, MenuCol + 1, 4);
        plat::processPendingEvents();
        ASSERT_TRUE(g.editor && g.editor->control);
        EXPECT_TRUE(g.editor->control->isEnabled()) << state;
        int text = 0, back = 0;
        gridEditorColours(g, text, back);
        EXPECT_EQ(std::make_pair(text, back), std::make_pair(-1, -1)) << state;
    }
    YYGridStateCell(g, MenuCol, 3, 0);
    YYGridEditorOption(g, 2);
    EXPECT_EQ(g.editor->current, 1);
    EXPECT_EQ(YYGridGetMenu(g, MenuCol, 3), 1);
    YYGridStateCell(g, MenuCol, 3, 1);
    YYGridEditorOption(g, 2);
    EXPECT_EQ(YYGridGetMenu(g, MenuCol, 3), 2);
}

TEST_F(GridWindow, CtrlKeysCopyAndPasteBlocks) {
    GridRecord& g = piles();
    WGridPutCellString(1484, 1, 1, "a");
    WGridPutCellInteger(1484, 2, 1, 1);
    WGridPutCellString(1484, 1, 2, "c");
    WGridPutCellInteger(1484, 2, 2, 2);
    YYGridSelect(g, 0, 1, 0, 1);
    EXPECT_EQ(press(g, 'C', key::ControlModifier), GridKeyAnswer::Grid);
    EXPECT_EQ(plat::clipboardText().value_or(""), "a\t1\r\nc\t2\r\n");

    // One value goes into the editor; a block is pasted from the current cell.
    YYGridMoveCurrent(g, IntegerCol, 5, false, false);
    plat::clipboardPutText("42");
    EXPECT_EQ(press(g, 'V', key::ControlModifier), GridKeyAnswer::Editor);
    plat::clipboardPutText("7\t1.5");
    EXPECT_EQ(press(g, 'V', key::ControlModifier), GridKeyAnswer::Grid);
    double v = 0;
    bool undefined = true;
    YYGridGetDouble(g, IntegerCol, 5, v, undefined);
    EXPECT_EQ(v, 7);
    YYGridGetDouble(g, RealCol, 5, v, undefined);
    EXPECT_EQ(v, 1.5);
}

// A typed number an integer cell cannot hold whole is refused like a letter: 7.9 is not 7.
TEST_F(GridWindow, AWrongNumberKeepsTheCellAndIntegersAreNotCut) {
    GridRecord& g = piles();
    YYGridMoveCurrent(g, IntegerCol, 4, true, false);
    type(g, "7x");
    press(g, key::Down);
    EXPECT_EQ(g.currentRow, 4);
    EXPECT_GE(beepRecord().count, 1);
    YYGridVScroll(g, GridLineDown, 0);
    EXPECT_EQ(g.topRow, 0);  // nor does the grid scroll

    const struct {
        const char* text;
        bool taken;
        int stored;
    } cases[] = {{"7.9", false, 0}, {"-7.9", false, 0}, {"  12 ", true, 12}, {"7.0", true, 7}};
    for (const auto& c : cases) {
        YYGridMoveCurrent(g, IntegerCol, 4, true, false);
        double before = 0;
        bool undefined = true;
        YYGridGetDouble(g, IntegerCol, 4, before, undefined);
        type(g, c.text);
        press(g, key::Down);
        EXPECT_EQ(g.currentRow, c.taken ? 5 : 4) << c.text;
        if (!c.taken) {
            EXPECT_EQ(beepRecord().lastKind, 2) << c.text;
        }
        double v = 0;
        YYGridGetDouble(g, IntegerCol, 4, v, undefined);
        EXPECT_EQ(v, c.taken ? c.stored : before) << c.text;
    }
    plat::hideBalloon();
    // The row count set under a wrong text: the cell keeps its number, not the 0 of the text.
    YYGridMoveCurrent(g, IntegerCol, 4, true, false);
    WGridPutCellInteger(1484, IntegerCol + 1, 5, 3);
    type(g, "7x");
    YYGridSetRowCount(g, g.rowCount);
    EXPECT_EQ(g.columns[IntegerCol].integers[4], 3);
    EXPECT_EQ(yyst2int("-2.7"), -2);
    // Beyond the integers the conversion is held at their ends, never left undefined.
    EXPECT_EQ(yyst2int("1e12"), 2147483647);
    EXPECT_EQ(yyst2int("-1e12"), -2147483647 - 1);
    EXPECT_FLOAT_EQ(static_cast<float>(yyst2rea("0.1")), 0.1f);
}

TEST_F(GridWindow, ClicksMoveTheCellAndShiftClicksMarkABlock) {
    GridRecord& g = piles();
    const int pitch = g.rowHeight - 1;
    const auto xOf = [&](int column) { return gridColumnLeft(g, column) + 3; };
    EXPECT_TRUE(YYGridCellMouseDown(g, xOf(1), 2 * pitch + 3, 1, false));
    EXPECT_EQ(g.currentColumn, 1);
    EXPECT_EQ(g.currentRow, 2);
    EXPECT_FALSE(YYGridCellMouseDown(g, xOf(3), 4 * pitch + 3, 1, true));
    EXPECT_EQ(blockOf(g), (Block{2, 4, 1, 3}));
    EXPECT_EQ(g.currentColumn, 1);
    // A grid line is no cell.
    EXPECT_FALSE(YYGridCellMouseDown(g, xOf(2), 3 * pitch, 1, false));
    EXPECT_EQ(g.currentRow, 2);
    // A drag from the current cell marks what it passes over.
    YYGridCellMouseDown(g, xOf(0), 1 * pitch + 3, 1, false);
    YYGridCellDrag(g, xOf(1), 3 * pitch + 3);
    EXPECT_EQ(blockOf(g), (Block{1, 3, 0, 1}));
}

// The first dark pixel of a cell of the grid field f as the dialog shows it, from the cell's left;
// -1 none.
static int firstInk(const plat::Surface& s, const Field& f, const GridRecord& g, int column, int row) {
    const int left = f.geometry.x + g.rowLabelWidth + gridColumnLeft(g, column) + 1;
    const int top = f.geometry.y + g.headerHeight + (row - g.topRow) * (g.rowHeight - 1) + 1;
    for (int x = left + 1; x < left + g.columns[static_cast<std::size_t>(column)].width - 3; ++x)
        for (int y = top + 2; y < top + g.rowHeight - 4; ++y)
            if ((s.pixel(x, y) & 0xFF) < 0x60) return x - left;  // ink, not the edge of a glyph smoothed into a grey editor
    return -1;
}

// Row labels the program changes on a shown grid show at once, as the headings do.
TEST_F(GridWindow, NewRowLabelsArePaintedAtOnce) {
    WDialogLoad(169);
    Field& f = field(1489);
    GridRecord& g = *gridOf(f);
    WDialogShow();
    const auto labelInk = [&] {
        plat::processPendingEvents();
        const std::unique_ptr<plat::Surface> s = currentDialog()->host->render();
        int ink = 0;
        for (int x = f.geometry.x + 3; x < f.geometry.x + g.rowLabelWidth - 3; ++x)
            for (int y = f.geometry.y + g.headerHeight + 3; y < f.geometry.y + g.headerHeight + g.rowHeight - 3; ++y)
                ink += (s->pixel(x, y) & 0xFF) < 0x80;
        return ink;
    };
    WGridLabelRow(1489, 1, "");
    EXPECT_EQ(labelInk(), 0);
    WGridLabelRow(1489, 1, "WWWW");
    EXPECT_GT(labelInk(), 10);
}

namespace {

// What a grid paints: the faces with their rectangles and the clip they were drawn under, the
// lines by their end points, and the clip under which each text went.
class FaceCanvas : public plat::Canvas {
public:
    struct Face {
        plat::ControlFace kind;
        plat::Rect rect, clip;
        std::string text;
        int state = 0;
    };
    struct Line {
        plat::Point from, to;
    };
    using plat::Canvas::Canvas;
    std::vector<Face> faces;
    std::vector<Line> lines;
    std::vector<plat::Rect> textClips;

    void setClip(const plat::Rect& r) override {
        clip_ = r;
        plat::Canvas::setClip(r);
    }
    void moveTo(plat::Point p) override {
        at_ = p;
        plat::Canvas::moveTo(p);
    }
    void lineTo(plat::Point p) override {
        lines.push_back({at_, p});
        plat::Canvas::lineTo(p);
    }
    void controlFace(const plat::Rect& r, plat::ControlFace face, std::string_view t, int state) override {
        faces.push_back({face, r, clip_, std::string(t), state});
        plat::Canvas::controlFace(r, face, t, state);
    }
    void text(plat::Point at, std::string_view t, plat::TextAlign align) override {
        textClips.push_back(clip_);
        plat::Canvas::text(at, t, align);
    }

private:
    plat::Rect clip_{};
    plat::Point at_{};
};

}  // namespace

// Headings, row labels, lines and button cells lie where the windows the grid is made of would
// show them: each heading one pixel narrower than its column and right of the line before it;
// the first row label from below the header, each further one from a pixel under the line it
// shares with the one above; every line ends before its end point; a button as large as its
// column and row seen through its cell, a check box as large as its cell a pixel inside it; a
// text within its editor's margins.
TEST_F(GridWindow, HeadingsLabelsLinesAndButtonsLieWhereTheirWindowsWould) {
    GridRecord& g = *build(167, 1488, "7 4 165 \n40\nFirst\nSecond\nThird\nFourth\n");
    WGridPutCellString(1488, TextCol + 1, 1, "A text wider than its cell is clipped");
    plat::Surface image(g.clientWidth, 200);
    FaceCanvas canvas(image);
    YYGridPaint(g, canvas, {0, 0, image.width(), image.height()});
    const int rlw = g.rowLabelWidth, hh = g.headerHeight, rh = g.rowHeight, pitch = rh - 1;
    const auto width = [&](int c) { return g.columns[static_cast<std::size_t>(c)].width; };
    const auto left = [&](int c) {  // the line before column c
        int x = rlw;
        for (int k = 0; k < c; ++k) x += width(k) - 1;
        return x;
    };
    const auto cell = [&](int c, int r) { return plat::Rect{left(c) + 1, hh + r * pitch + 1, width(c) - 2, rh - 2}; };
    const auto faceOf = [&](plat::ControlFace kind, const std::string& text) -> const FaceCanvas::Face* {
        for (const FaceCanvas::Face& f : canvas.faces)
            if (f.kind == kind && f.text == text) return &f;
        return nullptr;
    };

    const FaceCanvas::Face* corner = faceOf(plat::ControlFace::Heading, "");
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->rect, (plat::Rect{0, 0, rlw + 1, hh}));
    for (int c = 0; c <= g.lastVisibleColumn; ++c) {
        const FaceCanvas::Face* heading = faceOf(plat::ControlFace::Heading, YYGridGetColumnLabel(g, c + 1));
        ASSERT_TRUE(heading) << "column " << c;
        EXPECT_EQ(heading->rect, (plat::Rect{left(c) + 1, 0, width(c) - 1, hh})) << "column " << c;
        // A click lands on the heading it is painted in, up to its last pixel.
        EXPECT_EQ(gridHeadingAt(g, left(c) + width(c) - 1), c + 1) << "column " << c;
        EXPECT_EQ(gridHeadingAt(g, left(c) + 1), c + 1) << "column " << c;
    }
    const char* labels[] = {"First", "Second", "Third", "Fourth"};
    for (int r = 0; r < 4; ++r) {
        const FaceCanvas::Face* label = faceOf(plat::ControlFace::Heading, labels[r]);
        ASSERT_TRUE(label) << labels[r];
        const plat::Rect slot = r == 0 ? plat::Rect{0, hh, rlw + 1, rh} : plat::Rect{0, hh + r * pitch + 1, rlw + 1, rh - 1};
        EXPECT_EQ(label->rect, slot) << labels[r];
        EXPECT_EQ(gridLabelSlotAt(g, slot.y), r) << labels[r];
        EXPECT_EQ(gridLabelSlotAt(g, slot.bottom() - 1), r) << labels[r];
    }

    // The first column's line and the top line: from the corner of the cells, up to and without
    // the end of the rows and of the columns.
    const int rows = gridRowsToDraw(g);
    int right = rlw;
    for (int c = 0; c <= std::min(g.lastVisibleColumn + 1, g.columnCount - 1); ++c) right += width(c) - 1;
    const auto drawn = [&](plat::Point from, plat::Point to) {
        return std::any_of(canvas.lines.begin(), canvas.lines.end(),
                           [&](const FaceCanvas::Line& l) { return l.from == from && l.to == to; });
    };
    EXPECT_TRUE(drawn({rlw, hh}, {rlw, hh + rows * pitch}));
    EXPECT_TRUE(drawn({rlw, hh}, {std::min(right, g.clientWidth), hh}));

    const FaceCanvas::Face* button = faceOf(plat::ControlFace::PushButton, "");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->rect, (plat::Rect{cell(ButtonCol, 0).x, cell(ButtonCol, 0).y, width(ButtonCol), rh}));
    EXPECT_EQ(button->clip, cell(ButtonCol, 0));
    const FaceCanvas::Face* box = faceOf(plat::ControlFace::CheckBox, "");
    ASSERT_TRUE(box);
    const plat::Rect c0 = cell(CheckCol, 0);
    EXPECT_EQ(box->rect, (plat::Rect{c0.x + 1, c0.y + 1, c0.width, c0.height}));
    EXPECT_EQ(box->clip, (plat::Rect{c0.x + 1, c0.y + 1, c0.width - 2, c0.height - 2}));

    const plat::LineEditTextPlace place = plat::lineEditTextPlace(g.font, width(TextCol) - 2, rh - 2);
    ASSERT_FALSE(canvas.textClips.empty());
    const plat::Rect t = cell(TextCol, 0);
    EXPECT_EQ(canvas.textClips.front(), (plat::Rect{t.x + place.left - 1, t.y, place.right - place.left + 1, t.height}));
}

// The button that paints a push-button or check-box cell is greyed for a read-only grid only; a
// disabled grid greys its text cells, and its buttons keep their enabled face.
TEST_F(GridWindow, ButtonCellsAreGreyedForAReadOnlyGridNotForADisabledOne) {
    GridRecord& g = *build(167, 1488, "7 4 165 \n40\nFirst\nSecond\nThird\nFourth\n");
    const int style = g.style & ~(GridReadOnly | GridDisabled);
    const struct {
        const char* grid;
        int style;
        bool greyed;
    } cases[] = {{"enabled", 0, false}, {"disabled", GridDisabled, false}, {"read-only", GridReadOnly, true}};
    for (const auto& c : cases) {
        g.style = style | c.style;
        plat::Surface image(g.clientWidth, 200);
        FaceCanvas canvas(image);
        YYGridPaint(g, canvas, {0, 0, image.width(), image.height()});
        int buttons = 0;
        for (const FaceCanvas::Face& f : canvas.faces) {
            if (f.kind != plat::ControlFace::PushButton && f.kind != plat::ControlFace::CheckBox) continue;
            ++buttons;
            EXPECT_EQ((f.state & plat::FaceDisabled) != 0, c.greyed) << c.grid;
        }
        EXPECT_GT(buttons, 0) << c.grid;
    }
    g.style = style;
}

// Each row-label slot shows the label of the row beside it, and shows at all only while that row
// exists, whatever moved the rows under the slots or named them anew; the picture shows the same.
TEST_F(GridWindow, EachRowLabelSlotShowsTheLabelOfTheRowBesideIt) {
    GridRecord& g = shownGrid(169, 1489);
    for (int r = 1; r <= 40; ++r) {
        WGridLabelRow(1489, r, "Row " + std::to_string(r));
        WGridPutCellString(1489, 1, r, std::string(1, static_cast<char>('A' + r * 7 % 26)));
    }
    const int pitch = g.rowHeight - 1;
    const auto taller = [&](int rows) {
        plat::Control& c = *field(1489).control;
        const plat::Rect r = c.geometry();
        c.setGeometry({r.x, r.y, r.width, r.height + rows * pitch});
    };
    const int columns[] = {1, 2, 3};
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"labelled", [] {}},
        {"a row down", [&] { YYGridVScroll(g, GridLineDown, 0); }},
        {"a page down", [&] { YYGridVScroll(g, GridPageDown, 0); }},
        {"the thumb at the end", [&] { YYGridVScroll(g, GridThumbTrack, 40); }},
        {"three rows taller", [&] { taller(3); }},
        {"four rows shorter", [&] { taller(-4); }},
        {"two rows", [] { WGridRows(1489, 2); }},
        {"forty rows again", [] { WGridRows(1489, 40); }},
        {"a row on the screen named anew", [&] { WGridLabelRow(1489, g.topRow + 2, "Named anew"); }},
        {"a row below the screen named anew", [&] { WGridLabelRow(1489, g.topRow + g.rowSlots + 1, "Below"); }},
        {"a page down again", [&] { YYGridVScroll(g, GridPageDown, 0); }},
        {"sorted with the labels", [] { WGridSort(1489, 1, 4); }},
        {"rows inserted with their labels", [&] { WGridInsertRows(1489, g.topRow + 1, 2, 0, 1); }},
        {"rows deleted with their labels", [&] { WGridDeleteRows(1489, g.topRow + 1, 3, 0, 1); }},
        {"new columns", [&] { WGridColumns(1489, 3, columns); }},
    };
    for (const auto& c : changes) {
        c.make();
        plat::processPendingEvents();
        ASSERT_EQ(g.rowLabelSlots.size(), static_cast<std::size_t>(g.rowSlots)) << c.change;
        const harness::ShownGrid picture = harness::shownGrid(field(1489));
        EXPECT_TRUE(picture.pictureCurrent) << c.change;
        for (int s = 0; s < g.rowSlots; ++s) {
            const int row = g.topRow + s;
            const GridRowLabelSlot& slot = g.rowLabelSlots[static_cast<std::size_t>(s)];
            EXPECT_EQ(slot.shown, row < g.rowCount) << c.change << ", slot " << s;
            if (row >= g.rowCount) continue;
            EXPECT_EQ(slot.text, YYGridGetRowLabel(g, row)) << c.change << ", slot " << s;
            ASSERT_LT(static_cast<std::size_t>(s), picture.rows.size()) << c.change;
            EXPECT_EQ(picture.rows[static_cast<std::size_t>(s)].label, YYGridGetRowLabel(g, row)) << c.change << ", slot " << s;
        }
    }
}

// A marked block shows in the highlight only while the grid has the focus: its picture follows
// the focus in and out.
TEST_F(GridWindow, AMarkedBlockIsHighlightedWhileTheGridHasTheFocus) {
    GridRecord& g = shownGrid(169, 1489);
    Field& f = field(1489);
    plat::Control& ok = *field(1).control;
    ok.focusInput();
    plat::processPendingEvents();
    YYGridSelect(g, 1, 2, 0, 0);
    const auto blockPixel = [&] {
        plat::processPendingEvents();
        const std::unique_ptr<plat::Surface> s = currentDialog()->host->render();
        return s->pixel(f.geometry.x + g.rowLabelWidth + 3, f.geometry.y + g.headerHeight + (2 - g.topRow) * (g.rowHeight - 1) + 3);
    };
    const auto unfocused = blockPixel();
    g.editor->control->focusInput();
    EXPECT_NE(blockPixel(), unfocused);
    ok.focusInput();
    EXPECT_EQ(blockPixel(), unfocused);
}

// Columns rebuilt while the grid is shown: the view's editor is the new columns' own, as wide as
// its cell and showing what the program puts there.
TEST_F(GridWindow, TheEditorOfRebuiltColumnsShowsTheirCell) {
    GridRecord& g = shownGrid(169, 1489);
    Field& f = field(1489);
    const std::array<int, 2> controls{2, 1}, widths{90, 40};
    WGridColumns(1489, 2, controls, widths);
    ASSERT_TRUE(g.editor);
    ASSERT_NE(g.editor->control, nullptr);
    EXPECT_EQ(g.editor->control->geometry().width, g.columns[0].width - 2);
    WGridPutCellString(1489, 1, 1, "88");
    plat::processPendingEvents();
    EXPECT_GT(firstInk(*currentDialog()->host->render(), f, g, 0, 0), 0);
}

// The program's moves take the focus, also to the cell already current; rebuilt columns give it
// back to a grid that had it, and the next cell change is reported as a move from the first cell.
TEST_F(GridWindow, TheProgramsMovesTakeTheFocusAndRebuiltColumnsGiveItBack) {
    setFieldEventSink([this](const FieldEvent& e) {
        events.push_back(e);
        YYDialogProc(e);
    });
    MessageEnabled[FieldChanged] = 1;
    WDialogLoad(169);
    GridRecord& g = *gridOf(field(1489));
    Dialog& d = *currentDialog();
    WDialogShow();
    plat::processPendingEvents();
    plat::Control& ok = *field(1).control;
    const auto editorHasFocus = [&g] { return g.editor && g.editor->control && g.editor->control->hasFocus(); };
    ok.focusInput();
    plat::processPendingEvents();
    WGridSetCell(1489, g.currentColumn + 1, g.currentRow + 1);
    plat::processPendingEvents();
    EXPECT_TRUE(editorHasFocus());
    EXPECT_FALSE(ok.hasFocus());

    // A user's move reports the cell it reached.
    MessageSlot.ready = false;
    YYGridMoveCurrent(g, 1, 2, true, false);
    ASSERT_TRUE(MessageSlot.ready);
    EXPECT_EQ(MessageSlot.y, gridCellCode(1, 2));
    EXPECT_EQ(d.record.lastChangeValue, gridCellCode(1, 2));

    // Rebuilt: the first cell current, and the focus back in the grid that had it.
    const std::array<int, 2> controls{2, 1};
    WGridColumns(1489, 2, controls);
    plat::processPendingEvents();
    EXPECT_TRUE(editorHasFocus());
    EXPECT_EQ(d.record.lastChangeValue, gridCellCode(0, 0));
    ok.focusInput();
    plat::processPendingEvents();
    WGridColumns(1489, 2, controls);
    plat::processPendingEvents();
    EXPECT_TRUE(ok.hasFocus());
    MessageEnabled[FieldChanged] = 0;
    MessageSlot.ready = false;
}

// The grid taking the focus from another field reports the cell it got it in, not itself: a new
// value in that cell then comes with the same cell as x and y, which is how the program tells a
// value from a move.
TEST_F(GridWindow, FocusFromAnotherFieldReportsTheCellSoItsNextValueHasXEqualY) {
    setFieldEventSink([](const FieldEvent& e) { YYDialogProc(e); });
    MessageEnabled[FieldChanged] = 1;
    GridRecord& g = shownGrid(169, 1489);
    YYGridMoveCurrent(g, 1, 2, false, false);
    field(1).control->focusInput();
    plat::processPendingEvents();
    MessageSlot.ready = false;
    g.editor->control->focusInput();
    plat::processPendingEvents();
    ASSERT_TRUE(MessageSlot.ready);
    EXPECT_EQ(MessageSlot.value2, 1489);
    EXPECT_EQ(MessageSlot.value3, 0);
    EXPECT_EQ(MessageSlot.y, gridCellCode(1, 2));
    MessageSlot.ready = false;
    WaitState.fieldChangeArmed = true;  // the program waits again
    YYGridEditorSpin(g);
    ASSERT_TRUE(MessageSlot.ready);
    EXPECT_EQ(MessageSlot.value3, 1);
    EXPECT_EQ(MessageSlot.x, gridCellCode(1, 2));
    EXPECT_EQ(MessageSlot.y, gridCellCode(1, 2));
    MessageEnabled[FieldChanged] = 0;
    MessageSlot.ready = false;
}

// Cell text sits where the editor shows it, for each alignment: the painted cell and the live
// editor over the same text have their first ink at the same distance from the cell's left.
TEST_F(GridWindow, PaintedTextStartsWhereTheEditorShowsIt) {
    WDialogLoad(169);
    Field& f = field(1489);
    GridRecord& g = *gridOf(f);
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 2; ++r) WGridPutCellString(1489, c, r, "88");
    WDialogShow();
    plat::processPendingEvents();
    const auto firstInk = [&](const plat::Surface& s, int column, int row) { return ::firstInk(s, f, g, column, row); };
    for (int column = 0; column < 3; ++column) {
        YYGridMoveCurrent(g, column, 0, false, false);
        plat::processPendingEvents();
        const std::unique_ptr<plat::Surface> s = currentDialog()->host->render();
        const int edited = firstInk(*s, column, 0), painted = firstInk(*s, column, 1);
        ASSERT_GT(edited, 0) << "column " << column;
        EXPECT_NEAR(painted, edited, 1) << "column " << column;
    }
}

// The editor over the current cell: each colour its cell leaves unset is completed only when the
// other one is set, and without a background it stands on button face, set apart from the cells
// around it; a locked cell's editor shows the system's read-only colours, whatever its own.
TEST_F(GridWindow, TheEditorsColoursCompleteOnlyWhatItsCellSets) {
    WDialogLoad(169);
    Field& f = field(1489);
    GridRecord& g = *gridOf(f);
    WDialogShow();
    WGridSetCell(1489, 1, 1);  // the editor on the screen, as the user's first move makes it
    plat::processPendingEvents();
    ASSERT_TRUE(g.editor && g.editor->control);
    const auto pixelAt = [&](int column) {
        plat::processPendingEvents();
        const std::unique_ptr<plat::Surface> s = currentDialog()->host->render();
        const int x = f.geometry.x + g.rowLabelWidth + gridColumnLeft(g, column) + g.columns[static_cast<std::size_t>(column)].width - 5;
        const int y = f.geometry.y + g.headerHeight + (g.currentRow - g.topRow) * (g.rowHeight - 1) + g.rowHeight / 2;
        return s->pixel(x, y) & 0xFFFFFF;
    };
    const int window = plat::systemColour(plat::SystemColour::Base) & 0xFFFFFF;
    const int face = plat::systemColour(plat::SystemColour::Button) & 0xFFFFFF;
    const int pink = 0xC0C0FF;
    ASSERT_NE(window, face);
    const int column = g.currentColumn;
    ASSERT_LT(column + 1, g.columnCount);
    ASSERT_EQ(pixelAt(column + 1), window);  // the cell beside it, painted as a cell
    struct Case {
        const char* what;
        int text, back, state, expected;
    };
    for (const Case& c : {Case{"no colours", -1, -1, 1, face}, Case{"a text colour alone", 0x0000FF, -1, 1, window},
                          Case{"a background", -1, pink, 1, pink}, Case{"locked", 0x0000FF, pink, 0, face}}) {
        YYGridColourCell(g, column, g.currentRow, c.text, c.back);
        YYGridStateCell(g, column, g.currentRow, c.state);
        EXPECT_EQ(pixelAt(column), c.expected) << c.what;
    }
}

// The program fills the grid after the dialog is shown: the editor over the current cell shows
// what is put into its cell, and an emptied cell empties it.
TEST_F(GridWindow, TheEditorShowsWhatTheProgramPutsIntoItsCell) {
    GridRecord& g = shownGrid(169, 1489);
    Field& f = field(1489);
    ASSERT_TRUE(g.editor);
    ASSERT_EQ(g.currentRow, 0);
    const auto inkOfCurrent = [&] {
        plat::processPendingEvents();
        return firstInk(*currentDialog()->host->render(), f, g, g.currentColumn, 0);
    };
    EXPECT_EQ(inkOfCurrent(), -1);
    WGridPutCellString(1489, g.currentColumn + 1, 1, "88");
    EXPECT_GT(inkOfCurrent(), 0);
    WGridClearCell(1489, g.currentColumn + 1, 1);
    EXPECT_EQ(inkOfCurrent(), -1);
}

// A heading the program changes on a shown grid shows at once.
TEST_F(GridWindow, ANewHeadingIsPaintedAtOnce) {
    WDialogLoad(169);
    Field& f = field(1489);
    GridRecord& g = *gridOf(f);
    WDialogShow();
    const auto headingInk = [&] {
        plat::processPendingEvents();
        const std::unique_ptr<plat::Surface> s = currentDialog()->host->render();
        const int left = f.geometry.x + g.rowLabelWidth + 3;
        int ink = 0;
        for (int x = left; x < left + g.columns[0].width - 6; ++x)
            for (int y = f.geometry.y + 3; y < f.geometry.y + g.headerHeight - 3; ++y) ink += (s->pixel(x, y) & 0xFF) < 0x80;
        return ink;
    };
    WGridLabelColumn(1489, 1, "");
    EXPECT_EQ(headingInk(), 0);
    WGridLabelColumn(1489, 1, "WWWW");
    EXPECT_GT(headingInk(), 10);
}

TEST_F(GridWindow, FieldOptionsSwitchTabAndEnterBetweenCells) {
    GridRecord& g = piles();
    YYGridMoveCurrent(g, TextCol, 0, false, false);
    EXPECT_EQ(press(g, key::Tab), GridKeyAnswer::Editor);
    WDialogFieldOptions(1484, 2, 1);
    press(g, key::Tab);
    EXPECT_EQ(g.currentColumn, TextCol + 1);
    EXPECT_EQ(press(g, key::Return), GridKeyAnswer::Dialog);
    WDialogFieldOptions(1484, 1, 1);
    press(g, key::Return);
    EXPECT_EQ(g.currentRow, 1);
    WDialogFieldOptions(1484, 2, 0);
    EXPECT_FALSE(g.hasStyle(GridTabCells));
    // Field 0 is the current grid window's grid: without one, no grid.
    ErrorReports reports;
    WDialogFieldOptions(0, 2, 1);
    EXPECT_EQ(reports.take(), (std::vector<std::pair<int, std::string>>{{1006, "WDialogFieldOptions"}}));
}

TEST_F(GridWindow, TheContextMenuActsOnTheBlockOrOnTheEditorsText) {
    GridRecord& g = piles();
    WGridPutCellString(1484, 1, 1, "a");
    WGridPutCellString(1484, 1, 2, "b");
    YYGridSelect(g, 0, 1, 0, 0);
    harness::answers().answerMenu(GridCopyBlock);
    YYGridContextMenu(g, true, 100, 80);
    EXPECT_EQ(plat::clipboardText().value_or(""), "a\r\nb\r\n");

    // Without a block the editor's selected text is cut.
    YYGridClearSelection(g);
    YYGridMoveCurrent(g, TextCol, 0, false, false);
    g.editor->text = "abcd";
    g.editor->selectionStart = 1;
    g.editor->selectionEnd = 3;
    harness::answers().answerMenu(GridEditCut);
    YYGridContextMenu(g, true, 100, 80);
    EXPECT_EQ(plat::clipboardText().value_or(""), "bc");
    EXPECT_EQ(g.editor->text, "ad");
    EXPECT_EQ(g.changed, 1);

    // With a block marked, plain text is still pasted into the editor the menu was opened on.
    YYGridSelect(g, 0, 1, 0, 0);
    plat::clipboardPutText("xy");
    g.editor->selectionStart = g.editor->selectionEnd = 1;
    harness::answers().answerMenu(GridEditPaste);
    YYGridContextMenu(g, true, 100, 80);
    EXPECT_EQ(g.editor->text, "axyd");
}

// A context menu asked for from the keyboard opens at the editor's caret, a line of the grid's
// font lower: with the caret after the text the menu stands that text's width further right.
TEST_F(GridWindow, AContextMenuFromTheKeyboardOpensAtTheCaret) {
    GridRecord& g = shownGrid(169, 1489);
    WGridPutCellString(1489, 1, 1, "123456");
    field(1489).control->focusInput();
    plat::processPendingEvents();
    ASSERT_TRUE(g.editor && g.editor->control);
    QWidget* editor = plat::qtWidget(*g.editor->control);
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) line = editor->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    const auto menuAt = [&](int caret) {
        g.editor->selectionStart = g.editor->selectionEnd = caret;
        gridEditorChanged(g);
        plat::processPendingEvents();
        harness::answers().cancelNext(plat::ScriptedAnswers::Kind::Menu);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier);
        QCoreApplication::sendEvent(line, &press);
        const plat::ScriptedAnswers::Question& q = harness::answers().asked().back();
        return std::pair<int, int>{q.x, q.y};
    };
    const auto [x0, y0] = menuAt(0);
    const auto [x6, y6] = menuAt(6);
    EXPECT_EQ(x6 - x0, line->fontMetrics().horizontalAdvance(QStringLiteral("123456")));
    EXPECT_EQ(y6, y0);
    EXPECT_GT(y0, line->mapToGlobal(QPoint(0, 0)).y());
}

// A spin cell's arrows step its number, which the cell keeps; a locked cell's arrows are off.
TEST_F(GridWindow, ASpinCellsArrowsStepItsNumber) {
    GridRecord& g = piles();
    std::unique_ptr<Dialog> templ = loadGridTemplate(165);
    g.columnCount = 2;
    const int spin[] = {10, 4};
    ASSERT_EQ(YYGridBuildColumns(g, *templ, spin), 1);
    YYGridStepInteger(g, 0, 2, 2, 1);
    WGridPutCellInteger(1484, 1, 1, 5);
    WGridPutCellInteger(1484, 1, 2, 5);
    WGridStateCell(1484, 1, 2, 2);
    WDialogShow();
    plat::processPendingEvents();
    const auto clickUp = [&] {
        // The arrows: the box's child beside its edit.
        QWidget* arrows = nullptr;
        for (QObject* o : plat::qtWidget(*g.editor->control)->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !qobject_cast<QLineEdit*>(w)) arrows = w;
        ASSERT_NE(arrows, nullptr);
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, QPointF(2, 2), arrows->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(arrows, &e);
        }
        plat::processPendingEvents();
    };
    YYGridGotoCell(g, 0, 0, -1);
    YYGridEditorLoad(g);  // with the steps
    clickUp();
    EXPECT_EQ(g.editor->text, "7");
    EXPECT_EQ(g.changed, 1);
    YYGridGotoCell(g, 0, 1, -1);
    clickUp();
    EXPECT_EQ(g.editor->text, "5");
    double value = 0;
    bool undefined = true;
    YYGridGetDouble(g, 0, 0, value, undefined);
    EXPECT_EQ(value, 7);
}

// A right click on a grid line opens the grid's menu without the editor's text commands; on a
// cell, the editor's.
TEST_F(GridWindow, TheMenuOfAGridLineHasNoTextCommands) {
    GridRecord& g = piles();
    WGridPutCellString(1484, TextCol + 1, 1, "abcd");
    WDialogShow();
    plat::processPendingEvents();
    YYGridGotoCell(g, TextCol, 0, -1);
    g.editor->selectionStart = 0;
    g.editor->selectionEnd = 4;
    plat::Control& grid = *field(1484).control;
    const auto copyOffered = [&](int x, int y) {
        const std::size_t before = harness::answers().asked().size();
        harness::answers().cancelNext(plat::ScriptedAnswers::Kind::Menu);
        plat::postContextMenu(grid, x, y);
        plat::processPendingEvents();
        const auto& asked = harness::answers().asked();
        if (asked.size() <= before || asked.back().items.size() < 3) return -1;
        return asked.back().items[2].enabled ? 1 : 0;
    };
    const int lineX = g.rowLabelWidth + g.columns[TextCol].width - 1;
    const int middleY = g.headerHeight + g.rowHeight + g.rowHeight / 2;
    EXPECT_EQ(copyOffered(lineX, middleY), 0);
    EXPECT_EQ(copyOffered(lineX - 5, g.headerHeight + g.rowHeight / 2), 1);
}

namespace {

// The middle of a cell's row, x pixels in from the cell's left edge, in the grid control's pixels.
plat::Point inCell(const GridRecord& g, int column, int row, int x) {
    return {g.rowLabelWidth + gridColumnLeft(g, column) + x, g.headerHeight + (row - g.topRow) * (g.rowHeight - 1) + g.rowHeight / 2};
}

std::string cellText(GridRecord& g, int column, int row) {
    std::string text;
    YYGridCellText(g, column, row, text, 0);
    return text;
}

}  // namespace

// Keys reach a cell with its text selected, so that typing replaces it; a click puts the caret
// where it falls, on another cell or in the open editor, and typing goes in there; a double
// click selects the whole text.
TEST_F(GridWindow, TypingReplacesACellReachedByKeysAndGoesInWhereAClickPutTheCaret) {
    GridRecord& g = piles();
    for (int row = 1; row <= 3; ++row) WGridPutCellDouble(1484, DoubleCol + 1, row, 1500.0, "(F8.1)");
    WDialogShow();
    plat::processPendingEvents();
    plat::Control& grid = *field(1484).control;
    YYGridGotoCell(g, DoubleCol, 0, -1);
    plat::processPendingEvents();
    ASSERT_TRUE(g.editor->control->hasFocus());
    // Each key where the focus is when it is pressed.
    for (const int k : {int(key::Down), int('1'), int('0'), int('0'), int('0'), int(key::Down)}) {
        plat::postKeyToFocus(k);
        plat::processPendingEvents();
    }
    EXPECT_EQ(cellText(g, DoubleCol, 1), "1000.0");

    const int width = g.columns[DoubleCol].width;
    for (const auto& [x, caret] : {std::pair{3, 0}, std::pair{width - 4, 6}}) {
        const plat::Point at = inCell(g, DoubleCol, 2, x);
        plat::postMouse(grid, plat::MouseAction::Click, at.x, at.y);
        plat::processPendingEvents();
        ASSERT_EQ(g.currentRow, 2);
        EXPECT_EQ(g.editor->selectionStart, caret) << x;
        EXPECT_EQ(g.editor->selectionEnd, caret) << x;
    }
    plat::postKeyToFocus('9');
    plat::processPendingEvents();
    EXPECT_EQ(g.editor->text, "1500.09");

    // In the open editor, before anything else is typed too, the click places the caret.
    const plat::Point other = inCell(g, DoubleCol, 0, width - 4);
    plat::postMouse(grid, plat::MouseAction::Click, other.x, other.y);
    plat::processPendingEvents();
    ASSERT_EQ(g.currentRow, 0);
    plat::postMouse(*g.editor->control, plat::MouseAction::Click, 1, g.editor->geometry.height / 2);
    plat::processPendingEvents();
    plat::postKeyToFocus('1');
    plat::processPendingEvents();
    EXPECT_EQ(g.editor->text, "11500.0");

    const plat::Point at = inCell(g, DoubleCol, 0, 3);
    plat::postMouse(grid, plat::MouseAction::DoubleClick, at.x, at.y);
    plat::processPendingEvents();
    ASSERT_EQ(g.currentRow, 0);
    EXPECT_EQ(g.editor->selectionStart, 0);
    EXPECT_EQ(g.editor->selectionEnd, 7);  // all of "11500.0"
}

// A cell locked while its editor is open takes no more typing; unlocked, it takes it again.
TEST_F(GridWindow, ACellLockedUnderItsOpenEditorTakesNoTyping) {
    GridRecord& g = piles();
    WGridPutCellString(1484, TextCol + 1, 1, "ab");
    WDialogShow();
    plat::processPendingEvents();
    YYGridGotoCell(g, TextCol, 0, 2);
    plat::processPendingEvents();
    WGridStateCell(1484, TextCol + 1, 1, 2);
    plat::postKeyToFocus('X');
    plat::processPendingEvents();
    EXPECT_EQ(g.editor->text, "ab");
    WGridStateCell(1484, TextCol + 1, 1, 1);
    plat::postKeyToFocus('X');
    plat::processPendingEvents();
    EXPECT_EQ(g.editor->text, "abx");
}

// In transparent mode a click on a cell passes through the grid to the dialog beneath: the
// current cell stays.
TEST_F(GridWindow, ATransparentGridLeavesAClickToTheDialogBeneath) {
    GridRecord& g = piles();
    WDialogShow();
    plat::processPendingEvents();
    QWidget* grid = plat::qtWidget(*field(1484).control);
    // Clicked as the window system delivers it: to the dialog's window, which finds what is there.
    const auto click = [&](int row) {
        const plat::Point at = inCell(g, DoubleCol, row, 3);
        QWindow* window = grid->window()->windowHandle();
        const QPointF p = grid->mapTo(grid->window(), QPoint(at.x, at.y));
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, p, window->mapToGlobal(p), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &e);
        }
        plat::processPendingEvents();
    };
    click(1);
    ASSERT_EQ(g.currentRow, 1);
    ASSERT_EQ(g.currentColumn, DoubleCol);
    YYGridSetTransparent(g);
    click(2);
    EXPECT_EQ(g.currentRow, 1);
}

// A heading is clicked when the button is let go over it, as the press went down: a right click
// tells the program the pointer's place on the screen; a press moved off the heading does nothing.
TEST_F(GridWindow, AHeadingIsClickedByPressAndReleaseOverItAndToldWithItsScreenPlace) {
    GridRecord& g = piles();
    WDialogShow();
    plat::processPendingEvents();
    ASSERT_GT(g.headerHeight, 0);
    ASSERT_FALSE(g.hasStyle(GridHeadingClicks));
    WMessageEnable(ContextRequest, 1);
    QWidget* grid = plat::qtWidget(*field(1484).control);
    const auto headingAt = [&](int column) {
        return QPoint(g.rowLabelWidth + 1 + gridColumnLeft(g, column) + g.columns[static_cast<std::size_t>(column)].width / 2,
                      g.headerHeight / 2);
    };
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button) {
        QMouseEvent e(type, QPointF(at), QPointF(grid->mapToGlobal(at)), button,
                      type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(grid, &e);
        plat::processPendingEvents();
    };
    const int first = g.firstVisibleColumn;

    send(QEvent::MouseButtonPress, headingAt(first), Qt::LeftButton);
    EXPECT_EQ(g.selectionFirstColumn, -1) << "nothing on the press";
    send(QEvent::MouseButtonRelease, headingAt(first + 1), Qt::LeftButton);
    EXPECT_EQ(g.selectionFirstColumn, -1) << "let go over another heading";
    send(QEvent::MouseButtonPress, headingAt(first + 1), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, headingAt(first + 1), Qt::LeftButton);
    EXPECT_EQ(g.selectionFirstColumn, first + 1);
    EXPECT_EQ(g.selectionLastColumn, first + 1);

    MessageSlot = {};
    send(QEvent::MouseButtonPress, headingAt(first), Qt::RightButton);
    EXPECT_FALSE(MessageSlot.ready);
    send(QEvent::MouseButtonRelease, headingAt(first), Qt::RightButton);
    ASSERT_TRUE(MessageSlot.ready);
    EXPECT_EQ(MessageSlot.type, ContextRequest);
    EXPECT_EQ(MessageSlot.value1, first + 1);
    const QPoint global = grid->mapToGlobal(headingAt(first));
    EXPECT_EQ(MessageSlot.x, global.x());
    EXPECT_EQ(MessageSlot.y, global.y());
}

// A number the cell's type cannot hold is refused with the warning beep, and never stored.
TEST_F(GridWindow, ACellRefusesANumberItsTypeCannotHold) {
    GridRecord& g = piles();
    struct Case { int column; const char* text; };
    const Case cases[] = {
        {DoubleCol, "1e999"}, {RealCol, "1E39"}, {IntegerCol, "99999999999"}, {RealCol, "7,5"},
    };
    for (const Case& c : cases) {
        WGridPutCellDouble(1484, c.column + 1, 6, 2.0);
        YYGridMoveCurrent(g, c.column, 5, true, false);
        type(g, c.text);
        beepRecord() = {};
        press(g, key::Down);
        EXPECT_EQ(g.currentRow, 5) << c.text;
        EXPECT_EQ(beepRecord().lastKind, 2) << c.text;
        YYGridEditorCommit(g);
        double v = 0;
        bool undefined = true;
        YYGridGetDouble(g, c.column, 5, v, undefined);
        EXPECT_EQ(v, 2.0) << c.text;
        type(g, "");
    }
    plat::hideBalloon();
}

// A push button acts on what was typed into the open cell; a number the cell cannot take keeps
// the user there, except for Cancel, which drops it.
TEST_F(GridWindow, APushButtonTakesTheOpenCellAndCancelDropsIt) {
    GridRecord& g = piles();
    Dialog& d = *currentDialog();
    const auto stored = [&] {
        double v = 0;
        bool undefined = true;
        YYGridGetDouble(g, RealCol, 3, v, undefined);
        return v;
    };
    YYGridMoveCurrent(g, RealCol, 3, false, false);
    type(g, "2.5");
    EXPECT_TRUE(YYGridSettleEditors(d, 1));
    EXPECT_FALSE(g.editor->modified);
    EXPECT_EQ(stored(), 2.5);
    type(g, "1e999");
    beepRecord() = {};
    EXPECT_FALSE(YYGridSettleEditors(d, 1));
    EXPECT_EQ(stored(), 2.5);
    EXPECT_EQ(beepRecord().lastKind, 2);
    plat::hideBalloon();
    EXPECT_TRUE(YYGridSettleEditors(d, 2));
    EXPECT_EQ(stored(), 2.5);
    EXPECT_FALSE(g.editor->modified);
    EXPECT_EQ(g.editor->text, "2.5000");
    type(g, "3");
    EXPECT_TRUE(YYGridSettleEditors(d, 2));
    EXPECT_EQ(stored(), 3);
}

// A grid whose page changes while its dialog is hidden does not take the focus: the keys would
// go to a window nobody sees, and its editor would come back into sight before the user does.
TEST_F(GridWindow, AGridLaidOutWhileItsDialogIsHiddenTakesNoFocus) {
    GridRecord& g = piles();
    WDialogShow();
    plat::processPendingEvents();
    YYGridGotoCell(g, RealCol, 1, -1);
    WDialogHide();
    const int slotsBefore = g.rowSlots;
    YYGridResize(g, g.clientWidth, g.clientHeight + 3 * (g.rowHeight - 1));
    ASSERT_NE(g.rowSlots, slotsBefore);
    WDialogShow();
    plat::processPendingEvents();
    ASSERT_TRUE(g.editor && g.editor->control);
    EXPECT_FALSE(g.editor->control->isVisible());
    EXPECT_FALSE(g.editor->control->hasFocus());
}

// A dialog hidden with a cell open keeps what was typed and shows no editor from its last use
// when it is shown again, until the user comes back to the grid.
TEST_F(GridWindow, ADialogShownAgainShowsNoEditorLeftFromItsLastUse) {
    GridRecord& g = piles();
    WDialogShow();
    plat::processPendingEvents();
    YYGridGotoCell(g, RealCol, 1, -1);
    type(g, "4.5");
    WDialogHide();
    EXPECT_FALSE(g.editor->modified);
    EXPECT_EQ(cellText(g, RealCol, 1), "4.5000");
    WDialogShow();
    plat::processPendingEvents();
    ASSERT_TRUE(g.editor && g.editor->control);
    EXPECT_FALSE(g.editor->control->isVisible());
    const plat::Point at = inCell(g, RealCol, 2, 3);
    plat::postMouse(*field(1484).control, plat::MouseAction::Click, at.x, at.y);
    plat::processPendingEvents();
    EXPECT_EQ(g.currentRow, 2);
    EXPECT_TRUE(g.editor->control->isVisible());
}
