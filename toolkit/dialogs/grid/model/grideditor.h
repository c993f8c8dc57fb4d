#pragma once
// The in-place editor of the current cell, a field of the column's class with a copy of its
// column's record, and where the grid reports from. The editor's view comes with the grid's
// window.
#include "platform/windows/widget.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"

// Opens the editor on the current cell (nothing in a grid without rows or columns or a
// disabled one), filled from the cell.
void YYGridOpenEditor(GridRecord& g);
// Closes it, its text committed to the cell first when asked and changed.
void YYGridCloseEditor(GridRecord& g, bool commit);

// The left edge of a column in the cell area, counted from the first visible column (negative
// left of it); columns share their grid lines.
int gridColumnLeft(const GridRecord& g, int column);
// The editor put over the current cell as the top row and first column now place it.
void gridPlaceEditor(GridRecord& g);

// The ids under which the grid reports events: its field id and its dialog's id; 0 and the
// window's number for the grid of a grid window.
void YYGridEventSource(const GridRecord& g, int& field, int& dialog);
// The visible part of the marked block in pixels of the cell area; visible false when none of
// it is in view.
void YYGridBlockRect(const GridRecord& g, plat::Rect& rect, bool& visible);
// The field when it is a text or numeric edit, else nullptr.
Field* YYGridEditControl(Field* f);

// Before a push button of dialog d acts on what its grids hold (its pages' grids too), what was
// typed into an open editor goes into its cell, so that the program reads it. False, with the
// user kept at the editor and told why, when an editor holds a number its cell cannot take;
// Cancel (id 2) keeps nobody: such a text is dropped, the editor showing its cell again.
bool YYGridSettleEditors(Dialog& d, int buttonId);
// A dialog being hidden: what was typed into its grids' open editors goes into the cells, and
// the editors are out of sight until the user comes back to their grid.
void YYGridHideEditors(Dialog& d);
