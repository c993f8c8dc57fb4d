/*
 * Handles the mouse on a grid's column header and row labels. The first functions turn a pixel
 * into a heading, a divider or a label slot; the click routines then either report the click as a
 * message or select columns, rows or the whole grid. Heading 0 is the corner above the row labels,
 * so heading n stands for column n - 1. A divider drag lays the grid out anew at each change of
 * width, and YYGridDividerEnd brings the columns into view once the drag is over.
 */
#include "toolkit/dialogs/grid/view/gridheader.h"

#include <algorithm>

#include "platform/dialogs/dialoghost.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/dialogs/grid/model/gridbuild.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/grideditor.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/grid/view/gridmove.h"
#include "toolkit/dialogs/grid/view/gridpaint.h"
#include "toolkit/dialogs/grid/window/gridwindowrecord.h"
#include "toolkit/dialogs/grid/view/gridscroll.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

constexpr int kMinimumColumnWidth = 14;

// The click goes out as a message with its heading or row number, and the selection stays as it
// was.
void report19(const GridRecord& g, int x, int y) {
    int field = 0, dialog = 0;
    YYGridEventSource(g, field, dialog);
    YYMessageStore(Reserved19, field, -1, -1, -1, x, y, dialog, 0);
}

// The selections of heading and label clicks; only a left click on the column header takes the
// focus into the grid, the others leave it where it is.
void selectAll(GridRecord& g, bool focus) {
    YYGridSelect(g, 0, g.rowCount - 1, 0, g.columnCount - 1);
    if (focus) gridFocusEditor(g);
}

// The current cell goes to the column's top visible row first, then the whole column is marked,
// rows out of view included.
void selectColumn(GridRecord& g, int column, bool focus) {
    YYGridMoveCurrent(g, column, g.topRow, focus, false);
    YYGridSelect(g, 0, g.rowCount - 1, column, column);
}

void selectRow(GridRecord& g, int row) {
    YYGridMoveCurrent(g, g.firstVisibleColumn, row, false, false);
    YYGridSelect(g, row, row, 0, g.columnCount - 1);
}

}  // namespace

// Neighbouring columns share one line pixel, so each step is the width less 1. With row labels 30
// wide and columns of 50 and 40, x up to 30 gives heading 0, 31 to 79 heading 1 and 80 to 118
// heading 2. Anything further right gives -1.
int gridHeadingAt(const GridRecord& g, int x) {
    if (x < 0) return -1;
    if (x <= g.rowLabelWidth) return 0;
    // Heading c + 1 from a pixel right of the line before its column up to the line after it.
    const int last = std::min(g.lastVisibleColumn + 1, g.columnCount - 1);
    for (int c = g.firstVisibleColumn, left = g.rowLabelWidth; c <= last; ++c) {
        const int w = g.columns[static_cast<std::size_t>(c)].width;
        if (x < left + w) return c + 1;
        left += w - 1;
    }
    return -1;
}

// Answers the column left of the divider, within 3 pixels on either side: labels 30 wide and a
// first column of 50 put the line at 79, so 76 to 82 hit it. The leftmost match wins.
int gridDividerAt(const GridRecord& g, int x) {
    const int last = std::min(g.lastVisibleColumn + 1, g.columnCount - 1);
    for (int c = g.firstVisibleColumn, left = g.rowLabelWidth; c <= last; ++c) {
        left += g.columns[static_cast<std::size_t>(c)].width - 1;
        if (std::abs(x - left) <= 3) return c;
    }
    return -1;
}

// A point on a slot that is not shown gives -1, just as one outside the slots does.
int gridLabelSlotAt(const GridRecord& g, int y) {
    for (std::size_t s = 0; s < g.rowLabelSlots.size(); ++s) {
        const plat::Rect r = gridLabelSlotRect(g, static_cast<int>(s));
        if (y >= r.y && y < r.bottom()) return g.rowLabelSlots[s].shown ? static_cast<int>(s) : -1;
    }
    return -1;
}

