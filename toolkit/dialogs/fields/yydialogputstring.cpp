// Texts and numbers in and out of fields: the common put, the number read, texts and their
// selection.
#include <cmath>

#include "platform/dialogs/dialoghost.h"
#include "toolkit/base/stringtonumber.h"
#include "toolkit/base/toolkiterror.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/fields/numericfieldmessage.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/view/dialogview.h"

Field* YYDialogFindField(int field) {
    Dialog* d = currentDialog();
    return d ? d->field(field) : nullptr;
}

bool isEditLikeField(const Field& f) { return f.cls == FieldClass::Edit || isNumericClass(f.cls); }
bool isAutoCheckBox(const Field& f) {
    return f.cls == FieldClass::Button && f.style.has(res::Style::AutoCheck) && fieldKindCode(f.cls, f.style) == 9;
}
bool isAutoRadio(const Field& f) {
    return f.cls == FieldClass::Button && f.style.has(res::Style::AutoRadio) && fieldKindCode(f.cls, f.style) == 10;
}

int YYDialogPutString(int field, double value, const std::string& text, const std::string& format) {
    Dialog* d = currentDialog();
    Field* f = YYDialogFindField(field);
    if (!f) return ToolkitError::BadField;
    // The model changes and the view follows; nothing here raises a field event, so the
    // change-report flag needs no saving around it.
    f->text = text;
    f->record.value = value;
    if (value == 0) {
        double v = 0;
        int ok = 0;
        yyst2dblchk(v, ok, text);
        if (ok) f->record.value = v;
    }
    f->record.valueDefined = text.find_first_not_of(' ') != std::string::npos ? 1 : 0;
    f->record.format = format;
    if (isEditLikeField(*f)) {
        f->modified = false;
        f->selectionStart = f->selectionEnd = 0;
    }
    mirrorField(*d, *f);
    repaintFieldNow(*f);
    return 0;
}

int YYDialogGetNumber(int field, double& value) {
    Field* f = YYDialogFindField(field);
    if (!f) return ToolkitError::BadField;
    const std::string text = f->text.substr(0, NumberTextLength);
    if (text.find_first_not_of(' ') == std::string::npos) return ToolkitError::FieldValueUndefined;
    // A numeric field is read by its value until a number it takes is typed: a text it refuses
    // (a comma, 1E999, a number outside its range) never becomes another number.
    if (isNumericClass(f->cls)) {
        double typed = 0;
        const bool takes = f->modified && numericFieldReads(*f, text, typed) && YYDialogCheckRange(field, typed) == 0;
        value = takes ? typed : f->record.value;
        return 0;
    }
    value = 0;
    yyst2dbl(value, text);
    return 0;
}

int YYDialogGetString(int field, std::string& text) {
    Field* f = YYDialogFindField(field);
    if (!f) return ToolkitError::BadField;
    text = f->text;
    return 0;
}

int YYDialogGetStringLength(int field, int& length) {
    Field* f = YYDialogFindField(field);
    if (!f) return ToolkitError::BadField;
    length = static_cast<int>(f->text.size());
    return 0;
}

int YYDialogGetSelection(int field, int& start, int& end) {
    Field* f = YYDialogFindField(field);
    if (!f || !isEditLikeField(*f)) return ToolkitError::BadField;
    start = std::min(f->selectionStart, f->selectionEnd) + 1;
    end = std::max(f->selectionStart, f->selectionEnd) + 1;
    return 0;
}

int YYDialogSetSelection(int field, int start, int end) {
    Field* f = YYDialogFindField(field);
    if (!f || !isEditLikeField(*f)) return ToolkitError::BadField;
    const int n = static_cast<int>(f->text.size());
    // Positions past the text end at its end, as the edit control takes them.
    const auto clamp = [n](int p) { return p < 0 || p > n ? n : p; };
    f->selectionStart = clamp(start - 1);
    f->selectionEnd = clamp(end - 1);
    if (f->control) f->control->setTextSelection(f->selectionStart, f->selectionEnd);
    return 0;
}
