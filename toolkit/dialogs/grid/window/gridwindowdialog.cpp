/*
 * Brackets a dialog shown over a grid window with two scope objects: one loads the dialog and
 * later removes it, the other turns on field change messages and freezes the other windows while
 * it is shown. In between, a command asks repeatedly for the next button, which turns the stream
 * of messages into button numbers. Both objects undo their work at most once, whether asked early
 * or by their destructors.
 */
#include "toolkit/dialogs/grid/window/gridwindowdialog.h"

#include "toolkit/base/errorreport.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/core/desktop/winfodialog.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/modalstate.h"
#include "toolkit/dialogs/table/wdialog.h"

GridWindowDialog::GridWindowDialog(int n, int resourceId, std::string_view failureText, Afterwards afterwards)
    : resourceId_(resourceId), afterwards_(afterwards) {
    previousDialog_ = currentDialog() ? DialogTable.currentDialogId : 0;
    previousWindow_ = WindowTable.currentWindow;
    if (previousWindow_ != n) WindowSelect(n);
    // Read before the load, whose own outcome is tested through the same value, so that the
    // destructor can give back the error that stood before.
    lastError_ = WInfoError(InfoError::LastError);
    WDialogLoad(resourceId, resourceId, n);
    if (WInfoError(InfoError::LastError) != 0) {
        WMessageBox(0, 3, 1, failureText, "Error");
        return;
    }
    loaded_ = true;
    loadedBefore_ = DialogAlreadyLoaded;
}

GridWindowDialog::~GridWindowDialog() {
    // Closing comes first because it may select and unload the dialog; the error, dialog and
    // window are put back after that, the last two only if they still exist.
    close();
    YYLastErrorSet(lastError_);
    if (previousDialog_ != 0 && findDialogById(previousDialog_)) WDialogSelect(previousDialog_);
    if (WindowTable.frame(previousWindow_)) WindowSelect(previousWindow_);
}

void GridWindowDialog::close() {
    if (!loaded_) return;
    // Cleared before the work, so a second call, such as the destructor's after an early close,
    // does nothing.
    loaded_ = false;
    if (findDialogById(resourceId_)) {
        WDialogSelect(resourceId_);
        if (!loadedBefore_ || afterwards_ == Unload) {
            WDialogUnload();
        } else {
            // Whoever loaded it keeps it, but a semi-modeless show must not stay on the screen
            // holding the other windows' input.
            int error = 0;
            YYDialogHide(-1, error);
        }
    }
}

bool GridWindowDialog::confirmed() const {
    return LastModalButton.dialog == resourceId_ && LastModalButton.value1 == 1;
}

GridDialogRun::GridDialogRun(int n, int focusField) : keep_(MessageEnabled[FieldChanged]) {
    WMessageEnable(FieldChanged, 1);
    YYModalSnapshot(1, n);
    YYDialogRunModal(focusField, DialogSemiModeless, n);
}

GridDialogRun::~GridDialogRun() {
    releaseFreeze();
    restoreFieldChanges();
}

void GridDialogRun::releaseFreeze() {
    if (frozen_) YYModalSnapshot(0, -1);
    frozen_ = false;
}

void GridDialogRun::restoreFieldChanges() {
    if (reporting_) WMessageEnable(FieldChanged, keep_);
    reporting_ = false;
}

int gridDialogNextButton(int id, const std::function<void()>& changed) {
    for (;;) {
        int type = 0;
        MessageRecordType m;
        WMessageGet(type, m);
        // Messages of other windows and dialogs are taken off and dropped here.
        if (m.win != id) continue;
        if (type == FieldChanged && changed) changed();
        else if (type == PushButton) return m.value1;
        else if (type == CloseRequest) return 2;
    }
}
