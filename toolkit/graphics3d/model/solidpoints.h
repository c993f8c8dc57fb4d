#pragma once
// Which points of a solid's profile or outline are sharp (their vertices made twice, so that the
// facets on either side share none and smooth shading shows an edge there). Without flags every
// point is sharp; with flags every point unless bit value 8 (smooth) is set; a per-point array,
// when given, decides alone.
#include <optional>
#include <span>
#include <vector>

namespace vl {
std::vector<bool> sharpPoints(int n, std::optional<int> flags, std::optional<std::span<const bool>> smooth);
}  // namespace vl
