/*
 * Writes the camera, the lights and the projection into the shared Model3D. W3dLights settles the
 * count and the colours, then leaves the storing to YYLightsDefine, which expects both to be
 * settled.
 */
#include "toolkit/graphics3d/model/w3dview.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "toolkit/base/colour.h"
#include "toolkit/graphics3d/model/model3d.h"

void W3dViewPoint(float x, float y, float z, std::optional<float> xt, std::optional<float> yt,
                  std::optional<float> zt, std::optional<float> xu, std::optional<float> yu,
                  std::optional<float> zu) {
    Model3DType& m = Model3D;
    m.EyePoint = {x, y, z};
    // Runs from the eye to the target and keeps its length: an eye at (0, 0, 5) with no target
    // gives (0, 0, -5).
    m.ViewDirection = {xt.value_or(0.0f) - x, yt.value_or(0.0f) - y, zt.value_or(0.0f) - z};
    const float ux = xu.value_or(0.0f), uy = yu.value_or(1.0f), uz = zu.value_or(0.0f);
    const float h = std::sqrt(ux * ux + uy * uy + uz * uz);
    if (h > 0.0f) m.UpVector = {ux / h, uy / h, uz / h};
}

void W3dLights(std::span<const float> x, std::span<const float> y, std::span<const float> z,
               std::optional<std::span<const int>> rgb) {
    std::size_t n = std::min({x.size(), y.size(), z.size()});
    if (rgb) n = std::min(n, rgb->size());
    // Must live until YYLightsDefine returns, because the span passed there only refers to it.
    const std::vector<int> white(n, 16777215);
    YYLightsDefine(x, y, z, rgb ? *rgb : std::span<const int>(white), static_cast<int>(n));
}

void YYLightsDefine(std::span<const float> x, std::span<const float> y, std::span<const float> z,
                    std::span<const int> rgb, int n) {
    Model3DType& m = Model3D;
    // Keeps a negative n away from the allocations; the loop then does not run.
    const int count = std::max(n, 0);
    m.LightX.allocate(count);
    m.LightY.allocate(count);
    m.LightZ.allocate(count);
    m.LightColour.allocate(count);
    for (int i = 1; i <= count; ++i) {
        const std::size_t k = static_cast<std::size_t>(i - 1);
        m.LightX(i) = x[k];
        m.LightY(i) = y[k];
        m.LightZ(i) = z[k];
        int red = 0, green = 0, blue = 0;
        YYRGBSplit(rgb[k], &red, &green, &blue);
        // Channels are scaled by 255, so white is stored as (1, 1, 1).
        m.LightColour(i) = {red / 255.0f, green / 255.0f, blue / 255.0f};
    }
    m.LightCount = n;
}

void W3dProjection(int kind, std::optional<float> halfWidth) {
    Model3D.ProjectionKind = kind;
    if (halfWidth && *halfWidth > 0.0f) vl::setProjectionHalfWidth(*halfWidth);
}
