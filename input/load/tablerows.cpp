/*
 * Sizes a grid to its entries and switches row 1 between a normal row and a blank, locked
 * placeholder.
 */
#include "input/load/tablerows.h"

#include <algorithm>

#include "toolkit/dialogs/grid/model/wgrid.h"

namespace {

constexpr int Editable = 1, Locked = 2;

}  // namespace

void setTableRows(int grid, int count, int columns, int firstEditable) {
    const bool none = count < 1;
    WGridRows(grid, std::max(count, 1));
    for (int c = 1; c <= columns; ++c) {
        if (none) WGridClearCell(grid, c, 1);
        // Row 1 is set to Editable again because an earlier empty showing may have locked it.
        if (c >= firstEditable) WGridStateCell(grid, c, 1, none ? Locked : Editable);
    }
    if (none) WGridColourRow(grid, 1, -1, -1);
}
