#include "toolkit/dialogs/grid/view/gridscroll.h"

#include <algorithm>

#include "toolkit/dialogs/grid/model/gridbuild.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/grideditor.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/grid/view/gridmove.h"
#include "toolkit/dialogs/grid/window/gridwindowrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

int width(const GridRecord& g, int column) { return g.columns[static_cast<std::size_t>(column)].width; }

// The current cell kept on the page after a scroll, without the focus; the focus back in the
// editor when it was in the grid.
void keepCurrentInView(GridRecord& g, int column, int row) {
    const bool focused = g.focused;
    if (column != g.currentColumn || row != g.currentRow) {
        g.focused = false;
        YYGridMoveCurrent(g, column, row, false, false);
        g.focused = focused;
    } else {
        gridPlaceEditor(g);
        gridEditorChanged(g);
    }
    if (focused) gridFocusEditor(g);
}

}  // namespace

void YYGridVScroll(GridRecord& g, int code, int thumb) {
    if (g.focused && YYGridEditorInvalid(g)) return;
    int step = 0;
    switch (code) {
        case GridLineUp: step = -1; break;
        case GridLineDown: step = 1; break;
        case GridPageUp: step = -g.pageRows; break;
        case GridPageDown: step = g.pageRows; break;
        case GridThumbTrack:
            if (g.wantedTopRow >= 0) step = g.wantedTopRow - g.topRow, g.wantedTopRow = -1;
            else step = thumb * g.scrollScale - g.topRow;
            break;
        default: break;
    }
    const int top = std::clamp(g.topRow + step, 0, std::max(0, g.rowCount - g.pageRows));
    step = top - g.topRow;
    if (step == 0) return;
    const int changed = g.changed, changedSinceQuery = g.changedSinceQuery;
    YYGridClearSelection(g);
    YYGridEditorCommit(g);
    g.topRow = top;
    YYGridLayout(g);
    // The view moved the pixels and painted what came into view: nothing else to paint.
    gridScrolled(g, 0, -step * (g.rowHeight - 1));
    keepCurrentInView(g, g.currentColumn, std::clamp(g.currentRow, g.topRow, g.topRow + g.pageRows - 1));
    g.changed = changed;
    g.changedSinceQuery = changedSinceQuery;
}

void YYGridHScroll(GridRecord& g, int code, int thumb) {
    if (g.focused && YYGridEditorInvalid(g)) return;
    int step = 0;
    switch (code) {
        case GridLineUp: step = -1; break;
        case GridLineDown: step = 1; break;
        case GridPageUp: {
            // The columns left of the first visible one that fit into the cell area.
            int sum = 1;
            for (int c = g.firstVisibleColumn - 1; c >= 0; --c) {
                sum += width(g, c) - 1;
                if (sum > g.cellAreaWidth()) break;
                --step;
            }
            break;
        }
        case GridPageDown: step = g.lastVisibleColumn - g.firstVisibleColumn; break;
        case GridThumbTrack: step = thumb - g.firstVisibleColumn; break;
        default: break;
    }
    const int first = std::clamp(g.firstVisibleColumn + step, 0, std::max(0, g.scrollLimitColumn));
    step = first - g.firstVisibleColumn;
    if (step == 0) return;
    YYGridClearSelection(g);
    const int dx = gridColumnLeft(g, first);  // the width the columns scrolled in or out take
    g.firstVisibleColumn = first;
    YYGridLayout(g);
    gridScrolled(g, -dx, 0);
    keepCurrentInView(g, std::clamp(g.currentColumn, g.firstVisibleColumn, g.lastVisibleColumn), g.currentRow);
}

void YYGridWheel(GridRecord& g, int delta) {
    g.wheelRemainder += delta;
    while (g.wheelRemainder <= -120) {
        YYGridVScroll(g, GridLineDown, 0);
        g.wheelRemainder += 120;
    }
    while (g.wheelRemainder >= 120) {
        YYGridVScroll(g, GridLineUp, 0);
        g.wheelRemainder -= 120;
    }
}

void YYGridShowColumnLast(GridRecord& g, int column) {
    if (column < 0 || column >= g.columnCount) return;
    // Whole column widths, lines counted twice, while they stay below the cell area.
    int sum = width(g, column), first = column;
    for (int c = column - 1; c >= 0; --c) {
        sum += width(g, c);
        if (sum >= g.cellAreaWidth()) break;
        first = c;
    }
    YYGridHScroll(g, GridThumbTrack, first);
}

