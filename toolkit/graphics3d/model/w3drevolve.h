#pragma once
// Adds the solid that a profile sweeps turning once about the model's y axis in nsteps equal
// steps: point i lies at distance radius(i) from the axis at height height(i). Flag bits: 1
// two-sided (a second pass with new vertices and reversed facets), 8 smooth; a per-point smooth
// array decides alone. Each limit is checked just before the ring or band that needs it (errors
// VertexLimit, FacetLimit); a pass that fails adds nothing, and a completed first pass stays.
#include <optional>
#include <span>

void W3dRevolve(std::span<const float> radius, std::span<const float> height, int n, int nsteps,
                std::optional<int> flags = {}, std::optional<std::span<const bool>> smooth = {});
