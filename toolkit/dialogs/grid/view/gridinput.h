#pragma once
// What the user does on a grid's cells: the keys the in-place editor sees, clicks and drags on
// cells, and the editor's own notifications (typing, button and check-box clicks, menu
// choices, spin steps). Positions are pixels of the cell area.
#include <string_view>

#include "toolkit/dialogs/grid/model/gridrecord.h"

// Who handles a key: the grid (done), the editor itself, or the dialog's keyboard (Tab to the
// next field, Return for the default button, Escape).
enum class GridKeyAnswer { Grid, Editor, Dialog };
// caret and length: the editor's caret and text length (text and numeric editors).
GridKeyAnswer YYGridEditorKey(GridRecord& g, int key, unsigned modifiers, int caret, int length);
// The grid's Clear (cut: Cut) of its marked block: when the block may be cleared (and, for a
// cut, its copy reached the clipboard), its cells are emptied and the block removed.
void gridClearSelectedCells(GridRecord& g, bool cut);

// The cell at a point of the cell area; false on a grid line or outside the cells.
bool gridCellAt(const GridRecord& g, int x, int y, int& column, int& row);
// A button pressed on the cell area (1 left, 3 right); true when the click goes on to the new
// editor (it then takes the focus and does what a click does to it).
bool YYGridCellMouseDown(GridRecord& g, int x, int y, int button, bool shift);
// The pointer moved with the left button held.
void YYGridCellDrag(GridRecord& g, int x, int y);

void YYGridEditorEdited(GridRecord& g);
// A click on a push-button or check-box editor (its check as the editor now shows it).
void YYGridEditorClicked(GridRecord& g);
// An option (from 1) chosen in a menu editor.
void YYGridEditorOption(GridRecord& g, int option);
void YYGridEditorSpin(GridRecord& g);
// The text or numeric editor's selected text replaced by a command (paste, cut, delete) as
// typing would have it: in the column's letter case and within the editor's text limit, the
// caret after it.
void gridEditorReplaceSelection(GridRecord& g, std::string_view with);
