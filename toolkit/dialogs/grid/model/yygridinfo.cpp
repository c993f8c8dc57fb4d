/*
 * Looks up a grid from its field number and answers questions about it or makes small changes to
 * it. Field lookups go through gridOfField, and those that need a column go on through columnOf,
 * so a bad field or column ends in a null pointer that each caller turns into its own neutral
 * answer or error code. Rows and columns count from 0 inside, while the positions YYGridInfo gives
 * out count from 1. The window routines work on the current grid window's record, and a window or
 * field of -1 reads ClosedGridWindow instead.
 */
#include "toolkit/dialogs/grid/model/yygridinfo.h"

#include <algorithm>

#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/view/gridmove.h"
#include "toolkit/dialogs/grid/window/gridwindowrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"

using res::Style;

namespace {

// The grid of a field without the dialog check of the public routines.
GridRecord* gridOfField(int field) {
    // Field 0 needs no current dialog, so it is settled before the dialog lookup. The lookup's
    // status is dropped: callers see only null.
    if (field == 0) return currentWindowGrid();
    int status = 0;
    return gridOfCurrentDialog(field, status);
}

// Null for a missing grid as well as for a column outside. Both the count and the vector's size
// are tested, so the index holds even if the two differ.
const GridColumn* columnOf(int field, int column) {
    const GridRecord* g = gridOfField(field);
    if (!g || column < 0 || column >= g->columnCount || static_cast<std::size_t>(column) >= g->columns.size()) return nullptr;
    return &g->columns[static_cast<std::size_t>(column)];
}

// Turns a 0-based block bound into a 1-based one, with 0 for no block: -1 gives 0, 0 gives 1, 4
// gives 5.
int blockBound(int value) { return value < 0 ? 0 : value + 1; }

}  // namespace

// For a field other than 0, a missing dialog is told apart from a field that is no grid: the first
// gives NoDialogSelected, the second BadField. Status is 0 exactly when a grid is returned.
GridRecord* gridOfPublicField(int field, int& status) {
    if (field != 0 && (!currentDialog() || DialogTable.currentDialogId == 0)) {
        status = ToolkitError::NoDialogSelected;
        return nullptr;
    }
    GridRecord* g = gridOfField(field);
    status = g ? 0 : ToolkitError::BadField;
    return g;
}

int YYGridInfo(int field, int code, int& status) {
    const GridRecord* g = gridOfField(field);
    status = g ? 0 : ToolkitError::BadField;
    if (!g) return 0;
    switch (code) {
        case 1: return g->columnCount;
        case 2: return g->rowCapacity;
        case 3: return g->rowCount;
        case 4: return g->currentColumn + 1;
        case 5: return g->currentRow + 1;
        // The answer is inverted: 1 means unchanged. Code 7 gives its counterpart as stored.
        case 6: return g->changed ? 0 : 1;
        case 7: return g->changedSinceQuery;
        case 8: return g->firstVisibleColumn + 1;
        case 9: return g->topRow + 1;
        case 10: return blockBound(g->selectionFirstColumn);
        case 11: return blockBound(g->selectionFirstRow);
        case 12: return blockBound(g->selectionLastColumn);
        case 13: return blockBound(g->selectionLastRow);
        // The search option belongs to the window and not to the grid, so a dialog's grid field
        // answers 0.
        case 14: {
            const GridWindowRecord* w = field == 0 ? gridWindowRecord() : nullptr;
            return w ? w->searchOption : 0;
        }
        case 15: return g->rowSlotsInView;
        case 16: return g->templateColumnCount;
        case 17: return g->lineColour;
        default: return 0;
    }
}

