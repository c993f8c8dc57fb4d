#pragma once
// GlContext: an OpenGL rendering context bound to a surface. Mesa renders without a display
// (one surfaceless EGL display per process): each context is a new compatibility context made
// current on the calling thread, drawing into a framebuffer object of the surface's size (RGBA,
// 32-bit depth or 24 where refused, the stencil bits asked for) that starts with the surface's
// pixels, so that a drawing changes only what it draws. The pixels reach the surface only when
// read back. OpenGL calls while it is current go to this context.
#include <memory>

namespace plat {

class Surface;

class GlContext {
public:
    // Loads the driver and makes a first context on a thread of its own, so that the driver
    // starts while the windows are built instead of in the way of the first picture. There,
    // with the context current on a 1 x 1 surface, `firstDrawing` (where given) draws what the
    // driver should make its code for ahead; what it leaves set is undone at the next bind. From
    // then on every create() takes the oldest context made ahead, waiting for its thread where it
    // is still at work, and starts making more the same way: a new context costs its caller only
    // the binding. Once per process; later calls do nothing.
    static void prepare(void (*firstDrawing)() = nullptr);
    // Waits for those threads, lets go of the contexts nobody took and makes no more. Called
    // before the process ends (at the latest at its exit): its libraries' teardown must not meet
    // the driver still at work.
    static void finishPreparing();
    // Null when no context can be made: `error` then holds the EGL error code (or the
    // framebuffer status where the framebuffer was refused) and no context is current.
    static std::unique_ptr<GlContext> create(const Surface& target, int stencilBits, int& error);
    ~GlContext();  // no context is current afterwards
    // No context is current afterwards; this one keeps its display lists for the next bind.
    void release();
    // Current again on the calling thread, drawing into a framebuffer of the target's size that
    // starts with its pixels, its depth cleared and every other state as a new context has it.
    // False, with the framebuffer status in `error`, when the framebuffer is refused: the
    // context is then released.
    bool bind(const Surface& target, int stencilBits, int& error);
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
    // A new context made and drawn into on the calling thread, then released (prepare's work).
    static std::unique_ptr<GlContext> makeAhead(void (*firstDrawing)());
    // The context made ahead, once each; none where prepare() was not called or could make none.
    // For a drawing, the heap's free end is mapped while the driver still loads, and the next
    // context is started.
    static std::unique_ptr<GlContext> takePrepared(bool forDrawing);
    void* context_ = nullptr;  // EGLContext
    // The framebuffer's attachments of this size and stencil; false when refused.
    bool attach(int width, int height, int stencilBits, int& error);
    unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0, stencilBits_ = -1;
    bool stateSaved_ = false;
};

}  // namespace plat
