#pragma once
// The advance of a whole 3D text in text units: in fixed pitch its number of characters; in
// proportional spacing the sum of the widths of its characters, every code without a width of
// its own (code 128 included) measured as a blank.
#include <string_view>

float YY3dStringWidth(std::string_view text);
