/*
 * Turns keys, clicks, drags and editor notifications on a grid's cells into moves of the current
 * cell, changes of the marked block, and cell stores. Keys are answered with who handles them, so
 * the caller can pass on what the grid leaves alone. A press on a cell must come before its drag:
 * it records the pressed cell in GridFocusState, and the drag compares the pointer with it. Typed
 * text and spin steps just mark the editor modified, for YYGridEditorCommit to store later,
 * whereas check boxes and menu choices are stored at once.
 */
#include "toolkit/dialogs/grid/view/gridinput.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/windows/keys.h"
#include "platform/letters/windows1252.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/dialogs/grid/model/gridblock.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/grideditor.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/grid/view/gridmove.h"
#include "toolkit/dialogs/grid/view/gridscroll.h"
#include "toolkit/dialogs/table/yybeep.h"

namespace key = plat::key;

namespace {

// GridCellNone stands for a current cell outside the grid, so callers can compare types without
// checking the indexes first.
GridCellType currentType(const GridRecord& g) {
    return gridCellInside(g, g.currentColumn, g.currentRow) ? g.columns[static_cast<std::size_t>(g.currentColumn)].type
                                                            : GridCellNone;
}
// Relies on the text and numeric types being adjacent in the enumeration, from GridCellText to
// GridCellDouble.
bool textual(GridCellType t) { return t >= GridCellText && t <= GridCellDouble; }
bool hasSelection(const GridRecord& g) { return g.selectionFirstRow >= 0; }
// Asks about the current cell without checking that it exists; callers test currentType first,
// which rules out a cell outside the grid.
bool editable(const GridRecord& g) {
    return !g.hasStyle(GridReadOnly) && !gridCellLocked(g, g.currentColumn, g.currentRow);
}

// The answer is Grid even when YYGridMoveCurrent refuses the move over a wrong number, so the key
// does not reach the editor as well.
GridKeyAnswer moveTo(GridRecord& g, int column, int row, bool extend) {
    YYGridMoveCurrent(g, column, row, true, extend);
    return GridKeyAnswer::Grid;
}

GridKeyAnswer beep() {
    YYBeep(3);
    return GridKeyAnswer::Grid;
}

// Without GridTabCells the grid never moves on Tab. With it, a move past the row's end needs
// GridWrapRows: in 3 columns, Tab in column 2 of row 0 goes to column 0 of row 1, and Tab in the
// very last cell beeps.
GridKeyAnswer tab(GridRecord& g, bool back) {
    if (!g.hasStyle(GridTabCells)) return textual(currentType(g)) ? GridKeyAnswer::Editor : GridKeyAnswer::Dialog;
    const int c = g.currentColumn, r = g.currentRow, last = g.columnCount - 1;
    const bool wrap = g.hasStyle(GridWrapRows);
    if (!back) {
        if (c < last) return moveTo(g, c + 1, r, false);
        if (wrap && r < g.rowCount - 1) return moveTo(g, 0, r + 1, false);
    } else {
        if (c > 0) return moveTo(g, c - 1, r, false);
        if (wrap && r > 0) return moveTo(g, last, r - 1, false);
    }
    return beep();
}

}  // namespace

