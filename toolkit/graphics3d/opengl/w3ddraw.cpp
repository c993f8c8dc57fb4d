/*
 * Renders the model by compiling each changed part into a display list and then calling the lists
 * of the visible parts under the current camera. W3dDraw finds the bound target and its size,
 * drawModel does the GL work, and glPresent copies the result out unless the selection is
 * double-buffered. The PartChanged flags link the stages: listTable and the style checks set them,
 * the compile loop reads them, and drawModel clears them at its end. A part's commands are
 * recorded in RendererStateType::commands first, so that the context can recognise a sequence it
 * has already compiled.
 */
#include "toolkit/graphics3d/opengl/w3ddraw.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <vector>

#include "platform/drawing/glcontext.h"
#include "platform/drawing/surface.h"
#include "toolkit/base/colour.h"
#include "toolkit/graphics3d/model/model3d.h"
#include "toolkit/graphics3d/model/yyfacetplane.h"
#include "toolkit/graphics3d/opengl/glcommands.h"
#include "toolkit/graphics3d/opengl/opengldrawable.h"
#include "toolkit/graphics3d/opengl/yyglcontext.h"
#include "toolkit/graphics3d/opengl/yyglmaterial.h"

RendererStateType RendererState;

namespace {

// Stands for "no material set yet" at the start of a pass, so that the first facet or polyline
// differs from it and records its material.
constexpr int kNoMaterial = INT_MIN;

void setColour(vl::GlCommands& list, int rgb) {
    int r = 0, g = 0, b = 0;
    YYRGBSplit(rgb, &r, &g, &b);
    list.colour(r / 255.0f, g / 255.0f, b / 255.0f);
}

void markAllChanged(Model3DType& m) {
    for (int p = 1; p <= m.PartCount; ++p) m.PartChanged(p) = true;
}

bool anyChanged(const Model3DType& m) {
    for (int p = 1; p <= m.PartCount; ++p)
        if (m.PartChanged(p)) return true;
    return false;
}

// A part ends just before the next part's first vertex, the last part at VertexCount. With first
// vertices 1 and 9 and 20 vertices in all, part 1 ends at 8 and part 2 at 20.
int partLastVertex(const Model3DType& m, int p) { return p == m.PartCount ? m.VertexCount : m.PartFirstVertex(p + 1) - 1; }

// The table of display lists, made anew for a new number of parts, when every part changed or
// in a new context (whose lists died with the old one and are not deleted).
void listTable(Model3DType& m, RendererStateType& r, int contextSerial) {
    bool keep = m.PartCount == r.ListTableSize && r.contextSerial == contextSerial;
    if (keep) {
        // Matching count and context are not enough: at least one part must be unchanged, and the
        // loop stops at the first such part. With no parts at all the table is remade.
        keep = false;
        for (int p = 1; p <= m.PartCount && !keep; ++p) keep = !m.PartChanged(p);
    }
    if (keep) return;
    // List names are plain numbers that a new context hands out again, so deleting the old ones
    // there could hit lists that belong to it.
    if (r.contextSerial == contextSerial)
        for (int k = 1; k <= r.ListTableSize; ++k)
            if (r.DisplayListExists(k)) glDeleteLists(r.DisplayListId(k), 1);
    r.DisplayListId.allocate(std::max(m.PartCount, 0));
    r.DisplayListExists.allocate(std::max(m.PartCount, 0));
    r.ListTableSize = m.PartCount;
    r.contextSerial = contextSerial;
    // The remade table holds no list yet, so each part has to be compiled before drawModel calls
    // it.
    markAllChanged(m);
}

// Sums of the normals of the facets at each vertex, for smooth shading; left unnormalised
// (GL_NORMALIZE is on), so larger facets weigh more.
struct NormalSums {
    // Indexed by vertex number, which starts at 1; entry 0 stays unused.
    std::vector<float> x, y, z;
};

void normalSums(const Model3DType& m, NormalSums& n) {
    const std::size_t count = static_cast<std::size_t>(m.VertexCount) + 1;
    n.x.assign(count, 0.0f);
    n.y.assign(count, 0.0f);
    n.z.assign(count, 0.0f);
    for (int f = 1; f <= m.FacetCount; ++f) {
        // Facets of side 2 add nothing here; filledPass gives their vertices the same sums with
        // the sign turned.
        if (m.FacetSide(f) == 2) continue;
        float a = 0, b = 0, c = 0;
        YYFacetPlane(f, m.VertexX, m.VertexY, m.VertexZ, a, b, c, m);
        for (int j = 1; j <= m.FacetSize(f); ++j) {
            // FacetStart is the offset before the facet's first entry: start 3 and size 3 mean the
            // entries 4, 5 and 6 of VertexList.
            const auto v = static_cast<std::size_t>(m.VertexList(m.FacetStart(f) + j));
            n.x[v] += a;
            n.y[v] += b;
            n.z[v] += c;
        }
    }
}

void lights(const Model3DType& m) {
    GLint maxLights = 0;
    glGetIntegerv(GL_MAX_LIGHTS, &maxLights);
    // Lights beyond the GL limit are dropped: with a limit of 8, a model of 10 lights uses its
    // first 8. A negative count is taken as none.
    const int n = std::min(static_cast<int>(maxLights), std::max(m.LightCount, 0));
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
    glEnable(GL_LIGHTING);
    for (int k = 1; k <= n; ++k) {
        const GLenum light = GL_LIGHT0 + static_cast<GLenum>(k - 1);
        const std::array<float, 3>& c = m.LightColour(k);
        // Each light adds a tenth of its colour as ambient light: a component of 0.5 gives 0.3 *
        // 0.5 / 3 = 0.05.
        const float ambient[4] = {0.3f * c[0] / 3.0f, 0.3f * c[1] / 3.0f, 0.3f * c[2] / 3.0f, 1.0f};
        const float colour[4] = {c[0], c[1], c[2], 1.0f};
        // w = 0: a directional light shining from that direction.
        const float position[4] = {m.LightX(k), m.LightY(k), m.LightZ(k), 0.0f};
        glEnable(light);
        glLightfv(light, GL_AMBIENT, ambient);
        glLightfv(light, GL_DIFFUSE, colour);
        glLightfv(light, GL_SPECULAR, colour);
        // GL transforms a light's position by the modelview matrix of the moment. drawModel has
        // only a translation there, which a position with w = 0 ignores, so the direction arrives
        // as the model states it.
        glLightfv(light, GL_POSITION, position);
    }
    // Enabled lights stay on in the context from one drawing to the next, so those an earlier
    // drawing with more lights used are switched off.
    for (int k = n + 1; k <= maxLights; ++k) glDisable(GL_LIGHT0 + static_cast<GLenum>(k - 1));
}

void vertex(vl::GlCommands& list, const Model3DType& m, int v) { list.vertex(m.VertexX(v), m.VertexY(v), m.VertexZ(v)); }

// Records the part's facets for styles 2 to 5. For 4 and 5 the caller must have filled n, since
// the sums are read by vertex number; for 2 and 3 it may be empty.
void filledPass(vl::GlCommands& list, const Model3DType& m, int part, int style, const NormalSums& n) {
    list.polygonMode(GL_FRONT_AND_BACK, GL_FILL);
    list.enable(GL_CULL_FACE);
    int last = kNoMaterial;
    for (int f = m.PartFirstFacet(part); f <= vl::partLastFacet(part, m); ++f) {
        // The material is recorded only where it changes, so neighbouring facets of one material
        // share a single setting.
        if (m.FacetMaterial(f) != last) {
            last = m.FacetMaterial(f);
            YYGlMaterial(list, style, last, m);
        }
        list.begin(GL_POLYGON);
        // Flat lighting needs one normal for the whole facet. Style 2 records none, as drawModel
        // turns lighting off for it.
        if (style == 3) {
            float a = 0, b = 0, c = 0;
            YYFacetPlane(f, m.VertexX, m.VertexY, m.VertexZ, a, b, c, m);
            list.normal(a, b, c);
        }
        // The shared sums point to the side of the facets that made them; a side 2 facet faces the
        // other way.
        const float sign = m.FacetSide(f) == 2 ? -1.0f : 1.0f;
        for (int j = 1; j <= m.FacetSize(f); ++j) {
            const int v = m.VertexList(m.FacetStart(f) + j);
            if (style >= 4) {
                const auto i = static_cast<std::size_t>(v);
                list.normal(sign * n.x[i], sign * n.y[i], sign * n.z[i]);
            }
            vertex(list, m, v);
        }
        list.end();
    }
    // Outlines are polygons too, drawn in line mode: with culling left on, the edges of facets
    // turned away would vanish.
    list.disable(GL_CULL_FACE);
}

// Edges flagged invisible are the diagonals of split polygons: a four-cornered face shows four.
void outlinePass(vl::GlCommands& list, const Model3DType& m, RendererStateType& r, int part, int style) {
    list.polygonMode(GL_FRONT_AND_BACK, GL_LINE);
    // Remembered because the colour is fixed inside the list: drawModel compares it with the
    // model's at the next drawing and rebuilds on a difference.
    r.LastLineColour = m.StyleLineColour[static_cast<std::size_t>(style)];
    setColour(list, r.LastLineColour);
    list.lineWidth(static_cast<float>(m.StyleLineWidth[static_cast<std::size_t>(style)]));
    for (int f = m.PartFirstFacet(part); f <= vl::partLastFacet(part, m); ++f) {
        list.begin(GL_POLYGON);
        for (int j = 1; j <= m.FacetSize(f); ++j) {
            const int entry = m.FacetStart(f) + j;
            // The flag applies to the edge from this vertex to the next one, the last vertex's to
            // the closing edge, so it must come before its vertex.
            list.edgeFlag(m.EdgeVisible(entry) == 1);
            vertex(list, m, m.VertexList(entry));
        }
        list.end();
    }
}

void polylinePass(vl::GlCommands& list, const Model3DType& m, int part, int style) {
    if (m.LineCount <= 0) return;
    // An outline pass may have left another width. Starting from 1 in both the list and the
    // variable lets the loop record only real changes: material widths 1, 3, 3 give one change, to
    // 3.
    list.lineWidth(1.0f);
    int last = kNoMaterial, width = 1;
    for (int p = m.PartFirstLine(part); p <= vl::partLastLine(part, m); ++p) {
        if (m.LineMaterial(p) != last) {
            last = m.LineMaterial(p);
            YYGlMaterial(list, style, last, m);
            if (m.MaterialLineWidth(last) != width) {
                width = m.MaterialLineWidth(last);
                list.lineWidth(static_cast<float>(width));
            }
        }
        list.begin(m.LineSize(p) == 2 ? GL_LINES : GL_LINE_STRIP);
        for (int j = 1; j <= m.LineSize(p); ++j) vertex(list, m, m.VertexList(m.LineStart(p) + j));
        list.end();
    }
}

void pointPass(vl::GlCommands& list, const Model3DType& m, int part) {
    const int material = m.PartPointMaterial(part);
    // Material 0 means the part has no point material of its own; its points then take the line
    // colour of style 6.
    setColour(list, material != 0 ? m.MaterialColour(material) : m.StyleLineColour[6]);
    list.begin(GL_POINTS);
    for (int v = m.PartFirstVertex(part); v <= partLastVertex(m, part); ++v) vertex(list, m, v);
    list.end();
}

// The part's list in a new name. What it draws is written down first: where the context compiled
// the same commands before (in an earlier selection), the list calls that compilation.
void compileList(const Model3DType& m, RendererStateType& r, int part, int style, const NormalSums& n) {
    vl::GlCommands& list = r.commands;
    // The recorder is shared by all parts, so the previous part's commands must go first.
    list.clear();
    if (style == 6) {
        pointPass(list, m, part);
    } else {
        if (style >= 2) filledPass(list, m, part, style, n);
        if (style <= 2) {
            // The edges lie at the depth of the facets just filled, and GL_LESS would reject equal
            // depths. The setting outlasts the list; drawModel returns to GL_LESS at the start of
            // the next filled drawing.
            if (style == 2) list.depthFunc(GL_LEQUAL);
            outlinePass(list, m, r, part, style);
        }
        polylinePass(list, m, part, style);
    }
    // Comes before glNewList, because GL cannot open one list while another is being compiled, and
    // the callback is there for a compilation to be made.
    const unsigned compiled = plat::GlContext::keptList(list.words(), [&list] { list.issue(); });

    if (r.DisplayListExists(part)) glDeleteLists(r.DisplayListId(part), 1);
    r.DisplayListId(part) = glGenLists(1);
    glNewList(r.DisplayListId(part), GL_COMPILE);
    r.DisplayListExists(part) = true;
    ++r.listsCompiled;
    // A call compiled into a list is stored as a call, not as a copy of the commands, so the kept
    // list has to live as long as this one is used. With 0 there is nothing to call and the
    // commands go in directly.
    if (compiled != 0)
        glCallList(compiled);
    else
        list.issue();
    glEndList();
}

}  // namespace

