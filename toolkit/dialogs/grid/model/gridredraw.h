#pragma once
// Redrawing of grids: one switch for all grids, and the hooks through which the grid's view
// learns what to paint again. While redrawing is off, changes only mark the cell area invalid;
// turning it on updates the area at once. The switch does not nest: the first switch on after
// any number of switches off turns drawing on. Unbound hooks do nothing (no view, as in tests).
#include <functional>

#include "toolkit/dialogs/grid/model/gridrecord.h"

struct GridViewHooks {
    std::function<void(GridRecord& g, int column, int row)> repaintCell;
    std::function<void(GridRecord& g, int column)> repaintColumn;   // its visible part
    std::function<void(GridRecord& g)> updateClient;                // the whole cell area now
    // The cell area's content moved by (dx, dy) pixels: the view moves its pixels and paints
    // the uncovered strip.
    std::function<void(GridRecord& g, int dx, int dy)> scrolled;
    std::function<void(GridRecord& g)> editorChanged;   // a new editor, or its place or content anew
    std::function<void(GridRecord& g)> focusEditor;     // the editor takes the keyboard focus
    std::function<void(GridRecord& g)> barsChanged;     // the scroll bars' ranges or positions
    std::function<void(GridRecord& g)> transparencyChanged;  // the mouse passes through the grid, or not
};
void setGridViewHooks(GridViewHooks hooks);

void YYGridRedrawOff();
void YYGridRedrawOn(GridRecord& g);
bool gridRedrawOn();

// The cell's rectangle painted again when the cell is on screen (its row between the top row
// and the last row slot in view, its column between the first visible column and the one after
// the last visible), with or without `update`: the window system shows it at its next paint;
// while redrawing is off only marked for the update of the cell area when it is switched on.
void YYGridInvalidateCell(GridRecord& g, int column, int row, bool update);
void gridRepaintColumn(GridRecord& g, int column);
void gridUpdateClient(GridRecord& g);
void gridScrolled(GridRecord& g, int dx, int dy);
void gridEditorChanged(GridRecord& g);
// The open editor's content or colours changed: the editor on the screen follows, once it is
// there (before that, the view makes it from the record).
void gridEditorContentChanged(GridRecord& g);
void gridFocusEditor(GridRecord& g);
void gridBarsChanged(GridRecord& g);
void gridTransparencyChanged(GridRecord& g);