GridKeyAnswer YYGridEditorKey(GridRecord& g, int k, unsigned modifiers, int caret, int length) {
    const bool shift = modifiers & key::ShiftModifier, ctrl = modifiers & key::ControlModifier;
    const int c = g.currentColumn, r = g.currentRow, lastColumn = g.columnCount - 1, lastRow = g.rowCount - 1;
    const GridCellType type = currentType(g);
    const bool listOpen = g.openDropDown != 0;
    switch (k) {
        case key::Tab: return tab(g, shift);
        case key::Backtab: return tab(g, true);
        case key::Return: case key::Enter:
            if (!g.hasStyle(GridEnterNextRow)) return GridKeyAnswer::Dialog;
            return r < lastRow ? moveTo(g, c, r + 1, shift) : beep();
        case key::Down:
            // An open drop-down list needs the vertical keys for its own options.
            if (listOpen) return GridKeyAnswer::Editor;
            return r < lastRow ? moveTo(g, c, r + 1, shift) : beep();
        case key::Up:
            if (listOpen) return GridKeyAnswer::Editor;
            return r > 0 ? moveTo(g, c, r - 1, shift) : beep();
        case key::Left:
            // The editor keeps Left while its caret has text before it, except while a block is
            // being stretched. A keyboard move leaves the selection's end after the last letter,
            // so without the anchor test Shift+Left would walk through the text instead of
            // stretching the block.
            if (textual(type) && caret > 0 && g.anchorColumn < 0) return GridKeyAnswer::Editor;
            if (ctrl) return YYGridScrollExtend(g, false, GridPageUp, shift), GridKeyAnswer::Grid;
            if (c > 0) return moveTo(g, c - 1, r, shift);
            // A wrapped move passes false for extend, so it drops the block even with Shift held.
            if (g.hasStyle(GridWrapRows) && r > 0) return moveTo(g, lastColumn, r - 1, false);
            return beep();
        case key::Right:
            if (textual(type) && caret < length) return GridKeyAnswer::Editor;
            if (ctrl) return YYGridScrollExtend(g, false, GridPageDown, shift), GridKeyAnswer::Grid;
            if (c < lastColumn) return moveTo(g, c + 1, r, shift);
            if (g.hasStyle(GridWrapRows) && r < lastRow) return moveTo(g, 0, r + 1, false);
            return beep();
        case key::PageUp:
            if (listOpen) return GridKeyAnswer::Editor;
            if (ctrl) return moveTo(g, c, 0, shift);
            YYGridScrollExtend(g, true, GridPageUp, shift);
            return GridKeyAnswer::Grid;
        case key::PageDown:
            if (listOpen) return GridKeyAnswer::Editor;
            if (ctrl) return moveTo(g, c, lastRow, shift);
            // With all rows on one page there is nothing to scroll; the key is still used up,
            // without a beep.
            if (g.rowCount > g.pageRows) YYGridScrollExtend(g, true, GridPageDown, shift);
            return GridKeyAnswer::Grid;
        case key::Home: return ctrl ? moveTo(g, 0, r, shift) : GridKeyAnswer::Editor;
        case key::End: return ctrl ? moveTo(g, lastColumn, r, shift) : GridKeyAnswer::Editor;
        case key::Insert:
            if (shift && YYGridClipboardShape() == 2) return YYGridPasteBlock(g), GridKeyAnswer::Grid;
            return GridKeyAnswer::Editor;
        case key::Delete:
            if (!hasSelection(g)) return GridKeyAnswer::Editor;
            gridClearSelectedCells(g, shift);
            return GridKeyAnswer::Grid;
        case key::Escape: return textual(type) ? GridKeyAnswer::Editor : GridKeyAnswer::Dialog;
        default: break;
    }
    if (!ctrl) return GridKeyAnswer::Editor;
    switch (k) {
        case 'A':
            // Ctrl+A marks the text of the current cell, not the grid's cells.
            if (!textual(type) || !g.editor) return GridKeyAnswer::Editor;
            g.editor->selectionStart = 0;
            g.editor->selectionEnd = static_cast<int>(g.editor->text.size());
            gridEditorChanged(g);
            return GridKeyAnswer::Grid;
        case 'C':
            if (!hasSelection(g)) return GridKeyAnswer::Editor;
            YYGridCopyBlock(g);
            return GridKeyAnswer::Grid;
        case 'X':
            if (!hasSelection(g)) return GridKeyAnswer::Editor;
            gridClearSelectedCells(g, true);
            return GridKeyAnswer::Grid;
        case 'V':
            if (YYGridClipboardShape() != 2) return GridKeyAnswer::Editor;
            YYGridPasteBlock(g);
            return GridKeyAnswer::Grid;
        default: return GridKeyAnswer::Editor;
    }
}

void gridClearSelectedCells(GridRecord& g, bool cut) {
    // Permission to clear is asked before copying, so a refused cut leaves the clipboard as it
    // was.
    if (!YYGridCanClearBlock(g) || (cut && !YYGridCopyBlock(g))) return;
    YYGridClearBlock(g, false);
    // Reported after the clearing, so that the clearing's report is the one kept.
    YYGridClearSelection(g);
}

bool gridCellAt(const GridRecord& g, int x, int y, int& column, int& row) {
    // Neighbouring rows share a one-pixel line, hence the pitch of one less than the height. With
    // rowHeight 21, y 20 is a line and y 25 falls in slot 1, the row topRow + 1. The test below
    // also keeps the division from a zero pitch.
    const int pitch = g.rowHeight - 1;
    if (pitch < 1 || y < 0) return false;
    const int slot = y / pitch;
    if (y % pitch == 0 || slot >= g.rowSlotsInView || g.topRow + slot >= g.rowCount) return false;
    // One column past lastVisibleColumn is included, since it may show in part at the edge.
    const int last = std::min(g.lastVisibleColumn + 1, g.columnCount - 1);
    for (int c = g.firstVisibleColumn, left = 0; c <= last; ++c) {
        const int w = g.columns[static_cast<std::size_t>(c)].width;
        // For a column 50 wide starting at 0, x from 1 to 48 is inside; 49 is the line where the
        // next column starts.
        if (x > left && x < left + w - 1) {
            column = c;
            row = g.topRow + slot;
            return true;
        }
        left += w - 1;
    }
    return false;
}

