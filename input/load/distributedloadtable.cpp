#include "input/load/distributedloadtable.h"

#include <algorithm>
#include <string>
#include <vector>

#include "input/inputstate.h"
#include "input/load/distributedloads.h"
#include "input/load/distributedloadsmaygo.h"
#include "input/load/drawdistributedloads.h"
#include "input/load/loadids.h"
#include "input/load/loadoptions.h"
#include "input/load/loadsdialog.h"
#include "model/inputpara.h"
#include "model/resetdistributedloads.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace loads;
namespace d = distributed;

namespace {

constexpr int NodeColumn = 1, DepthColumn = 2, ShearColumn = 3, MomentColumn = 4, DisplacementColumn = 5;
// The grid's rows; the model holds more.
constexpr int GridRows = 500;

std::string i3(int n) {
    char text[5];
    IntegerToString(n, text, "(I3)");
    return std::string(vl::trimmed({text, sizeof text}));
}

int rowLimit() { return std::min({d::nodeCount(), GridRows, MAXDISTRILOADROWS}); }

// Loading sets Delete below 50 rows (greyed below two) and greys Add from 50 rows on. Add is
// enabled below that too: the dialog keeps its states between showings, and a table reset to one
// row while Add was greyed would otherwise never take a row again.
constexpr int LoadedRowsWithoutAdd = 50;
void loadedButtons() {
    const int n = d::rowCount();
    if (n < LoadedRowsWithoutAdd) WDialogFieldState(DeleteLoad, n < 2 ? Greyed : Enabled);
    WDialogFieldState(AddLoad, n >= std::min(LoadedRowsWithoutAdd, rowLimit()) ? Greyed : Enabled);
}

// After Add: Add greys once the rows or the new row's node reach the last node; otherwise Delete
// is enabled.
void addedButtons(int node) {
    const int n = d::rowCount();
    if (n >= rowLimit() || node >= d::nodeCount()) WDialogFieldState(AddLoad, Greyed);
    else WDialogFieldState(DeleteLoad, Enabled);
}

// After Delete: Add by the row count alone, whatever node the last row names.
void deletedButtons() {
    const int n = d::rowCount();
    WDialogFieldState(DeleteLoad, n < 2 ? Greyed : Enabled);
    WDialogFieldState(AddLoad, n >= rowLimit() ? Greyed : Enabled);
}

// Row r as the model holds it; a node beyond the pile (a row kept from a project of more
// elements) has no entry in the node menu, but its depth and values show.
void putRow(int r) {
    const int n = d::nodeOfRow(r);
    WGridLabelRow(DistributedGrid, r, i3(r));
    if (!d::isHeld(n)) return;
    if (d::isNode(n)) WGridPutCellOption(DistributedGrid, NodeColumn, r, n);
    showGridNumber(DistributedGrid, DepthColumn, r, d::depth(n));
    showGridNumber(DistributedGrid, ShearColumn, r, d::shear(n));
    showGridNumber(DistributedGrid, MomentColumn, r, d::moment(n));
    showGridNumber(DistributedGrid, DisplacementColumn, r, d::displacement(n));
}

int rowNode(int r) {
    int option = 0;
    WGridGetCellMenu(DistributedGrid, NodeColumn, r, option);
    return option;
}

// The model holds one load per node, so two rows that name one node and show it different loads
// cannot both be stored: the later row's would go over the other's without a word. Rows compare
// by the columns a store reads (the displacement only when asked).
bool sameLoads(int r, int m, bool displacements) {
    for (const int column : {ShearColumn, MomentColumn, DisplacementColumn})
        if ((column != DisplacementColumn || displacements) &&
            gridNumber(DistributedGrid, column, r) != gridNumber(DistributedGrid, column, m))
            return false;
    return true;
}

// The node each row names in the grid, by row (entry 0 unused).
std::vector<int> rowNodes() {
    std::vector<int> nodes(static_cast<std::size_t>(d::rowCount()) + 1, 0);
    for (std::size_t r = 1; r < nodes.size(); ++r) nodes[r] = rowNode(static_cast<int>(r));
    return nodes;
}

// A row other than r that names r's node with other loads; 0 when none does.
int rowAtOddsWith(int r, const std::vector<int>& nodes, bool displacements) {
    const int n = nodes[static_cast<std::size_t>(r)];
    if (!d::isNode(n)) return 0;
    for (int m = 1; m < static_cast<int>(nodes.size()); ++m)
        if (m != r && nodes[static_cast<std::size_t>(m)] == n && !sameLoads(r, m, displacements)) return m;
    return 0;
}

// Told by the stores the engineer asks for, with the rows as they are labelled.
void refuseRowsAtOdds(int first, int second, int node) {
    WMessageBox(0, 3, 1,
                "Rows " + std::to_string(first) + " and " + std::to_string(second) +
                    " of the distributed load table both name node " + std::to_string(node) +
                    " and give it different loads, but a node holds one load. Give one of the rows another "
                    "node, or both the same loads: until then the node keeps the loads it had.",
                "Distributed Load Table");
}

// The depth of node n into row r, unless the row shows it already: a store into a cell takes
// the grid's marked block away, and every move in the grid comes here.
void showDepth(int r, int n) {
    if (gridValue(DistributedGrid, DepthColumn, r) != d::depth(n))
        showGridNumber(DistributedGrid, DepthColumn, r, d::depth(n));
}

// Row r's node into the model, and that node's depth into the row: the depth is never read, so a
// typed one gives way at once. 0 for a row naming no node of the pile, which keeps its node.
int takeNode(int r) {
    const int n = rowNode(r);
    if (!d::isNode(n)) return 0;
    d::setNodeOfRow(r, n);
    showDepth(r, n);
    return n;
}

// Row r into the model: its node as takeNode, and the shear and moment (and displacement, when
// asked) at that node. The node that row names, 0 when it names none and nothing was read.
int takeRow(int r, bool displacement) {
    const int n = takeNode(r);
    if (n == 0) return 0;
    d::shear(n) = gridNumber(DistributedGrid, ShearColumn, r);
    d::moment(n) = gridNumber(DistributedGrid, MomentColumn, r);
    if (displacement) d::displacement(n) = gridNumber(DistributedGrid, DisplacementColumn, r);
    return n;
}

// The model follows the grid as it stands, so that each row shows its node's depth and the
// loads held there, and the picture the rows: every row's node, and the loads of every row but
// those giving their node other loads than another row does (that node keeps the loads it had,
// for the stores to refuse).
void followRows(bool displacements) {
    const std::vector<int> nodes = rowNodes();
    for (int r = 1; r < static_cast<int>(nodes.size()); ++r)
        if (rowAtOddsWith(r, nodes, displacements)) takeNode(r);
        else takeRow(r, displacements);
}

}  // namespace