// Field -1 is answered from what the closed window left, and only for codes 6, 7 and 14. A missing
// dialog gives a plain 0, whereas a field that is no grid is also reported as an error. An unknown
// code gives 0 without a report.
int WInfoGrid(int field, int code) {
    if (field == -1) {
        switch (code) {
            case 6: return 1 - ClosedGridWindow.changed;
            case 7: return ClosedGridWindow.changedSinceQuery;
            case 14: return ClosedGridWindow.option;
            default: return 0;
        }
    }
    if (field != 0 && (!currentDialog() || DialogTable.currentDialogId == 0)) return 0;
    int status = 0;
    const int answer = YYGridInfo(field, code, status);
    if (status) {
        YYErrorReport(status, "WInfoGrid");
        return 0;
    }
    return answer;
}

// The errors are negated so that they cannot be taken for a column type. YYGridColumnType answers
// GridCellNone in both cases instead.
int YYGridCellType(int field, int column) {
    const GridRecord* g = gridOfField(field);
    if (!g) return -ToolkitError::BadField;
    const GridColumn* c = columnOf(field, column);
    return c ? c->type : -ToolkitError::CellOutOfRange;
}

int YYGridColumnType(int field, int column) {
    const GridColumn* c = columnOf(field, column);
    return c ? c->type : GridCellNone;
}

// Upper case is tested first and wins if a column carries both styles.
int YYGridTextCase(int field, int column) {
    const GridColumn* c = columnOf(field, column);
    if (!c) return 0;
    if (c->control.style.has(Style::UpperCase)) return 1;
    return c->control.style.has(Style::LowerCase) ? 2 : 0;
}

// One more than the column's text length, so a column that is not there gives 1, the same as a
// length of 0.
int YYGridKeyLength(int field, int column) {
    const GridColumn* c = columnOf(field, column);
    return c ? c->textLength + 1 : 1;
}

int YYGridCellTextLength(int field, int column, int row) {
    const GridRecord* g = gridOfField(field);
    const GridColumn* c = columnOf(field, column);
    if (!g || !c || !gridCellInside(*g, column, row)) return 0;
    // With the editor on the cell its text is what counts, whatever the column's type; the stored
    // cell text is read only otherwise.
    if (g->editorOn(column, row)) return static_cast<int>(g->editor->text.size());
    if (c->type == GridCellText || c->type == GridCellPushButton || c->type == GridCellCheckBox)
        return static_cast<int>(c->texts[static_cast<std::size_t>(row)].size());
    return 0;
}

// The default depends on the type: text and number cells go left unless Right or Center is set,
// with Right first, while a push button is centred unless Left or Right is set. Check boxes are
// centred whatever their style.
int YYGridCellAlignment(const GridRecord& g, int column) {
    if (column < 0 || column >= g.columnCount || static_cast<std::size_t>(column) >= g.columns.size()) return 0;
    const GridColumn& c = g.columns[static_cast<std::size_t>(column)];
    const res::StyleSet& s = c.control.style;
    switch (c.type) {
        case GridCellText: case GridCellInteger: case GridCellReal: case GridCellDouble:
            return s.has(Style::Right) ? 2 : s.has(Style::Center) ? 1 : 0;
        case GridCellPushButton:
            return s.has(Style::Left) ? 0 : s.has(Style::Right) ? 2 : 1;
        case GridCellCheckBox: return 1;
        default: return 0;
    }
}

int YYGridCellAlignment(int field, int column) {
    const GridRecord* g = gridOfField(field);
    return g ? YYGridCellAlignment(*g, column) : 0;
}

void YYGridLabelInfo(const GridRecord& g, int& header, int& rowLabelWidth) {
    header = g.hasStyle(GridColumnHeader) ? 1 : 0;
    rowLabelWidth = g.hasStyle(GridRowLabels) ? g.rowLabelWidth : 0;
}

// Both answers are zeroed first, so the caller has defined values even when the field is no grid.
void YYGridLabelInfo(int field, int& header, int& rowLabelWidth) {
    header = rowLabelWidth = 0;
    if (const GridRecord* g = gridOfField(field)) YYGridLabelInfo(*g, header, rowLabelWidth);
}

// Options count from 1, so option 1 reads element 0. An option outside the list gives an empty
// string.
std::string YYGridOptionText(int field, int column, int option) {
    const GridColumn* c = columnOf(field, column);
    if (!c || option < 1 || static_cast<std::size_t>(option) > c->control.options.size()) return {};
    return c->control.options[static_cast<std::size_t>(option) - 1];
}

