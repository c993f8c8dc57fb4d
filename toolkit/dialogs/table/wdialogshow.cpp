// WDialogShow and WDialogHide: showing the current dialog (placed, modal or not) and hiding it.
#include <algorithm>
#include <optional>

#include "platform/windows/eventloop.h"
#include "platform/windows/frame.h"
#include "platform/windows/inputblock.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/commondialogs/modaldiscipline.h"
#include "toolkit/core/desktop/winfoscreen.h"
#include "toolkit/core/desktop/winfodialog.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/fields/numericfieldmessage.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/modalstate.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/table/yydialoginfo.h"
#include "toolkit/dialogs/view/dialogevents.h"
#include "toolkit/dialogs/view/dialogview.h"
#include "toolkit/dialogs/view/yydialogattachpages.h"
#include "toolkit/dialogs/view/yyfieldselecttext.h"

namespace {

constexpr int kNotGiven = kDialogPositionNotGiven;

// What took input before the first modal dialog came up: given back when the last one goes.
std::optional<InputStateFound> beforeModalDialogs;

// A dialog shown modeless while a modal one is up was shown from that one: the engineer has
// both, the picture beside the dialog it explains, and goes on typing in the modal one.
void showBesideModalDialog(Dialog& d) {
    d.record.shownBeside = DialogTable.innermostModal;
    if (d.record.shownBeside) plat::setInputBlocked(*d.host, false);
}

}  // namespace

void YYDialogDefaultPosition(Dialog& d, int& x, int& y) {
    if ((x != kNotGiven && y != kNotGiven) || !d.host) return;
    const plat::Rect g = dialogViewGeometry(d);
    int left = 0, top = 0, width = 0, height = 0;
    if (d.isChild()) {
        const plat::Widget* p = d.parent ? static_cast<const plat::Widget*>(d.parent->host.get())
                                         : WindowTable.client(std::max(0, d.window)).get();
        if (p) width = p->geometry().width, height = p->geometry().height;
    } else {
        // The monitor of the active dialog's top-level window, on the desktop: a child dialog's
        // own place is only within its parent.
        const MonitorEntry& m = MonitorTable.entries[static_cast<std::size_t>(YYOwnerMonitor())];
        left = m.left, top = m.top, width = m.width, height = m.height;
    }
    if (x == kNotGiven) x = left + (width - g.width) / 2;
    if (y == kNotGiven) y = top + (height - g.height) / 2;
}

