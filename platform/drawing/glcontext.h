#pragma once
// GlContext: an OpenGL rendering context bound to a surface. Mesa renders without a display
// (one surfaceless EGL display per process): each context is a new compatibility context, shared
// with no other, made current on the calling thread, drawing into a framebuffer object of the
// surface's size (RGBA, 32-bit depth or 24 where refused, the stencil bits asked for) that starts
// with the surface's pixels, so that a drawing changes only what it draws. The pixels reach the
// surface only when read back. OpenGL calls while it is current go to this context; its display
// lists, and everything else made in it, go with it.
//
// The driver compiles the programs of its fixed-function states in every new context; with its
// shader cache on (Mesa's default) it finds their code there instead of compiling it again.
// Seeding the framebuffer is a copy into its colour texture, which compiles nothing.
#include <memory>

namespace plat {

class Surface;

class GlContext {
public:
    // Loads the driver and makes a first context on a thread of its own, so that the driver
    // starts while the windows are built instead of in the way of the first picture. There,
    // with the context current on a 1 x 1 surface, `firstDrawing` (where given) draws what the
    // driver should make its code for ahead; what it leaves set is undone when the context is
    // bound to its target. The first create() takes that context, which no drawing has used
    // yet, waiting for the thread where it is still at work. Once per process; later calls do
    // nothing.
    static void prepare(void (*firstDrawing)() = nullptr);
    // Waits for that thread and lets go of a context nobody took. Called before the process
    // ends: its libraries' teardown must not meet the driver still loading.
    static void finishPreparing();
    // A new context bound to the target and current. Null when no context can be made: `error`
    // then holds the EGL error code (or the framebuffer status where the framebuffer was
    // refused) and no context is current.
    static std::unique_ptr<GlContext> create(const Surface& target, int stencilBits, int& error);
    ~GlContext();  // the context and all made in it are gone; no context is current afterwards
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The framebuffer into the surface's image, top-left corners together; a surface of another
    // size takes what the two have in common.
    void readBack(Surface& target) const;

private:
    GlContext() = default;
    // A new context bound to the target (what create does where none was prepared).
    static std::unique_ptr<GlContext> make(const Surface& target, int stencilBits, int& error);
    // Current on the calling thread, drawing into a framebuffer of the target's size that starts
    // with its pixels, its depth cleared and every other state as a new context has it. False,
    // with the framebuffer status in `error`, when the framebuffer is refused: the context is
    // then released.
    bool bind(const Surface& target, int stencilBits, int& error);
    void release();  // no context is current afterwards
    // The framebuffer's attachments of this size and stencil; false when refused.
    bool attach(int width, int height, int stencilBits, int& error);
    void* context_ = nullptr;  // EGLContext
    unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0;  // colour_ a texture, depth_ a renderbuffer
    int width_ = 0, height_ = 0, stencilBits_ = -1;
    bool stateSaved_ = false;
};

}  // namespace plat
