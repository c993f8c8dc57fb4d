#pragma once
// The Windows-1252 code page: texts that old files and rich text carry byte by byte, against the
// UTF-8 the program keeps its texts in.
#include <string>
#include <string_view>

// The character of a byte (the 5 bytes the code page leaves free stand for themselves).
char32_t windows1252Char(unsigned char byte);
// Appends a character as UTF-8 (a character beyond Unicode or a lone surrogate as U+FFFD).
void appendUtf8(std::string& out, char32_t c);
std::string windows1252ToUtf8(std::string_view bytes);
// The bytes of a UTF-8 text; false (out unfinished) when a character has no byte of its own.
bool utf8ToWindows1252(std::string_view text, std::string& out);
// A text's letters (by the rule below) as the code page's bytes, for the files whose texts are in
// it (the picture formats of one-byte characters): a text of one-byte letters as it stands, a
// letter the code page lacks as "?".
std::string windows1252Letters(std::string_view text);
// Whether the bytes are well-formed UTF-8.
bool isUtf8(std::string_view bytes);
// Reads one character of UTF-8 text at i and moves i past it; a malformed byte gives U+FFFD.
char32_t nextUtf8(std::string_view text, std::size_t& i);

// The program's one rule for the letters of its texts (the model's, its files', what a window
// shows): a text of well-formed UTF-8 is UTF-8; any other holds one-byte letters, as older
// project files do. Every window shows a text by it.
bool holdsOneByteLetters(std::string_view text);
std::string textLetters(std::string_view text);  // as UTF-8
// A file's text by that rule line by line: lines of UTF-8 and lines of one-byte letters side by
// side (a file written before the program wrote its files in UTF-8 throughout) each show right.
std::string lineLetters(std::string_view text);
// A text the engineer edited (UTF-8) in the form of the text the window was given: one-byte
// letters when that text held them and every letter has its byte, so that each letter not
// touched keeps its byte; else UTF-8 (a letter the code page lacks makes the text UTF-8 rather
// than be lost).
std::string editedText(std::string_view edited, bool oneByteLetters);
// The longest beginning of a text, at most `bytes` long, that ends at a whole letter of the
// text's own form: a text of one-byte letters is cut at any byte, a UTF-8 text never inside a
// letter. Every fixed-length field the program writes keeps this much of its text.
std::string_view wholeLetters(std::string_view text, std::size_t bytes);
// The beginning of a text that holds its first `letters` letters, in the text's own form.
std::string_view firstLetters(std::string_view text, std::size_t letters);
// The letters of a text counted as the window shows them (each malformed byte one letter).
std::size_t letterCount(std::string_view text);