namespace vl {

// Measures the eight corners of the bounding box instead of each vertex along the view, so the
// range can be wider than the model but not narrower. The view direction must not be zero, as it
// is divided by its length; drawModel checks this beforehand.
DepthRange depthRange(const Model3DType& m) {
    const double vx = m.ViewDirection[0], vy = m.ViewDirection[1], vz = m.ViewDirection[2];
    const double length = std::sqrt(vx * vx + vy * vy + vz * vz);
    const double fx = vx / length, fy = vy / length, fz = vz / length;
    // Inverted limits, so that the first vertex replaces both.
    float lo[3] = {FLT_MAX, FLT_MAX, FLT_MAX}, hi[3] = {-FLT_MAX, -FLT_MAX, -FLT_MAX};
    for (int v = 1; v <= m.VertexCount; ++v) {
        const float p[3] = {m.VertexX(v), m.VertexY(v), m.VertexZ(v)};
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], p[k]);
            hi[k] = std::max(hi[k], p[k]);
        }
    }
    double nearest = DBL_MAX, farthest = -DBL_MAX;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the corner number choose low or high for x, y and z: corner 5 (binary
        // 101) takes high x, low y, high z.
        const double cx = (corner & 1 ? hi[0] : lo[0]) - m.EyePoint[0];
        const double cy = (corner & 2 ? hi[1] : lo[1]) - m.EyePoint[1];
        const double cz = (corner & 4 ? hi[2] : lo[2]) - m.EyePoint[2];
        // The dot product with the unit direction is the distance ahead of the eye, negative for a
        // corner behind it.
        const double depth = fx * cx + fy * cy + fz * cz;
        nearest = std::min(nearest, depth);
        farthest = std::max(farthest, depth);
    }
    // The margin keeps the outermost points off the clipping planes: depths of 10 and 20 give
    // planes at about 9.9 and 20.2.
    return {static_cast<double>(0.99f) * nearest, static_cast<double>(1.01f) * farthest};
}

