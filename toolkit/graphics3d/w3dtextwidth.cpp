#include "toolkit/graphics3d/w3dtextwidth.h"

#include <array>

#include "toolkit/base/errorreport.h"
#include "toolkit/base/textwidths.h"
#include "toolkit/graphics3d/model3d.h"

namespace {

constexpr std::array<float, kTextWidthEntries> defaultWidths = kBuiltInTextWidths;

}  // namespace

namespace vl {
int textWidthEntry(int code) { return code <= 127 ? code - 32 : 96 + code - 161; }
}  // namespace vl

void W3dTextWidth(int code) {
    auto& widths = Model3D.TextWidth;
    if (code == 0) {
        widths = defaultWidths;
    } else if ((code >= 32 && code <= 126) || (code >= 161 && code <= 255)) {
        const int k = vl::textWidthEntry(code);
        widths[static_cast<std::size_t>(k)] = defaultWidths[static_cast<std::size_t>(k)];
    } else if (code == 128) {
        const int k = vl::textWidthEntry(127);
        widths[static_cast<std::size_t>(k)] = defaultWidths[static_cast<std::size_t>(k)];
    } else {
        YYErrorReport(66, "W3dTextWidth");
    }
}
