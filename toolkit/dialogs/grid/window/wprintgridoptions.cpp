// WPrintGridOptions: the grid print options dialog (declared in gridprint.h).
#include <string>

#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/grid/window/griddialogids.h"
#include "toolkit/dialogs/grid/window/gridprint.h"
#include "toolkit/dialogs/grid/window/gridwindowdialog.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace griddialogs;

namespace {

// Lets the user edit the grid print options in the current dialog: page setup values 6 to 10 of
// one set fill the fields, a loop handles the buttons, and the fields are stored back only when
// button 1 ends it.
void showPrinter(int set) { WDialogPutString(PrinterName, YYPrinterDeviceName(set).substr(0, 80)); }

}  // namespace

void WPrintGridOptions(int units, int set, int window, int& button) {
    // Without a current dialog the caller gets 2, the same as for leaving without storing.
    button = 2;
    const int dialog = DialogTable.currentDialogId;
    if (dialog == 0) return;
    WDialogPutCheckBox(RowLinesBox, YYPageSetupInfo(6, set));
    WDialogPutCheckBox(ColumnLinesBox, YYPageSetupInfo(7, set));
    WDialogPutRadioButton(YYPageSetupInfo(8, set) == 1 ? EveryPageHeadingsRadio : FirstPageHeadingsRadio);
    // The value counts from 0 and is added to the first radio's identifier, so the colour radios
    // need consecutive identifiers. It is stored back as the radio's position less 1.
    WDialogPutRadioButton(NoColoursRadio + YYPageSetupInfo(9, set));
    WDialogPutInteger(PrintScaleField, YYPageSetupInfo(10, set));
    showPrinter(set);
    {
        GridDialogRun running(window, 1);
        for (;;) {
            button = gridDialogNextButton(dialog);
            if (button == 1 || button == 2) break;
            if (button != PageSetupButton) continue;
            YYGridPageSetup(units, set);
            // The page setup may leave another dialog current, and the field calls name no dialog.
            WDialogSelect(dialog);
            showPrinter(set);
        }
    }
    if (button != 1) return;
    int rowLines = 0, columnLines = 0, headings = 1, colours = 1, scale = 100;
    WDialogGetCheckBox(RowLinesBox, rowLines);
    WDialogGetCheckBox(ColumnLinesBox, columnLines);
    WDialogGetRadioButton(FirstPageHeadingsRadio, &headings);
    WDialogGetRadioButton(NoColoursRadio, &colours);
    WDialogGetInteger(PrintScaleField, scale);
    YYPageSetupSet(6, rowLines, set);
    YYPageSetupSet(7, columnLines, set);
    // The second radio, headings on every page, is stored as 1 and the first as 0.
    YYPageSetupSet(8, headings == 2 ? 1 : 0, set);
    YYPageSetupSet(9, colours - 1, set);
    YYPageSetupSet(10, scale, set);
}
