#include "toolkit/dialogs/grid/view/gridmove.h"

#include <algorithm>
#include <string>

#include "toolkit/base/stringtonumber.h"
#include "toolkit/base/toolkiterror.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/fields/numericfieldmessage.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/grideditor.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/grid/view/gridscroll.h"
#include "toolkit/dialogs/grid/window/gridwindow.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/yybeep.h"
#include "toolkit/dialogs/view/dialogevents.h"

GridFocusStateType GridFocusState;

namespace {

bool hasSelection(const GridRecord& g) { return g.selectionFirstRow >= 0; }

void repaintSelection(GridRecord& g) {
    if (!hasSelection(g)) return;
    const int top = std::max(g.selectionFirstRow, g.topRow);
    const int bottom = std::min(g.selectionLastRow, g.topRow + g.rowSlotsInView - 1);
    const int left = std::max(g.selectionFirstColumn, g.firstVisibleColumn);
    const int right = std::min({g.selectionLastColumn, g.lastVisibleColumn + 1, g.columnCount - 1});
    for (int c = left; c <= right; ++c)
        for (int r = top; r <= bottom; ++r) YYGridInvalidateCell(g, c, r, true);
}

// A selection change as a field change, when the grid reports them and nothing is pending.
void reportSelection(const GridRecord& g, bool removed) {
    if (!g.hasStyle(GridReportSelection) || MessageEnabled[FieldChanged] == 0) return;
    if (MessageSlot.ready && MessageSlot.type == FieldChanged) return;
    int field = 0, dialog = 0;
    YYGridEventSource(g, field, dialog);
    if (removed) YYMessageStore(FieldChanged, field, field, 2, 1, 0, 0, dialog, 0);
    else
        YYMessageStore(FieldChanged, field, field, 2, -1, gridCellCode(g.selectionFirstColumn, g.selectionFirstRow),
                       gridCellCode(g.selectionLastColumn, g.selectionLastRow), dialog, 0);
}

// The text as a number parser sees it: up to its first NUL, without its trailing blanks.
std::string_view numberText(std::string_view text) {
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    return gridTrimRight(text);
}

}  // namespace

void gridNotifyCell(const GridRecord& g, int change) {
    if (g.dialogId < 0) return YYGridWindowCellChanged(-g.dialogId, change, gridCellCode(g.currentColumn, g.currentRow));
    FieldEvent e;
    e.kind = FieldEventKind::GridCell;
    e.dialogId = g.dialogId;
    e.field = g.fieldId;
    e.x = change;
    e.value = gridCellCode(g.currentColumn, g.currentRow);
    sendFieldEvent(e);
}

int YYGridEditorInvalid(GridRecord& g) {
    if (!g.editor || GridFocusState.layoutPass || !isNumericClass(g.editor->cls)) return 0;
    static Dialog none;
    Dialog* d = findDialogById(g.dialogId);
    // The cell keeps the user at every move, click and button but Cancel, and says why.
    return YYNumericFieldValidate(d ? *d : none, *g.editor, nullptr, FocusGoes::InProgram, 1);
}

