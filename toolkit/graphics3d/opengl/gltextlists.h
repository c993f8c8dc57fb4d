#pragma once
// The OpenGL text drawn from character display lists: one block of 224 lists for the codes 32 to
// 255, filled either from an outline font (YYGlOutlineFont) or glyph by glyph from strokes
// (YYGlGlyphBegin, YYGlGlyphStroke, YYGlGlyphEnd). Each character's list ends by moving the
// origin to the next character. The block belongs to the rendering context: a new context
// starts without one. Nothing here reports an error; without a rendering context every routine
// does nothing.
#include <array>
#include <span>
#include <string_view>

// The metrics of an outline font's characters, em units.
struct GlyphMetricsFloat {
    float blackBoxX = 0, blackBoxY = 0;
    float glyphOriginX = 0, glyphOriginY = 0;
    float cellIncX = 0, cellIncY = 0;
};

struct GlTextListsType {
    int base = -1;                             // of the block, -1 until allocated
    std::array<GlyphMetricsFloat, 224> metrics{};  // of character c at c - 32
    float savedLineWidth = 1.0f;               // by a bold stroke glyph
};
extern GlTextListsType GlTextLists;

namespace vl {
// The block died with its context.
void forgetTextLists();
}

// There is no OpenGL palette on a true-colour desktop: nothing to set.
void YYGlPaletteEntry(int index, int colour, int mode);
// The pixels of the rectangle whose lower-left pixel is (x, y), RGBA bytes, rows from the bottom
// up without gaps; nothing when the buffer cannot hold them.
void YYGlReadPixels(int x, int y, int width, int height, std::span<unsigned char> buffer);
void YYGlTextListsAllocate();
// Justification 1 centres the text about the origin, 2 ends it there, others start it there;
// width is the text's width.
void YYGlTextDraw(int justification, float width, std::string_view text);
void YYGlOutlineTextWidth(float& width, std::string_view text);
// Opens the list of character `code` (32..255); a bold glyph draws its strokes twice as wide.
void YYGlGlyphBegin(int code, bool bold);
// One stroke through `count` points: a line strip at z 0, or for a depth above 0 a band from
// z 0 to z -depth, seen from both sides.
void YYGlGlyphStroke(std::span<const float> x, std::span<const float> y, int count, float depth);
void YYGlGlyphEnd(float advance, bool bold);
// Fills the character lists from an outline font: face code 0 the face named, 1 "Courier New",
// 2 "Arial", 3 "Times New Roman", 4 "Symbol"; style TextStyleBit bold and italic; the letters
// extruded by `extrusion` towards -z. The block must have been allocated.
void YYGlOutlineFont(int faceCode, int style, float extrusion, std::string_view faceName);
