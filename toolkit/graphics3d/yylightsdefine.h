#pragma once
// Replaces the 3D model's lights by n directional lights: light i comes from the direction
// (x(i), y(i), z(i)) with the colour rgb(i). The arrays must hold at least n values; n is stored
// as the light count even when it is 0 or less (then the model has no light).
#include <span>

void YYLightsDefine(std::span<const float> x, std::span<const float> y, std::span<const float> z,
                    std::span<const int> rgb, int n);
