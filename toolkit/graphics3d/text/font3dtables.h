#pragma once
// The table routines of the 3D text fonts: each installs its font as the current stroke font
// (the 3D text borrows it for one call). Fonts 101 to 104 are outline fonts whose polygons
// extrude one by one into solid letters; 301 ("simplexr.chr") is a line font, which target 1
// installs into the OpenGL text font instead.
#include <optional>

void YYFontFixed3d();
void YYFontSwiss3d();
void YYFontRoman3d();
void YYFontSymbol3d();
void YYFontSimplex(std::optional<int> target = {});
