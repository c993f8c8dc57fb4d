#pragma once
// Queries of the 3D model by code, with an optional item for per-item values: an item that is
// absent or out of range falls back to item 1 (the current material for material codes). Unknown
// codes, and per-item codes on an empty set, give 0. Nothing is ever reported.
#include <optional>

// Integers: counts, limits, per-item numbers, colours (codes 1 to 27), and 1000 + k the vertex of
// corner k of a facet.
int W3dInfo(int code, std::optional<int> item = {});
// Reals: the extents of the model (1 to 6), material factors, camera, lights and vertex
// coordinates (codes 1 to 24).
float W3dInfoReal(int code, std::optional<int> item = {});
