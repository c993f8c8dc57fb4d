#pragma once
// Numbers to text by Fortran-style edit descriptors: "(I3)", "(I2.2)", "(I0)", "(F10.2)",
// "(E11.1)", "(E12.4E3)", "(ES24.14)", "(1PE12.4)", "(G15.5E2)", "(A)", "(A20)". This is the one
// writer of numbers for the toolkit, the files and the report: nothing else formats numbers.
//
// Blanks inside a format are ignored and letters may be of either case, so formats built at run
// time ("(F 9. 3)") work. The field is right-justified in w characters; a value that does not
// fit fills the w characters with asterisks. Exponents above 99 are written as the sign and
// three digits without the letter ("-1.0-100") unless the format gives the exponent digits.
// A value that rounds to zero is written without a minus sign.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vl {

// The formatted field, or nullopt when the format is malformed or does not take this kind of
// value (an I descriptor for a real, F, E, ES or G for an integer, A for a number).
std::optional<std::string> formatInteger(long long value, std::string_view format);
std::optional<std::string> formatReal(double value, std::string_view format);
std::optional<std::string> formatText(std::string_view text, std::string_view format);

// A format in which the real fits the width of the given one: the given format when it fits,
// else the same width with fewer decimals, else an exponent form with as many digits as fit.
// The given format when nothing fits or it is not a real's (a cell shows a number, never stars).
std::string fittingFormat(double value, std::string_view format);

// The format a field, cell or list shows a real with: fittingFormat's, or "(ES12.4)", which holds
// every real, where not even an exponent form fits the width (-123456.5 by "(F6.2)"). What is
// shown is a number, never asterisks.
std::string displayFormat(double value, std::string_view format);

// A format in which the real reads back as itself: the given one when its text does, else the
// same width with the fewest more digits that do (a typed 1500.02 is not shown as "1500.0" by
// "(F12.1)"), else, where the width holds none, an exponent form with the fewest digits that do
// (0.0005 is not shown as "0.00" by "(F4.2)"). The given format for a value with more
// significant digits than a typed number has (single: a float's 7, else 15), such as a computed
// 1/3.
std::string faithfulFormat(double value, std::string_view format, bool single);

// The format a field or cell shows its real with: one the engineer types into shows the number
// it holds (faithfulFormat), one only read keeps its format's precision; neither shows asterisks
// (displayFormat).
std::string shownFormat(double value, std::string_view format, bool single, bool typedInto);

// A real in the fewest characters that read back as the same value ("0.25", "1e+300", "nan"),
// for messages; with a decimal point whatever the locale.
std::string shortestText(double value);

// The decimal-character option of the conversions: when on, every "." that the double and real
// conversions write becomes the replacement, and the parsers accept it as a decimal separator.
// Off (with a blank replacement) from start-up.
void setDecimalCharacter(bool on, char replacement);
bool decimalCharacterOn();
char decimalCharacter();

}  // namespace vl

// Public conversions into a fixed-length text: the field, then blanks. When the format fails
// or the value does not fit, the text becomes ten asterisks (cut or blank-padded) and error 18
// is reported.
void IntegerToString(int value, std::span<char> text, std::string_view format);
void IDoubleToString(double value, std::span<char> text, std::string_view format);
void IRealToString(float value, std::span<char> text, std::string_view format);

// Internal conversions for the dialog and grid layer: the field's content left-justified,
// a zero character, then blanks. yyint2st picks its own width from the text's length.
void yyint2st(int value, std::span<char> text);
void yydbl2st(double value, std::span<char> text, std::string_view format);
void yyrea2st(float value, std::span<char> text, std::string_view format);
