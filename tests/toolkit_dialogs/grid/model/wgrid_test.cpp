// The public grid routines: their checks and errors, rows and columns, values of every type,
// menus, colours, labels and the information query.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/toolkit_dialogs/grid/gridfixture.h"
#include "tests/harness/errorreports.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/gridfill.h"
#include "toolkit/dialogs/grid/model/yygridinfo.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/model/yygridinfo.h"
#include "toolkit/dialogs/grid/view/gridmove.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

using Reports = std::vector<std::pair<int, std::string>>;
constexpr int kPiles = 1484;

// Reads a cell, column and row from 1, into a fixed buffer of 40 characters and cuts what trails
// the text, so results compare with plain literals. An empty cell gives "". Blanks at the end of a
// text cannot be seen through this helper, while leading ones would show.
std::string cellText(int column, int row) {
    std::array<char, 40> t{};
    WGridGetCellString(kPiles, column, row, t);
    return std::string(gridTrimRight(std::string_view(t.data(), t.size())));
}

// Each call breaks one rule and the reports are taken together, so their order is checked as well
// as their number.
TEST_F(Grids, RefusedCallsReportTheirErrorOnceAndChangeNothing) {
    GridRecord& g = piles();
    ErrorReports reports;
    WGridPutCellDouble(kPiles, 7, 1, 2.5);           // a menu column
    WGridPutCellDouble(kPiles, 8, 1, 2.5);           // no column 8
    WGridPutCellDouble(kPiles, 4, 151, 2.5);         // no row 151
    WGridPutCellDouble(999, 4, 1, 2.5);              // no such field
    WGridPutCellOption(kPiles, 4, 1, 1);             // a double column is no menu
    // The routine needs a variable to write to; the temporary lives until the end of the
    // statement, which is long enough for the call.
    WGridGetCellDouble(kPiles, 6, 1, *std::make_unique<double>());  // check boxes have no number
    EXPECT_EQ(reports.take(), (Reports{{1111, "WGridPutCellDouble"}, {1017, "WGridPutCellDouble"},
                                       {1017, "WGridPutCellDouble"}, {1006, "WGridPutCellDouble"},
                                       {1111, "WGridPutCellOption"}, {1111, "WGridGetCellDouble"}}));
    // The record is looked at before the dialog is unloaded, since it belongs to the loaded grid.
    // A refused call must not count as a change of the grid.
    EXPECT_EQ(g.changed, 0);
    WDialogUnload();
    WGridPutCellInteger(kPiles, 2, 1, 3);
    EXPECT_EQ(reports.take(), (Reports{{1005, "WGridPutCellInteger"}}));
    EXPECT_EQ(WInfoGrid(kPiles, 1), 0) << "no dialog: an answer of 0 without an error";
    EXPECT_TRUE(reports.take().empty());
}

