// Numeric fields and field access on the model (the dialog shown only where the view is the
// point): the characters each class takes, ranges, spin steps, puts and gets, radio groups,
// states, options and the leave check.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "platform/desktop/desktop.h"
#include "platform/dialogs/dialoghost.h"
#include "platform/windows/balloon.h"
#include "platform/windows/userinput.h"
#include "resources/resources.h"
#include "tests/toolkit_dialogs/dialogfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/fields/numericfieldmessage.h"
#include "toolkit/dialogs/fields/yytreeview.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/table/yybeep.h"
#include "toolkit/dialogs/view/dialogview.h"
#include "toolkit/dialogs/view/yybitmapfacebackground.h"

namespace {

class NumericFields : public Dialogs {
protected:
    void SetUp() override {
        Dialogs::SetUp();
        WDialogLoad(110);
        ASSERT_EQ(WInfoError(1), 0);
        d = currentDialog();
    }
    void TearDown() override {
        NumericFieldState = {};
        vl::setDecimalCharacter(false, ' ');
        Dialogs::TearDown();
    }
    // Text as the user typed it: the field's text and its modified flag.
    void typed(int id, const std::string& text) {
        field(id).text = text;
        field(id).modified = true;
    }
    Dialog* d = nullptr;
};

TEST_F(NumericFields, CreationReadsTheInitialTextAndSetsTheClassDefaults) {
    EXPECT_EQ(field(11).record.value, 7);
    EXPECT_EQ(field(11).record.valueDefined, 1);
    EXPECT_EQ(field(11).record.textLimit, 11);
    EXPECT_EQ(field(12).record.value, 1.5);
    EXPECT_EQ(field(12).record.textLimit, NumberTextLength);  // what the number's readers take
    EXPECT_EQ(field(14).record.valueDefined, 0);
    EXPECT_EQ(field(13).record.smallStep, 1);
    EXPECT_EQ(field(13).record.largeStep, 5);
}

// A character the field does not take is beeped and kept: dropped, it would leave another
// number ("0,5" read as 5); the leave check refuses the text then.
TEST_F(NumericFields, KeyTableByClass) {
    struct Case { int field; int ch; int out; bool refused; };
    const Case cases[] = {
        {10, '7', '7', false}, {10, '-', '-', false}, {10, '.', '.', true}, {10, 'E', 'E', true},
        {12, ',', ',', true}, {12, '.', '.', false}, {12, 'e', 'E', false}, {12, 'd', 'd', true}, {12, 'x', 'x', true},
        {14, 'd', 'D', false}, {14, 'D', 'D', false}, {14, 'e', 'E', false}, {14, '+', '+', false},
        {10, '\b', '\b', false}, {12, 27, 27, false},
    };
    for (const Case& c : cases) {
        beepRecord() = {};
        EXPECT_EQ(numericFieldChar(field(c.field), c.ch), c.out) << c.field << " " << char(c.ch);
        EXPECT_EQ(beepRecord().count, c.refused ? 1 : 0);
        if (c.refused) {
            EXPECT_EQ(beepRecord().lastKind, 1);
        }
    }
    vl::setDecimalCharacter(true, ',');
    beepRecord() = {};
    EXPECT_EQ(numericFieldChar(field(12), ','), ',');
    EXPECT_EQ(beepRecord().count, 0);
    EXPECT_EQ(numericFieldChar(field(12), '.'), '.');
    EXPECT_EQ(beepRecord().count, 1);
}

TEST_F(NumericFields, AnIntegerFieldTakesElevenCharacters) {
    field(10).text = "12345678901";
    field(10).selectionStart = field(10).selectionEnd = 11;
    EXPECT_EQ(numericFieldChar(field(10), '2'), 0);
    field(10).selectionStart = 0;  // a selection is replaced
    EXPECT_EQ(numericFieldChar(field(10), '2'), '2');
}

TEST_F(NumericFields, RangesAndTheLeaveCheck) {
    Field& f = field(10);
    WDialogRangeInteger(10, 0, 10);
    struct Case { const char* text; int refused; };
    for (const Case c : {Case{"11", 1}, Case{"10", 0}, Case{"0", 0}, Case{"-1", 1}, Case{"abc", 1}, Case{"2.5", 1},
                         Case{"2.0", 0}, Case{"0,5", 1}}) {
        typed(10, c.text);
        EXPECT_EQ(YYNumericFieldValidate(*d, f, d->field(11), FocusGoes::InProgram, 0), c.refused) << c.text;
    }
    // No range: anything goes.
    WDialogRangeInteger(10);
    typed(10, "5000");
    EXPECT_EQ(YYNumericFieldValidate(*d, f, d->field(11), FocusGoes::InProgram, 0), 0);
    // A maximum alone.
    WDialogRangeDouble(14, std::nullopt, 10.0);
    typed(14, "-1e300");
    EXPECT_EQ(YYNumericFieldValidate(*d, field(14), d->field(11), FocusGoes::InProgram, 0), 0);
    typed(14, "10.5");
    EXPECT_EQ(YYNumericFieldValidate(*d, field(14), d->field(11), FocusGoes::InProgram, 0), 1);
    EXPECT_EQ(field(14).modified, true);  // refused: still to be checked
    // Empty: refused only when it held a value, unless it may be empty.
    WDialogRangeDouble(14, 0.0, 10.0);
    typed(14, "");
    field(14).record.valueDefined = 0;
    EXPECT_EQ(YYNumericFieldValidate(*d, field(14), d->field(11), FocusGoes::InProgram, 0), 0);
    field(14).record.valueDefined = 1;
    EXPECT_EQ(YYNumericFieldValidate(*d, field(14), d->field(11), FocusGoes::InProgram, 0), 1);
    WDialogFieldOptions(14, 4, 1);
    EXPECT_EQ(YYNumericFieldValidate(*d, field(14), d->field(11), FocusGoes::InProgram, 0), 0);
    // The limits a missing bound takes.
    WDialogRangeReal(12, 1.0f);
    EXPECT_EQ(field(12).record.maximum, 3.4028234663852886e38);
    WDialogRangeInteger(10, std::nullopt, 3);
    EXPECT_EQ(field(10).record.minimum, -2147483647.0);
}

// A refused character is told at the field as well as beeped: what the field takes instead.
// A refused character is told by the kind-1 beep alone; the words a button's note gives for it
// name a number the field takes. A text at its limit says where it stops.
TEST_F(NumericFields, ARefusedCharacterOnlyBeeps) {
    struct Case { int field; int ch; const char* said; };
    const Case cases[] = {
        {12, ',', "Use a point for decimals: 7.5"},
        {12, 'd', "Enter a number: 7.5 or 1.5E3"},
        {14, 'x', "Enter a number: 7.5, 1.5E3 or 1.5D3"},
        {10, '.', "Enter a whole number: 25"},
        {10, 'E', "Enter digits only: 25 or -25"},
    };
    for (const Case& c : cases) {
        plat::hideBalloon();
        beepRecord() = {};
        EXPECT_EQ(numericFieldChar(field(c.field), c.ch), c.ch);
        EXPECT_EQ(beepRecord().lastKind, 1) << char(c.ch);
        EXPECT_EQ(plat::balloonText(), "") << char(c.ch);
        EXPECT_EQ(refusedCharacterText(field(c.field), c.ch), c.said) << char(c.ch);
    }
    field(10).text = "12345678901";
    field(10).selectionStart = field(10).selectionEnd = 11;
    numericFieldChar(field(10), '2');
    EXPECT_EQ(plat::balloonText(), textLimitText(field(10)));
    EXPECT_EQ(textLimitText(field(10)).rfind("The field takes at most 11 bytes: ", 0), 0u);
    plat::hideBalloon();
    vl::setDecimalCharacter(true, ',');
    numericFieldChar(field(12), '.');
    EXPECT_EQ(plat::balloonText(), "");
    EXPECT_EQ(refusedCharacterText(field(12), '.'), "Use a comma for decimals: 7,5");
    // A read-only field takes no character and says nothing of decimals; a character its class
    // refuses beeps all the same, one it takes does not.
    WDialogFieldState(12, 2);
    for (const auto& [ch, beeps] : {std::pair{',', 0}, std::pair{'x', 1}, std::pair{'5', 0}}) {
        beepRecord() = {};
        EXPECT_EQ(numericFieldChar(field(12), ch), 0) << ch;
        EXPECT_EQ(beepRecord().count, beeps) << ch;
        if (beeps) {
            EXPECT_EQ(beepRecord().lastKind, 1) << ch;
        }
    }
    EXPECT_EQ(plat::balloonText(), "");
}

// A refused leave beeps and says why at the field: the field keeps the focus and its text. What
// it says is told from the field's range, or its type's limits without one; a comma is never
// read as a decimal point (the example is the typed number with a point, where that reads), a
// number beyond the field's type is no number for it, and a text that makes no number says so
// first.
TEST_F(NumericFields, ARefusedLeaveSaysWhyAndAnUnstoredValueSaysWhatTheFieldTakes) {
    WDialogRangeInteger(11, 25, 100);
    WDialogRangeReal(13, 0.01f);
    WDialogRangeDouble(15, 1.0e-8, 2.0e-4);
    struct Case { int field; const char* text; const char* said; };
    const Case cases[] = {
        {11, "10", "Enter a number from 25 to 100"},
        {13, "0.001", "Enter a number of at least 0.01"},
        {15, "1", "Enter a number from 1E-08 to 2E-04"},
        {14, "1e999", "Enter a number from -1.7E308 to 1.7E308"},
        {12, "1E39", "Enter a number from -3.4E38 to 3.4E38"},
        {12, "12,25", "Use a point for decimals: 12.25"},
        {14, " -0,5 ", "Use a point for decimals: -0.5"},
        {12, "1,2,3", "Use a point for decimals: 7.5"},
        {11, "30,5", "Enter a whole number: 25"},
        // Characters of numbers that make none: that first, then the range.
        {14, "1.2.3", "Not a number: enter a number from -1.7E308 to 1.7E308"},
        {11, "30-40", "Not a number: enter a number from 25 to 100"},
        {13, "1E2.5", "Not a number: enter a number of at least 0.01"},
    };
    for (const Case& c : cases) {
        plat::hideBalloon();
        beepRecord() = {};
        typed(c.field, c.text);
        EXPECT_EQ(YYNumericFieldValidate(*d, field(c.field), d->field(16), FocusGoes::InProgram, 0), 1) << c.text;
        EXPECT_EQ(beepRecord().lastKind, 2) << c.text;
        EXPECT_EQ(plat::balloonText(), c.said) << c.text;
        EXPECT_EQ(field(c.field).text, c.text);
        EXPECT_EQ(refusedValueText(field(c.field), c.text), c.said) << c.text;
    }
    WDialogRangeDouble(14, std::nullopt, 10.0);
    EXPECT_EQ(refusedValueText(field(14), "10.5"), "Enter a number of at most 10");
}

// A number typed and accepted on leaving is the field's value: the focus back in the field clears
// the modified mark, and the number read then is still the one typed.
TEST_F(NumericFields, ANumberLeftInTheFieldIsItsValue) {
    WDialogPutDouble(14, 1.0);
    typed(14, "2.5");
    EXPECT_EQ(YYNumericFieldValidate(*d, field(14), d->field(16), FocusGoes::InProgram, 0), 0);
    numericFieldFocusIn(field(14));
    double x = 0;
    WDialogGetDouble(14, x);
    EXPECT_EQ(x, 2.5);
}

TEST_F(NumericFields, LeftForAPushButtonOtherThanOkTheClickDecides) {
    WDialogRangeInteger(10, 0, 10);
    typed(10, "11");
    EXPECT_EQ(YYNumericFieldValidate(*d, field(10), d->field(2), FocusGoes::InProgram, 0), 0);
    EXPECT_EQ(NumericFieldState.deferredField, 10);
    EXPECT_EQ(YYNumericFieldValidate(*d, field(10), d->field(1), FocusGoes::InProgram, 0), 1);
    EXPECT_EQ(NumericFieldState.deferredField, 0);
    // Back in the field before any click (the press let go elsewhere): the wait ends, and the
    // text shown is still to be checked, never taken as unchanged.
    EXPECT_EQ(YYNumericFieldValidate(*d, field(10), d->field(2), FocusGoes::InProgram, 0), 0);
    numericFieldFocusIn(field(10));
    EXPECT_EQ(NumericFieldState.deferredField, 0);
    EXPECT_TRUE(field(10).modified);
    EXPECT_EQ(YYNumericFieldValidate(*d, field(10), d->field(11), FocusGoes::InProgram, 0), 1);
}

TEST_F(NumericFields, SpinSteps) {
    struct Case { int field; const char* text; int small, large; int delta; double min, max; double expected; };
    const Case cases[] = {
        {11, "7", 5, 5, 1, 1000, -1000, 10},   // 12 snapped to 10
        {11, "7", 5, 5, -1, 1000, -1000, 0},   // 2 snapped to 0
        {11, "7", 2, 2, 1, 1000, -1000, 8},
        {11, "7", 1, 6, 5, 1000, -1000, 12},   // held: the large step, 13 snapped to 12
        {11, "7", 5, 5, 1, 0, 9, 9},           // clamped, not snapped
        {13, "9.5", 1, 5, 1, 0, 10, 10},
        {13, "2.5", 1, 5, -5, 0, 10, 0},
    };
    for (const Case& c : cases) {
        Field& f = field(c.field);
        typed(c.field, c.text);
        f.record.smallStep = c.small;
        f.record.largeStep = c.large;
        f.record.minimum = c.min;
        f.record.maximum = c.max;
        YYSpinStep(*d, f, c.delta);
        EXPECT_EQ(f.record.value, c.expected) << c.text << " by " << c.delta;
        EXPECT_FALSE(f.modified);
    }
    EXPECT_EQ(field(13).text, "0.0000");
    // A typed text the field refuses steps from the field's value, not from 0 or 1.5.
    field(13).record.value = 4;
    typed(13, "1,5");
    YYSpinStep(*d, field(13), 1);
    EXPECT_EQ(field(13).record.value, 5);
    // An integer step that truncates to 0 does no snapping.
    EXPECT_EQ(YYDialogIntegerSpinStep(11, 0, 0, 0), 0);
    field(11).record.smallStep = 0.5;
    typed(11, "7");
    field(11).record.maximum = -1000;
    YYSpinStep(*d, field(11), 1);
    EXPECT_EQ(field(11).record.value, 7);
    EXPECT_EQ(YYDialogIntegerSpinStep(13, 1, 1, 0), 1006);
    // The other classes' step setters: a double spin's two steps; an integer spin's large step 0
    // is its small one, and its origin snaps the values.
    EXPECT_EQ(YYDialogDoubleSpinStep(15, 0.125, 2.5), 0);
    EXPECT_EQ(field(15).record.smallStep, 0.125);
    EXPECT_EQ(field(15).record.largeStep, 2.5);
    EXPECT_EQ(YYDialogDoubleSpinStep(13, 1, 1), 1006);
    EXPECT_EQ(YYDialogIntegerSpinStep(11, 3, 0, 1), 0);
    EXPECT_EQ(field(11).record.largeStep, 3);
    field(11).record.maximum = 1000;
    typed(11, "7");
    YYSpinStep(*d, field(11), 1);
    EXPECT_EQ(field(11).record.value, 10);  // 7 + 3 on the grid 1 + 3k
    WDialogSpinnerStep(13, 0.25f);
    EXPECT_EQ(field(13).record.largeStep, 0.25);
    WDialogSpinnerStep(11, 1.0f);
    EXPECT_EQ(WInfoError(1), 1006);
}

TEST_F(NumericFields, PutAndGetNumbers) {
    int i = 0;
    for (const auto& [text, expected] : {std::pair{"2.0", 2}, std::pair{"-2E1", -20}}) {
        typed(10, text);
        WDialogGetInteger(10, i);
        EXPECT_EQ(i, expected);
    }
    // Beyond the integers, the largest of them: no conversion past the type.
    for (const auto& [text, expected] : {std::pair{"1E10", 2147483647}, std::pair{"-3E9", -2147483647}}) {
        typed(16, text);
        WDialogGetInteger(16, i);
        EXPECT_EQ(i, expected) << text;
    }
    // A typed text the field refuses is no number for it: the field's value stands.
    WDialogRangeInteger(11, 25, 100);
    WDialogPutInteger(11, 50);
    for (const char* text : {"2.7", "1,5", "1E999", "10", "x"}) {
        typed(11, text);
        WDialogGetInteger(11, i);
        EXPECT_EQ(i, 50) << text;
    }
    WDialogRangeInteger(11);
    double typedValue = 0;
    WDialogPutDouble(14, 7.0);
    typed(14, "1,500");
    WDialogGetDouble(14, typedValue);
    EXPECT_EQ(typedValue, 7.0);
    // Unedited: the stored double, not the rounded text.
    double x = 0;
    WDialogPutDouble(14, 1.0 / 3.0);
    EXPECT_EQ(field(14).text, "0.33333");
    WDialogGetDouble(14, x);
    EXPECT_EQ(x, 1.0 / 3.0);
    EXPECT_EQ(field(14).record.format, "(G15.5E2)");
    WDialogPutDouble(14, 2.5, "(F6.2)");
    EXPECT_EQ(field(14).text, "2.50");
    WDialogPutDouble(14, 3.0);
    EXPECT_EQ(field(14).text, "3.00");  // the field's own format
    // A number the format's width cannot hold: an exponent form of that width, not asterisks.
    WDialogPutDouble(14, 1e300);
    EXPECT_EQ(field(14).text, "1.+300");
    // Not even an exponent form of width 6 holds it: the field, which takes typing, shows the
    // number it holds in the exponent form of the fewest digits that read back as it.
    WDialogPutDouble(14, -123456.5);
    EXPECT_EQ(field(14).text, "-1.234565E+05");
    EXPECT_EQ(field(14).record.format, "(F6.2)");
    WDialogPutString(14, "12.5   ");
    WDialogGetDouble(14, x);
    EXPECT_EQ(x, 12.5);
    EXPECT_EQ(field(14).record.format, "");
    WDialogPutString(14, "abc");
    EXPECT_EQ(field(14).record.value, 0);
    WDialogPutInteger(10, 42);
    EXPECT_EQ(field(10).text, "42");
    // The integers at both ends are shown and read back as they are.
    for (const auto& [value, shown] : {std::pair{INT_MIN, "-2147483648"}, std::pair{INT_MAX, "2147483647"}}) {
        WDialogPutInteger(10, value);
        EXPECT_EQ(field(10).text, shown);
        WDialogGetInteger(10, i);
        EXPECT_EQ(i, value);
    }
    // Out of range: 1009, the text kept.
    WDialogRangeDouble(14, 0.0, 10.0);
    WDialogPutDouble(14, 4.0, "(F4.1)");
    WDialogPutDouble(14, 12.0);
    EXPECT_EQ(WInfoError(1), 1009);
    EXPECT_EQ(field(14).text, "4.0");
    // Empty: the undefined values and 1010.
    float r = 0;
    WDialogClearField(14);
    WDialogGetDouble(14, x);
    EXPECT_EQ(WInfoError(1), 1010);
    EXPECT_EQ(x, -999.0);
    WDialogGetReal(15, r);
    EXPECT_EQ(r, -999.0f);
    WUndefinedValues(-1);
    WDialogGetInteger(15, i);
    EXPECT_EQ(i, -1);
    EXPECT_EQ(DialogUndefinedInteger, -1);
    WUndefinedValues(-999);
    WInfoError(1);
}

// A field the engineer types into shows the number it holds, within its format's width, so that
// the text read back is the value stored; a read-only field, and a computed number, keep the
// format's precision.
TEST_F(NumericFields, AFieldTypedIntoShowsTheNumberItHolds) {
    struct Case {
        double value;
        const char* format;
        bool readOnly;
        const char* shown;
    };
    const Case cases[] = {
        {0.005, "(F4.2)", false, ".005"},   {0.005, "(F4.2)", true, "0.01"}, {1.2, "(F4.2)", false, "1.20"},
        {1.0 / 3.0, "(F4.2)", false, "0.33"}, {0.005, "(ES7.1)", false, "5.0E-03"},
    };
    for (const Case& c : cases) {
        field(14).readOnly = c.readOnly;
        WDialogPutDouble(14, c.value, c.format);
        EXPECT_EQ(field(14).text, c.shown) << c.value << " " << c.format;
        double back = 0;
        WDialogGetDouble(14, back);
        EXPECT_EQ(back, c.value) << c.value << " " << c.format;
    }
    field(14).readOnly = false;
    // A real field holds a float: its own digits are the typed ones.
    WDialogPutReal(12, 0.005f, "(F4.2)");
    EXPECT_EQ(field(12).text, ".005");
}

TEST_F(NumericFields, StringsArePaddedOutAndTrimmedIn) {
    WDialogPutString(16, "abc    ");
    EXPECT_EQ(field(16).text, "abc");
    char out[10];
    WDialogGetString(16, out);
    EXPECT_EQ(std::string(out, 10), "abc       ");
    int n = 0;
    WDialogGetStringLength(16, n);
    EXPECT_EQ(n, 3);
    // The selection of an edit, 1-based as the toolkit counts: put in either order, past the
    // text's end at its end; a field that holds no text selection refuses it.
    int start = 0, end = 0;
    EXPECT_EQ(YYDialogSetSelection(16, 3, 2), 0);
    EXPECT_EQ(YYDialogGetSelection(16, start, end), 0);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 3);
    YYDialogSetSelection(16, 2, 99);
    YYDialogGetSelection(16, start, end);
    EXPECT_EQ(end, 4);
    EXPECT_EQ(YYDialogGetSelection(20, start, end), 1006);
    EXPECT_EQ(YYDialogSetSelection(99, 1, 1), 1006);
    WDialogGetString(99, out);
    EXPECT_EQ(std::string(out, 10), "          ");
    EXPECT_EQ(WInfoError(1), 1006);
}

