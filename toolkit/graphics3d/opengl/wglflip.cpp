/*
 * Presents on request what W3dDraw held back for double buffering.
 */
#include "toolkit/graphics3d/opengl/wglflip.h"

#include "toolkit/graphics3d/opengl/opengldrawable.h"

void WglFlip() {
    if (GlContext.context && (GlContext.options & GlDoubleBuffer)) vl::glPresent();
}
