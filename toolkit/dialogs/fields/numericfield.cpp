#include "toolkit/dialogs/fields/numericfield.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "platform/dialogs/dialoghost.h"
#include "platform/windows/inputblock.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/numericfieldmessage.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/yybeep.h"
#include "toolkit/dialogs/view/dialogview.h"

NumericFieldStateType NumericFieldState;
vl::FixedText<32> DialogRoutineName;

namespace {

constexpr const char* kDefaultFormat = "(G15.5E2)";

// A text without blanks on either side.
std::string stripped(std::string_view s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    return std::string(s.substr(a, s.find_last_not_of(' ') - a + 1));
}

bool isDoubleClass(FieldClass c) { return c == FieldClass::DoubleEdit || c == FieldClass::DoubleSpin; }

// A number its format cannot hold is written in an exponent form, never as asterisks. A field
// the engineer types into shows the number it holds (a typed 0.005 is not shown as "0.01" by
// "(F4.2)", to be read back so by the next store); a read-only one keeps its format's precision.
std::string writeReal(const Field* f, double value, const std::string& format) {
    const bool single = f && (f->cls == FieldClass::RealEdit || f->cls == FieldClass::RealSpin);
    char text[101];
    yydbl2st(value, text, vl::shownFormat(value, format, single, f && !f->readOnly));
    return (stripped(std::string_view(text, strnlen(text, sizeof text))));
}

// A number beyond the integers shows the integer nearest to it (NaN, none: 0).
std::string writeInteger(double value) {
    char text[13];
    const double v = std::isnan(value) ? 0 : std::clamp(std::trunc(value), double{INT_MIN}, double{INT_MAX});
    yyint2st(static_cast<int>(v), text);
    return (stripped(std::string_view(text, strnlen(text, sizeof text))));
}

// The number a spin field steps from: its typed text, 0 when blank; a text the field refuses
// leaves the value it had (a comma never makes another number).
double stepOrigin(const Field& f) {
    double v = 0;
    if (stripped(f.text).empty()) return 0;
    return numericFieldReads(f, f.text, v) ? v : f.record.value;
}

}  // namespace

bool hasRange(const FieldRecord& r) { return r.minimum <= r.maximum; }

int YYDialogRange(int field, double minimum, double maximum) {
    Field* f = YYDialogFindField(field);
    if (!f) return ToolkitError::BadField;
    f->record.minimum = minimum;
    f->record.maximum = maximum;
    return 0;
}

int YYDialogCheckRange(int field, double value) {
    Field* f = YYDialogFindField(field);
    if (!f) return ToolkitError::BadField;
    if (hasRange(f->record) && (value < f->record.minimum || value > f->record.maximum))
        return ToolkitError::FieldValueOutOfRange;
    return 0;
}

std::string YYDialogPutNumber(const Field& f, const std::string& format) {
    if (!stripped(format).empty()) return (stripped(format));
    const bool ownFormat = f.cls == FieldClass::RealEdit || f.cls == FieldClass::RealSpin || isDoubleClass(f.cls);
    if (ownFormat && !f.record.format.empty()) return f.record.format;
    return kDefaultFormat;
}

namespace {

int setSteps(int field, FieldClass cls, double smallStep, double largeStep) {
    Field* f = YYDialogFindField(field);
    if (!f || f->cls != cls) return ToolkitError::BadField;
    f->record.smallStep = smallStep;
    f->record.largeStep = largeStep;
    return 0;
}

}  // namespace

int YYDialogSpinnerStep(int field, double smallStep, double largeStep) {
    return setSteps(field, FieldClass::RealSpin, smallStep, largeStep);
}

int YYDialogDoubleSpinStep(int field, double smallStep, double largeStep) {
    return setSteps(field, FieldClass::DoubleSpin, smallStep, largeStep);
}

int YYDialogIntegerSpinStep(int field, int smallStep, int largeStep, int origin) {
    const int e = setSteps(field, FieldClass::IntegerSpin, smallStep, largeStep == 0 ? smallStep : largeStep);
    if (!e) YYDialogFindField(field)->record.stepOrigin = origin;
    return e;
}

// Like every public field routine, these work only on the dialog the program selected.
void WDialogRangeInteger(int field, std::optional<int> minimum, std::optional<int> maximum) {
    double lo = 1000, hi = -1000;
    if (minimum || maximum) lo = minimum.value_or(-2147483647), hi = maximum.value_or(2147483647);
    runFieldRoutine("WDialogRangeInteger", [&] { return YYDialogRange(field, lo, hi); });
}

