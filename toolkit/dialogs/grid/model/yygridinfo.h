#pragma once
// Support routines of the grid editing window, printing and the grid files: what a grid field
// is like (counts, column types, text case, alignment, labels), and a few small operations on
// it. Fields as in the public routines (0 the current grid window's grid); columns from 0
// unless said otherwise; no checks beyond those given.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

struct GridRecord;

// The body of WInfoGrid: status BadField when the field is no grid.
int YYGridInfo(int field, int code, int& status);
// -BadField when the field is no grid, -CellOutOfRange for a column outside.
int YYGridCellType(int field, int column);
int YYGridColumnType(int field, int column);
// 1 upper case, 2 lower case, 0 neither.
int YYGridTextCase(int field, int column);
int YYGridKeyLength(int field, int column);
int YYGridCellTextLength(int field, int column, int row);
// 0 left, 1 centre, 2 right. The forms on a grid record serve printing, which prints the grid
// of a window that need not be current.
int YYGridCellAlignment(int field, int column);
int YYGridCellAlignment(const GridRecord& g, int column);
// Header 1 when the grid has a column header; the row-label width in pixels, 0 without row labels.
void YYGridLabelInfo(int field, int& header, int& rowLabelWidth);
void YYGridLabelInfo(const GridRecord& g, int& header, int& rowLabelWidth);
// Option from 1 of a menu column.
std::string YYGridOptionText(int field, int column, int option);
int YYGridClear(int field);
int YYGridEndEdit(int field);
void YYGridClearChanged();
int YYGridSelectBlock(int field, int firstColumn, int firstRow, int lastColumn, int lastRow);
int YYGridWindowSetOption(int value);
// Window -1 reads the copies the last closed grid window left; any other the current window's.
void YYGridWindowSetText(int which, std::string_view text);
void YYGridWindowGetText(int window, int which, std::string& text);
// The current grid window's remembered find position after rows moved (rows from 0).
void YYGridWindowRowsInserted(int firstRow, int count);
void YYGridWindowRowsDeleted(int firstRow, int count);
// Every pair of double quotes becomes one; the text moves left and blanks fill its end. Answers
// the length of the text without those blanks (blanks of its own at its end included).
std::size_t YYStrUndoubleQuotes(std::span<char> text);
