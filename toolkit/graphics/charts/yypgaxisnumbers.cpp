// Ticks and numbers along an axis: Cartesian, polar (radial and angular) and along the base of
// the oblique 3D box.
#include <algorithm>
#include <cmath>
#include <vector>

#include "toolkit/graphics/charts/pgaxes.h"
#include "toolkit/graphics/charts/pggraph.h"
#include "toolkit/graphics/charts/pgmarkers.h"
#include "toolkit/graphics/charts/pgstate.h"
#include "toolkit/graphics/charts/pgtextsave.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textout.h"
#include "toolkit/graphics/text/textsizeangle.h"
#include "toolkit/graphics/text/textstate.h"

namespace {

constexpr float kDegrees = 57.295776f;

struct Letters {
    bool ticks = false, numbers = false, across = false;
    float d = 1;  // +1 ticks point out of the plot, -1 into it
};

Letters readLetters(std::string_view s) {
    Letters L;
    if (s.find_first_not_of(' ') == std::string_view::npos) {
        L.ticks = L.numbers = true;
        return L;
    }
    if (YYCharIndex(s, 'I')) L.ticks = true, L.d = -1;
    else if (YYCharIndex(s, 'B')) L.ticks = L.across = true;
    else if (YYCharIndex(s, 'T')) L.ticks = true;
    L.numbers = YYCharIndex(s, 'N');
    return L;
}

struct Corners {
    float px1 = 0, py1 = 0, px2 = 0, py2 = 0;
};

Corners plotCorners() {
    Corners c;
    IPgToGraphics(PgState.xmin, PgState.ymin, c.px1, c.py1);
    IPgToGraphics(PgState.xmax, PgState.ymax, c.px2, c.py2);
    return c;
}

// The word is a view into PgState.numberText, not a copy, so it must be used before the next
// number is formatted there. The bounds count from 1 and include both ends: first 3 and last 6
// give 4 characters from offset 2. A first of 0 gives an empty word.
std::string_view numberWord(float value, int exponent, bool extra) {
    int first = 0, last = 0;
    YYPgAxisNumberText(value, exponent, extra, first, last);
    if (first == 0) return {};
    return {PgState.numberText.data() + first - 1, static_cast<std::size_t>(last - first + 1)};
}

// Where a number stands against its point, by the quadrant of its text angle less the tilt of
// the ticks: 0 its start, 1 its middle, 2 its end.
int numberAlignment(int axis, int side, const Letters& L) {
    const PgStateType& p = PgState;
    float angle = std::fmod(p.numberAngle(axis), 360.0f);
    if (angle < 0) angle += 360;
    const float tilt = L.ticks ? p.tickAngle(axis) * kDegrees : 0;
    // Adding 45 centres the quadrants on 0, 90, 180 and 270 degrees, and the added 360 keeps the
    // remainder from going negative. Upright text with untilted ticks gives q = 0: the middle on
    // an x axis, the end on side 1 of a y axis, the start on side 2.
    const int q = static_cast<int>(std::fmod(std::fmod(angle - tilt + 45, 360.0f) + 360, 360.0f) / 90);
    const int right = axis == 1 ? (side == 1 ? 1 : 3) : (side == 1 ? 0 : 2);
    const int left = axis == 1 ? (side == 1 ? 3 : 1) : (side == 1 ? 2 : 0);
    return q == right ? 2 : q == left ? 0 : 1;
}

// The tick values of an axis and the numbers they carry; kept between calls so that drawing
// allocates only for a longer axis than any before.
std::vector<float> ticksAt, ticksNumber;

// Fills two lists that run in parallel: where tick i stands and which number it carries. They
// differ when the 3D frame shrinks the positions by barGap, because the printed numbers must keep
// their true values.
void axisValues(int axis, const PgTickScheme& s) {
    const PgStateType& p = PgState;
    ticksAt.clear();
    ticksNumber.clear();
    if (p.explicitCount(axis) > 0) {
        const std::vector<float>& v = p.tickValues(axis);
        // The count set for the axis may exceed the values stored, so the smaller of the two
        // bounds the loop.
        const std::size_t n = std::min(v.size(), static_cast<std::size_t>(p.explicitCount(axis)));
        for (std::size_t i = 0; i < n; ++i) {
            ticksAt.push_back(p.frame3d ? v[i] * (1 - p.barGap) : v[i]);
            ticksNumber.push_back(v[i]);
        }
        return;
    }
    float number = s.firstNumber;
    for (int i = 0; i < s.count; ++i) {
        ticksAt.push_back(s.first + static_cast<float>(i) * s.step);
        ticksNumber.push_back(number);
        // Steps added up around zero print "0", not what rounding left over.
        float next = number + s.numberStep;
        // With number at -0.2 and a step of 0.2, the sum may be a tiny remainder instead of 0;
        // below 1% of the previous number it becomes exactly 0, and later sums start from there. A
        // number of 0 is left out because it would be the divisor.
        if (number != 0 && std::fabs(next / number) < 0.01f) next = 0;
        number = next;
    }
}

// Works in two passes: the first draws the ticks and measures the widest number, the second writes
// the numbers once the text size has been limited, so that they share one size.
void cartesianScale(int axis, int side, const Letters& L) {
    const PgStateType& p = PgState;
    const GrAreaGroup& a = GrState.area;
    const Corners c = plotCorners();
    const bool onX = axis == 1;
    const float low = onX ? p.lowX : p.lowY, high = onX ? p.highX : p.highY;
    const bool category = onX ? p.type == 1 : p.type == 2;
    PgTickScheme s;
    YYPgTickScale(low, high, category, p.values, axis, s);
    axisValues(axis, s);
    // In the 3D frame a numeric scale fills only 1 - barGap of the range. On side 2 the ticks move
    // up by the rest: with a range of 10 and a barGap of 0.2, positions 0 to 8 become 2 to 10.
    if (p.frame3d && side == 2)
        for (float& v : ticksAt) v += (onX ? p.xRange : p.yRange) * p.barGap;

    // Where the axis crosses the other one.
    const PgAxisPosition& given = onX ? p.xAxisAt(side) : p.yAxisAt(side);
    const float otherLow = onX ? p.lowY : p.lowX, otherHigh = onX ? p.highY : p.highX;
    auto across = [&](float v) { return onX ? YYPgYToGraphics(v) : YYPgXToGraphics(v); };
    // The plot edge is the default. A given position replaces it, and failing that the zero of the
    // other axis does, if it lies strictly inside that range. The 3D frame keeps the edge in
    // either case.
    float at = onX ? (side == 1 ? c.py1 : c.py2) : (side == 1 ? c.px1 : c.px2);
    if (!p.frame3d && given.given) at = across(given.value);
    else if (!p.frame3d && otherLow < 0 && 0 < otherHigh) at = across(0);

    // The tick: 1/80 of the plot across the axis, tilted by the axis's tick angle.
    float Lt = (onX ? c.py1 - c.py2 : c.px1 - c.px2) * p.tickSize(axis) * L.d / 80;
    if (side == 2) Lt = -Lt;
    const float k = vl::textAspect(), tilt = p.tickAngle(axis);
    // Lt is measured across the axis, in the units of that direction; k converts the part that a
    // tilt adds along the axis. Without tilt, that part is 0.
    const float vx = onX ? -Lt * std::sin(tilt) / k : Lt * std::cos(tilt);
    const float vy = onX ? Lt * std::cos(tilt) : Lt * k * std::sin(tilt);

    TextState.direction = 0;
    if (L.numbers) YYGrTextAngle(p.numberAngle(axis));
    TextState.alignment = numberAlignment(axis, side, L);

    // The numbers stay in the margin even when the axis runs through zero.
    float numbersAt = 0;
    if (onX) {
        // xNumberPos is a share of the margin: 0 puts the numbers at the plot edge, 1 at the edge
        // of the graphics area.
        numbersAt = side == 1 ? c.py1 - p.xNumberPos * (c.py1 - a.ymin) : c.py2 + p.xNumberPos * (a.ymax - c.py2);
    } else {
        // The gap counts in tick lengths, with one more for centred numbers, half of which reach
        // back towards the plot. The alignment must therefore be set before this point.
        float gap = (p.yNumberGap + (TextState.alignment == 1 ? 1 : 0)) * std::fabs(Lt);
        // Unless the ticks point inward, a tilt widens the gap: at 60 degrees the cosine is 0.5
        // and the gap grows by half.
        if (!(L.ticks && L.d < 0)) gap += (1 - std::cos(tilt)) * gap;
        numbersAt = side == 1 ? c.px1 - gap : c.px2 + gap;
    }

    auto position = [&](float v) { return onX ? YYPgXToGraphics(v) : YYPgYToGraphics(v); };
    auto skipped = [&](float v) { return v < low; };
    const std::size_t n = ticksAt.size();

    float widest = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (skipped(ticksAt[i])) continue;
        const float pos = position(ticksAt[i]);
        if (L.ticks) {
            if (onX) YYPgTick(pos, at, vx, vy, L.across);
            else YYPgTick(at, pos, vx, vy, L.across);
        }
        if (L.numbers) {
            const std::string_view word = numberWord(ticksNumber[i], s.exponent, category);
            const float cells = YYGrTextWidth(word, 0, static_cast<int>(word.size()));
            // Only the extent along the axis counts, hence the cosine for x and the sine for y.
            // Horizontal numbers on a y axis leave widest at 0, and their size is then not
            // limited.
            widest = std::max(widest, cells * std::fabs(onX ? TextState.userCos : TextState.userSinByK));
        }
    }
    if (!L.numbers) return;
    // The widest number fits one tick spacing; one tick alone has no spacing to fit.
    if (widest > 0 && n >= 2 && a.textAreaWidth > 0) {
        // The last two ticks stand for all, which is exact for a regular scale; with explicit
        // values at uneven distances only that pair is measured.
        const float spacing = std::fabs(position(ticksAt[n - 1]) - position(ticksAt[n - 2]));
        const float pixels = onX ? spacing / std::fabs(a.unitWidth) * DeviceArea.width
                                 : spacing / std::fabs(a.unitHeight) * DeviceArea.height / k;
        // The limit is a character width as a share of the text area: 120 pixels of spacing, a
        // textAreaWidth of 600 and a widest number of 4 cells give 0.05.
        YYPgLimitTextSize(pixels / a.textAreaWidth / widest, 0);
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (skipped(ticksAt[i])) continue;
        const float pos = position(ticksAt[i]);
        // The word is formatted again because the first pass reused the one text buffer for each
        // number.
        const std::string_view word = numberWord(ticksNumber[i], s.exponent, category);
        if (onX) IGrTextOut(pos + vx, numbersAt, word);
        else IGrTextOut(numbersAt, pos, word);
    }
}

