#pragma once
// Whole columns and rows of a long table at once, for callers that fill tens of thousands of
// rows: every cell ends as the routine of one cell leaves it, without the grid being found
// again for each cell. Fields, columns and rows count as in the public routines (rows from 1);
// a failure is reported once, at the end, under the routine's name. They leave the drawing to
// their caller, which brackets the whole fill with YYGridRedrawOff and YYGridRedrawOn: the grid
// is then drawn once (a public routine of many cells inside the bracket draws at its own end).
#include <span>
#include <string_view>

// Rows 1 to values.size() of a column, each as WGridPutCellInteger puts it.
void gridPutIntegers(int field, int column, std::span<const int> values);
// Rows 1 to values.size() of a column, each as WGridPutCellDouble puts it with the format, and
// the rows after them emptied, as WGridPutDouble leaves them.
void gridPutDoubles(int field, int column, std::span<const double> values, std::string_view format);
// Rows 1 to backgrounds.size(), each as WGridColourRow colours it with the foreground and its
// background (colours red + 256 green + 65536 blue; -1 removes, -2 leaves as it is).
void gridColourRows(int field, int foreground, std::span<const int> backgrounds);
