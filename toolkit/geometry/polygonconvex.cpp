/*
 * Takes the winding at the top point as reference, then tests the turn at each corner against it,
 * stopping at the first mismatch.
 */
#include "toolkit/geometry/polygonconvex.h"

#include "toolkit/geometry/grsign.h"
#include "toolkit/geometry/polygonturn.h"

void YYPolygonConvex(std::span<const float> x, std::span<const float> y, int n, bool& convex) {
    convex = true;
    if (n <= 2) return;
    const int t = vl::polygonTopPoint(y, n);
    int p = 0, q = 0;
    // On false, p or q is 0 and would index before the arrays, so convex stays true.
    if (!vl::polygonStartNeighbours(x, y, n, t, p, q)) return;
    const bool clockwise = vl::polygonClockwiseAt(x, y, p, t, q);
    // Plain index neighbours here: coinciding points are not skipped.
    for (int m = 1; m <= n; ++m) {
        const int prev = m == 1 ? n : m - 1;
        const int next = m == n ? 1 : m + 1;
        // Positive for a left turn: (0,0), (1,0), (1,1) gives 1 * 1 - 0 * 0 = 1.
        const double turn =
            (double(x[m - 1]) - x[prev - 1]) * (double(y[next - 1]) - y[m - 1]) -
            (double(x[next - 1]) - x[m - 1]) * (double(y[m - 1]) - y[prev - 1]);
        const int sign = YYGrSign(static_cast<float>(turn));
        const bool agrees = clockwise ? sign <= 0 : sign == 1;
        if (!agrees) {
            convex = false;
            return;
        }
    }
}
