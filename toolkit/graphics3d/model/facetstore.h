#pragma once
// Appends facets to the 3D model once the caller has checked every capacity: a polygon stored
// whole, or the triangles a split gave, with their diagonals marked as hidden edges.
#include <span>

namespace vl {

// One facet of the given vertex numbers, in the current material, every edge visible.
void storeWholeFacet(std::span<const int> corners, int side, int tag);

// Triangle j of `triangles` (corner numbers 1 to polygon.size(), three per triangle) becomes one
// facet of the polygon's vertex numbers; an edge between corners that are not neighbours on the
// polygon is a diagonal of the split and is not drawn when facets are outlined.
void storeSplitFacets(std::span<const int> polygon, std::span<const int> triangles, int count, int side, int tag);

}  // namespace vl
