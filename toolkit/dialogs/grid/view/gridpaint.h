#pragma once
// Painting a grid: the column header, the row labels and the cells on screen, on any canvas
// (the grid's backing image, a recording canvas in tests). Text cells place their text where
// the column's editor shows it, so that nothing moves when the editor opens over a cell.
#include "platform/drawing/canvas.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"

// Paints what of the grid meets `update` (pixels of the control's client area: the header on
// top, the row labels on the left, the cells from (row-label width, header height)).
void YYGridPaint(const GridRecord& g, plat::Canvas& canvas, const plat::Rect& update);
// The text and background colours a text, numeric or menu cell shows.
void gridCellColours(const GridRecord& g, int column, int row, int& text, int& back);
// The colours of the in-place editor over the current cell (-1: the platform's own, always those
// of a menu cell's drop-down list): highlight
// in the focused block; a read-only edit in text on button face unless the grid keeps the colours
// of locked cells; otherwise the cell's colours, each unset one completed only when the other is
// set, and button face behind an editor whose cell has no background.
void gridEditorColours(const GridRecord& g, int& text, int& back);
// The canvas font of a grid.
plat::CanvasFont gridCanvasFont(const GridRecord& g);
// Where row-label slot `slot` lies in the control's client area.
plat::Rect gridLabelSlotRect(const GridRecord& g, int slot);
// The rows the cell area shows.
int gridRowsToDraw(const GridRecord& g);
