/*
 * Resets the model's advances by the rule the OpenGL text's table also uses.
 */
#include "toolkit/graphics3d/text/w3dtextwidth.h"

#include "toolkit/base/textwidths.h"
#include "toolkit/graphics3d/model/model3d.h"

void W3dTextWidth(int code) { vl::restoreJoinedTextWidths(Model3D.TextWidth, kBuiltInTextWidths, code, "W3dTextWidth"); }
