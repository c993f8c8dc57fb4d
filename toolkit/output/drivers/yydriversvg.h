#pragma once
// The SVG driver (hardcopy device 3): one SVG 1.1 document per hard copy, a flat sequence of
// style groups holding one element per primitive, lines of at most 256 characters.
#include <string>

void YYDriverSvg(int element);
// Drawable units to the document's pixels, y growing downward.
float YYSvgX(float x);
float YYSvgY(float y);
// A number by (F8.2) with one trailing zero dropped: 12.5, 3.0, 0.25, -7.0.
std::string YYSvgNumber(float value);
// The path element of an arc outline or filled arc (elements 13 and 34).
void YYSvgArc();
// A text as character data: markup and letters beyond ASCII as character references (the text's
// letters by the program's one rule: UTF-8, else Windows-1252 bytes), control characters other
// than tab left out; at most capacity characters, never a reference cut in two.
std::string svgEscapedText(std::string_view text, std::size_t capacity);
