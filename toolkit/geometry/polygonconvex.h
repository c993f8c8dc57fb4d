#pragma once
// Whether a plane polygon of n points (1 to n, either winding) is convex: every corner must turn
// the way the outline turns at its top point. Straight and repeated corners therefore make a
// counter-clockwise outline non-convex but leave a clockwise one convex. Degenerate outlines
// (fewer than three points, or all points around the top one coinciding with it) count as convex.
#include <span>

void YYPolygonConvex(std::span<const float> x, std::span<const float> y, int n, bool& convex);
