// Inserting, deleting and sorting rows of a grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "platform/dialogs/dialoghost.h"
#include "platform/windows/userinput.h"
#include "tests/toolkit_dialogs/grid/gridfixture.h"
#include "tests/harness/errorreports.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/model/yygridinfo.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

using Reports = std::vector<std::pair<int, std::string>>;
constexpr int kPiles = 1484;

std::string cell(const GridRecord& g, int column, int row) {
    std::string t;
    YYGridCellText(g, column, row - 1, t, 0);
    return t;
}

// Rows 1 ... n named "r1" ... with the row number in the integer column, option 2 chosen.
void fill(GridRecord& g, int n) {
    WGridRows(kPiles, n);
    const std::vector<std::string> options{"Pinned", "Rigid"};
    WGridPutMenu(kPiles, MenuCol + 1, options, 2, std::vector<int>(static_cast<std::size_t>(n), 2), n);
    for (int r = 1; r <= n; ++r) {
        WGridPutCellString(kPiles, TextCol + 1, r, "r" + std::to_string(r));
        WGridPutCellInteger(kPiles, IntegerCol + 1, r, r);
    }
    WGridPutDouble(kPiles, DoubleCol + 1, {}, 0);
    g.changed = 0;
}

std::vector<std::string> column(const GridRecord& g, int c) {
    std::vector<std::string> v;
    for (int r = 1; r <= g.rowCount; ++r) v.push_back(cell(g, c, r));
    return v;
}

TEST_F(Grids, DeletingRowsMovesTheRestUpAndEmptiesTheEnd) {
    GridRecord& g = piles();
    fill(g, 5);
    WGridStateCell(kPiles, IntegerCol + 1, 5, 0);
    WGridColourCell(kPiles, TextCol + 1, 5, 0xFF);
    const std::string longCaption(40000, 'c');
    WGridPutCellString(kPiles, ButtonCol + 1, 5, longCaption);
    WGridDeleteRows(kPiles, 3, 2);
    EXPECT_EQ(column(g, TextCol), (std::vector<std::string>{"r1", "r2", "r5", "", ""}));
    EXPECT_EQ(cell(g, ButtonCol, 3), longCaption) << "a caption beyond 32 KB moves whole";
    EXPECT_EQ(column(g, MenuCol), (std::vector<std::string>{"Rigid", "Rigid", "Rigid", "Pinned", "Pinned"}));
    EXPECT_TRUE(gridCellLocked(g, IntegerCol, 2)) << "the lock moves with the row";
    int fg = 0, bg = 0;
    YYGridGetColours(g, TextCol, 2, fg, bg);
    EXPECT_EQ(fg, 0xFF) << "so do the colours in force";
    EXPECT_TRUE(gridCellLocked(g, IntegerCol, 4)) << "the emptied rows keep their locks";

    fill(g, 5);
    WGridDeleteRows(kPiles, 4, 10, 1);
    EXPECT_EQ(column(g, TextCol), (std::vector<std::string>{"r1", "r2", "r3"})) << "the count is cut, then shrunk";
    ErrorReports reports;
    WGridDeleteRows(kPiles, 4);
    WGridDeleteRows(kPiles, 1, 0);
    EXPECT_EQ(reports.take(), (Reports{{1017, "WGridDeleteRows"}, {1113, "WGridDeleteRows"}}));

    // Every row deleted with shrink: none is left, and the delete reports nothing of its own.
    fill(g, 3);
    WGridDeleteRows(kPiles, 1, 3, 1);
    EXPECT_EQ(g.rowCount, 0) << "the deleted rows are gone, not kept with their values";
    EXPECT_EQ(reports.take(), Reports{});
}

