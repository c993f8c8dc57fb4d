#include "toolkit/geometry/triangulatepolygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "reportrecorder.h"
#include "toolkit/base/currentroutinename.h"
#include "toolkit/geometry/polygonconvex.h"

namespace {

struct Outline {
    const char* name;
    std::vector<float> x, y;
    std::vector<int> triangles;  // the expected list, three corners per triangle
    bool reportsCrossing;
};

// Each outline's triangle list is worked out by hand from the ear-clipping order: start at the
// top point, take the window forward, clip the first ear whose turn agrees and holds no point.
const std::vector<Outline> outlines = {
    {"counter-clockwise square", {0, 1, 1, 0}, {0, 0, 1, 1}, {3, 4, 1, 3, 1, 2}, false},
    {"clockwise square", {0, 0, 1, 1}, {0, 1, 1, 0}, {2, 3, 4, 2, 4, 1}, false},
    {"counter-clockwise triangle", {0, 1, 0}, {0, 0, 1}, {3, 1, 2}, false},
    {"clockwise triangle", {0, 0, 1}, {0, 1, 0}, {2, 3, 1}, false},
    // The ear at point 1 is blocked by point 4 until the rest is clipped.
    {"L-shape", {0, 2, 2, 1, 1, 0}, {0, 0, 1, 1, 2, 2}, {5, 6, 1, 1, 2, 3, 1, 3, 4, 1, 4, 5}, false},
    {"square with a point on its bottom edge", {0, 0.5f, 1, 1, 0}, {0, 0, 0, 1, 1},
     {4, 5, 1, 4, 1, 2, 4, 2, 3}, false},
    // The repeated point is dropped without a triangle.
    {"repeated point", {0, 1, 1, 1, 0}, {0, 0, 1, 1, 1}, {3, 5, 1, 3, 1, 2}, false},
    {"three points coinciding with the top one", {0, 1, 1, 1}, {0, 1, 1, 1}, {}, false},
    {"four equal points", {2, 2, 2, 2}, {3, 3, 3, 3}, {}, false},
    {"four collinear points", {0, 1, 2, 3}, {0, 0, 0, 0}, {1, 2, 3, 1, 3, 4}, false},
    {"bow-tie", {0, 1, 1, 0}, {0, 1, 0, 1}, {2, 3, 4}, true},
    // The two-way bridge's coinciding points block every ear.
    {"square with a bridged hole", {0, 4, 4, 0, 0, 1, 1, 3, 3, 1, 1, 0}, {0, 0, 4, 4, 2, 2, 3, 3, 1, 1, 2, 2}, {}, true},
    {"two points", {0, 1}, {0, 0}, {}, false},
};

TEST(TriangulatePolygon, OutlinesGiveTheirTrianglesInClippingOrder) {
    for (const Outline& o : outlines) {
        SCOPED_TRACE(o.name);
        ReportRecorder recorder;
        CurrentRoutineName = "W3dFacet";
        const int n = static_cast<int>(o.x.size());
        std::vector<int> triangles(static_cast<std::size_t>(std::max(0, 3 * n - 6)), -99);
        int count = -1;
        YYTriangulatePolygon(o.x, o.y, n, triangles, count);
        ASSERT_EQ(count * 3, static_cast<int>(o.triangles.size()));
        triangles.resize(o.triangles.size());
        EXPECT_EQ(triangles, o.triangles);
        const std::vector<RecordedReport> expected =
            o.reportsCrossing ? std::vector<RecordedReport>{{28, "W3dFacet"}} : std::vector<RecordedReport>{};
        EXPECT_EQ(recorder.reports, expected);
        CurrentRoutineName = "";
    }
}

TEST(PolygonConvex, StraightAndNearlyStraightCornersByWinding) {
    struct Case {
        const char* name;
        std::vector<float> x, y;
        bool convex;
    };
    const std::vector<Case> cases = {
        {"counter-clockwise square", {0, 1, 1, 0}, {0, 0, 1, 1}, true},
        {"clockwise square", {0, 0, 1, 1}, {0, 1, 1, 0}, true},
        {"L-shape", {0, 2, 2, 1, 1, 0}, {0, 0, 1, 1, 2, 2}, false},
        // A straight corner breaks a counter-clockwise outline but not a clockwise one.
        {"point on the bottom edge, counter-clockwise", {0, 0.5f, 1, 1, 0}, {0, 0, 0, 1, 1}, false},
        {"point on the bottom edge, clockwise", {0, 0, 1, 1, 0.5f}, {0, 1, 1, 0, 0}, true},
        // Within the tolerance of 1e-7 the corner counts as straight; 1e-3 outwards is a corner.
        {"middle point 1e-9 below the bottom edge", {0, 0.5f, 1, 1, 0}, {0, -1e-9f, 0, 1, 1}, false},
        {"middle point 1e-3 below the bottom edge", {0, 0.5f, 1, 1, 0}, {0, -1e-3f, 0, 1, 1}, true},
        {"bow-tie", {0, 1, 1, 0}, {0, 1, 0, 1}, false},
        {"four equal points", {2, 2, 2, 2}, {3, 3, 3, 3}, true},
        {"two points", {0, 1}, {0, 0}, true},
    };
    for (const Case& c : cases) {
        bool convex = !c.convex;
        YYPolygonConvex(c.x, c.y, static_cast<int>(c.x.size()), convex);
        EXPECT_EQ(convex, c.convex) << c.name;
    }
}

}  // namespace

