// The grid editing window's Go To dialog (declared in gridfind.h).
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/window/gridfind.h"
#include "toolkit/dialogs/grid/window/gridwindow.h"
#include "toolkit/dialogs/grid/window/gridwindowdialog.h"
#include "toolkit/dialogs/table/modalstate.h"
#include "toolkit/dialogs/table/wdialog.h"

void YYGridGotoDialog(int n, int command) {
    GridWindowRecord* w = gridWindowRecord(n);
    GridRecord* g = w && w->grid ? gridOf(*w->grid) : nullptr;
    if (!g || (command != GridCmdGotoCell && command != GridCmdGotoRow && command != GridCmdGotoColumn)) return;
    const int resource = command == GridCmdGotoCell ? 32107 : 32108;
    GridWindowDialog dialog(n, resource, "Unable to load grid go to dialog");
    if (!dialog.loaded()) return;
    const int columns = g->columnCount, rows = g->rowCount;
    int column = g->currentColumn + 1, row = g->currentRow + 1;
    if (command == GridCmdGotoCell) {
        WDialogRangeInteger(1002, 1, columns);
        WDialogPutInteger(1002, column);
        WDialogRangeInteger(1004, 1, rows);
        WDialogPutInteger(1004, row);
    } else {
        const bool byRow = command == GridCmdGotoRow;
        WDialogTitle(byRow ? "Goto Row" : "Goto Column");
        WDialogPutString(1012, byRow ? "&Row" : "&Column");
        WDialogRangeInteger(1002, 1, byRow ? rows : columns);
        WDialogPutInteger(1002, byRow ? row : column);
    }
    YYDialogRunModal(1002, DialogModal, n);
    if (!dialog.confirmed() || !gridWindowRecord(n)) return;
    if (command == GridCmdGotoCell) {
        WDialogGetInteger(1002, column);
        WDialogGetInteger(1004, row);
    } else {
        WDialogGetInteger(1002, command == GridCmdGotoRow ? row : column);
    }
    WGridSetCell(0, column, row);
}
