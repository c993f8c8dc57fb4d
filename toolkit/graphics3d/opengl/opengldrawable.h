#pragma once
// The OpenGL drawable: the one target the 3D model is rendered into (none, a window's client
// area, a memory bitmap or a field of a dialog), in two halves. WglSelect writes the selection;
// YYGlContext alone writes the context, which owns the platform's rendering context. Every
// target renders into its backing image: the context's framebuffer starts with the image's
// pixels and is read back into it after a drawing.
#include <functional>
#include <memory>

#include "platform/drawing/glcontext.h"
#include "platform/windows/widget.h"

namespace plat {
class Surface;
}

// Options of a selection (bit values).
enum GlOption : int { GlColourIndex = 1, GlDoubleBuffer = 2, GlSupportGdi = 4 };

struct OpenGLDrawableType {
    int kind = 0;           // 0 none, 1 window, 2 memory bitmap, 3 dialog field
    int number = 0;         // window, bitmap (from 1) or field number (0 the dialog itself)
    int dialog = 0;         // kind 3: the dialog current at the selection
    bool firstUse = true;
};
extern OpenGLDrawableType OpenGLDrawable;

struct GlContextType {
    int kind = 0;           // the kind last passed to YYGlContext
    int windowNumber = 0;   // kind 1
    int slot = 0;           // kind 2: the bitmap's slot (its number less one)
    int dialog = 0;         // kind 3: the dialog and the field whose image is bound
    int field = 0;
    int options = 0;
    // Made anew by every selection and let go of by the next: null when no rendering context
    // is current.
    std::unique_ptr<plat::GlContext> context;
    int serial = 0;         // counts the rendering contexts made; display lists live in one
};
extern GlContextType GlContext;

namespace vl {

// The backing image of the bound target and how to show a changed area of it; a null surface
// when nothing is bound or the target no longer exists (window closed, bitmap destroyed,
// dialog unloaded).
struct GlTarget {
    plat::Surface* surface = nullptr;
    std::function<void(const plat::Rect&)> show{};
};
GlTarget glBoundTarget();
// Reads the framebuffer back into the bound target's image and shows it.
void glPresent();

}  // namespace vl
