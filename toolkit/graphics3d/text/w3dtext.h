#pragma once
// Adds the letters of a text (every character, trailing blanks included) to the current part of
// the 3D model, in the plane z = 0 of the text frame placed by the current transformation: solid
// letters (each glyph polygon extruded to the text depth) or polylines, by the settings of
// W3dTextFont and W3dTextJustify. One fixed-pitch cell is one unit; the baseline is y = 0. The
// current stroke font is borrowed for the call and restored before it returns.
#include <string_view>

void W3dText(std::string_view text);
