#include "toolkit/dialogs/fields/numericfieldmessage.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/windows/balloon.h"
#include "platform/windows/statusbar.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/base/stringtonumber.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/base/toolkiterror.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/bars/statusbar.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/dialogs/fields/fieldclass.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

constexpr double kLargestInteger = 2147483647.0;
constexpr double kLargestReal = 3.4028234663852886e38;
constexpr double kLargestDouble = 1.7976931348623157e308;

bool integerClass(FieldClass c) { return c == FieldClass::IntegerEdit || c == FieldClass::IntegerSpin; }
bool doubleClass(FieldClass c) { return c == FieldClass::DoubleEdit || c == FieldClass::DoubleSpin; }

char pointCharacter() { return vl::decimalCharacterOn() ? vl::decimalCharacter() : '.'; }

double largestOf(FieldClass c) { return integerClass(c) ? kLargestInteger : doubleClass(c) ? kLargestDouble : kLargestReal; }

// A number as the user would type it back: integers whole, reals at their own precision, the
// field's decimal character; the limits of a type short, as the largest whole tenths within it.
std::string numberText(FieldClass c, double v) {
    std::string s;
    if (std::abs(v) == largestOf(c) && !integerClass(c)) {
        s = std::string(v < 0 ? "-" : "") + (doubleClass(c) ? "1.7E308" : "3.4E38");
    } else if (integerClass(c)) {
        s = std::to_string(static_cast<long long>(std::trunc(v)));
    } else if (doubleClass(c)) {
        s = vl::shortestText(v);
    } else {
        char buffer[32];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(v));
        s.assign(buffer, r.ptr);
    }
    // The exponent as the field shows it.
    std::replace(s.begin(), s.end(), 'e', 'E');
    std::replace(s.begin(), s.end(), '.', pointCharacter());
    return s;
}

// The numbers the field takes: its range within its type, or the type's limits without one.
struct TakenRange {
    double lo, hi;
    bool takes(double v) const { return v >= lo && v <= hi; }
};
TakenRange takenRange(const Field& f) {
    const double largest = largestOf(f.cls);
    if (f.record.minimum > f.record.maximum) return {-largest, largest};
    return {std::max(f.record.minimum, -largest), std::min(f.record.maximum, largest)};
}

// The example a message gives is a number the field takes: the usual one where the range
// holds it, else the nearest one it holds (whole for a whole-number field; with a fraction for
// a field of reals where the range has room for one, so that it shows the decimal character).
double exampleNumber(const Field& f, double usual) {
    const TakenRange r = takenRange(f);
    if (integerClass(f.cls)) {
        const double lo = std::ceil(r.lo), hi = std::floor(r.hi);
        return lo <= hi ? std::clamp(usual, lo, hi) : usual;
    }
    const double x = std::clamp(usual, r.lo, r.hi);
    if (x != std::trunc(x) || x == usual) return x;
    if (r.takes(x + 0.5)) return x + 0.5;
    if (r.takes(x - 0.5)) return x - 0.5;
    return x;
}

// A real in the exponent form the field reads: 1.5E3.
std::string exponentText(double v) {
    char buffer[40];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific);
    std::string s(buffer, r.ptr);
    const std::size_t e = s.find('e');
    int exponent = 0;
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+'), s.data() + s.size(), exponent);
    s = s.substr(0, e) + "E" + std::to_string(exponent);
    std::replace(s.begin(), s.end(), '.', pointCharacter());
    return s;
}

// The refusal shown last in the status bar, so that only it is taken away again, and the
// dialog of the field it speaks of; a note of what was not stored, with the wait of the
// program's loop it was told in (-1 for a refusal that waits for the user's answer).
struct PendingRefusal {
    std::string text;
    int dialogId = 0;
    int toldInWait = -1;
};
PendingRefusal& shownInStatusBar() {
    static PendingRefusal s;
    return s;
}

plat::StatusBar* mainStatusBar() { return YYWindowIsOpen(0) ? statusBarOf(0) : nullptr; }

// Whether the text reads as a number within the field's type, with the number in value.
bool readsWithinType(const Field& f, std::string_view text, double& value) {
    text = vl::stripped(text);
    if (text.empty()) return false;
    // An integer field reads what a real field reads ("2.0", "1E3"), as long as it is whole.
    const FieldClass reading = integerClass(f.cls) ? FieldClass::RealEdit : f.cls;
    for (const char c : text)
        if (numericClassChar(reading, static_cast<unsigned char>(c)) == 0) return false;
    int ok = 0;
    yyst2dblchk(value, ok, text);
    return ok && std::isfinite(value) && std::abs(value) <= largestOf(f.cls);
}

bool fractionInIntegerField(const Field& f, double v) { return integerClass(f.cls) && v != std::trunc(v); }

// The engineer's own number written with the field's decimal character ("12,25" gives "12.25"),
// where it then reads as a number of the field's type; else the example given.
std::string ownDecimals(const Field& f, std::string_view typed, const std::string& example) {
    std::string own(vl::stripped(typed));
    std::replace_if(own.begin(), own.end(), [](char c) { return c == '.' || c == ','; }, pointCharacter());
    double v = 0;
    return !own.empty() && readsWithinType(f, own, v) ? own : example;
}

}  // namespace

int numericClassChar(FieldClass cls, int ch) {
    if ((ch >= '0' && ch <= '9') || ch == '+' || ch == '-') return ch;
    if (integerClass(cls)) return 0;
    if (ch == 'E' || ch == 'e') return 'E';
    if (ch == pointCharacter()) return ch;
    if (doubleClass(cls) && (ch == 'D' || ch == 'd')) return 'D';
    return 0;
}

