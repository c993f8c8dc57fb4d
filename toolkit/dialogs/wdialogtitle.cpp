/*
 * Sets the caption of the current dialog's host, reporting error 1005 without a current dialog; a
 * dialog without a host is skipped silently.
 */
#include "toolkit/dialogs/wdialogtitle.h"

#include <string>

#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/dialogs/dialogtable.h"
#include "platform/dialoghost.h"

void WDialogTitle(std::string_view title) {
    Dialog* d = currentDialog();
    if (!d || DialogTable.currentDialogId == 0) {
        YYErrorReport(1005, "WDialogTitle");
        return;
    }
    if (d->host) d->host->setCaption(std::string(title));
}
