#pragma once
// Text output: texts in the device font or the installed stroke font, numbers as texts, text
// widths, and the boxes behind texts. Positions are in user units (absent: the current point),
// the reference point at mid-height of the characters; cells and glyph points in device units.
#include <optional>
#include <string_view>

// Draws the first length characters of the text (trailing blanks count; absent: all) and moves
// the current point past it.
void IGrTextOut(std::optional<float> x, std::optional<float> y, std::string_view text,
                std::optional<int> length = std::nullopt);
// The value written with the format (default "(G15.5E2)"), cut after its last character and
// justified in that length by the number justification.
void IGrTextReal(std::optional<float> x, std::optional<float> y, float value,
                 std::optional<std::string_view> format = std::nullopt);
// The value in a field of width characters (at most 100; default 11).
void IGrTextInteger(std::optional<float> x, std::optional<float> y, int value, std::optional<int> width = std::nullopt);

// Width of the first n characters in character cells, or in pixels with mode 2; mode 1 never
// asks the device.
float YYGrTextWidth(std::string_view text, int mode, int n);
// Draws the first n characters with the installed stroke font from the device point (x, y), the
// start of the text at mid-height, in a cell of w by h device units.
void YYGrStrokeGlyphs(float x, float y, std::string_view text, float w, float h, int n);
// Fills the box behind a text that starts at device point (x, y), on the outputs flagged.
void YYGrTextBox(float x, float y, std::string_view text, bool screen, bool hardcopy, int n);

namespace vl {
// Fills the closed device polygon of n points solid in the background colour (the previous
// colour), leaving the colours and the fill style as they were: the boxes behind texts.
void textBackgroundFill(const float* x, const float* y, int n);
}  // namespace vl

// Copies the text element into the element cells, as the hardcopy drivers read a text; the
// picture recorder reads the screen's text so too.
void YYTextElementToCells();
