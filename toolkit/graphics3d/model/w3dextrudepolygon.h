#pragma once
// Adds the prism that the polygon (x(i), y(i), 0), i = 1 to n, sweeps from z = 0 to z = depth: the
// caps first (the higher end before the lower when depth >= 0), then the side walls. Flag bits:
// 1 two-sided (a second pass with reversed facets; ignored when both caps are asked for), 2 the cap
// at the higher end, 4 the cap at the lower end, 8 smooth; no flags: both caps, one pass, every
// point sharp. Every limit is checked before anything is added (errors VertexLimit, FacetLimit,
// FacetTooLarge); a cap of a polygon that is not convex is split, and a split that fails (error
// PolygonBordersCross) still gives a complete solid with the triangles found. Fewer than three
// points add nothing.
#include <optional>
#include <span>

void W3dExtrudePolygon(std::span<const float> x, std::span<const float> y, int n, float depth,
                       std::optional<int> flags = {}, std::optional<std::span<const bool>> smooth = {});
