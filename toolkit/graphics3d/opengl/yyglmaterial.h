#pragma once
// Applies a material of a model to what follows in a display list being written (GlCommands):
// its colour (white when undefined), and in the lit styles (3 and above) its shininess and
// specular reflectance.
#include "toolkit/graphics3d/model/model3d.h"
#include "toolkit/graphics3d/opengl/glcommands.h"

void YYGlMaterial(vl::GlCommands& list, int style, int material, const Model3DType& m = Model3D);