TEST_F(Grids, InsertingRowsNeverWritesPastTheRowsInUse) {
    GridRecord& g = piles();
    fill(g, 150);
    WGridInsertRows(kPiles, 1, 2, 1);
    EXPECT_EQ(g.rowCount, 150);
    EXPECT_EQ(cell(g, TextCol, 1), "");
    EXPECT_EQ(cell(g, MenuCol, 2), "Pinned");
    EXPECT_EQ(cell(g, TextCol, 3), "r1");
    EXPECT_EQ(cell(g, IntegerCol, 150), "148") << "the last two rows are lost";

    fill(g, 150);
    WGridInsertRows(kPiles, 149, 10);
    EXPECT_EQ(cell(g, TextCol, 148), "r148");
    EXPECT_EQ(cell(g, TextCol, 149), "");
    EXPECT_EQ(cell(g, TextCol, 150), "");

    fill(g, 5);
    WGridInsertRows(kPiles, 2, 2, 1);
    EXPECT_EQ(column(g, TextCol), (std::vector<std::string>{"r1", "", "", "r2", "r3", "r4", "r5"}));
    ErrorReports reports;
    WGridInsertRows(kPiles, 8);
    WGridInsertRows(kPiles, 1, 0);
    EXPECT_EQ(reports.take(), (Reports{{1017, "WGridInsertRows"}, {1113, "WGridInsertRows"}}));

    // Labels of rows past the count are kept for when the count grows again.
    GridRecord* labelled = build(167, 1488, "7 4 165 \n40\nFirst\nSecond\nThird\nFourth\n");
    ASSERT_NE(labelled, nullptr);
    WGridRows(1488, 2);
    WGridInsertRows(1488, 2, 3, 0, 1);
    WGridRows(1488, 4);
    EXPECT_EQ(YYGridGetRowLabel(*labelled, 1), "");
    EXPECT_EQ(YYGridGetRowLabel(*labelled, 2), "Third");
    EXPECT_EQ(YYGridGetRowLabel(*labelled, 3), "Fourth");
}

// A range narrowed after the cells were filled refuses no value that moves down with its row:
// every row shows the content of the row it came from, never what was left in its place.
TEST_F(Grids, InsertedRowsMoveValuesARangeNowRefuses) {
    GridRecord& g = piles();
    fill(g, 5);
    ASSERT_EQ(YYGridRangeColumn(g, IntegerCol, 1, 3), 0);
    WGridInsertRows(kPiles, 2);
    EXPECT_EQ(column(g, IntegerCol), (std::vector<std::string>{"1", "", "2", "3", "4"}));
    EXPECT_EQ(column(g, TextCol), (std::vector<std::string>{"r1", "", "r2", "r3", "r4"}));
}

TEST_F(Grids, LabelsMoveWithInsertedAndDeletedRowsOnlyWhenAsked) {
    GridRecord* g = build(167, 1488, "7 4 165 \n40\nFirst\nSecond\nThird\nFourth\n");
    ASSERT_NE(g, nullptr);
    WGridDeleteRows(1488, 1);
    EXPECT_EQ(YYGridGetRowLabel(*g, 0), "First");
    WGridDeleteRows(1488, 1, 1, 0, 1);
    EXPECT_EQ(YYGridGetRowLabel(*g, 0), "Second");
    EXPECT_EQ(YYGridGetRowLabel(*g, 3), "");
    WGridInsertRows(1488, 1, 1, 0, 1);
    EXPECT_EQ(YYGridGetRowLabel(*g, 1), "Second");
    EXPECT_EQ(YYGridGetRowLabel(*g, 0), "");
}

// Sorting: doubles with empty cells, both orders, short and long ranges, against a reference.
TEST_F(Grids, SortingNumbersPutsEmptyCellsLastInBothOrders) {
    GridRecord& g = piles();
    std::mt19937 random(7);
    for (int n : {2, 6, 7, 8, 150}) {
        for (int flags : {0, 1}) {
            fill(g, n);
            std::vector<double> values;
            for (int r = 1; r <= n; ++r) {
                if (r % 5 == 0) continue;   // left empty
                const double v = double(random() % 40) - 20;
                WGridPutCellDouble(kPiles, DoubleCol + 1, r, v);
                values.push_back(v);
            }
            WGridSort(kPiles, DoubleCol + 1, flags);
            if (flags) std::sort(values.rbegin(), values.rend());
            else std::sort(values.begin(), values.end());
            for (int r = 1; r <= n; ++r) {
                double v = 0;
                bool undefined = true;
                YYGridGetDouble(g, DoubleCol, r - 1, v, undefined);
                if (static_cast<std::size_t>(r) <= values.size()) {
                    ASSERT_FALSE(undefined) << n << " rows, flags " << flags << ", row " << r;
                    EXPECT_EQ(v, values[static_cast<std::size_t>(r) - 1]) << n << " rows, flags " << flags << ", row " << r;
                } else {
                    EXPECT_TRUE(undefined) << n << " rows, flags " << flags << ", row " << r;
                }
            }
            // Whole rows move: each row's name still goes with its number.
            for (int r = 1; r <= n; ++r) EXPECT_EQ(cell(g, TextCol, r), "r" + cell(g, IntegerCol, r));
        }
    }
}

