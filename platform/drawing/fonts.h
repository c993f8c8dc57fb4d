#pragma once
// Fonts by the names the resources and the toolkit use, and the one rule that turns dialog
// units into pixels.
#include <string>
#include <string_view>

namespace plat {

// The installed face that stands for a face name ("MS Shell Dlg", "Arial", "Times New Roman",
// "Courier New", ... map to the metric-compatible Liberation faces).
std::string mappedFace(std::string_view face);

// The text of a font as UTF-8: "Symbol" and "Wingdings" put their own glyphs at the byte
// codes (Greek and mathematical letters; check marks), which become the Unicode characters the
// stand-in face draws; other faces take the text's letters by the program's one rule
// (textLetters: UTF-8, or else one-byte letters of Windows-1252).
std::string unicodeText(std::string_view face, std::string_view text);

struct FontSpec {
    std::string face = "MS Shell Dlg";
    int pointSize = 8;
    int weight = 400;  // 400 normal, 700 bold
    bool italic = false;
    bool operator==(const FontSpec&) const = default;
};

// Pixel height of the em square of a font of this point size on the screen.
int fontPixelSize(int pointSize);

// a × b / c rounded to the nearest integer (halves away from zero), in 64-bit arithmetic.
int mulDiv(int a, int b, int c);

// Dialog units: horizontally a quarter of the font's average character width, vertically an
// eighth of its height. The average width is that of the 52 letters A-Z and a-z, rounded.
struct DialogBaseUnits {
    int x = 0, y = 0;
};
DialogBaseUnits dialogBaseUnits(const FontSpec& font);

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};
PixelRect dialogUnitsToPixels(const DialogBaseUnits& base, int x, int y, int width, int height);

// The average character width of a font's text metrics, in pixels: the advances of the
// lower-case letters and the space, weighted by how often each comes in English text, as the
// faces the resources name state it. The stand-in faces share those advances but state the mean
// of all their glyphs, a pixel wider at dialog sizes, so the measure is taken from the advances.
// Narrower than the dialog unit's letter average: 5 pixels against 6 at the dialog font.
int averageCharWidth(const FontSpec& font);

}  // namespace plat
