/*
 * Reads the raster pixel by pixel through rasterPixel and lays each row out as bytes. Rows of 1 or
 * 4 bits take two steps, rasterRowValues and then packRowValues, while 24-bit rows need
 * rasterRowRgb alone. The output vectors are resized here, so a caller can reuse them from row to
 * row.
 */
#include "toolkit/output/raster/rasterrows.h"

#include "toolkit/output/raster/yyrasterelement.h"

void rasterRowValues(int y, std::vector<std::uint8_t>& out) {
    out.resize(static_cast<std::size_t>(RasterState.Width));
    const bool swap = RasterState.Depth == 4;
    for (int x = 0; x < RasterState.Width; ++x) {
        const std::uint32_t v = rasterPixel(x, y);
        // Bits 1 and 3 stay, bits 0 and 2 trade places: 4 becomes 1, 6 becomes 3.
        out[static_cast<std::size_t>(x)] =
            static_cast<std::uint8_t>(swap ? (v & 10u) | (v >> 2 & 1u) | (v & 1u) << 2 : v);
    }
}

void rasterRowRgb(int y, bool withAlpha, std::vector<std::uint8_t>& out) {
    const std::size_t n = withAlpha ? 4 : 3;
    out.resize(n * static_cast<std::size_t>(RasterState.Width));
    for (int x = 0; x < RasterState.Width; ++x) {
        const std::uint32_t word = rasterPixel(x, y);
        // Red is the word's low byte and alpha its top one.
        for (std::size_t k = 0; k < n; ++k) out[n * static_cast<std::size_t>(x) + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
}

void packRowValues(const std::vector<std::uint8_t>& values, int bits, std::vector<std::uint8_t>& out) {
    const int perByte = 8 / bits;
    // Rounded up, so five 4-bit values take three bytes; zeroed because the values are ORed in.
    out.assign((values.size() + static_cast<std::size_t>(perByte) - 1) / static_cast<std::size_t>(perByte), 0);
    const unsigned mask = (1u << bits) - 1u;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int shift = 8 - bits * (static_cast<int>(i % static_cast<std::size_t>(perByte)) + 1);
        out[i / static_cast<std::size_t>(perByte)] |= static_cast<std::uint8_t>((values[i] & mask) << shift);
    }
}