TEST_F(NumericFields, RadioGroupsWithAndWithoutGroupAfterALabel) {
    int first = 0, last = 0;
    YYRadioGroupRange(21, first, last);
    EXPECT_EQ(first, 20);  // the label before stops the walk
    EXPECT_EQ(last, 22);   // 23 starts a group
    YYRadioGroupRange(24, first, last);
    EXPECT_EQ(first, 23);
    EXPECT_EQ(last, 24);
    int position = 0, id = 0;
    WDialogGetRadioButton(20, &position, &id);
    EXPECT_EQ(WInfoError(1), 1010);
    EXPECT_EQ(position, -999);
    WDialogPutRadioButton(22);
    WDialogPutRadioButton(23);
    WDialogPutRadioButton(21);
    WDialogGetRadioButton(20, &position, &id);
    EXPECT_EQ(position, 2);
    EXPECT_EQ(id, 21);
    EXPECT_EQ(field(22).check, 0);
    EXPECT_EQ(field(23).check, 1);  // another group
    WDialogClearField(22);
    EXPECT_EQ(field(21).check, 0);
    EXPECT_EQ(field(23).check, 1);
    int state = 0;
    WDialogPutCheckBox(17, 1);
    WDialogGetCheckBox(17, state);
    EXPECT_EQ(state, 1);
    WDialogPutCheckBox(16, 1);
    EXPECT_EQ(WInfoError(1), 1006);
    WDialogPutRadioButton(17);
    EXPECT_EQ(WInfoError(1), 1006);
}

