/*
 * Turns intensities into 32-bit dot patterns in which the number of set bits follows the
 * intensity. YYDitherWords takes the current colour from GrState, applies the colour change option
 * of HardcopyState, and asks ditherPlaneWord for one word per plane, or for a single shared word
 * on a two-colour device. ditherPlaneWord itself depends on its arguments alone.
 */
#include "toolkit/output/raster/yyditherwords.h"

#include <algorithm>
#include <array>

#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/output/drivers/hardcopystate.h"

namespace {

int hardcopyColours() { return HardcopyState.Device.colours; }

unsigned rotateByte(unsigned byte, int by) {
    by %= 8;
    return ((byte << by) | (byte >> (8 - by))) & 0xFFu;
}

}  // namespace

// Places runs of bits round a ring of 32, fills up any shortfall, then turns repeated bytes.
// Turning moves bits but keeps their number. For plane 1 at 0.25 every fourth bit is set, four
// bytes of 0x11, and the turns leave 0x44, 0x22, 0x11 and 0x88.
unsigned ditherPlaneWord(int k, double f) {
    const int n = static_cast<int>(32 * f + 0.5);
    if (n < 1) return 0;
    // Rounding alone would leave one bit clear at 0.98, where n is 31.
    if (f > 0.975) return 0xFFFFFFFFu;
    unsigned word = 0;
    // Dense patterns get long runs and short gaps, sparse ones the reverse: 24 bits give run 3 and
    // skip 1, 8 bits run 1 and skip 3.
    const int run = std::max(1, n / std::max(1, 32 - n));
    const int skip = std::max(1, (32 - n) / std::max(1, n));
    // The start depends on the plane, so equal intensities need not put their dots in the same
    // places: 8 bits start at 12, 8 and 10 for planes 1 to 3.
    int p = ((k + 2) * (n / (k + 1))) % 32;
    int left = n, inRow = 0;
    for (int step = 0; step < 32; ++step) {
        if (inRow < run && left > 0 && !(word & (1u << p))) {
            word |= 1u << p;
            --left;
            ++inRow;
            p = (p + 1) % 32;
        } else {
            p = (p + skip) % 32;
            inRow = 0;
        }
    }
    // The 32 steps can run out before n bits are placed; the rest go into free bits from both ends
    // inward.
    for (int i = 0; i < 32 && left > 0; ++i) {
        if (!(word & (1u << i))) word |= 1u << i, --left;
        if (left > 0 && !(word & (1u << (31 - i)))) word |= 1u << (31 - i), --left;
    }

    // Bytes that repeat an earlier one are turned, so that the rows of the cell differ.
    std::array<unsigned, 4> bytes{};
    for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = (word >> (8 * i)) & 0xFFu;
    for (int i = 0; i < 4; ++i) {
        // Empty and full bytes look the same however they are turned.
        if (bytes[static_cast<std::size_t>(i)] == 0 || bytes[static_cast<std::size_t>(i)] == 0xFF) continue;
        for (int j = i + 1; j < 4; ++j) {
            if (bytes[static_cast<std::size_t>(j)] != bytes[static_cast<std::size_t>(i)]) continue;
            bytes[static_cast<std::size_t>(j)] = rotateByte(bytes[static_cast<std::size_t>(j)], k + 2);
            for (int m = 0; m < j; ++m)
                if (bytes[static_cast<std::size_t>(m)] == bytes[static_cast<std::size_t>(j)])
                    bytes[static_cast<std::size_t>(m)] = rotateByte(bytes[static_cast<std::size_t>(m)], k + 1);
        }
    }
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (bytes[3] << 24);
}

void YYDitherWords(int mode, unsigned& red, unsigned& green, unsigned& blue) {
    int r = 0, g = 0, b = 0;
    const GrColourGroup& c = GrState.colours;
    YYColourToRGB(c.model == 1 ? c.current.slot : c.current.rgb, r, g, b);
    const int change = HardcopyState.HardcopyOption(HardcopyOptionCode::ColourChange);
    // Change option 2 exchanges only near black and near white; other colours keep their values
    // here.
    const bool allDark = r < 10 && g < 10 && b < 10, allLight = r > 245 && g > 245 && b > 245;
    auto invert = [&] { r = 255 - r, g = 255 - g, b = 255 - b; };
    if (change == 1 || (change == 2 && (allDark || allLight))) invert();
    const bool twoColours = hardcopyColours() == 2;
    if (mode == 2 && hardcopyColours() > 2) invert();

    if (twoColours) {
        // Weighted brightness, green counting most, since one ink has to stand for all three
        // components.
        const double intensity = (0.35 * r + 0.59 * g + 0.11 * b) / 255.0;
        unsigned word = ditherPlaneWord(1, intensity);
        if (change == 1 || change == 2) word = ~word;
        red = green = blue = word;
        return;
    }
    const unsigned w1 = ditherPlaneWord(1, r / 255.0), w2 = ditherPlaneWord(2, g / 255.0), w3 = ditherPlaneWord(3, b / 255.0);
    // Components within 3 of each other count as grey and share plane 1's word, so the dots
    // coincide instead of showing coloured edges.
    const bool grey = std::max({r, g, b}) - std::min({r, g, b}) <= 3;
    red = w1;
    green = grey ? w1 : w2;
    blue = grey ? w1 : w3;
}
