#pragma once
// Materials of the 3D model, numbered 1 to MAXMATERIAL (error BadMaterialNumber outside).
#include <optional>

// Stores each value given (no validation) and marks the parts that use the material changed.
void W3dMaterial(int material, std::optional<int> colour = {}, std::optional<float> specular = {},
                 std::optional<float> shininess = {}, std::optional<int> lineWidth = {});
// Makes the material current for the facets and polylines added next; an undefined material
// still becomes current, with error MaterialUndefined, and may be defined afterwards.
void W3dMaterialN(int material);
