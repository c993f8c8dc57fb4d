// Tick spacing: numeric axes (steps of 1, 2 or 5 times a power of ten), category axes, the
// radial scale of polar graphs and the scales of the oblique box.
#include <algorithm>
#include <cmath>

#include "toolkit/graphics/charts/pgaxes.h"
#include "toolkit/graphics/charts/pgstate.h"
#include "toolkit/graphics/primitives/grshapes.h"

namespace {

// The range brought into 1..10 (m) with its power of ten (e); a range of 0 stops at the
// exponent's bounds.
void normalise(float range, int& e, float& m) {
    // 250 gives m = 2.5 and e = 2. The bounds on e end the loops for a range of 0, which no
    // multiplication lifts to 1, and for an infinite one.
    float r = range;
    e = 0;
    while (std::fabs(r) >= 10 && e <= 38) r /= 10, ++e;
    while (std::fabs(r) < 1 && e >= -45) r *= 10, --e;
    m = std::fabs(r);
}

float powerOfTen(int e) { return static_cast<float>(std::pow(10.0, e)); }

// Steps of 2, 5 or 10 times a power of ten below the range: the polar and oblique scales.
float coarseStep(float range, int& e) {
    float m = 0;
    normalise(range, e, m);
    // A range of 250 has m = 2.5, so f = 5 and the step is 5 times 10, or 50.
    const float f = m < 1.3f ? 2 : m < 2.6f ? 5 : 10;
    return f * powerOfTen(e - 1);
}

void categoryScale(float low, float high, int n, PgTickScheme& s) {
    const float R = high - low;
    int L = 1;
    if (n > 12) {
        float q = static_cast<float>(n);
        int c = 0;
        while (q > 10) q /= 10, ++c;
        const int unit = static_cast<int>(std::lround(powerOfTen(c - 1)));
        // L is the number of categories per tick. 30 categories give q = 3 and a unit of 1, so
        // every 5th gets one. Above 12 categories c is at least 1, which keeps the unit from
        // rounding to 0.
        L = q < 3 ? 2 * unit : q < 7 ? 5 * unit : 10 * unit;
    }
    const float w = R / static_cast<float>(n);
    s.step = static_cast<float>(L) * w;
    if (n > 1) {
        s.count = static_cast<int>((static_cast<long long>(L) / 2 + n) / L);
        // Shares out the categories left over at the two ends: with n = 30 and L = 5 there are 6
        // ticks, and c = (29 - 25) / 2 = 2 puts the first on the third category.
        const int c = (n - 1 - L * (s.count - 1)) / 2;
        s.first = low + w / 2 + static_cast<float>(c) * w;
        // Ticks stand in the middle of their category, but the numbers run from low to high over n
        // - 1 steps. From 1 to 5 with 5 categories, the first tick is at 1.4 and carries 1.
        s.firstNumber = low + static_cast<float>(c) * R / static_cast<float>(n - 1);
        s.numberStep = static_cast<float>(L) * R / static_cast<float>(n - 1);
    } else {
        s.count = 1;
        s.first = low + w / 2;
        s.firstNumber = low;
        s.numberStep = s.step;
    }
    s.exponent = R != 0 ? static_cast<int>(std::log10(std::fabs(R))) : 0;
}

}  // namespace

void YYPgTickScale(float low, float high, bool category, int values, int axis, PgTickScheme& s) {
    const PgStateType& p = PgState;
    if (category) {
        categoryScale(low, high, std::max(values, 1), s);
        return;
    }
    int e = 0;
    float m = 0;
    normalise(high - low, e, m);
    const float f = m < 1.3f ? 1 : m < 2.6f ? 2 : m < 6.5f ? 5 : 10;
    const float S = f * powerOfTen(e - 1);
    const float eps = S / 100000;
    const float r = std::fmod(std::fabs(low), S);
    float first = low;
    // Moves up to the next multiple of S unless low is already on one within eps: with S = 5, a
    // low of 7 starts at 10 and a low of -7 at -5.
    if (!(r < eps || S - r < eps)) first = low >= 0 ? low - r + S : low + r;
    int count = 0;
    if (p.explicitCount(axis) > 0) {
        count = p.explicitCount(axis);
    } else {
        count = static_cast<int>((high - low + eps) / S);
        // The division counts steps, not ticks: from 0 to 250 by 20 there are 12 steps and, with
        // the one at 0, 13 ticks.
        if (first + static_cast<float>(count) * S <= high + eps) ++count;
    }
    s.step = S, s.first = first, s.count = count, s.exponent = e;
    s.numberStep = S, s.firstNumber = first;
    if (p.frame3d && (p.type == 1 || p.type == 2)) {
        // Only the positions shrink towards low; the numbers were stored above and keep their true
        // values.
        s.step *= 1 - p.barGap;
        s.first = low + (first - low) * (1 - p.barGap);
    }
}

float YYPgRadialTickScale(float reference, int& exponent) { return coarseStep(reference, exponent); }

float YYPgObliqueTickScale(float low, float high, int& exponent) { return coarseStep(high - low, exponent); }

std::vector<float> YYPgObliqueTicks(int axis, int& exponent, float& shift) {
    const PgStateType& p = PgState;
    const float low = axis == 1 ? p.lowX : p.lowY, high = axis == 1 ? p.highX : p.highY;
    // Half an interval moves the ticks from the grid lines to the middle between them.
    shift = p.type == 10 || (p.type == 8 && ((p.optionWord >> 7) & 1) != 0) ? 0.5f : 0;
    const float step = YYPgObliqueTickScale(low, high, exponent);
    std::vector<float> at;
    if (p.explicitCount(axis) > 0) {
        const std::vector<float>& v = p.tickValues(axis);
        const std::size_t n = std::min(v.size(), static_cast<std::size_t>(p.explicitCount(axis)));
        at.assign(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n));
        return at;
    }
    // A step of 0 or infinity would make the divisions below meaningless, so no ticks are
    // returned.
    if (!(step > 0) || !std::isfinite(step)) return at;
    // Whole multiples inside the range, with a tolerance for ends that rounding puts just off one:
    // 3 to 17 with a step of 5 gives 5, 10 and 15.
    const int i0 = static_cast<int>(std::ceil(low / step - 1e-5f)), i1 = static_cast<int>(std::floor(high / step + 1e-5f));
    for (int i = i0; i <= i1; ++i) at.push_back(static_cast<float>(i) * step);
    return at;
}

void YYPgTick(float x, float y, float vx, float vy, bool across) {
    if (across) IGrLine(x - vx, y - vy, x + vx, y + vy);
    else IGrLine(x, y, x + vx, y + vy);
}
