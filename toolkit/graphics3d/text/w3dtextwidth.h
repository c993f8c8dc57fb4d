#pragma once
// Restores default advances of the 3D text's proportional spacing by the rule of the width
// tables (toolkit/base/textwidths.h): code 0 all of them, 32 to 126 and 161 to 255 that
// character's, 128 the one of position 127. Any other code: error 66 and nothing changes.
#include <span>

#include "toolkit/base/textwidths.h"
#include "toolkit/graphics3d/model/model3d.h"

void W3dTextWidth(int code);

namespace vl {
// The rule for a table of the 3D text's shape, both parts joined (codes 32 to 127, then 161 to 255).
inline void restoreJoinedTextWidths(std::array<float, kTextWidthEntries>& widths,
                                    const std::array<float, kTextWidthEntries>& defaults, int code, std::string_view routine) {
    const std::span<float, kTextWidthEntries> all(widths);
    restoreTextWidths(all.first<96>(), all.last<95>(), defaults, code, routine);
}
}  // namespace vl
