// YYGrDefaultPalette (grcolour.h): the default palette of 256 slots in 16 ramps.
#include <cmath>

#include "toolkit/core/graphicsoutput.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grcolour.h"

namespace {

// Components of slot i of each ramp: {red, green, blue} as 0 (absent) or the ramp's base.
struct Ramp {
    // A ramp has 16 slots in steps of 4, so its values span 60: base 195 rises to 255 and base 60
    // falls to 0.
    bool r, g, b;
    int base;  // value of slot 0 of the ramp; grey ramps fall by 4, colour ramps rise by 4
    bool falling;
};
constexpr Ramp kRamps[16] = {
    {true, true, true, 255, true}, {true, false, false, 195, false}, {true, false, false, 131, false},
    {true, true, false, 195, false}, {true, true, false, 131, false}, {false, true, false, 195, false},
    {false, true, false, 131, false}, {false, true, true, 195, false}, {false, true, true, 131, false},
    {false, false, true, 195, false}, {false, false, true, 131, false}, {true, false, true, 195, false},
    {true, false, true, 131, false}, {true, true, true, 60, true}, {true, true, true, 124, true},
    {true, true, true, 191, true},
};
// These are palette slots, not colours: entry 1 is slot 159, the last of ramp 9 and so blue 255.
// The order must agree with kGroupOrder, through which IGrColourDefine finds the entry to replace.
constexpr int kTable8[8] = {0, 159, 95, 127, 31, 191, 63, 223};
// Entries 9 to 15 repeat entries 1 to 7 of kTable8, and 1 to 6 hold the same hues from the darker
// ramps; this is why YYGrColourSlot adds 8 for odd ramps.
constexpr int kTable16[16] = {0, 175, 111, 143, 47, 207, 79, 239, 240, 159, 95, 127, 31, 191, 63, 223};
// Slot groups (of 32 slots, shifted by 16) in the order of the 8-colour table.
constexpr int kGroupOrder[8] = {0, 4, 6, 2, 3, 1, 5, 7};

// Saturation times value is the radius, so dark colours lie close together whatever their hue, and
// greys lie on the axis. The slot's palette entry must be set first.
void conePoint(int slot) {
    double h = 0, s = 0, v = 0;
    YYRGBToHSV(GrState.colours.palette[static_cast<std::size_t>(slot)], h, s, v);
    GrState.colours.cone[static_cast<std::size_t>(slot)] = {s * v * std::cos(h), s * v * std::sin(h), v};
}

int tableNCount() {
    const int n = GrState.colours.deviceColours;
    return n == 32 || n == 64 || n == 128 ? n : 0;
}

}  // namespace

void YYGrDefaultPalette() {
    GrColourGroup& c = GrState.colours;
    for (int ramp = 0; ramp < 16; ++ramp) {
        const Ramp& r = kRamps[ramp];
        for (int i = 0; i < 16; ++i) {
            const int v = r.falling ? r.base - 4 * i : r.base + 4 * i;
            c.palette[static_cast<std::size_t>(16 * ramp + i)] = IGrRGB(r.r ? v : 0, r.g ? v : 0, r.b ? v : 0);
        }
    }
    for (int i = 0; i < 8; ++i) c.table8[static_cast<std::size_t>(i)] = c.palette[kTable8[i]];
    for (int i = 0; i < 16; ++i) c.table16[static_cast<std::size_t>(i)] = c.palette[kTable16[i]];
    c.tableNCount = tableNCount();
    if (c.tableNCount > 0) {
        const int step = 256 / c.tableNCount;
        for (int i = 0; i < c.tableNCount; ++i) {
            int k = step * i;
            // A group of slots is represented by its last one, except in the grey ramps at both
            // ends, which use the first. With 32 colours step is 8: i = 2 gives 16 and then 23,
            // while i = 1 stays at 8.
            if (k > 15 && k <= 239) k += step - 1;
            c.tableN[static_cast<std::size_t>(i)] = c.palette[static_cast<std::size_t>(k)];
        }
    }
    for (int slot = 0; slot < 256; ++slot) conePoint(slot);
}

