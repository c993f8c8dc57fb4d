/*
 * Collects the marked piles and reads and writes their result cells for the result tables.
 */
#include "results/tables/resulttablerows.h"

#include <algorithm>

#include "model/inputpara.h"
#include "results/dialog/resultquantity.h"
#include "toolkit/dialogs/grid/model/wgrid.h"

namespace resulttables {

PileList markedPiles() {
    PileList list;
    const int piles = std::clamp(PILEN, 0, MAXPILES);
    // PILENUM is the next free index before the increment and the count after it.
    for (int i = 1; i <= piles; ++i)
        if (PILE3DSELECT(i) >= 1) list.PILENO[static_cast<std::size_t>(list.PILENUM++)] = i;
    return list;
}

// NE must stay below MAXNODES because NE elements need NE + 1 nodes: NE = 50 gives 51.
int nodesPerPile() { return NE >= 1 && NE < MAXNODES ? NE + 1 : 0; }

void putResultCells(int grid, int row, int firstColumn, int pile, int node, std::span<const int> quantities) {
    int column = firstColumn;
    // The lookup is dereferenced unchecked, so each code must be one that resultQuantity knows.
    for (int code : quantities) WGridPutCellDouble(grid, column++, row, resultValue(*resultQuantity(code), pile, node), CellFormat);
}

void showNoPile(int grid) {
    WGridRows(grid, 1);
    WGridColourLines(grid, LightGrey);
    WGridColourRow(grid, 1, -1, -1);
    for (int column = 1; column <= WInfoGrid(grid, 1); ++column) WGridClearCell(grid, column, 1);
}

}  // namespace resulttables
