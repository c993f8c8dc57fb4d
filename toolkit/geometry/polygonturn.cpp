/*
 * Finds an outline's highest point, its nearest distinct neighbours and the turn there. Point
 * numbers start at 1, so point i is element i - 1.
 */
#include "toolkit/geometry/polygonturn.h"

namespace vl {

namespace {
bool coincide(std::span<const float> x, std::span<const float> y, int i, int j) {
    return x[i - 1] == x[j - 1] && y[i - 1] == y[j - 1];
}
}  // namespace

int polygonTopPoint(std::span<const float> y, int n) {
    int t = 1;
    // Strict comparison keeps the first of equal heights: 1, 3, 3 gives 2.
    for (int i = 2; i <= n; ++i)
        if (y[i - 1] > y[t - 1]) t = i;
    return t;
}

bool polygonStartNeighbours(std::span<const float> x, std::span<const float> y, int n, int s,
                            int& p, int& q) {
    // Forward over at most n - 2 points, then backward over what the forward walk left.
    int looked = 0;
    q = 0;
    for (int i = s; looked < n - 2;) {
        i = i == n ? 1 : i + 1;
        ++looked;
        if (!coincide(x, y, i, s)) { q = i; break; }
    }
    if (q == 0) return false;
    p = 0;
    // The bound keeps the walks from overlapping: with n = 5, s = 1 and q = 3, looked is 2,
    // leaving points 5 and 4.
    for (int i = s, back = 0; back < n - looked - 1;) {
        i = i == 1 ? n : i - 1;
        ++back;
        if (!coincide(x, y, i, s)) { p = i; break; }
    }
    return p != 0;
}

bool polygonClockwiseAt(std::span<const float> x, std::span<const float> y, int p, int s, int q) {
    const double xp = x[p - 1], yp = y[p - 1], xs = x[s - 1], ys = y[s - 1];
    const double xq = x[q - 1], yq = y[q - 1];
    // Equality, as for three points in line, counts as not clockwise.
    return (xs - xp) * (yq - ys) < (ys - yp) * (xq - xs);
}

}  // namespace vl
