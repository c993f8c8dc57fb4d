#pragma once
// GlContext: an OpenGL rendering context bound to a surface. Mesa renders without a display
// (one surfaceless EGL display per process): each context is a compatibility context, shared
// with no other, made current on the calling thread, drawing into a framebuffer object of the
// surface's size (RGBA, 32-bit depth or 24 where refused, the stencil bits asked for) that starts
// with the surface's pixels, so that a drawing changes only what it draws. The pixels reach the
// surface only when read back. OpenGL calls while it is current go to this context.
//
// Every create gives a context in the state of a new one: no display list, every setting at its
// default, nothing drawn but the target's pixels. Making the driver's context is dear (it
// allocates tens of megabytes and finds the code of its programs again), so the one a GlContext
// let go of is kept and brought back to that state by the next create: the lists made in it are
// deleted, its attribute, client-attribute and matrix stacks emptied to a new context's, its
// current vertex values and render mode set back, its framebuffer and pixel buffers taken again
// where the size is the same. Lists handed out by glGenLists are the ones deleted; a list name
// used without glGenLists below the names handed out so far would survive.
//
// Kept lists (keptList) are the exception: lists whose commands the caller gives as a key, kept
// with the driver's context for later creates, so that what was compiled once is not compiled
// again. They are not handed out by name to anyone but the caller of keptList.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace plat {

class Surface;

class GlContext {
public:
    // Loads the driver and makes a first context on a thread of its own, so that the driver
    // starts while the windows are built instead of in the way of the first picture. There,
    // with the context current on a 1 x 1 surface, `firstDrawing` (where given) draws what the
    // driver should make its code for ahead; what it leaves set is undone when the context is
    // bound to its target. The first create() takes that context, waiting for the thread where
    // it is still at work. Once per process; later calls do nothing.
    static void prepare(void (*firstDrawing)() = nullptr);
    // Waits for that thread and lets go of the driver's contexts held for later creates: one
    // nobody took and the one kept. Called before the process ends (its libraries' teardown must
    // not meet the driver still loading) and where the memory they hold should not count.
    static void finishPreparing();
    // A context in the state of a new one (above), bound to the target and current. Null when no
    // context can be made: `error` then holds the EGL error code (or the framebuffer status
    // where the framebuffer was refused) and no context is current.
    static std::unique_ptr<GlContext> create(const Surface& target, int stencilBits, int& error);
    ~GlContext();  // not current afterwards; what was made in it goes at the next create
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    int width() const;
    int height() const;
    // The framebuffer into the surface's image, top-left corners together; a surface of another
    // size takes what the two have in common.
    void readBack(Surface& target);

    // A display list of the context current on the calling thread, which the caller may call
    // but not delete: the one already compiled for the same commands in this driver's context,
    // in this selection or an earlier one, or else a new one, `compile` giving its commands
    // between glNewList and glEndList. A kept list goes at the first create after a selection
    // that did not ask for it, or with the driver's context. 0 when no context is current.
    static unsigned keptList(std::span<const std::uint32_t> commands, const std::function<void()>& compile);

    struct Held;  // the driver's context and what is made for it

private:
    explicit GlContext(std::unique_ptr<Held> held);
    std::unique_ptr<Held> held_;
};

}  // namespace plat