void YYRGBToHSV(int rgb, double& hue, double& saturation, double& value) {
    constexpr double kTolerance = 0.039;
    int ir = 0, ig = 0, ib = 0;
    YYRGBSplit(rgb, &ir, &ig, &ib);
    const double r = ir / 255.0, g = ig / 255.0, b = ib / 255.0;
    const double max = std::max({r, g, b}), min = std::min({r, g, b});
    value = max;
    hue = saturation = 0;
    // Greys leave here with hue and saturation 0, which also keeps d and max above zero for the
    // divisions below.
    if (max == min) return;
    const double d = max - min;
    saturation = d / max;
    auto isMax = [&](double c) { return std::fabs(c - max) < kTolerance; };
    auto isMin = [&](double c) { return std::fabs(c - min) < kTolerance; };
    double sextant = 0;
    // One sextant is 60 degrees: pure green gives 1 + 1 = 2, or 120 degrees, and pure red 5 + 1 =
    // 6, a full turn, which sine and cosine treat as 0.
    if (isMax(r)) sextant = isMin(g) ? 5 + (max - b) / d : 1 - (max - g) / d;
    else if (isMax(g)) sextant = isMin(b) ? 1 + (max - r) / d : 3 - (max - b) / d;
    else sextant = isMin(r) ? 3 + (max - g) / d : 5 - (max - r) / d;
    hue = sextant * 60.0 * (M_PI / 180.0);
}

void YYGrColourIndex(int rgb, int& slot) {
    const GrColourGroup& c = GrState.colours;
    for (int i = 0; i < 256; ++i)
        if (c.palette[static_cast<std::size_t>(i)] == rgb) {
            slot = i;
            return;
        }
    double h = 0, s = 0, v = 0;
    YYRGBToHSV(rgb, h, s, v);
    const double p[3] = {s * v * std::cos(h), s * v * std::sin(h), v};
    double best = 9999999;
    slot = 0;
    for (int i = 0; i < 256; ++i) {
        const auto& q = c.cone[static_cast<std::size_t>(i)];
        const double d = (p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]);
        // Squared distances are enough for comparing, and the strict test gives a tie to the lower
        // slot.
        if (d < best) best = d, slot = i;
    }
}

int YYGrColourSlot(int ramp, int table) {
    if (ramp < 0 || ramp > 15) return -1;
    // Two neighbouring ramps share a group, and ramp 15 wraps round to the group of ramp 0. Ramps
    // 1 and 2 both give index 4 in the 8-colour table, but 12 and 4 in the 16-colour one.
    const int index = kGroupOrder[((ramp + 1) / 2) % 8];
    return table == 16 && ramp % 2 == 1 ? index + 8 : index;
}

int YYGrDeviceColour(int slot) {
    if (slot == -1) return -1;
    if (slot == 0) return 0;
    const int n = GrState.colours.deviceColours;
    switch (n) {
        case 1: case 2: return 1;
        case 4: case 8: return YYGrColourSlot(slot / 16, 8);
        case 16: return YYGrColourSlot(slot / 16, 16);
        case 32: case 64: case 128: return slot * n / 256;
        case 256: return slot;
        default: return 0;
    }
}

void IGrColourDefine(int slot, int rgb, std::optional<int> batch) {
    // The slot indexes the palette: one outside it is refused rather than written past its end.
    if (slot < 0 || slot > 255) return;
    ElementCells.x[0] = rgb;
    ElementCells.x[3] = batch.value_or(0);
    ElementCells.countA = YYGrDeviceColour(slot);
    ElementCells.countB = slot;
    YYGraphicsOutput(GraphicsElementCode::PaletteSlot);
    YYGrHardcopyElement(GraphicsElementCode::PaletteSlot);
    GrColourGroup& c = GrState.colours;
    c.palette[static_cast<std::size_t>(slot)] = rgb;
    // All slots of a ramp share these entries, so the latest definition wins: slot 20 lies in ramp
    // 1 and replaces table8[4] and table16[12]. The range check above keeps the ramp within 0..15,
    // so the index cannot be -1.
    c.table8[static_cast<std::size_t>(YYGrColourSlot(slot / 16, 8))] = rgb;
    c.table16[static_cast<std::size_t>(YYGrColourSlot(slot / 16, 16))] = rgb;
    const int n = GrState.colours.deviceColours;
    if (n == 32 || n == 64 || n == 128) c.tableN[static_cast<std::size_t>(slot * n / 256)] = rgb;
    // Reads the palette entry just stored, so it must come after it; a stale point would mislead
    // the nearest-slot search.
    conePoint(slot);
}
