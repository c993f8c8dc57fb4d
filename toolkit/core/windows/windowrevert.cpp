/*
 * Undoes what makes a window special, or takes a window down with what hangs on it. WindowRevert
 * works on the current window and chooses by the kind of its record: an editor, bitmap viewer or
 * grid record is released, a dialog is unloaded, and a split is undone by closing its pane 1.
 * YYWindowDestroy takes the panes first, then dependent windows and dialogs, and its own entries
 * last, since the steps before still compare against its frame. The modal hold and release calls
 * share ModalWindowCount and must come in pairs.
 */
#include "toolkit/core/windows/windowrevert.h"

#include <utility>

#include "platform/windows/eventloop.h"
#include "platform/windows/widgetowner.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/bars/statusbar.h"
#include "toolkit/core/bars/wmenutoolbar.h"
#include "toolkit/core/desktop/media.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/wcursorshape.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowtable.h"

namespace {

// Window i depends on n when n's frame holds it, or when its chain of owners reaches n.
bool dependsOn(int i, int n) {
    if (i == n || !WindowTable.frame(i) || !WindowTable.frame(n)) return false;
    if (WindowTable.frame(n)->contains(*WindowTable.frame(i))) return true;
    // A parent link is followed before an owner link. If window 5 lies in 3 and 3 is owned by 2,
    // dependsOn(5, 2) steps from 5 to 3 to 2 and answers true. The guard ends the walk should the
    // links run in a ring.
    for (int guard = 0, m = i; guard <= kMaxChildWindow; ++guard) {
        const int up = WindowTable.parentWindow(m) >= 0 ? WindowTable.parentWindow(m) : WindowTable.ownedBy(m);
        if (up < 0 || up == m || !WindowTable.frame(up)) return false;
        if (up == n) return true;
        m = up;
    }
    return false;
}

void unloadDialog(int dialogNumber, int& currentDialogId) {
    const int slot = dialogHooks().find(dialogNumber);
    if (slot < 0) return;
    if (currentDialogId == dialogNumber) currentDialogId = 0;
    int error = 0;
    dialogHooks().hide(slot, error);
    // Unloading waits on a hide that worked; a dialog that fails to hide stays loaded.
    if (!error) dialogHooks().unload(0, slot);
}

void clearEntries(int i) {
    WindowTable.menuId(i) = 0;
    YYWindowCursorClear(i);
    if (WindowTable.frame(i).get() == WindowTable.mainFrame) WindowTable.mainFrame = WindowTable.frame(0).get();
    if (WindowTable.statusBar(i)) YYStatusBarRelease(i);
    WindowTable.toolbarWidths(i) = {};
    // The drawing context is let go before the window's parts are released, or it could be left
    // pointing at the surface of a client that is gone.
    if (CurrentDrawable.context && WindowTable.client(i) && CurrentDrawable.context == &WindowTable.client(i)->surface()) {
        CurrentDrawable.context = nullptr;
        CurrentDrawable.contextKind = 0;
    }
    releaseWindowParts(i);
    WindowTable.pending(i) = SlotRecord{};
    WindowTable.backgroundColour(i) = -1;
    // No parent and no owner are written as -1, because 0 is a window number too.
    WindowTable.parentWindow(i) = -1;
    WindowTable.ownedBy(i) = -1;
    WindowTable.owner(i) = nullptr;
}

// The window a modal window holds: the one given back when the modal use ends.
plat::Widget* heldWindow(int n) { return WindowTable.owner(n) ? WindowTable.owner(n) : WindowTable.mainFrame; }

// A top-level window its program opened unowned is kept above the window it holds for the
// time of its modal use only.
plat::Frame* ownedForModalUse(int n) {
    plat::Frame* f = WindowTable.frame(n).get();
    return f && f->isTopLevel() && WindowTable.ownedBy(n) < 0 ? f : nullptr;
}

}  // namespace

void YYWindowModalHold(int n) {
    ++ModalWindowCount;
    if (plat::Frame* f = ownedForModalUse(n)) f->setOwner(heldWindow(n));
}

void YYWindowModalRelease(int n) {
    --ModalWindowCount;
    if (plat::Frame* f = ownedForModalUse(n)) f->setOwner(nullptr);
    plat::Widget* owner = heldWindow(n);
    // The held window is enabled before it is activated. Where it is no frame, or there is none,
    // the cast gives null and the activation is skipped.
    dialogHooks().modalEnable(owner, 1);
    if (auto* f = dynamic_cast<plat::Frame*>(owner)) f->activate();
}

void YYWindowMediaClose(int n) {
    if (n < 0 || n > kMaxChildWindow) return;
    // The entry is zeroed before the device is closed, so a second call finds 0 and does nothing.
    if (const int device = std::exchange(WindowTable.mediaDevice(n), 0)) mediaDeviceClose(device);
}

void YYEditorBuffersRelease(int n) {
    if (WindowRecord* r = windowRecord(n)) r->releaseBuffers();
}