// The radial scale along the horizontal radius (left of the centre on side 1), or the angular
// scale around the circle.
void polarScale(int axis, int side, const Letters& L) {
    const PgStateType& p = PgState;
    const Corners c = plotCorners();
    float cx = 0, cy = 0, r = 0, rk = 0;
    YYPgPolarFrame(cx, cy, r, rk);
    const bool explicitValues = p.explicitCount(axis) > 0;
    const std::vector<float>& stored = p.tickValues(axis);
    const std::size_t storedCount =
        explicitValues ? std::min(stored.size(), static_cast<std::size_t>(p.explicitCount(axis))) : 0;

    if (axis == 2) {
        int exponent = 0;
        const float step = YYPgRadialTickScale(p.radialReference, exponent);
        const float Lt = (c.py1 - c.py2) * p.tickSize(2) * L.d / 80;
        const float dir = side == 1 ? -1.0f : 1.0f;
        TextState.alignment = 1;
        auto one = [&](float v) {
            // The reference value lands on the circle. With a reference of 2 the step is 0.5, so
            // the first tick stands at a quarter of the radius.
            const float x = cx + dir * r * v / p.radialReference;
            if (L.ticks) YYPgTick(x, cy, 0, Lt, L.across);
            if (L.numbers) IGrTextOut(x, cy - 3 * std::fabs(Lt), numberWord(v, exponent, false));
        };
        if (explicitValues) {
            for (std::size_t i = 0; i < storedCount; ++i) one(stored[i]);
        } else if (step > 0) {
            // Counting from 1 leaves the centre free, and the small tolerance keeps a last tick on
            // the circle that rounding would push past it. The test for a positive step matters: a
            // reference of 0 gives a step of 0, with which the loop would not advance.
            for (int i = 1; static_cast<float>(i) * step <= p.radialReference * (1 + 1e-5f); ++i) one(static_cast<float>(i) * step);
        }
        return;
    }
    // The ticks on the circle point outward, or cross it with "B"; "I" does not turn them in.
    const float delta = p.tickSize(1) / 40;
    auto one = [&](float degrees) {
        const float t = degrees / kDegrees, ux = std::cos(t), uy = std::sin(t);
        const float x = cx + r * ux, y = cy + rk * uy;
        if (L.ticks) YYPgTick(x, y, r * delta * ux, rk * delta * uy, L.across);
        if (L.numbers) {
            const float out = 1 + delta + 0.06f;
            // Numbers grow away from the circle: they start at the point on the right half and end
            // at it on the left. Close to the vertical, as at 90 and 270 degrees, they are
            // centred.
            TextState.alignment = ux > 0.1f ? 0 : ux < -0.1f ? 2 : 1;
            IGrTextOut(cx + out * r * ux, cy + out * rk * uy, numberWord(degrees, 2, false));
        }
    };
    if (explicitValues) {
        for (std::size_t i = 0; i < storedCount; ++i) one(stored[i]);
    } else {
        // 360 is left out because it would fall on the tick of 0.
        for (int d = 0; d < 360; d += 30) one(static_cast<float>(d));
    }
}

