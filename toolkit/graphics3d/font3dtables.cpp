#include "toolkit/graphics3d/font3dtables.h"

#include "toolkit/fontdata/fonttables.h"
#include "toolkit/graphics/yyfontinstall.h"

namespace {

// Flags: bit value 1 line font, bit value 2 a glyph for code 128 in position 127.
void install(const vl::StrokeFontTable& t, float cellWidth, float cellHeight, float designWidth, float designHeight,
             int flags, int defaultSpacing, std::string_view name, int target = 0) {
    YYFontInstall(cellWidth, cellHeight, designWidth, designHeight, 8, flags, defaultSpacing, name, t.glyphs, t.low,
                  t.high, target);
}

}  // namespace

// The solid fonts share the glyphs of the 2D outline fonts, which are simple polygons already.
void YYFontFixed3d() { install(vl::fixedFontTable, 36.3f, 55, 55, 55, 2, 0, "fixed3d.chr"); }
void YYFontSwiss3d() { install(vl::swissFontTable, 36.3f, 55, 55, 55, 2, 1, "swiss3d.chr"); }
void YYFontRoman3d() { install(vl::romanFontTable, 36.3f, 55, 55, 55, 2, 1, "roman3d.chr"); }
void YYFontSymbol3d() { install(vl::symbolFontTable, 30.25f, 55, 55, 55, 0, 0, "symbol3d.chr"); }
void YYFontSimplex(std::optional<int> target) {
    install(vl::simplexFontTable, 28.35f, 34.65f, 27, 33, 3, 1, "simplexr.chr", target == 1 ? 1 : 0);
}
