#pragma once
// The cell height of a face: its em square with the internal leading, as a font asked for by
// cell height is measured.
#include <string_view>

namespace plat {

// Cell height (ascent and descent) in pixels of the face with an em square of emPixels.
int fontCellHeight(std::string_view face, int emPixels);

}  // namespace plat
