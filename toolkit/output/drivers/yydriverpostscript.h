#pragma once
// The PostScript driver (hardcopy device 2): one PostScript file following the document
// structuring conventions, or Encapsulated PostScript with its bounding box (option 22). Line
// segments collect in one pending path painted by a single operator; colour, width and dashes
// are written only when they change, the colour only when something is painted.
#include <span>
#include <string>
#include <string_view>

void YYDriverPostScript(int element);
// Squeezes the text (single blanks, none at either end, at most 255 characters) and writes it.
void YYPsLine(std::string_view text);
// One number in the coordinate layout and an operator ("90.0 ro", "0.3 w").
void YYPsValue(float value, std::string_view op);
// A point scaled to points ("12.5 40.25 m"); the swapped form scales x by the y scale and y by
// the x scale, for images turned a quarter.
void YYPsPoint(float x, float y, std::string_view op);
void YYPsPointSwapped(float x, float y, std::string_view op);
void YYPsColour(float red, float green, float blue, std::string_view op);
// A colour value (a palette number or an RGB value; -1 black) as fractions 0 to 1, with the
// colour change option applied.
void YYPsRgb(int value, float& red, float& green, float& blue);
// Mode 1 strokes the pending path, 2 fills it, 3 only brings the colour up to date.
void YYPsPaintPath(int mode);
// The coordinate layout: two decimals in nine characters less one trailing zero (12.5, 3.0, 0.25).
std::string psNumber(float value);
// An image of width x height pixels (red + 256 green + 65536 blue, top row first) drawn into the
// clip rectangle as hexadecimal colorimage data.
void YYPsImageRows(int width, int height, std::span<const int> pixels);
// A text as the body of a PostScript string: "(", ")" and "\" escaped, at most capacity
// characters, never cut between a backslash and the character it escapes.
std::string psEscapedText(std::string_view text, std::size_t capacity);
