// Blocks of grid cells and the clipboard.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "platform/desktop/clipboard.h"
#include "tests/toolkit_dialogs/grid/gridfixture.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/dialogs/grid/model/gridblock.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/grideditor.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/grid/view/gridview.h"

namespace {

// Checks copying, cutting, pasting and clearing of marked cells on a freshly built 7 by 150 grid,
// and the rectangle a marked block covers on the screen. Copy, cut and clear work on the selection
// fields set here directly, while a paste starts at the grid's current cell. The clipboard, the
// message slot and the view hooks are shared by the whole program, so a test sets what it needs
// from them first. Columns and rows count from 0 here, and tests close the open editor before
// moving the current cell by hand.
void mark(GridRecord& g, int firstColumn, int firstRow, int lastColumn, int lastRow) {
    g.selectionFirstColumn = firstColumn;
    g.selectionFirstRow = firstRow;
    g.selectionLastColumn = lastColumn;
    g.selectionLastRow = lastRow;
}

// Reads in mode 0, in which a check box gives "Yes" or "No" and not its caption.
std::string text(const GridRecord& g, int column, int row) {
    std::string t;
    YYGridCellText(g, column, row, t, 0);
    return t;
}

TEST_F(Grids, ABlockCopiesAsLinesOfTabSeparatedTexts) {
    GridRecord& g = piles();
    YYGridStoreCell(g, DoubleCol, 0, 1.5, "1.5", "(F6.2)");
    YYGridStoreCell(g, ButtonCol, 0, 0, "Go", {});
    YYGridPutCheckBox(g, CheckCol, 0, 1);
    // An empty text leaves the cell without a value, so it copies as an empty field. The format is
    // given again because it belongs to the column: a store with none would bring back the
    // default, and row 0 would no longer copy as "1.50".
    YYGridStoreCell(g, DoubleCol, 1, 0, "", "(F6.2)");
    mark(g, DoubleCol, 0, CheckCol, 1);
    YYGridCopyBlock(g);
    EXPECT_EQ(plat::clipboardText().value_or("none"), "1.50\tGo\tYes\r\n\t\tNo\r\n");
    // A long text typed into the current cell is copied whole.
    YYGridCloseEditor(g, false);
    g.currentColumn = TextCol;
    g.currentRow = 0;
    YYGridOpenEditor(g);
    g.editor->text = std::string(5000, 'a');
    mark(g, TextCol, 0, TextCol, 0);
    YYGridCopyBlock(g);
    // 5000 characters and the closing CR LF. The text column stores at most 1024, so the copy has
    // to come from the editor and not from the cell.
    EXPECT_EQ(plat::clipboardText().value_or("").size(), 5002u);
}

TEST_F(Grids, TheClipboardTextsShape) {
    struct Case { const char* text; int rows, columns; };
    // The widest line gives the columns, and a closing line end adds no row: "1\t2\t3\r\n4\r\n" is
    // 2 rows by 3 columns. A bare line feed ends a line too, and an empty text still counts as one
    // cell.
    const Case cases[] = {{"1", 1, 1}, {"1\t2\t3\r\n4\r\n", 2, 3}, {"1\r\n2", 2, 1}, {"a\nb\tc\n", 2, 2}, {"", 1, 1}};
    for (const Case& c : cases) {
        int rows = 0, columns = 0;
        gridTextSize(c.text, rows, columns);
        EXPECT_EQ(rows, c.rows) << c.text;
        EXPECT_EQ(columns, c.columns) << c.text;
    }
    plat::clipboardPutText("2.5");
    // 1 stands for a single field, 2 for several, and 0 for a clipboard holding an image.
    EXPECT_EQ(YYGridClipboardShape(), 1);
    plat::clipboardPutText("2.5\t3");
    EXPECT_EQ(YYGridClipboardShape(), 2);
    plat::clipboardPutImage(plat::Surface(2, 2));
    EXPECT_EQ(YYGridClipboardShape(), 0);
}

TEST_F(Grids, PastedFieldsAreStoredByTheirColumnsRules) {
    GridRecord& g = piles();
    YYGridOptionsAdd(g, MenuCol, "Pinned Pile Head");
    YYGridOptionsAdd(g, MenuCol, "Rigid Pile Head");
    // One after the other into row 1: a field that does not count leaves the cell as it was. A
    // whole-number cell keeps a field up to its decimal point.
    struct Case { int column; const char* field; const char* shown; };
    // The order matters, since a refused field shows what the case before it left: "1E3" still
    // shows the -4 of "-4.5". "1E39" is beyond single precision, and "2147483647.5" fits 32 bits
    // once cut at its point. A menu takes the beginning of an option, while a check box is
    // different from the others: "y" does not keep the earlier "Yes" but turns it to "No".
    const Case cases[] = {
        {IntegerCol, "2.0", "2"}, {IntegerCol, "3.9", "3"}, {IntegerCol, "-4.5", "-4"}, {IntegerCol, "1E3", "-4"},
        {IntegerCol, "abc", "-4"}, {IntegerCol, "3000000000", "-4"}, {IntegerCol, "2147483647.5", "2147483647"}, {RealCol, "1.5D1", "15.000"}, {RealCol, "7,5", "15.000"}, {RealCol, "1E39", "15.000"},
        {MenuCol, "Rigid", "Rigid Pile Head"}, {MenuCol, "Free", "Rigid Pile Head"}, {CheckCol, "yes", "Yes"},
        {CheckCol, "y", "No"}, {DoubleCol, "  ", ""},
    };
    for (const Case& c : cases) {
        YYGridCloseEditor(g, false);
        g.currentColumn = c.column;
        g.currentRow = 1;
        YYGridOpenEditor(g);
        gridPasteText(g, c.field);
        YYGridCloseEditor(g, false);
        EXPECT_EQ(text(g, c.column, 1), c.shown) << c.field;
    }
    // The open editor of the current cell shows what was stored.
    g.currentColumn = IntegerCol;
    // The current row is still 1 from the loop.
    YYGridOpenEditor(g);
    gridPasteText(g, "7.0");
    EXPECT_EQ(g.editor->text, "7");
    gridPasteText(g, "8.5");
    EXPECT_EQ(g.editor->text, "8");
    // Options count from 1, so this is "Rigid Pile Head", which the refused "Free" did not
    // disturb.
    EXPECT_EQ(YYGridGetMenu(g, MenuCol, 1), 2);
}

TEST_F(Grids, ABlockPastesFromTheCurrentCellCutAtTheGridsEdges) {
    GridRecord& g = piles();
    YYGridCloseEditor(g, false);
    g.currentColumn = ButtonCol + 1;  // two columns left: check box and menu
    g.currentRow = 148;
    // Three lines of three fields start at column 5, row 148, where only two columns and two rows
    // are left. The "spare" field and the third line fall outside the grid and are dropped,
    // without the rest being refused.
    gridPasteText(g, "Yes\tx\tspare\r\nNo\tx\r\nYes\r\n");
    EXPECT_EQ(YYGridGetCheckBox(g, CheckCol, 148), 1);
    EXPECT_EQ(YYGridGetCheckBox(g, CheckCol, 149), 0);
    g.currentColumn = TextCol;
    g.currentRow = 0;
    gridPasteText(g, "a\t1\nb\t2\n");
    EXPECT_EQ(text(g, TextCol, 1), "b");
    EXPECT_EQ(text(g, IntegerCol, 1), "2");
}

TEST_F(Grids, PastingAndClearingAreRefusedOnLockedCellsAndReadOnlyGrids) {
    GridRecord& g = piles();
    YYGridCloseEditor(g, false);
    plat::clipboardPutText("1\t2\r\n3\t4\r\n");
    g.currentColumn = IntegerCol;
    g.currentRow = 10;
    EXPECT_EQ(YYGridCanPaste(g), 1);
    // State 0 locks the cell. It is the far corner of the 2 by 2 block that would land on rows 10
    // and 11, so the whole target is examined and not just the current cell.
    YYGridStateCell(g, RealCol, 11, 0);
    EXPECT_EQ(YYGridCanPaste(g), 0);
    YYGridPasteBlock(g);
    EXPECT_EQ(text(g, IntegerCol, 10), "") << "nothing pasted";
    mark(g, IntegerCol, 10, RealCol, 11);
    EXPECT_EQ(YYGridCanClearBlock(g), 0);
    YYGridStateCell(g, RealCol, 11, 1);
    EXPECT_EQ(YYGridCanClearBlock(g), 1);
    g.style |= GridReadOnly;
    EXPECT_EQ(YYGridCanPaste(g), 0);
    EXPECT_EQ(YYGridCanClearBlock(g), 0);
    g.style &= ~GridReadOnly;
    YYGridPasteBlock(g);
    // The 4 of the second line, shown in the default format because the column has none of its
    // own.
    EXPECT_EQ(text(g, RealCol, 11), "4.0000");
}

TEST_F(Grids, ClearingABlockEmptiesValuesButKeepsCaptionsAndIsReported) {
    GridRecord& g = piles();
    YYGridOptionsAdd(g, MenuCol, "Pinned Pile Head");
    YYGridOptionsAdd(g, MenuCol, "Rigid Pile Head");
    YYGridStoreCell(g, DoubleCol, 2, 3, "3", {});
    YYGridStoreCell(g, CheckCol, 2, 0, "Fixed", {});
    YYGridPutCheckBox(g, CheckCol, 2, 1);
    YYGridPutOption(g, MenuCol, 2, 2);
    YYGridCloseEditor(g, false);
    g.currentColumn = CheckCol;
    g.currentRow = 2;
    YYGridOpenEditor(g);
    // The stores above have already set this flag, so it is reset to show that the clearing sets
    // it.
    g.changed = 0;
    MessageEnabled[FieldChanged] = 1;
    MessageSlot.ready = false;
    mark(g, DoubleCol, 2, MenuCol, 3);
    YYGridClearBlock(g, true);
    EXPECT_EQ(text(g, DoubleCol, 2), "");
    EXPECT_EQ(YYGridGetCheckBox(g, CheckCol, 2), 0);
    EXPECT_EQ(g.columns[CheckCol].texts[2], "Fixed");
    EXPECT_EQ(g.editor->text, "Fixed") << "the open editor keeps the caption too";
    // A menu cell cannot be empty, so it goes back to its first option.
    EXPECT_EQ(text(g, MenuCol, 2), "Pinned Pile Head");
    EXPECT_EQ(g.changed, 1);
    ASSERT_TRUE(MessageSlot.ready);
    EXPECT_EQ(MessageSlot.type, FieldChanged);
    EXPECT_EQ(MessageSlot.value1, 1484);
    EXPECT_EQ(MessageSlot.value2, 1484);
    EXPECT_EQ(MessageSlot.value3, 1);
    EXPECT_EQ(MessageSlot.value4, -1);
    // A cell is packed into one number as column times 262144 plus row, both counted from 1. The
    // block's first cell, column 3 and row 2, gives 4 * 262144 + 3 = 1048579; its last cell goes
    // into y the same way.
    EXPECT_EQ(MessageSlot.x, (DoubleCol + 1) * 262144 + 3);
    EXPECT_EQ(MessageSlot.y, (MenuCol + 1) * 262144 + 4);
    EXPECT_EQ(MessageSlot.window, 160);
    // The clearing itself leaves the block marked; the grid's Clear command removes it.
    EXPECT_EQ(g.selectionFirstRow, 2);
    EXPECT_EQ(g.selectionLastColumn, MenuCol);
    // The grid of a grid window reports as field 0 of the window's number.
    g.dialogId = -4;
    MessageSlot.ready = false;
    mark(g, DoubleCol, 2, MenuCol, 3);
    YYGridClearBlock(g, true);
    ASSERT_TRUE(MessageSlot.ready);
    EXPECT_EQ(MessageSlot.value1, 0);
    EXPECT_EQ(MessageSlot.value2, 0);
    EXPECT_EQ(MessageSlot.window, 4);
    // Not reported while the program takes no field changes.
    MessageEnabled[FieldChanged] = 0;
    MessageSlot.ready = false;
    mark(g, DoubleCol, 2, MenuCol, 3);
    YYGridClearBlock(g, true);
    EXPECT_FALSE(MessageSlot.ready);
}

// A store into a cell and a paste cancel the marked block as the grid's own cancel does: its
// cells are painted again without the mark, and a grid that reports selection changes reports
// the removal.
TEST_F(Grids, AStoreOrAPasteCancelsTheBlockAsTheGridDoes) {
    GridRecord& g = piles();
    YYGridCloseEditor(g, false);
    g.style |= GridReportSelection;
    g.style &= ~GridReportBlockChanges;  // the paste's own report would follow
    MessageEnabled[FieldChanged] = 1;
    std::set<std::pair<int, int>> painted;
    GridViewHooks h;
    h.repaintCell = [&](GridRecord&, int column, int row) { painted.emplace(column, row); };
    setGridViewHooks(h);
    // Both changes touch row 20, away from the block in rows 0 and 1, so a repaint of the block's
    // corners can only come from cancelling the mark.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"store", [&] { YYGridStoreCell(g, TextCol, 20, 0, "x", {}); }},
        {"paste", [&] {
             g.currentColumn = TextCol;
             g.currentRow = 20;
             gridPasteText(g, "y");
         }},
    };
    for (const auto& [name, change] : changes) {
        mark(g, IntegerCol, 0, RealCol, 1);
        painted.clear();
        MessageSlot.ready = false;
        change();
        EXPECT_EQ(g.selectionFirstRow, -1) << name;
        EXPECT_TRUE(painted.count({IntegerCol, 0}) && painted.count({RealCol, 1})) << name;
        EXPECT_TRUE(MessageSlot.ready) << name;
        EXPECT_EQ(MessageSlot.type, FieldChanged) << name;
        EXPECT_EQ(MessageSlot.value1, 1484) << name;
        // 2 marks a selection report, where a cleared block reports 1.
        EXPECT_EQ(MessageSlot.value3, 2) << name;
        EXPECT_EQ(MessageSlot.value4, 1) << name;
    }
    MessageEnabled[FieldChanged] = 0;
    // The repaint hook refers to the local set above, so the usual hooks must be back before the
    // test ends.
    bindGridView();
}

