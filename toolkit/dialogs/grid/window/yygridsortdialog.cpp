// The grid editing window's Sort dialog (declared in gridwindow.h).
#include <string>
#include <vector>

#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/window/griddialogids.h"
#include "toolkit/dialogs/grid/window/gridwindow.h"
#include "toolkit/dialogs/grid/window/gridwindowdialog.h"
#include "toolkit/dialogs/table/modalstate.h"

using namespace griddialogs;

namespace {

// What the last sort used, offered the next time.
struct SortChoice {
    bool descending = false;
    bool caseSensitive = false;
};
// Shared by all grid windows, and changed only after a confirmed dialog.
SortChoice LastSort;

}  // namespace

void YYGridSortDialog(int n, int options, int& sorted) {
    sorted = 0;
    GridWindowRecord* w = gridWindowRecord(n);
    GridRecord* g = w && w->grid ? gridOf(*w->grid) : nullptr;
    if (!g) return;
    // One entry for each column, in order, so the number of the chosen option is the column number
    // for WGridSort. A blank label is shown by its position: the third column becomes "Column 3".
    std::vector<std::string> names;
    for (int c = 0; c < g->columnCount; ++c) {
        std::string name = YYGridGetColumnLabel(*g, c + 1);
        if (gridTrimRight(name).empty()) name = "Column " + std::to_string(c + 1);
        names.push_back(name.substr(0, 50));
    }
    GridWindowDialog dialog(n, SortDialog, "Unable to load grid sort dialog");
    if (!dialog.loaded()) return;
    // currentColumn counts from 0, menu options from 1.
    WDialogPutMenu(SortColumnMenu, names, static_cast<int>(names.size()), g->currentColumn + 1);
    WDialogPutRadioButton(LastSort.descending ? DescendingRadio : AscendingRadio);
    WDialogPutCheckBox(CaseSensitiveBox, LastSort.caseSensitive ? 1 : 0);
    YYDialogRunModal(SortColumnMenu, DialogModal, n);
    // The record is looked up again because the window may have gone while the dialog was running.
    if (!dialog.confirmed() || !(w = gridWindowRecord(n))) return;
    int column = 0, caseSensitive = 0, position = 1;
    WDialogGetMenu(SortColumnMenu, column);
    WDialogGetRadioButton(AscendingRadio, &position);
    WDialogGetCheckBox(CaseSensitiveBox, caseSensitive);
    LastSort.descending = position == 2;
    LastSort.caseSensitive = caseSensitive != 0;
    // With no column chosen the grid is left alone and sorted stays 0.
    if (column < 1) return;
    // The case flag is reversed, set when case is to be ignored. Descending, ignoring case and
    // with labels gives 1 + 2 + 4 = 7; the first defaults without labels give 2.
    const int flags = (LastSort.descending ? 1 : 0) + (LastSort.caseSensitive ? 0 : 2) +
                      ((options & GridWindowSortLabels) ? 4 : 0);
    WGridSort(0, column, flags, 1, g->rowCount);
    sorted = 1;
}
