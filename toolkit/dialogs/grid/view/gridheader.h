#pragma once
// The column header and the row labels: clicks that select columns, rows or the whole grid (or
// are reported to the program), right clicks, and dragging the dividers between headings.
// Header positions are pixels of the grid's client area.
#include "toolkit/dialogs/grid/model/gridrecord.h"

// The heading under x: 0 the corner, c + 1 column c, -1 none.
int gridHeadingAt(const GridRecord& g, int x);
// The column whose right divider lies under x (within 3 pixels), -1 none.
int gridDividerAt(const GridRecord& g, int x);
// The row-label slot under y, -1 none.
int gridLabelSlotAt(const GridRecord& g, int y);

// A heading clicked: item 0 the corner, c + 1 column c.
void YYGridHeadingClick(GridRecord& g, int item, bool shift);
// The label of a row-label slot clicked.
void YYGridLabelClick(GridRecord& g, int slot, bool shift);
// A right click: n the heading item, or the row (from 1) of a label; screen position.
void YYGridHeaderRightClick(GridRecord& g, bool columnHeader, int n, unsigned modifiers, int screenX, int screenY);
// The divider right of a column dragged to give it a width: the width it takes (clamped), -1
// when the drag is refused.
int YYGridDividerDrag(GridRecord& g, int column, int width);
void YYGridDividerEnd(GridRecord& g);
