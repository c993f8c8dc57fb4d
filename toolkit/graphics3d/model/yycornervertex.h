#pragma once
// The vertex number of corner k of facet n, or of polyline n when kind is 2; 0 when n is not a
// stored item or k is not one of its corners.
#include <optional>

int YYCornerVertex(int k, int n, std::optional<int> kind = {});