void YYGridMoveCurrent(GridRecord& g, int column, int row, bool focus, bool extend) {
    if (!gridCellInside(g, column, row)) return;
    const bool same = column == g.currentColumn && row == g.currentRow;
    if (same && g.editor && !GridFocusState.focusFromOutside) return;
    if (!same && YYGridEditorInvalid(g)) return;
    const int oldColumn = g.currentColumn, oldRow = g.currentRow;
    const int anchorColumn = g.anchorColumn, anchorRow = g.anchorRow;
    YYGridCloseEditor(g, true);
    YYGridInvalidateCell(g, oldColumn, oldRow, true);
    g.currentColumn = column;
    g.currentRow = row;
    g.editorHidden = false;
    YYGridOpenEditor(g);
    // A cell reached from the keyboard has its text selected, so that typing replaces it; a
    // click puts the caret where it fell afterwards.
    if (focus) gridSelectEditorText(g);
    gridEditorChanged(g);
    if (focus) {
        // The grid takes the focus as the user moves: the current cell comes into view first.
        GridFocusState.layoutPass = true;
        YYGridScrollIntoView(g);
        GridFocusState.layoutPass = false;
    }
    if (focus || g.focused) {
        gridTakeFocus(g);
        if (!same) gridNotifyCell(g, 0);
    }
    if (!extend) return YYGridClearSelection(g);
    if (anchorColumn < 0) {
        // The old cell and the new one make the block, also where they are one cell.
        YYGridSelect(g, std::min(oldRow, row), std::max(oldRow, row), std::min(oldColumn, column),
                     std::max(oldColumn, column));
        g.anchorColumn = oldColumn;
        g.anchorRow = oldRow;
    } else if (column != anchorColumn || row != anchorRow) {
        gridSelectBetween(g, anchorColumn, anchorRow, column, row);
        g.anchorColumn = anchorColumn;
        g.anchorRow = anchorRow;
    } else {
        YYGridClearSelection(g);
    }
}

bool gridParentLive(const GridRecord& g) {
    const Dialog* d = findDialogById(g.dialogId);
    const GridWindowRecord* w = g.dialogId < 0 ? gridWindowRecord(-g.dialogId) : nullptr;
    return (d && d->host && d->host->isVisible() && d->host->isEnabled()) || (w && w->host && w->host->isVisible());
}

void gridTakeFocus(GridRecord& g) {
    // An editor opened before the view showed the grid is hosted first: the focus goes to it.
    if (g.editor && !g.editor->control) gridEditorChanged(g);
    GridFocusState.focusFromOutside = !g.focused;  // taken from another field, or moved within
    GridFocusState.ownFocusMove = true;
    gridFocusEditor(g);
    GridFocusState.ownFocusMove = false;
}

int YYGridGotoCell(GridRecord& g, int column, int row, int caret) {
    if (column < 0 || column >= g.columnCount || row < 0 || row >= g.rowCount) return ToolkitError::CellOutOfRange;
    YYGridClearSelection(g);
    const bool parentLive = gridParentLive(g);
    YYGridMoveCurrent(g, column, row, parentLive, false);
    if (!parentLive) return 0;
    // A move to the cell already current moves nothing: the focus comes all the same, and the
    // caret with it.
    gridTakeFocus(g);
    if (caret >= 0 && YYGridEditControl(g.editor.get())) {
        g.editor->selectionStart = g.editor->selectionEnd = std::min<int>(caret, static_cast<int>(g.editor->text.size()));
        gridEditorChanged(g);
    }
    return 0;
}

void YYGridSelect(GridRecord& g, int firstRow, int lastRow, int firstColumn, int lastColumn) {
    if (firstRow == g.selectionFirstRow && lastRow == g.selectionLastRow && firstColumn == g.selectionFirstColumn &&
        lastColumn == g.selectionLastColumn)
        return;
    // The editor's text is deselected, its caret staying where the selection ended.
    if (Field* e = YYGridEditControl(g.editor.get()); e && g.focused) e->selectionStart = e->selectionEnd;
    repaintSelection(g);
    g.selectionFirstRow = firstRow;
    g.selectionLastRow = lastRow;
    g.selectionFirstColumn = firstColumn;
    g.selectionLastColumn = lastColumn;
    repaintSelection(g);
    gridEditorChanged(g);
    reportSelection(g, false);
}

void YYGridClearSelection(GridRecord& g) {
    if (hasSelection(g)) {
        repaintSelection(g);
        g.selectionFirstRow = g.selectionLastRow = g.selectionFirstColumn = g.selectionLastColumn = -1;
        gridEditorChanged(g);
        reportSelection(g, true);
    }
    g.anchorColumn = g.anchorRow = -1;
}

void gridSelectBetween(GridRecord& g, int column0, int row0, int column1, int row1) {
    if (column0 == column1 && row0 == row1) return YYGridClearSelection(g);
    YYGridSelect(g, std::min(row0, row1), std::max(row0, row1), std::min(column0, column1), std::max(column0, column1));
}

