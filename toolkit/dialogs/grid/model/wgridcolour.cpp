// The public routines of locks, colours and labels, and the colours of many rows at once.
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/gridfill.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/grid/model/wgrid.h"

namespace {

// The grid with a column (0-based) inside its column count; 0 or an error.
int checkColumn(int field, int column, GridRecord*& g) {
    // Only the position counts here, not the column's type, since locks and colours apply to any
    // column. A result of 0 guarantees that `g` is not null.
    int status = 0;
    g = gridOfPublicField(field, status);
    if (!g) return status;
    return column < 0 || column >= g->columnCount ? ToolkitError::CellOutOfRange : 0;
}

int checkRow(GridRecord& g, int row) { return row < 0 || row >= g.rowCount ? ToolkitError::CellOutOfRange : 0; }

template <class Op>
void run(const char* routine, Op op) {
    if (const int e = op()) YYErrorReport(e, routine);
}

}  // namespace

void WGridStateCell(int field, int column, int row, int state) {
    run("WGridStateCell", [&] {
        GridRecord* g = nullptr;
        int e = checkColumn(field, column - 1, g);
        // The row is checked only after the column has passed, because until then `g` may be null.
        if (!e) e = checkRow(*g, row - 1);
        if (!e) YYGridStateCell(*g, column - 1, row - 1, state);
        return e;
    });
}

void WGridState(int field, int column, int state) {
    run("WGridState", [&] {
        GridRecord* g = nullptr;
        const int e = checkColumn(field, column - 1, g);
        if (e) return e;
        // Switching drawing off makes the whole column cost one update instead of one per cell.
        // The switch on must be reached on every path after this, as the switch is shared by all
        // grids.
        YYGridRedrawOff();
        for (int r = 0; r < g->rowCount; ++r) YYGridStateCell(*g, column - 1, r, state);
        YYGridRedrawOn(*g);
        return 0;
    });
}

void WGridColourCell(int field, int column, int row, std::optional<int> foreground, std::optional<int> background) {
    run("WGridColourCell", [&] {
        GridRecord* g = nullptr;
        int e = checkColumn(field, column - 1, g);
        if (!e) e = checkRow(*g, row - 1);
        // An absent colour travels as -2, which keeps the present one, apart from -1, which
        // removes it. A call for column 2, row 3 with foreground 255 alone thus sets cell (1, 2)
        // to red and passes -2 for the background.
        if (!e) YYGridColourCell(*g, column - 1, row - 1, foreground.value_or(-2), background.value_or(-2));
        return e;
    });
}

void WGridColourRow(int field, int row, std::optional<int> foreground, std::optional<int> background) {
    run("WGridColourRow", [&] {
        int status = 0;
        GridRecord* g = gridOfPublicField(field, status);
        if (!g) return status;
        if (const int e = checkRow(*g, row - 1)) return e;
        // Each cell repaints itself when in view: a table coloured row by row is not painted
        // whole again for each of its rows.
        for (int c = 0; c < g->columnCount; ++c)
            YYGridColourCell(*g, c, row - 1, foreground.value_or(-2), background.value_or(-2));
        return 0;
    });
}

void gridColourRows(int field, int foreground, std::span<const int> backgrounds) {
    run("gridColourRows", [&] {
        int status = 0;
        GridRecord* g = gridOfPublicField(field, status);
        if (!g) return status;
        // A column at a time: each column's colours lie together.
        for (int c = 0; c < g->columnCount; ++c) YYGridColourRows(*g, c, foreground, backgrounds);
        // Each column was handed the whole span uncut; this comparison only adds the report when
        // there are more colours than rows in use.
        return static_cast<int>(backgrounds.size()) > g->rowCount ? ToolkitError::CellOutOfRange : 0;
    });
}

void WGridColourColumn(int field, int column, std::optional<int> foreground, std::optional<int> background) {
    run("WGridColourColumn", [&] {
        GridRecord* g = nullptr;
        const int e = checkColumn(field, column - 1, g);
        // The column goes down in one call, without a loop over rows or a change of the redraw
        // switch here.
        if (!e) YYGridColourColumn(*g, column - 1, foreground.value_or(-2), background.value_or(-2));
        return e;
    });
}

void WGridColourLines(int field, std::optional<int> colour) {
    run("WGridColourLines", [&] {
        int status = 0;
        GridRecord* g = gridOfPublicField(field, status);
        // Unlike the cell colours, an absent colour does not mean unchanged: absent and -1 both
        // become 0, which is black in the red, green, blue sum. The optional is read directly only
        // when it holds a value, since an absent one has already compared equal to -1.
        if (g) YYGridColourLines(*g, colour.value_or(-1) == -1 ? 0 : *colour);
        return status;
    });
}

void WGridLabelRow(int field, int row, std::string_view text) {
    run("WGridLabelRow", [&]() -> int {
        int status = 0;
        GridRecord* g = gridOfPublicField(field, status);
        if (!g) return status;
        // The limit is the capacity, not the rows in use, so a label can be set before its row is:
        // with 3 rows in use and a capacity of 10, row 8 is accepted and row 11 refused.
        if (row < 1 || row > g->rowCapacity) return ToolkitError::CellOutOfRange;
        YYGridLabelRow(*g, row - 1, gridTrimRight(text));
        return 0;
    });
}

void WGridLabelColumn(int field, int column, std::string_view text) {
    run("WGridLabelColumn", [&]() -> int {
        int status = 0;
        GridRecord* g = gridOfPublicField(field, status);
        if (!g) return status;
        // Column 0 is accepted as well as 1 to columnCount, and the number is passed on without
        // subtracting one, unlike the row in WGridLabelRow.
        if (column < 0 || column > g->columnCount) return ToolkitError::CellOutOfRange;
        YYGridLabelColumn(*g, column, gridTrimRight(text));
        return 0;
    });
}
