#pragma once
// The table routines of the built-in 2D stroke fonts: each installs its font anew as the current
// stroke font (the glyphs come from the generated font set). The six family tables are called
// through the family installers, "symbols.chr" through YYGrSymbolFont, "symbol.chr" as the
// stand-in for the symbol device font, "standard.chr" (the run's default stroke font) by the
// graphics start-up; YYFontStandard with target 1 fills the OpenGL text font instead.
#include <optional>
#include <string_view>

namespace vl {
struct StrokeFontTable;
// Installs a generated font table with its catalogue values (character bits 8). Flags: bit value
// 1 line font, bit value 2 a glyph for code 128 in position 127. Target 1: the OpenGL text font.
void installFontTable(const StrokeFontTable& table, float cellWidth, float cellHeight, float designWidth,
                      float designHeight, int flags, int defaultSpacing, std::string_view name, int target = 0);
}  // namespace vl

void YYFontRoman();
void YYFontRomanBold();
void YYFontSwiss();
void YYFontSwissBold();
void YYFontFixed();
void YYFontFixedBold();
void YYFontSymbols();
void YYFontSymbol();
void YYFontStandard(std::optional<int> target = {});
