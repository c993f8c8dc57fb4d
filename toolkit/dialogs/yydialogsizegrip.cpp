/*
 * Gives a resizable dialog, one whose stretchField is not 0, its size grip and minimum client
 * size, and tells by host widget whether a dialog is resizable. A combined window with a status
 * bar or in a split window rules both out.
 */
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windowtable.h"
#include "toolkit/dialogs/dialogtable.h"
#include "toolkit/dialogs/dialogview.h"
#include "toolkit/dialogs/wdialog.h"

void YYDialogSizeGrip(Dialog& d) {
    if (!d.host || d.record.stretchField == 0) return;
    if (d.record.combinedWindow) {
        const int n = windowOfWidget(d.record.combinedWindow);
        if (n >= 0 && (WindowTable.statusBar(n) || splitWindowOfPane(n) >= 0)) return;
    }
    d.host->addSizeGrip();
    d.host->setMinimumClientSize(d.record.minWidth, d.record.minHeight);
}

bool YYWindowRecordFlag(const plat::Widget* dialog) {
    const Dialog* d = dialogOfHost(dialog);
    return d && d->record.stretchField != 0;
}