void WDialogRangeReal(int field, std::optional<float> minimum, std::optional<float> maximum) {
    constexpr double kLargest = 3.4028234663852886e38;
    double lo = 1000, hi = -1000;
    if (minimum || maximum) lo = minimum ? *minimum : -kLargest, hi = maximum ? *maximum : kLargest;
    runFieldRoutine("WDialogRangeReal", [&] { return YYDialogRange(field, lo, hi); });
}

void WDialogRangeDouble(int field, std::optional<double> minimum, std::optional<double> maximum) {
    constexpr double kLargest = 1.7976931348623157e308;
    double lo = 1000, hi = -1000;
    if (minimum || maximum) lo = minimum.value_or(-kLargest), hi = maximum.value_or(kLargest);
    runFieldRoutine("WDialogRangeDouble", [&] { return YYDialogRange(field, lo, hi); });
}

void WDialogSpinnerStep(int field, float smallStep, std::optional<float> largeStep) {
    runFieldRoutine("WDialogSpinnerStep", [&] { return YYDialogSpinnerStep(field, smallStep, largeStep.value_or(smallStep)); });
}

void yyputnum(int field, std::string_view text, double value, std::string_view format) {
    int error = ToolkitError::NoDialogSelected;
    if (currentDialog() && DialogTable.currentDialogId != 0) {
        error = YYDialogCheckRange(field, value);
        if (!error) error = YYDialogPutString(field, value, std::string(text), std::string(format));
    }
    if (error) YYErrorReport(error, DialogRoutineName.trimmed());
}

void WDialogPutInteger(int field, int value) {
    DialogRoutineName = "WDialogPutInteger";
    yyputnum(field, writeInteger(value), value, "");
}

void WDialogPutReal(int field, float value, std::optional<std::string> format) {
    DialogRoutineName = "WDialogPutReal";
    Field* f = YYDialogFindField(field);
    const std::string used = f ? YYDialogPutNumber(*f, format.value_or("")) : kDefaultFormat;
    yyputnum(field, writeReal(f, value, used), value, used);
}

void WDialogPutDouble(int field, double value, std::optional<std::string> format) {
    DialogRoutineName = "WDialogPutDouble";
    Field* f = YYDialogFindField(field);
    const std::string used = f ? YYDialogPutNumber(*f, format.value_or("")) : kDefaultFormat;
    yyputnum(field, writeReal(f, value, used), value, used);
}

int numericFieldChar(const Field& f, int ch) {
    if (ch < 0x20 || ch == 0x7f) return ch;  // control characters: Backspace, Tab, Enter, Ctrl+C/V/X/Z, Escape
    const int out = numericClassChar(f.cls, ch);
    // A read-only field takes no typing; a character its class refuses still beeps, and the
    // field has nothing to say of what it would take.
    if (f.readOnly) {
        if (!out) YYBeep(1);
        return 0;
    }
    // The text limit: a character that would not replace a selection finds no room.
    const int selected = std::abs(f.selectionEnd - f.selectionStart);
    const bool full = f.record.textLimit > 0 && static_cast<int>(f.text.size()) - selected >= f.record.textLimit;
    if (out && !full) return out;
    YYBeep(1);
    // A text cut at the limit says where it stops (typed on, its end would go unseen).
    if (full) tellAtField(f, textLimitText(f));
    // A character the field does not take stays in the text: dropped, it would leave another
    // number ("0,5" read as 5). The field then refuses to be left with that text.
    return full ? 0 : ch;
}

void numericFieldFocusIn(Field& f) {
    NumericFieldStateType& s = NumericFieldState;
    Dialog* refused = s.returningField ? findDialogById(s.returningDialog) : nullptr;
    const bool returning = refused && refused->field(s.returningField) == &f;
    s.returningDialog = s.returningField = 0;
    f.record.leftByTab = 0;
    // Back in the field whose refused leave waited for a push-button click: the wait ends, and
    // the text it was left with is still to be checked.
    if (Dialog* waiting = s.deferredField ? findDialogById(s.deferredDialog) : nullptr;
        waiting && waiting->field(s.deferredField) == &f) {
        s.deferredDialog = s.deferredField = 0;
        return;
    }
    if (returning) return;  // given back by a refusal: its text is still to be checked
    f.modified = false;
    if (s.valueAccepted) {
        s.valueAccepted = 0;
        s.savedText = f.text.substr(0, NumberTextLength);
        s.savedValue = f.record.value;
    }
}

