/*
 * Shows the nodes of a pile in a grid and plots the p-y curves of the ticked ones. The selection
 * lives in PYPLOTNODE and PYPLOTNODENUM: filling a row sets its tick from them, and
 * UPDATEPYCURVEPLOT collects the ticks back into them through TEMPARRAY. Curves are computed for
 * the pile chosen in the menu and then read from PYDISPG and PYPUG, so computing has to come
 * before plotting. A change of pile alone refills the rows and leaves the curves of the previous
 * computation.
 */
#include "input/load/pycurveoutput.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "input/inputstate.h"
#include "input/load/pycurvesplothook.h"
#include "model/inputpara.h"
#include "soil/calculatepydisppu.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace pycurveoutput;

vl::Array1<int, MAXPYPLOTNODES> TEMPARRAY;
int TEMPNUM = 0;

namespace {

constexpr int NullSoil = 1, CohesiveSoil = 2, GranularSoil = 3, RockSoil = 4;

// NE + 1 nodes, or 0 when NE leaves no room for them.
int nodeCount() { return NE >= 1 && NE + 1 <= MAXNODES ? NE + 1 : 0; }

bool isPile(int pile) { return pile >= 1 && pile <= std::min(PILEN, MAXPILES); }

// Makes dialog 103 current as a side effect, which the grid calls that follow in its callers rely
// on.
int chosenPile() {
    WDialogSelect(PyCurvesDialog);
    return chosenItemNumber(PileMenu);
}

std::string_view modelName(int code) {
    switch (code) {
        case 11: return "Null Material above Water";
        case 12: return "Null Material under Water";
        case 21: return "API Soft Clay";
        case 22: return "Matlock Soft Clay";
        case 23: return "Stiff Clay without Water - Reese";
        case 24: return "Stiff Clay with Initial Modulus";
        case 25: return "Stiff Clay with Water - Reese";
        case 31: return "API Sand";
        case 32: return "Reese Sand";
        case 33: return "Liquefied Sand";
        case 41: return "Weak Rock - Reese";
        case 42: return "Strong Rock";
        case 43: return "Massive Rock (Liang et al, 2009)";
        case 44: return "Calcareous Rock - Fragio Model";
        case 51: return "Elastic-Plastic Model";
        case 52: return "Elastic Model";
        default: return "";
    }
}

// The layer a node at `depth` below the pile top stands in: the layer whose top it is at or
// below and whose bottom it is above (a boundary node takes the lower layer), the last layer
// at or below the profile's bottom; 0 with no layers.
int layerAtDepth(double depth) {
    const int layers = std::min(LAYERNO, MAXLAYERS);
    double top = 0;
    for (int i = 1; i <= layers; ++i) {
        const double bottom = top + LAYERTHK(i);
        // With layers 3 and 5 thick, depth 3 fails 3 < 3 and falls in layer 2; depth 8 passes both
        // and gets the last layer, 2.
        if (top <= depth && depth < bottom) return i;
        top = bottom;
    }
    return layers;
}

// Row n of the grid for a node of a pile `length` long.
void fillRow(int n, double length) {
    for (int i = 1; i <= std::min(PYPLOTNODENUM, MAXPYPLOTNODES); ++i) {
        const bool selected = PYPLOTNODE(i) == n;
        WGridPutCellCheckBox(NodeGrid, 1, n, selected ? 1 : 0);
        // Without the stop, the next selected node would differ from n and clear the tick just
        // set.
        if (selected) break;
    }
    // Node 1 is at the pile top and node NE + 1 at the tip: a pile 20 long with NE = 40 has node 3
    // at depth 1.0. NE is not zero here, since nodeCount gives no rows in that case.
    const double depth = length * (n - 1) / NE;
    const int k = layerAtDepth(depth);
    const int soilClass = k > 0 ? LAYERTYPE(k) : 0;
    const double strength = k > 0 ? PYPARA(2, k) : 0.0;
    const int code = k > 0 ? static_cast<int>(PYPARA(6, k)) : 0;
    if (k > 0) WGridColourRow(NodeGrid, n, 0, LAYERCOLOR(k));

    WGridPutCellInteger(NodeGrid, 2, n, n);
    WGridPutCellDouble(NodeGrid, 3, n, depth);
    WGridPutCellDouble(NodeGrid, 4, n, PILETOPRL - depth);
    // The one stored strength goes into the column of its soil class and the other two get 0; with
    // no layer, or a class outside 1 to 4, the three cells are left as they were.
    if (soilClass >= NullSoil && soilClass <= RockSoil) {
        WGridPutCellDouble(NodeGrid, 5, n, soilClass == CohesiveSoil ? strength : 0.0);
        WGridPutCellDouble(NodeGrid, 6, n, soilClass == GranularSoil ? strength : 0.0);
        WGridPutCellDouble(NodeGrid, 7, n, soilClass == RockSoil ? strength : 0.0);
    }
    WGridPutCellString(NodeGrid, 8, n, modelName(code));
}

void fillRows(int pile) {
    const double length = PILELG(pile);
    for (int n = 1; n <= nodeCount(); ++n) fillRow(n, length);
}

// The curves of the stored node selection handed to the plot. A node past the pile's last one
// plots as its cleared curve, at the origin.
void plotSelection() {
    // The count sizes the buffers below, so it is held within the selection array and cannot be
    // negative.
    const int count = std::clamp(PYPLOTNODENUM, 0, MAXPYPLOTNODES);
    std::vector<double> disp(static_cast<std::size_t>(PYCURVEPOINTS) * count, 0.0);
    std::vector<double> pu(disp.size(), 0.0);
    std::vector<int> nodes(static_cast<std::size_t>(count), 0);
    for (int i = 1; i <= count; ++i) {
        const int node = PYPLOTNODE(i);
        nodes[i - 1] = node;
        // The node number is the second index of the curve arrays. A skipped curve keeps its zeros
        // and its place, so curves and node numbers stay aligned.
        if (node < 1 || node > MAXPYPLOTNODES) continue;
        for (int j = 1; j <= PYCURVEPOINTS; ++j) {
            // Curves lie one after another: with 25 points each, point 1 of curve 2 is at index
            // 25.
            disp[(i - 1) * PYCURVEPOINTS + (j - 1)] = PYDISPG(j, node);
            pu[(i - 1) * PYCURVEPOINTS + (j - 1)] = PYPUG(j, node);
        }
    }
    plotPyCurves(disp, pu, count, nodes);
}

}  // namespace

