#pragma once
// The outline of one character of a font, for fonts built from polygons (the OpenGL outline
// text): closed contours in em units (the font's height is 1), y up from the baseline, with the
// character's advance and the box of its ink.
#include <array>
#include <string_view>
#include <vector>

namespace plat {

struct GlyphOutline {
    std::vector<std::vector<std::array<double, 2>>> contours;
    double advance = 0;
    double inkLeft = 0, inkTop = 0, inkWidth = 0, inkHeight = 0;
};

// Character `code` (0..255, Latin-1) of the face (mapped as mappedFace does); weight 400 normal,
// 700 bold.
GlyphOutline glyphOutline(std::string_view face, int weight, bool italic, int code);

}  // namespace plat
