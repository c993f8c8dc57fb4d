/*
 * Fills polygons by sweeping parallel lines over their extent. The spacing is worked out first,
 * then a first line on a multiple of the step; for each line the crossings with the edges are
 * collected, sorted along it and joined in pairs through YYGrLineOut. Crosshatching and half-tones
 * take a second pass, the latter in a changed colour that is restored afterwards. A separate path
 * copies the points to PolygonWork and sends them as a single element. Fill settings and colours
 * come from the shared GrState.
 */
#include "toolkit/graphics/primitives/grfillpolygon.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/grcolour.h"

namespace {

// Both arrays move together, so that an x stays with its y.
void swapEntries(float* key, float* other, int i, int j) {
    std::swap(key[i], key[j]);
    std::swap(other[i], other[j]);
}

// A fill line in device coordinates.
struct Line {
    float x1, y1, x2, y2;
};

// Returns the line at which the sweep starts; the caller moves it upwards in mode 3 and to the
// right in the others. Starting on multiples of the step makes the hatching of neighbouring shapes
// line up. IH and IV are divisors and must not be zero.
Line firstLine(int mode, int pass, float xmin, float ymin, float xmax, float ymax, float FV, int IH, int IV) {
    const int ix = static_cast<int>(xmin), iy1 = static_cast<int>(ymin), iy2 = static_cast<int>(ymax);
    const int D = iy2 - iy1;
    switch (mode) {
        case 1: {
            // A rising line through the upper left corner, long enough to pass below the extent.
            // With xmin 23, y from 10 to 47, IH 10 and IV 5, xs is 20, ys 45 and K 8: the line
            // runs from (-60, 5) to (100, 85).
            const int xs = (ix / IH) * IH, ys = (iy2 / IV) * IV, K = D / IV + 1;
            return {static_cast<float>(xs - K * IH), static_cast<float>(ys - K * IV), static_cast<float>(xs + K * IH),
                    static_cast<float>(ys + K * IV)};
        }
        case 2: {
            // A falling line through the lower left corner. Rounding ys down costs up to a step,
            // hence + 2: for y from 14 to 47 and IV 5, ys is 10 and D / IV is 6; seven steps would
            // reach 45, eight reach 50.
            const int xs = (ix / IH) * IH, ys = (iy1 / IV) * IV, K = D / IV + 2;
            return {static_cast<float>(xs - K * IH), static_cast<float>(ys + K * IV), static_cast<float>(xs + K * IH),
                    static_cast<float>(ys - K * IV)};
        }
        case 3: {
            // The second pass starts half a step higher, between the rows of the first: with a
            // step of 2, rows 0, 2, 4 are followed by 1, 3, 5.
            const float y0 = static_cast<float>((iy1 / IV) * IV) + (pass == 2 ? FV * 0.5f : 0.0f);
            return {xmin, y0, xmax, y0};
        }
        default: {
            int x0 = (ix / IH) * IH;
            // Integer division rounds towards zero: ix -7 with IH 5 gives -5, which is moved to
            // -10.
            if (x0 > ix) x0 -= IH;  // downwards also left of the origin
            return {static_cast<float>(x0), ymin, static_cast<float>(x0), ymax};
        }
    }
}

int outputColours(int output) { return output == 1 ? GrState.colours.deviceColours : GrState.hardcopy.colours; }

}  // namespace