bool YYGridCellMouseDown(GridRecord& g, int x, int y, int button, bool shift) {
    // Tested before the move, which would remove the block the right click may be meant for.
    if (button == 3 && hasSelection(g)) return false;
    int c = 0, r = 0;
    if (!gridCellAt(g, x, y, c, r)) return false;
    if (shift && button == 1) {
        gridSelectBetween(g, g.currentColumn, g.currentRow, c, r);
        return false;
    }
    GridFocusState.ownFocusMove = true;
    // With focus false the move neither selects the editor's text nor scrolls, so the scrolling is
    // done below. With topRow 10 and pageRows 5, a click on row 15 scrolls one line.
    YYGridMoveCurrent(g, c, r, false, false);
    GridFocusState.ownFocusMove = false;
    if (g.currentColumn != c || g.currentRow != r) return false;  // the editor kept its wrong number
    if (c > g.lastVisibleColumn) YYGridShowColumnLast(g, c);
    if (r >= g.topRow + g.pageRows) YYGridVScroll(g, GridLineDown, 0);
    GridFocusState.dragColumn = c;
    GridFocusState.dragRow = r;
    return true;
}

// Movement inside the pressed cell marks nothing. Once the pointer reaches another cell the
// remembered one is forgotten, so coming back to it gives gridSelectBetween the same cell twice,
// which removes the block. Over a line or outside the cells the last block stays.
void YYGridCellDrag(GridRecord& g, int x, int y) {
    int c = 0, r = 0;
    if (!gridCellAt(g, x, y, c, r) || (c == GridFocusState.dragColumn && r == GridFocusState.dragRow)) return;
    gridSelectBetween(g, g.currentColumn, g.currentRow, c, r);
    GridFocusState.dragColumn = GridFocusState.dragRow = -1;
}

void YYGridEditorEdited(GridRecord& g) {
    g.changed = g.changedSinceQuery = 1;
    if (g.editor) g.editor->modified = true;
    YYGridClearSelection(g);
}

void YYGridEditorClicked(GridRecord& g) {
    const GridCellType type = currentType(g);
    if (type == GridCellPushButton) {
        if (!editable(g)) return;
        int field = 0, dialog = 0;
        YYGridEventSource(g, field, dialog);
        // The message carries the cell counted from 1, while the record counts from 0.
        YYMessageStore(Reserved19, field, -1, -1, -1, g.currentColumn + 1, g.currentRow + 1, dialog, 0);
        return;
    }
    if (type != GridCellCheckBox || !g.editor) return;
    g.changed = g.changedSinceQuery = 1;
    if (!editable(g)) {
        // A plain check box: the click does not toggle it.
        g.editor->check = YYGridGetCheckBox(g, g.currentColumn, g.currentRow);
        gridEditorChanged(g);
        return;
    }
    // Stored before the parent is told, so that a parent reading the cell finds the new value.
    YYGridPutCheckBox(g, g.currentColumn, g.currentRow, g.editor->check);
    gridNotifyCell(g, 1);
    YYGridClearSelection(g);
}

void YYGridEditorOption(GridRecord& g, int option) {
    if (currentType(g) != GridCellMenu || !g.editor) return;
    g.changed = g.changedSinceQuery = 1;
    if (!editable(g)) {
        // A refused choice is undone by showing the stored option again.
        g.editor->current = YYGridGetMenu(g, g.currentColumn, g.currentRow);
        gridEditorChanged(g);
        return;
    }
    g.editor->current = option;
    YYGridPutOption(g, g.currentColumn, g.currentRow, option);
    gridNotifyCell(g, 1);
    YYGridClearSelection(g);
}

void YYGridEditorSpin(GridRecord& g) {
    g.changed = g.changedSinceQuery = 1;
    if (g.editor) g.editor->modified = true;
    gridNotifyCell(g, 1);
    YYGridClearSelection(g);
}

void gridEditorReplaceSelection(GridRecord& g, std::string_view with) {
    Field* e = YYGridEditControl(g.editor.get());
    if (!e) return;
    const int size = static_cast<int>(e->text.size());
    // The selection may run backwards or reach past the text, so both ends are ordered and clamped
    // before replacing.
    const int start = std::clamp(std::min(e->selectionStart, e->selectionEnd), 0, size);
    const int end = std::clamp(std::max(e->selectionStart, e->selectionEnd), 0, size);
    // In the form of the cell's text, so that its other letters keep their bytes.
    std::string put = editedText(with, holdsOneByteLetters(e->text));
    const bool upper = e->style.has(res::Style::UpperCase), lower = e->style.has(res::Style::LowerCase);
    for (char& ch : put)
        if (upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        else if (lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // What the cell would not keep is not shown either; a text longer already stays as it is.
    if (e->record.textLimit > 0) {
        // The replaced letters make room too: with limit 10, 8 bytes of text and 3 selected, 5
        // bytes fit. A text of 12 is already over the limit, so there just the 3 selected bytes
        // can be replaced.
        const int room = std::max(e->record.textLimit, size) - size + (end - start);
        // Cut at a whole letter: a UTF-8 letter's continuation bytes go with it.
        if (static_cast<int>(put.size()) > room) put.resize(wholeLetters(put, static_cast<std::size_t>(std::max(0, room))).size());
    }
    e->text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), put);
    e->selectionStart = e->selectionEnd = start + static_cast<int>(put.size());
    YYGridEditorEdited(g);
    gridEditorChanged(g);
}
