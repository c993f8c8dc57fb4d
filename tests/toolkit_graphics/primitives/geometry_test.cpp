// Ellipse and arc geometry, and the point-in-shape tests.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/toolkit_graphics/graphicsfixture.h"
#include "toolkit/geometry/grsign.h"
#include "toolkit/graphics/primitives/grellipsegeometry.h"
#include "toolkit/graphics/primitives/grpointinshape.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"

namespace {

constexpr float kPi = 3.14159265f;

TEST(EllipseGeometry, PointsInAGivenDirection) {
    struct Case {
        float theta, phi, a, b, x, y;
    };
    const float u = std::atan(2.0f);  // theta = pi/4 on a = 2, b = 1
    const Case cases[] = {
        {0, 0, 3, 2, 13, 20},
        {kPi / 2, 0, 3, 2, 10, 22},             // straight up: the special case
        {kPi, 0, 3, 2, 7, 20},
        {4.712389f, 0, 3, 2, 10, 18},           // exactly three quarter turns: straight down
        {kPi / 4, 0, 2, 1, 10 + 2 * std::cos(u), 20 + std::sin(u)},  // on the line y = x
        {0, kPi / 2, 3, 2, 10, 23},             // the first axis turned a quarter
        {-3 * kPi / 4, 0, 1, 1, 10 - std::sqrt(0.5f), 20 - std::sqrt(0.5f)},
    };
    for (const Case& c : cases) {
        float x = 0, y = 0;
        YYGrEllipsePoint(10, 20, c.theta, c.phi, c.a, c.b, x, y);
        EXPECT_NEAR(x, c.x, 1e-5) << c.theta << " " << c.phi;
        EXPECT_NEAR(y, c.y, 1e-5) << c.theta << " " << c.phi;
    }
    EXPECT_NEAR(YYGrAngleMod(-3 * kPi / 4, 1, 1), 5 * kPi / 4, 1e-5);
    EXPECT_FLOAT_EQ(YYGrAngleMod(1.5707964f, 2, 1), 1.5707964f);
    EXPECT_NEAR(YYGrAngleMod(7 * kPi / 4, 1, 1), 7 * kPi / 4, 1e-5);
}

TEST(EllipseGeometry, ArcAnglesSwapAndSign) {
    struct Case {
        float start, sweep, a1, a2;
    };
    const Case cases[] = {
        {-90, 45, -kPi / 2, -kPi / 4},
        {450, 0, kPi / 2, kPi / 2},
        {300, 120, 5.2359877f, 1.0471976f},
        // Start and sweep added in double: in single precision 2^24 + 1 loses its 1.
        {16777216, 1, 136 * 0.017453292f, 137 * 0.017453292f},
    };
    for (const Case& c : cases) {
        float a1 = 0, a2 = 0;
        YYGrArcAngles(c.start, c.sweep, a1, a2);
        EXPECT_NEAR(a1, c.a1, 1e-5) << c.start;
        EXPECT_NEAR(a2, c.a2, 1e-5) << c.start;
    }
    float p = 1, q = 2;
    YYGrSwapValues(p, q);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(q, 1);
    EXPECT_EQ(YYGrSign(1e-8f), 0);
    EXPECT_EQ(YYGrSign(-2e-7f), -1);
}

TEST(PointInPolygon, EdgesVerticesConcaveLevelsAndRepeats) {
    // A concave outline: an arrow head with its notch vertex at (5, 5) and a vertex at (10, 10).
    const float x[] = {0, 10, 10, 5, 10, 0}, y[] = {0, 0, 4, 5, 10, 10};
    struct Case {
        float px, py;
        bool inside;
    };
    const Case cases[] = {
        {5, 0, true},       // on an edge
        {10, 10, true},     // on a vertex
        {4, 5, true},       // level with the notch: the ray passes through (5, 5)
        {7, 5, false},      // in the notch, level with its vertex
        {2, 2, true},
        {10.5f, 5, false},  // outside the box
        {9, 9.5f, true},
        {9, 5.5f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IGrPointInPolygon(x, y, 6, c.px, c.py), c.inside) << c.px << " " << c.py;
        // The first point repeated at the end changes nothing.
        const float rx[] = {0, 10, 10, 5, 10, 0, 0}, ry[] = {0, 0, 4, 5, 10, 10, 0};
        EXPECT_EQ(IGrPointInPolygon(rx, ry, 7, c.px, c.py), c.inside) << c.px << " " << c.py;
    }
    // Degenerate outlines.
    EXPECT_FALSE(IGrPointInPolygon(x, y, 2, 0.5f, 0));
    const float lx[] = {0, 5, 10}, ly[] = {0, 5, 10};
    EXPECT_FALSE(IGrPointInPolygon(lx, ly, 3, 5, 4));
    EXPECT_TRUE(IGrPointInPolygon(lx, ly, 3, 2, 2));
    // A straight corner on an edge is dropped before the ray test.
    const float sx[] = {0, 5, 10, 10, 0}, sy[] = {0, 0, 0, 10, 10};
    EXPECT_TRUE(IGrPointInPolygon(sx, sy, 5, 5, 5));
    EXPECT_FALSE(IGrPointInPolygon(sx, sy, 5, -1, 5));
    // A ray through a vertex at x = 0, whose tolerance is 0: the vertex is hit twice all the same.
    const float dx[] = {0, 2, 4, 2}, dy[] = {1, -1, 1, 3};
    EXPECT_TRUE(IGrPointInPolygon(dx, dy, 4, 2, 1));
}

using Ellipse = Graphics;

TEST_F(Ellipse, InsideIsAnOpenIntervalAlongEachAxis) {
    drawOn(800, 400);  // aspect 2: the y half-axis is 2 r
    EXPECT_FLOAT_EQ(GrState.area.aspect, 2);
    struct Case {
        float px, py;
        bool inside;
    };
    const Case cases[] = {
        {13, 20, false},  // exactly r to the right
        {12.97f, 20, true},
        {10, 25.9f, true},
        {10, 26, false},
        {12.5f, 24, false},  // within both intervals, outside the ellipse
        {12, 22, true},
    };
    for (const Case& c : cases) EXPECT_EQ(IGrInsideEllipse(10, 20, 3, c.px, c.py), c.inside) << c.px << " " << c.py;
    EXPECT_FALSE(YYInsideEllipse(10, 20, 3, 0.5f, 10, 23.5f));
    EXPECT_TRUE(YYInsideEllipse(10, 20, 3, 0.5f, 10, 22.5f));

    // Without screen output the area takes the proportions of the hardcopy device.
    YYGrInitState("h");
    GrState.hardcopy.aspect = 0.5f;
    IGrArea(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(GrState.area.aspect, 0.5f);
    EXPECT_TRUE(IGrInsideEllipse(10, 20, 3, 10, 21.4f));
    EXPECT_FALSE(IGrInsideEllipse(10, 20, 3, 10, 21.6f));
}

}  // namespace