// Along the front edges of the oblique box's base: x along its x edge, y along its depth edge.
void obliqueScale(int axis, const Letters& L) {
    const PgStateType& p = PgState;
    float o1 = 0, o2 = 0, o3 = 0, o4 = 0, o5 = 0, o6 = 0, o7 = 0;
    YYPgObliqueLayout(o1, o2, o3, o4, o5, o6, o7);
    const bool onX = axis == 1;
    const float start = onX ? p.xmin : p.ymin, range = onX ? p.xRange : p.yRange;
    // At least one interval, as in YYPgObliqueLayout, so that both agree for a graph of one value.
    const float intervals = onX ? std::max(p.valuesLess1, 1.0f) : std::max(p.secondLess1, 1.0f);
    const float ex = onX ? o1 : o2, ey = onX ? o4 : -o3;
    int exponent = 0;
    float shift = 0;
    const std::vector<float> ticks = YYPgObliqueTicks(axis, exponent, shift);

    const Corners c = plotCorners();
    const float Lt = (c.py1 - c.py2) * p.tickSize(axis) * L.d / 80, tilt = p.tickAngle(axis);
    const float k = vl::textAspect();
    const float vx = -Lt * std::sin(tilt) / k, vy = Lt * std::cos(tilt);
    if (L.numbers) YYGrTextAngle(p.numberAngle(axis));
    TextState.direction = 0;
    TextState.alignment = numberAlignment(axis, 1, L);

    auto one = [&](float v) {
        // t counts intervals along the edge: with a start of 0, a range of 10 and 5 intervals, the
        // value 4 gives t = 2, or 2.5 with a shift of 0.5. The point is the box origin plus t
        // times the edge step.
        const float t = (v - start) / range * intervals + shift;
        float gx = 0, gy = 0;
        IPgToGraphics(o6 + t * ex, o7 + t * ey, gx, gy);
        if (L.ticks) YYPgTick(gx, gy, vx, vy, L.across);
        if (L.numbers) IGrTextOut(gx + 3 * vx, gy + 3 * vy, numberWord(v, exponent, false));
    };
    for (float v : ticks) one(v);
}

}  // namespace

void YYPgAxisNumbers(int axis, int side, std::string_view letters) {
    const PgStateType& p = PgState;
    if (p.type == 9) return;
    const Letters L = readLetters(letters);
    if (!L.ticks && !L.numbers) return;
    const int fill = GrState.fill.style;
    {
        vl::PgTextSave keep;
        // The polar frame depends on the aspect of the output, so its scale is worked out and
        // drawn anew for each one.
        if (p.polar) vl::pgEachOutput([&] { polarScale(axis, side, L); });
        else if (p.oblique) obliqueScale(axis, L);
        else cartesianScale(axis, side, L);
    }
    GrState.fill.style = fill;
}

void IPgXScale(std::string_view letters) { YYPgAxisNumbers(1, PgState.oblique ? 2 : 1, letters); }
void IPgYScale(std::string_view letters) { YYPgAxisNumbers(2, 1, letters); }
void IPgXScaleTop(std::string_view letters) { YYPgAxisNumbers(1, 2, letters); }
