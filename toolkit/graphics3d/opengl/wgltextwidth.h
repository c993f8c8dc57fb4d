#pragma once
// The proportional advances of the OpenGL text, in the shape of the 3D text's TextWidth (codes 32
// to 127, then 161 to 255). WglTextWidth restores defaults from its own table by the rule of
// W3dTextWidth; error 66 for a code it does not take.
#include <array>

#include "toolkit/graphics3d/model/model3d.h"

extern std::array<float, kTextWidthEntries> GlTextWidth;

void WglTextWidth(int code);
