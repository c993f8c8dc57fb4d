#pragma once
// The colour-to-dot dither of the raster printer dump: for every colour (levels of red, green and
// blue, 0 to 15) one mask per primary over a cell of 8 x 4 dots, bit (x mod 8) + 8 (y mod 4) set
// where the primary counts as light.
#include <array>
#include <cstdint>
#include <memory>

using DitherTable = std::array<std::uint32_t, 16 * 16 * 16>;
// Red, green and blue tables, indexed red level + 16 green level + 256 blue level; empty
// between prints.
extern std::array<std::unique_ptr<DitherTable>, 3> DitherTables;

void YYDitherTables();
void YYDitherTablesFree();
// The mask of one component (1 red, 2 green, 3 blue) at a level.
std::uint32_t ditherMask(int component, int level);