void YYDialogShow(int x, int y, int showType, int focusField, int combine, int& error) {
    error = 0;
    Dialog* d = currentDialog();
    if (!d || !d->host) {
        error = ToolkitError::NoDialogSelected;
        return;
    }
    if (d->record.combinedWindow && !combine) {
        error = ToolkitError::DialogHasWindow;
        return;
    }
    if (d->record.shown) {
        // Restored: a dialog minimised or maximised (a child dialog's frame in its window, a
        // pop-up on the desktop) comes back to its own size.
        if (d->frame && d->frame->showState() != plat::ShowState::Normal) d->frame->show(plat::ShowState::Normal, false);
        d->host->restore();
        d->host->setVisible(true);
        raiseDialogView(*d);
        // A dialog shown again while a long command holds the thread (the analysis writing its
        // progress) is repainted now, without a round of the loop; input stays queued for it.
        plat::paintWindowNow(*d->host);
        if (d->isChild()) {
            // A child dialog takes the focus, on to the field it reported last.
            if (!d->host->hasFocus() && !focusLastNotifyingField(*d)) d->host->setFocus();
            DialogTable.activeModeless = d->host.get();
            drawChildDialogActive(*d);
        }
        if (d->record.showType != DialogSemiModeless) showBesideModalDialog(*d);
        return;
    }
    // Refusals first: a refused show changes nothing.
    if (d->isChild() && !combine) {
        // The window two levels up must be shown and not be combined with a dialog: the toolkit
        // window a child dialog sits in, or for a page the window that holds its dialog.
        const int n = d->parent ? d->parent->window : d->window;
        if (n >= 0 && n <= kMaxChildWindow) {
            if (WindowTable.frame(n) && !WindowTable.frame(n)->isVisible()) {
                error = ToolkitError::ParentHidden;
                return;
            }
            if (dialogRecord(n)) {
                error = ToolkitError::ParentHasDialog;
                return;
            }
        }
    }
    DialogPendingShow = {focusField, x, y};
    d->record.previousActive = YYDialogOwner();
    d->record.modalOwner = DialogTable.innermostModal ? DialogTable.innermostModal : d->record.previousActive;
    d->record.showType = showType;
    if (showType == DialogSemiModeless) {
        d->record.shownBeside = nullptr;
        if (DialogTable.modalCount == 0) beforeModalDialogs.emplace();
        ++DialogTable.modalCount;
        DialogTable.innermostModal = d->host.get();
        YYModalDisable(nullptr, 0);
        for (int n = 0; n <= kMaxChildWindow; ++n)
            if (plat::Frame* f = WindowTable.frame(n).get()) plat::setInputBlocked(*f, true);
    } else {
        showBesideModalDialog(*d);
    }
    withdrawNoteOfEarlierDialog();
    YYDialogAttachPages(*d);
    YYDialogDefaultPosition(*d, x, y);
    showDialogView(*d, x, y);
    DialogTable.activeModeless = d->host.get();
    Field* focused = nullptr;
    if (combine != 2) {
        Field* f = focusField ? d->field(focusField) : nullptr;
        if (f && f->control) {
            f->control->focusInput();
            YYFieldSelectText(*f);
            focused = f;
        } else {
            d->host->activate();
            // Where no field is named, the dialog's focus goes to its first tab stop; it is given
            // there, as the window's activation need not find it (a table that shows its current
            // cell ready for typing would otherwise drop the keys). A child dialog of a window's
            // client hands it on to the field it reported last instead.
            const bool inClient = d->isChild() && !d->parent && d->window >= 0 && !d->record.combinedWindow;
            if (Field* last = inClient ? focusLastNotifyingField(*d) : nullptr) {
                YYFieldSelectText(*last);
                focused = last;
            } else if (Field* first = nextTabStop(*d, nullptr, false)) {
                ::focusField(*d, *first);
                YYFieldSelectText(*first);
                focused = first;
            }
        }
    } else {
        for (Field& f : d->fields)
            if (f.control && f.control->hasFocus()) focused = &f;
    }
    // A button pressed while it holds the focus reports this as the field left.
    d->record.previousField = focused ? focused->id : 0;
    d->record.shown = 1;
}

void WDialogShow(std::optional<int> x, std::optional<int> y, std::optional<int> focusField, std::optional<int> mode) {
    Dialog* d = currentDialog();
    if (!d || DialogTable.currentDialogId == 0) {
        YYErrorReport(ToolkitError::NoDialogSelected, "WDialogShow");
        return;
    }
    const int m = mode.value_or(DialogModeless);
    int error = 0;
    const bool topLevel = !d->isChild();
    const ParentWindowCurrent parentCurrent;
    // Inside a window or a dialog: WindowUnits of the window that holds it.
    int px = 0, py = 0;
    YYDialogPositionPixels(!topLevel, x, y, px, py);
    // A top-level dialog takes any other mode as its show type, shown modeless.
    int showType = m;
    if (topLevel) {
        if (m == DialogModal) {
            YYModalSnapshot(1, -1);
            showType = DialogSemiModeless;
        }
    } else if (m != DialogModeless) {
        error = ToolkitError::BadDialogMode;
        showType = DialogModeless;
    }
    const int dialogId = d->record.dialogId;
    int showError = 0;
    YYDialogShow(px, py, showType, focusField.value_or(0), 0, showError);
    if (showError) error = showError;
    if (topLevel && m == DialogModal) {
        // Modal, shown or refused: messages are taken until a push button of any dialog ends it,
        // or until the dialog is unloaded meanwhile (its window closed), which no button could end.
        int type = 0;
        MessageRecordType record;
        do WMessageGet(type, record);
        while (type != PushButton && findDialogById(dialogId));
        LastModalButton = {record.win, record.value1, record.value2};
        if (Dialog* still = findDialogById(dialogId)) {
            int hideError = 0;
            YYDialogHide(slotOf(still), hideError);
        }
        YYModalSnapshot(0, -1);
    }
    if (error) YYErrorReport(error, "WDialogShow");
}

