/*
 * Fills the table dialog's grid from the choices made in the p-y curve dialog. The pile is checked
 * first, then the plot update runs, and only then are the node count, node numbers and curve
 * arrays read, since they must match the current ticks. The current dialog changes from the p-y
 * dialog to the table and back.
 */
#include "results/tables/showpycurveresultstable.h"

#include <algorithm>
#include <string>
#include <vector>

#include "input/inputstate.h"
#include "input/load/pycurveoutput.h"
#include "model/inputpara.h"
#include "results/tables/resulttablesids.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

constexpr int ColumnWidth = 85;

}  // namespace

bool SHOWPYCURVERESULTSTABLE() {
    WDialogSelect(pycurveoutput::PyCurvesDialog);
    const int pile = chosenItemNumber(pycurveoutput::PileMenu);
    // Refused before the plot update runs, so the node selection and the curves stay as they were.
    if (pile < 1 || pile > std::min(PILEN, MAXPILES)) return false;
    // The curves shown are those of the pile in the menu, under the ticks as they stand.
    UPDATEPYCURVEPLOT();

    // Each node takes a pair of columns, 2k - 1 and 2k: three nodes give six columns, and the
    // second node fills columns 3 and 4.
    const int N = std::clamp(PYPLOTNODENUM, 0, MAXPYPLOTNODES);
    const int NCOLS = 2 * N;
    // Every column after the first takes the second template column, "(F10.2)"; every cell
    // shows its column's format.
    std::vector<int> ICOLS(static_cast<std::size_t>(NCOLS), 2), WCOLS(ICOLS.size(), ColumnWidth);
    // With no nodes the vector is empty and has no first element to set.
    if (NCOLS > 0) ICOLS[0] = 1;
    WDialogLoad(resulttables::CurveTableDialog);
    WDialogSelect(resulttables::CurveTableDialog);
    WDialogTitle("P-Y Curve Results Table", pycurveoutput::DialogIcon);
    WGridRows(resulttables::CurveTableGrid, PYCURVEPOINTS);
    WGridColumns(resulttables::CurveTableGrid, NCOLS, ICOLS, WCOLS);
    WGridColourLines(resulttables::CurveTableGrid, IGrRGB(192, 192, 192));
    for (int k = 1; k <= N; ++k) {
        // k is the place in the selection and n the node's own number. Columns go by k, curve data
        // by n.
        const int n = PYPLOTNODE(k);
        const std::string node = vl::formatInteger(n, "(I3)").value_or("***");
        WGridLabelColumn(resulttables::CurveTableGrid, 2 * k - 1, "Y (mm) for Node " + node);
        WGridLabelColumn(resulttables::CurveTableGrid, 2 * k, "Pu (kN/m) for Node " + node);
        WGridColourColumn(resulttables::CurveTableGrid, 2 * k - 1, -1, IGrRGB(236, 232, 156));
        WGridColourColumn(resulttables::CurveTableGrid, 2 * k, -1, IGrRGB(97, 245, 139));
        for (int J = 1; J <= PYCURVEPOINTS; ++J) {
            WGridPutCellDouble(resulttables::CurveTableGrid, 2 * k - 1, J, PYDISPG(J, n) * 1000);
            WGridPutCellDouble(resulttables::CurveTableGrid, 2 * k, J, PYPUG(J, n));
        }
    }
    WDialogSelect(pycurveoutput::PyCurvesDialog);
    return true;
}