void LOADDISTRIBUTEDLOADSTABLE() {
    WDialogLoad(DistributedTable);
    const int rows = d::rowCount();
    WGridRows(DistributedGrid, rows);
    loadedButtons();
    std::vector<std::string> nodes;
    for (int n = 1; n <= d::nodeCount(); ++n) nodes.push_back(i3(n));
    std::vector<int> choices;
    for (int r = 1; r <= rows; ++r) choices.push_back(d::isNode(d::nodeOfRow(r)) ? d::nodeOfRow(r) : 0);
    WGridLabelColumn(DistributedGrid, NodeColumn, "Node");
    WGridPutMenu(DistributedGrid, NodeColumn, nodes, static_cast<int>(nodes.size()), choices, rows);
    for (int r = 1; r <= rows; ++r) putRow(r);
}

void ADDDISTRIBUTEDLOADS() {
    WDialogSelect(DistributedTable);
    const int rows = d::rowCount();
    if (rows >= rowLimit()) return;
    // The new row repeats the last row as it shows: a value just typed there, which no move has
    // stored yet, is taken first. Copied from the model instead, at the last node the new row
    // would name the same node and, read back after the typed row, undo what was typed. A last
    // row that gives its node other loads than another row does is refused as Apply refuses it.
    followRows(true);
    if (rows >= 1) {
        const std::vector<int> nodes = rowNodes();
        if (const int m = rowAtOddsWith(rows, nodes, true)) {
            refuseRowsAtOdds(std::min(m, rows), std::max(m, rows), nodes[static_cast<std::size_t>(rows)]);
            return;
        }
    }
    const int last = d::nodeOfRow(rows);
    DISTRILOADNUM = rows + 1;
    WGridRows(DistributedGrid, DISTRILOADNUM);
    // With no row to follow, the first row stands at the head with nothing on it.
    const bool copy = d::isHeld(last);
    const int node = copy ? std::min(last + 1, d::nodeCount()) : 1;
    d::setNodeOfRow(DISTRILOADNUM, node);
    d::shear(node) = copy ? d::shear(last) : 0.0;
    d::moment(node) = copy ? d::moment(last) : 0.0;
    d::displacement(node) = copy ? d::displacement(last) : 0.0;
    addedButtons(node);
    putRow(DISTRILOADNUM);
    DRAWDISTRIBUTEDLOADS();
}

