#pragma once
// Splits a plane polygon of n points (1 to n, either winding, points compared by exact equality)
// into triangles by clipping ears. Triangle k takes entries 3k-2, 3k-1 and 3k of `triangles`
// (3n - 6 entries supplied by the caller) and lists its corners in the order of the outline, so
// every triangle keeps the polygon's winding. `ntriangles` is n - 2 for a whole split, fewer when
// coinciding points were dropped, 0 for fewer than three points or when every point around the
// top point coincides with it. When no start point lets the outline be split (crossing borders,
// ears blocked by points on edges), the triangles of the attempt from the top point are returned
// and error 28 is reported under the name in CurrentRoutineName.
#include <span>

void YYTriangulatePolygon(std::span<const float> x, std::span<const float> y, int n,
                          std::span<int> triangles, int& ntriangles);
