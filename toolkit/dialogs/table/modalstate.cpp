#include "toolkit/dialogs/table/modalstate.h"

#include "platform/dialogs/dialoghost.h"
#include "platform/windows/eventloop.h"
#include "platform/windows/frame.h"
#include "platform/windows/inputblock.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/windows/winfowindow.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

// The dialogs the modal routines block and let through: those not inside another dialog (tab
// pages and nested dialogs follow the dialog they sit in). Only shown ones are blocked; all are
// let through again, so that one hidden while blocked does not stay so for good.
bool governed(const Dialog& d) { return d.host && !(d.isChild() && d.parent) && !pageOwner(d); }

bool isSpare(const Dialog& d, const plat::Widget* spare) {
    return spare && (d.host.get() == spare || d.record.combinedWindow == spare);
}

// A spare modal dialog takes input together with the dialogs shown modeless from it.
bool goesWithSpare(const Dialog& d, const plat::Widget* spare) {
    return isSpare(d, spare) || (spare && d.record.shownBeside == spare);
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
    // Under a running modal dialog only the spare window takes input again, with what was shown
    // beside it.
    const bool onlySpare = DialogTable.modalCount > 0;
    for (int s = 1; s <= dialogCount(); ++s)
        if (Dialog* d = dialogAtSlot(s); governed(*d) && (!onlySpare || goesWithSpare(*d, spare)))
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

int YYDialogParentWindow() {
    const Dialog* d = currentDialog();
    if (!d || d->window <= 0 || d->window > kMaxChildWindow || (d->isChild() && d->parent)) return 0;
    return WindowTable.client(d->window) ? d->window : 0;
}

namespace {
bool windowOpen(int n) { return n >= 0 && n <= kMaxChildWindow && WindowTable.frame(n) && WindowTable.client(n); }
}  // namespace

ParentWindowCurrent::ParentWindowCurrent() {
    const int p = YYDialogParentWindow(), current = WindowTable.currentWindow;
    if (p == current || !windowOpen(p)) return;
    saved_ = current;
    YYWindowSelect(p, 1);
}

ParentWindowCurrent::~ParentWindowCurrent() {
    if (windowOpen(saved_)) YYWindowSelect(saved_, 1);
}

void YYDialogPositionPixels(bool child, std::optional<int> x, std::optional<int> y, int& px, int& py) {
    const auto given = [](std::optional<int> c) { return c && *c != kDialogPositionNotGiven; };
    px = given(x) ? *x : kDialogPositionNotGiven;
    py = given(y) ? *y : kDialogPositionNotGiven;
    if (!child) return;
    int ux = 0, uy = 0;
    YYUnitsToPixels(given(x) ? *x : 0, given(y) ? *y : 0, ux, uy);
    if (given(x)) px = ux;
    if (given(y)) py = uy;
}

bool YYDialogHasGraphics(const Dialog& d) {
    if (d.record.drawnOn) return true;
    for (const Field& f : d.fields) {
        if (f.record.drawable) return true;
        if (f.cls == FieldClass::Tab && f.current >= 1 && f.current <= static_cast<int>(f.tabItems.size()))
            if (const Dialog* page = findDialogById(f.tabItems[static_cast<std::size_t>(f.current - 1)].pageId);
                page && page != &d && YYDialogHasGraphics(*page))
                return true;
    }
    return false;
}

void YYDialogRunModal(int focusField, int mode, int owner) {
    Dialog* d = currentDialog();
    if (!d) {
        WDialogShow(std::nullopt, std::nullopt, focusField, mode);  // reports the missing dialog
        return;
    }
    int x = CommonDialogOffset.x, y = CommonDialogOffset.y;
    if (!d->isChild()) {
        // The owner's client corner: a toolkit window's client area, else the dialog itself.
        const plat::Widget* corner = nullptr;
        if (owner >= 0) {
            corner = owner <= kMaxChildWindow ? WindowTable.client(owner).get() : nullptr;
        } else {
            // The active dialog or the fallback owner, taken up to the top-level window that
            // holds it.
            plat::Widget* o = DialogTable.activeModeless && DialogTable.activeModeless->isVisible()
                                  ? DialogTable.activeModeless
                                  : DialogTable.defaultOwnerFrame;
            const int n = o ? topLevelWindowHolding(*o) : -1;
            corner = n >= 0 ? WindowTable.client(n).get() : o;
        }
        if (corner) {
            const plat::Point p = corner->mapToGlobal({x, y});
            x = p.x;
            y = p.y;
        }
    } else {
        // WindowUnits of the dialog's parent window, current for the conversion only.
        const ParentWindowCurrent parent;
        int ux = 0, uy = 0;
        YYPixelsToUnits(x, y, ux, uy);
        x = ux;
        y = uy;
    }
    WDialogShow(x, y, focusField, mode);
}
