// YYDialogFieldState: a field enabled, disabled, shown or hidden.
#include "platform/dialogs/dialoghost.h"
#include "toolkit/base/toolkiterror.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/grid/model/gridbuild.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/view/dialogview.h"

namespace {

// Whether the dialog or one it sits in can be resized.
bool resizableChain(const Dialog* d) {
    for (; d; d = d->parent ? d->parent : pageOwner(*d))
        if (d->record.stretchField) return true;
    return false;
}

bool outsideClient(const Dialog& d, const Field& f) {
    const plat::Rect& g = f.geometry;  // a spin field's arrows lie inside its own rectangle
    return g.x >= d.width || g.y >= d.height || g.x + g.width <= 0 || g.y + g.height <= 0;
}

}  // namespace

int YYDialogFieldState(int field, int state) {
    Dialog* d = currentDialog();
    Field* f = YYDialogFindField(field);
    if (!f) return ToolkitError::BadField;
    f->record.state = state;
    if (outsideClient(*d, *f) && !resizableChain(d)) return 0;
    YYFieldSetState(*d, *f, state);
    return 0;
}

void YYFieldSetState(Dialog& dialog, Field& field, int state) {
    // States are 0 to 3: any other is only recorded, the field keeps its look.
    if (state < 0 || state > 3) return;
    Dialog* d = &dialog;
    Field* f = &field;
    const bool editLike = isEditLikeField(*f);
    const bool hadFocus = f->control && f->control->hasFocus();
    // A tab control is only hidden: it keeps whether it was enabled.
    if (!(f->cls == FieldClass::Tab && state == 3))
        f->enabled = state == 1 || (state == 2 && (editLike || f->cls == FieldClass::Grid));
    f->visible = state != 3;
    // A grid's read-only style is set by state 2 and cleared by state 1 only; disabling or
    // hiding it leaves the style as it was.
    if (editLike || (f->cls == FieldClass::Grid && (state == 1 || state == 2))) f->readOnly = state == 2;
    if (GridRecord* g = gridOf(*f)) gridFollowFieldState(*g, f->enabled, f->readOnly);
    mirrorField(*d, *f);
    if (hadFocus && (!f->enabled || !f->visible)) {
        // The field is no longer the one the focus comes back to; it stays the field last used.
        if (d->record.lastNotifyingField == f->id) d->record.lastNotifyingField = 0;
        if (d->record.combinedWindow) d->record.combinedWindow->setFocus();
        else if (d->host) d->host->setFocus();
    }
    // A hidden tab control hides the dialog of its current page with it.
    if (f->cls == FieldClass::Tab && f->current >= 1 && f->current <= static_cast<int>(f->tabItems.size()))
        if (Dialog* page = findDialogById(f->tabItems[static_cast<std::size_t>(f->current - 1)].pageId);
            page && state == 3)
            hideDialogView(*page);
}
