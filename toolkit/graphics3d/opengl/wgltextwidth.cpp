#include "toolkit/graphics3d/opengl/wgltextwidth.h"

#include "toolkit/graphics3d/text/w3dtextwidth.h"

std::array<float, kTextWidthEntries> GlTextWidth{};

namespace {

// The OpenGL text is narrower: the 3D text's widths in proportion to the digit (0.49756 against
// 0.84), with the blank at 0.24854 and position 127 as wide as a digit.
std::array<float, kTextWidthEntries> glDefaults() {
    std::array<float, kTextWidthEntries> w = kBuiltInTextWidths;
    for (float& v : w) v *= 0.49756f / 0.84f;
    w[static_cast<std::size_t>(vl::textWidthEntry(32))] = 0.24854f;
    w[static_cast<std::size_t>(vl::textWidthEntry(127))] = 0.49756f;
    for (int c = '0'; c <= '9'; ++c) w[static_cast<std::size_t>(vl::textWidthEntry(c))] = 0.49756f;
    return w;
}

const std::array<float, kTextWidthEntries> glDefaultWidths = glDefaults();

}  // namespace

void WglTextWidth(int code) { vl::restoreJoinedTextWidths(GlTextWidth, glDefaultWidths, code, "WglTextWidth"); }
