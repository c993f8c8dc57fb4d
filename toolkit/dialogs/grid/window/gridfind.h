#pragma once
// Finding, replacing and going to cells in a grid editing window, and its row commands. The
// search flags (GridFindFlags) are kept by the caller between searches. Columns and rows count
// from 0 unless said otherwise.
#include <optional>
#include <string_view>

enum GridFindFlag : int {
    GridFindAfterCurrent = 1,   // start after the current cell instead of at the range's first
    GridFindIgnoreCase = 2,
    GridFindNumeric = 4,        // integer, real and double columns as well as text columns
    GridFindByRows = 8,         // along a row, then the next row; else down a column
    GridFindBackwards = 16,
};

// Command ids of the find and go-to commands.
enum GridFindCommand : int {
    GridCmdFind = 32141, GridCmdFindNext = 32142, GridCmdFindPrevious = 32149, GridCmdReplace = 32143,
    GridCmdGotoCell = 32144, GridCmdGotoRow = 32145, GridCmdGotoColumn = 32146,
};

// Field 0: the grid of the current grid window. Columns and rows from 1; an absent or smaller
// first bound means 1, an absent or larger last bound the last one. found -1 when a cell matched
// (it became the current cell), else 0. Absent flags are 0.
void WGridFind(int field, std::string_view text, std::optional<int> flags, int& found, int firstColumn = 1,
               int lastColumn = 1 << 30, int firstRow = 1, int lastRow = 1 << 30);

// 0 no text or numeric column, 1 only text columns, 2 only numeric, 3 both.
int YYGridSearchColumns(int field);
// The room a cell of the column is examined in: text length + 1 for text, 11 integer, 50 real
// and double; 0 (not searched) above the highest type or for any other type.
int YYGridSearchLength(int field, int column, int highestType, int& type);
// Position from 1 of the first (backwards: last) occurrence of the pattern in the text, both
// upper-cased; 0 none or a text shorter than the pattern; a blank pattern answers 1 (backwards
// the text's length + 1).
int YYStringIndexNoCase(std::string_view text, std::string_view pattern, bool backwards);

// The Find command of window n: 32141 asks with the Find dialog, 32142 repeats, 32149 repeats
// in the other direction. flags in and out.
void YYGridFindDialog(int window, int command, int& flags);
void YYGridReplaceDialog(int window, int& flags);
// Replaces every occurrence of the window's find text in the cell of the current grid window,
// within the cell's text (cut to bufferLength). 1 when something was replaced.
int YYGridReplaceInCell(int column, int row, int bufferLength);
void YYGridGotoDialog(int window, int command);
// Position 0 before, 1 after the current row.
void YYGridInsertRowCommand(int window, int windowOptions, int position);
void YYGridDeleteRowCommand(int window, int windowOptions);
