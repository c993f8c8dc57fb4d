#pragma once
// Sets the justification of 3D text (0 the text begins at the origin, 1 centred on it, 2 ends at
// it) and the alignment of W3dTextInteger's digits in their field (0 left, 1 centre, 2 right).
// An absent value, or one outside 0 to 2, leaves its setting unchanged.
#include <optional>

void W3dTextJustify(std::optional<int> horizontal = {}, std::optional<int> number = {});
