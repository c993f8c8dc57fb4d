#pragma once
// The steps that make a grid field: its record when the control is created, the font, the size,
// the row labels, the columns from a template dialog, the layout of rows and columns, and its
// end. Each answers as its message did: the columns 1 success / 0 failure, the row labels the
// characters consumed or -1.
#include <span>
#include <string_view>

#include "toolkit/dialogs/grid/model/gridrecord.h"

// The record of a new grid field (its font the dialog's), the control's height fitted to whole
// rows unless it keeps its height.
void YYGridCreate(Field& grid, int dialogId);
// A new font: the row height measured again, page rows and the control's height with it.
void YYGridSetFont(GridRecord& g, Field& grid, const plat::FontSpec& font);
// GM_SETSIZE.
void YYGridSetSize(GridRecord& g, int rows, int columns);
// GM_BUILDROWLABELS: width in dialog units, text at the width's line; characters consumed up to
// the end of the last line read, -1 on failure.
int YYGridBuildRowLabels(GridRecord& g, int width, std::string_view text);
// GM_BUILDCOLUMNS from the template dialog; without a list, column c takes the template's
// control c + 1; with one, controls[c] (from 1), and widths (dialog units) unless empty or
// widths[0] is -1. A template with too few controls fails.
int YYGridBuildColumns(GridRecord& g, const Dialog& templ, std::span<const int> controls = {},
                       std::span<const int> widths = {});
// GM_LAYOUT, and the one place where what the grid shows follows its content, size and scroll:
// the top row kept within the rows, the row slots in view, the scroll scale, the bars (the view
// told), the scroll limit, the last visible column, the heading widths and the row-label slots.
// Every change of the rows, the columns or their widths, the page or the scroll ends here.
void YYGridLayout(GridRecord& g);
// The last column whose right edge lies within the cell area, from the first visible column.
int gridLastVisibleColumn(const GridRecord& g);
// The field's state set at run time: disabling commits the editor's text and removes the editor,
// enabling brings it back; the read-only style follows the field, the column models follow the
// enabling, and the cells are painted again.
void gridFollowFieldState(GridRecord& g, bool enabled, bool readOnly);
// GM_SETTRANSPARENT: from now on the mouse passes through the grid to the window beneath, and a
// font change leaves the grid's height alone.
void YYGridSetTransparent(GridRecord& g);
// GM_SETHEADERWIDTHS: the headings of the columns scrolled out to the left are 0 wide, those of
// the visible columns as wide as their columns; the headings after them are left as they are.
void YYGridSetHeaderWidths(GridRecord& g);
// A rectangle in dialog units as pixels of the grid's own font (x by a quarter of its average
// character width as its text metrics give it, y by an eighth of its character height), not by
// the dialog's base units: the row labels of a table sized so leave its columns the room they
// were laid out for.
plat::Rect YYGridDialogUnits(const GridRecord& g, const plat::Rect& units);
// The grid is destroyed: its editor closed, its storage freed, the field no longer a grid.
void YYGridDestroy(Field& grid);
