#pragma once
// Text to numbers: the toolkit's own parser. The first blank-delimited word of the text is
// read; "." and "," are decimal points (files may write either); E, e, D and d mark an exponent
// (E and e only for reals), and an exponent above 99 written without its letter ("-1.0-100", as
// the formatter writes it) is found by its position. Errors (4 too large, 10 no word, 11 a second decimal
// point, 12 an invalid character) are reported and leave the value 0.
#include <span>
#include <string_view>

void IStringToInteger(std::string_view text, int& value);
void IStringToDouble(std::string_view text, double& value);
void IStringToReal(std::string_view text, float& value);

// Silent forms for the dialog and grid layer: they report nothing and leave the last error and
// the report mode as they found them. The text is read up to its first zero character. A comma
// is no decimal point here (what is typed or pasted: "1,500" is a thousand and a half to some
// readers), unless the program made it the decimal character.
void yyst2dbl(double& value, std::string_view text);
// ok = 1 when the text parsed without an error, else 0.
void yyst2dblchk(double& value, int& ok, std::string_view text);
// The error that reading meets (0 none, else one of the numbers above), silently as well.
int fieldNumberError(std::string_view text);
// Parse, then write the text anew from the value: by the format, or as an integer cut toward
// zero (yyinttidy, whose value stays the parsed double).
void yydbltidy(double& value, std::span<char> text, std::string_view format);
void yyinttidy(double& value, std::span<char> text);
void yyreatidy(double& value, std::span<char> text, std::string_view format);

namespace vl {
// Whether a decimal text too large for a double comes within one unit of its last digit of the
// largest double, as "1.79769313486232E+308" does, which "(ES24.14)" writes for it: such a text
// stands for the largest double, so that every number the formatter writes reads back.
bool withinLastDigitOfLargestDouble(std::string_view decimal);
}  // namespace vl
