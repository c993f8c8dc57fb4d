/*
 * Holds the global model and the small helpers that read or fill it.
 */
#include "toolkit/graphics3d/model/model3d.h"

#include "toolkit/geometry/grsign.h"

Model3DType Model3D;

namespace vl {

void setProjectionHalfWidth(float halfWidth) {
    Model3D.ProjectionHalfWidth = halfWidth;
    setGrSignScale(halfWidth);
}

// Only first facets are stored, so a part ends just before the next one starts: with first facets
// 1 and 4, part 1 ends at 3.
int partLastFacet(int p, const Model3DType& m) {
    return p == m.PartCount ? m.FacetCount : m.PartFirstFacet(p + 1) - 1;
}

int partLastLine(int p, const Model3DType& m) {
    return p == m.PartCount ? m.LineCount : m.PartFirstLine(p + 1) - 1;
}

void placeVertex(const std::array<float, 16>& t, int v, float x, float y, float z) {
    Model3D.VertexX(v) = t[0] * x + t[4] * y + t[8] * z + t[12];
    Model3D.VertexY(v) = t[1] * x + t[5] * y + t[9] * z + t[13];
    Model3D.VertexZ(v) = t[2] * x + t[6] * y + t[10] * z + t[14];
}

}  // namespace vl
