/*
 * Maps a character code to its entry in a width table and copies default widths back, for one
 * character or for all.
 */
#include "toolkit/base/textwidths.h"

#include <algorithm>

#include "toolkit/base/errorreport.h"

namespace vl {

int textWidthEntry(int code) {
    if (code >= 32 && code <= 127) return code - 32;
    if (code == 128) return 127 - 32;
    // 161 gives 96 and 255 gives 190, the last entry.
    if (code >= 161 && code <= 255) return 96 + code - 161;
    return -1;
}

void restoreTextWidths(std::span<float, 96> widths32, std::span<float, 95> widths161,
                       const std::array<float, kTextWidthEntries>& defaults, int code, std::string_view routine) {
    if (code == 0) {
        std::copy(defaults.begin(), defaults.begin() + 96, widths32.begin());
        std::copy(defaults.begin() + 96, defaults.end(), widths161.begin());
    } else if ((code >= 32 && code <= 126) || code == 128 || (code >= 161 && code <= 255)) {
        // Each code admitted here has an entry, so the cast never meets -1. Code 127 is refused;
        // 128 restores its entry, 95.
        const auto k = static_cast<std::size_t>(textWidthEntry(code));
        if (k < 96) widths32[k] = defaults[k];
        else widths161[k - 96] = defaults[k];
    } else {
        YYErrorReport(ToolkitError::BadCharacterCode, routine);
    }
}

}  // namespace vl