Projection projectionFor(int width, int height, const DepthRange& depth, const Model3DType& m) {
    Projection p;
    // A drawable of 800 x 400 pixels has aspect 2: the perspective's fovy becomes 9.5 degrees, and
    // a parallel half width of 10 reaches 5 up and down.
    p.aspect = width > 0 && height > 0 ? static_cast<double>(width) / height : 1.0;
    p.nearPlane = depth.nearPlane;
    p.farPlane = depth.farPlane;
    if (m.ProjectionKind == 1) {
        p.perspective = true;
        p.fovy = 19.0 / p.aspect;
        // With the view point inside the model a near plane at the least positive double would
        // leave the depth buffer no precision at all: it stays within a thousandth of the far one.
        // In front of the model the near plane is its own, however close.
        p.nearPlane = depth.nearPlane > DBL_MIN ? depth.nearPlane : std::max(depth.farPlane / 1000.0, DBL_MIN);
    } else {
        const double h = m.ProjectionHalfWidth;
        p.perspective = false;
        p.left = -h;
        p.right = h;
        p.bottom = -h / p.aspect;
        p.top = h / p.aspect;
    }
    return p;
}


// Sets all GL state the lists depend on, compiles the changed parts, then draws. Both matrix
// stacks are pushed and popped within the call, so they end as they began.
bool drawModel(Model3DType& m, RendererStateType& r, int style, int width, int height, int contextSerial) {
    if (m.VertexCount <= 0 || (m.FacetCount <= 0 && m.LineCount <= 0)) return false;
    const std::array<float, 3>& view = m.ViewDirection;
    if (view[0] == 0.0f && view[1] == 0.0f && view[2] == 0.0f) return false;
    r.listsCompiled = 0;

    const int vx = m.ViewportX, vy = m.ViewportY;
    // A negative size means the rest of the drawable: 640 pixels wide with the viewport at x 40
    // leaves 600.
    const int vw = m.ViewportWidth < 0 ? width - vx : m.ViewportWidth;
    const int vh = m.ViewportHeight < 0 ? height - vy : m.ViewportHeight;
    glViewport(vx, vy, vw, vh);
    // glClear ignores the viewport; the scissor box keeps both clears below inside it.
    glScissor(vx, vy, vw, vh);
    glEnable(GL_SCISSOR_TEST);

    // May flag all parts, so it runs before the flags are read.
    listTable(m, r, contextSerial);
    const int s = style >= 0 && style <= 6 ? style : 2;
    if (s != r.LastStyle) {
        markAllChanged(m);
        r.LastStyle = s;
    }
    // Outline colours are part of the lists of styles 0 to 2. Point colours come from materials or
    // the style 6 colour, which nothing here tracks, so style 6 is compiled at each drawing.
    if ((s <= 2 && m.StyleLineColour[static_cast<std::size_t>(s)] != r.LastLineColour) || s == 6) markAllChanged(m);

    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(-m.EyePoint[0], -m.EyePoint[1], -m.EyePoint[2]);

    NormalSums normals;
    // The sums are needed only while compiling; a mere change of camera skips them.
    if ((s == 4 || s == 5) && anyChanged(m)) normalSums(m, normals);
    if (s >= 3 && s <= 5) {
        lights(m);
        glEnable(GL_NORMALIZE);
    } else {
        glDisable(GL_NORMALIZE);
        glDisable(GL_LIGHTING);
    }
    if (s >= 2 && s <= 5) {
        glDepthFunc(GL_LESS);
        glEnable(GL_DEPTH_TEST);
        glClear(GL_DEPTH_BUFFER_BIT);
    } else {
        // Without the depth test, outlines and points hidden behind others show through.
        glDisable(GL_DEPTH_TEST);
    }
    glShadeModel(s == 4 || s == 5 ? GL_SMOOTH : GL_FLAT);
    // Never disabled: a colour sets the ambient and diffuse reflectance of both faces.
    if (s >= 2 && s <= 5) glEnable(GL_COLOR_MATERIAL);
    // Hidden parts are compiled too, so their flags can be cleared below and showing one later
    // takes only the call.
    for (int p = 1; p <= m.PartCount; ++p)
        if (m.PartChanged(p)) compileList(m, r, p, s, normals);
    normals = NormalSums{};

    // The view's rotation sits on the projection stack, so eye space keeps the world's axes:
    // light directions are world directions.
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    const Projection p = projectionFor(width, height, depthRange(m), m);
    if (p.perspective)
        gluPerspective(p.fovy, p.aspect, p.nearPlane, p.farPlane);
    else
        glOrtho(p.left, p.right, p.bottom, p.top, p.nearPlane, p.farPlane);
    glClear(GL_COLOR_BUFFER_BIT);
    std::array<float, 3> up = m.UpVector;
    if (up[0] == 0.0f && up[1] == 0.0f && up[2] == 0.0f) up = {0.0f, 1.0f, 0.0f};  // before any W3dViewPoint
    // Looks from the origin because the modelview matrix already moves the eye point there; only
    // the rotation is added to the projection.
    gluLookAt(0, 0, 0, view[0], view[1], view[2], up[0], up[1], up[2]);
    for (int i = 1; i <= m.PartCount; ++i)
        if (m.PartVisible(i) == 1) glCallList(r.DisplayListId(i));
    glFlush();
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    // Reached only after a completed drawing: the early returns leave the flags set, and the
    // changes wait for the next one.
    for (int i = 1; i <= m.PartCount; ++i) m.PartChanged(i) = false;
    return true;
}

}  // namespace vl

void W3dDraw(std::optional<int> styleArgument) {
    const vl::GlTarget target = vl::glBoundTarget();
    if (!target.surface) return;

    // The size of what is bound, which a selection refused since has not changed.
    int width = 0, height = 0;
    if (GlContext.kind == 2) {
        width = target.surface->width();
        height = target.surface->height();
    } else {
        const int number = GlContext.kind == 1 ? GlContext.windowNumber : GlContext.field;
        YYGlDrawableSize(GlContext.kind, number, GlContext.dialog, width, height);
    }
    // An empty model or a zero view direction ends here, so the target's image stays as it was.
    if (!vl::drawModel(Model3D, RendererState, styleArgument.value_or(2), width, height, GlContext.serial)) return;

    // A double-buffered drawing stays in the framebuffer until WglFlip.
    if (!(GlContext.options & GlDoubleBuffer)) vl::glPresent();
}
