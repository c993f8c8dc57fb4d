// YYPrintOptionsEps (optiondialogs.h): the EPS page set-up.
#include <string>

#include "toolkit/base/messagebox.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/output/pagesetup/optiondialogs.h"
#include "toolkit/output/pagesetup/pagesetupids.h"

using namespace pagesetup;

// Runs the EPS page set-up dialog: the options and file name go into the fields, a loop answers
// the push buttons, and button 1 reads the fields back. Button 2 ends the loop without reading
// them, and Browse puts the chosen file name in its field and waits on. Two menus and a number are
// handled only for EpsOptionsPageSetup, both when filling and when reading. The exit code, 1 or 2,
// is left as the last answer; if the dialog cannot be opened, the function returns before setting
// it.
void YYPrintOptionsEps(int units, OutputNameText& destination, int dialog, HardcopyOptionSet& options) {
    OptionDialogFrame frame;
    if (!openOptionDialog(dialog, frame)) return;
    if (!OptionDialogTitle.trimmed().empty()) WDialogTitle(OptionDialogTitle.trimmed());
    const bool withOptions = dialog == EpsOptionsPageSetup;
    WDialogPutString(FileField, destination.trimmed());
    WDialogPutRadioButton(PortraitRadio + options(5));
    putLength(optionField(1), options(1), units);
    putLength(optionField(2), options(2), units);
    if (withOptions) {
        // Options 6 and 7 count from 0 but menu entries from 1, so option 0 shows as entry 1 and
        // entry 3 is stored as 2.
        WDialogPutOption(optionField(6), options(6) + 1);
        WDialogPutOption(optionField(7), options(7) + 1);
        WDialogPutInteger(optionField(16), options(16));
    }
    YYDialogUnitsLabel(SizeGroup, units);
    showOptionDialog(frame, 0);
    int exit = 0;
    while (exit == 0) {
        const OptionDialogMessage m = nextOptionDialogMessage(frame);
        if (m.type != PushButton) continue;
        if (m.button == 1) {
            destination = getFieldText(FileField);
            int position = 0, id = 0;
            YYDialogGetRadioButton(PortraitRadio, position, id);
            options(5) = position - 1;
            options(1) = getLength(optionField(1), units);
            options(2) = getLength(optionField(2), units);
            if (withOptions) {
                int entry = 0;
                WDialogGetMenu(optionField(6), entry);
                options(6) = entry - 1;
                WDialogGetMenu(optionField(7), entry);
                options(7) = entry - 1;
                double frequency = 0;
                // Without a readable number option 16 keeps its value; a fraction is cut, so 2.9
                // becomes 2.
                if (YYDialogGetNumber(optionField(16), frequency) == 0) options(16) = static_cast<int>(frequency);
            }
            exit = 1;
        } else if (m.button == 2) {
            exit = 2;
        } else if (m.button == BrowseButton) {
            if (chooseOutputFile(destination, "Encapsulated PostScript|*.eps|", "EPS"))
                WDialogPutString(FileField, destination.trimmed());
        }
    }
    vl::setLastAnswer(exit);
    closeOptionDialog(frame);
}
