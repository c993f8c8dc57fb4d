// WDialogSelect: making a loaded dialog the current one.
#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

// Finds a loaded dialog by its id and makes it current. The lookup comes before any change, so an
// unknown id is reported and the earlier dialog stays current. Only the public routine goes on to
// selectDialogOnBothSides.
void YYDialogSelect(int dialogId, int& error) {
    error = 0;
    Dialog* d = findDialogById(dialogId);
    if (!d) {
        error = ToolkitError::DialogNotSelectable;
        return;
    }
    setCurrentDialog(d);
}

void WDialogSelect(int dialogId) {
    int error = 0;
    YYDialogSelect(dialogId, error);
    if (error) {
        YYErrorReport(error, "WDialogSelect");
        return;
    }
    selectDialogOnBothSides(dialogId);
}
