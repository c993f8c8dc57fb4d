/*
 * Installs the built-in stroke fonts: each routine passes a generated glyph table with its sizes,
 * flags, spacing and name to installFontTable, which adds 8 character bits and hands everything to
 * YYFontInstall. A table refused there leaves the font in place unchanged.
 */
#include "toolkit/graphics/strokefonts/strokefonttables.h"

#include "toolkit/fontdata/fonttables.h"
#include "toolkit/graphics/strokefonts/yyfontinstall.h"

namespace vl {

void installFontTable(const StrokeFontTable& t, float cellWidth, float cellHeight, float designWidth,
                      float designHeight, int flags, int defaultSpacing, std::string_view name, int target) {
    YYFontInstall(cellWidth, cellHeight, designWidth, designHeight, 8, flags, defaultSpacing, name, t.glyphs, t.low,
                  t.high, target);
}

}  // namespace vl

void YYFontRoman() {
    vl::installFontTable(vl::romanFontTable, 36.3f, 55, 55, 55, 2, 1, "roman.chr");
}
void YYFontRomanBold() {
    vl::installFontTable(vl::romanBoldFontTable, 36.3f, 55, 55, 55, 2, 1, "romanbld.chr");
}
void YYFontSwiss() {
    vl::installFontTable(vl::swissFontTable, 36.3f, 55, 55, 55, 2, 1, "swiss.chr");
}
void YYFontSwissBold() {
    vl::installFontTable(vl::swissBoldFontTable, 36.3f, 55, 55, 55, 2, 1, "swissbld.chr");
}
// Default spacing 0 makes this family fixed pitch, where Roman and Swiss pass 1 for proportional.
void YYFontFixed() {
    vl::installFontTable(vl::fixedFontTable, 36.3f, 55, 55, 55, 2, 0, "fixed.chr");
}
void YYFontFixedBold() {
    vl::installFontTable(vl::fixedBoldFontTable, 36.3f, 55, 55, 55, 2, 0, "fixedbld.chr");
}
void YYFontSymbols() {
    vl::installFontTable(vl::symbolsFontTable, 36.75f, 36.75f, 35, 35, 1, 0, "symbols.chr");
}
void YYFontSymbol() {
    vl::installFontTable(vl::symbolFontTable, 30.25f, 55, 55, 55, 0, 0, "symbol.chr");
}
// Flags 3 combine the line font with the code-128 glyph. An empty target compares unequal to 1 and
// so fills the current stroke font.
void YYFontStandard(std::optional<int> target) {
    vl::installFontTable(vl::standardFontTable, 7.68f, 11.88f, 6, 11, 3, 0, "standard.chr", target == 1 ? 1 : 0);
}
