#pragma once
// The vertex-number lists that facets and polylines are given, as W3dFacet and W3dLine check them.
#include <span>
#include <vector>

namespace vl {

// True when every number names a vertex of the current part (false before the first model).
bool verticesInCurrentPart(std::span<const int> v);

// The entries of v without repeats: an entry is dropped when its vertex number, or its three
// coordinates exactly, equal those of the last entry kept; for a closed outline the last kept
// entry is dropped too when it equals the first in the same sense.
std::vector<int> withoutRepeatedCorners(std::span<const int> v, bool closed);

}  // namespace vl
