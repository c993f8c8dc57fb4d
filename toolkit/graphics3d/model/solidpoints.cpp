/*
 * The flags give one value for the whole list, which the per-point array, when present, then
 * overwrites entry by entry.
 */
#include "toolkit/graphics3d/model/solidpoints.h"

namespace vl {

std::vector<bool> sharpPoints(int n, std::optional<int> flags, std::optional<std::span<const bool>> smooth) {
    std::vector<bool> sharp(static_cast<std::size_t>(n > 0 ? n : 0), !flags || (*flags & 8) == 0);
    if (smooth)
        for (std::size_t i = 0; i < sharp.size(); ++i) sharp[i] = !(*smooth)[i];
    return sharp;
}

}  // namespace vl
