// Moving through a table and what its cells offer: the pile layout table opens on the cell it
// was left at, Tab goes from cell to cell, on into the next row, and Shift with the
// arrows marks a block; a cell of a result table only shows its value, and its menu offers
// nothing that would change it.
#include <string>
#include <vector>

#include "platform/desktop/clipboard.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

using flows::Program;
using flows::Target;
using Item = plat::ScriptedAnswers::MenuItemSeen;

constexpr int kLayoutTable = 166, kLayoutGrid = 1484;
constexpr int kPileInformation = 160, kPileGrid = 1115;

const GridRecord* gridOf(int dialog, int grid) {
    Dialog* d = findDialogById(dialog);
    const Field* f = d ? d->field(grid) : nullptr;
    return f ? f->grid.get() : nullptr;
}

// The current cell, 1-based "row,column".
std::string currentCell(Program& p, int dialog, int grid) {
    return p.read([&] {
        const GridRecord* g = gridOf(dialog, grid);
        return g ? std::to_string(g->currentRow + 1) + "," + std::to_string(g->currentColumn + 1) : std::string();
    });
}

// A right click in the middle of the current cell; the menu it opens is dismissed and its items
// returned as the user saw them.
std::vector<Item> cellMenu(Program& p, int dialog, int grid) {
    const plat::Point at = p.read([&] {
        const GridRecord& g = *gridOf(dialog, grid);
        int left = g.rowLabelWidth;
        for (int c = g.firstVisibleColumn; c < g.currentColumn; ++c) left += g.columns[static_cast<std::size_t>(c)].width - 1;
        return plat::Point{left + g.columns[static_cast<std::size_t>(g.currentColumn)].width / 2,
                           g.headerHeight + (g.currentRow - g.topRow) * (g.rowHeight - 1) + g.rowHeight / 2};
    });
    const std::size_t before = p.answers().asked().size();
    p.answers().cancelNext(plat::ScriptedAnswers::Kind::Menu);
    p.click(Target::dialogField(dialog, grid), at.x, at.y, 3);
    const auto& asked = p.answers().asked();
    return asked.size() > before ? asked.back().items : std::vector<Item>{};
}

}  // namespace

FLOW(TableCells, TabMovesFromCellToCellInThePileLayoutTable) {
    flows::newProject(p);
    p.menu({"Define", "Pile Length and Layout"});
    ASSERT_TRUE(p.dialogShown(kLayoutTable));
    p.clickCell(kLayoutTable, kLayoutGrid, 1, 2);
    p.key(flows::Tab);
    EXPECT_EQ(currentCell(p, kLayoutTable, kLayoutGrid), "1,3");
    // The cell reached has its text selected: typing replaces it.
    p.typeText("4.5");
    p.key(flows::Tab);
    EXPECT_EQ(p.cellText(kLayoutTable, kLayoutGrid, 1, 3), "4.500");
    EXPECT_EQ(currentCell(p, kLayoutTable, kLayoutGrid), "1,4");
    // From the section menu at the row's end, on to the next pile's first cell, and back.
    for (int k = 0; k < 4; ++k) p.key(flows::Tab);
    EXPECT_EQ(currentCell(p, kLayoutTable, kLayoutGrid), "2,1");
    p.key(flows::Backtab);
    EXPECT_EQ(currentCell(p, kLayoutTable, kLayoutGrid), "1,7");
    EXPECT_TRUE(p.fieldHasFocus(kLayoutTable, kLayoutGrid));
}

// Shift with the arrows marks a block across rows and columns: the cell reached keeps no text
// selected that Right would move in first.
FLOW(TableCells, ShiftWithTheArrowsMarksABlockAcrossRowsAndColumns) {
    flows::newProject(p);
    p.menu({"Define", "Pile Length and Layout"});
    ASSERT_TRUE(p.dialogShown(kLayoutTable));
    p.clickCell(kLayoutTable, kLayoutGrid, 1, 2);
    p.key(flows::Down, flows::Shift);
    p.key(flows::Right, flows::Shift);
    EXPECT_EQ(p.read([] {
        const GridRecord& g = *gridOf(kLayoutTable, kLayoutGrid);
        return std::to_string(g.selectionFirstRow + 1) + "-" + std::to_string(g.selectionLastRow + 1) + "," +
               std::to_string(g.selectionFirstColumn + 1) + "-" + std::to_string(g.selectionLastColumn + 1);
    }),
              "1-2,2-3");
}

// Summarised Pile Properties: with the cell's text selected and text or cells on the clipboard,
// only Copy and Select All may be chosen; a key typed changes nothing.
FLOW(TableCells, AResultCellOffersNoCutOrPaste) {
    flows::newProject(p);
    p.menu({"Project", "Pile Information"});
    ASSERT_TRUE(p.dialogShown(kPileInformation));
    const std::string shown = p.cellText(kPileInformation, kPileGrid, 2, 2);
    ASSERT_FALSE(shown.empty());
    p.doubleClickCell(kPileInformation, kPileGrid, 2, 2);
    p.typeText("9");
    EXPECT_EQ(p.cellText(kPileInformation, kPileGrid, 2, 2), shown);

    p.onGui([] { plat::clipboardPutText("5"); });
    p.doubleClickCell(kPileInformation, kPileGrid, 2, 2);
    EXPECT_EQ(cellMenu(p, kPileInformation, kPileGrid), (std::vector<Item>{
                                                            {32221, "&Undo", false},
                                                            {32222, "Cu&t", false},
                                                            {32223, "&Copy", true},
                                                            {32224, "&Paste", false},
                                                            {32225, "&Delete", false},
                                                            {32226, "Select &All", false},
                                                        }));
    // Cells on the clipboard: the grid's own paste, greyed too.
    p.onGui([] { plat::clipboardPutText("1\t2\r\n"); });
    const std::vector<Item> items = cellMenu(p, kPileInformation, kPileGrid);
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[3], (Item{32124, "&Paste", false}));
    EXPECT_EQ(p.cellText(kPileInformation, kPileGrid, 2, 2), shown);
}

// The layout table sets no cell when it opens, but filling it passes its row count again, and a
// table shorter than its page passes its end: reopened, it stands on the last row in the column
// it was left at, and keys typed at once go there, before its text, which the focus coming from
// outside the grid's cells leaves unselected.
FLOW(TableCells, TheLayoutTableOpensOnTheLastRowInTheColumnItWasLeftAt) {
    flows::newProject(p);
    p.menu({"Define", "Pile Length and Layout"});
    ASSERT_TRUE(p.dialogShown(kLayoutTable));
    p.typeCell(kLayoutTable, kLayoutGrid, 1, 2, "4.5");
    p.key(flows::Tab);
    EXPECT_EQ(p.cellText(kLayoutTable, kLayoutGrid, 1, 2), "4.500");
    EXPECT_EQ(currentCell(p, kLayoutTable, kLayoutGrid), "1,3");
    p.closeDialog(kLayoutTable);
    p.menu({"Define", "Pile Length and Layout"});
    ASSERT_TRUE(p.dialogShown(kLayoutTable));
    EXPECT_EQ(currentCell(p, kLayoutTable, kLayoutGrid), "4,3");
    const std::string before = p.cellText(kLayoutTable, kLayoutGrid, 4, 3);
    ASSERT_TRUE(p.fieldHasFocus(kLayoutTable, kLayoutGrid));
    p.typeText("7");
    EXPECT_EQ(p.cellText(kLayoutTable, kLayoutGrid, 4, 3), "7" + before);
}
