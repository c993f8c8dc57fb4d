#pragma once
// Adds a facet, a plane polygon of n corners given by vertex numbers of the current part.
// Repeated corners are dropped; a polygon that is not convex is split into triangles; a two-sided
// facet adds a reversed copy (side 2). Every capacity is checked before anything of a side is
// stored. Errors: BadFacet badly formed, VertexNotInPart a vertex outside the current part,
// VertexLimit vertex list full, FacetLimit too many facets, FacetTooLarge a whole polygon over
// MAXFACETVERTEX corners, PolygonBordersCross from the split.
#include <optional>
#include <span>

void W3dFacet(std::span<const int> v, int n, std::optional<int> tag = {}, std::optional<bool> twoSided = {});
