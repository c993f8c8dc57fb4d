#pragma once
// Starts a new, empty 3D model: every array released and allocated anew from the limits, part 1
// begun, material 1 (grey) current, the identity transformation, the default camera, projection
// and light. Only UpVector and the 3D text settings survive; the text settings get their first
// values on the first call of the process.
#include <optional>

void W3dModelInit(std::optional<int> maxVertex = {}, std::optional<int> maxFacet = {},
                  std::optional<int> maxMaterial = {}, std::optional<int> maxWork = {},
                  std::optional<int> maxFacetVertex = {}, std::optional<int> maxPart = {},
                  std::optional<int> maxLine = {});
// Back to the state before the first call of the process (tests).
void resetModel3DStart();
