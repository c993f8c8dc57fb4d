#pragma once
// The built-in advances of proportional stroke text, relative to the nominal character width
// (one fixed-pitch cell is 1): codes 32 to 127, then 161 to 255. The 2D and the 3D text start
// from them, and both restore their tables by one rule.
#include <array>
#include <span>
#include <string_view>

// Characters of a width table: codes 32 to 127, then 161 to 255.
inline constexpr int kTextWidthEntries = 96 + 95;

inline constexpr std::array<float, kTextWidthEntries> kBuiltInTextWidths = {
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

namespace vl {

// The entry (from 0, in the order above) of code 32 to 127 or 161 to 255; code 128 takes the
// entry of 127. Any other code: -1.
int textWidthEntry(int code);

// Restores entries of a width table, kept as its part for codes 32 to 127 and its part for 161
// to 255, from defaults in the order above: code 0 all of them, 32 to 126 and 161 to 255 that
// character's, 128 the one of position 127. Any other code: error 66 under the routine's name,
// and nothing changes.
void restoreTextWidths(std::span<float, 96> widths32, std::span<float, 95> widths161,
                       const std::array<float, kTextWidthEntries>& defaults, int code, std::string_view routine);

}  // namespace vl
