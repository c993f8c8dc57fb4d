#pragma once
// Blocks of cells and the clipboard: copy, cut, paste and clear of the marked block, the tests
// that allow them, the shape of the clipboard's text, and the report of a changed block. The
// clipboard text is the cells' texts with a tab between cells and CR LF after every row.
#include <string_view>

#include "toolkit/dialogs/grid/model/gridrecord.h"

// The marked block as clipboard text, a growing text with nothing cut short.
void gridBlockText(const GridRecord& g, std::string& text);
// Copies the marked block; a clipboard that cannot take it is reported in a box (false).
bool YYGridCopyBlock(GridRecord& g);
// Copy, then clear (when the block may be cleared).
void YYGridCutBlock(GridRecord& g);
// Pastes the clipboard's text at the current cell (when it may be pasted there).
void YYGridPasteBlock(GridRecord& g);
// Empties every cell of the marked block; test: refuse a read-only grid or a locked cell.
void YYGridClearBlock(GridRecord& g, bool test);
// Pasting the clipboard's block at the current cell, and clearing the marked block, are allowed.
int YYGridCanPaste(const GridRecord& g);
int YYGridCanClearBlock(const GridRecord& g);
// Rows and columns of the clipboard's text.
void YYGridClipboardSize(int& rows, int& columns);
// 0 no text on the clipboard, 1 a single value (no tab or line break), 2 a block.
int YYGridClipboardShape();
// The same for a given text.
void gridTextSize(std::string_view text, int& rows, int& columns);
// Pastes a text at the current cell, as the clipboard's would be.
void gridPasteText(GridRecord& g, std::string_view text);
// A change of the cells from first to last (column, row) as a field-changed message, when the
// grid reports block changes and the program takes field changes.
void gridReportBlockChange(const GridRecord& g, int firstColumn, int firstRow, int lastColumn, int lastRow);
