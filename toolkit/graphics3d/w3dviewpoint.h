#pragma once
// The camera of the 3D model: the view point, the point looked at (each absent coordinate 0) and
// the up direction (absent parts 0, 1, 0), stored at unit length. An up direction of zero length
// keeps the previous one.
#include <optional>

void W3dViewPoint(float x, float y, float z, std::optional<float> xt = {}, std::optional<float> yt = {},
                  std::optional<float> zt = {}, std::optional<float> xu = {}, std::optional<float> yu = {},
                  std::optional<float> zu = {});
