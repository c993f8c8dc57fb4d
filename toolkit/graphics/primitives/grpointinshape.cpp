/*
 * Tests a point against an ellipse by its equation and against a polygon by counting edge
 * crossings. The polygon test settles corners, edges and the bounding box first, then drops
 * straight and repeated corners, and finally counts the crossings of a ray from the left border to
 * the point. An odd count means inside.
 */
#include "toolkit/graphics/primitives/grpointinshape.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"

bool YYInsideEllipse(float xc, float yc, float r, float ratio, float px, float py) {
    // The y half-axis follows the area's aspect: r 2, ratio 0.5 and aspect 1 give b = 1, and the
    // point (1, 0.5) from the centre yields 0.25 + 0.25, inside.
    const double a = r, b = static_cast<double>(r) * ratio * GrState.area.aspect;
    const double dx = static_cast<double>(px) - xc, dy = static_cast<double>(py) - yc;
    // Negated so that a zero radius or a NaN ends here, before the divisions. The strict
    // comparison also leaves out the outermost points on the axes.
    if (!(std::fabs(dx) < a && std::fabs(dy) < b)) return false;
    return (dx / a) * (dx / a) + (dy / b) * (dy / b) <= 1;
}

bool IGrInsideEllipse(float xc, float yc, float r, float px, float py) { return YYInsideEllipse(xc, yc, r, 1, px, py); }

bool IGrPointInPolygon(const float* x, const float* y, int n, float px, float py) {
    if (n < 3) return false;
    for (int i = 0; i < n; ++i)
        if (x[i] == px && y[i] == py) return true;
    for (int i = 0; i < n; ++i) {
        const int k = i + 1 < n ? i + 1 : 0;
        // A distance of exactly 0 counts as lying on the edge; this includes the closing edge from
        // the last point to the first.
        if (YYGrPointSegmentDistance(x[i], y[i], x[k], y[k], px, py, false) == 0) return true;
    }
    const float xmin = *std::min_element(x, x + n), xmax = *std::max_element(x, x + n);
    const float ymin = *std::min_element(y, y + n), ymax = *std::max_element(y, y + n);
    if (xmin > px || px > xmax || ymin > py || py > ymax) return false;

    // The outline without its straight and repeated corners.
    std::vector<float> cx, cy;
    cx.reserve(static_cast<std::size_t>(n)), cy.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i + 1 < n; ++i) {
        const int before = i > 0 ? i - 1 : n - 1;
        float qx = 0, qy = 0;
        int code = 0;
        // Compares the edges before and after the corner; code 0 marks one that can be left out.
        // The last point is not examined and is always kept.
        YYGrSegmentClip(x[before], y[before], x[i], y[i], x[i], y[i], x[i + 1], y[i + 1], qx, qy, code);
        if (code != 0) cx.push_back(x[i]), cy.push_back(y[i]);
    }
    cx.push_back(x[n - 1]), cy.push_back(y[n - 1]);
    const int m = static_cast<int>(cx.size());
    if (m < 3) return false;

    // A horizontal ray from the left; when it runs along an edge or through a vertex it is
    // tilted by one more step and the count starts again.
    const double down = (static_cast<double>(ymin) - py) / 1000, up = (static_cast<double>(ymax) - py) / 1000;
    // The tilt goes towards the farther border, a thousandth of the distance per pass: for y from
    // 0 to 10 and py 2, up is 0.008 and down -0.002, so the step is 0.008.
    const double step = std::fabs(up) > std::fabs(down) ? up : down;
    std::vector<float> crossings, tolerances;
    crossings.reserve(static_cast<std::size_t>(m)), tolerances.reserve(static_cast<std::size_t>(m));
    for (int pass = 0; pass < m; ++pass) {
        crossings.clear(), tolerances.clear();
        // Only the left end of the ray moves; its right end stays on the tested point, so the
        // answer still belongs to that point.
        const float ry = static_cast<float>(py + pass * step);
        bool abandoned = false;
        for (int i = 0; i < m && !abandoned; ++i) {
            const int k = i + 1 < m ? i + 1 : 0;
            if (cx[static_cast<std::size_t>(i)] == cx[static_cast<std::size_t>(k)] && cy[static_cast<std::size_t>(i)] == cy[static_cast<std::size_t>(k)]) continue;
            float qx = 0, qy = 0;
            int code = 0;
            YYGrSegmentClip(xmin, ry, px, py, cx[static_cast<std::size_t>(i)], cy[static_cast<std::size_t>(i)],
                            cx[static_cast<std::size_t>(k)], cy[static_cast<std::size_t>(k)], qx, qy, code);
            if (code == 0) {
                abandoned = true;
            } else if (code == 5) {
                for (std::size_t j = 0; j < crossings.size(); ++j)
                    // Equal counts too: a crossing at x = 0 has no tolerance.
                    if (qx == crossings[j] || std::fabs(qx - crossings[j]) < tolerances[j]) abandoned = true;
                if (!abandoned) crossings.push_back(qx), tolerances.push_back(std::fabs(qx) / 1e6f);
            }
        }
        if (!abandoned) break;
    }
    // In a convex shape a point inside has one edge to its left; behind a notch it may have three.
    return crossings.size() % 2 == 1;
}
