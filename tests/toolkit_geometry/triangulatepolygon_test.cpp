#include "toolkit/geometry/triangulatepolygon.h"

#include <gtest/gtest.h>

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
