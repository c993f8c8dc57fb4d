// The grid editing window's Sort dialog (declared in gridwindow.h).
#include <string>
#include <vector>

#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/window/gridwindow.h"
#include "toolkit/dialogs/grid/window/gridwindowdialog.h"
#include "toolkit/dialogs/table/modalstate.h"

namespace {

constexpr int kSortDialog = 32109;

// What the last sort used, offered the next time.
struct SortChoice {
    bool descending = false;
    bool caseSensitive = false;
};
SortChoice LastSort;

}  // namespace

void YYGridSortDialog(int n, int options, int& sorted) {
    sorted = 0;
    GridWindowRecord* w = gridWindowRecord(n);
    GridRecord* g = w && w->grid ? gridOf(*w->grid) : nullptr;
    if (!g) return;
    std::vector<std::string> names;
    for (int c = 0; c < g->columnCount; ++c) {
        std::string name = YYGridGetColumnLabel(*g, c + 1);
        if (gridTrimRight(name).empty()) name = "Column " + std::to_string(c + 1);
        names.push_back(name.substr(0, 50));
    }
    GridWindowDialog dialog(n, kSortDialog, "Unable to load grid sort dialog");
    if (!dialog.loaded()) return;
    WDialogPutMenu(1002, names, static_cast<int>(names.size()), g->currentColumn + 1);
    WDialogPutRadioButton(LastSort.descending ? 1005 : 1004);
    WDialogPutCheckBox(1007, LastSort.caseSensitive ? 1 : 0);
    YYDialogRunModal(1002, DialogModal, n);
    if (!dialog.confirmed() || !(w = gridWindowRecord(n))) return;
    int column = 0, caseSensitive = 0, position = 1;
    WDialogGetMenu(1002, column);
    WDialogGetRadioButton(1004, &position);
    WDialogGetCheckBox(1007, caseSensitive);
    LastSort.descending = position == 2;
    LastSort.caseSensitive = caseSensitive != 0;
    if (column < 1) return;
    const int flags = (LastSort.descending ? 1 : 0) + (LastSort.caseSensitive ? 0 : 2) +
                      ((options & GridWindowSortLabels) ? 4 : 0);
    WGridSort(0, column, flags, 1, g->rowCount);
    sorted = 1;
}
