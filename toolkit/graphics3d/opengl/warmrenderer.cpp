/*
 * Builds a tiny model by hand and passes it through the ordinary drawModel, so the driver meets
 * the same states and primitives as in a real drawing. Model and renderer state are both locals,
 * apart from Model3D and RendererState.
 */
#include "toolkit/graphics3d/opengl/warmrenderer.h"

#include <GL/gl.h>

#include "toolkit/graphics3d/model/model3d.h"
#include "toolkit/graphics3d/opengl/w3ddraw.h"

namespace vl {

namespace {

// One part: a square split into two triangles along an invisible diagonal, a two-point line of
// width 1 and a three-point polyline of width 3, seen slantwise in perspective.
void smallModel(Model3DType& m) {
    const float corners[4][3] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    m.VertexCount = 4;
    for (auto* a : {&m.VertexX, &m.VertexY, &m.VertexZ}) a->allocate(4);
    for (int v = 1; v <= 4; ++v) {
        m.VertexX(v) = corners[v - 1][0];
        m.VertexY(v) = corners[v - 1][1];
        m.VertexZ(v) = corners[v - 1][2];
    }
    // Facets 1 2 3 and 1 3 4, then the polylines 1 3 and 2 4 1.
    const int list[] = {1, 2, 3, 1, 3, 4, 1, 3, 2, 4, 1};
    // Entry 3 hides the edge from vertex 3 to 1 and entry 4 the edge from 1 to 3: the same
    // diagonal, once for each triangle.
    const bool visible[] = {true, true, false, false, true, true};
    m.ListUsed = 11;
    m.VertexList.allocate(11);
    m.EdgeVisible.allocate(11);
    for (int k = 1; k <= 11; ++k) m.VertexList(k) = list[k - 1];
    for (int k = 1; k <= 6; ++k) m.EdgeVisible(k) = visible[k - 1] ? 1 : 0;

    m.FacetCount = 2;
    for (auto* a : {&m.FacetStart, &m.FacetSize, &m.FacetSide, &m.FacetTag, &m.FacetMaterial}) a->allocate(2);
    for (int f = 1; f <= 2; ++f) {
        m.FacetStart(f) = 3 * (f - 1);
        m.FacetSize(f) = 3;
        m.FacetSide(f) = 1;
        m.FacetMaterial(f) = 1;
    }
    m.LineCount = 2;
    for (auto* a : {&m.LineStart, &m.LineSize, &m.LineMaterial}) a->allocate(2);
    // The polylines follow the six facet entries: start 6 with size 2 takes entries 7 and 8, start
    // 8 with size 3 takes 9 to 11.
    m.LineStart(1) = 6, m.LineSize(1) = 2, m.LineMaterial(1) = 1;
    m.LineStart(2) = 8, m.LineSize(2) = 3, m.LineMaterial(2) = 2;

    m.MaterialColour.allocate(2);
    m.MaterialLineWidth.allocate(2);
    m.MaterialShininess.allocate(2);
    m.MaterialSpecular.allocate(2);
    m.MaterialColour(1) = 0x3080C0, m.MaterialLineWidth(1) = 1;
    m.MaterialColour(2) = 0x0000FF, m.MaterialLineWidth(2) = 3;

    m.PartCount = 1;
    for (auto* a : {&m.PartFirstFacet, &m.PartFirstVertex, &m.PartFirstLine, &m.PartVisible, &m.PartPointMaterial})
        a->allocate(1);
    m.PartName.allocate(1);
    m.PartChanged.allocate(1);
    m.PartFirstFacet(1) = m.PartFirstVertex(1) = m.PartFirstLine(1) = m.PartVisible(1) = 1;

    m.EyePoint = {2.0f, -3.0f, 4.0f};
    // The eye point negated, so the view goes through the origin, the centre of the square.
    m.ViewDirection = {-2.0f, 3.0f, -4.0f};
    m.UpVector = {0.0f, 0.0f, 1.0f};
    m.ProjectionKind = 1;
    m.StyleLineWidth.fill(1);
    // Negative sizes make drawModel use the full width and height it is given.
    m.ViewportWidth = m.ViewportHeight = -1;
}

}  // namespace

void warmRenderer() {
    Model3DType m;
    smallModel(m);
    RendererStateType r;
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Outlines only, then filled with outlines: the views' two styles, the usual one last.
    for (int style : {1, 2}) drawModel(m, r, style, viewport[2], viewport[3], 0);
    // Lists belong to the context and would outlive r, which holds only their names.
    for (int k = 1; k <= r.ListTableSize; ++k)
        if (r.DisplayListExists(k)) glDeleteLists(r.DisplayListId(k), 1);
}

}  // namespace vl
