/*
 * Prepares the dither masks of all 4096 colours, so that a dump can look dots up instead of
 * working them out. The 48 masks, one per primary and level, are made first and then spread over
 * the three tables. The tables hold memory from YYDitherTables until YYDitherTablesFree.
 */
#include "toolkit/output/raster/yydithertables.h"

#include "toolkit/output/raster/yyditherwords.h"

std::array<std::unique_ptr<DitherTable>, 3> DitherTables;

// A level stands for the top of its sixteen intensities: level 0 gives 15/255, still 2 dots of 32,
// and level 15 gives 1, all of them.
std::uint32_t ditherMask(int component, int level) { return ditherPlaneWord(component, (16 * level + 15) / 255.0); }

void YYDitherTables() {
    std::array<std::array<std::uint32_t, 16>, 3> masks{};
    for (int c = 1; c <= 3; ++c)
        for (int level = 0; level < 16; ++level)
            masks[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(level)] = ditherMask(c, level);
    for (auto& table : DitherTables) table = std::make_unique<DitherTable>();
    for (int b = 0; b < 16; ++b)
        for (int g = 0; g < 16; ++g)
            for (int r = 0; r < 16; ++r) {
                // Red 1, green 2, blue 3 lies at 1 + 32 + 768 = 801.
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
