// Inserting and deleting rows: the rows below move through the cell operations, cell by cell,
// with their locks and the colours in force at them; labels move only when asked.
#include <algorithm>
#include <string>

#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/model/yygridinfo.h"
#include "toolkit/dialogs/grid/view/gridmove.h"

namespace {

// Copies the content of row s into row d in every column. Inserting stores through the cell
// operations as deleting does, not through the public put routines: a value that a narrowed range
// would refuse there would leave the content of another row in its place.
void copyRow(GridRecord& g, int s, int d, std::string& text) {
    for (int c = 0; c < g.columnCount; ++c) {
        const GridColumn& col = g.columns[static_cast<std::size_t>(c)];
        switch (col.type) {
            case GridCellText: case GridCellPushButton:
                YYGridGetString(g, c, s, text);
                YYGridStoreCell(g, c, d, 0, text, {});
                break;
            case GridCellCheckBox:
                YYGridCellText(g, c, s, text, 2);
                YYGridStoreCell(g, c, d, 0, text, {});
                YYGridPutCheckBox(g, c, d, YYGridGetCheckBox(g, c, s));
                break;
            case GridCellInteger: case GridCellReal: case GridCellDouble: {
                double value = 0;
                bool undefined = true;
                YYGridGetDouble(g, c, s, value, undefined);
                if (undefined) {
                    YYGridClearCellValue(g, c, d, 0);
                } else {
                    YYGridCellText(g, c, s, text, 0);
                    YYGridStoreCell(g, c, d, value, text, col.control.record.format);
                }
                break;
            }
            case GridCellMenu: YYGridPutOption(g, c, d, YYGridGetMenu(g, c, s)); break;
            case GridCellNone: break;
        }
        YYGridCopyLock(g, c, s, d);
        if (col.type >= GridCellText && col.type <= GridCellDouble) {
            int fg = -1, bg = -1;
            YYGridGetColours(g, c, s, fg, bg);
            if (fg != -1 || bg != -1 || !col.colours.empty()) YYGridColourCell(g, c, d, fg, bg);
        }
    }
}

// Empties row r: menus show their first option; locks and colours stay.
void emptyRow(GridRecord& g, int r, bool labels) {
    for (int c = 0; c < g.columnCount; ++c) YYGridClearCellValue(g, c, r, 2);
    if (labels) YYGridLabelRow(g, r, {});
}

// The grid and the row (0-based) inside the rows in use; 0 or an error.
int checkRow(int field, int row, GridRecord*& g) {
    int status = 0;
    g = gridOfPublicField(field, status);
    if (!g) return status;
    return row < 0 || row >= g->rowCount ? ToolkitError::CellOutOfRange : 0;
}

}  // namespace

void WGridDeleteRows(int field, int row, std::optional<int> count, std::optional<int> shrink, std::optional<int> labels) {
    GridRecord* g = nullptr;
    const int r = row - 1;
    int e = checkRow(field, r, g);
    const int n = g ? std::min(count.value_or(1), g->rowCount - r) : 0;
    if (!e && n < 1) e = ToolkitError::BadGridRowCount;
    if (e) {
        YYErrorReport(e, "WGridDeleteRows");
        return;
    }
    const bool moveLabels = labels.value_or(0) == 1;
    const int rows = g->rowCount;
    std::string text;
    YYGridRedrawOff();
    YYGridClearSelection(*g);
    for (int d = r; d < rows - n; ++d) {
        copyRow(*g, d + n, d, text);
        if (moveLabels) YYGridLabelRow(*g, d, YYGridGetRowLabel(*g, d + n));
    }
    if (shrink.value_or(0) == 1) YYGridSetRows(*g, rows - n);
    else
        for (int d = rows - n; d < rows; ++d) emptyRow(*g, d, moveLabels);
    if (field == 0) YYGridWindowRowsDeleted(r, n);
    YYGridRedrawOn(*g);
}

void WGridInsertRows(int field, int row, std::optional<int> count, std::optional<int> grow, std::optional<int> labels) {
    GridRecord* g = nullptr;
    const int r = row - 1;
    int n = count.value_or(1);
    const int e = n < 1 ? ToolkitError::BadGridRowCount : checkRow(field, r, g);
    if (e) {
        YYErrorReport(e, "WGridInsertRows");
        return;
    }
    if (grow.value_or(0) == 1) YYGridSetRows(*g, std::min(g->rowCount + n, g->rowCapacity));
    const int rows = g->rowCount;
    // Nothing is written past the rows in use.
    n = std::min(n, rows - r);
    const bool moveLabels = labels.value_or(0) == 1;
    std::string text;
    YYGridRedrawOff();
    YYGridClearSelection(*g);
    for (int d = rows - 1; d >= r + n; --d) {
        copyRow(*g, d - n, d, text);
        if (moveLabels) YYGridLabelRow(*g, d, YYGridGetRowLabel(*g, d - n));
    }
    for (int d = r; d < r + n; ++d) emptyRow(*g, d, moveLabels);
    if (field == 0) YYGridWindowRowsInserted(r, n);
    YYGridRedrawOn(*g);
}