void gridKeepColumnsInView(GridRecord& g) {
    if (g.columnCount <= 0 || static_cast<int>(g.columns.size()) < g.columnCount) return;
    if (g.currentColumn > g.lastVisibleColumn) YYGridShowColumnLast(g, g.currentColumn);
    else if (g.firstVisibleColumn > g.scrollLimitColumn) YYGridHScroll(g, GridThumbTrack, g.scrollLimitColumn);
}

void YYGridScrollIntoView(GridRecord& g) {
    if (g.currentRow < g.topRow || g.currentRow > g.topRow + g.pageRows - 1) {
        g.wantedTopRow = g.currentRow < g.topRow ? g.currentRow : g.currentRow - g.pageRows + 1;
        YYGridVScroll(g, GridThumbTrack, 0);
        g.wantedTopRow = -1;
    }
    if (g.currentColumn < g.firstVisibleColumn) YYGridHScroll(g, GridThumbTrack, g.currentColumn);
    else if (g.currentColumn > g.lastVisibleColumn) YYGridShowColumnLast(g, g.currentColumn);
}

void gridLastReportedCellSet(const GridRecord& g, int column, int row) {
    if (Dialog* d = findDialogById(g.dialogId)) d->record.lastChangeValue = gridCellCode(column, row);
    if (GridWindowRecord* w = g.dialogId < 0 ? gridWindowRecord(-g.dialogId) : nullptr)
        w->lastReportedCell = gridCellCode(column, row);
}

void YYGridSetRowCount(GridRecord& g, int rows) {
    YYGridClearSelection(g);
    YYGridEditorCommit(g);
    g.rowCount = rows;
    if (g.currentRow >= rows || g.topRow + g.pageRows > rows) {
        // The current row, or the page, passes the end: the current cell goes to the last row, is
        // recorded there, and the page ends with it. The editor goes with its row and comes back,
        // with the focus if it had it in a dialog the user is in.
        const bool focused = g.focused && gridParentLive(g);
        YYGridCloseEditor(g, false);
        g.currentRow = std::max(0, rows - 1);
        gridLastReportedCellSet(g, g.currentColumn, g.currentRow);
        g.topRow = std::max(0, g.currentRow - g.pageRows + 1);
        YYGridLayout(g);
        YYGridOpenEditor(g);
        if (focused) gridFocusEditor(g);
    } else {
        YYGridLayout(g);
    }
    gridPlaceEditor(g);
    gridEditorChanged(g);
    gridUpdateClient(g);
}

void YYGridResize(GridRecord& g, int clientWidth, int clientHeight) {
    g.clientWidth = std::max(1, clientWidth);
    g.clientHeight = std::max(1, clientHeight);
    int widest = 0;
    for (const GridColumn& c : g.columns) widest = std::max(widest, c.width);
    g.clientWindowWidth = std::max(g.clientWidth - g.rowLabelWidth, widest);
    // The page: the whole rows of the cell area; one row slot more for a row seen in part.
    const int pitch = std::max(1, g.rowHeight - 1);
    const int cells = std::max(g.rowHeight, g.clientHeight - g.headerHeight);
    const int slots = g.rowSlots;
    const bool allInView = g.rowSlotsInView == slots;
    g.pageRows = std::max(1, (cells - g.rowHeight) / pitch + 1);
    g.rowSlots = std::min(g.rowCapacity, g.pageRows + 1);
    // More slots, all of them showing rows before: the page moves up so that the last rows fill
    // every slot, the one seen in part too, rather than leave slots empty below them.
    if (g.rowSlots > slots && allInView && g.rowCount - g.topRow < g.rowSlots)
        g.topRow = std::max(0, g.rowCount - g.rowSlots);
    YYGridLayout(g);
    gridPlaceEditor(g);
    gridEditorChanged(g);
    // The scrolls of a layout pass are never refused for the editor's number.
    GridFocusState.layoutPass = true;
    if (g.currentRow - g.topRow >= g.pageRows) {
        g.wantedTopRow = g.currentRow - g.pageRows + 1;
        YYGridVScroll(g, GridThumbTrack, 0);
        g.wantedTopRow = -1;
    }
    gridKeepColumnsInView(g);
    GridFocusState.layoutPass = false;
    // A page of another number of rows takes the keyboard focus, as the user is working on it; a
    // transparent grid leaves it where it is. The focus goes to the cell editor, so a grid with
    // none has nothing to take it, and a hidden or disabled dialog cannot hold it: a grid laid
    // out while its dialog is built or held by another must not pull the focus from the window
    // the user is in.
    // More slots below rows that end above them add no row to the page the user sees: no focus.
    const bool newPage = g.rowSlots < slots || (g.rowSlots > slots && allInView);
    if (newPage && !g.transparent && g.editor && gridParentLive(g)) gridTakeFocus(g);
    gridUpdateClient(g);
}
