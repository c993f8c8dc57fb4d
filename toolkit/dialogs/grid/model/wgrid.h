#pragma once
// The public grid routines: rows and columns of a grid field, cell values of every type, option
// lists, labels, colours, locks, the current cell, row insertion, deletion and sorting, files,
// and the information query. Field 0 is the grid of the current grid window. Columns, rows and
// options count from 1. Each routine checks its arguments, works through the cell operations
// and reports a failure once, at its end, under its own name (WGridPutDouble and
// WGridPutOptions report a cut count at once and go on).
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/dialogs/grid/model/gridrecord.h"

void WGridPutCellDouble(int field, int column, int row, double value, std::string_view format = {});
void WGridPutCellReal(int field, int column, int row, float value, std::string_view format = {});
void WGridPutCellInteger(int field, int column, int row, int value);
void WGridPutCellString(int field, int column, int row, std::string_view text);
void WGridPutCellCheckBox(int field, int column, int row, int state);
void WGridPutCellOption(int field, int column, int row, int option);
void WGridPutDouble(int field, int column, std::span<const double> values, int count, std::string_view format = {});
void WGridPutMenu(int field, int column, std::span<const std::string> options, int n, std::span<const int> choices, int m);
void WGridPutOptions(int field, int column, std::span<const int> choices, int m);

void WGridGetCellDouble(int field, int column, int row, double& value);
void WGridGetCellString(int field, int column, int row, std::span<char> text);
void WGridGetCellCheckBox(int field, int column, int row, int& state);
void WGridGetCellMenu(int field, int column, int row, int& option, std::span<char> text = {});
void WGridClearCell(int field, int column, int row);

void WGridState(int field, int column, int state);
void WGridStateCell(int field, int column, int row, int state);
// Colours red + 256 green + 65536 blue; absent stays, -1 removes.
void WGridColourCell(int field, int column, int row, std::optional<int> foreground = std::nullopt,
                     std::optional<int> background = std::nullopt);
void WGridColourRow(int field, int row, std::optional<int> foreground = std::nullopt,
                    std::optional<int> background = std::nullopt);
void WGridColourColumn(int field, int column, std::optional<int> foreground = std::nullopt,
                       std::optional<int> background = std::nullopt);
void WGridColourLines(int field, std::optional<int> colour = std::nullopt);
void WGridLabelRow(int field, int row, std::string_view text);
void WGridLabelColumn(int field, int column, std::string_view text);

void WGridRows(int field, int rows);
// Columns rebuilt from the template's controls (from 1), with widths in dialog units.
void WGridColumns(int field, int count, std::span<const int> controls, std::span<const int> widths = {});
void WGridSetCell(int field, std::optional<int> column = std::nullopt, std::optional<int> row = std::nullopt,
                  std::optional<int> caret = std::nullopt);
// Field -1: the grid window that closed last (codes 6, 7, 14).
int WInfoGrid(int field, int code);

// Switches take effect only with the value 1.
void WGridInsertRows(int field, int row, std::optional<int> count = std::nullopt, std::optional<int> grow = std::nullopt,
                     std::optional<int> labels = std::nullopt);
void WGridDeleteRows(int field, int row, std::optional<int> count = std::nullopt, std::optional<int> shrink = std::nullopt,
                     std::optional<int> labels = std::nullopt);
// Sort flags: 1 descending, 2 texts ignoring case, 4 labels move, 8 captions move.
void WGridSort(int field, int column, std::optional<int> flags = std::nullopt, std::optional<int> first = std::nullopt,
               std::optional<int> last = std::nullopt);

// GridSaveOptions: 1 no enclosing quotes, 2 headings and row labels, 4 empty numbers as the
// undefined value, 16 push-button captions. GridLoadOptions: 2 headings and row labels, 8 text
// cells keep trailing blanks, 16 push-button captions. A name ending in ".tsv" (any case) makes
// a tab-separated file, any other a comma-separated one.
void WGridSave(int field, std::string_view fileName, std::optional<int> firstColumn = std::nullopt,
               std::optional<int> lastColumn = std::nullopt, std::optional<int> firstRow = std::nullopt,
               std::optional<int> lastRow = std::nullopt, std::optional<int> options = std::nullopt);
void WGridLoad(int field, std::string_view fileName, std::optional<int> addRows = std::nullopt,
               std::optional<int> options = std::nullopt);

// The row count of a grid as its view needs it (within the capacity): the slots that hold rows,
// the current and top rows inside them, the scroll range; the block selection is cancelled.
void YYGridSetRows(GridRecord& g, int rows);

// Sorting rows first ... last (from 0) by the sort state that WGridSort sets.
void YYGridSortRows(int first, int last, int keyLength);
void YYGridQuickSort(int lo, int hi);
// A row's key: a text (texts, and captions with flag 8) or a number.
struct GridSortKey {
    bool isText = false;
    std::string text;
    double number = 0;
};
void YYGridSortKey(int row, GridSortKey& key);
void YYGridSwapRows(int a, int b);

// The grid of a public routine's field, with status 1005 (no dialog for a field other than 0)
// or 1006 (no grid).
GridRecord* gridOfPublicField(int field, int& status);