void WDialogHide() {
    if (!currentDialog() || DialogTable.currentDialogId == 0) {
        YYErrorReport(ToolkitError::NoDialogSelected, "WDialogHide");
        return;
    }
    int error = 0;
    YYDialogHide(-1, error);
    if (error) YYErrorReport(error, "WDialogHide");
}

void YYDialogHide(int slot, int& error) {
    error = 0;
    Dialog* d = dialogAtSlot(slot);
    if (!d) return;
    if (slot == -1 && d->record.combinedWindow) {
        error = ToolkitError::DialogHasWindow;
        return;
    }
    // A page is hidden only by the dialog that holds it: its owner, when current, may hide it.
    if (const Dialog* owner = pageOwner(*d); owner && owner != currentDialog()) {
        error = ToolkitError::SubDialogCannotClose;
        return;
    }
    plat::Widget* self = d->host.get();
    const bool wasActive = self && DialogTable.activeModeless == self;
    const bool modal = d->record.shown && d->record.showType == DialogSemiModeless;
    // What was shown beside it stays, beside the modal dialog that takes over, if any.
    for (int s = 1; s <= dialogCount(); ++s) {
        Dialog* o = dialogAtSlot(s);
        if (o == d) continue;
        if (o->record.previousActive == self) o->record.previousActive = d->record.previousActive;
        if (o->record.modalOwner == self) o->record.modalOwner = d->record.modalOwner;
        if (o->record.shownBeside == self)
            o->record.shownBeside = DialogTable.modalCount > 1 ? d->record.modalOwner : nullptr;
    }
    if (modal) {
        DialogTable.modalCount = std::max(0, DialogTable.modalCount - 1);
        // The dialog goes out of the way first, so that only its modal owner is let through.
        const bool wasInnermost = DialogTable.innermostModal == self;
        if (wasInnermost)
            DialogTable.innermostModal = DialogTable.modalCount > 0 ? d->record.modalOwner : nullptr;
        // Only the dialog the user was in hands the input back to its owner: one hidden from
        // under a later modal dialog leaves that one alone. The current modal dialog passes its
        // owner on even when the user had left for another program, since its owner becomes
        // the current modal dialog and would otherwise take no input ever again.
        const bool ownerTakesOver = wasActive || (wasInnermost && DialogTable.modalCount > 0);
        if (DialogTable.modalCount == 0 && beforeModalDialogs) {
            beforeModalDialogs->giveBack();
            beforeModalDialogs.reset();
        } else {
            YYModalEnable(ownerTakesOver ? d->record.modalOwner : nullptr, 1);
        }
    }
    for (int n = 0; n <= kMaxChildWindow; ++n)
        if (WindowTable.owner(n) == self) WindowTable.owner(n) = d->record.previousActive;
    if (wasActive) DialogTable.activeModeless = nullptr;
    hideDialogView(*d);
    d->record.shown = 0;
    withdrawRefusalOfHiddenDialog();
    if (wasActive && d->record.previousActive) {
        // The window the user came from is active again, as the dialog was: its keys go on.
        d->record.previousActive->activateWindow();
        d->record.previousActive->setFocus();
        if (dialogOfHost(d->record.previousActive)) DialogTable.activeModeless = d->record.previousActive;
    }
}
