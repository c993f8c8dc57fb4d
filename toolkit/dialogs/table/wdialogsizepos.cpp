// WDialogSizePos and WDialogSize: the size and position of the current dialog.
#include <algorithm>

#include "platform/drawing/fonts.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/fieldpreparation.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/modalstate.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/table/yydialoginfo.h"
#include "toolkit/dialogs/view/dialogevents.h"
#include "toolkit/dialogs/view/dialogview.h"

namespace {

constexpr int kKeep = kDialogPositionNotGiven;

// An up-down standing beside a field is a field of its own and leaves or comes back by itself; a
// spin field's arrows lie inside its rectangle.
bool clipped(const Field& f) { return f.cls != FieldClass::ScrollBar; }

}  // namespace

int YYFieldInRect(const Field& f, const plat::Rect& r) {
    const plat::Rect& g = f.geometry;  // a spin field's arrows lie inside its own rectangle
    const bool inside = g.x >= r.x && g.y >= r.y && g.x + g.width <= r.x + r.width && g.y + g.height <= r.y + r.height;
    if (inside) return 1;
    const bool apart = g.x >= r.x + r.width || g.y >= r.y + r.height || g.x + g.width <= r.x || g.y + g.height <= r.y;
    return apart ? 0 : 2;
}

void YYDialogSizePos(int width, int height, int x, int y, int units, int& error) {
    error = 0;
    Dialog* d = currentDialog();
    if (!d || !d->host) {
        error = ToolkitError::NoDialogSelected;
        return;
    }
    if (d->record.combinedWindow) {
        error = ToolkitError::DialogHasWindow;
        return;
    }
    int w = width, h = height;
    if (!units) YYDialogUnitsToPixels(std::max(0, width), std::max(0, height), w, h);
    if (width <= 0) w = d->width;
    if (height <= 0) h = d->height;
    const plat::Rect before{0, 0, d->width, d->height}, after{0, 0, w, h};
    const bool fixed = d->record.stretchField == 0;
    if (fixed) {
        // Fields that no longer fit are hidden; their recorded state stays for their return.
        for (Field& f : d->fields) {
            if (!clipped(f) || YYFieldInRect(f, before) != 1 || YYFieldInRect(f, after) == 1) continue;
            const bool hadFocus = f.control && f.control->hasFocus();
            YYFieldSetState(*d, f, 3);
            if (hadFocus)
                if (Field* next = nextTabStop(*d, &f, false)) focusField(*d, *next);
        }
    }
    d->record.minWidth = std::min(d->record.minWidth ? d->record.minWidth : w, w);
    d->record.minHeight = std::min(d->record.minHeight ? d->record.minHeight : h, h);
    d->host->setMinimumClientSize(d->record.minWidth, d->record.minHeight);
    const plat::Rect g = dialogViewGeometry(*d);
    d->host->setFixedClientSize(w, h);
    // A move needs both coordinates: with either left out the dialog stays where it is.
    const bool move = x != kKeep && y != kKeep;
    placeDialogView(*d, move ? x : g.x, move ? y : g.y, w, h);
    d->width = w;
    d->height = h;
    if (fixed)
        for (Field& f : d->fields)
            if (clipped(f) && YYFieldInRect(f, before) != 1 && YYFieldInRect(f, after) == 1)
                YYFieldSetState(*d, f, f.record.state);
}

void WDialogSizePos(std::optional<int> width, std::optional<int> height, std::optional<int> x, std::optional<int> y,
                    std::optional<int> units) {
    Dialog* d = currentDialog();
    if (!d || DialogTable.currentDialogId == 0) {
        YYErrorReport(ToolkitError::NoDialogSelected, "WDialogSizePos");
        return;
    }
    const ParentWindowCurrent parentCurrent;
    int px = 0, py = 0;
    YYDialogPositionPixels(d->isChild(), x, y, px, py);
    int error = 0;
    YYDialogSizePos(width.value_or(0), height.value_or(0), px, py, units.value_or(0), error);
    if (error) YYErrorReport(error, "WDialogSizePos");
}

void WDialogSize(int width, int height, std::optional<int> units) {
    WDialogSizePos(width, height, std::nullopt, std::nullopt, units);
}