TEST_F(Grids, SortingTextsByCodesOrIgnoringCase) {
    GridRecord& g = piles();
    const std::vector<std::string> names{"apple", "Apple", "", "banana", "Banana", "apples", "b"};
    fill(g, static_cast<int>(names.size()));
    for (std::size_t k = 0; k < names.size(); ++k) WGridPutCellString(kPiles, TextCol + 1, int(k) + 1, names[k]);
    WGridSort(kPiles, TextCol + 1);
    EXPECT_EQ(column(g, TextCol), (std::vector<std::string>{"Apple", "Banana", "apple", "apples", "b", "banana", ""}));
    WGridSort(kPiles, TextCol + 1, 1);
    EXPECT_EQ(column(g, TextCol), (std::vector<std::string>{"banana", "b", "apples", "apple", "Banana", "Apple", ""}));
    // Ignoring case, apple and Apple are equal keys: either may come first.
    WGridSort(kPiles, TextCol + 1, 2);
    std::vector<std::string> upper = column(g, TextCol);
    for (std::string& u : upper)
        for (char& ch : u) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(upper, (std::vector<std::string>{"APPLE", "APPLE", "APPLES", "B", "BANANA", "BANANA", ""}));
}

TEST_F(Grids, SortingMovesValuesAndNumericLocksButNotColoursTextLocksOrLabels) {
    GridRecord* g = build(167, 1488, "7 4 165 \n40\nFirst\nSecond\nThird\nFourth\n");
    ASSERT_NE(g, nullptr);
    constexpr int grid = 1488;
    const int order[] = {3, 1, 4, 2};
    for (int r = 1; r <= 4; ++r) {
        WGridPutCellInteger(grid, IntegerCol + 1, r, order[r - 1]);
        WGridPutCellString(grid, TextCol + 1, r, "t" + std::to_string(order[r - 1]));
        WGridPutCellString(grid, ButtonCol + 1, r, "b" + std::to_string(order[r - 1]));
    }
    WGridStateCell(grid, IntegerCol + 1, 1, 0);   // value 3
    WGridStateCell(grid, TextCol + 1, 1, 0);
    WGridColourCell(grid, TextCol + 1, 1, 0xFF);
    WGridSort(grid, IntegerCol + 1);
    EXPECT_EQ(cell(*g, TextCol, 1), "t1");
    EXPECT_EQ(cell(*g, ButtonCol, 1), "b3") << "captions stay without flag 8";
    EXPECT_TRUE(gridCellLocked(*g, IntegerCol, 2)) << "a numeric lock moves with its value";
    EXPECT_TRUE(gridCellLocked(*g, TextCol, 0)) << "a text lock stays";
    int fg = 0, bg = 0;
    YYGridGetColours(*g, TextCol, 0, fg, bg);
    EXPECT_EQ(fg, 0xFF) << "colours stay with the row positions";
    EXPECT_EQ(YYGridGetRowLabel(*g, 0), "First");

    WGridSort(grid, IntegerCol + 1, 1 + 4 + 8);
    EXPECT_EQ(cell(*g, IntegerCol, 1), "4");
    EXPECT_EQ(cell(*g, ButtonCol, 1), "b2") << "captions move with flag 8";
    EXPECT_EQ(YYGridGetRowLabel(*g, 0), "Fourth") << "labels move with flag 4";
    ErrorReports reports;
    WGridSort(grid, 8);
    EXPECT_EQ(reports.take(), (Reports{{1017, "WGridSort"}}));
}