void DELETEDISTRIBUTEDLOADS() {
    WDialogSelect(DistributedTable);
    const int rows = d::rowCount();
    // The last row goes too (its button is greyed then). A current row outside the table (a
    // grid that shows a row the model does not hold, as at the session's start) removes nothing.
    const int r = WInfoGrid(DistributedGrid, 5);
    if (r < 1 || r > rows) return;
    DISTRILOADNUM = rows - 1;
    WGridDeleteRows(DistributedGrid, r, 1, 1);
    for (int k = r; k <= DISTRILOADNUM; ++k) d::setNodeOfRow(k, DISTRILOADNODEARRAY(k + 1));
    for (int k = 1; k <= DISTRILOADNUM; ++k) WGridLabelRow(DistributedGrid, k, i3(k));
    // A row that gave its node other loads than the row deleted now stands alone: its loads are
    // the node's.
    followRows(true);
    deletedButtons();
    DRAWDISTRIBUTEDLOADS();
}

bool readDistributedLoadRows(bool displacements, bool tell) {
    WDialogSelect(DistributedTable);
    followRows(displacements);
    const int rows = d::rowCount();
    const std::vector<int> nodes = rowNodes();
    for (int r = 1; r <= rows; ++r)
        if (const int m = rowAtOddsWith(r, nodes, displacements)) {
            if (tell) refuseRowsAtOdds(r, m, nodes[static_cast<std::size_t>(r)]);
            return false;
        }
    // A row naming a node beyond the pile (kept from a project of more elements) has no choice in
    // the node menu, and the sort moves such rows together in no order of their own: they keep
    // their nodes, in node order, instead of taking the node of the row they land on.
    std::vector<int> beyond;
    for (int r = 1; r <= rows; ++r)
        if (rowNode(r) == 0) beyond.push_back(d::nodeOfRow(r));
    std::sort(beyond.begin(), beyond.end());
    WGridSort(DistributedGrid, NodeColumn);
    std::size_t next = 0;
    for (int r = 1; r <= rows; ++r) {
        if (takeRow(r, displacements) != 0 || next == beyond.size()) continue;
        d::setNodeOfRow(r, beyond[next++]);
        putRow(r);
    }
    return true;
}

void UPDATEDISTRILOADS() {
    // Refused, the rows still followed as far as they can.
    readDistributedLoadRows(true, true);
    DRAWDISTRIBUTEDLOADS();
}

bool SAVEDISTRIBUTEDLOADPARA() {
    // Without the page no choice can be read, and no choice is no manual table.
    if (!findDialogById(DistributedPage)) return true;
    if (checkedRadioPosition(DistributedPage, NoDistributedRadio) == 1) {
        if (distributedLoadsMayGo("Choosing No Distributed Loads", "Choose No Distributed Loads?",
                                  "Manual settings and the table", "Loads")) {
            DEFAULTDISTRIBUTEDLOAD = 1;
            resetDistributedLoads();
            return true;
        }
        // Kept: the page shows Manual settings again, and the table is stored as it stands.
        showDistributedOption(true);
    }
    WDialogLoad(DistributedTable);
    if (!readDistributedLoadRows(true, true)) return false;
    DEFAULTDISTRIBUTEDLOAD = 0;
    return true;
}

void OPENDISTRIBUTEDLOADDIALOG() {
    INPUTSTEP = 43;
    if (DEFAULTDISTRIBUTEDLOAD == 1) resetDistributedLoads();
    openLoadsDialog(DistributedPage);
}

void distributedLoadGridChanged() {
    WDialogSelect(DistributedTable);
    followRows(true);
}
