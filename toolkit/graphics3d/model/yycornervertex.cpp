/*
 * Looks up a corner in the vertex list that facets and polylines share, after checking both
 * numbers.
 */
#include "toolkit/graphics3d/model/yycornervertex.h"

#include "toolkit/graphics3d/model/model3d.h"

int YYCornerVertex(int k, int n, std::optional<int> kind) {
    const Model3DType& m = Model3D;
    const bool line = kind == 2;
    if (n < 1 || n > (line ? m.LineCount : m.FacetCount)) return 0;
    const int start = line ? m.LineStart(n) : m.FacetStart(n);
    const int size = line ? m.LineSize(n) : m.FacetSize(n);
    if (k < 1 || k > size) return 0;
    // The start is the entry before the first corner: with start 8, corner 1 is entry 9.
    return m.VertexList(start + k);
}
