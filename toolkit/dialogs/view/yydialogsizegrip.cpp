// YYDialogSizeGrip: the size grip of a resizable dialog, and the window-record flag it checks.
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windowtable.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/view/dialogview.h"

// Needs a host and a stretch field. A dialog combined with a window that has a status bar or is a
// split window's pane gets neither grip nor minimum size; a widget that belongs to no window
// doesn't stop the grip.
void YYDialogSizeGrip(Dialog& d) {
    if (!d.host || d.record.stretchField == 0) return;
    if (d.record.combinedWindow) {
        const int n = windowOfWidget(d.record.combinedWindow);
        if (n >= 0 && (WindowTable.statusBar(n) || splitWindowOfPane(n) >= 0)) return;
    }
    d.host->addSizeGrip();
    d.host->setMinimumClientSize(d.record.minWidth, d.record.minHeight);
}

// False for a widget that hosts no dialog.
bool YYWindowRecordFlag(const plat::Widget* dialog) {
    const Dialog* d = dialogOfHost(dialog);
    return d && d->record.stretchField != 0;
}
