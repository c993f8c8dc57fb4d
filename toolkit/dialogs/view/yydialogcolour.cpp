/*
 * Stores a field's two colour entries and works out from them what the field is drawn with.
 * YYDialogColour writes the entries and mirrors the field; fieldColours resolves them on each
 * call, and drawnBackground narrows the result to one platform value. The resolved colours are not
 * stored, so a change of the read-only or enabled state counts from the next call.
 */
#include "toolkit/dialogs/view/yydialogcolour.h"

#include "platform/desktop/desktop.h"
#include "toolkit/base/toolkiterror.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/view/dialogview.h"

namespace {

// Which control-colour request the field's control makes: 0 button, 1 static, 2 edit or list.
int requestOf(const Field& f) {
    if (f.cls == FieldClass::Button) return fieldKindCode(f.cls, f.style) == 8 ? 0 : 1;
    if (f.cls == FieldClass::Static) return 1;
    if (f.cls == FieldClass::Edit || isNumericClass(f.cls)) return f.readOnly || !f.enabled ? 1 : 2;
    return 2;
}

}  // namespace

void YYFieldSetColours(Field& f, int foreground, int background) {
    if (foreground != -2) f.record.foreground = foreground;
    if (background != -2) f.record.background = background;
}

void YYDialogColour(int fieldId, int foreground, int background, int& error) {
    error = 0;
    Dialog* d = currentDialog();
    Field* f = d ? d->field(fieldId) : nullptr;
    if (!f) {
        error = ToolkitError::BadField;
        return;
    }
    YYFieldSetColours(*f, foreground, background);
    mirrorField(*d, *f);
}

FieldColours fieldColours(const Field& f) {
    FieldColours c;
    const int fg = f.record.foreground, bg = f.record.background;
    if (f.cls == FieldClass::TreeView || (fg == -1 && bg == -1)) return c;
    // One entry is enough to leave the defaults: with foreground 255 and background -1, a push
    // button gets ButtonFace behind its text.
    c.defaults = false;
    const int request = requestOf(f);
    if (fg != -1) c.text = fg;
    else c.textSystem = request == 0 ? SystemColour::ButtonText : SystemColour::WindowText;
    if (bg != -1) c.background = bg;
    else c.backgroundSystem = request == 2 ? SystemColour::Window : SystemColour::ButtonFace;
    return c;
}

int drawnBackground(const Field& f) {
    const FieldColours c = fieldColours(f);
    if (c.defaults || c.background != -1) return c.background;
    const bool edit = f.cls == FieldClass::Edit || isNumericClass(f.cls);
    // With only a foreground set, a read-only edit makes request 1 and gets the Button colour; an
    // enabled, writable one makes request 2 and gives -1.
    return edit && c.backgroundSystem == SystemColour::ButtonFace ? plat::systemColour(plat::SystemColour::Button) : -1;
}
