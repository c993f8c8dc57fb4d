/*
 * Looks the bound selection up afresh at each call, so a closed window, destroyed bitmap or
 * unloaded dialog gives a null surface rather than a stale pointer; glPresent relies on that
 * before it copies the framebuffer out.
 */
#include "toolkit/graphics3d/opengl/opengldrawable.h"

#include "platform/surface.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windowtable.h"
#include "toolkit/graphics/state/igrselect.h"

OpenGLDrawableType OpenGLDrawable;
GlContextType GlContext;

namespace vl {

GlTarget glBoundTarget() {
    GlTarget t;
    if (!GlContext.context) return t;
    switch (GlContext.kind) {
        case 1: {
            const int n = GlContext.windowNumber;
            if (n < 0 || n > kMaxChildWindow || !WindowTable.frame(n) || !WindowTable.client(n)) return t;
            plat::Client* client = WindowTable.client(n).get();
            t.surface = &client->surface();
            // Holds the bare client pointer, so the result is for use at once and not for keeping.
            t.show = [client](const plat::Rect& r) { client->showArea(r); };
            return t;
        }
        // Slots count from 0 and bitmap numbers from 1: slot 4 is bitmap 5.
        case 2: t.surface = selectableBitmap(GlContext.slot + 1); return t;
        case 3: {
            const int slot = dialogHooks().find(GlContext.dialog);
            if (slot < 0) return t;
            DrawingField f = dialogHooks().drawingField(slot, GlContext.field);
            t.surface = f.surface;
            t.show = std::move(f.show);
            return t;
        }
        default: return t;
    }
}

void glPresent() {
    GlTarget t = glBoundTarget();
    if (!t.surface) return;
    GlContext.context->readBack(*t.surface);
    if (t.show) t.show({0, 0, t.surface->width(), t.surface->height()});
}

}  // namespace vl
