// YYGlOutlineFont (gltextlists.h): the OpenGL text lists filled from an outline font, glyph by glyph
// tessellated into solid letters.
#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <deque>
#include <string>

#include "platform/drawing/glyphoutline.h"
#include "toolkit/core/textstylebit.h"
#include "toolkit/graphics3d/opengl/gltextlists.h"
#include "toolkit/graphics3d/opengl/opengldrawable.h"

namespace {

using Point = std::array<GLdouble, 3>;

// Points the tessellator makes where contours cross; they must outlive the glyph's polygons.
std::deque<Point>* combined = nullptr;

// GLU calls these back while a text list is open for compiling, so the vertices they issue are
// recorded in that list.
void GLAPIENTRY tessBegin(GLenum type) { glBegin(type); }
void GLAPIENTRY tessVertex(void* data) { glVertex3dv(static_cast<const GLdouble*>(data)); }
void GLAPIENTRY tessEnd() { glEnd(); }
void GLAPIENTRY tessCombine(const GLdouble coords[3], void*[4], const GLfloat[4], void** out) {
    // A deque keeps its elements in place when it grows at the end, so pointers already given to
    // the tessellator stay valid.
    combined->push_back({coords[0], coords[1], coords[2]});
    *out = combined->back().data();
}

using TessCallback = void(GLAPIENTRY*)();

// One face of the letter at height z: its contours filled by the non-zero winding rule (the
// rule of outline fonts), facing +z or -z.
void face(GLUtesselator* tess, std::deque<Point>& points, const plat::GlyphOutline& glyph, double z, bool front) {
    glNormal3d(0.0, 0.0, front ? 1.0 : -1.0);
    // Giving the normal spares the tessellator from estimating the plane, and makes the triangles
    // run counter-clockwise as seen from the side this face looks to.
    gluTessNormal(tess, 0.0, 0.0, front ? 1.0 : -1.0);
    gluTessBeginPolygon(tess, nullptr);
    for (const auto& contour : glyph.contours) {
        gluTessBeginContour(tess);
        for (const auto& p : contour) {
            points.push_back({p[0], p[1], z});
            // The first pointer gives the position, the second is what tessVertex gets back later;
            // the point must therefore live until gluTessEndPolygon has returned.
            gluTessVertex(tess, points.back().data(), points.back().data());
        }
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
}

// The sides of the extruded letter, one quad per contour edge.
void sides(const plat::GlyphOutline& glyph, double depth) {
    glBegin(GL_QUADS);
    for (const auto& contour : glyph.contours) {
        const std::size_t n = contour.size();
        for (std::size_t i = 0; i < n; ++i) {
            const auto& a = contour[i];
            // The modulus joins the last point to the first, closing the contour.
            const auto& b = contour[(i + 1) % n];
            // The normal lies to the right of the direction from a to b: an edge from (0,0) to
            // (1,0) gets (0,-1,0). The vertex order below winds the quad to the same side.
            glNormal3d(b[1] - a[1], a[0] - b[0], 0.0);
            glVertex3d(a[0], a[1], 0.0);
            glVertex3d(a[0], a[1], -depth);
            glVertex3d(b[0], b[1], -depth);
            glVertex3d(b[0], b[1], 0.0);
        }
    }
    glEnd();
}

}  // namespace

void YYGlOutlineFont(int faceCode, int style, float extrusion, std::string_view faceName) {
    // Without a context or a block of text lists there is nothing to compile into; the metrics
    // then stay as they were.
    if (!GlContext.context || GlTextLists.base < 0) return;
    static const char* const faces[] = {"", "Courier New", "Arial", "Times New Roman", "Symbol"};
    std::string name;
    // Face code 0 takes the caller's name up to its first NUL, or whole when it has none. Codes
    // outside 0 to 4 return before the tessellator is made, so nothing has to be released.
    if (faceCode == 0)
        name = std::string(faceName.substr(0, faceName.find('\0')));
    else if (faceCode >= 1 && faceCode <= 4)
        name = faces[faceCode];
    else
        return;
    const int weight = (style & TextStyleBit::Bold) ? 700 : 400;
    const bool italic = (style & TextStyleBit::Italic) != 0;

    GLUtesselator* tess = gluNewTess();
    // GLU takes callbacks of different signatures through one function pointer type, hence the
    // casts.
    gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<TessCallback>(tessBegin));
    gluTessCallback(tess, GLU_TESS_VERTEX, reinterpret_cast<TessCallback>(tessVertex));
    gluTessCallback(tess, GLU_TESS_END, reinterpret_cast<TessCallback>(tessEnd));
    gluTessCallback(tess, GLU_TESS_COMBINE, reinterpret_cast<TessCallback>(tessCombine));
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    for (int code = 32; code <= 255; ++code) {
        const plat::GlyphOutline glyph = plat::glyphOutline(name, weight, italic, code);
        std::deque<Point> points;
        // tessCombine has no parameter for user data, so it reaches the glyph's points through
        // this pointer.
        combined = &points;
        // Lists follow the character codes from 32: 'A' (65) is compiled into list base + 33.
        glNewList(static_cast<GLuint>(GlTextLists.base + code - 32), GL_COMPILE);
        if (!glyph.contours.empty()) {
            face(tess, points, glyph, 0.0, true);
            if (extrusion > 0.0f) {
                face(tess, points, glyph, -extrusion, false);
                sides(glyph, extrusion);
            }
        }
        // The translation stays in force after the list has run, so the next letter's list draws
        // one advance further on. It is recorded for glyphs without contours too, which is how a
        // blank takes up room.
        glTranslated(glyph.advance, 0.0, 0.0);
        glEndList();
        combined = nullptr;
        GlyphMetricsFloat& m = GlTextLists.metrics[static_cast<std::size_t>(code - 32)];
        m.blackBoxX = static_cast<float>(glyph.inkWidth);
        m.blackBoxY = static_cast<float>(glyph.inkHeight);
        m.glyphOriginX = static_cast<float>(glyph.inkLeft);
        m.glyphOriginY = static_cast<float>(glyph.inkTop);
        m.cellIncX = static_cast<float>(glyph.advance);
        m.cellIncY = 0.0f;
    }
    gluDeleteTess(tess);
}
