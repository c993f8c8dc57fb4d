/*
 * Runs one row of an opening table in a fixed order: resource test, INPUTSTEP, load, then fill and
 * show, in the order showFirst picks.
 */
#include "app/commands/dialogopening.h"

#include <optional>

#include "app/tovekguipara.h"
#include "resources/resources.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

void openDialog(const DialogOpening& o) {
    // Tested before INPUTSTEP changes, so a missing resource leaves the code of the earlier
    // dialog.
    if (o.loaded && !res::findDialog(o.loaded)) return;
    if (o.step) INPUTSTEP = o.step;
    if (o.loaded) {
        WDialogLoad(o.loaded);
        if (o.icon) WDialogTitle(std::nullopt, o.icon);
    }
    const auto show = [&o] {
        WDialogSelect(o.shown);
        WDialogShow(std::nullopt, std::nullopt, std::nullopt, o.mode);
    };
    const bool showFirst = o.showFirst && o.shown && findDialogById(o.shown);
    if (showFirst) show();
    // A plain fill counts as having filled the dialog.
    const bool filled = o.fillIfAny ? o.fillIfAny() : (o.fill(), true);
    if (!showFirst && filled && o.shown && findDialogById(o.shown)) show();
}
