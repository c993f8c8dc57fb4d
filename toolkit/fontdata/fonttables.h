#pragma once
// The built-in stroke fonts as constant tables, generated at build time (strokefontgen) from the
// Hershey vector fonts (Debian's hershey-fonts-data). The Hershey Fonts were originally created
// by Dr. A. V. Hershey while working at the U. S. National Bureau of Standards; the format of the
// font data was originally created by James Hurt, Cognition, Inc. Each table is a glyph string
// in the stroke coding and its two start tables, as the font installer takes them.
//
// Stroke coding: a glyph is one or more polylines of at least two points; a point is two
// characters of the 56-character coding alphabet "0-9A-Za-t" (values 0 to 55), x then y, in glyph
// units from the lower left corner of the font's design box; each polyline after the first is
// preceded by one blank. Outline fonts hold closed counter-clockwise polygons (strokes thickened
// piece by piece, each polygon simple on its own); line fonts hold open strokes.
#include <array>
#include <string_view>

namespace vl {

struct StrokeFontTable {
    std::string_view glyphs;
    // Entry k (from 1) is where the glyph of code 32 + k begins; the last used entry ends the
    // last low glyph (entry 95 for fonts without a glyph at position 127).
    std::array<int, 96> low;
    // Entry k is where the glyph of code 160 + k begins; entry 96 is the length plus 1.
    std::array<int, 96> high;
};

// Outline fonts on the 55 x 55 grid, baseline at 11: the roman, swiss and fixed families in two
// weights, with a glyph at position 127 (the euro sign).
extern const StrokeFontTable romanFontTable;
extern const StrokeFontTable romanBoldFontTable;
extern const StrokeFontTable swissFontTable;
extern const StrokeFontTable swissBoldFontTable;
extern const StrokeFontTable fixedFontTable;
extern const StrokeFontTable fixedBoldFontTable;
// Greek letters and signs at the positions of the Symbol character set; 95 low glyphs.
extern const StrokeFontTable symbolFontTable;
// Line font on the 35 x 35 grid: signs at 33 to 126, marker shapes at 202 to 227; 95 low glyphs.
extern const StrokeFontTable symbolsFontTable;
// Line fonts: the simplex strokes on the 27 x 33 grid and the same quantised onto 6 x 11.
extern const StrokeFontTable simplexFontTable;
extern const StrokeFontTable standardFontTable;

}  // namespace vl
