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

// The context prepare() makes, with the thread making it. Where nobody took it, the program's end
// waits for it (finishPreparing), so that the driver is never left half loaded.
struct PreparedContext {
    std::mutex mutex;
    bool started = false;
    std::future<std::unique_ptr<GlContext>> context;
};

PreparedContext& prepared() {
    static PreparedContext p;
    return p;
}

// The prepared context, once; none where prepare() was not called or could make none. For a
// drawing to come, the heap's free end is mapped while the driver still loads.
std::unique_ptr<GlContext> takePrepared(bool forDrawing) {
    PreparedContext& p = prepared();
    std::lock_guard lock(p.mutex);
    if (!p.context.valid()) return nullptr;
    while (forDrawing && p.context.wait_for(std::chrono::seconds(0)) != std::future_status::ready && mapHeapAhead()) {
    }
    return p.context.get();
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
// (a drawing of pixels compiles a program in every new context). Its data format is the one
// uploaded, so the copy converts nothing.
unsigned colourTexture(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    while (glGetError() != GL_NO_ERROR) {
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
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
        std::unique_ptr<GlContext> c = make(pixel, 0, error);
        if (c) {
            if (firstDrawing) firstDrawing();
            c->readBack(pixel);
            c->release();
        }
        return c;
    });
}

void GlContext::finishPreparing() { takePrepared(false); }

std::unique_ptr<GlContext> GlContext::create(const Surface& target, int stencilBits, int& error) {
    if (std::unique_ptr<GlContext> c = takePrepared(true); c && c->bind(target, stencilBits, error)) return c;
    return make(target, stencilBits, error);
}

std::unique_ptr<GlContext> GlContext::make(const Surface& target, int stencilBits, int& error) {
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
    std::unique_ptr<GlContext> c(new GlContext);
    c->context_ = context;
    if (!c->bind(target, stencilBits, error)) return nullptr;  // the destructor lets go of what was made
    return c;
}

bool GlContext::attach(int width, int height, int stencilBits, int& error) {
    const FramebufferCalls& gl = display().gl;
    if (!framebuffer_) gl.genFramebuffers(1, &framebuffer_);
    gl.bindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (width == width_ && height == height_ && stencilBits == stencilBits_ && colour_ && depth_) return true;
    if (colour_) glDeleteTextures(1, &colour_), colour_ = 0;
    if (depth_) gl.deleteRenderbuffers(1, &depth_), depth_ = 0;
    width_ = width;
    height_ = height;
    stencilBits_ = stencilBits;
    colour_ = colourTexture(width_, height_);
    if (stencilBits > 0) {
        depth_ = renderbuffer(gl, GL_DEPTH32F_STENCIL8, width_, height_);
        if (!depth_) depth_ = renderbuffer(gl, GL_DEPTH24_STENCIL8, width_, height_);
    } else {
        depth_ = renderbuffer(gl, GL_DEPTH_COMPONENT32, width_, height_);
        if (!depth_) depth_ = renderbuffer(gl, GL_DEPTH_COMPONENT24, width_, height_);
    }
    gl.framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    // Both depth attachment points emptied first: the other kind may be attached from before.
    gl.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    gl.framebufferRenderbuffer(GL_FRAMEBUFFER, stencilBits > 0 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                               GL_RENDERBUFFER, depth_);
    const GLenum status = gl.checkFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        error = static_cast<int>(status);
        stencilBits_ = -1;  // made again at the next bind
        return false;
    }
    return true;
}

bool GlContext::bind(const Surface& target, int stencilBits, int& error) {
    error = 0;
    Display& d = display();
    if (!eglMakeCurrent(d.display, EGL_NO_SURFACE, EGL_NO_SURFACE, static_cast<EGLContext>(context_))) {
        error = eglGetError();
        return false;
    }
    // A context's state is saved at its first bind and given back at the next, where the prepared
    // context meets its target, so that what the first drawing left set does not reach the picture.
    if (stateSaved_) {
        glPopClientAttrib();
        glPopAttrib();
        for (GLenum mode : {GL_TEXTURE, GL_PROJECTION, GL_MODELVIEW}) {
            glMatrixMode(mode);
            glLoadIdentity();
        }
        // The current vertex values are set outright: the driver may still hold the last
        // ones given, which the saved state would not replace.
        glColor4f(1, 1, 1, 1);
        glNormal3f(0, 0, 1);
        glTexCoord4f(0, 0, 0, 1);
    }
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    stateSaved_ = true;
    if (!attach(target.width(), target.height(), stencilBits, error)) {
        release();
        return false;
    }

    // The target's pixels, and a cleared depth buffer, as the starting state.
    const QImage& image = qtImage(target);
    glViewport(0, 0, width_, height_);
    if (!target.isPage() && image.width() == width_ && image.height() == height_) {
        const int bytes = 4 * width_;
        std::vector<unsigned char> rows(static_cast<std::size_t>(bytes) * height_);
        copyRowsFlipped(image.constBits(), static_cast<int>(image.bytesPerLine()), rows.data(), bytes, height_, bytes);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glBindTexture(GL_TEXTURE_2D, colour_);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_BGRA, GL_UNSIGNED_BYTE, rows.data());
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glClear(GL_DEPTH_BUFFER_BIT | (stencilBits > 0 ? GL_STENCIL_BUFFER_BIT : 0));
    return true;
}

void GlContext::release() {
    Display& d = display();
    eglMakeCurrent(d.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

// The context shares its objects with no other, so its framebuffer, display lists and all else
// made in it go with it.
GlContext::~GlContext() {
    Display& d = display();
    eglMakeCurrent(d.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(d.display, static_cast<EGLContext>(context_));
}

void GlContext::readBack(Surface& target) const {
    if (target.isPage()) return;
    QImage& image = qtImage(target);
    const int w = std::min(width_, image.width()), h = std::min(height_, image.height());
    if (w <= 0 || h <= 0) return;
    // The top rows of the framebuffer are its last ones.
    std::vector<unsigned char> rows(static_cast<std::size_t>(4) * w * h);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadPixels(0, height_ - h, w, h, GL_BGRA, GL_UNSIGNED_BYTE, rows.data());
    for (int r = 0; r < h; ++r) {
        unsigned char* line = image.scanLine(r);
        std::memcpy(line, rows.data() + static_cast<std::size_t>(4) * w * (h - 1 - r), static_cast<std::size_t>(4) * w);
        // RGB32 keeps its alpha byte at 255.
        for (int x = 0; x < w; ++x) line[4 * x + 3] = 0xFF;
    }
}

}  // namespace plat
