/*
 * Holds the default advances and the rule for restoring them, with the table and its defaults as
 * parameters so that other width tables can use it. W3dTextWidth applies it to the model's table.
 */
#include "toolkit/graphics3d/w3dtextwidth.h"

#include <array>

#include "toolkit/base/errorreport.h"
#include "toolkit/base/textwidths.h"
#include "toolkit/graphics3d/model3d.h"

namespace {

constexpr std::array<float, kTextWidthEntries> defaultWidths = kBuiltInTextWidths;

}  // namespace

namespace vl {

// Joins two code ranges without a gap: 32 gives 0, 127 gives 95, 161 gives 96 and 255 gives 190.
int textWidthEntry(int code) { return code <= 127 ? code - 32 : 96 + code - 161; }

const std::array<float, kTextWidthEntries>& defaultTextWidths() { return defaultWidths; }

void restoreTextWidths(std::array<float, kTextWidthEntries>& widths, const std::array<float, kTextWidthEntries>& defaults,
                       int code, std::string_view routine) {
    if (code == 0) {
        widths = defaults;
    } else if ((code >= 32 && code <= 126) || (code >= 161 && code <= 255) || code == 128) {
        // Entry 95 is reached through code 128; code 127 itself is refused.
        const auto k = static_cast<std::size_t>(textWidthEntry(code == 128 ? 127 : code));
        widths[k] = defaults[k];
    } else {
        YYErrorReport(66, routine);
    }
}

}  // namespace vl

void W3dTextWidth(int code) { vl::restoreTextWidths(Model3D.TextWidth, defaultWidths, code, "W3dTextWidth"); }