// A check box in the run of a radio group (no group word between them) is no part of the
// choice: setting, reading or clearing the radio buttons leaves it as the user set it.
TEST_F(NumericFields, ACheckBoxInTheRunOfARadioGroupKeepsItsState) {
    Field& box = field(22);
    box.style.remove(res::Style::AutoRadio);
    box.style.add(res::Style::AutoCheck);
    int first = 0, last = 0;
    YYRadioGroupRange(20, first, last);
    ASSERT_EQ(last, 22);
    WDialogPutCheckBox(22, 1);
    WDialogPutRadioButton(21);
    EXPECT_EQ(box.check, 1);
    WDialogClearField(20);
    EXPECT_EQ(box.check, 1);
    EXPECT_EQ(field(21).check, 0);
    int position = 0, id = 0;
    WDialogGetRadioButton(20, &position, &id);
    EXPECT_EQ(WInfoError(1), 1010);
    EXPECT_EQ(id, -999);
    WDialogPutRadioButton(20);
    WDialogGetRadioButton(21, &position, &id);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(id, 20);
}

TEST_F(NumericFields, StatesOptionsAndClearing) {
    WDialogFieldState(17, 2);
    EXPECT_FALSE(field(17).enabled);
    WDialogFieldState(12, 2);
    EXPECT_TRUE(field(12).enabled);
    EXPECT_TRUE(field(12).readOnly);
    WDialogFieldState(13, 3);
    EXPECT_FALSE(field(13).visible);
    EXPECT_FALSE(field(13).control->isShownToParent());
    WDialogFieldState(13, 1);
    EXPECT_TRUE(field(13).visible);
    // Outside a dialog that cannot be resized: only the record.
    field(25).geometry.x = d->width + 5;
    WDialogFieldState(25, 0);
    EXPECT_EQ(field(25).record.state, 0);
    EXPECT_TRUE(field(25).enabled);
    // A state of no look is recorded without a word; the field keeps its look.
    WDialogFieldState(13, 7);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(field(13).record.state, 7);
    EXPECT_TRUE(field(13).visible);
    EXPECT_TRUE(field(13).enabled);
    WDialogFieldOptions(10, 6, 1);
    EXPECT_EQ(WInfoError(1), 0);
    WDialogFieldOptions(9999, 6, 1);  // no such field, whatever the code
    EXPECT_EQ(WInfoError(1), 1006);
    WDialogFieldOptions(10, 8, 1);
    EXPECT_EQ(WInfoError(1), 1006);
    WDialogFieldOptions(17, 4, 1);
    EXPECT_EQ(WInfoError(1), 1006);
    WDialogFieldOptions(16, 7, 4);
    EXPECT_EQ(field(16).record.textLimit, 4);
    WDialogFieldOptions(16, 3, 1);
    EXPECT_EQ(field(16).record.changeReport, 1);
    WDialogPutCheckBox(17, 1);
    WDialogClearField(17);
    EXPECT_EQ(field(17).check, 0);
    WDialogClearField(25);
    EXPECT_EQ(field(25).text, "");
}