// Besides each type in its own column, this covers two conversions: text put in a double column is
// read as a number, 3.5E+01 giving 35, and a number put in a text column is written through its
// format.
TEST_F(Grids, ValuesOfEveryTypeReadBack) {
    piles();
    ErrorReports reports;
    WGridPutCellDouble(kPiles, DoubleCol + 1, 1, 1.25, "(F8.3)");
    WGridPutCellReal(kPiles, RealCol + 1, 1, 0.5f);
    WGridPutCellInteger(kPiles, IntegerCol + 1, 1, -42);
    WGridPutCellString(kPiles, TextCol + 1, 1, "Pile A   ");
    WGridPutCellString(kPiles, DoubleCol + 1, 2, "3.5E+01");
    WGridPutCellDouble(kPiles, TextCol + 1, 2, 2.5, "(F6.2)");
    WGridPutCellCheckBox(kPiles, CheckCol + 1, 1, 1);
    EXPECT_TRUE(reports.take().empty());
    double v = 0;
    WGridGetCellDouble(kPiles, DoubleCol + 1, 1, v);
    // The doubles and the real are compared exactly; 1.25 and 0.5 have exact binary forms, so no
    // rounding comes in on the way through a float or back.
    EXPECT_EQ(v, 1.25);
    EXPECT_EQ(cellText(DoubleCol + 1, 1), "1.250") << "the given format becomes the column's";
    WGridGetCellDouble(kPiles, RealCol + 1, 1, v);
    EXPECT_EQ(v, 0.5);
    WGridGetCellDouble(kPiles, IntegerCol + 1, 1, v);
    EXPECT_EQ(v, -42);
    WGridGetCellDouble(kPiles, DoubleCol + 1, 2, v);
    EXPECT_EQ(v, 35);
    EXPECT_EQ(cellText(TextCol + 1, 1), "Pile A");
    // 2.5 through (F6.2) is kept without the blanks that would fill the width of 6: the helper
    // trims on the right alone, so leading ones would fail here.
    EXPECT_EQ(cellText(TextCol + 1, 2), "2.50");
    int state = 0;
    WGridGetCellCheckBox(kPiles, CheckCol + 1, 1, state);
    EXPECT_EQ(state, 1);
    // An empty double cell: the undefined value and 1010.
    WUndefinedValues(std::nullopt, std::nullopt, -777.0);
    // Before this call v holds the 35 read above, so -777.0 can only come from the routine: an
    // empty cell writes the undefined value and also reports.
    WGridGetCellDouble(kPiles, DoubleCol + 1, 3, v);
    EXPECT_EQ(v, -777.0);
    EXPECT_EQ(reports.take(), (Reports{{1010, "WGridGetCellDouble"}}));
    // The undefined value is a setting of the toolkit and not of this grid, so it would outlast
    // the test; -999.0 replaces the test's own -777.0.
    WUndefinedValues(std::nullopt, std::nullopt, -999.0);
}

// Here the range comes with the grid's template and is not set by the test: 100.0 and 90.0 fall
// outside it, 1.0 and 2.0 inside.
TEST_F(Grids, AValueOutsideTheColumnsRangeIsRefused) {
    GridRecord* g = build(162, 1486, "2 5 166 \n");
    ASSERT_NE(g, nullptr);
    ErrorReports reports;
    WGridPutCellDouble(1486, 1, 1, 100.0);
    // The bad value stands in the middle to show that the fill goes on after it: rows 1 and 3 are
    // stored, row 2 is refused, and the whole call reports once.
    const std::array<double, 3> values{1.0, 90.0, 2.0};
    WGridPutDouble(1486, 1, values, 3);
    EXPECT_EQ(reports.take(), (Reports{{1009, "WGridPutCellDouble"}, {1009, "WGridPutDouble"}}));
    double v = 0;
    WGridGetCellDouble(1486, 1, 1, v);
    EXPECT_EQ(v, 1.0) << "values before and after a refused one are stored";
    WGridGetCellDouble(1486, 1, 3, v);
    EXPECT_EQ(v, 2.0);
}

// Too many rows and too few are treated differently: 151 is reported and cut to the capacity of
// 150, while 0 is reported and leaves the count as it was.
TEST_F(Grids, RowCountsBeyondTheCapacityAreCutAndNonPositiveOnesRefused) {
    GridRecord& g = piles();
    ErrorReports reports;
    WGridRows(kPiles, 151);
    EXPECT_EQ(WInfoGrid(kPiles, 3), 150);
    WGridRows(kPiles, 0);
    EXPECT_EQ(WInfoGrid(kPiles, 3), 150);
    EXPECT_EQ(reports.take(), (Reports{{1018, "WGridRows"}, {1113, "WGridRows"}}));
    // Cells beyond a smaller count stay stored and come back with it.
    WGridPutCellInteger(kPiles, 2, 20, 7);
    // The current cell is put on a row that the smaller count removes, so that shrinking to 10 has
    // to move it to the last row left. In the record's terms, counted from 0, that is column 1,
    // row 9.
    WGridSetCell(kPiles, 2, 20);
    WGridRows(kPiles, 10);
    EXPECT_EQ(WInfoGrid(kPiles, 5), 10) << "the current row moves into the grid";
    // The moved cell counts as reported: a value typed there next is a change, not a move.
    EXPECT_EQ(findDialogById(g.dialogId)->record.lastChangeValue, gridCellCode(1, 9));
    // Row 20 is still stored but out of use, so writing to it is refused. Had the 8 got through,
    // it would show instead of the 7 once the count is 20 again.
    WGridPutCellInteger(kPiles, 2, 20, 8);
    EXPECT_EQ(reports.take(), (Reports{{1017, "WGridPutCellInteger"}}));
    WGridRows(kPiles, 20);
    EXPECT_EQ(cellText(2, 20), "7");
    EXPECT_EQ(g.rowCapacity, 150);
}