bool numericFieldReads(const Field& f, std::string_view text, double& value) {
    double v = 0;
    if (!readsWithinType(f, text, v) || fractionInIntegerField(f, v)) return false;
    value = v;
    return true;
}

std::string textLimitText(const Field& f) {
    return "The field takes at most " + std::to_string(f.record.textLimit) +
           " bytes: one for each letter A to Z, digit or plain sign, up to four for another letter (\u00e9, \u20ac)";
}

std::string refusedCharacterText(const Field& f, int ch, std::string_view typed) {
    const char point = pointCharacter();
    const bool decimalMark = ch == '.' || ch == ',';
    if (integerClass(f.cls)) {
        const double whole = exampleNumber(f, 25);
        const std::string example = numberText(f.cls, whole);
        if (decimalMark) return "Enter a whole number: " + example;
        const bool negativeToo = whole > 0 && takenRange(f).takes(-whole);
        return "Enter digits only: " + example + (negativeToo ? " or " + numberText(f.cls, -whole) : "");
    }
    const double real = exampleNumber(f, 7.5);
    const std::string example = numberText(f.cls, real);
    if (decimalMark)
        return std::string("Use a ") + (point == ',' ? "comma" : "point") + " for decimals: " + ownDecimals(f, typed, example);
    // An exponent form besides: 1500's, or the example's where the field does not take 1500
    // (the example itself where it is written so already); a double field's with D as well.
    const bool written = example.find('E') != std::string::npos;
    const std::string e = written ? example : exponentText(takenRange(f).takes(1500) ? 1500 : real);
    std::string d = e;
    std::replace(d.begin(), d.end(), 'E', 'D');
    if (!doubleClass(f.cls)) return "Enter a number: " + example + (written ? "" : " or " + e);
    return "Enter a number: " + example + (written ? "" : ", " + e) + " or " + d;
}

std::string refusedValueText(const Field& f, std::string_view text) {
    const FieldClass reading = integerClass(f.cls) ? FieldClass::RealEdit : f.cls;
    for (const char c : vl::stripped(text))
        if (numericClassChar(reading, static_cast<unsigned char>(c)) == 0) return refusedCharacterText(f, c, text);
    if (double v = 0; readsWithinType(f, text, v) && fractionInIntegerField(f, v)) return refusedCharacterText(f, '.', text);
    const double largest = largestOf(f.cls);
    const auto [lo, hi] = takenRange(f);
    // A range open at one end is said so; the type's limits stand only for no range at all.
    const bool openBelow = lo <= -largest, openAbove = hi >= largest;
    const std::string range = openBelow && !openAbove   ? "a number of at most " + numberText(f.cls, hi)
                              : openAbove && !openBelow ? "a number of at least " + numberText(f.cls, lo)
                                                        : "a number from " + numberText(f.cls, lo) + " to " + numberText(f.cls, hi);
    // Characters of numbers that make none ("1.2.3", "-") are told first: the range alone would
    // leave the user looking for a number in it that the text was meant to be. A number too large
    // for the type is a number all the same.
    const int error = vl::stripped(text).empty() ? 0 : fieldNumberError(text);
    if (error != 0 && error != ToolkitError::NumberTooLarge) return "Not a number: enter " + range;
    return "Enter " + range;
}

void tellAtField(const Field& f, const std::string& text) {
    if (f.control) plat::showBalloon(*f.control, text);
}

void tellRefusedValue(int dialogId, const Field& f, const std::string& text) {
    tellAtField(f, text);
    if (mainStatusBar()) {
        WindowOutStatusBar(1, text, 0);
        shownInStatusBar() = {text, dialogId, -1};
    }
}

void tellNotStored(int dialogId, const Field& f, const std::string& typed, const std::string& kept) {
    const std::string refused(vl::stripped(typed)), old(vl::stripped(kept));
    const std::string what = refused.empty() ? "An empty field" : refused, why = refusedValueText(f, typed);
    const std::string value = old.empty() ? "no value" : old;
    const std::string whole = what + " is not stored (" + why + "); the field keeps " + value;
    tellAtField(f, whole);
    if (!mainStatusBar()) return;
    const std::string wordings[] = {whole, what + " not stored (" + why + "); kept " + value,
                                    what + " not stored; the field keeps " + value, what + " not stored; kept " + value};
    const std::string line = writeFittingStatusNote(1, wordings, 0);
    // A record of what happened, read after the button that left it has closed its dialog.
    shownInStatusBar() = {line, dialogId, WaitState.waits};
}

void withdrawRefusedValue() {
    PendingRefusal& shown = shownInStatusBar();
    if (shown.text.empty()) return;
    if (plat::StatusBar* bar = mainStatusBar(); bar && bar->text(0) == shown.text) WindowOutStatusBar(1, "", 0);
    shown = {};
}

void withdrawRefusalOfHiddenDialog() {
    const PendingRefusal& shown = shownInStatusBar();
    if (shown.toldInWait >= 0 && shown.toldInWait == WaitState.waits) return;
    const Dialog* d = findDialogById(shown.dialogId);
    if (!d || !d->host || !d->host->isVisible()) withdrawRefusedValue();
}

void withdrawNoteOfEarlierDialog() {
    const PendingRefusal& shown = shownInStatusBar();
    if (shown.toldInWait >= 0 && shown.toldInWait != WaitState.waits) withdrawRefusedValue();
}
