/*
 * Loads a dialog for a grid window for the lifetime of one object. The constructor notes the
 * current dialog, window and last error before it selects the window and loads; the destructor
 * puts them back, also after a failed load.
 */
#include "toolkit/dialogs/grid/gridwindowdialog.h"

#include "toolkit/base/errorreport.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windowselect.h"
#include "toolkit/core/windowtable.h"
#include "toolkit/core/winfodialog.h"
#include "toolkit/dialogs/dialogtable.h"
#include "toolkit/dialogs/wdialog.h"

GridWindowDialog::GridWindowDialog(int n, int resourceId, std::string_view failureText) : resourceId_(resourceId) {
    previousDialog_ = currentDialog() ? DialogTable.currentDialogId : 0;
    previousWindow_ = WindowTable.currentWindow;
    if (previousWindow_ != n) WindowSelect(n);
    lastError_ = WInfoError(1);
    WDialogLoad(resourceId, resourceId, n);
    if (WInfoError(1) != 0) {
        WMessageBox(0, 3, 1, failureText, "Error");
        return;
    }
    loaded_ = true;
    // A dialog that was loaded before is not this object's to unload.
    loadedBefore_ = DialogAlreadyLoaded;
}

GridWindowDialog::~GridWindowDialog() {
    // Looked up again, as the dialog may have been unloaded in the meantime.
    if (loaded_ && !loadedBefore_ && findDialogById(resourceId_)) {
        WDialogSelect(resourceId_);
        WDialogUnload();
    }
    // Set after the unload, so an error from unloading does not replace the saved one.
    YYLastErrorSet(lastError_);
    if (previousDialog_ != 0 && findDialogById(previousDialog_)) WDialogSelect(previousDialog_);
    if (WindowTable.frame(previousWindow_)) WindowSelect(previousWindow_);
}

bool GridWindowDialog::confirmed() const {
    return LastModalButton.dialog == resourceId_ && LastModalButton.value1 == 1;
}
