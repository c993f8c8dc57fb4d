/*
 * Trims the arrays to a common length and supplies missing colours before YYLightsDefine stores
 * the lights.
 */
#include "toolkit/graphics3d/w3dlights.h"

#include <algorithm>
#include <vector>

#include "toolkit/graphics3d/yylightsdefine.h"

void W3dLights(std::span<const float> x, std::span<const float> y, std::span<const float> z,
               std::optional<std::span<const int>> rgb) {
    std::size_t n = std::min({x.size(), y.size(), z.size()});
    if (rgb) n = std::min(n, rgb->size());
    // 16777215 is 255 in all three colour bytes; the vector must outlive the call that views it.
    const std::vector<int> white(n, 16777215);
    YYLightsDefine(x, y, z, rgb ? *rgb : std::span<const int>(white), static_cast<int>(n));
}
