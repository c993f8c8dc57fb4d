#pragma once
// Restores default advances of the 3D text's proportional spacing: code 0 all of them, 32 to 126
// and 161 to 255 that character's, 128 the one of position 127. Any other code: error 66 and
// nothing changes.
#include <array>
#include <string_view>

#include "toolkit/graphics3d/model3d.h"

void W3dTextWidth(int code);

namespace vl {
// The TextWidth entry (from 0) of code 32 to 127 or 161 to 255.
int textWidthEntry(int code);
const std::array<float, kTextWidthEntries>& defaultTextWidths();
// Restores entries of a width table from its defaults by the rule above; error 66 under the
// routine's name.
void restoreTextWidths(std::array<float, kTextWidthEntries>& widths, const std::array<float, kTextWidthEntries>& defaults,
                       int code, std::string_view routine);
}  // namespace vl
