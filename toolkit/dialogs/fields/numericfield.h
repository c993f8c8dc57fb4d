#pragma once
// Numeric fields: ranges, spin steps, the characters they take, and the check made when one is
// left. The global state is one set for the whole program.
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/base/fixedtext.h"
#include "toolkit/dialogs/table/dialogrecord.h"

struct NumericFieldStateType {
    // Fields named by dialog and field id, so that an unloaded dialog leaves nothing dangling.
    int deferredDialog = 0, deferredField = 0;    // left for a push button: the click decides
    int tabChangeDialog = 0, tabChangeField = 0;  // left for a tab control
    int valueAccepted = 1;          // a leave was accepted (set from the start: the root window is open)
    std::string savedText;          // restore point: the field that gained the focus after it
    double savedValue = 0;
    bool checking = false;          // the check is running
    bool suspended = false;         // the grid holds the check around its own focus changes
    // Refused for another window: the field is its window's focus again, and the focus comes
    // back with that window, which is no gain of the focus.
    int returningDialog = 0, returningField = 0;
};
extern NumericFieldStateType NumericFieldState;

// Ranges (every field has a record): both limits absent, no range; one absent, the type's limit.
void WDialogRangeInteger(int field, std::optional<int> minimum = std::nullopt, std::optional<int> maximum = std::nullopt);
void WDialogRangeReal(int field, std::optional<float> minimum = std::nullopt, std::optional<float> maximum = std::nullopt);
void WDialogRangeDouble(int field, std::optional<double> minimum = std::nullopt, std::optional<double> maximum = std::nullopt);
// REALSPIN fields only: the small and large steps (absent: the small step).
void WDialogSpinnerStep(int field, float smallStep, std::optional<float> largeStep = std::nullopt);

void WDialogPutInteger(int field, int value);
void WDialogPutReal(int field, float value, std::optional<std::string> format = std::nullopt);
void WDialogPutDouble(int field, double value, std::optional<std::string> format = std::nullopt);
// Their common tail: the formatted number into a field of the current dialog (its range checked
// first); a failure is reported under DialogRoutineName, which the writer fills with its own name
// (the dialog layer's own, so that the graphics and output layer's CurrentRoutineName stays).
extern vl::FixedText<32> DialogRoutineName;
void yyputnum(int field, std::string_view text, double value, std::string_view format);

// Window layer; each returns the error number (0 success).
int YYDialogRange(int field, double minimum, double maximum);
int YYDialogCheckRange(int field, double value);
// The format a number put into the field is written with.
std::string YYDialogPutNumber(const Field& f, const std::string& format);
int YYDialogSpinnerStep(int field, double smallStep, double largeStep);      // REALSPIN
int YYDialogDoubleSpinStep(int field, double smallStep, double largeStep);   // DOUBLESPIN
int YYDialogIntegerSpinStep(int field, int smallStep, int largeStep, int origin);  // INTEGERSPIN; large 0 = small

bool hasRange(const FieldRecord& r);

// The character a typed character becomes in the field; 0 when the text has no room for it. A
// character the field does not take is told at the field (with the kind-1 beep) and kept, so
// that the text shows what was typed and the leave check refuses it. Control characters pass;
// Ctrl+A is the dialog keyboard's.
int numericFieldChar(const Field& f, int ch);

// Where the focus goes from a numeric field that loses it.
enum class FocusGoes {
    InProgram,     // a field of the dialog (the check's `to`) or another window of the program
    ToRootWindow,  // the frame or client of the root window itself: accepted at once
    OutOfProgram,  // no window of the program keeps it (another program's window is active)
};
// The leave check: 0 accept, 1 refuse (the focus is back in the field, its text selected).
// `to` is the field of the same dialog that gets the focus (nullptr: another window).
int YYNumericFieldValidate(Dialog& d, Field& f, Field* to, FocusGoes goes, int flag);
// Gaining the focus: the restore point after an accepted leave.
void numericFieldFocusIn(Field& f);

// One arrow step of a spin field: delta +1 / -1 the small step, +5 / -5 the large one.
void YYSpinStep(Dialog& d, Field& f, int delta);
