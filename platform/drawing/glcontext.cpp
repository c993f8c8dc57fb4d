#include "platform/drawing/glcontext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <QImageReader>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <future>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/qt/qtsurface.h"
#include "platform/windows/largepages.h"

namespace plat {

namespace {

// The framebuffer-object entry points, looked up once (they are not OpenGL 1.1).
struct FramebufferCalls {
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
    PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
};

template <class F>
void lookUp(F& f, const char* name) {
    f = reinterpret_cast<F>(eglGetProcAddress(name));
}

struct Display {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLint error = EGL_SUCCESS;
    FramebufferCalls gl;
};

// The one display of the process, initialised at the first context and kept to the end.
Display& display() {
    static Display d = [] {
        Display out;
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!getPlatformDisplay) {
            out.error = EGL_NOT_INITIALIZED;
            return out;
        }
        EGLDisplay dpy = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0, minor = 0;
        if (dpy == EGL_NO_DISPLAY || !eglInitialize(dpy, &major, &minor)) {
            out.error = eglGetError();
            return out;
        }
        out.display = dpy;
        FramebufferCalls& c = out.gl;
        lookUp(c.genFramebuffers, "glGenFramebuffers");
        lookUp(c.bindFramebuffer, "glBindFramebuffer");
        lookUp(c.genRenderbuffers, "glGenRenderbuffers");
        lookUp(c.deleteRenderbuffers, "glDeleteRenderbuffers");
        lookUp(c.bindRenderbuffer, "glBindRenderbuffer");
        lookUp(c.renderbufferStorage, "glRenderbufferStorage");
        lookUp(c.framebufferRenderbuffer, "glFramebufferRenderbuffer");
        lookUp(c.framebufferTexture2D, "glFramebufferTexture2D");
        lookUp(c.checkFramebufferStatus, "glCheckFramebufferStatus");
        return out;
    }();
    return d;
}

unsigned renderbuffer(const FramebufferCalls& gl, GLenum format, int width, int height) {
    GLuint rb = 0;
    gl.genRenderbuffers(1, &rb);
    gl.bindRenderbuffer(GL_RENDERBUFFER, rb);
    while (glGetError() != GL_NO_ERROR) {
    }
    gl.renderbufferStorage(GL_RENDERBUFFER, format, width, height);
    if (glGetError() != GL_NO_ERROR) {
        gl.deleteRenderbuffers(1, &rb);
        return 0;
    }
    return rb;
}

// The colour buffer: a texture, so that the surface's pixels are copied into it rather than drawn
// (a drawing of pixels compiles a program in every new context). Its format is left to the
// driver (GL_RGBA, not GL_RGBA8), which takes the one of the pixels uploaded: copies in and out
// in that order convert nothing, where a sized RGBA8 texture swaps every pixel's bytes.
unsigned colourTexture(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    while (glGetError() != GL_NO_ERROR) {
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    const bool made = glGetError() == GL_NO_ERROR;
    glBindTexture(GL_TEXTURE_2D, 0);
    if (!made) {
        glDeleteTextures(1, &texture);
        return 0;
    }
    return texture;
}

// Rows of a 32-bit image, top row first, as OpenGL's bottom-up rows in BGRA byte order (the
// image's 0xAARRGGBB words on a little-endian machine).
void copyRowsFlipped(const unsigned char* from, int fromStride, unsigned char* to, int toStride, int rows, int bytes) {
    for (int r = 0; r < rows; ++r)
        std::memcpy(to + static_cast<std::size_t>(r) * toStride,
                    from + static_cast<std::size_t>(rows - 1 - r) * fromStride, static_cast<std::size_t>(bytes));
}

}  // namespace

// What the driver's context holds for us: the framebuffer it draws into, the pixel buffer on the
// way to and from it, and the lists kept for later selections.
struct GlContext::Held {
    EGLContext context = EGL_NO_CONTEXT;
    unsigned framebuffer = 0, colour = 0, depth = 0;  // colour a texture, depth a renderbuffer
    int width = 0, height = 0, stencilBits = -1;
    bool stateSaved = false;  // the state of a new context sits at the bottom of the attribute stacks
    unsigned listsBefore = 0;  // every list name up to this one was handed out before the last bind
    struct Kept {
        std::vector<std::uint32_t> commands;
        unsigned list = 0;
        bool asked = true;  // since the last bind
    };
    std::vector<Kept> kept;
    std::vector<unsigned char> rows;  // one picture, bottom row first

    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held();
};

namespace {

using Held = GlContext::Held;

// The context bound on this thread, whose kept lists keptList serves.
thread_local Held* boundHere = nullptr;

// The context prepare() makes, with the thread making it. Where nobody took it, the program's end
// waits for it (finishPreparing), so that the driver is never left half loaded.
struct PreparedContext {
    std::mutex mutex;
    bool started = false;
    std::future<std::unique_ptr<Held>> context;
};

PreparedContext& prepared() {
    static PreparedContext p;
    return p;
}

// The prepared context, once; none where prepare() was not called or could make none. For a
// drawing to come, the heap's free end is mapped while the driver still loads.
std::unique_ptr<Held> takePrepared(bool forDrawing) {
    PreparedContext& p = prepared();
    std::lock_guard lock(p.mutex);
    if (!p.context.valid()) return nullptr;
    while (forDrawing && p.context.wait_for(std::chrono::seconds(0)) != std::future_status::ready && mapHeapAhead()) {
    }
    return p.context.get();
}

// The context a GlContext let go of, for the next create. Never destroyed by the process's
// teardown: the driver may be gone by then.
struct Spare {
    std::mutex mutex;
    Held* held = nullptr;
};

Spare& spare() {
    static Spare& s = *new Spare;
    return s;
}

std::unique_ptr<Held> takeSpare() {
    Spare& s = spare();
    std::lock_guard lock(s.mutex);
    return std::unique_ptr<Held>(std::exchange(s.held, nullptr));
}

// Kept for the next create where none is; otherwise let go of.
void keepSpare(std::unique_ptr<Held> h) {
    Spare& s = spare();
    std::lock_guard lock(s.mutex);
    if (!s.held) s.held = h.release();
}

void release() {
    boundHere = nullptr;
    Display& d = display();
    eglMakeCurrent(d.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

// A driver's context of its own, not yet current; null with the EGL error where none is made.
std::unique_ptr<Held> makeHeld(int& error) {
    error = 0;
    Display& d = display();
    if (d.display == EGL_NO_DISPLAY) {
        error = d.error;
        return nullptr;
    }
    // The API is the calling thread's own, and the display may have started on another thread.
    // No version asked for: the highest compatibility profile the driver has.
    EGLContext context = eglBindAPI(EGL_OPENGL_API)
                             ? eglCreateContext(d.display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, nullptr)
                             : EGL_NO_CONTEXT;
    if (context == EGL_NO_CONTEXT) {
        error = eglGetError();
        return nullptr;
    }
    auto h = std::make_unique<Held>();
    h->context = context;
    return h;
}

// The framebuffer's attachments of this size and stencil, made again only where they differ;
// false when refused.
bool attach(Held& h, int width, int height, int stencilBits, int& error) {
    const FramebufferCalls& gl = display().gl;
    if (!h.framebuffer) gl.genFramebuffers(1, &h.framebuffer);
    gl.bindFramebuffer(GL_FRAMEBUFFER, h.framebuffer);
    if (width == h.width && height == h.height && stencilBits == h.stencilBits && h.colour && h.depth) return true;
    if (h.colour) glDeleteTextures(1, &h.colour), h.colour = 0;
    if (h.depth) gl.deleteRenderbuffers(1, &h.depth), h.depth = 0;
    h.width = width;
    h.height = height;
    h.stencilBits = stencilBits;
    h.colour = colourTexture(width, height);
    if (stencilBits > 0) {
        h.depth = renderbuffer(gl, GL_DEPTH32F_STENCIL8, width, height);
        if (!h.depth) h.depth = renderbuffer(gl, GL_DEPTH24_STENCIL8, width, height);
    } else {
        h.depth = renderbuffer(gl, GL_DEPTH_COMPONENT32, width, height);
        if (!h.depth) h.depth = renderbuffer(gl, GL_DEPTH_COMPONENT24, width, height);
    }
    gl.framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, h.colour, 0);
    // Both depth attachment points emptied first: the other kind may be attached from before.
    gl.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    gl.framebufferRenderbuffer(GL_FRAMEBUFFER, stencilBits > 0 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                               GL_RENDERBUFFER, h.depth);
    const GLenum status = gl.checkFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        error = static_cast<int>(status);
        h.stencilBits = -1;  // made again at the next bind
        return false;
    }
    return true;
}

// Pops a stack down to the entry at its bottom, which holds a new context's state; false where
// that entry was popped too.
bool popToBottom(GLenum depthQuery, void (*pop)()) {
    GLint depth = 0;
    glGetIntegerv(depthQuery, &depth);
    if (depth < 1) return false;
    for (; depth > 0; --depth) pop();
    return true;
}

// The lists made since the last bind go, but the kept ones asked for since; kept lists not
// asked for go too.
void deleteLists(Held& h) {
    std::vector<unsigned> keep;
    std::erase_if(h.kept, [](const Held::Kept& k) {
        if (!k.asked) glDeleteLists(k.list, 1);
        return !k.asked;
    });
    for (Held::Kept& k : h.kept) {
        k.asked = false;
        keep.push_back(k.list);
    }
    std::sort(keep.begin(), keep.end());
    // The names glGenLists hands out only grow: the next one is past every list made so far.
    const unsigned next = glGenLists(1);
    unsigned from = h.listsBefore + 1;
    for (unsigned k : keep) {
        if (k < from) continue;
        if (k > from) glDeleteLists(from, static_cast<GLsizei>(k - from));
        from = k + 1;
    }
    if (next >= from) glDeleteLists(from, static_cast<GLsizei>(next - from + 1));
    h.listsBefore = next;
}

// A context drawn with before brought back to the state of a new one: no list but the kept ones,
// every setting at its default, empty stacks, the current vertex values and render mode of a
// new context, no error. False where its saved state was popped by someone else: it cannot be
// brought back then.
bool renew(Held& h) {
    // A list left open would take the commands below instead of carrying them out.
    GLint open = 0;
    glGetIntegerv(GL_LIST_INDEX, &open);
    if (open != 0) glEndList();
    GLint mode = GL_RENDER;
    glGetIntegerv(GL_RENDER_MODE, &mode);
    if (mode != GL_RENDER) glRenderMode(GL_RENDER);
    deleteLists(h);
    if (!popToBottom(GL_CLIENT_ATTRIB_STACK_DEPTH, glPopClientAttrib) || !popToBottom(GL_ATTRIB_STACK_DEPTH, glPopAttrib)) {
        h.stateSaved = false;
        return false;
    }
    const std::pair<GLenum, GLenum> stacks[] = {{GL_TEXTURE, GL_TEXTURE_STACK_DEPTH},
                                                {GL_PROJECTION, GL_PROJECTION_STACK_DEPTH},
                                                {GL_MODELVIEW, GL_MODELVIEW_STACK_DEPTH}};
    for (auto [matrix, depthQuery] : stacks) {
        glMatrixMode(matrix);
        GLint depth = 1;
        glGetIntegerv(depthQuery, &depth);
        for (; depth > 1; --depth) glPopMatrix();
        glLoadIdentity();
    }
    // The current vertex values are set outright: the driver may still hold the last ones given,
    // which the saved state would not replace.
    glColor4f(1, 1, 1, 1);
    glNormal3f(0, 0, 1);
    glTexCoord4f(0, 0, 0, 1);
    glEdgeFlag(GL_TRUE);
    while (glGetError() != GL_NO_ERROR) {
    }
    return true;
}

// Current on the calling thread, drawing into a framebuffer of the target's size that starts with
// its pixels, its depth cleared and every other state as a new context has it. False, with the
// EGL error or the framebuffer status in `error`, when it cannot be: no context is current then.
bool bind(Held& h, const Surface& target, int stencilBits, int& error) {
    error = 0;
    Display& d = display();
    if (!eglMakeCurrent(d.display, EGL_NO_SURFACE, EGL_NO_SURFACE, h.context)) {
        error = eglGetError();
        return false;
    }
    if (h.stateSaved && !renew(h)) {
        release();
        error = EGL_BAD_CONTEXT;
        return false;
    }
    // A new context's state, kept for the next bind.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    h.stateSaved = true;
    if (!attach(h, target.width(), target.height(), stencilBits, error)) {
        release();
        return false;
    }
    boundHere = &h;

    // The target's pixels, and a cleared depth buffer, as the starting state.
    const QImage& image = qtImage(target);
    glViewport(0, 0, h.width, h.height);
    if (!target.isPage() && image.width() == h.width && image.height() == h.height) {
        const int bytes = 4 * h.width;
        h.rows.resize(static_cast<std::size_t>(bytes) * h.height);
        copyRowsFlipped(image.constBits(), static_cast<int>(image.bytesPerLine()), h.rows.data(), bytes, h.height, bytes);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glBindTexture(GL_TEXTURE_2D, h.colour);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, h.width, h.height, GL_BGRA, GL_UNSIGNED_BYTE, h.rows.data());
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glClear(GL_DEPTH_BUFFER_BIT | (stencilBits > 0 ? GL_STENCIL_BUFFER_BIT : 0));
    return true;
}

void readPixelsInto(Held& h, Surface& target) {
    if (target.isPage()) return;
    QImage& image = qtImage(target);
    const int w = std::min(h.width, image.width()), rowsRead = std::min(h.height, image.height());
    if (w <= 0 || rowsRead <= 0) return;
    // The top rows of the framebuffer are its last ones.
    h.rows.resize(static_cast<std::size_t>(4) * w * rowsRead);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadPixels(0, h.height - rowsRead, w, rowsRead, GL_BGRA, GL_UNSIGNED_BYTE, h.rows.data());
    for (int r = 0; r < rowsRead; ++r) {
        unsigned char* line = image.scanLine(r);
        std::memcpy(line, h.rows.data() + static_cast<std::size_t>(4) * w * (rowsRead - 1 - r),
                    static_cast<std::size_t>(4) * w);
        // RGB32 keeps its alpha byte at 255.
        for (int x = 0; x < w; ++x) line[4 * x + 3] = 0xFF;
    }
}

// A new driver's context bound to the target; null, with the error, where none can be.
std::unique_ptr<Held> makeBound(const Surface& target, int stencilBits, int& error) {
    std::unique_ptr<Held> h = makeHeld(error);
    if (h && !bind(*h, target, stencilBits, error)) return nullptr;
    return h;
}

}  // namespace

GlContext::Held::~Held() {
    Display& d = display();
    if (eglGetCurrentContext() == context) release();
    eglDestroyContext(d.display, context);
}

void GlContext::prepare(void (*firstDrawing)()) {
    PreparedContext& p = prepared();
    std::lock_guard lock(p.mutex);
    if (p.started) return;
    p.started = true;
    p.context = std::async(std::launch::async, [firstDrawing] {
        // Qt's image plugins first, loaded by reading one of Qt's own icons: the windows' first
        // icons are read while the driver loads, and the library loader serves one thread at a
        // time, the driver's libraries keeping it long.
        QImageReader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-apply-16.png")).format();
        // Bound once to a pixel, its framebuffer filled, drawn into and read back as every
        // picture is: the driver starts the context and makes the code of those steps at their
        // first use.
        Surface pixel(1, 1);
        int error = 0;
        std::unique_ptr<Held> h = makeBound(pixel, 0, error);
        if (h) {
            if (firstDrawing) firstDrawing();
            readPixelsInto(*h, pixel);
            release();
        }
        return h;
    });
}

void GlContext::finishPreparing() {
    takePrepared(false);
    takeSpare();
}

std::unique_ptr<GlContext> GlContext::create(const Surface& target, int stencilBits, int& error) {
    std::unique_ptr<Held> h = takePrepared(true);
    if (!h) h = takeSpare();
    if (h) {
        if (bind(*h, target, stencilBits, error)) return std::unique_ptr<GlContext>(new GlContext(std::move(h)));
        // A framebuffer refused leaves it as it was; one that cannot be brought back goes.
        if (h->stateSaved) keepSpare(std::move(h));
    }
    h = makeBound(target, stencilBits, error);
    if (!h) return nullptr;
    return std::unique_ptr<GlContext>(new GlContext(std::move(h)));
}

GlContext::GlContext(std::unique_ptr<Held> held) : held_(std::move(held)) {}

GlContext::~GlContext() {
    if (boundHere == held_.get()) release();
    keepSpare(std::move(held_));
}

int GlContext::width() const { return held_->width; }
int GlContext::height() const { return held_->height; }

void GlContext::readBack(Surface& target) { readPixelsInto(*held_, target); }

unsigned GlContext::keptList(std::span<const std::uint32_t> commands, const std::function<void()>& compile) {
    Held* h = boundHere;
    if (!h) return 0;
    for (Held::Kept& k : h->kept)
        if (std::equal(commands.begin(), commands.end(), k.commands.begin(), k.commands.end())) {
            k.asked = true;
            return k.list;
        }
    const unsigned list = glGenLists(1);
    if (!list) return 0;
    glNewList(list, GL_COMPILE);
    compile();
    glEndList();
    h->kept.push_back({std::vector<std::uint32_t>(commands.begin(), commands.end()), list, true});
    return list;
}

}  // namespace plat