TEST_F(NumericFields, EveryRoutineWantsADialog) {
    WDialogUnload();
    WInfoError(1);
    int i = 0;
    double x = 0;
    const std::function<void()> calls[] = {
        [] { WDialogPutString(10, "a"); }, [&] { WDialogGetInteger(10, i); }, [&] { WDialogGetDouble(10, x); },
        [] { WDialogPutInteger(10, 1); }, [] { WDialogPutDouble(10, 1); }, [] { WDialogRangeInteger(10, 0, 1); },
        [] { WDialogSpinnerStep(13, 1); }, [] { WDialogFieldState(10, 1); }, [] { WDialogFieldOptions(10, 6, 0); },
        [] { WDialogClearField(10); }, [] { WDialogSetField(10); }, [] { WDialogPutRadioButton(20); },
        [&] { WDialogGetCheckBox(17, i); },
    };
    for (const auto& call : calls) {
        call();
        EXPECT_EQ(WInfoError(1), 1005);
    }
    // The window layer may stand on a dialog the program never selected (one the window core
    // loads for a window): the program's routines still find none, and change nothing there.
    int error = 0;
    YYDialogCreate(110, 77, 0, false, error);
    ASSERT_EQ(error, 0);
    ASSERT_EQ(DialogTable.currentDialogId, 0);
    const std::string text = field(10).text;
    const FieldRecord record = field(10).record;
    for (const auto& call : calls) {
        call();
        EXPECT_EQ(WInfoError(1), 1005);
    }
    EXPECT_EQ(field(10).text, text);
    EXPECT_EQ(field(10).record.minimum, record.minimum);
    EXPECT_EQ(field(10).record.maximum, record.maximum);
    EXPECT_EQ(field(13).record.smallStep, 1);
}

