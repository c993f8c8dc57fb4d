/*
 * Writes one stream header, then for each colour a "FRAME" line and three constant planes: Y, Cb,
 * Cr. An existing file is replaced.
 */
#include "tests/harness/testvideo.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace harness {

namespace {

// Rounds before clamping, as a sum can pass the byte range: pure red gives Cr 128 + 127.5 = 255.5,
// rounded to 256 and held at 255.
unsigned char level(double v) { return static_cast<unsigned char>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

void writeTestVideo(const std::string& path, int width, int height, int framesPerSecond,
                    const std::vector<int>& frameColours) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "YUV4MPEG2 W" << width << " H" << height << " F" << framesPerSecond << ":1 Ip A1:1 C420jpeg\n";
    const std::size_t luma = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (const int colour : frameColours) {
        const double r = colour & 255, g = (colour >> 8) & 255, b = (colour >> 16) & 255;
        // The full-range conversion of still pictures (ITU-R BT.601 weights).
        const unsigned char y = level(0.299 * r + 0.587 * g + 0.114 * b);
        const unsigned char cb = level(128 - 0.168736 * r - 0.331264 * g + 0.5 * b);
        const unsigned char cr = level(128 + 0.5 * r - 0.418688 * g - 0.081312 * b);
        out << "FRAME\n";
        // One chroma sample covers 2 x 2 pixels, so a 4 x 2 picture has 8 bytes of Y and 2 each of
        // Cb and Cr.
        out << std::string(luma, static_cast<char>(y)) << std::string(luma / 4, static_cast<char>(cb))
            << std::string(luma / 4, static_cast<char>(cr));
    }
}

}  // namespace harness
