// YYPrintOptionsEps (optiondialogs.h): the EPS page set-up.
#include <array>
#include <string>

#include "toolkit/base/messagebox.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/selectfile.h"
#include "toolkit/core/wmessageget.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/output/pagesetup/optiondialogs.h"

void YYPrintOptionsEps(int units, vl::FixedText<260>& destination, int dialog, HardcopyOptionSet& options) {
    OptionDialogFrame frame;
    if (!openOptionDialog(dialog, frame)) return;
    if (!OptionDialogTitle.trimmed().empty()) WDialogTitle(OptionDialogTitle.trimmed());
    constexpr int kFileField = 1405, kPortrait = 1201;
    const bool withOptions = dialog == 32025;
    WDialogPutString(kFileField, destination.trimmed());
    WDialogPutRadioButton(kPortrait + options(5));
    putLength(1001, options(1), units);
    putLength(1002, options(2), units);
    if (withOptions) {
        WDialogPutOption(1006, options(6) + 1);
        WDialogPutOption(1007, options(7) + 1);
        WDialogPutInteger(1016, options(16));
    }
    YYDialogUnitsLabel(1605, units);
    showOptionDialog(frame, 0);
    int exit = 0;
    while (exit == 0) {
        const OptionDialogMessage m = nextOptionDialogMessage(frame);
        if (m.type != PushButton) continue;
        if (m.button == 1) {
            if (!optionSizesGiven()) continue;
            destination = getFieldText(kFileField);
            int position = 0, id = 0;
            YYDialogGetRadioButton(kPortrait, position, id);
            options(5) = position - 1;
            options(1) = getLength(1001, units);
            options(2) = getLength(1002, units);
            if (withOptions) {
                int entry = 0;
                WDialogGetMenu(1006, entry);
                options(6) = entry - 1;
                WDialogGetMenu(1007, entry);
                options(7) = entry - 1;
                double frequency = 0;
                if (YYDialogGetNumber(1016, frequency) == 0) options(16) = static_cast<int>(frequency);
            }
            exit = 1;
        } else if (m.button == 2) {
            exit = 2;
        } else if (m.button == 1502) {
            destination = getFieldText(kFileField);
            std::array<char, 260> name{};
            vl::padCopy(destination.trimmed(), name);
            int filterIndex = 1;
            WSelectFile(-1, "Encapsulated PostScript|*.eps|", 35, name, "EPS", filterIndex, 1);
            if (vl::lastAnswer() == 1) {
                destination = std::string_view(name.data(), name.size());
                WDialogPutString(kFileField, destination.trimmed());
            }
        }
    }
    vl::setLastAnswer(exit);
    closeOptionDialog(frame);
}
