#pragma once
// Replaces the lights of the 3D model: light i comes from the direction (x(i), y(i), z(i)) in the
// colour rgb(i), white without colours. There are as many lights as the shortest array holds.
#include <optional>
#include <span>

void W3dLights(std::span<const float> x, std::span<const float> y, std::span<const float> z,
               std::optional<std::span<const int>> rgb = {});
