#pragma once
// Numbers taken one by one from a line of text: the first blank-delimited word is converted
// and blanked out of the caller's text, so the next call finds the next word. A blank text
// gives 0 and error 10 under the routine's own name and stays as it is; a word that is no
// number is reported by the conversion (IStringToInteger, IStringToReal), and the word is
// blanked all the same.
#include <span>

void INextReal(std::span<char> text, float& value);
void INextInteger(std::span<char> text, int& value);
