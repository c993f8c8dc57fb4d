#pragma once
// Applies a material of a model to what follows in a display list being compiled: its colour
// (white when undefined), and in the lit styles (3 and above) its shininess and specular
// reflectance.
#include "toolkit/graphics3d/model/model3d.h"

void YYGlMaterial(int style, int material, const Model3DType& m = Model3D);
