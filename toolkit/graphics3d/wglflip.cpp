/*
 * Presents the drawn image if a context is bound with double buffering.
 */
#include "toolkit/graphics3d/wglflip.h"

#include "toolkit/graphics3d/opengldrawable.h"

void WglFlip() {
    if (GlContext.context && (GlContext.options & GlDoubleBuffer)) vl::glPresent();
}
