/*
 * Works out stroke geometry in integers from its arguments alone: dash tables scaled to a device,
 * and line ends moved on by one unit.
 */
#include "toolkit/graphics/screen/devicelines.h"

#include <cstdlib>

namespace {

// The on-off lengths of line types 1..7 in screen pixels.
const DashTables kBaseDashes = {{
    {1, 4}, {8, 6}, {1, 4, 8, 4}, {1, 4, 1, 4, 8, 4}, {8, 4, 4, 4}, {4, 4}, {8, 4, 4, 4, 4, 4},
}};

// +1 towards a larger end, else -1 (also for no change at all).
int step(int from, int to) { return from < to ? 1 : -1; }

}  // namespace

void scaleDashTables(DashTables& tables, int referenceDpi, int screenDpi, int lineWidth) {
    const unsigned from = screenDpi > 0 ? static_cast<unsigned>(screenDpi) : 1u;
    for (std::size_t t = 0; t < kBaseDashes.size(); ++t) {
        std::vector<int>& table = tables[t];
        table.resize(kBaseDashes[t].size());
        for (std::size_t k = 0; k < table.size(); ++k) {
            // Multiplying first keeps the fraction until the end: base 8 at 600 over 96 gives 50,
            // where 600 / 96 first would give 48.
            table[k] = static_cast<int>(static_cast<unsigned>(referenceDpi) * static_cast<unsigned>(kBaseDashes[t][k]) / from);
            if (lineWidth > 1 && k % 2 == 1) table[k] += lineWidth - 1;
        }
    }
}

bool extendLineEnd(int x1, int y1, int& x2, int& y2) {
    const int sx = step(x1, x2), sy = step(y1, y2);
    // A line of no length lands here too and gets y2 - 1, since step() returns -1 for equal ends.
    if (x1 == x2) y2 += sy;
    else if (y1 == y2) x2 += sx;
    else if (std::abs(x2 - x1) == std::abs(y2 - y1)) x2 += sx, y2 += sy;
    else return false;
    return true;
}
