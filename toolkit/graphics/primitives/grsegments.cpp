// Geometry of picking: a point's distance from a segment, the crossing of two segments.
#include <cmath>

#include "toolkit/graphics/state/grarea.h"

// Gives -1 for a segment whose ends coincide. A bounded segment answers the perpendicular distance
// while the foot of the perpendicular falls on it, else the distance to the nearer end; unbounded
// always means the perpendicular. For (0,0)-(3,4) and the point (6,8), t is (18 + 32) / 25 = 2, so
// the answer is 5, the distance to (3,4), where the unbounded line gives 0.
float YYGrPointSegmentDistance(float x1, float y1, float x2, float y2, float px, float py, bool unbounded) {
    const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
    const bool flatX = std::fabs(dx) < 1e-30, flatY = std::fabs(dy) < 1e-30;
    // Has to come before the divisions by length, which would be zero here.
    if (flatX && flatY) return -1;
    const double toA = std::hypot(px - static_cast<double>(x1), py - static_cast<double>(y1));
    const double toB = std::hypot(px - static_cast<double>(x2), py - static_cast<double>(y2));
    const double nearer = std::min(toA, toB);
    if (!unbounded && (flatX || flatY)) {
        // Axis-parallel: beyond the segment's extent along its axis, the nearer end counts.
        const bool beyond = flatX ? (py < std::min(y1, y2) || py > std::max(y1, y2))
                                  : (px < std::min(x1, x2) || px > std::max(x1, x2));
        if (beyond) return static_cast<float>(nearer);
        return static_cast<float>(flatX ? std::fabs(px - static_cast<double>(x1)) : std::fabs(py - static_cast<double>(y1)));
    }
    const double length = std::hypot(dx, dy);
    const double perpendicular = std::fabs((px - static_cast<double>(x1)) * dy - (py - static_cast<double>(y1)) * dx) / length;
    if (unbounded) return static_cast<float>(perpendicular);
    const bool inBox = std::min(x1, x2) <= px && px <= std::max(x1, x2) && std::min(y1, y2) <= py && py <= std::max(y1, y2);
    // Position of the foot along the segment, 0 at the first end and 1 at the second.
    const double t = ((px - static_cast<double>(x1)) * dx + (py - static_cast<double>(y1)) * dy) / (length * length);
    return static_cast<float>(inBox || (t >= 0 && t <= 1) ? perpendicular : nearer);
}

// Sets code to 0 for segments on one line, 1 for parallel ones apart, 2 for a crossing outside
// both, 3 within the first only, 4 within the second only and 5 within both. Codes 0 and 1 leave
// (xi, yi) at zero.
void YYGrSegmentClip(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float& xi,
                     float& yi, int& code) {
    const double ax = static_cast<double>(x2) - x1, ay = static_cast<double>(y2) - y1;
    const double bx = static_cast<double>(x4) - x3, by = static_cast<double>(y4) - y3;
    const double p1 = ax * (static_cast<double>(y3) - y4), p2 = bx * (static_cast<double>(y1) - y2);
    const double det = p1 - p2;
    // The limit grows with the two products, so the parallel test does not depend on the scale of
    // the coordinates.
    if (std::fabs(det) <= (std::fabs(p1) + std::fabs(p2)) / 2e6) {
        const double c1 = static_cast<double>(x1) * y2 - static_cast<double>(y1) * x2;
        const double c2 = static_cast<double>(x3) * y4 - static_cast<double>(y3) * x4;
        auto apart = [](double u, double v) { return std::fabs(u - v) > (std::fabs(u) + std::fabs(v)) / 2e6; };
        // Both components are compared because for vertical segments the x products are all zero
        // and only the y products tell the lines apart.
        code = apart(c1 * bx, ax * c2) || apart(c1 * by, ay * c2) ? 1 : 0;
        xi = yi = 0;
        return;
    }
    // s is the fraction along the first segment. For (0,0)-(4,4) and (0,4)-(4,0), det is 16 + 16 =
    // 32 and s is 16 / 32 = 0.5, so the crossing is (2,2) with code 5.
    const double s = ((static_cast<double>(x3) - x1) * (static_cast<double>(y3) - y4) + bx * (static_cast<double>(y3) - y1)) / det;
    const double px = x1 + s * ax, py = y1 + s * ay;
    xi = static_cast<float>(px);
    yi = static_cast<float>(py);
    auto within = [&](float ex1, float ey1, float ex2, float ey2) {
        // The slack is relative to the larger coordinate, so a crossing right at an end still
        // counts as inside after rounding.
        const double tx = std::max(std::fabs(ex1), std::fabs(ex2)) / 1e7, ty = std::max(std::fabs(ey1), std::fabs(ey2)) / 1e7;
        return std::min(ex1, ex2) - tx <= px && px <= std::max(ex1, ex2) + tx && std::min(ey1, ey2) - ty <= py &&
               py <= std::max(ey1, ey2) + ty;
    };
    code = 2 + (within(x1, y1, x2, y2) ? 1 : 0) + (within(x3, y3, x4, y4) ? 2 : 0);
}
