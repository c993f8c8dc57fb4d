/*
 * Keeps each field's own cursor number in its record, -1 for none, and passes it on to the
 * control. The record is written before showFieldCursor runs, because that function reads the
 * number from there and returns early while the field has no control.
 */
#include "toolkit/dialogs/fields/fieldcursors.h"

#include "platform/cursor.h"
#include "resources/resources.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

Field* fieldOf(int dialogNumber, int field) {
    Dialog* d = findDialogById(dialogNumber);
    return d ? d->field(field) : nullptr;
}

}  // namespace

void showFieldCursor(Field& f) {
    if (!f.control) return;
    const int shape = f.record.cursorShape;
    if (plat::widgetCursor(*f.control) == shape) return;
    // Numbers below plat::kSystemCursorCount go down alone; from that count upward the cursor
    // itself is fetched from the resources.
    plat::setWidgetCursor(*f.control, shape, shape >= plat::kSystemCursorCount ? res::findCursor(shape) : nullptr);
}

void setFieldCursor(int dialogNumber, int field, int shape) {
    Field* f = fieldOf(dialogNumber, field);
    if (!f) return;
    f->record.cursorShape = shape < 0 ? -1 : shape;
    showFieldCursor(*f);
}

int fieldCursor(int dialogNumber, int field) {
    const Field* f = fieldOf(dialogNumber, field);
    return f ? f->record.cursorShape : -1;
}

void clearFieldCursors() {
    for (int s = 1; s <= dialogCount(); ++s)
        for (Field& f : dialogAtSlot(s)->fields) {
            if (f.cls == FieldClass::UpDown || f.cls == FieldClass::ScrollBar) continue;
            f.record.cursorShape = -1;
            showFieldCursor(f);
        }
}