// Rows of equal keys show which sort ran: up to 6 rows the exchange sort, from 7 the median-of-
// three partition. The orders were worked by hand from the steps of each: for the 7 rows the
// median of A3, D1, G2 is G2, and the partition leaves D B C F E | A G.
TEST_F(Grids, SixRowsAreExchangeSortedAndSevenPartitioned) {
    GridRecord& g = piles();
    const struct {
        std::vector<int> keys;
        std::string order;  // the rows' letters A, B, ... as they stand after the sort
    } cases[] = {
        {{2, 1, 2, 1, 2, 1}, "BDFAEC"},
        {{3, 1, 2, 1, 2, 1, 2}, "DBFCEGA"},
    };
    for (const auto& c : cases) {
        const int n = static_cast<int>(c.keys.size());
        WGridRows(kPiles, n);
        for (int r = 1; r <= n; ++r) {
            WGridPutCellInteger(kPiles, IntegerCol + 1, r, c.keys[static_cast<std::size_t>(r - 1)]);
            WGridPutCellString(kPiles, TextCol + 1, r, std::string(1, static_cast<char>('A' + r - 1)));
        }
        WGridSort(kPiles, IntegerCol + 1);
        std::string order;
        for (int r = 1; r <= n; ++r) order += cell(g, TextCol, r);
        EXPECT_EQ(order, c.order) << n << " rows";
    }
}

// A grid on the screen: the editor over the current cell shows what the sort brought there (the
// view's editor is the new one, filled from the cell), and a marked block is let go.
TEST_F(Grids, AfterASortTheEditorShowsItsCellsNewContent) {
    WDialogLoad(169);
    GridRecord& g = *gridOf(field(1489));
    WDialogShow();
    const char* names[] = {"c", "a", "b"};
    for (int r = 1; r <= 3; ++r) WGridPutCellString(1489, 1, r, names[r - 1]);
    plat::processPendingEvents();
    ASSERT_EQ(YYGridSelectBlock(1489, 0, 0, 1, 1), 0);
    WGridSort(1489, 1);
    plat::processPendingEvents();
    ASSERT_TRUE(g.editor);
    EXPECT_EQ(g.editor->text, "a");
    ASSERT_NE(g.editor->control, nullptr) << "the editor on the screen is the new one";
    EXPECT_EQ(field(1489).control->hostedEditor(), g.editor->control);
    EXPECT_EQ(WInfoGrid(1489, 10), 0) << "no block is marked after the sort";
}

// Insert, delete and sort, a new column set and the end of an edit let go of a marked block as
// the grid's own cancel does: a grid that reports selection changes reports its removal once.
TEST_F(Grids, RowChangesCancelTheBlockAsTheGridDoes) {
    GridRecord& g = piles();
    fill(g, 8);
    g.style |= GridReportSelection;
    MessageEnabled[FieldChanged] = 1;
    const int all[] = {1, 2, 3, 4, 5, 6, 7};
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"insert", [] { WGridInsertRows(kPiles, 2); }},
        {"delete", [] { WGridDeleteRows(kPiles, 2); }},
        {"sort", [] { WGridSort(kPiles, IntegerCol + 1, 1); }},
        {"columns", [&] { WGridColumns(kPiles, 7, all); }},
        {"end of edit", [] { YYGridEndEdit(kPiles); }},
    };
    for (const auto& [name, change] : changes) {
        ASSERT_EQ(YYGridSelectBlock(kPiles, TextCol, 1, IntegerCol, 3), 0);
        MessageSlot.ready = false;
        change();
        EXPECT_EQ(g.selectionFirstRow, -1) << name;
        EXPECT_EQ(g.anchorRow, -1) << name;
        const std::vector<int> told = MessageSlot.ready ? std::vector<int>{MessageSlot.type, MessageSlot.value1,
                                                                             MessageSlot.value3, MessageSlot.value4}
                                                        : std::vector<int>{};
        EXPECT_EQ(told, (std::vector<int>{FieldChanged, kPiles, 2, 1})) << name;
    }
    MessageEnabled[FieldChanged] = 0;
}

}  // namespace
