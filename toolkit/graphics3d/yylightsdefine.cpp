/*
 * Rebuilds the model's light arrays from parallel spans, turning packed colours into components
 * from 0 to 1.
 */
#include "toolkit/graphics3d/yylightsdefine.h"

#include <algorithm>

#include "toolkit/base/colour.h"
#include "toolkit/graphics3d/model3d.h"

void YYLightsDefine(std::span<const float> x, std::span<const float> y, std::span<const float> z,
                    std::span<const int> rgb, int n) {
    Model3DType& m = Model3D;
    // A negative n allocates empty arrays and skips the loop.
    const int count = std::max(n, 0);
    m.LightX.allocate(count);
    m.LightY.allocate(count);
    m.LightZ.allocate(count);
    m.LightColour.allocate(count);
    for (int i = 1; i <= count; ++i) {
        // The model's arrays count from 1, the spans from 0.
        const std::size_t k = static_cast<std::size_t>(i - 1);
        m.LightX(i) = x[k];
        m.LightY(i) = y[k];
        m.LightZ(i) = z[k];
        int red = 0, green = 0, blue = 0;
        YYRGBSplit(rgb[k], &red, &green, &blue);
        m.LightColour(i) = {red / 255.0f, green / 255.0f, blue / 255.0f};
    }
    // Keeps n as given, not the count limited to 0 above.
    m.LightCount = n;
}