void YYWindowDestroy(int n, int& currentDialogId) {
    // An empty number returns at once, so a window that has already gone may be passed again.
    if (n < 0 || n > kMaxChildWindow || !WindowTable.frame(n)) return;
    if (SplitRecord* q = splitRecord(n)) {
        const int p1 = q->pane1, p2 = q->pane2;
        YYWindowDestroy(p1, currentDialogId);
        YYWindowDestroy(p2, currentDialogId);
    }
    YYWindowMediaClose(n);
    dialogHooks().forgetWindow(WindowTable.frame(n).get());
    if (DialogWindowRecord* r = dialogRecord(n)) {
        // The dialog number is copied out first, because releaseWindowRecord ends the record that
        // r points to.
        const int d = r->dialogId;
        releaseWindowRecord(n);
        unloadDialog(d, currentDialogId);
    }
    plat::Frame* frame = WindowTable.frame(n).get();
    for (int i = 0; i <= WindowTable.highestWindow; ++i) {
        if (i == n || !WindowTable.frame(i)) continue;
        if (SplitRecord* s = splitRecord(i)) {
            if (s->commandPane == frame) s->commandPane = nullptr;
            if (s->menuPane == frame) s->menuPane = nullptr;
        }
        if (!dependsOn(i, n)) continue;
        dialogHooks().forgetWindow(WindowTable.frame(i).get());
        if (DialogWindowRecord* r = dialogRecord(i)) {
            const int d = r->dialogId;
            releaseWindowRecord(i);
            unloadDialog(d, currentDialogId);
        }
        if (WindowRecord* r = windowRecord(i); r && r->kind != KindSplit) r->release(i);
        YYFrameBarsRelease(i);
        clearEntries(i);
    }
    // Dialogs inside the window, and those it owns, go with it: the platform would take their
    // windows along with its own and leave them loaded without one.
    for (int slot = DialogTable.count; slot >= 1; --slot) {
        // Slots are walked from the highest down, so the ones still to come keep their places even
        // if an unload moves later slots.
        plat::Widget* d = dialogHooks().widget(slot);
        if (d && plat::owns(*frame, *d)) unloadDialog(dialogHooks().dialogNumber(slot), currentDialogId);
    }
    if (WindowRecord* r = windowRecord(n); r && (r->kind == KindEditor || r->kind == KindBitmapViewer || r->kind == KindGrid))
        r->release(n);
    // Windows that stay open inherit the closing window's own owner. This has to come before
    // clearEntries(n), which sets that owner to null.
    for (int i = 1; i <= WindowTable.highestWindow; ++i)
        if (WindowTable.frame(i) && WindowTable.owner(i) == frame) WindowTable.owner(i) = WindowTable.owner(n);
    // Dialogs keep no reference to the frame: their owner becomes the default again.
    if (DialogTable.defaultOwnerFrame == frame) DialogTable.defaultOwnerFrame = nullptr;
    if (DialogTable.activeModeless && frame->contains(*DialogTable.activeModeless)) DialogTable.activeModeless = nullptr;
    YYFrameBarsRelease(n);
    clearEntries(n);
}

void YYWindowRevertBody(int& currentDialogId, int windowFlags, int& error) {
    error = 0;
    const int n = WindowTable.currentWindow;
    if (n < 0 || n > kMaxChildWindow || !WindowTable.frame(n)) return;
    WindowRecord* r = windowRecord(n);
    if (!r) {
        error = ToolkitError::NotSpecialWindow;
        return;
    }
    plat::Frame& f = *WindowTable.frame(n);
    switch (r->kind) {
        case KindEditor: case KindBitmapViewer: case KindGrid: {
            const int kind = r->kind;
            // Without this the count of modal windows would stay raised, and panes made later
            // would open disabled.
            if (r->modalUse == 3) YYWindowModalRelease(n);
            // The record leaves the table before its release runs, so lookups made meanwhile find
            // a plain window. Its deletion is put off because one of its own handlers may still be
            // running.
            std::unique_ptr<WindowRecord> record = std::move(WindowTable.record(n));
            record->release(n);
            plat::releaseAfterHandlers(std::move(record));
            if (WindowTable.client(n)) WindowTable.client(n)->setVisible(true);
            // The editor's and the grid's parts of the bar (position, modes) go with them.
            if (kind != KindBitmapViewer) YYStatusBarReset(n);
            break;
        }
        case KindDialog: {
            const int d = static_cast<DialogWindowRecord*>(r)->dialogId;
            releaseWindowRecord(n);
            unloadDialog(d, currentDialogId);
            const bool sizable = !(windowFlags & FlagFixedSize);
            if (sizable != f.options().sizable) f.setSizable(sizable);
            if ((windowFlags & FlagMaximizeBox) && !f.options().maximizeBox) f.setMaximizeBox(true);
            // The minimum size that was set for the dialog is lifted; zeros stand for no limit.
            if (f.isTopLevel() && sizable) f.setSizeLimits(0, 0, 0, 0);
            break;
        }
        case KindSplit: {
            const int pane1 = static_cast<SplitRecord*>(r)->pane1;
            YYChildWindowClose(pane1, currentDialogId, error);
            break;
        }
        default:
            error = ToolkitError::NotSpecialWindow;
            break;
    }
}

void WindowRevert() {
    int error = 0;
    // The number is kept from before the body runs, since closing a pane may change the current
    // window.
    const int n = WindowTable.currentWindow;
    const int flags = (n >= 0 && n <= kMaxChildWindow) ? WindowTable.windowFlags(n) : 0;
    YYWindowRevertBody(DialogTable.currentDialogId, flags, error);
    if (error) {
        YYErrorReport(error, "WindowRevert");
        return;
    }
    YYEditorBuffersRelease(n);
}
