// The row commands of a grid window: a row inserted before or after the current one, the
// current row deleted. A grid that may grow gets its new last row as an empty row, and keeps
// its only row, emptied, when that is deleted.
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/window/gridfind.h"
#include "toolkit/dialogs/grid/window/gridwindow.h"

namespace {

void emptyRow(GridRecord& g, int row, bool labels) {
    for (int c = 0; c < g.columnCount; ++c) YYGridClearCellValue(g, c, row, 2);
    if (labels) YYGridLabelRow(g, row, {});
    gridUpdateClient(g);
}

// Runs the operation with window n current.
template <class Op>
void inWindow(int n, Op op) {
    GridWindowRecord* w = gridWindowRecord(n);
    GridRecord* g = w && w->grid ? gridOf(*w->grid) : nullptr;
    if (!g) return;
    const int keep = WindowTable.currentWindow;
    if (keep != n) WindowSelect(n);
    op(*g);
    if (keep != n && WindowTable.frame(keep)) WindowSelect(keep);
}

}  // namespace

void YYGridInsertRowCommand(int n, int options, int position) {
    const int grow = (options & GridWindowAddRows) ? 1 : 0, labels = (options & GridWindowSortLabels) ? 1 : 0;
    inWindow(n, [&](GridRecord& g) {
        if (g.currentRow == g.rowCount - 1 && position == 1) {
            // A full grid cannot grow: emptying "the new last row" would wipe the last row of data.
            if (!grow || g.rowCount >= g.rowCapacity) return;
            WGridRows(0, g.rowCount + 1);
            emptyRow(g, g.rowCount - 1, labels);
            return;
        }
        WGridInsertRows(0, g.currentRow + 1 + position, 1, grow, labels);
    });
}

void YYGridDeleteRowCommand(int n, int options) {
    const int grow = (options & GridWindowAddRows) ? 1 : 0, labels = (options & GridWindowSortLabels) ? 1 : 0;
    inWindow(n, [&](GridRecord& g) {
        if (g.rowCount == 1 && grow) return emptyRow(g, 0, labels);
        WGridDeleteRows(0, g.currentRow + 1, 1, grow, labels);
    });
}