int YYGridClear(int field) {
    GridRecord* g = gridOfField(field);
    if (!g) return ToolkitError::BadField;
    YYGridClearAll(*g, false);
    return 0;
}

int YYGridEndEdit(int field) {
    GridRecord* g = gridOfField(field);
    if (!g) return ToolkitError::BadField;
    YYGridClearSelection(*g);
    gridUpdateClient(*g);
    return 0;
}

// Afterwards code 6 of YYGridInfo answers 1 and code 7 answers 0 for this grid.
void YYGridClearChanged() {
    if (GridRecord* g = currentWindowGrid()) g->changed = g->changedSinceQuery = 0;
}

// The corners may come in any order: from column 3, row 5 to column 1, row 2 marks columns 1 to 3
// and rows 2 to 5, with the anchor left at column 3, row 5. Both corners are tested before
// anything is written, so a refused block leaves the old selection.
int YYGridSelectBlock(int field, int firstColumn, int firstRow, int lastColumn, int lastRow) {
    GridRecord* g = gridOfField(field);
    if (!g) return ToolkitError::BadField;
    if (!gridCellInside(*g, firstColumn, firstRow) || !gridCellInside(*g, lastColumn, lastRow))
        return ToolkitError::CellOutOfRange;
    g->selectionFirstColumn = std::min(firstColumn, lastColumn);
    g->selectionLastColumn = std::max(firstColumn, lastColumn);
    g->selectionFirstRow = std::min(firstRow, lastRow);
    g->selectionLastRow = std::max(firstRow, lastRow);
    g->anchorColumn = firstColumn;
    g->anchorRow = firstRow;
    gridUpdateClient(*g);
    return 0;
}

int YYGridWindowSetOption(int value) {
    GridWindowRecord* w = gridWindowRecord();
    if (!w) return ToolkitError::BadField;
    w->searchOption = value;
    return 0;
}

void YYGridWindowSetText(int which, std::string_view text) {
    if (GridWindowRecord* w = gridWindowRecord()) w->text(which).assign(text);
}

void YYGridWindowGetText(int window, int which, std::string& text) {
    // Cleared first, so the caller gets an empty text when there is no current grid window.
    text.clear();
    if (window == -1) text = ClosedGridWindow.text(which);
    else if (GridWindowRecord* w = gridWindowRecord()) text = w->text(which);
}

// A find position at or below the insertion moves down with its row: 4 becomes 6 after two rows go
// in at 3. If that is past the last row the position is forgotten, as -1.
void YYGridWindowRowsInserted(int firstRow, int count) {
    GridWindowRecord* w = gridWindowRecord();
    const GridRecord* g = currentWindowGrid();
    if (!w || !g || w->findRow < firstRow) return;
    w->findRow += count;
    if (w->findRow >= g->rowCount) w->findRow = w->findColumn = -1;
}

// With rows 2 to 4 deleted, a find position of 7 becomes 4, one of 3 is forgotten because its row
// is gone, and one of 1 stays.
void YYGridWindowRowsDeleted(int firstRow, int count) {
    GridWindowRecord* w = gridWindowRecord();
    if (!w || w->findRow < firstRow) return;
    if (w->findRow < firstRow + count) w->findRow = w->findColumn = -1;
    else w->findRow -= count;
}

// Works in place, since the write position never passes the read position. Quotes pair up from the
// left: a""b becomes a"b and a blank, answer 3, and three quotes in a row become two.
std::size_t YYStrUndoubleQuotes(std::span<char> text) {
    std::size_t out = 0;
    for (std::size_t in = 0; in < text.size(); ++in) {
        text[out++] = text[in];
        if (text[in] == '"' && in + 1 < text.size() && text[in + 1] == '"') ++in;
    }
    std::fill(text.begin() + static_cast<std::ptrdiff_t>(out), text.end(), ' ');
    return out;
}
