#pragma once
// What the dialog tests read of a loaded dialog: its fields and the texts of its grids' cells.
// A field that is not there throws, which fails the test at the line that asked for it.
#include <string>

struct Field;
struct GridRecord;

namespace harness {

// Field `id` of dialog `dialog` (loaded).
Field& dialogField(int dialog, int id);
// The grid of grid field `id` of dialog `dialog`.
GridRecord& dialogGrid(int dialog, int id);
// The text cell (column, row) of a grid shows, both from 1, without its leading and trailing
// blanks.
std::string cellText(const GridRecord& grid, int column, int row);

}  // namespace harness
