/*
 * Transforms a batch of vertices and stores it behind the existing ones. The limit is tested for
 * the whole batch first, and VertexCount moves once, after the last vertex is placed.
 */
#include "toolkit/graphics3d/model/w3dvertices.h"

#include "toolkit/base/errorreport.h"
#include "toolkit/graphics3d/model/model3d.h"

void W3dVertices(std::span<const float> x, std::span<const float> y, std::span<const float> z, int n) {
    Model3DType& m = Model3D;
    if (n <= 0) return;
    if (m.VertexCount + n > m.MAXVERTEX) {
        YYErrorReport(ToolkitError::VertexLimit, "W3dVertices");
        return;
    }
    for (int i = 1; i <= n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i - 1);
        vl::placeVertex(m.CurrentTransform, m.VertexCount + i, x[k], y[k], z[k]);
    }
    m.VertexCount += n;
}
