#include "results/tables/loadresultstable.h"

#include <array>

#include "model/inputpara.h"
#include "results/tables/resulttablerows.h"
#include "toolkit/dialogs/grid/wgrid.h"
#include "toolkit/dialogs/wdialog.h"

using namespace resulttables;

namespace {

constexpr int DialogId = 174, Grid = 1104;
// Columns 4 to 16: Ux, Uz, Uxz, Mx, Mz, Mxz, Qx, Qz, Qxz, SRx, SRz, SRxz, Fy.
constexpr std::array<int, 13> Quantities = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

}  // namespace

void LOADRESULTSTABLE() {
    WDialogLoad(DialogId);
    WDialogSelect(DialogId);
    const PileList list = markedPiles();
    const int nodes = nodesPerPile();
    if (list.PILENUM == 0 || nodes == 0) {
        showNoPile(Grid);
    } else {
        // The grid holds every node of the 500 piles, so no marked pile is cut off.
        WGridRows(Grid, nodes * list.PILENUM);
        WGridColourLines(Grid, LightGrey);
        int R = 0;
        for (int K = 1; K <= list.PILENUM; ++K) {
            const int P = list.PILENO[static_cast<std::size_t>(K - 1)];
            const int background = bandColour(K);
            for (int J = 1; J <= nodes; ++J) {
                ++R;
                WGridPutCellInteger(Grid, 1, R, P);
                WGridPutCellInteger(Grid, 2, R, J);
                WGridPutCellDouble(Grid, 3, R, PILELG(P) * (J - 1) / NE, CellFormat);
                putResultCells(Grid, R, 4, P, J, Quantities);
                WGridColourRow(Grid, R, -1, background);
            }
        }
    }
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, DialogSemiModeless);
}