// A state set at run time reaches the grid: no editor while disabled, a read-only one while
// read-only, an editable one again when enabled.
TEST_F(Grids, FieldStatesSetAtRunTimeReachTheGrid) {
    // The states given to WDialogFieldState are 2 for read-only, 0 for disabled and 1 for enabled.
    // They are tried in that order because disabling keeps the read-only style, and enabling must
    // then clear both.
    GridRecord& g = piles();
    WGridRows(kPiles, 5);
    ASSERT_TRUE(g.editor);
    EXPECT_FALSE(g.editor->readOnly);
    WDialogFieldState(kPiles, 2);
    EXPECT_TRUE(g.hasStyle(GridReadOnly));
    // The editor is asserted anew after each change of state, since disabling removes it and
    // enabling brings one back; the lines that follow read through it.
    ASSERT_TRUE(g.editor);
    EXPECT_TRUE(g.editor->readOnly);
    WDialogFieldState(kPiles, 0);
    EXPECT_TRUE(g.hasStyle(GridDisabled));
    EXPECT_TRUE(g.hasStyle(GridReadOnly)) << "disabling leaves the read-only style";
    EXPECT_FALSE(g.editor);
    EXPECT_FALSE(g.columns[TextCol].control.enabled);
    WDialogFieldState(kPiles, 1);
    EXPECT_FALSE(g.hasStyle(GridDisabled));
    EXPECT_FALSE(g.hasStyle(GridReadOnly));
    ASSERT_TRUE(g.editor);
    EXPECT_FALSE(g.editor->readOnly);
    EXPECT_TRUE(g.columns[TextCol].control.enabled);
    // A grid made editable again leaves a locked cell's editor read-only: the lock still holds.
    YYGridStateCell(g, g.currentColumn, g.currentRow, 0);
    // Going to read-only and back makes the grid set the editor's state again with the cell
    // locked. Now the lock decides, so the result differs from the enabling above although the
    // field state is the same.
    WDialogFieldState(kPiles, 2);
    WDialogFieldState(kPiles, 1);
    ASSERT_TRUE(g.editor);
    EXPECT_TRUE(g.editor->readOnly);
}