void YYGrFillSpacing(int output, int density, float& FH, float& FV, int& IH, int& IV, bool& alternate) {
    const int style = GrState.fill.style;
    alternate = output == 2 && style < 3;
    FH = 1, IH = 1;
    if (style >= 3) {
        if (output == 1) {
            IV = style == 3 && ElementCells.shapeAnswer == 2 ? 2 : 1;
            FV = static_cast<float>(IV);
        } else {
            FV = GrState.hardcopy.solidSpacing;
            // FV may be a fraction, but IV serves as a divisor and so stays at 1 or more.
            IV = static_cast<int>(std::max(FV, 1.0f));
        }
        return;
    }
    int W = CurrentDrawable.width, H = CurrentDrawable.height;
    if (output != 1) {
        W = static_cast<int>(std::lround(GrState.hardcopy.surfaceWidth));
        H = static_cast<int>(std::lround(GrState.hardcopy.surfaceHeight));
    }
    const int d = std::clamp(density, 1, 5);
    // Higher density narrows the step, never below 2. For a height of 1000, density 1 gives 1000 /
    // 30 = 33 and density 5 gives 1000 / 180 = 5.
    IV = std::max(2, H / (10 * (1 << (d - 1)) + 20));
    IH = std::max(2, W / (10 * (1 << d) + 10));
    FV = static_cast<float>(IV);
    FH = static_cast<float>(IH);
}

void YYGrSortCrossings(float* key, float* other, int lo, int hi) {
    // Up to six entries are sorted by plain exchange; an empty or single range falls through
    // unchanged.
    if (hi < lo + 6) {
        for (int i = lo; i < hi; ++i)
            for (int j = i + 1; j <= hi; ++j)
                if (key[j] < key[i]) swapEntries(key, other, i, j);
        return;
    }
    const float pivot = key[lo];
    int i = lo - 1, j = hi + 1;
    for (;;) {
        // The strict comparisons stop on keys equal to the pivot, which keeps both scans inside
        // the range.
        do ++i; while (key[i] < pivot);
        do --j; while (key[j] > pivot);
        if (i < j) swapEntries(key, other, i, j);
        else break;
    }
    // When the scans meet on one entry it stays in the left part, so the two parts do not overlap.
    if (i == j) ++i;
    if (lo < j) YYGrSortCrossings(key, other, lo, j);
    if (i < hi) YYGrSortCrossings(key, other, i, hi);
}

