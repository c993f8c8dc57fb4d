// The public routines that change a grid's shape: its row count, its column set, and its
// current cell.
#include <algorithm>
#include <vector>

#include "toolkit/base/errorreport.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/grid/model/gridbuild.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/grideditor.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/model/yygridextradata.h"
#include "toolkit/dialogs/grid/view/gridmove.h"
#include "toolkit/dialogs/grid/view/gridscroll.h"
#include "toolkit/dialogs/grid/window/gridwindow.h"
#include "toolkit/dialogs/grid/window/gridwindowrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"

// Cells beyond the count stay stored.
void YYGridSetRows(GridRecord& g, int rows) { YYGridSetRowCount(g, std::clamp(rows, 0, g.rowCapacity)); }

namespace {

// Builds the columns from the template dialog; false when they cannot be built.
bool buildColumns(GridRecord& g, int count, std::span<const int> controls, std::span<const int> widths) {
    const std::unique_ptr<Dialog> templ = loadGridTemplate(g.templateDialog);
    if (!templ) return false;
    g.columnCount = count;
    const bool ok = YYGridBuildColumns(g, *templ, controls, widths) == 1;
    YYGridTemplateProc(*templ, GridTemplateEvent::Destroy);
    return ok;
}

// Field 0 is the grid of the current grid window, which lays it out over its client again.
void refreshGridWindow(int field) {
    if (field == 0 && gridWindowRecord()) gridWindowLayout(WindowTable.currentWindow);
}

}  // namespace

void WGridRows(int field, int rows) {
    int status = 0;
    GridRecord* g = gridOfPublicField(field, status);
    if (!g) {
        YYErrorReport(status, "WGridRows");
        return;
    }
    if (rows <= 0) {
        YYErrorReport(ToolkitError::BadGridRowCount, "WGridRows");
        return;
    }
    YYGridSetRows(*g, std::min(rows, g->rowCapacity));
    refreshGridWindow(field);
    if (rows > g->rowCapacity) YYErrorReport(ToolkitError::GridTooLarge, "WGridRows");
}

void WGridColumns(int field, int count, std::span<const int> controls, std::span<const int> widths) {
    int status = 0;
    GridRecord* g = gridOfPublicField(field, status);
    // No columns at all is a grid's honest picture of an empty list (a summary of no layers).
    if (g && (count < 0 || static_cast<std::size_t>(count) > controls.size())) status = ToolkitError::GridTooLarge;
    for (int k = 0; g && !status && k < count; ++k) {
        const int c = controls[static_cast<std::size_t>(k)];
        if (c < 1 || c > g->templateColumnCount) status = ToolkitError::CellOutOfRange;
    }
    if (status) {
        YYErrorReport(status, "WGridColumns");
        return;
    }
    const bool hadFocus = g->focused;
    // The block lay over the columns that go.
    YYGridClearSelection(*g);
    YYGridCloseEditor(*g, true);
    g->currentColumn = g->currentRow = 0;
    // The first cell is current: the next cell change is reported as a move from it.
    gridLastReportedCellSet(*g, 0, 0);
    g->topRow = g->firstVisibleColumn = 0;
    g->columns.clear();
    g->columnHeader.clear();
    std::vector<int> given(widths.begin(), widths.end());
    if (given.empty()) given.push_back(-1);
    if (!buildColumns(*g, count, controls.first(static_cast<std::size_t>(count)), given)) {
        g->columns.clear();
        buildColumns(*g, g->templateColumnCount, {}, {});
        YYErrorReport(ToolkitError::GridTooLarge, "WGridColumns");
    }
    // Shown from the first row and column, whatever was scrolled to before.
    YYGridLayout(*g);
    if (GridWindowRecord* w = field == 0 ? gridWindowRecord() : nullptr) w->findColumn = w->findRow = -1;
    refreshGridWindow(field);
    gridUpdateClient(*g);
    // The view hosts the new columns' editor in place of the old one's.
    gridEditorChanged(*g);
    // A grid that had the focus gets it back, in the editor on the first cell.
    if (hadFocus && gridParentLive(*g)) gridTakeFocus(*g);
}

void WGridSetCell(int field, std::optional<int> column, std::optional<int> row, std::optional<int> caret) {
    int status = 0;
    GridRecord* g = gridOfPublicField(field, status);
    const int c = column.value_or(g ? g->currentColumn + 1 : 0) - 1;
    const int r = row.value_or(g ? g->currentRow + 1 : 0) - 1;
    if (g && !gridCellInside(*g, c, r)) status = ToolkitError::CellOutOfRange;
    if (status) {
        YYErrorReport(status, "WGridSetCell");
        return;
    }
    YYGridGotoCell(*g, c, r, caret.value_or(0) - 1);
}
