// Segments cut to the area: left 5.5, bottom 10, right 50, top 40 on a 100 x 100 drawable.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/toolkit_graphics/graphicsfixture.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"

namespace {

using ClipLine = Graphics;

// Runs one segment per row through YYGrClipLine and compares the visible flag and, for visible
// segments, both ends. Ends keep their order, so a segment drawn leftwards comes back leftwards.
TEST_F(ClipLine, EdgeCases) {
    drawOn(100, 100);
    YYGrDeviceArea(5.5f, 10, 50, 40);
    // Coordinates stand in the order x1, y1, x2, y2. Rows that expect nothing visible leave out
    // empty, as it is not compared.
    struct Case {
        const char* what;
        float in[4];
        bool visible;
        float out[4];
    };
    // Sloping segments are cut by interpolation: from (0, 20) to (60, 30), y at x = 5.5 is 20 +
    // 5.5 / 6 = 20.9167. The nearly vertical and nearly horizontal rows keep each end's own x or y
    // instead: 20.7 stays 20.7 at y = 10, where interpolation would give about 20.64. The segment
    // past the corner reaches y = 40 at x = 52.5, already right of the area.
    const Case cases[] = {
        {"inside", {10, 20, 40, 30}, true, {10, 20, 40, 30}},
        {"out by the tolerance", {5.4995f, 9.9995f, 50.0005f, 40.0005f}, true, {5.4995f, 9.9995f, 50.0005f, 40.0005f}},
        {"point inside", {20, 20, 20, 20}, true, {20, 20, 20, 20}},
        {"point outside", {60, 20, 60, 20}, false, {}},
        {"vertical across, downwards", {20, 90, 20, 0}, true, {20, 40, 20, 10}},
        {"vertical across, upwards", {20.7f, 0, 20.2f, 90}, true, {20.7f, 10, 20.2f, 40}},
        {"vertical left of the area", {5.4f, 0, 5.3f, 90}, false, {}},
        {"column straddling the left edge, end 1 inside", {5.9f, 0, 5.1f, 90}, true, {5.9f, 10, 5.1f, 40}},
        {"column straddling the left edge, end 1 outside", {5.1f, 0, 5.9f, 90}, false, {}},
        {"vertical above", {20, 41, 20, 90}, false, {}},
        {"along the top edge", {0, 40, 90, 40}, true, {5.5f, 40, 50, 40}},
        {"horizontal, leftwards", {90, 20.5f, 0, 20.2f}, true, {50, 20.5f, 5.5f, 20.2f}},
        {"horizontal below", {0, 5, 90, 5}, false, {}},
        {"diagonal left to right", {0, 20, 60, 30}, true, {5.5f, 20.916666f, 50, 28.333334f}},
        {"diagonal right to left", {60, 30, 0, 20}, true, {50, 28.333334f, 5.5f, 20.916666f}},
        {"one end inside, leaving at the top", {20, 30, 40, 50}, true, {20, 30, 30, 40}},
        {"one end inside, leaving at the bottom", {20, 30, 30, 0}, true, {20, 30, 26.666666f, 10}},
        {"one end inside, leaving right", {40, 30, 60, 35}, true, {40, 30, 50, 32.5f}},
        {"one end inside, leaving left", {20, 30, 0, 25}, true, {20, 30, 5.5f, 26.375f}},
        {"through top and bottom", {20, 0, 30, 50}, true, {22, 10, 28, 40}},
        // In at the bottom, out at the right: the bottom crossing replaces the lower end.
        {"through bottom and right", {20, 0, 60, 30}, true, {33.333332f, 10, 50, 22.5f}},
        {"past the corner", {45, 50, 60, 30}, false, {}},
        {"wholly right", {60, 20, 90, 30}, false, {}},
        {"not a number", {std::numeric_limits<float>::quiet_NaN(), 20, 30, 25}, false, {}},
    };
    for (const Case& c : cases) {
        float x1 = c.in[0], y1 = c.in[1], x2 = c.in[2], y2 = c.in[3];
        // Starts as the opposite of the expected answer, so a call that left the flag unset would
        // fail.
        bool visible = !c.visible;
        YYGrClipLine(x1, y1, x2, y2, visible);
        EXPECT_EQ(visible, c.visible) << c.what;
        // The ends are compared only when the segment is both expected and reported visible; a
        // wrong flag has already failed above.
        if (!c.visible || !visible) continue;
        EXPECT_FLOAT_EQ(x1, c.out[0]) << c.what;
        EXPECT_FLOAT_EQ(y1, c.out[1]) << c.what;
        EXPECT_FLOAT_EQ(x2, c.out[2]) << c.what;
        EXPECT_FLOAT_EQ(y2, c.out[3]) << c.what;
    }
}

// The clipped ends are (5.5, 20.9167) and (50, 28.3333). The integer cells hold 5 and 20 for the
// first end, where rounding to nearest would give 6 and 21, while the float cells keep the
// fraction.
TEST_F(ClipLine, LineOutTruncatesTheClippedEnds) {
    drawOn(100, 100);
    YYGrDeviceArea(5.5f, 10, 50, 40);
    ElementRecorder::clear();
    YYGrLineOut(0, 20, 60, 30, 1);
    const auto lines = recorded(2);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].cells.x[0], 5);
    EXPECT_EQ(lines[0].cells.y[0], 20);
    EXPECT_EQ(lines[0].cells.x[1], 50);
    EXPECT_EQ(lines[0].cells.y[1], 28);
    EXPECT_FLOAT_EQ(lines[0].cells.fx[0], 5.5f);
}

}  // namespace
