/*
 * Answers numeric questions about the current dialog by code. Code 11, the dialog places still
 * free, needs no dialog; the others give 0 without a current dialog and its host.
 */
#include "toolkit/dialogs/yydialoginfo.h"

#include "platform/dialoghost.h"
#include "toolkit/core/windowselect.h"
#include "toolkit/dialogs/dialogtable.h"

int YYDialogInfo(int code) {
    if (code == 11) return kMaxDialogs - dialogCount();
    const Dialog* d = currentDialog();
    if (!d || !d->host) return 0;
    const plat::Point origin = d->host->mapToGlobal({0, 0});
    switch (code) {
        case 10:
            // The order decides: a child combined with a window gives 4 even if it has a parent
            // too.
            if (!d->isChild()) return 1;
            if (d->record.combinedWindow) return 4;
            return d->parent || pageOwner(*d) ? 3 : 2;
        case 12: return d->host->clientRect().width;
        case 13: return d->host->clientRect().height;
        case 14: return d->record.stretchField != 0 ? 1 : 0;
        case 16: return origin.x;
        case 17: return origin.y;
        case 18: return YYMonitorOfPoint(origin.x, origin.y);
        default: return 0;
    }
}
