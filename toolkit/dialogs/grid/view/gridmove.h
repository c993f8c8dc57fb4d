#pragma once
// The current cell, the marked block and the in-place editor as the user moves through a grid:
// moving the current cell (refused while the editor holds a wrong number), going to a cell,
// marking and unmarking blocks, page moves that stretch the block, and the editor's load,
// commit and read-only state. Columns and rows count from 0.
#include <string_view>

#include "toolkit/dialogs/grid/model/gridrecord.h"

// Grid-wide flags: the grid moves the focus between its own windows (no cell-focus report), the
// editor's last focus came from outside the grid, and a layout pass runs (the editor's number
// is not checked, so that the layout's scrolls go through).
struct GridFocusStateType {
    bool ownFocusMove = false;
    bool focusFromOutside = false;
    bool layoutPass = false;
    int dragColumn = -1, dragRow = -1;   // the cell under the pointer while a drag runs
};
extern GridFocusStateType GridFocusState;

// 0 when the editor may be left; 1 when it holds a number it cannot keep (beep, text marked,
// and why at the cell and in the main window's status bar, in a field's words).
int YYGridEditorInvalid(GridRecord& g);
// Moves the current cell; focus: the grid takes the focus; extend: Shift stretches the block.
void YYGridMoveCurrent(GridRecord& g, int column, int row, bool focus, bool extend);
// A move asked for by the program: 0, or CellOutOfRange for a cell outside the grid. While the
// grid's dialog or window is shown and enabled the grid takes the focus, also on its current cell.
int YYGridGotoCell(GridRecord& g, int column, int row, int caret);
// Whether the grid's dialog (shown and enabled) or grid window (shown) can hold the focus.
bool gridParentLive(const GridRecord& g);
// The grid takes the keyboard focus without reporting a cell change.
void gridTakeFocus(GridRecord& g);
void YYGridSelect(GridRecord& g, int firstRow, int lastRow, int firstColumn, int lastColumn);
void YYGridClearSelection(GridRecord& g);
// The block between two cells (the same cell: no block).
void gridSelectBetween(GridRecord& g, int column0, int row0, int column1, int row1);
// A page scroll (vertical: true) with its scroll code, the block stretched with extend.
void YYGridScrollExtend(GridRecord& g, bool vertical, int code, bool extend);

// The whole text of a text or numeric editor selected (in the record; the view follows on the
// next editor change).
void gridSelectEditorText(GridRecord& g);
void YYGridEditorLoad(GridRecord& g);
void YYGridEditorCommit(GridRecord& g);
void YYGridEditorReadOnly(GridRecord& g, Field& editor, GridCellType type, bool readOnly);

// Texts to numbers with the toolkit's error reports held back; the text ends at its first NUL
// or after its last non-blank. Integers are truncated toward zero.
double yyst2rea(std::string_view text);
int yyst2int(std::string_view text);

// The grid's parent hears of the current cell (value 0: the focus moved to it; 1: its value
// changed by the user), as a field change of the grid.
void gridNotifyCell(const GridRecord& g, int change);
