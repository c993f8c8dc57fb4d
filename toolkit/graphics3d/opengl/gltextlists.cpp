/*
 * Keeps one OpenGL display list for each character code from 32 to 255 and draws text by calling
 * them, with the shared GlTextLists holding the first list's number. The lists are allocated
 * first; a glyph is then compiled by YYGlGlyphBegin, its strokes and YYGlGlyphEnd, and
 * YYGlTextDraw can use it afterwards. The functions that issue OpenGL commands, including the
 * separate pixel read, return at once when no context is recorded.
 */
#include "toolkit/graphics3d/opengl/gltextlists.h"

#include <GL/gl.h>

#include <algorithm>

#include "toolkit/graphics3d/opengl/opengldrawable.h"

GlTextListsType GlTextLists;

namespace {

bool current() { return GlContext.context != nullptr; }

bool validCode(int code) { return code >= 32 && code <= 255; }

// Saves and restores what drawing text or an extruded stroke may change.
struct FaceState {
    GLint frontFace = GL_CCW, cullFace = GL_BACK;
    GLboolean culling = GL_FALSE, normalising = GL_FALSE;
    FaceState() {
        glGetIntegerv(GL_FRONT_FACE, &frontFace);
        glGetIntegerv(GL_CULL_FACE_MODE, &cullFace);
        culling = glIsEnabled(GL_CULL_FACE);
        normalising = glIsEnabled(GL_NORMALIZE);
    }
    void restore() const {
        glFrontFace(static_cast<GLenum>(frontFace));
        glCullFace(static_cast<GLenum>(cullFace));
        culling ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
        normalising ? glEnable(GL_NORMALIZE) : glDisable(GL_NORMALIZE);
    }
};

}  // namespace

namespace vl {
// Makes no OpenGL call and so needs no context; the next YYGlTextListsAllocate reserves new lists.
void forgetTextLists() { GlTextLists.base = -1; }
}  // namespace vl

void YYGlPaletteEntry(int, int, int) {}

void YYGlReadPixels(int x, int y, int width, int height, std::span<unsigned char> buffer) {
    if (!current() || width <= 0 || height <= 0) return;
    // Four bytes are needed per pixel, and dividing avoids an overflow in the product. For 10 by
    // 10 pixels, 400 bytes give 10 rows and pass, while 399 give 9 and are refused.
    if (buffer.size() / 4 / static_cast<std::size_t>(width) < static_cast<std::size_t>(height)) return;
    GLint alignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    // Rows must follow without padding: under an alignment of 8, a row of 3 pixels would take 16
    // bytes instead of 12, more than the size test allows for.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, buffer.data());
    glPixelStorei(GL_PACK_ALIGNMENT, alignment);
}

void YYGlTextListsAllocate() {
    if (!current() || GlTextLists.base != -1) return;
    GlTextLists.base = static_cast<int>(glGenLists(224));
}

void YYGlTextDraw(int justification, float width, std::string_view text) {
    if (!current() || GlTextLists.base < 0) return;
    // This shift and the advances of the glyphs stay in the current matrix, so a caller that needs
    // the old matrix has to save it.
    if (justification == 1) glTranslatef(-width / 2.0f, 0.0f, 0.0f);
    if (justification == 2) glTranslatef(-width, 0.0f, 0.0f);
    // A list with extruded strokes replays the face settings read when it was compiled, not those
    // in force now, so they are saved around the drawing.
    const FaceState faces;
    GLint listBase = 0;
    glGetIntegerv(GL_LIST_BASE, &listBase);
    // Lets the bytes of the text serve as offsets: 'A' is 65 and calls list base + 33, the one
    // compiled for code 65.
    glListBase(static_cast<GLuint>(GlTextLists.base - 32));
    glCallLists(static_cast<GLsizei>(text.size()), GL_UNSIGNED_BYTE, text.data());
    glListBase(static_cast<GLuint>(listBase));
    faces.restore();
}

void YYGlOutlineTextWidth(float& width, std::string_view text) {
    width = 0.0f;
    for (char ch : text) {
        // Where char is signed, byte 200 would otherwise arrive as -56 and add no width.
        const int c = static_cast<unsigned char>(ch);
        if (validCode(c)) width += GlTextLists.metrics[static_cast<std::size_t>(c - 32)].cellIncX;
    }
}

void YYGlGlyphBegin(int code, bool bold) {
    if (!current() || GlTextLists.base < 0 || !validCode(code)) return;
    glNewList(static_cast<GLuint>(GlTextLists.base + code - 32), GL_COMPILE);
    if (bold) {
        // Read at once even while the list is being compiled, and kept in GlTextLists because
        // YYGlGlyphEnd needs it. Both calls must therefore get the same value of bold.
        glGetFloatv(GL_LINE_WIDTH, &GlTextLists.savedLineWidth);
        glLineWidth(2.0f * GlTextLists.savedLineWidth);
    }
}

void YYGlGlyphStroke(std::span<const float> x, std::span<const float> y, int count, float depth) {
    if (!current()) return;
    count = std::min({count, static_cast<int>(x.size()), static_cast<int>(y.size())});
    if (count <= 0) return;
    if (depth <= 0.0f) {
        glBegin(GL_LINE_STRIP);
        for (int i = 0; i < count; ++i) glVertex3f(x[i], y[i], 0.0f);
        glEnd();
        return;
    }
    const FaceState faces;
    glEnable(GL_CULL_FACE);
    // The normals below are as long as their segment, so OpenGL has to bring them to unit length.
    glEnable(GL_NORMALIZE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glBegin(GL_QUADS);
    // Each segment becomes two quads with opposite corner order and normal, so back-face culling
    // leaves the one turned to the viewer. From (0, 0) to (1, 0) the normals are (0, -1, 0) and
    // (0, 1, 0).
    for (int i = 0; i + 1 < count; ++i) {
        const float x0 = x[i], y0 = y[i], x1 = x[i + 1], y1 = y[i + 1];
        glNormal3f(y1 - y0, x0 - x1, 0.0f);
        glVertex3f(x1, y1, -depth);
        glVertex3f(x1, y1, 0.0f);
        glVertex3f(x0, y0, 0.0f);
        glVertex3f(x0, y0, -depth);
        glNormal3f(y0 - y1, x1 - x0, 0.0f);
        glVertex3f(x0, y0, -depth);
        glVertex3f(x0, y0, 0.0f);
        glVertex3f(x1, y1, 0.0f);
        glVertex3f(x1, y1, -depth);
    }
    glEnd();
    faces.restore();
}

void YYGlGlyphEnd(float advance, bool bold) {
    if (!current() || GlTextLists.base < 0) return;
    // Compiled into the list, so the next character starts where this one ends.
    glTranslatef(advance, 0.0f, 0.0f);
    if (bold) glLineWidth(GlTextLists.savedLineWidth);
    glEndList();
}
