#pragma once
// Grid files as the grid editing window handles them: the file dialog, the backup copy and the
// error boxes around WGridSave and WGridLoad. Both work on the grid of grid window `window` and
// make it current for the call. Rows and columns count from 0 here; first row -1 saves the
// whole grid. The file name is a buffer ending at its first zero character.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/dialogs/grid/model/gridrecord.h"

// Whether the name's extension is "tsv" in any case.
bool gridFileIsTsv(std::string_view fileName);

int YYGridSaveFile(int window, int mode, int& saved, int& filterIndex, int windowOptions, int saveOptions, int firstRow,
                   int lastRow, int firstColumn, int lastColumn, std::span<char> fileName, std::string_view filter);
int YYGridLoadFile(int window, int mode, int windowOptions, int loadOptions, int& filterIndex, int& loaded,
                   std::span<char> fileName, std::string_view filter);
// Writes a file of grid window `window` (current for the call) through `write`: first, with
// `backup`, the file copied to its name followed by ".bak", afterwards the box for an error of
// opening (1) or writing (2). 1 when the file was written; any other error (a failed copy, 13)
// is left as the last error.
int gridWriteFile(int window, bool backup, const std::string& name, const std::function<void()>& write);

// What a routine writing a grid file starts from: the grid of a public field and the bounds
// given (from 1; absent: the whole grid) clamped and counted from 0. No grid (reported under
// `routine`): grid nullptr.
struct GridFileBlock {
    const GridRecord* grid = nullptr;
    int firstColumn = 0, lastColumn = -1, firstRow = 0, lastRow = -1;
};
GridFileBlock gridFileBlock(int field, std::optional<int> firstColumn, std::optional<int> lastColumn,
                            std::optional<int> firstRow, std::optional<int> lastRow, std::string_view routine);
// Replaces the file by the text whole, or leaves it as it was: a save that fails half-way must
// not leave the engineer a table cut short under the old name. Reports 1 when the file cannot
// be made, 2 when writing it fails (the system's error number the secondary value), under
// `routine`.
void gridFileWrite(std::string_view fileName, std::string_view content, std::string_view routine);