// The rows in use, not the capacity of 150, limit a column fill. The test goes through values
// first, then through the choices of a menu column.
TEST_F(Grids, ColumnsOfValuesAndChoicesCutToTheRowsInUse) {
    piles();
    WGridRows(kPiles, 10);
    ErrorReports reports;
    std::array<double, 12> values{};
    // Value k is k + 0.5 and goes to row k + 1, so row 10 must read 9.5. The 99.0 put there
    // beforehand shows that the last row in use is really overwritten, although the call reports
    // its count of 12.
    for (std::size_t k = 0; k < values.size(); ++k) values[k] = double(k) + 0.5;
    WGridPutCellDouble(kPiles, 4, 10, 99.0);
    WGridPutDouble(kPiles, 4, values, 12);
    EXPECT_EQ(reports.take(), (Reports{{1018, "WGridPutDouble"}}));
    double v = 0;
    WGridGetCellDouble(kPiles, 4, 10, v);
    EXPECT_EQ(v, 9.5);
    // The count rules and not the length of the array: with 3 of the 12 values, rows 1 to 3 are
    // filled and row 4, which held 3.5, becomes empty.
    WGridPutDouble(kPiles, 4, values, 3);
    WGridGetCellDouble(kPiles, 4, 4, v);
    EXPECT_EQ(reports.take(), (Reports{{1010, "WGridGetCellDouble"}})) << "rows after the count are emptied";

    WGridRows(kPiles, 5);
    const std::array<std::string, 3> options{"Pinned   ", "Rigid", "Elastic"};
    const std::array<int, 3> choices{2, 3, 1};
    // Three choices for five rows: rows 1 to 3 show options 2, 3 and 1, while rows 4 and 5 are
    // left without an option, which reads back as 0.
    WGridPutMenu(kPiles, 7, options, 3, choices, 3);
    std::array<char, 12> text{};
    // The marks show what the routine writes: for a chosen option the whole buffer of 12, padded
    // with blanks, and without one not a single character.
    text.fill('#');
    int option = -1;
    WGridGetCellMenu(kPiles, 7, 1, option, text);
    EXPECT_EQ(option, 2);
    EXPECT_EQ(std::string(text.data(), 12), "Rigid       ");
    text.fill('#');
    WGridGetCellMenu(kPiles, 7, 4, option, text);
    EXPECT_EQ(option, 0);
    EXPECT_EQ(text[0], '#') << "no option: the text stays";
    // The YY routines count columns from 0 but options from 1. The blanks given after "Pinned" are
    // not kept.
    EXPECT_EQ(YYGridOptionText(kPiles, MenuCol, 1), "Pinned");
    WGridClearCell(kPiles, 7, 5);
    WGridGetCellMenu(kPiles, 7, 5, option);
    EXPECT_EQ(option, 1) << "a cleared menu cell shows its first option";
    // Six choices for five rows give the count error under WGridPutOptions; the same values on the
    // double column fail on the type and are reported under WGridPutOption.
    const std::array<int, 6> six{1, 1, 1, 1, 1, 1};
    WGridPutOptions(kPiles, 7, six, 6);
    EXPECT_EQ(reports.take(), (Reports{{1018, "WGridPutOptions"}}));
    WGridPutOptions(kPiles, 4, six, 1);
    EXPECT_EQ(reports.take(), (Reports{{1111, "WGridPutOption"}}));
}

TEST_F(Grids, TheInformationQuery) {
    GridRecord& g = piles();
    EXPECT_EQ(WInfoGrid(kPiles, 1), 7);
    EXPECT_EQ(WInfoGrid(kPiles, 2), 150);
    EXPECT_EQ(WInfoGrid(kPiles, 4), 1) << "a new grid's current column";
    EXPECT_EQ(WInfoGrid(kPiles, 6), 1);
    WGridPutCellInteger(kPiles, 2, 1, 1);
    EXPECT_EQ(WInfoGrid(kPiles, 6), 0) << "filled by the program";
    EXPECT_EQ(WInfoGrid(kPiles, 7), 1);
    EXPECT_EQ(WInfoGrid(kPiles, 10), 0) << "no block";
    // The block is given with columns and rows from 0 and the query answers from 1, so 1, 2, 3, 4
    // comes back as 2, 3, 4, 5. Without a block the first of these answers is 0.
    ASSERT_EQ(YYGridSelectBlock(kPiles, 1, 2, 3, 4), 0);
    EXPECT_EQ((std::array{WInfoGrid(kPiles, 10), WInfoGrid(kPiles, 11), WInfoGrid(kPiles, 12), WInfoGrid(kPiles, 13)}),
              (std::array{2, 3, 4, 5}));
    EXPECT_EQ(WInfoGrid(kPiles, 16), 7);
    // Ending the edit cancels the block; a field that is no grid refuses.
    EXPECT_EQ(YYGridEndEdit(kPiles), 0);
    EXPECT_EQ(WInfoGrid(kPiles, 10), 0);
    EXPECT_EQ(YYGridEndEdit(999), 1006);
    // A text cell's length, and the length a search reads a cell of the column in.
    WGridPutCellString(kPiles, 1, 3, "abcdef");
    // Column 0, row 2 is the cell written above as column 1, row 3. Index 150 is the first row
    // past the grid and gives a length of 0 instead of an error.
    EXPECT_EQ(YYGridCellTextLength(kPiles, 0, 2), 6);
    EXPECT_EQ(YYGridCellTextLength(kPiles, 1, 2), 0) << "an integer cell has no text";
    EXPECT_EQ(YYGridCellTextLength(kPiles, 0, 150), 0) << "no such row";
    EXPECT_EQ(YYGridKeyLength(kPiles, 0), g.columns[0].textLength + 1);
    WGridColourLines(kPiles, 0x0000FF);
    EXPECT_EQ(WInfoGrid(kPiles, 17), 0x0000FF);
    // -1 takes the line colour away, and both the query and the record then show 0, which is also
    // the answer to a query number the grid does not know.
    WGridColourLines(kPiles, -1);
    EXPECT_EQ(WInfoGrid(kPiles, 17), 0);
    EXPECT_EQ(WInfoGrid(kPiles, 99), 0);
    EXPECT_EQ(g.lineColour, 0);
    ErrorReports reports;
    EXPECT_EQ(WInfoGrid(999, 1), 0);
    EXPECT_EQ(reports.take(), (Reports{{1006, "WInfoGrid"}}));
}

