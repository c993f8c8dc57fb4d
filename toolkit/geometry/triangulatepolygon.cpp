#include "toolkit/geometry/triangulatepolygon.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "toolkit/base/currentroutinename.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/geometry/polygonturn.h"

namespace {

// Point states of one attempt: 0 to be tested as an ear tip, -1 rejected (turns the wrong way),
// -2 removed from the outline, j > 0 blocked by point j (tested again once j is removed).
constexpr int kRejected = -1;
constexpr int kRemoved = -2;

class EarClipper {
public:
    EarClipper(std::span<const float> x, std::span<const float> y, int n, std::span<int> triangles)
        : x_(x), y_(y), n_(n), triangles_(triangles), state_(static_cast<std::size_t>(n)) {}

    enum class Outcome { Done, Failed };

    // One attempt from start point s; count receives the triangles written.
    Outcome attempt(int s, int& count) {
        std::fill(state_.begin(), state_.end(), 0);
        count = 0;
        int p = 0, q = 0;
        if (!vl::polygonStartNeighbours(x_, y_, n_, s, p, q)) return Outcome::Done;
        const bool clockwise = vl::polygonClockwiseAt(x_, y_, p, s, q);
        int a = s, b = q;
        int clips = 1, windows = 1;
        for (;;) {
            ++windows;
            int c = 0;
            if (!findThird(a, b, c)) return Outcome::Done;
            if (isEar(a, b, c, clockwise)) {
                // A whole split has n - 2 triangles; never write past the caller's list.
                if (count == n_ - 2) return Outcome::Done;
                ++count;
                triangles_[3 * count - 3] = a;
                triangles_[3 * count - 2] = b;
                triangles_[3 * count - 1] = c;
                st(b) = kRemoved;
                st(a) = 0;
                st(c) = 0;
                if (++clips > n_) return Outcome::Done;
                b = c;
                windows = 1;
                continue;
            }
            a = b;
            b = c;
            if (windows > n_) return Outcome::Failed;
        }
    }

private:
    int& st(int i) { return state_[static_cast<std::size_t>(i - 1)]; }
    float xs(int i) const { return x_[static_cast<std::size_t>(i - 1)]; }
    float ys(int i) const { return y_[static_cast<std::size_t>(i - 1)]; }
    int next(int i) const { return i == n_ ? 1 : i + 1; }
    bool coincide(int i, int j) const { return xs(i) == xs(j) && ys(i) == ys(j); }

    // The point after b on the remaining outline, dropping points that coincide with b. False
    // when the walk comes back to a: the outline is used up.
    bool findThird(int a, int b, int& c) {
        int i = b;
        for (int looked = 0; looked < n_ - 2; ++looked) {
            i = next(i);
            if (i == a) return false;
            if (st(i) == kRemoved) continue;
            if (coincide(i, b)) {
                st(i) = kRemoved;
                continue;
            }
            c = i;
            return true;
        }
        c = i;  // the walk ran out: the last point looked at serves
        return true;
    }

    bool isEar(int a, int b, int c, bool clockwise) {
        const int sb = st(b);
        const bool test = sb == 0 || (sb > 0 && st(sb) == kRemoved);
        if (!test) return false;
        const double xa = xs(a), ya = ys(a), xb = xs(b), yb = ys(b), xc = xs(c), yc = ys(c);
        const bool nonNegative = (yb - ya) * (xc - xb) <= (xb - xa) * (yc - yb);
        if (nonNegative == clockwise) {
            st(b) = kRejected;
            return false;
        }
        const int blocker = findBlocker(a, b, c);
        if (blocker != 0) {
            st(b) = blocker;
            return false;
        }
        return true;
    }

    // The first point from c + 1 round to the point before a (removed points included) that lies
    // in the ear (a, b, c); 0 when none does. The slightly enlarged bounding box rejects most
    // points before the containment test.
    int findBlocker(int a, int b, int c) const {
        auto widen = [](float v, float sign) { return v + sign * std::fabs(v) * 0x1p-23f; };
        const float xmin = widen(std::min({xs(a), xs(b), xs(c)}), -1.0f);
        const float xmax = widen(std::max({xs(a), xs(b), xs(c)}), 1.0f);
        const float ymin = widen(std::min({ys(a), ys(b), ys(c)}), -1.0f);
        const float ymax = widen(std::max({ys(a), ys(b), ys(c)}), 1.0f);
        for (int i = next(c); i != a; i = next(i)) {
            if (xs(i) > xmin && xs(i) < xmax && ys(i) > ymin && ys(i) < ymax && inEar(i, a, b, c))
                return i;
        }
        return 0;
    }

    // A point on the line of an axis-parallel edge is inside when it lies within the edge's
    // extent, ends included; the first such line decides, and beyond the extent, or on no such
    // line, the general test does.
    bool inEar(int pt, int a, int b, int c) const {
        const float px = xs(pt), py = ys(pt);
        const int edges[3][2] = {{a, b}, {b, c}, {c, a}};
        for (const auto& e : edges) {
            const int u = e[0], w = e[1];
            if (px == xs(u) && px == xs(w)) {
                if (within(py, ys(u), ys(w))) return true;
                break;
            }
            if (py == ys(u) && py == ys(w)) {
                if (within(px, xs(u), xs(w))) return true;
                break;
            }
        }
        return separates(pt, a, b, c) && separates(pt, b, a, c) && separates(pt, c, b, a);
    }

    static bool within(float v, float e1, float e2) { return std::min(e1, e2) <= v && v <= std::max(e1, e2); }

    // Whether the line through corner v and point pt separates corners u and w. A corner on the
    // line counts with the side where f >= f(v); a point on a corner is never inside.
    bool separates(int pt, int v, int u, int w) const {
        const double dx = double(xs(pt)) - xs(v), dy = double(ys(pt)) - ys(v);
        auto f = [&](int q) { return ys(q) * dx - xs(q) * dy; };
        const double fv = f(v);
        return (fv <= f(u)) != (fv <= f(w));
    }

    std::span<const float> x_, y_;
    int n_;
    std::span<int> triangles_;
    std::vector<int> state_;
};

}  // namespace

void YYTriangulatePolygon(std::span<const float> x, std::span<const float> y, int n,
                          std::span<int> triangles, int& ntriangles) {
    ntriangles = 0;
    if (n < 3) return;
    EarClipper clipper(x, y, n, triangles);
    const int top = vl::polygonTopPoint(y, n);
    int start = top;
    int failed = 0;
    for (;;) {
        int count = 0;
        const EarClipper::Outcome outcome = clipper.attempt(start, count);
        ntriangles = count;
        if (outcome == EarClipper::Outcome::Done) return;
        // Every point has been tried as start; the attempt from the top point is run once more
        // so that its triangles are the ones returned.
        if (++failed > 1 && start == top) break;
        start = start == n ? 1 : start + 1;
    }
    YYErrorReport(ToolkitError::PolygonBordersCross, CurrentRoutineName.trimmed());
}
