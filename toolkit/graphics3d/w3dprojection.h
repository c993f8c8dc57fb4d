#pragma once
// The projection of the 3D model: kind 1 perspective, any other value parallel, stored as given;
// the half-width of the parallel view is replaced only by a value above 0.
#include <optional>

void W3dProjection(int kind, std::optional<float> halfWidth = {});