// The caret position is given from 1 and kept in the editor from 0: position 3 of "abcdef" becomes
// 2, in front of the "c", with start and end equal because nothing is selected.
TEST_F(Grids, SettingTheCurrentCellPlacesTheCaret) {
    GridRecord& g = piles();
    WGridPutCellString(kPiles, 1, 3, "abcdef");
    // In a hidden dialog the cell only moves; the caret comes with the focus, once it is shown.
    WGridSetCell(kPiles, 1, 3, 3);
    ASSERT_TRUE(g.editor);
    EXPECT_NE(g.editor->selectionEnd, 2);
    WDialogShow();
    WGridSetCell(kPiles, 1, 3, 3);
    ASSERT_TRUE(g.editor);
    EXPECT_EQ(g.editor->text, "abcdef");
    EXPECT_EQ(g.editor->selectionStart, 2);
    EXPECT_EQ(g.editor->selectionEnd, 2);
    // An absent column keeps the current one, so only the row moves, from 3 to 4.
    WGridSetCell(kPiles, std::nullopt, 4);
    EXPECT_EQ(WInfoGrid(kPiles, 4), 1);
    EXPECT_EQ(WInfoGrid(kPiles, 5), 4);
    ErrorReports reports;
    WGridSetCell(kPiles, 8, 1);
    EXPECT_EQ(reports.take(), (Reports{{1017, "WGridSetCell"}}));
}