int YYNumericFieldValidate(Dialog& d, Field& f, Field* to, FocusGoes goes, int flag) {
    NumericFieldStateType& s = NumericFieldState;
    if (s.checking || s.suspended || !isNumericClass(f.cls) || goes == FocusGoes::ToRootWindow) return 0;
    const bool toOther = to != &f;
    s.tabChangeDialog = s.tabChangeField = 0;
    if (toOther) {
        s.deferredDialog = s.deferredField = 0;
        const bool pushButton = to && to->cls == FieldClass::Button && fieldKindCode(to->cls, to->style) == 8 &&
                                !to->style.has(res::Style::OwnerDraw);
        if (!f.record.leftByTab && pushButton && to->id != 1) {
            s.deferredDialog = d.record.dialogId;
            s.deferredField = f.id;
        } else if (to && to->cls == FieldClass::Tab) {
            s.tabChangeDialog = d.record.dialogId;
            s.tabChangeField = f.id;
        }
    }
    bool refuse = false;
    std::optional<double> typed;
    if (f.modified) {
        const std::string text(stripped(f.text.substr(0, NumberTextLength)));
        if (!text.empty()) {
            double v = 0;
            if (numericFieldReads(f, text, v)) refuse = hasRange(f.record) && (v < f.record.minimum || v > f.record.maximum);
            else refuse = toOther || flag != 0;
            if (!refuse) typed = v;
        } else {
            refuse = !f.record.valueMayBeEmpty && f.record.valueDefined && hasRange(f.record);
        }
    }
    if (refuse) {
        if (s.deferredField) return 0;  // the push-button click decides
        s.checking = true;
        if (toOther) YYBeep(2);
        if (f.control) f.control->focusInput();
        if (f.control && !f.control->hasFocus()) {
            // Left for another window: the field is its window's focus again. That window
            // becomes the active one again, unless another program's window or a modal window
            // of the program holds the input; the focus then comes back with it.
            s.returningDialog = d.record.dialogId;
            s.returningField = f.id;
            if (goes == FocusGoes::InProgram && d.host && !plat::inputBlocked(*d.host)) d.host->activateWindow();
        }
        f.selectionStart = 0;
        f.selectionEnd = static_cast<int>(f.text.size());
        if (f.control) f.control->setTextSelection(f.selectionStart, f.selectionEnd);
        f.modified = true;
        // Kept in the field, the user is told why at once: the beep alone leaves the user
        // guessing (and is lost on a desktop without sound).
        if (toOther) tellRefusedValue(d.record.dialogId, f, refusedValueText(f, f.text));
        s.checking = false;
        return 1;
    }
    if (toOther) {
        // The number left in the field is its value: gaining the focus again clears the
        // modified mark, and the field is then read by its value.
        if (typed) f.record.value = *typed, f.record.valueDefined = 1;
        s.deferredDialog = s.deferredField = 0;
        s.tabChangeDialog = s.tabChangeField = 0;
        s.valueAccepted = 1;
        withdrawRefusedValue();
    }
    return 0;
}

void YYSpinStep(Dialog& d, Field& f, int delta) {
    if (!isSpinClass(f.cls) || !f.enabled || f.readOnly) return;  // the arrows of a read-only field are off
    FieldRecord& r = f.record;
    if (f.modified) r.value = stepOrigin(f);
    const double step = delta == 5 || delta == -5 ? r.largeStep : r.smallStep;
    r.value += delta > 0 ? step : -step;
    bool clamped = false;
    if (hasRange(r) && r.value < r.minimum) r.value = r.minimum, clamped = true;
    if (hasRange(r) && r.value > r.maximum) r.value = r.maximum, clamped = true;
    if (f.cls == FieldClass::IntegerSpin) {
        r.value = std::trunc(r.value);
        // A step that truncates to 0 does no snapping.
        const long long k = static_cast<long long>(step);
        if (!clamped && k != 0) {
            const long long v = static_cast<long long>(r.value) - r.stepOrigin;
            r.value = static_cast<double>(r.stepOrigin + v / k * k);
        }
        f.text = writeInteger(r.value);
    } else {
        f.text = writeReal(&f, r.value, r.format.empty() ? kDefaultFormat : r.format);
    }
    f.modified = false;
    r.valueDefined = 1;
    f.selectionStart = f.selectionEnd = static_cast<int>(f.text.size());
    mirrorField(d, f);
}
