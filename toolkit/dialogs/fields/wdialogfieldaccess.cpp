// The public field routines: each checks that a dialog is selected, calls its window-layer
// operation and reports a failure under its own name.
#include <cmath>

#include "toolkit/base/errorreport.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/table/dialogtable.h"

// Adapts the public argument forms to the window layer: text going in is trimmed, text coming out
// is padded to the caller's span, and optional arguments get their defaults before the call. Each
// routine wraps its operation in a lambda that returns an error number, and that number goes to
// runFieldRoutine with the routine's name. The getters fill the caller's variables inside the
// lambda, so an undefined value is both stored and reported as an error.
int DialogUndefinedInteger = 0;

// This value is separate from UndefinedValues.integer, which the getters below store;
// YYTrackbarRead gives it for a missing selection range.
void YYDialogUndefinedInteger(int value) { DialogUndefinedInteger = value; }

namespace {

// The lambdas capture their routine's parameters by reference, so op is usable only until that
// routine returns. Its result must be the error number, 0 for success.
template <class Op>
void run(const char* routine, Op op) { runFieldRoutine(routine, op); }

}  // namespace

void WDialogPutString(int field, std::string_view text) {
    run("WDialogPutString", [&] { return YYDialogPutString(field, 0, std::string(vl::trimmed(text)), ""); });
}

void WDialogGetString(int field, std::span<char> text) {
    run("WDialogGetString", [&] {
        std::string s;
        const int e = YYDialogGetString(field, s);
        // On an error an empty text is copied, so the caller does not mistake its old contents for
        // the field's.
        vl::padCopy(e ? std::string_view() : std::string_view(s), text);
        return e;
    });
}

void WDialogGetStringLength(int field, int& length) {
    run("WDialogGetStringLength", [&] { return YYDialogGetStringLength(field, length); });
}

void WDialogPutCheckBox(int field, int state) {
    run("WDialogPutCheckBox", [&] { return YYDialogPutCheckBox(field, state); });
}

void WDialogGetCheckBox(int field, int& state) {
    run("WDialogGetCheckBox", [&] { return YYDialogGetCheckBox(field, state); });
}

void WDialogPutRadioButton(int field) {
    run("WDialogPutRadioButton", [&] { return YYDialogPutRadioButton(field); });
}

void WDialogGetRadioButton(int field, int* position, int* identifier) {
    run("WDialogGetRadioButton", [&] {
        int p = 0, id = 0;
        const int e = YYDialogGetRadioButton(field, p, id);
        if (e == ToolkitError::FieldValueUndefined) p = id = UndefinedValues.integer;
        // An undefined choice still reaches the caller, while other errors leave both variables as
        // they were. Either pointer may be null when that answer is not wanted.
        if (e == 0 || e == ToolkitError::FieldValueUndefined) {
            if (position) *position = p;
            if (identifier) *identifier = id;
        }
        return e;
    });
}

namespace {

// A number read from the field, converted; an empty field gives the undefined value.
template <class T, class Convert>
void getNumber(const char* routine, int field, T& value, T undefined, Convert convert) {
    run(routine, [&] {
        double v = 0;
        const int e = YYDialogGetNumber(field, v);
        // The undefined value is stored and the error still returned; after other errors the
        // caller's value is unchanged.
        if (e == ToolkitError::FieldValueUndefined) value = undefined;
        else if (e == 0) value = convert(v);
        return e;
    });
}

}  // namespace

void WDialogGetInteger(int field, int& value) {
    // Truncated toward zero; beyond the integers, the largest of them.
    getNumber("WDialogGetInteger", field, value, UndefinedValues.integer, [](double v) {
        // The range is tested before the cast, because converting a double outside int is
        // undefined. 2147483647.9 passes and gives 2147483647; 3e9 fails and gives the same. -3e9
        // gives -2147483647, one above the lowest int, though -2147483648 itself passes.
        return v > -2147483649.0 && v < 2147483648.0 ? static_cast<int>(std::trunc(v)) : v < 0 ? -2147483647 : 2147483647;
    });
}

void WDialogGetReal(int field, float& value) {
    getNumber("WDialogGetReal", field, value, UndefinedValues.real, [](double v) { return static_cast<float>(v); });
}

void WDialogGetDouble(int field, double& value) {
    getNumber("WDialogGetDouble", field, value, UndefinedValues.dbl, [](double v) { return v; });
}

void WDialogFieldState(int field, int state) {
    run("WDialogFieldState", [&] { return YYDialogFieldState(field, state); });
}

void WDialogFieldOptions(int field, int code, int value) {
    run("WDialogFieldOptions", [&] { return YYDialogFieldOptions(field, code, value); });
}

void WDialogClearField(int field) {
    run("WDialogClearField", [&] { return YYDialogClearField(field); });
}

void WDialogSetField(int field, std::optional<int> caret) {
    // The caret counts from 1 here and from 0 below: 5 is passed as 4, and an omitted caret, like
    // 0, as -1.
    run("WDialogSetField", [&] { return YYDialogSetField(field, caret.value_or(0) - 1); });
}