// The grid has 7 columns and 4 rows, so column 8 and row 5 are the first ones refused. Column 0 is
// allowed for labels: it is the heading above the row labels.
TEST_F(Grids, LabelsLocksAndColours) {
    GridRecord* g = build(167, 1488, "7 4 165 \n40\nFirst\nSecond\nThird\nFourth\n");
    ASSERT_NE(g, nullptr);
    constexpr int grid = 1488;
    WGridLabelColumn(grid, 0, "Pile   ");
    WGridLabelColumn(grid, 2, "Count");
    WGridLabelRow(grid, 4, "Last");
    // Column labels keep their public number here, as 0 is taken by the heading, but row labels
    // count from 0, so row 4 is read as 3. Blanks after a label are dropped.
    EXPECT_EQ(YYGridGetColumnLabel(*g, 0), "Pile");
    EXPECT_EQ(YYGridGetColumnLabel(*g, 2), "Count");
    EXPECT_EQ(YYGridGetRowLabel(*g, 3), "Last");
    ErrorReports reports;
    WGridLabelRow(grid, 5, "x");
    WGridLabelColumn(grid, 8, "x");
    EXPECT_EQ(reports.take(), (Reports{{1017, "WGridLabelRow"}, {1017, "WGridLabelColumn"}}));

    // State 0 locks the whole of column 2, read here in its row 4. State 1 for one cell then
    // overrides the column for that cell.
    WGridState(grid, 2, 0);
    EXPECT_TRUE(gridCellLocked(*g, 1, 3));
    WGridStateCell(grid, 2, 3, 1);
    EXPECT_FALSE(gridCellLocked(*g, 1, 2));

    // A row colour reaches each column checked, text and menu alike. The steps after it build on
    // each other: a cell background that must leave the row's foreground alone, then a column
    // colour that must win over both.
    WGridColourRow(grid, 2, 0x00FF00);
    int fg = 0, bg = 0;
    YYGridGetColours(*g, TextCol, 1, fg, bg);
    EXPECT_EQ(fg, 0x00FF00);
    YYGridGetColours(*g, MenuCol, 1, fg, bg);
    EXPECT_EQ(fg, 0x00FF00);
    WGridColourCell(grid, 1, 2, std::nullopt, 0xFF0000);
    YYGridGetColours(*g, TextCol, 1, fg, bg);
    EXPECT_EQ(std::pair(fg, bg), std::pair(0x00FF00, 0xFF0000)) << "an absent colour stays";
    WGridColourColumn(grid, 1, 0x123456);
    YYGridGetColours(*g, TextCol, 1, fg, bg);
    EXPECT_EQ(fg, 0x123456) << "the column's colours replace its cells' own";
    EXPECT_EQ(reports.take(), Reports{});
}

// Whole columns of integers and the colours of many rows leave every cell, and the editor open on
// one, as the routines of one cell leave them; rows past the grid are reported once.
TEST_F(Grids, ColumnAndRowFillsLeaveWhatCellFillsLeave) {
    // What a fill leaves behind, copied out of the grid so that two runs can be compared after
    // their dialogs are gone. The column's contents are kept, and the text and colours of the open
    // editor.
    struct Filled {
        std::vector<GridColumn> columns;
        std::string editorText;
        int editorForeground = 0, editorBackground = 0;
    };
    // Loads a fresh grid, fills it by the helpers for whole columns or cell by cell with the same
    // data, copies the result and unloads. The unload must come last, as the copy reads from the
    // record, and must happen so that the second run starts anew.
    const auto fill = [this](bool byColumn, int foreground) {
        GridRecord& g = piles();
        // An editor is opened on the integer column at row index 4, a cell the fill overwrites.
        // Its value is then 4 and its background 0x04080C, which the editor has to show as well.
        YYGridMoveCurrent(g, IntegerCol, 4, false, false);
        std::vector<int> values, backgrounds;
        for (int r = 0; r < g.rowCount; ++r) {
            // The values mix negative numbers, small ones and both ends of a 32-bit integer. The
            // lowest is written as -2147483647 - 1 because 2147483648 does not fit an int, and the
            // largest product, 147 times 1000003, stays well inside.
            values.push_back(r % 3 == 0 ? -r * 1000003 : r == 7 ? 2147483647 : r == 8 ? -2147483647 - 1 : r);
            backgrounds.push_back(r % 5 == 0 ? -1 : 0x010203 * r);
        }
        if (byColumn) {
            gridPutIntegers(kPiles, TextCol + 1, values);
            gridPutIntegers(kPiles, IntegerCol + 1, values);
            gridColourRows(kPiles, foreground, backgrounds);
        } else {
            for (int r = 1; r <= g.rowCount; ++r) {
                const std::size_t k = static_cast<std::size_t>(r - 1);
                WGridPutCellInteger(kPiles, TextCol + 1, r, values[k]);
                WGridPutCellInteger(kPiles, IntegerCol + 1, r, values[k]);
                WGridColourRow(kPiles, r, foreground, backgrounds[k]);
            }
        }
        Filled f;
        for (const GridColumn& c : g.columns) {
            // Texts, integers, flags and colours are taken over, which are the parts an integer or
            // colour fill can alter here and the parts compared below.
            GridColumn& copy = f.columns.emplace_back();
            copy.texts = c.texts, copy.integers = c.integers, copy.flags = c.flags, copy.colours = c.colours;
        }
        f.editorText = g.editor->text;
        f.editorForeground = g.editor->record.foreground;
        f.editorBackground = g.editor->record.background;
        WDialogUnload();
        return f;
    };
    // Both a missing foreground, -1, and a real one are tried, each along with backgrounds of
    // which every fifth is -1.
    for (int foreground : {-1, 0x00FF00}) {
        const Filled cells = fill(false, foreground), columns = fill(true, foreground);
        for (std::size_t c = 0; c < cells.columns.size(); ++c) {
            EXPECT_EQ(columns.columns[c].texts, cells.columns[c].texts) << c;
            EXPECT_EQ(columns.columns[c].integers, cells.columns[c].integers) << c;
            EXPECT_EQ(columns.columns[c].flags, cells.columns[c].flags) << c;
            EXPECT_EQ(columns.columns[c].colours, cells.columns[c].colours) << c;
        }
        EXPECT_EQ(columns.editorText, cells.editorText);
        EXPECT_EQ(columns.editorForeground, cells.editorForeground);
        EXPECT_EQ(columns.editorBackground, cells.editorBackground);
    }

    ErrorReports reports;
    piles();
    // One row too many: the helpers report 1017 once under their own names, unlike the 1018 of the
    // public fills, and still fill the rows that exist, as row 150 shows.
    const std::vector<int> tooMany(151, 4);
    gridPutIntegers(kPiles, IntegerCol + 1, tooMany);
    gridColourRows(kPiles, -1, tooMany);
    EXPECT_EQ(reports.take(), (Reports{{1017, "gridPutIntegers"}, {1017, "gridColourRows"}}));
    EXPECT_EQ(cellText(IntegerCol + 1, 150), "4");
}

