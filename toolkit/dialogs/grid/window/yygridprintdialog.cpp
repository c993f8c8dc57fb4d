// The grid editing window's Print and Print Selection (declared in gridprint.h).
#include "platform/drawing/printers.h"
#include "toolkit/base/currentroutinename.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/base/osservices.h"
#include "toolkit/dialogs/grid/window/griddialogids.h"
#include "toolkit/dialogs/grid/window/gridprint.h"
#include "toolkit/dialogs/grid/window/gridwindowdialog.h"
#include "toolkit/dialogs/grid/window/gridwindowrecord.h"

using namespace griddialogs;

void YYGridPrintDialog(int n, int firstRow, int lastRow, int firstColumn, int lastColumn, int& printed) {
    printed = 0;
    // The PDF printer stands in when the system has none, so this shows only without either.
    if (plat::defaultPrintTarget().empty()) {
        WMessageBox(0, 3, 1, "No printer installed", "Error");
        return;
    }
    int button = 2;
    // The window stays current through the print; the last error, dialog and window that were
    // current come back after it.
    GridWindowDialog dialog(n, PrintDialog, "Unable to load grid print dialog", GridWindowDialog::KeepIfLoadedBefore);
    if (!dialog.loaded()) return;
    int units = 0;
    YYSystemInfo(24, units);  // 1 inches, 3 millimetres
    WPrintGridOptions(units, 1, n, button);
    dialog.close();
    if (button != 1 || !gridWindowRecord(n)) return;
    CurrentRoutineName = "WGridEdit";
    YYGridPrint(n, 0, printed, firstRow, lastRow, firstColumn, lastColumn, 1, "");
}

bool gridPrintCommand(int n, const GridRecord& g, bool selection) {
    const bool block = g.selectionFirstRow >= 0 && g.selectionFirstColumn >= 0;
    if (selection && !block) return false;
    int printed = 0;
    if (selection)
        YYGridPrintDialog(n, g.selectionFirstRow, g.selectionLastRow, g.selectionFirstColumn, g.selectionLastColumn, printed);
    else
        YYGridPrintDialog(n, 0, g.rowCount - 1, 0, g.columnCount - 1, printed);
    return printed == 1;
}
