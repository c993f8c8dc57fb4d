#pragma once
// Selects the 3D text font and style, each argument optional: font code 101 fixed, 102 swiss,
// 103 roman, 104 symbol (solid letters), 301 simplex (polyline letters), others ignored - naming
// a code always brings back the font's own spacing; style flags (TextStyleBit italic and
// underline); the extrusion depth of solid letters (zero ignored); spacing 0 the font's own, 1
// fixed, 2 proportional.
#include <optional>

void W3dTextFont(std::optional<int> font = {}, std::optional<int> flags = {}, std::optional<float> depth = {},
                 std::optional<int> spacing = {});