TEST_F(Grids, ColumnsRebuiltFromTheTemplate) {
    GridRecord& g = piles();
    WGridPutCellInteger(kPiles, 2, 1, 5);
    // The list names template controls in the order wanted, so control 4, a double, becomes column
    // 1 and control 2, an integer, column 2. The 5 stored before was in column 2 too, and must not
    // reappear there.
    const std::array<int, 2> controls{4, 2};
    WGridColumns(kPiles, 2, controls);
    EXPECT_EQ(WInfoGrid(kPiles, 1), 2);
    EXPECT_EQ(YYGridColumnType(kPiles, 0), GridCellDouble);
    EXPECT_EQ(YYGridColumnType(kPiles, 1), GridCellInteger);
    EXPECT_EQ(cellText(2, 1), "") << "all cells are empty afterwards";
    EXPECT_EQ(g.rowCapacity, 150);
    ErrorReports reports;
    // The control number is checked before the old columns are given up, so a refused rebuild
    // leaves the two columns in place.
    const std::array<int, 1> beyond{11};
    WGridColumns(kPiles, 1, beyond);
    EXPECT_EQ(reports.take(), (Reports{{1017, "WGridColumns"}}));
    EXPECT_EQ(WInfoGrid(kPiles, 1), 2) << "nothing changes";
}

TEST_F(Grids, ColumnsRebuiltAsNoneLeaveAGridWithoutCells) {
    piles();
    ErrorReports reports;
    // No columns and an empty list are a valid request and report nothing. The field remains a
    // grid, so a cell call fails on its column with 1017 and not on the field with 1006.
    WGridColumns(kPiles, 0, std::span<const int>());
    EXPECT_EQ(reports.take(), Reports{});
    EXPECT_EQ(WInfoGrid(kPiles, 1), 0);
    WGridPutCellInteger(kPiles, 1, 1, 5);
    EXPECT_EQ(reports.take(), (Reports{{1017, "WGridPutCellInteger"}}));
    // The template is still at hand after the columns are gone, so the grid can be given columns
    // again.
    const std::array<int, 1> one{2};
    WGridColumns(kPiles, 1, one);
    EXPECT_EQ(WInfoGrid(kPiles, 1), 1);
}

}  // namespace