TEST_F(Grids, CutCopiesThenClears) {
    GridRecord& g = piles();
    YYGridCloseEditor(g, false);
    YYGridStoreCell(g, TextCol, 7, 0, "pile 7", {});
    mark(g, TextCol, 7, TextCol, 7);
    YYGridCutBlock(g);
    EXPECT_EQ(plat::clipboardText().value_or(""), "pile 7\r\n");
    EXPECT_EQ(text(g, TextCol, 7), "");
    YYGridStoreCell(g, TextCol, 7, 0, "kept", {});
    // Marked after the store, because a store cancels the block.
    mark(g, TextCol, 7, TextCol, 7);
    YYGridStateCell(g, TextCol, 7, 0);
    YYGridCutBlock(g);
    EXPECT_EQ(text(g, TextCol, 7), "kept");
    // A clipboard that does not take the block: the cells stay.
    YYGridStateCell(g, TextCol, 7, 1);
    plat::holdClipboardElsewhere(true);
    YYGridCutBlock(g);
    // Released before the clipboard is read again below.
    plat::holdClipboardElsewhere(false);
    EXPECT_EQ(text(g, TextCol, 7), "kept");
    // Still the first cut's text: the cut of the locked cell did not copy "kept" either.
    EXPECT_EQ(plat::clipboardText().value_or(""), "pile 7\r\n");
}

}  // namespace

