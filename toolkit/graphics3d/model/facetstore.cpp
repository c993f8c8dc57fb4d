/*
 * Writes facets to the end of the model's corner list, which polylines share. The corners go in
 * first, just past ListUsed, and appendFacet then takes the old ListUsed as the facet's start and
 * moves it on, so the two steps cannot change places.
 */
#include "toolkit/graphics3d/model/facetstore.h"

#include <cstdlib>

#include "toolkit/graphics3d/model/model3d.h"

namespace vl {

namespace {

void appendFacet(int size, int side, int tag) {
    Model3DType& m = Model3D;
    const int f = ++m.FacetCount;
    m.FacetStart(f) = m.ListUsed;
    m.FacetSize(f) = size;
    m.FacetMaterial(f) = m.CurrentMaterial;
    m.FacetSide(f) = side;
    m.FacetTag(f) = tag;
    m.ListUsed += size;
}

}  // namespace

void storeWholeFacet(std::span<const int> corners, int side, int tag) {
    Model3DType& m = Model3D;
    const int size = static_cast<int>(corners.size());
    for (int j = 1; j <= size; ++j) {
        m.VertexList(m.ListUsed + j) = corners[static_cast<std::size_t>(j - 1)];
        m.EdgeVisible(m.ListUsed + j) = 1;
    }
    appendFacet(size, side, tag);
}

void storeSplitFacets(std::span<const int> polygon, std::span<const int> triangles, int count, int side, int tag) {
    Model3DType& m = Model3D;
    const int k = static_cast<int>(polygon.size());
    for (int t = 0; t < count; ++t) {
        for (int j = 0; j < 3; ++j) {
            const int corner = triangles[static_cast<std::size_t>(3 * t + j)];
            const int following = triangles[static_cast<std::size_t>(3 * t + (j + 1) % 3)];
            // Corners that follow each other on the outline differ by 1, except where corner k
            // closes to corner 1. With k = 5 the edge 5 to 1 is visible, while 2 to 4 is a
            // diagonal.
            const bool neighbours = std::abs(corner - following) == 1 ||
                                    (corner == 1 && following == k) || (corner == k && following == 1);
            m.VertexList(m.ListUsed + j + 1) = polygon[static_cast<std::size_t>(corner - 1)];
            m.EdgeVisible(m.ListUsed + j + 1) = neighbours ? 1 : 0;
        }
        appendFacet(3, side, tag);
    }
}

}  // namespace vl
