#pragma once
// Redrawing of grids: one switch for all grids, and the hooks through which the grid's view
// learns what to paint again. While redrawing is off, changes only mark the cell area invalid;
// turning it on updates the area at once. Unbound hooks do nothing (no view, as in tests).
#include <functional>

#include "toolkit/dialogs/grid/gridrecord.h"

struct GridViewHooks {
    std::function<void(GridRecord& g, int column, int row)> repaintCell;
    std::function<void(GridRecord& g, int column)> repaintColumn;   // its visible part
    std::function<void(GridRecord& g)> updateClient;                // the whole cell area now
};
void setGridViewHooks(GridViewHooks hooks);

void YYGridRedrawOff();
void YYGridRedrawOn(GridRecord& g);
bool gridRedrawOn();

void gridRepaintCell(GridRecord& g, int column, int row);
void gridRepaintColumn(GridRecord& g, int column);
void gridUpdateClient(GridRecord& g);
