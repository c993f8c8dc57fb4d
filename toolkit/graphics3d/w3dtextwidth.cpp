#include "toolkit/graphics3d/w3dtextwidth.h"

#include <array>

#include "toolkit/base/errorreport.h"
#include "toolkit/graphics3d/model3d.h"

namespace {

// Advances in text units (one fixed-pitch cell is 1): codes 32 to 127, then 161 to 255.
constexpr std::array<float, kTextWidthEntries> defaultWidths = {
    // 32-47
    0.70f, 0.56f, 0.69f, 0.84f, 0.84f, 1.39f, 1.30f, 0.56f, 0.56f, 0.56f, 0.84f, 0.94f, 0.42f, 0.56f, 0.42f, 0.47f,
    // 48-63
    0.84f, 0.84f, 0.84f, 0.84f, 0.84f, 0.84f, 0.84f, 0.84f, 0.84f, 0.84f, 0.47f, 0.47f, 0.94f, 0.94f, 0.94f, 0.74f,
    // 64-79
    1.54f, 1.11f, 1.11f, 1.11f, 1.20f, 1.02f, 0.93f, 1.20f, 1.05f, 0.56f, 0.65f, 1.20f, 0.98f, 1.30f, 1.20f, 1.20f,
    // 80-95
    0.93f, 1.20f, 1.11f, 0.93f, 1.02f, 1.11f, 1.02f, 1.50f, 1.20f, 1.20f, 1.02f, 0.56f, 0.47f, 0.56f, 0.78f, 0.84f,
    // 96-111
    0.56f, 0.74f, 0.84f, 0.74f, 0.84f, 0.74f, 0.56f, 0.84f, 0.84f, 0.46f, 0.46f, 0.84f, 0.46f, 1.30f, 0.84f, 0.84f,
    // 112-127
    0.84f, 0.84f, 0.56f, 0.65f, 0.50f, 0.84f, 0.84f, 1.20f, 0.84f, 0.84f, 0.74f, 0.80f, 0.33f, 0.80f, 0.90f, 0.74f,
    // 161-176
    0.55f, 0.83f, 0.83f, 0.83f, 0.83f, 0.33f, 0.83f, 0.55f, 1.27f, 0.46f, 0.83f, 0.94f, 0.55f, 1.27f, 0.55f, 0.67f,
    // 177-192
    0.94f, 0.50f, 0.50f, 0.55f, 0.83f, 0.75f, 0.42f, 0.55f, 0.50f, 0.52f, 0.83f, 1.25f, 1.25f, 1.25f, 0.74f, 1.20f,
    // 193-208
    1.20f, 1.20f, 1.20f, 1.20f, 1.20f, 1.49f, 1.11f, 1.02f, 1.02f, 1.02f, 1.02f, 0.55f, 0.55f, 0.55f, 0.55f, 1.20f,
    // 209-224
    1.20f, 1.20f, 1.20f, 1.20f, 1.20f, 1.20f, 0.94f, 1.20f, 1.20f, 1.20f, 1.20f, 1.20f, 1.20f, 0.93f, 0.83f, 0.74f,
    // 225-240
    0.74f, 0.74f, 0.74f, 0.74f, 0.74f, 1.11f, 0.74f, 0.74f, 0.74f, 0.74f, 0.74f, 0.46f, 0.46f, 0.46f, 0.46f, 0.83f,
    // 241-255
    0.83f, 0.83f, 0.83f, 0.83f, 0.83f, 0.83f, 0.94f, 0.83f, 0.83f, 0.83f, 0.83f, 0.83f, 0.83f, 0.83f, 0.83f,
};

}  // namespace

namespace vl {

int textWidthEntry(int code) { return code <= 127 ? code - 32 : 96 + code - 161; }

const std::array<float, kTextWidthEntries>& defaultTextWidths() { return defaultWidths; }

void restoreTextWidths(std::array<float, kTextWidthEntries>& widths, const std::array<float, kTextWidthEntries>& defaults,
                       int code, std::string_view routine) {
    if (code == 0) {
        widths = defaults;
    } else if ((code >= 32 && code <= 126) || (code >= 161 && code <= 255) || code == 128) {
        const auto k = static_cast<std::size_t>(textWidthEntry(code == 128 ? 127 : code));
        widths[k] = defaults[k];
    } else {
        YYErrorReport(66, routine);
    }
}

}  // namespace vl

void W3dTextWidth(int code) { vl::restoreTextWidths(Model3D.TextWidth, defaultWidths, code, "W3dTextWidth"); }
