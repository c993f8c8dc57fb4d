/*
 * Answers numeric queries about whichever dialog is current and converts between its font-based
 * units and pixels. Except for the free-place count, the queries need a dialog with a host; the
 * conversions need only its template, whose font sets the scale.
 */
#include "toolkit/dialogs/table/yydialoginfo.h"

#include "platform/dialogs/dialoghost.h"
#include "platform/drawing/fonts.h"
#include "toolkit/core/desktop/winfoscreen.h"
#include "toolkit/dialogs/fields/fieldpreparation.h"
#include "toolkit/dialogs/table/dialogtable.h"

int YYDialogInfo(int code) {
    // The table's free places need no selected dialog: answered 0 without one, a caller would
    // think the table full.
    if (code == 11) return kMaxDialogs - dialogCount();
    const Dialog* d = currentDialog();
    if (!d || !d->host) return 0;
    const plat::Point origin = d->host->mapToGlobal({0, 0});
    switch (code) {
        case 10:
            // The order matters: a combined dialog is also a child, so it must be told apart
            // before the parent and page tests.
            if (!d->isChild()) return 1;
            if (d->record.combinedWindow) return 4;
            return d->parent || pageOwner(*d) ? 3 : 2;
        case 12: return d->host->clientRect().width;
        case 13: return d->host->clientRect().height;
        case 14: return d->record.stretchField != 0 ? 1 : 0;
        case 16: return origin.x;
        case 17: return origin.y;
        case 18: return YYWindowMonitor(d->host.get()) + 1;
        default: return 0;
    }
}

namespace {

// The current dialog's units as pixels: the rectangle (0, 0)-(x, y) mapped through its font.
bool mapUnits(int x, int y, int& px, int& py) {
    const Dialog* d = currentDialog();
    // Zeroed before the test, so callers may ignore the result and still hand back 0, 0.
    px = py = 0;
    if (!d || !d->templ) return false;
    const plat::PixelRect r = plat::dialogUnitsToPixels(plat::dialogBaseUnits(dialogFont(*d->templ)), 0, 0, x, y);
    px = r.width;
    py = r.height;
    return true;
}

}  // namespace

void YYDialogUnitsToPixels(int x, int y, int& px, int& py) { mapUnits(x, y, px, py); }

void YYDialogPixelsToUnits(int px, int py, int& x, int& y) {
    int four = 0, eight = 0;
    x = y = 0;
    if (!mapUnits(4, 8, four, eight)) return;
    // Multiplying first keeps precision: with 4 units spanning 7 pixels, 100 pixels give 400 / 7 =
    // 57, while dividing first would give 56.
    if (four > 0) x = px * 4 / four;
    if (eight > 0) y = py * 8 / eight;
}
