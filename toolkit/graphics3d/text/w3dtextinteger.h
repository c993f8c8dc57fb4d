#pragma once
// Adds an integer as 3D text: written right-justified in a field of the given width (at most
// 100; absent or below 1: 11 columns), the digits aligned in the field by TextNumberJustify, and
// the whole field placed by W3dText. A value that does not fit is drawn as asterisks (error 18).
#include <optional>

void W3dTextInteger(int value, std::optional<int> width = {});
