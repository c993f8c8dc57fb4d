// YYImageDumpOptionsDialog (optiondialogs.h): the raster printer options of image printing.
#include <string>
#include <vector>

#include "toolkit/base/messagebox.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/output/imageprint/yyprintimageset.h"
#include "toolkit/output/pagesetup/optiondialogs.h"
#include "toolkit/output/pagesetup/pagesetupids.h"

using namespace pagesetup;

namespace {

// Dot-matrix printers (families up to 6) have the form-feed check box as code 19, page printers
// the reset list; the dialog's field says which.
bool resetAsList() {
    const Field* f = YYDialogFindField(optionField(19));
    return f && menuFieldKind(*f) != 0;
}

// Filling the fields and reading them back use this one test, so a code 19 field is treated the
// same way both times.
bool isCheckBox(int code) { return code == 20 || (code == 19 && !resetAsList()); }

}  // namespace

// Shows those of the option codes 6 to 20 of the image printing set that the dialog holds and, on
// button 1, hands the changed ones to YYPrintImageSet. Only buttons 1 and 2 end the loop, and the
// one pressed is left as the last answer. If the dialog does not open, the options stay as they
// are and the title is cleared.
void YYImageDumpOptionsDialog(int dialog) {
    OptionDialogFrame frame;
    if (!openOptionDialog(dialog, frame)) {
        OptionDialogTitle = "";
        return;
    }
    if (!OptionDialogTitle.trimmed().empty()) WDialogTitle(OptionDialogTitle.trimmed());
    const HardcopyOptionSet& options = HardcopyState.ImagePrintOption;
    for (int code = 6; code <= 20; ++code) {
        const int field = optionField(code);
        if (!dialogHasField(field)) continue;
        const int value = options(code);
        if (code == 8) {
            WDialogPutInteger(field, value);
        } else if (code == 13) {
            // Auto stands first, so a stored 0 is Auto and a stored k is resolution k of the
            // current printer. The list counts from 1, so value 2 selects entry 3, the second
            // resolution.
            std::vector<std::string> names{"Auto"};
            for (int k = 0; k < rasterResolutionCount(); ++k) {
                std::string text(4, ' ');
                IntegerToString(RasterPrinterModel.resolutions[static_cast<std::size_t>(k)], text, "(I4)");
                names.push_back(text);
            }
            WDialogPutMenu(field, names, static_cast<int>(names.size()), value + 1);
        } else if (isCheckBox(code)) {
            WDialogPutCheckBox(field, value % 2);
        } else {
            WDialogPutOption(field, value + 1);
        }
    }
    showOptionDialog(frame, 0);
    int exit = 0;
    while (exit == 0) {
        const OptionDialogMessage m = nextOptionDialogMessage(frame);
        if (m.type == PushButton && (m.button == 1 || m.button == 2)) exit = m.button;
    }
    if (exit == 1) {
        for (int code = 6; code <= 20; ++code) {
            const int field = optionField(code);
            if (!dialogHasField(field)) continue;
            int value = 0;
            if (code == 8) {
                double v = 0;
                // A field that yields no number gives 0, and a fraction is cut.
                value = YYDialogGetNumber(field, v) == 0 ? static_cast<int>(v) : 0;
            } else if (isCheckBox(code)) {
                WDialogGetCheckBox(field, value);
            } else {
                // Undoes the shift made when the list was filled: entry 1, which is Auto for code
                // 13, is stored as 0.
                WDialogGetMenu(field, value);
                --value;
            }
            if (value != options(code)) YYPrintImageSet(code, value);
        }
    }
    vl::setLastAnswer(exit);
    closeOptionDialog(frame);
}