void YYGrFillPolygon(int output, const float* x, const float* y, float xmin, float ymin, float xmax, float ymax, int n) {
    // The extent is cast to int and bounds the sweep, so infinite or NaN limits have to be turned
    // away first.
    if (n <= 0 || !std::isfinite(xmin) || !std::isfinite(xmax) || !std::isfinite(ymin) || !std::isfinite(ymax)) return;
    GrFillGroup& fill = GrState.fill;
    const int style = fill.style;
    // Stays 1 while the lines of a solid fill go out; the reset at the end must be reached, so add
    // no return in between.
    if (style >= 3) fill.solidEmulation = 1;
    // The crossings of one fill line: a line meets each edge at most once. They live for this
    // fill alone.
    std::vector<float> crossX(static_cast<std::size_t>(n)), crossY(static_cast<std::size_t>(n));
    float FH = 1, FV = 1;
    int IH = 1, IV = 1;
    bool alternate = false;
    YYGrFillSpacing(output, fill.density, FH, FV, IH, IV, alternate);

    const bool halfTone = style >= 3 && ElementCells.shapeAnswer == 2;
    int mode = style <= 2 ? fill.angle : 3;
    const int passes = style == 2 || (halfTone && style == 3) ? 2 : 1;
    GrColour savedPrevious, savedCurrent;
    bool recoloured = false;

    for (int pass = 1; pass <= passes; ++pass) {
        // The crossing direction is the partner in the pairs 1 and 2, 3 and 4: angle 3 is followed
        // by mode 4, angle 4 by mode 3.
        if (pass == 2 && style == 2) mode = fill.angle % 2 == 0 ? mode - 1 : mode + 1;
        if (pass == 2 && style == 3 && outputColours(output) > 1) {
            // The second half of the half-tone, in the partner colour.
            const GrColourGroup& c = GrState.colours;
            // Copies are needed because c refers to the live colour state, which the calls below
            // change.
            savedPrevious = c.previous;
            savedCurrent = c.current;
            recoloured = true;
            if (outputColours(output) == 2 && c.current.slot != 0) YYGrColourSet(GrColour{0, 0, 0, 0}, 0, output);
            else YYGrColourSet(c.previous, c.previous.device, output);
        }
        // Rows and columns beyond the clip window would be clipped away whole: a shape far larger
        // than the drawable scans only the visible ones. Lines stay on their multiples of the step.
        float lo = xmin, hi = xmax, bottom = ymin, top = ymax;
        if (mode == 3) bottom = std::max(ymin, ClipWindow.bottom), top = std::min(ymax, ClipWindow.top);
        if (mode == 4) lo = std::max(xmin, ClipWindow.left), hi = std::min(xmax, ClipWindow.right);
        Line line = firstLine(mode, pass, lo, bottom, hi, top, FV, IH, IV);
        int direction = 1;
        for (;;) {
            int m = 0;
            for (int i = 0; i < n; ++i) {
                // The last point joins the first, so callers need not repeat it.
                const int k = i + 1 < n ? i + 1 : 0;
                float px = 0, py = 0;
                int code = 0;
                YYGrSegmentClip(line.x1, line.y1, line.x2, line.y2, x[i], y[i], x[k], y[k], px, py, code);
                if (code != 5) continue;
                // Puts the crossing exactly on the line, so that both ends of a piece share one
                // row and rounding cannot slant it.
                if (mode == 3) py = line.y1;
                if (mode == 4) px = line.x1;
                crossX[static_cast<std::size_t>(m)] = px, crossY[static_cast<std::size_t>(m)] = py;
                ++m;
            }
            if (m >= 2) {
                if (mode == 4) YYGrSortCrossings(crossY.data(), crossX.data(), 0, m - 1);
                else YYGrSortCrossings(crossX.data(), crossY.data(), 0, m - 1);
                // Pairs alternate between inside and outside: crossings at 10, 20, 30, 40 draw 10
                // to 20 and 30 to 40. An odd last crossing has no partner and is dropped.
                const int m2 = m / 2 * 2;
                if (direction > 0) {
                    for (int j = 0; j + 1 < m2; j += 2)
                        YYGrLineOut(crossX[static_cast<std::size_t>(j)], crossY[static_cast<std::size_t>(j)],
                                    crossX[static_cast<std::size_t>(j + 1)], crossY[static_cast<std::size_t>(j + 1)], 1);
                } else {
                    // The way back starts at the far end and also reverses each piece. The
                    // direction flips only after a line with at least two crossings.
                    for (int j = m2 - 1; j >= 1; j -= 2)
                        YYGrLineOut(crossX[static_cast<std::size_t>(j)], crossY[static_cast<std::size_t>(j)],
                                    crossX[static_cast<std::size_t>(j - 1)], crossY[static_cast<std::size_t>(j - 1)], 1);
                }
                if (alternate) direction = -direction;
            }
            if (mode == 3) {
                // The sweep ends only if the step is above zero, so the hardcopy's solidSpacing
                // must be positive.
                line.y1 += FV, line.y2 += FV;
                if (line.y1 > top) break;
            } else {
                line.x1 += FH, line.x2 += FH;
                if (line.x1 > hi) break;
            }
        }
    }
    if (recoloured) {
        // Previous goes first so that the current colour is the last one set.
        YYGrColourSet(savedPrevious, savedPrevious.device, output);
        YYGrColourSet(savedCurrent, savedCurrent.device, output);
    }
    fill.solidEmulation = 0;
}

void YYGrPolygonElement(int output, const float* x, const float* y, int n) {
    if (output != 1 && output != 2) return;
    // The output calls receive just the element code, so points and counts must be in the shared
    // cells before them, and the work arrays may be released only afterwards.
    PolygonWork.allocate(n);
    std::copy(x, x + n, PolygonWork.x.begin());
    std::copy(y, y + n, PolygonWork.y.begin());
    PolygonWork.count = n;
    ElementCells.countB = n;
    if (output == 1) YYGraphicsOutput(GraphicsElementCode::FilledPolygon);
    else YYGrHardcopyElement(GraphicsElementCode::FilledPolygon);
    PolygonWork.release();
}
