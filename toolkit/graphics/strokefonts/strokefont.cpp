/*
 * Holds the two stroke fonts and finds the characters of one glyph in a font's store.
 */
#include "toolkit/graphics/strokefonts/strokefont.h"

StrokeFontType StrokeFont;
StrokeFontType GlTextFont;

namespace vl {

std::string_view strokeGlyph(const StrokeFontType& font, int code) {
    int first = 0, next = 0;
    if ((code >= 33 && code <= 126) || (code == 128 && font.code128Glyph)) {
        // Code 128 uses low entry 95 and ends at entry 96, which is filled only for fonts with
        // that glyph.
        const int c = code == 128 ? 127 : code;
        first = font.lowOffsets(c - 32);
        next = font.lowOffsets(c - 31);
    } else if (code >= 161 && code <= 255 && font.characterBits == 8) {
        first = font.highOffsets(code - 160);
        next = font.highOffsets(code - 159);
    } else {
        return {};
    }
    // Starts count from 1: entries 1 and 9 give the 8 characters from index 0.
    if (first < 1 || next <= first || next - 1 > font.glyphLength) return {};
    return std::string_view(font.glyphs.data() + (first - 1), static_cast<std::size_t>(next - first));
}

}  // namespace vl