TEST_F(NumericFields, AFixtureDialogFilledAndReadBack) {
    WDialogPutInteger(10, -12);
    WDialogPutInteger(11, 3);
    WDialogPutReal(12, 2.5f);
    WDialogPutReal(13, 0.125f, "(F6.3)");
    WDialogPutDouble(14, 1e-20);
    WDialogPutDouble(15, 6.0);
    WDialogPutString(16, "pile");
    WDialogPutCheckBox(17, 1);
    WDialogPutRadioButton(24);
    int i = 0, j = 0, check = 0, pos = 0;
    float r1 = 0, r2 = 0;
    double d1 = 0, d2 = 0;
    char s[6];
    WDialogGetInteger(10, i);
    WDialogGetInteger(11, j);
    WDialogGetReal(12, r1);
    WDialogGetReal(13, r2);
    WDialogGetDouble(14, d1);
    WDialogGetDouble(15, d2);
    WDialogGetString(16, s);
    WDialogGetCheckBox(17, check);
    WDialogGetRadioButton(23, &pos);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(i, -12);
    EXPECT_EQ(j, 3);
    EXPECT_EQ(r1, 2.5f);
    EXPECT_EQ(r2, 0.125f);
    EXPECT_EQ(field(13).text, "0.125");
    EXPECT_EQ(d1, 1e-20);
    EXPECT_EQ(d2, 6.0);
    EXPECT_EQ(std::string(s, 6), "pile  ");
    EXPECT_EQ(check, 1);
    EXPECT_EQ(pos, 2);
}

