/*
 * Builds the pile head table from the marked piles, one row each. The pile number goes into column
 * 1 and putResultCells writes the ten quantities from column 2 on. With no marked pile or no
 * usable node count, the grid is reduced to one blank row; the dialog is shown either way.
 */
#include "results/tables/loadpileheadresultstable.h"

#include <array>

#include "results/tables/resulttablerows.h"
#include "results/tables/resulttablesids.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace resulttables;

namespace {

// Columns 2 to 11: Ux, Uz, Uxz, Mx, Mz, Mxz, Qx, Qz, Qxz, Fy; no soil reactions.
constexpr std::array<int, 10> Quantities = {1, 2, 3, 4, 5, 6, 7, 8, 9, 13};

}  // namespace

void LOADPILEHEADRESULTSTABLE() {
    WDialogLoad(HeadTableDialog);
    WDialogSelect(HeadTableDialog);
    const PileList list = markedPiles();
    if (list.PILENUM == 0 || nodesPerPile() == 0) {
        showNoPile(HeadTableGrid);
    } else {
        WGridRows(HeadTableGrid, list.PILENUM);
        WGridColourLines(HeadTableGrid, LightGrey);
        for (int K = 1; K <= list.PILENUM; ++K) {
            // K counts rows, P is the pile's own number: with piles 3 and 7 marked, row 2 reads
            // pile 7. The band follows K, so neighbouring rows differ.
            const int P = list.PILENO[static_cast<std::size_t>(K - 1)];
            WGridPutCellInteger(HeadTableGrid, 1, K, P);
            putResultCells(HeadTableGrid, K, 2, P, 1, Quantities);
            WGridColourRow(HeadTableGrid, K, -1, bandColour(K));
        }
    }
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, DialogSemiModeless);
}