// Shift marks from the current column to the clicked one in either direction and does not move the
// current cell: with column 4 current, heading 3 marks columns 2 to 4.
void YYGridHeadingClick(GridRecord& g, int item, bool shift) {
    if (item < 0 || item > g.columnCount) return;
    if (g.hasStyle(GridHeadingClicks)) return report19(g, item, 0);
    if (item == 0) return selectAll(g, true);
    const int column = item - 1;
    if (!shift) return selectColumn(g, column, true);
    YYGridSelect(g, 0, g.rowCount - 1, std::min(g.currentColumn, column), std::max(g.currentColumn, column));
    gridFocusEditor(g);
}

// The slot counts from the top of the view: with topRow 10, slot 2 is row 12, and it is reported
// as row 13.
void YYGridLabelClick(GridRecord& g, int slot, bool shift) {
    const int row = g.topRow + slot;
    if (slot < 0 || row >= g.rowCount || g.columnCount < 1) return;
    if (g.hasStyle(GridLabelClicks)) return report19(g, 0, row + 1);
    if (!shift) return selectRow(g, row);
    YYGridSelect(g, std::min(g.currentRow, row), std::max(g.currentRow, row), 0, g.columnCount - 1);
}

void YYGridHeaderRightClick(GridRecord& g, bool columnHeader, int n, unsigned modifiers, int screenX, int screenY) {
    int field = 0, dialog = 0;
    YYGridEventSource(g, field, dialog);
    // The message does not depend on the option bit tested below, so a program can get the request
    // without any selection being made. Adding 32 marks a click on the column header.
    if (MessageEnabled[ContextRequest])
        YYMessageStore(ContextRequest, n, YYShiftState(modifiers) + (columnHeader ? 32 : 0), 15, field, screenX, screenY,
                       dialog, 0);
    // The field's option bits: a dialog's grid field, or a grid window's copy of one.
    Dialog* d = findDialogById(g.dialogId);
    // A negative dialog id stands for a grid window, whose number is the id with its sign turned.
    const GridWindowRecord* w = g.dialogId < 0 ? gridWindowRecord(-g.dialogId) : nullptr;
    const Field* f = d ? d->field(g.fieldId) : w ? w->grid.get() : nullptr;
    if (!f || !(f->record.optionBits & 8)) return;
    if (n == 0) return selectAll(g, false);
    if (columnHeader && n <= g.columnCount) return selectColumn(g, n - 1, false);
    if (!columnHeader && n <= g.rowCount) selectRow(g, n - 1);
}

int YYGridDividerDrag(GridRecord& g, int column, int width) {
    if (!g.hasStyle(GridResizeColumns) || column < g.firstVisibleColumn || column >= g.columnCount) return -1;
    GridColumn& col = g.columns[static_cast<std::size_t>(column)];
    const bool arrows = col.type == GridCellMenu || col.control.record.upDownBuddy;
    // Columns with arrows need room for them on top of the minimum width.
    const int least = kMinimumColumnWidth + (arrows ? plat::scrollBarExtent() : 0);
    // The upper limit is raised to at least the lower one, because clamp requires ordered bounds:
    // a cell area of 10 with a least width of 14 gives 14.
    width = std::clamp(width, least, std::max(least, g.cellAreaWidth()));
    if (width == col.width) return width;
    col.width = width;
    // The width is held by the column and by its control and must be changed in both. The layout
    // then comes before the editor is placed, so that it is placed by the new widths.
    col.control.geometry.width = width;
    YYGridLayout(g);
    gridPlaceEditor(g);
    gridEditorChanged(g);
    gridUpdateClient(g);
    return width;
}

// The layoutPass flag is raised just for the call that keeps the columns in view and must be
// lowered again before the client is updated.
void YYGridDividerEnd(GridRecord& g) {
    GridFocusState.layoutPass = true;
    gridKeepColumnsInView(g);
    GridFocusState.layoutPass = false;
    gridUpdateClient(g);
}
