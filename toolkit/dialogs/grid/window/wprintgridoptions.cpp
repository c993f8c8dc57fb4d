// WPrintGridOptions: the grid print options dialog (declared in gridprint.h).
#include <string>

#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/grid/window/gridprint.h"
#include "toolkit/dialogs/grid/window/gridwindowdialog.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

void showPrinter(int set) { WDialogPutString(1011, YYPrinterDeviceName(set).substr(0, 80)); }

}  // namespace

void WPrintGridOptions(int units, int set, int window, int& button) {
    button = 2;
    const int dialog = DialogTable.currentDialogId;
    if (dialog == 0) return;
    WDialogPutCheckBox(1002, YYPageSetupInfo(6, set));
    WDialogPutCheckBox(1003, YYPageSetupInfo(7, set));
    WDialogPutRadioButton(YYPageSetupInfo(8, set) == 1 ? 1006 : 1005);
    WDialogPutRadioButton(1008 + YYPageSetupInfo(9, set));
    WDialogPutInteger(1012, YYPageSetupInfo(10, set));
    showPrinter(set);
    {
        GridDialogRun running(window, 1);
        for (;;) {
            button = gridDialogNextButton(dialog);
            if (button == 1 || button == 2) break;
            if (button != 1014) continue;
            YYGridPageSetup(units, set);
            WDialogSelect(dialog);
            showPrinter(set);
        }
    }
    if (button != 1) return;
    int rowLines = 0, columnLines = 0, headings = 1, colours = 1, scale = 100;
    WDialogGetCheckBox(1002, rowLines);
    WDialogGetCheckBox(1003, columnLines);
    WDialogGetRadioButton(1005, &headings);
    WDialogGetRadioButton(1008, &colours);
    WDialogGetInteger(1012, scale);
    YYPageSetupSet(6, rowLines, set);
    YYPageSetupSet(7, columnLines, set);
    YYPageSetupSet(8, headings == 2 ? 1 : 0, set);
    YYPageSetupSet(9, colours - 1, set);
    YYPageSetupSet(10, scale, set);
}