namespace {

double signedArea(const std::vector<float>& x, const std::vector<float>& y, const std::vector<int>& corners) {
    double twice = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const std::size_t a = static_cast<std::size_t>(corners[i] - 1);
        const std::size_t b = static_cast<std::size_t>(corners[(i + 1) % corners.size()] - 1);
        twice += double(x[a]) * y[b] - double(x[b]) * y[a];
    }
    return twice / 2;
}

// Star-shaped outlines with radii drawn from a fixed sequence are simple polygons of every shape
// of corner: the split must cover the outline exactly (the triangles' areas add up to the
// polygon's by the shoelace formula) with triangles of the polygon's own winding, and report
// nothing.
TEST(TriangulatePolygon, SimpleOutlinesAreCoveredExactlyByTrianglesOfTheirWinding) {
    unsigned seed = 12345;
    auto uniform = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return ((seed >> 8) & 0xffff) / 65536.0;
    };
    for (int trial = 0; trial < 200; ++trial) {
        const int n = 3 + trial % 40;
        const bool clockwise = trial % 2 == 1;
        std::vector<float> x, y;
        for (int i = 0; i < n; ++i) {
            const double angle = 2 * 3.141592653589793 * (i + 0.5 * uniform()) / n * (clockwise ? -1 : 1);
            const double r = 0.2 + uniform();
            x.push_back(static_cast<float>(r * std::cos(angle)));
            y.push_back(static_cast<float>(r * std::sin(angle)));
        }
        std::vector<int> all(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) all[static_cast<std::size_t>(i)] = i + 1;
        const double area = signedArea(x, y, all);

        ReportRecorder recorder;
        std::vector<int> triangles(static_cast<std::size_t>(3 * n - 6));
        int count = 0;
        YYTriangulatePolygon(x, y, n, triangles, count);
        SCOPED_TRACE(trial);
        EXPECT_TRUE(recorder.reports.empty());
        ASSERT_EQ(count, n - 2);
        double sum = 0;
        for (int t = 0; t < count; ++t) {
            const std::vector<int> tri(triangles.begin() + 3 * t, triangles.begin() + 3 * t + 3);
            const double a = signedArea(x, y, tri);
            EXPECT_GE(a * area, 0.0) << "triangle " << t + 1 << " turns against the outline";
            sum += a;
        }
        EXPECT_NEAR(sum, area, 1e-5 * std::fabs(area));
    }
}

}  // namespace
