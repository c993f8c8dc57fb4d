#pragma once
// How the 3D model is seen: the camera, the lights and the projection, each set whole.
#include <optional>
#include <span>

// The camera: the view point, the point looked at (each absent coordinate 0) and the up direction
// (absent parts 0, 1, 0), stored at unit length. An up direction of zero length keeps the previous
// one.
void W3dViewPoint(float x, float y, float z, std::optional<float> xt = {}, std::optional<float> yt = {},
                  std::optional<float> zt = {}, std::optional<float> xu = {}, std::optional<float> yu = {},
                  std::optional<float> zu = {});

// Replaces the lights: light i comes from the direction (x(i), y(i), z(i)) in the colour rgb(i),
// white without colours. There are as many lights as the shortest array holds.
void W3dLights(std::span<const float> x, std::span<const float> y, std::span<const float> z,
               std::optional<std::span<const int>> rgb = {});

// Replaces the lights by n directional lights: light i comes from the direction (x(i), y(i), z(i))
// with the colour rgb(i). The arrays must hold at least n values; n is stored as the light count
// even when it is 0 or less (then the model has no light).
void YYLightsDefine(std::span<const float> x, std::span<const float> y, std::span<const float> z,
                    std::span<const int> rgb, int n);

// The projection: kind 1 perspective, any other value parallel, stored as given; the half-width
// of the parallel view is replaced only by a value above 0.
void W3dProjection(int kind, std::optional<float> halfWidth = {});
