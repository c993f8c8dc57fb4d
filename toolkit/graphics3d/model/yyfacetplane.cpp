/*
 * Computes a facet's normal from coordinate arrays that the caller chooses, while the corner
 * numbers come from the model. Nothing is checked, so the facet must be stored and have three
 * corners.
 */
#include "toolkit/graphics3d/model/yyfacetplane.h"

#include "toolkit/graphics3d/model/model3d.h"

void YYFacetPlane(int facet, const vl::HeapArray1<float>& x, const vl::HeapArray1<float>& y,
                  const vl::HeapArray1<float>& z, float& a, float& b, float& c, const Model3DType& m) {
    const int start = m.FacetStart(facet);
    const int v1 = m.VertexList(start + 1), v2 = m.VertexList(start + 2), v3 = m.VertexList(start + 3);
    const float x1 = x(v1), y1 = y(v1), z1 = z(v1);
    const float x2 = x(v2), y2 = y(v2), z2 = z(v2);
    const float x3 = x(v3), y3 = y(v3), z3 = z(v3);
    // Corners (0, 0, 0), (1, 0, 0), (1, 1, 0) give (0, 0, 1).
    a = (y2 - y1) * (z3 - z2) - (y3 - y2) * (z2 - z1);
    b = (z2 - z1) * (x3 - x2) - (z3 - z2) * (x2 - x1);
    c = (x2 - x1) * (y3 - y2) - (y2 - y1) * (x3 - x2);
}
