#pragma once
// Reads the strokes of one glyph of a stroke font, for the 2D and the 3D stroke text alike.
// Coding: each character of the glyph is a value 0 to 55, its position in the glyph alphabet;
// two characters make a point (x, y) in glyph units from the lower left corner of the design box.
// A polyline starts with two points; a character outside the alphabet where the next point
// would begin ends the polyline, and the next one starts after it. A single character left over
// at the end is ignored.
#include <array>
#include <string_view>

namespace vl {

constexpr std::string_view kGlyphAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrst";
constexpr int kGlyphPolylineCapacity = 150;

// The value of a glyph character: its position in the alphabet, -1 outside it.
int glyphValue(char c);

struct GlyphPolyline {
    int count = 0;
    std::array<int, kGlyphPolylineCapacity> x{}, y{};
};

class GlyphReader {
public:
    explicit GlyphReader(std::string_view glyph) : glyph_(glyph) {}
    // The next polyline of the glyph; false when none is left. Points past the capacity of a
    // polyline are dropped (no built-in glyph has them).
    bool next(GlyphPolyline& line);

private:
    std::string_view glyph_;
    std::size_t pos_ = 0;
};

}  // namespace vl
