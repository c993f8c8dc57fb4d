#include "results/tables/loadresultstable.h"

#include <array>
#include <vector>

#include "model/inputpara.h"
#include "results/dialog/resultquantity.h"
#include "results/tables/resulttablerows.h"
#include "results/tables/resulttablesids.h"
#include "toolkit/dialogs/grid/model/gridfill.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace resulttables;

namespace {

// Columns 4 to 16: Ux, Uz, Uxz, Mx, Mz, Mxz, Qx, Qz, Qxz, SRx, SRz, SRxz, Fy.
constexpr std::array<int, 13> Quantities = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

}  // namespace

void LOADRESULTSTABLE() {
    WDialogLoad(NodeTableDialog);
    WDialogSelect(NodeTableDialog);
    const PileList list = markedPiles();
    const int nodes = nodesPerPile();
    if (list.PILENUM == 0 || nodes == 0) {
        showNoPile(NodeTableGrid);
    } else {
        // Tens of thousands of rows: the grid is drawn once, when all of them are in.
        int status = 0;
        GridRecord* grid = gridOfPublicField(NodeTableGrid, status);
        if (grid) YYGridRedrawOff();
        // The grid holds every node of the 500 piles, so no marked pile is cut off.
        const int rows = nodes * list.PILENUM;
        WGridRows(NodeTableGrid, rows);
        WGridColourLines(NodeTableGrid, LightGrey);
        // The pile, the node and the row's band a column at a time as well.
        std::vector<int> piles, nodeNumbers, backgrounds;
        piles.reserve(static_cast<std::size_t>(rows));
        nodeNumbers.reserve(static_cast<std::size_t>(rows));
        backgrounds.reserve(static_cast<std::size_t>(rows));
        for (int K = 1; K <= list.PILENUM; ++K) {
            const int P = list.PILENO[static_cast<std::size_t>(K - 1)];
            const int background = bandColour(K);
            for (int J = 1; J <= nodes; ++J) {
                piles.push_back(P);
                nodeNumbers.push_back(J);
                backgrounds.push_back(background);
            }
        }
        gridPutIntegers(NodeTableGrid, 1, piles);
        gridPutIntegers(NodeTableGrid, 2, nodeNumbers);
        gridColourRows(NodeTableGrid, -1, backgrounds);
        // The real columns a column at a time (tens of thousands of rows), each in CellFormat.
        std::vector<double> column(static_cast<std::size_t>(rows));
        const auto put = [&](int c) { gridPutDoubles(NodeTableGrid, c, column, CellFormat); };
        for (int K = 1; K <= list.PILENUM; ++K) {
            const int P = list.PILENO[static_cast<std::size_t>(K - 1)];
            for (int J = 1; J <= nodes; ++J)
                column[static_cast<std::size_t>((K - 1) * nodes + J - 1)] = PILELG(P) * (J - 1) / NE;
        }
        put(3);
        for (std::size_t q = 0; q < Quantities.size(); ++q) {
            const ResultQuantity& quantity = *resultQuantity(Quantities[q]);
            // Node by node, pile after pile: the order the results lie in memory.
            for (int J = 1; J <= nodes; ++J)
                for (int K = 1; K <= list.PILENUM; ++K)
                    column[static_cast<std::size_t>((K - 1) * nodes + J - 1)] =
                        resultValue(quantity, list.PILENO[static_cast<std::size_t>(K - 1)], J);
            put(4 + static_cast<int>(q));
        }
        if (grid) YYGridRedrawOn(*grid);
    }
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, DialogSemiModeless);
}