void YYGridScrollExtend(GridRecord& g, bool vertical, int code, bool extend) {
    const int oldColumn = g.currentColumn, oldRow = g.currentRow;
    int anchorColumn = g.anchorColumn, anchorRow = g.anchorRow;
    if (vertical) YYGridVScroll(g, code, 0);
    else YYGridHScroll(g, code, 0);
    if (!extend) return;
    if (anchorColumn < 0) anchorColumn = oldColumn, anchorRow = oldRow;
    if (g.currentColumn == anchorColumn && g.currentRow == anchorRow) return YYGridClearSelection(g);
    gridSelectBetween(g, anchorColumn, anchorRow, g.currentColumn, g.currentRow);
    g.anchorColumn = anchorColumn;
    g.anchorRow = anchorRow;
}

void YYGridEditorLoad(GridRecord& g) {
    YYGridCloseEditor(g, false);
    YYGridOpenEditor(g);
    gridEditorChanged(g);
}

void YYGridEditorCommit(GridRecord& g) {
    Field* e = g.editor.get();
    if (!e || !gridCellInside(g, g.currentColumn, g.currentRow)) return;
    const int column = g.currentColumn, row = g.currentRow;
    const std::vector<std::int32_t>& stored = g.columns[static_cast<std::size_t>(column)].integers;
    switch (g.columns[static_cast<std::size_t>(column)].type) {
        case GridCellText:
            if (e->modified) YYGridStoreCell(g, column, row, 0, e->text, {});
            break;
        case GridCellInteger: case GridCellReal: case GridCellDouble: {
            if (!e->modified) break;
            const std::string text = e->text.substr(0, GridNumberTextLength);
            // A text that is no number the cell can hold never becomes one (1e999 is not 0): the
            // cell keeps its value.
            double checked = 0;
            if (!numberText(text).empty() && !numericFieldReads(*e, numberText(text), checked)) break;
            const GridCellType type = g.columns[static_cast<std::size_t>(column)].type;
            double v = type == GridCellInteger ? yyst2int(text) : type == GridCellReal ? yyst2rea(text) : 0;
            if (type == GridCellDouble) yyst2dbl(v, numberText(text));
            YYGridStoreCell(g, column, row, v, numberText(text), g.columns[static_cast<std::size_t>(column)].control.record.format);
            break;
        }
        // Stored only when it differs: a cell the user merely passed through is no change.
        case GridCellCheckBox:
            if ((e->check == 1 ? 1 : 0) != stored[static_cast<std::size_t>(row)]) YYGridPutCheckBox(g, column, row, e->check);
            break;
        case GridCellMenu:
            if (e->current - 1 != stored[static_cast<std::size_t>(row)]) YYGridPutOption(g, column, row, e->current);
            break;
        default: break;
    }
}

void gridSelectEditorText(GridRecord& g) {
    if (Field* e = YYGridEditControl(g.editor.get())) {
        e->selectionStart = 0;
        e->selectionEnd = static_cast<int>(e->text.size());
    }
}

void YYGridEditorReadOnly(GridRecord& g, Field& editor, GridCellType type, bool readOnly) {
    if (!readOnly && g.hasStyle(GridReadOnly)) return;
    if (type == GridCellCheckBox) {
        // A plain check box is not toggled by a click.
        editor.style.remove(readOnly ? res::Style::AutoCheck : res::Style::Check);
        editor.style.add(readOnly ? res::Style::Check : res::Style::AutoCheck);
    }
    editor.readOnly = readOnly;
    gridEditorChanged(g);
}

double yyst2rea(std::string_view text) {
    double v = 0;
    yyst2dbl(v, numberText(text));
    return static_cast<float>(v);
}

int yyst2int(std::string_view text) {
    double v = 0;
    yyst2dbl(v, numberText(text));
    if (!(v > -2147483648.0 && v < 2147483648.0)) return v > 0 ? 2147483647 : -2147483647 - 1;
    return static_cast<int>(v);  // toward zero
}