// On the screen.
class NumericFieldView : public NumericFields {
protected:
    void SetUp() override {
        NumericFields::SetUp();
        showDialogView(*d, 100, 80);
        plat::processPendingEvents();
    }
    void key(int id, int k, unsigned modifiers = 0, const std::string& text = {}) {
        plat::postKey(*field(id).control, k, modifiers, text);
        plat::processPendingEvents();
    }
};

TEST_F(NumericFieldView, TypedCharactersAreFilteredAndTabOutOfABadValueIsRefused) {
    WDialogRangeInteger(10, 0, 10);
    WDialogSetField(10);
    plat::processPendingEvents();
    for (const char* c : {"1", "x", "1"}) key(10, c[0] == 'x' ? 'X' : c[0], 0, c);
    EXPECT_EQ(field(10).text, "1x1");  // kept in view: dropped, the x would leave 11
    WDialogSetField(14);
    plat::processPendingEvents();
    key(14, 'D', 0, "d");
    EXPECT_EQ(field(14).text, "D");
    WDialogSetField(10);
    plat::processPendingEvents();
    events.clear();
    beepRecord() = {};
    key(10, plat::key::Tab);
    EXPECT_TRUE(field(10).control->hasFocus());
    EXPECT_EQ(field(10).selectionStart, 0);
    EXPECT_EQ(field(10).selectionEnd, 3);
    EXPECT_EQ(beepRecord().lastKind, 2);
    EXPECT_TRUE(eventsOf(FieldEventKind::FocusOut).empty());
    // Typed over the selection, the mended number lets the focus go.
    key(10, '7', 0, "7");
    EXPECT_EQ(field(10).text, "7");
    key(10, plat::key::Tab);
    EXPECT_FALSE(field(10).control->hasFocus());
    EXPECT_EQ(eventsOf(FieldEventKind::FocusOut).size(), 1u);
    int v = 0;
    WDialogGetInteger(10, v);
    EXPECT_EQ(v, 7);
}

