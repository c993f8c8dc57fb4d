#include "toolkit/graphics3d/opengl/yyglcontext.h"

#include <GL/gl.h>

#include "platform/drawing/surface.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/toolkiterror.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics3d/opengl/gltextlists.h"
#include "toolkit/graphics3d/opengl/opengldrawable.h"

namespace {

bool windowOpen(int n) { return n >= 0 && n <= kMaxChildWindow && WindowTable.frame(n) && WindowTable.client(n); }

}  // namespace

void YYGlContext(int kind, int number, int options, int fillColour, int stencilBits, int& error, int& systemCode) {
    error = 0;
    systemCode = 0;
    GlContextType& c = GlContext;
    // The context bound before goes with its display lists; nothing is released twice.
    c.context.reset();
    c.windowNumber = c.slot = c.dialog = c.field = 0;
    c.kind = kind;
    c.options = options;
    if (kind == 0) return;

    // The target's image and the colour a clearing gives it.
    const plat::Surface* image = nullptr;
    int clear = 0xFFFFFF;
    switch (kind) {
        case 1:
            if (!windowOpen(number)) {
                error = ToolkitError::BadTarget;
                return;
            }
            c.windowNumber = number;
            image = &WindowTable.client(number)->surface();
            if (WindowTable.backgroundColour(number) != -1) clear = WindowTable.backgroundColour(number);
            break;
        case 2:
            c.slot = number;
            image = bitmapSurface(number);
            clear = fillColour;
            break;
        case 3: {
            // Makes the dialog or field a graphics area: from now on it reports its mouse,
            // exposure and resizing.
            const DrawingField f = dialogHooks().drawingField(DialogTable.currentSlot, number);
            if (!f.surface) {
                error = ToolkitError::BadTarget;
                return;
            }
            c.dialog = DialogTable.currentDialogId;
            c.field = number;
            image = f.surface;
            break;
        }
        default: return;
    }
    if (!image) {
        error = ToolkitError::BadTarget;
        return;
    }
    // Every selection gets a context in the state of a new one, without lists (the platform's
    // last one brought back to that state). Colour-index pixels do not exist in the platform's
    // contexts: RGBA always.
    c.context = plat::GlContext::create(*image, stencilBits & 0xFF, systemCode);
    if (!c.context) {
        error = ToolkitError::OpenGlFailed;
        return;
    }
    ++c.serial;
    vl::forgetTextLists();
    int r = 0, g = 0, b = 0;
    YYRGBSplit(clear, &r, &g, &b);
    glClearColor(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
    glClearIndex(0.0f);
}

void YYGlDrawableSize(int kind, int number, int dialog, int& width, int& height) {
    if (kind == 1) {
        if (!windowOpen(number)) return;
        const plat::Rect g = WindowTable.client(number)->geometry();
        width = g.width;
        height = g.height;
    } else if (kind == 3) {
        const int slot = dialogHooks().find(dialog);
        if (slot < 0) return;
        const plat::Surface* s = dialogHooks().drawingField(slot, number).surface;
        if (!s) return;
        width = s->width();
        height = s->height();
    }
}
