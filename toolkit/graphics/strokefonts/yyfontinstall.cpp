#include "toolkit/graphics/strokefonts/yyfontinstall.h"

#include <algorithm>

#include "toolkit/graphics/strokefonts/strokefont.h"

void YYFontInstall(float cellWidth, float cellHeight, float designWidth, float designHeight, int characterBits,
                   int flags, int defaultSpacing, std::string_view name, std::string_view glyphs,
                   const std::array<int, 96>& lowOffsets, const std::array<int, 96>& highOffsets,
                   std::optional<int> target) {
    const bool code128Glyph = (flags & 2) != 0;
    const int lowEntries = code128Glyph ? 96 : 95;
    const int length = static_cast<int>(glyphs.size());
    // A string beyond the store, or an offset outside the string, would be read or written past
    // its end: such a font is refused and the font in place stays.
    if (length > kGlyphStoreCapacity) return;
    auto inside = [&](int position) { return position >= 1 && position <= length + 1; };
    if (!std::all_of(lowOffsets.begin(), lowOffsets.begin() + lowEntries, inside) ||
        !std::all_of(highOffsets.begin(), highOffsets.end(), inside))
        return;

    StrokeFontType& font = target == 1 ? GlTextFont : StrokeFont;
    font.cellWidth = cellWidth;
    font.cellHeight = cellHeight;
    font.designWidth = designWidth;
    font.designHeight = designHeight;
    font.characterBits = characterBits;
    font.defaultSpacing = defaultSpacing;
    font.lineFont = (flags & 1) != 0;
    font.code128Glyph = code128Glyph;
    std::copy(glyphs.begin(), glyphs.end(), font.glyphs.begin());
    font.glyphLength = length;
    for (int k = 1; k <= lowEntries; ++k) font.lowOffsets(k) = lowOffsets[static_cast<std::size_t>(k - 1)];
    for (int k = 1; k <= 96; ++k) font.highOffsets(k) = highOffsets[static_cast<std::size_t>(k - 1)];
    font.installedWeight = 0;
    if (target != 1) font.name = name;  // the OpenGL text font carries no name
}
