#pragma once
// Small text helpers of the toolkit. The public ones (IString...) work in place on
// fixed-length, blank-padded texts; the internal ones (YYStr...) on zero-terminated texts of
// the window layer. None of them reports an error.
#include <span>
#include <string>
#include <string_view>

namespace vl {
// The text up to its last character that is neither a blank nor a zero character.
std::string_view trimmed(std::string_view text);
// A fixed-length text as the toolkit hands it to the platform (a file dialog's proposed name and
// folder, a path, a window title): without the blanks that pad it, then up to its first zero
// character, so that blanks before a zero inside the text stay, as the window system reads a
// text with a zero appended. The hand-over applies it, once, so that no caller pads or trims for
// the platform's sake.
std::string_view platformText(std::string_view text);
// The text without its leading blanks and its trailing blanks and zero characters.
std::string_view stripped(std::string_view text);
// Copies a value into a fixed-length text: cut when longer, blank-padded when shorter.
void padCopy(std::string_view value, std::span<char> text);
// The characters of a zero-terminated text held in a buffer of known length.
std::string_view untilZero(std::string_view text);
}  // namespace vl

void IStringUpperCase(std::span<char> text);
void IStringLowerCase(std::span<char> text);
// Positions from 1 of the first blank-delimited word; 0 and 0 for an all-blank text.
void IStringFirstWord(std::string_view text, int& first, int& last);
// Position from 1 of the first character that is neither a blank nor a zero character; 0 if none.
int IStringFirstNonBlank(std::string_view text);
// Moves the content to the left ("L"), the right ("R") or the centre (anything else).
void IStringJustify(std::span<char> text, std::string_view justification);
// Splits a packed grid-cell position: column in the 14 bits above the 18-bit row.
void IValueUnpack(int packed, int& column, int& row);

int YYStrTrimLength(const char* text);
int YYStrWordLength(const char* text);
void YYStrPadCopy(const char* source, std::span<char> destination);
int YYStrToInt(const char* text);
int YYStrCompare(const char* a, const char* b);
int YYStrFindChar(const char* text, char c);
// A copy without the "&" mnemonic markers ("&&" stands for one "&").
std::string YYStrStripMnemonic(const char* text);
std::string YYStrConcatNew(const char* a, const char* b);
// Doubles every double quote of the content in place; the caller leaves room for them.
void YYStrDoubleQuotes(std::span<char> text);