void CALCULATEPYDISPPU() { CALCULATEPYDISPPU(chosenPile()); }

void LOADPYCURVEDIALOG() {
    const std::vector<std::string> items = pileMenuItems();
    WDialogSelect(PyCurvesDialog);
    WDialogPutMenu(PileMenu, items, static_cast<int>(items.size()), 1);
    // With no valid node count the grid keeps the rows it has, and fillRows then writes none.
    if (nodeCount() > 0) WGridRows(NodeGrid, nodeCount());
    WGridColourLines(NodeGrid, IGrRGB(192, 192, 192));
    if (isPile(1)) fillRows(1);

    // The pile is read from the menu, so the menu must already hold its items with the first one
    // chosen.
    CALCULATEPYDISPPU();
    plotSelection();
}

void UPDATEPYCURVEDIALOG() {
    const int pile = chosenPile();
    WDebugInteger("PN = ", pile);
    if (!isPile(pile)) return;
    fillRows(pile);
}

void UPDATEPYCURVEPLOT() {
    for (int i = 1; i <= MAXPYPLOTNODES; ++i) TEMPARRAY(i) = 0;
    TEMPNUM = 0;
    if (!isPile(chosenPile())) return;

    for (int k = 1; k <= nodeCount(); ++k) {
        int state = 0;
        WGridGetCellCheckBox(NodeGrid, 1, k, state);
        if (state == 1) TEMPARRAY(++TEMPNUM) = k;
    }
    // A plot needs at least one curve, so node 1 is selected and its box ticked to keep the grid
    // in step with the stored selection.
    if (TEMPNUM == 0) {
        TEMPNUM = 1;
        TEMPARRAY(1) = 1;
        WGridPutCellCheckBox(NodeGrid, 1, 1, 1);
    }

    PYPLOTNODENUM = TEMPNUM;
    // The whole array is copied, so entries past the count become 0 and no node of a longer
    // earlier selection remains.
    for (int i = 1; i <= MAXPYPLOTNODES; ++i) PYPLOTNODE(i) = TEMPARRAY(i);
    WDebugInteger("PYPlotNum = ", PYPLOTNODENUM);
    for (int i = 1; i <= PYPLOTNODENUM; ++i) WDebugInteger("PYPlotNode = ", PYPLOTNODE(i));

    CALCULATEPYDISPPU();
    plotSelection();
}

void redrawPyCurvePlot() { plotSelection(); }
