// The grid editing window's Go To dialog (declared in gridfind.h).
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/window/griddialogids.h"
#include "toolkit/dialogs/grid/window/gridfind.h"
#include "toolkit/dialogs/grid/window/gridwindow.h"
#include "toolkit/dialogs/grid/window/gridwindowdialog.h"
#include "toolkit/dialogs/table/modalstate.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace griddialogs;

// Moves the grid's current cell to a position typed by the user, after a modal dialog that asks
// for a cell, or for only a row or only a column. The dialog is filled from the grid's current
// position and limited to its size, then run, then read back if it was confirmed. Without a grid,
// or with another command, nothing happens.
void YYGridGotoDialog(int n, int command) {
    GridWindowRecord* w = gridWindowRecord(n);
    GridRecord* g = w && w->grid ? gridOf(*w->grid) : nullptr;
    if (!g || (command != GridCmdGotoCell && command != GridCmdGotoRow && command != GridCmdGotoColumn)) return;
    const int resource = command == GridCmdGotoCell ? GotoCellDialog : GotoLineDialog;
    GridWindowDialog dialog(n, resource, "Unable to load grid go to dialog");
    if (!dialog.loaded()) return;
    const int columns = g->columnCount, rows = g->rowCount;
    // The record counts from 0 and the fields from 1, so current column 0 is shown as 1. Both
    // values are set even when one is asked for, because both go to the final call.
    int column = g->currentColumn + 1, row = g->currentRow + 1;
    if (command == GridCmdGotoCell) {
        WDialogRangeInteger(GotoColumnField, 1, columns);
        WDialogPutInteger(GotoColumnField, column);
        WDialogRangeInteger(GotoRowField, 1, rows);
        WDialogPutInteger(GotoRowField, row);
    } else {
        const bool byRow = command == GridCmdGotoRow;
        WDialogTitle(byRow ? "Goto Row" : "Goto Column");
        WDialogPutString(GotoLineLabel, byRow ? "&Row" : "&Column");
        WDialogRangeInteger(GotoLineField, 1, byRow ? rows : columns);
        WDialogPutInteger(GotoLineField, byRow ? row : column);
    }
    YYDialogRunModal(GotoColumnField, DialogModal, n);
    // The window is looked up again, since it may have gone while the dialog ran.
    if (!dialog.confirmed() || !gridWindowRecord(n)) return;
    if (command == GridCmdGotoCell) {
        WDialogGetInteger(GotoColumnField, column);
        WDialogGetInteger(GotoRowField, row);
    } else {
        // Only the asked value is overwritten: from column 5, row 3, going to row 12 gives column
        // 5, row 12.
        WDialogGetInteger(GotoLineField, command == GridCmdGotoRow ? row : column);
    }
    WGridSetCell(0, column, row);
}
