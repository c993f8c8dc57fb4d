#pragma once
// The start of both polygon routines: the top point, the neighbours of a start point that do not
// coincide with it, and the turn of the outline there, which decides the winding the rest of the
// polygon is judged against. Points are numbered 1 to n.
#include <span>

namespace vl {

// The point with the largest y; among equal values the lowest number.
int polygonTopPoint(std::span<const float> y, int n);

// Finds the next (q) and previous (p) points of s that do not coincide with s. False when either
// walk meets only points coinciding with s: then there is nothing to split or test.
bool polygonStartNeighbours(std::span<const float> x, std::span<const float> y, int n, int s,
                            int& p, int& q);

// True when the outline turns clockwise at s, that is when (s - p) x (q - s) < 0.
bool polygonClockwiseAt(std::span<const float> x, std::span<const float> y, int p, int s, int q);

}  // namespace vl
