/*
 * Builds three tables, one per colour plane, that turn a colour of 4-bit red, green and blue into
 * a 32-bit dot pattern as dense as the colour's level. YYDitherTables computes the 48 masks once
 * through ditherMask and then spreads them over the 4096 colours. The tables can be read only
 * between that call and YYDitherTablesFree, which leaves null pointers.
 */
#include "toolkit/output/yydithertables.h"

#include <algorithm>

std::array<std::unique_ptr<DitherTable>, 3> DitherTables;

namespace {

unsigned rotateByte(unsigned b, int bits) { return ((b << bits) | (b >> (8 - bits))) & 255u; }

}  // namespace

// The level sets the number of bits: level 0 gives 2, level 7 gives 16 and level 15 the full word.
std::uint32_t ditherMask(int c, int level) {
    const double t = (16 * level + 15) / 255.0;
    int n = static_cast<int>(32 * t + 0.5);
    if (n < 1) return 0;
    if (t > 0.975) return 0xFFFFFFFFu;
    std::uint32_t mask = 0;
    const int run = std::max(1, n / std::max(1, 32 - n)), gap = std::max(1, (32 - n) / n);
    // The start bit varies with the plane: for 16 bits, plane 1 starts at 24 and plane 2 at 20.
    int p = ((c + 2) * (n / (c + 1))) % 32, k = 0;
    for (int step = 0; step < 32; ++step) {
        if (k < run && n > 0 && !(mask >> p & 1u)) {
            mask |= 1u << p;
            --n;
            ++k;
            p = (p + 1) % 32;
        } else {
            p = (p + gap) % 32;
            k = 0;
        }
    }
    // The walk above can run out of steps: level 9 wants 20 bits but gets 16, so the rest are
    // filled in from both ends.
    for (int i = 0; i < 32 && n > 0; ++i) {
        for (const int bit : {i, 31 - i}) {
            if (n > 0 && !(mask >> bit & 1u)) {
                mask |= 1u << bit;
                --n;
            }
        }
    }
    // Equal cell rows would print as stripes: turn the later ones.
    std::array<unsigned, 4> rows{};
    for (int r = 0; r < 4; ++r) rows[static_cast<std::size_t>(r)] = (mask >> (8 * r)) & 255u;
    // Rotating keeps a row's bit count, so the density holds; rows of 0 or 255 cannot change and
    // are skipped. Plane 1 at level 7 goes from four rows of 0x55 to 0x55, 0xAA, 0x55, 0xAA.
    for (int i = 0; i < 4; ++i) {
        if (rows[static_cast<std::size_t>(i)] == 0 || rows[static_cast<std::size_t>(i)] == 255) continue;
        for (int j = i + 1; j < 4; ++j) {
            if (rows[static_cast<std::size_t>(j)] != rows[static_cast<std::size_t>(i)]) continue;
            rows[static_cast<std::size_t>(j)] = rotateByte(rows[static_cast<std::size_t>(j)], c + 2);
            for (int r = j - 1; r >= 0; --r)
                if (rows[static_cast<std::size_t>(r)] == rows[static_cast<std::size_t>(j)])
                    rows[static_cast<std::size_t>(r)] = rotateByte(rows[static_cast<std::size_t>(r)], c + 1);
        }
    }
    std::uint32_t joined = 0;
    for (int r = 0; r < 4; ++r) joined |= static_cast<std::uint32_t>(rows[static_cast<std::size_t>(r)]) << (8 * r);
    return joined;
}

void YYDitherTables() {
    std::array<std::array<std::uint32_t, 16>, 3> masks{};
    for (int c = 1; c <= 3; ++c)
        for (int level = 0; level < 16; ++level)
            masks[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(level)] = ditherMask(c, level);
    for (auto& table : DitherTables) table = std::make_unique<DitherTable>();
    for (int b = 0; b < 16; ++b)
        for (int g = 0; g < 16; ++g)
            for (int r = 0; r < 16; ++r) {
                // Red varies fastest: r 1, g 2, b 3 is entry 801.
                const std::size_t at = static_cast<std::size_t>(r + 16 * g + 256 * b);
                // A grey takes the red mask in all three: neutral dots on colour printers.
                const bool grey = r == g && g == b;
                (*DitherTables[0])[at] = masks[0][static_cast<std::size_t>(r)];
                (*DitherTables[1])[at] = grey ? masks[0][static_cast<std::size_t>(r)] : masks[1][static_cast<std::size_t>(g)];
                (*DitherTables[2])[at] = grey ? masks[0][static_cast<std::size_t>(r)] : masks[2][static_cast<std::size_t>(b)];
            }
}

void YYDitherTablesFree() {
    for (auto& table : DitherTables) table.reset();
}
