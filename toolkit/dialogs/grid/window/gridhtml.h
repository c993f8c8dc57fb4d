#pragma once
// A grid, or a block of it, as an HTML 4.01 table: a whole document with a style sheet, or the
// table alone for pasting into another page; and the grid editing window's Save As HTML.
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/dialogs/grid/window/gridwindowrecord.h"

// GridHtmlOptions.
enum GridHtmlOption : int {
    GridHtmlTableOnly = 1,
    GridHtmlCentre = 2,
    GridHtmlYesNo = 4,       // check boxes as "Y" and "N"
    GridHtmlNoColours = 8,
    GridHtmlCheckMark = 16,  // check boxes as check marks (before 4); neither: bullets
};

// Writes grid field `field` (0: the grid of the current grid window) into the file; bounds count
// from 1 and are clamped to the grid. Border widths below 1 give 0. Failures as the last error
// (1 opening, 2 writing), reported under "WGridSaveHTML".
void WGridSaveHTML(int field, std::string_view fileName, std::optional<int> firstColumn = std::nullopt,
                   std::optional<int> lastColumn = std::nullopt, std::optional<int> firstRow = std::nullopt,
                   std::optional<int> lastRow = std::nullopt, std::optional<int> options = std::nullopt,
                   std::optional<std::string_view> title = std::nullopt, std::optional<int> border = std::nullopt,
                   std::optional<int> background = std::nullopt, std::optional<std::string_view> style = std::nullopt);

// Adds one line, ended by CR LF, to the text of an HTML file. The text replaces the file whole
// at the end (gridFileWrite), so a failed write is found there, once, not line by line.
void YYHtmlWriteLine(std::string& file, std::string_view line);

// Save As HTML of grid window n: its block (from 0; first row -1: none) and file name offered
// in dialog 32114, the choices remembered; saved 1 when the file was written.
void YYGridSaveHTMLDialog(int n, int firstRow, int lastRow, int firstColumn, int lastColumn, int& saved,
                          int windowOptions, const std::string& fileName);
// The command: true when saved.
bool gridSaveHtmlCommand(int n, const GridWindowRecord& w, const GridRecord& g);
// The name offered for the HTML file of a grid file: up to its last dot (also one of a folder),
// then ".htm"; blank for none.
std::string gridHtmlFileName(std::string_view fileName);
