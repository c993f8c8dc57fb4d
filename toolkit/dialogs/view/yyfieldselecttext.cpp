/*
 * Works out the selection in the field's record first and then hands it to the control, so a field
 * that has no control yet still keeps the offsets.
 */
#include "toolkit/dialogs/view/yyfieldselecttext.h"

#include "platform/dialoghost.h"

void YYFieldSelectText(Field& f) {
    const bool multiLine = f.cls == FieldClass::Edit && f.style.has(res::Style::Multiline);
    if ((f.cls == FieldClass::Edit && !multiLine) || isNumericClass(f.cls)) {
        f.selectionStart = 0;
        f.selectionEnd = static_cast<int>(f.text.size());
    } else if (multiLine || f.cls == FieldClass::ComboBox) {
        f.selectionStart = f.selectionEnd = f.selectionEnd;
    } else {
        return;
    }
    if (f.control) f.control->setTextSelection(f.selectionStart, f.selectionEnd);
}
