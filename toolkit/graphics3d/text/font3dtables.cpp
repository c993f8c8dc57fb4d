#include "toolkit/graphics3d/text/font3dtables.h"

#include "toolkit/fontdata/fonttables.h"
#include "toolkit/graphics/strokefonts/strokefonttables.h"

// The solid fonts share the glyphs of the 2D outline fonts, which are simple polygons already.
void YYFontFixed3d() {
    vl::installFontTable(vl::fixedFontTable, 36.3f, 55, 55, 55, 2, 0, "fixed3d.chr");
}
void YYFontSwiss3d() {
    vl::installFontTable(vl::swissFontTable, 36.3f, 55, 55, 55, 2, 1, "swiss3d.chr");
}
void YYFontRoman3d() {
    vl::installFontTable(vl::romanFontTable, 36.3f, 55, 55, 55, 2, 1, "roman3d.chr");
}
void YYFontSymbol3d() {
    vl::installFontTable(vl::symbolFontTable, 30.25f, 55, 55, 55, 0, 0, "symbol3d.chr");
}
void YYFontSimplex(std::optional<int> target) {
    vl::installFontTable(vl::simplexFontTable, 28.35f, 34.65f, 27, 33, 3, 1, "simplexr.chr", target == 1 ? 1 : 0);
}