TEST_F(NumericFieldView, ArrowsOfASpinFieldStepIt) {
    WDialogSetField(11);
    plat::processPendingEvents();
    key(11, plat::key::Up);
    EXPECT_EQ(field(11).text, "8");
    key(11, plat::key::Down);
    key(11, plat::key::Down);
    EXPECT_EQ(field(11).text, "6");
    EXPECT_EQ(eventsOf(FieldEventKind::Clicked).size(), 3u);
    // The mouse on the lower arrow of the real spin field: 9.5 less the small step.
    const plat::Rect g = field(13).geometry;
    plat::postMouse(*field(13).control, plat::MouseAction::Click, g.width - 4, g.height - 3);
    plat::processPendingEvents();
    EXPECT_EQ(field(13).record.value, 8.5);
    EXPECT_EQ(field(13).text, "8.5000");
    // Read-only, the field's arrows are off: a click neither steps it nor moves the focus.
    WDialogFieldState(13, 2);
    WDialogSetField(11);
    plat::processPendingEvents();
    plat::postMouse(*field(13).control, plat::MouseAction::Click, g.width - 4, g.height - 3);
    plat::processPendingEvents();
    EXPECT_EQ(field(13).text, "8.5000");
    EXPECT_TRUE(field(11).control->hasFocus());
}

TEST_F(NumericFieldView, EnterPressesTheDefaultButton) {
    WDialogSetField(12);
    plat::processPendingEvents();
    events.clear();
    key(12, plat::key::Return);
    const auto clicks = eventsOf(FieldEventKind::Clicked);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].field, 1);
    // A disabled default button is not pressed.
    WDialogFieldState(1, 0);
    YYDialogPressDefault(*d);
    EXPECT_EQ(eventsOf(FieldEventKind::Clicked).size(), 1u);
    // One that is enabled but not shown (as a template may leave it) is.
    Field& ok = *d->field(1);
    ok.enabled = true;
    ok.visible = false;
    mirrorField(*d, ok);
    YYDialogPressDefault(*d);
    ASSERT_EQ(eventsOf(FieldEventKind::Clicked).size(), 2u);
    EXPECT_EQ(eventsOf(FieldEventKind::Clicked)[1].field, 1);
}

}  // namespace

