/*
 * Tests and thins vertex-number lists against the one global model. Callers run the range test
 * first, because the comparison of corners reads the coordinate arrays at the numbers given.
 */
#include "toolkit/graphics3d/model/cornerlist.h"

#include "toolkit/graphics3d/model/model3d.h"

namespace vl {

namespace {
bool sameCorner(int v1, int v2) {
    const Model3DType& m = Model3D;
    return v1 == v2 ||
           (m.VertexX(v1) == m.VertexX(v2) && m.VertexY(v1) == m.VertexY(v2) && m.VertexZ(v1) == m.VertexZ(v2));
}
}  // namespace

bool verticesInCurrentPart(std::span<const int> v) {
    if (Model3D.PartCount < 1) return false;  // no model yet
    const int first = Model3D.PartFirstVertex(Model3D.PartCount);
    for (const int number : v)
        if (number < first || number > Model3D.VertexCount) return false;
    return true;
}

std::vector<int> withoutRepeatedCorners(std::span<const int> v, bool closed) {
    std::vector<int> kept;
    kept.reserve(v.size());
    for (const int number : v)
        if (kept.empty() || !sameCorner(number, kept.back())) kept.push_back(number);
    // One removal is enough: the entry before the last differs from it, and so from the first too.
    // A closed list 1 2 3 1 becomes 1 2 3.
    if (closed && kept.size() >= 2 && sameCorner(kept.back(), kept.front())) kept.pop_back();
    return kept;
}

}  // namespace vl