namespace {

TEST_F(Grids, TheMarkedBlocksRectangleIsItsPartInView) {
    GridRecord& g = piles();
    // Neighbouring rows share a line, so each row starts one pixel less than its height below the
    // last.
    const int pitch = g.rowHeight - 1;
    const int w0 = g.columns[0].width, w1 = g.columns[1].width, w2 = g.columns[2].width;
    plat::Rect r;
    // Starts as true so that the first check proves the call itself clears it.
    bool visible = true;
    YYGridBlockRect(g, r, visible);
    EXPECT_FALSE(visible) << "nothing marked";
    mark(g, 1, 1, 2, 2);
    YYGridBlockRect(g, r, visible);
    ASSERT_TRUE(visible);
    // Lines are shared: the block runs from column 1's left line to column 2's right line.
    EXPECT_EQ(r.x, w0 - 1);
    EXPECT_EQ(r.y, pitch);
    // With both columns 41 wide this would be 40 + 40 + 1 = 81: the shared line counts once and
    // the closing line is added.
    EXPECT_EQ(r.width, (w1 - 1) + (w2 - 1) + 1);
    EXPECT_EQ(r.height, 2 * pitch + 1);
    // Row 1 is now scrolled off the top, so only row 2 remains, at y 0 and one row high.
    g.topRow = 2;
    YYGridBlockRect(g, r, visible);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.height, pitch + 1);
    // Both marked rows lie above the view now; the block is still marked but has no part to show.
    g.topRow = 3;
    YYGridBlockRect(g, r, visible);
    EXPECT_FALSE(visible);
}

}  // namespace
