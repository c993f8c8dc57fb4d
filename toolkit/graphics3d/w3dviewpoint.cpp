/*
 * Derives the camera's view direction and unit up vector from points and optional parts, and
 * stores them in the model.
 */
#include "toolkit/graphics3d/w3dviewpoint.h"

#include <cmath>

#include "toolkit/graphics3d/model3d.h"

void W3dViewPoint(float x, float y, float z, std::optional<float> xt, std::optional<float> yt,
                  std::optional<float> zt, std::optional<float> xu, std::optional<float> yu,
                  std::optional<float> zu) {
    Model3DType& m = Model3D;
    m.EyePoint = {x, y, z};
    // Not normalised: an eye at (0, 0, 5) with no target gives (0, 0, -5).
    m.ViewDirection = {xt.value_or(0.0f) - x, yt.value_or(0.0f) - y, zt.value_or(0.0f) - z};
    const float ux = xu.value_or(0.0f), uy = yu.value_or(1.0f), uz = zu.value_or(0.0f);
    const float h = std::sqrt(ux * ux + uy * uy + uz * uz);
    if (h > 0.0f) m.UpVector = {ux / h, uy / h, uz / h};
}
