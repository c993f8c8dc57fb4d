#pragma once
// What the dialog tests read of a loaded dialog: its fields, the texts of its grids' cells, and a
// grid as it is shown.
// A field that is not there throws, which fails the test at the line that asked for it.
#include <string>
#include <vector>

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

// A grid as it is shown, read from what it paints: the headings over the columns shown and, for
// each row shown, its label and the texts of those columns (a check box reads "[x]" or "[ ]").
// `pictureCurrent` tells whether the picture its control shows is the one the grid paints now
// (nothing of it left from before), `barsFollow` whether the control's scroll bars stand where
// the grid is scrolled; both are false for a grid without a control.
struct ShownGrid {
    std::vector<std::string> headings;
    struct Row {
        std::string label;
        std::vector<std::string> cells;   // one per heading
    };
    std::vector<Row> rows;
    bool pictureCurrent = false;
    bool barsFollow = false;
};
ShownGrid shownGrid(const Field& grid);

}  // namespace harness
