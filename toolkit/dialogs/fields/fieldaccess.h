#pragma once
// Field access: the program fills its dialogs and reads them back one field of the current
// dialog at a time. Public routines report a failure under their own name; window-layer
// routines (YY) return the error number, 0 for success.
#include <optional>
#include <span>
#include <utility>
#include <string>

#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/dialogs/table/dialogrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"

// A public field routine: runs its window-layer operation when a dialog is selected
// (NoDialogSelected otherwise) and reports the error under the routine's name.
template <class Op>
void runFieldRoutine(const char* routine, Op op) {
    const int error = currentDialog() && DialogTable.currentDialogId != 0 ? op() : ToolkitError::NoDialogSelected;
    if (error) YYErrorReport(error, routine);
}

// Texts are fixed-length and blank-padded on the public side.
void WDialogPutString(int field, std::string_view text);
void WDialogGetString(int field, std::span<char> text);
void WDialogGetStringLength(int field, int& length);
void WDialogPutCheckBox(int field, int state);
void WDialogGetCheckBox(int field, int& state);
void WDialogPutRadioButton(int field);
void WDialogGetRadioButton(int field, int* position = nullptr, int* identifier = nullptr);
void WDialogGetInteger(int field, int& value);
void WDialogGetReal(int field, float& value);
void WDialogGetDouble(int field, double& value);
void WDialogFieldState(int field, int state);
void WDialogFieldOptions(int field, int code, int value);
void WDialogClearField(int field);
void WDialogSetField(int field, std::optional<int> caret = std::nullopt);

// Window layer.
Field* YYDialogFindField(int field);  // in the current dialog, nullptr none
bool isEditLikeField(const Field& f);
bool isAutoCheckBox(const Field& f);
bool isAutoRadio(const Field& f);
int YYDialogPutString(int field, double value, const std::string& text, const std::string& format);
int YYDialogGetNumber(int field, double& value);
int YYDialogGetString(int field, std::string& text);
int YYDialogGetStringLength(int field, int& length);
int YYDialogPutCheckBox(int field, int state);
int YYDialogGetCheckBox(int field, int& state);
int YYDialogPutRadioButton(int field);
int YYDialogGetRadioButton(int field, int& position, int& identifier);
int YYDialogFieldState(int field, int state);
// Shows the state on the field (0 disabled, 1 enabled, 2 read-only, 3 hidden) without recording
// it: fixed dialogs hide the fields their client area no longer holds this way.
void YYFieldSetState(Dialog& d, Field& f, int state);
// 1 when the field (with its up-down) lies wholly inside the rectangle, 2 partly, 0 outside.
int YYFieldInRect(const Field& f, const plat::Rect& r);
int YYDialogFieldOptions(int field, int code, int value);
int YYDialogClearField(int field);
int YYDialogSetField(int field, int caret);
// The text selection of edit-like fields, positions counted from 1.
int YYDialogGetSelection(int field, int& start, int& end);
int YYDialogSetSelection(int field, int start, int end);

// The indexes in d.fields of the first and last field of the radio group of f.
std::pair<std::size_t, std::size_t> radioGroupOf(const Dialog& d, const Field& f);
// The first and last field of a radio button's group in the current dialog (0, 0 when the
// field is no radio button).
void YYRadioGroupRange(int field, int& first, int& last);
// Presses the default button of the outermost dialog that holds the field.
void YYDialogPressDefault(Dialog& d);

// The undefined integer of the window layer: 0 until WUndefinedValues hands it over.
extern int DialogUndefinedInteger;
void YYDialogUndefinedInteger(int value);