namespace {

// Tree items by their levels: a(1) [b(2) c(2) [d(3)]] e(1) f(1), values 10 20 30 20 50 60.
Field treeField() {
    Field t;
    t.cls = FieldClass::TreeView;
    const std::pair<const char*, int> items[] = {{"a", 1}, {"b", 2}, {"c", 2}, {"d", 3}, {"e", 1}, {"f", 1}};
    const int values[] = {10, 20, 30, 20, 50, 60};
    for (int k = 0; k < 6; ++k) t.treeItems.push_back({items[k].first, items[k].second, false, values[k], 0});
    return t;
}

TEST(TreeItems, SearchesFindTheFirstInDepthFirstOrder) {
    const Field t = treeField();
    EXPECT_EQ(YYTreeviewFindItem(t, 20), 2);
    EXPECT_EQ(YYTreeviewFindItem(t, 60), 6);
    EXPECT_EQ(YYTreeviewFindItem(t, 99), 0);
    EXPECT_EQ(YYTreeviewFindBelow(t, 3, 20), 4);   // c, then its child d
    EXPECT_EQ(YYTreeviewFindBelow(t, 3, 50), 0);   // e lies above the run of c
    EXPECT_EQ(YYTreeviewFindBelow(t, 5, 10), 0);
}

TEST(TreeItems, CopyPutsTheRunBelowTheParentAndKeepsTheSelection) {
    Field from = treeField();
    from.current = 4;  // d
    from.treeItems[2].expanded = true;     // c
    from.treeItems[3].stateImage = 2;      // d ticked
    from.treeItems[1].text.assign(40000, 'b');  // longer than a text the copy could read at once
    Field to;
    to.treeItems = {{"x", 1, false, 1, 0}, {"y", 2, false, 2, 0}, {"z", 1, false, 3, 0}};
    YYTreeviewCopy(to, 1, from, 2);  // b, c and d below x, after y
    std::string shape;
    for (const TreeItem& i : to.treeItems) shape += i.text.substr(0, 1) + std::to_string(i.level) + " ";
    EXPECT_EQ(shape, "x1 y2 b2 c2 d3 z1 ");
    EXPECT_EQ(to.current, 5);
    EXPECT_EQ(to.treeItems[2].text.size(), 40000u);
    EXPECT_TRUE(to.treeItems[3].expanded);
    EXPECT_EQ(to.treeItems[4].stateImage, 2);
}

TEST(TreeItems, SaveWalksDepthFirstWithLevelsAndCodes) {
    Field t = treeField();
    t.treeItems[2].expanded = true;    // c, with a child
    t.treeItems[4].expanded = true;    // e, without one: code 0
    t.treeItems[3].stateImage = 1;
    t.current = 6;
    std::string out;
    int level = 0;
    YYTreeviewSave(t, 1, level, [&](int l, int v, int code, bool checked, const std::string& text) {
        out += text + ":" + std::to_string(l) + "," + std::to_string(v) + "," + std::to_string(code) + (checked ? "" : "u") + " ";
    });
    EXPECT_EQ(out, "a:1,10,0 b:2,20,0 c:2,30,1 d:3,20,0u e:1,50,0 f:1,60,2 ");
    EXPECT_EQ(level, 0);
}

// A text is saved with its first 255 characters, whole: a letter of two bytes is never split.
TEST(TreeItems, SaveCutsALongTextAfterItsFirst255Characters) {
    std::string accents;
    for (int k = 0; k < 300; ++k) accents += "\u00e9";
    const std::string letterAtTheCut = std::string(254, 'a') + "\u00e9xyz";
    Field t;
    t.treeItems = {{accents, 1, false, 1, 0}, {letterAtTheCut, 1, false, 2, 0}};
    std::vector<std::string> saved;
    int level = 0;
    YYTreeviewSave(t, 1, level, [&](int, int, int, bool, const std::string& text) { saved.push_back(text); });
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0], accents.substr(0, 2 * 255));
    EXPECT_EQ(saved[1], letterAtTheCut.substr(0, 256));
}

TEST_F(NumericFields, ImageBackgroundTakesTheButtonFace) {
    Field& f = field(26);
    ASSERT_EQ(f.imageKind, 2);
    YYBitmapFaceBackground(*d, f);
    const int face = plat::systemColour(plat::SystemColour::Button);
    const std::uint32_t faceArgb = 0xff000000u | ((face & 0xff) << 16) | (face & 0xff00) | ((face >> 16) & 0xff);
    const res::Image* image = fieldImage(f);
    EXPECT_EQ(image->pixel(0, 0), faceArgb);
    EXPECT_EQ(image->pixel(1, 1), faceArgb);   // every white pixel
    EXPECT_EQ(image->pixel(1, 0), 0xff0000ffu);  // blue stays
    EXPECT_EQ(res::findBitmap(26)->pixel(0, 0), 0xffffffffu);  // the resource itself is untouched
}

}  // namespace
