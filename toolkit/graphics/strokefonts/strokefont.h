#pragma once
// The current stroke font: the one slot from which the 2D stroke text, the text width and the 3D
// text read their glyphs, filled only by YYFontInstall; and the font slot of the OpenGL text.
// A glyph is a part of the glyph store, found through the two start tables (positions from 1):
// low entry k starts the glyph of code 32 + k, high entry k that of code 160 + k; a glyph ends
// where the next one starts.
#include <array>
#include <string_view>

#include "toolkit/base/fixedarray.h"
#include "toolkit/base/fixedtext.h"

constexpr int kGlyphStoreCapacity = 17000;

struct StrokeFontType {
    vl::FixedText<260> name;  // the text routines know a family by its leading characters
    // Glyph units in one character width and height of the text size, and the extent of the
    // glyph coordinates (a design width below 8 marks a small-grid font).
    float cellWidth = 0, cellHeight = 0;
    float designWidth = 0, designHeight = 0;
    int characterBits = 0;  // 8: glyphs for 161 to 255; 7: those codes are blanks
    bool lineFont = false;  // open strokes drawn as lines; else closed outlines filled solid
    bool code128Glyph = false;  // 96 low entries, the glyph in position 127 drawn for code 128
    int defaultSpacing = 0;     // 0 fixed pitch, 1 proportional
    int installedWeight = 0;    // 0 normal, 1 bold: set by the family installers
    int glyphLength = 0;
    std::array<char, kGlyphStoreCapacity> glyphs{};
    vl::Array1<int, 96> lowOffsets;
    vl::Array1<int, 96> highOffsets;
};

extern StrokeFontType StrokeFont;
// Filled once by the OpenGL start; nothing draws from it yet.
extern StrokeFontType GlTextFont;

namespace vl {
// The glyph that character code (0 to 255) draws with in the font; empty for the codes that
// are blanks (below 33, 127, 128 without the code-128 glyph, 129 to 160, the high codes of a
// 7-bit font) and for a glyph whose start table entries do not lie within the store.
std::string_view strokeGlyph(const StrokeFontType& font, int code);
}  // namespace vl
