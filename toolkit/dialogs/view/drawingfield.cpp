#include "toolkit/dialogs/view/drawingfield.h"

#include "platform/dialogs/dialoghost.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

// The view of field `field` of the dialog (0: the dialog's own window), nullptr without one.
plat::Widget* viewOf(Dialog& d, int field) {
    if (field == 0) return d.host.get();
    Field* f = d.field(field);
    return f ? f->control : nullptr;
}

}  // namespace

DrawingField YYDialogDrawingField(int slot, int field) {
    Dialog* d = dialogAtSlot(slot);
    if (!d || !d->host || !viewOf(*d, field)) return {};
    DrawingField out;
    if (field == 0) {
        out.surface = &d->host->drawingImage();
        d->record.drawnOn = 1;
    } else {
        Field& f = *d->field(field);
        out.surface = &f.control->drawingImage();
        f.record.drawable = 1;
    }
    // Found again by ids each time: the field may be gone by then.
    const int dialogId = d->record.dialogId;
    out.show = [dialogId, field](const plat::Rect& area) {
        Dialog* d = findDialogById(dialogId);
        if (!d || !d->host) return;
        if (field == 0) d->host->showDrawing(area);
        else if (Field* f = d->field(field); f && f->control) f->control->showDrawing(area);
    };
    return out;
}

void YYDialogDrawableRelease(const Dialog& d) {
    if (!CurrentDrawable.context || !d.host) return;
    bool mine = CurrentDrawable.context == d.host->drawnImage();
    for (const Field& f : d.fields)
        if (f.control && CurrentDrawable.context == f.control->drawnImage()) mine = true;
    if (!mine) return;
    CurrentDrawable.context = nullptr;
    CurrentDrawable.contextKind = 0;
}

void YYDrawingFieldMessage(const FieldEvent& e) {
    Dialog* d = findDialogById(e.dialogId);
    if (!d) return;
    plat::Widget* view = viewOf(*d, e.field);
    const int button = d->record.mouseButton;
    switch (e.kind) {
        case FieldEventKind::MouseDown: case FieldEventKind::Wheel:
            YYMessageTranslate(104, button, static_cast<int>(e.buttons), e.x, e.y, e.dialogId, e.field, e.modifiers);
            return;
        case FieldEventKind::MouseUp:
            YYMessageTranslate(105, button, static_cast<int>(e.buttons), e.x, e.y, e.dialogId, e.field, e.modifiers);
            return;
        case FieldEventKind::MouseDoubleClick:
            // On a drawing field a double click is a second press while the program does not ask
            // for double clicks; the dialog's own surface always tells it as a double click.
            YYMessageTranslate(e.field == 0 || MessageEnabled[MouseDoubleClick] ? 116 : 104, button, static_cast<int>(e.buttons), e.x,
                               e.y, e.dialogId, e.field, e.modifiers);
            return;
        case FieldEventKind::MouseMove:
            YYMessageTranslate(106, 0, static_cast<int>(e.buttons), e.x, e.y, e.dialogId, e.field, e.modifiers);
            return;
        case FieldEventKind::Paint:
            YYMessageTranslate(107, -1, -1, -1, -1, e.dialogId, e.field);
            return;
        case FieldEventKind::Resize:
            YYMessageTranslate(108, view && view->isVisible() ? 1 : 0, 0, e.width, e.height, e.dialogId, e.field);
            return;
        default:
            return;
    }
}
