#include "toolkit/dialogs/modalstate.h"

#include "platform/dialoghost.h"
#include "platform/eventloop.h"
#include "platform/frame.h"
#include "platform/inputblock.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windowtable.h"
#include "toolkit/dialogs/dialogtable.h"

namespace {

// The dialogs the modal routines block and let through: those not inside another dialog (tab
// pages and nested dialogs follow the dialog they sit in). Only shown ones are blocked; all are
// let through again, so that one hidden while blocked does not stay so for good.
bool governed(const Dialog& d) { return d.host && !(d.isChild() && d.parent) && !pageOwner(d); }

bool isSpare(const Dialog& d, const plat::Widget* spare) {
    return spare && (d.host.get() == spare || d.record.combinedWindow == spare);
}

}  // namespace

void YYModalDisable(plat::Widget* spare, int windows) {
    for (int s = 1; s <= dialogCount(); ++s)
        if (Dialog* d = dialogAtSlot(s); governed(*d) && d->host->isVisible() && !isSpare(*d, spare))
            plat::setInputBlocked(*d->host, true);
    if (!windows) return;
    for (int n = 0; n <= kMaxChildWindow; ++n)
        if (plat::Frame* f = WindowTable.frame(n).get(); f && f->isVisible() && f != spare) plat::setInputBlocked(*f, true);
}

void YYModalEnable(plat::Widget* spare, int windows) {
    // Under a running modal dialog only the spare window takes input again.
    const bool onlySpare = DialogTable.modalCount > 0;
    for (int s = 1; s <= dialogCount(); ++s)
        if (Dialog* d = dialogAtSlot(s); governed(*d) && (!onlySpare || isSpare(*d, spare)))
            plat::setInputBlocked(*d->host, false);
    if (!windows) return;
    for (int n = 0; n <= kMaxChildWindow; ++n) {
        plat::Frame* f = WindowTable.frame(n).get();
        if (!f || (onlySpare && f != spare)) continue;
        plat::setInputBlocked(*f, false);
        f->setEnabled(true);  // also a window opened disabled while a modal window ran
    }
}

void YYModalSnapshot(int mode, int) {
    if (mode != 1) return;
    // Whatever waits to be painted is painted before the modal window takes over. No snapshots
    // of covered contents are kept: every client and drawing field paints from its own image,
    // as under a composing window system (YYDwmEnabled), so nothing turns blank.
    for (int s = 1; s <= dialogCount(); ++s)
        if (Dialog* d = dialogAtSlot(s); d->host && d->host->isVisible()) {
            plat::servePaintRequests();
            return;
        }
}
