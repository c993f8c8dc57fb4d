// The graphics area, user units, the transform and the clipping of polylines.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/toolkit_graphics/graphicsfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"

namespace {

using Area = Graphics;

TEST_F(Area, WholeDrawableGivesTheDeviceAreaAndClipWindow) {
    drawOn(400, 300);
    IGrArea(0, 0, 1, 1);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_FLOAT_EQ(DeviceArea.left, 0);
    EXPECT_FLOAT_EQ(DeviceArea.bottom, 0);
    EXPECT_FLOAT_EQ(DeviceArea.right, 399.99f);
    EXPECT_FLOAT_EQ(DeviceArea.top, 299.99f);
    EXPECT_EQ(ClipWindow.ileft, 0);
    EXPECT_EQ(ClipWindow.ibottom, 0);
    EXPECT_EQ(ClipWindow.iright, 399);
    EXPECT_EQ(ClipWindow.itop, 299);
    // The width counts both edge pixels: 399 - 0 + 1 = 400.
    EXPECT_EQ(ClipWindow.iwidth, 400);
    // The clip edge lies 0.001 beyond the device edge of 399.99, so a point exactly on the edge
    // still counts as inside.
    EXPECT_FLOAT_EQ(ClipWindow.right, 399.991f);
    EXPECT_FLOAT_EQ(GrState.area.aspect, 400.0f / 300.0f);
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), "24");
}

TEST_F(Area, InvalidPairsFallBackToTheWholeAxis) {
    drawOn(400, 300);
    struct Case {
        float x1, y1, x2, y2;
        int error;
        float left, bottom, right, top;
    };
    // Fractions are multiplied by the full size, 0.75 * 400 = 300, and only the far edge itself is
    // drawn in by 0.01. Each axis is judged on its own: in the second row x keeps 100..300 while y
    // takes the whole height.
    const Case cases[] = {
        {0.5f, 0, 0.5f, 1, 44, 0, 0, 399.99f, 299.99f},
        {0.25f, 0.5f, 0.75f, 0.2f, 44, 100, 0, 300, 299.99f},  // only y is wrong
        {-0.1f, 0, 1, 1, 44, 0, 0, 399.99f, 299.99f},
        {0.25f, 0.5f, 0.75f, 1, 0, 100, 150, 300, 299.99f},
    };
    for (const Case& c : cases) {
        IGrArea(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(WInfoError(1), c.error) << c.x1 << " " << c.y1;
        EXPECT_FLOAT_EQ(DeviceArea.left, c.left);
        EXPECT_FLOAT_EQ(DeviceArea.bottom, c.bottom);
        EXPECT_FLOAT_EQ(DeviceArea.right, c.right);
        EXPECT_FLOAT_EQ(DeviceArea.top, c.top);
    }
}

TEST_F(Area, EmptyUnitRangeResetsOnlyItsAxis) {
    // Both y limits are 10, so y goes back to 0..1 and x keeps 0..100.
    IGrUnits(0, 10, 100, 10);
    EXPECT_EQ(WInfoError(1), 16);
    EXPECT_FLOAT_EQ(GrState.area.xmin, 0);
    EXPECT_FLOAT_EQ(GrState.area.xmax, 100);
    EXPECT_FLOAT_EQ(GrState.area.ymin, 0);
    EXPECT_FLOAT_EQ(GrState.area.ymax, 1);
    // Here x runs from 5 to 0 and is reset to 0..1, while y keeps 20..30 and so has a height of
    // 10.
    IGrUnits(5, 20, 0, 30);  // inverted
    EXPECT_EQ(WInfoError(1), 16);
    EXPECT_FLOAT_EQ(GrState.area.xmax, 1);
    EXPECT_FLOAT_EQ(GrState.area.unitHeight, 10);
    EXPECT_FLOAT_EQ(GrState.area.referenceUnitHeight, 10);
    // While the temporary flag is set, new units leave the reference size alone: it stays 10
    // although the y range is now 3.
    GrState.area.temporaryArea = 1;
    IGrUnits(0, 0, 3, 3);
    EXPECT_FLOAT_EQ(GrState.area.referenceUnitHeight, 10);
}

TEST_F(Area, TransformForTheFourRotationsAndItsInverse) {
    drawOn(400, 300);
    IGrArea(0.1f, 0.2f, 0.9f, 0.7f);  // device 40..360 x 60..210
    IGrUnits(-5, 10, 15, 40);
    struct Case {
        int rotation;
        float minX, minY, maxX, maxY;  // device position of (xmin, ymin) and (xmax, ymax)
    };
    // Each quarter turn moves the (xmin, ymin) corner to the next corner of the area,
    // counter-clockwise from the bottom left, and (xmax, ymax) lies diagonally opposite. The area
    // itself does not turn.
    const Case cases[] = {{0, 40, 60, 360, 210}, {90, 360, 60, 40, 210}, {180, 360, 210, 40, 60}, {270, 40, 210, 360, 60}};
    for (const Case& c : cases) {
        GrState.area.rotation = c.rotation;
        float dx = 0, dy = 0;
        YYGrToDevice(-5, 10, dx, dy);
        EXPECT_NEAR(dx, c.minX, 1e-3) << c.rotation;
        EXPECT_NEAR(dy, c.minY, 1e-3) << c.rotation;
        YYGrToDevice(15, 40, dx, dy);
        EXPECT_NEAR(dx, c.maxX, 1e-3) << c.rotation;
        EXPECT_NEAR(dy, c.maxY, 1e-3) << c.rotation;
        // The values 30 and -3 lie outside the units: neither direction of the transform clips, so
        // they too must survive the round trip.
        for (float x : {-5.0f, 0.5f, 7.25f, 15.0f, 30.0f})
            for (float y : {10.0f, 12.5f, 39.0f, -3.0f}) {
                float ux = 0, uy = 0;
                YYGrToDevice(x, y, dx, dy);
                YYGrScreenToUnits(dx, dy, ux, uy);
                EXPECT_NEAR(ux, x, 1e-4) << c.rotation;
                EXPECT_NEAR(uy, y, 1e-4) << c.rotation;
            }
    }
}

TEST_F(Area, UnitsToPixelsFromTheBottomOrTheTop) {
    drawOn(400, 300);
    IGrUnits(0, 0, 100, 100);
    int ix = 0, iy = 0;
    // With 1 as the last argument y is counted from the top, so unit 0 is row 299; with 0 or no
    // argument it is counted from the bottom.
    IGrUnitsToPixels(50, 0, ix, iy, 1);
    // The middle is pixel 199 and not 200, because 0.5 * 399.99 = 199.995 is cut.
    EXPECT_EQ(ix, static_cast<int>(0.5 * (400 - 0.01)));
    EXPECT_EQ(iy, 299);
    IGrUnitsToPixels(50, 0, ix, iy);
    EXPECT_EQ(iy, 0);
    IGrUnitsToPixels(100, 100, ix, iy, 0);
    EXPECT_EQ(ix, 399);
    EXPECT_EQ(iy, 299);
    IGrUnitsToPixels(-1, 150, ix, iy);  // not clipped; left of the edge rounds down
    // Unit -1 lies at -3.9999, which rounds down to -4; cutting towards zero would give -3.
    // Likewise 1.5 * 299.99 = 449.985 gives 449 above the area.
    EXPECT_EQ(ix, -4);
    EXPECT_EQ(iy, 449);
}

TEST_F(Area, BorderIsOnePolylineAroundTheDeviceArea) {
    drawOn(400, 300);
    IGrArea(0.25f, 0.5f, 0.75f, 1);
    ElementRecorder::clear();
    IGrAreaBorder();
    const auto border = recorded(32);
    ASSERT_EQ(border.size(), 1u);
    // Four corners need five points, as the first is repeated to close the outline.
    EXPECT_EQ(border[0].cells.countB, 5);
    EXPECT_EQ(border[0].x, (std::vector<float>{100, 300, 300, 100, 100}));
    EXPECT_EQ(border[0].y, (std::vector<float>{150, 150, 299.99f, 299.99f, 150}));
}

TEST_F(Area, ClearOfAPartPaintsItInSlotZeroAndRestoresTheState) {
    drawOn(400, 300);
    // With the area covering the whole drawable, the clear is a single element 17 and needs no
    // rectangle.
    IGrAreaClear();
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), "17");

    IGrArea(0.25f, 0.5f, 0.75f, 1);
    // Plot mode and fill style are set to values the clear cannot use as they are, so finding them
    // afterwards shows that they were put back.
    GrState.lines.plotMode = 3;
    GrState.fill.style = 1;
    ElementRecorder::clear();
    IGrAreaClear();
    // Plot mode (27) and colour (3) are sent before the rectangle (9) and again after it, so that
    // the device also returns to the program's settings.
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), "27 3 9 27 3");
    const auto rect = recorded(9);
    ASSERT_EQ(rect.size(), 1u);
    EXPECT_EQ(rect[0].cells.x[0], 100);
    EXPECT_EQ(rect[0].cells.y[0], 150);
    EXPECT_EQ(rect[0].cells.x[1], 300);
    // The top edge at 299.99 is cut to cell 299, whereas the right edge at 0.75 * 400 is exactly
    // 300.
    EXPECT_EQ(rect[0].cells.y[1], 299);
    EXPECT_EQ(GrState.lines.plotMode, 3);
    EXPECT_EQ(GrState.fill.style, 1);
    EXPECT_EQ(GrState.colours.current.slot, 223);
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Hardcopy), "");
}

TEST_F(Area, PolylineLeavingAndReenteringGivesTwoRunsEndingOnTheClipWindow) {
    drawOn(400, 300);
    IGrArea(0.25f, 0.25f, 0.75f, 0.75f);  // device 100..300 x 75..225
    IGrUnits(0, 0, 100, 100);
    // Device points (120, 150) (150, 150) (200, 300) (250, 150) (280, 150): out through the top
    // edge at x = 175 and back in at x = 225.
    const float x[] = {10, 25, 50, 75, 90};
    const float y[] = {50, 50, 150, 50, 50};
    // The segment from (150, 150) to (200, 300) meets the clip edge at 225 halfway up, hence x =
    // 175. The first run is therefore its two inner points plus that crossing.
    YYGrPolygonOut(1, x, y, 5, 0);
    const auto runs = recorded(32);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].x.size(), 3u);
    EXPECT_FLOAT_EQ(runs[0].x.back(), 175);
    EXPECT_FLOAT_EQ(runs[0].y.back(), 225);
    EXPECT_EQ(runs[1].x.size(), 3u);
    EXPECT_FLOAT_EQ(runs[1].x.front(), 225);
    EXPECT_FLOAT_EQ(runs[1].y.front(), 225);
    // The current point is kept in user units and ends on the last vertex.
    EXPECT_FLOAT_EQ(GrState.area.pointX, 90);
    // A segment with both ends outside that crosses the area is drawn as a line of its own.
    ElementRecorder::clear();
    const float x2[] = {-10, 110};
    const float y2[] = {50, 50};
    YYGrPolygonOut(1, x2, y2, 2, 0);
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), "2");
    // The ends lie at device x 80 and 320 and are cut back to the edges of the area, 100 and 300.
    EXPECT_EQ(recorded(2)[0].cells.x[0], 100);
    EXPECT_EQ(recorded(2)[0].cells.x[1], 300);
    // Wholly outside: nothing.
    ElementRecorder::clear();
    const float y3[] = {-10, -10};
    YYGrPolygonOut(3, x2, y3, 2, 0);
    // Unit y -10 lies at device 75 - 15 = 60, below the lower clip edge of 75.
    YYGrLineOut(0, -10, 100, -10, 0);
    EXPECT_EQ(ElementRecorder::elements().size(), 0u);
}

TEST(PointSegmentDistance, ByTheNearestPartOfTheSegment) {
    struct Case {
        float x1, y1, x2, y2, px, py;
        bool unbounded;
        float distance;
    };
    // In the sloping rows AB is (6, 8), of length 10, and (8, -6) is perpendicular to it. P at (8,
    // -6) therefore has its foot at A and P at (14, 2) has it at B, each 10 away. A segment
    // without length gives -1, which no real distance can be.
    const Case cases[] = {
        {0, 0, 10, 0, 5, 3, false, 3},         // above the middle
        {0, 0, 10, 0, 13, 4, false, 5},        // beyond the end: 3-4-5 from B
        {0, 0, 10, 0, 13, 4, true, 4},         // from the line
        {0, 0, 0, 10, -4, -3, false, 5},       // vertical, below its start
        {0, 0, 0, 10, 2, 5, false, 2},
        {0, 0, 6, 8, 8, -6, false, 10},        // foot at A itself, P off the box: |PA| = 10
        {0, 0, 6, 8, 14, 2, false, 10},        // foot on the segment: perpendicular 10
        {0, 0, 6, 8, -3, -4, false, 5},        // behind A
        {1, 1, 1, 1, 5, 5, false, -1},         // no segment
    };
    for (const Case& c : cases)
        EXPECT_NEAR(YYGrPointSegmentDistance(c.x1, c.y1, c.x2, c.y2, c.px, c.py, c.unbounded), c.distance, 1e-5)
            << c.px << "," << c.py;
}

TEST(SegmentClip, CodesForEveryRelation) {
    struct Case {
        const char* what;
        float a[4], b[4];
        int code;
        float x, y;
    };
    // From code 2 on, the lines meet in one point and the code tells which segments contain it:
    // neither (2), A (3), B (4) or both (5). End points count as part of a segment, so a shared
    // one gives 5.
    const Case cases[] = {
        {"same line", {0, 0, 10, 10}, {2, 2, 20, 20}, 0, 0, 0},
        {"parallel", {0, 0, 10, 10}, {0, 1, 10, 11}, 1, 0, 0},
        {"crossing outside both", {0, 0, 1, 0}, {5, 1, 5, 2}, 2, 5, 0},
        {"on A only", {0, 0, 10, 0}, {5, 1, 5, 2}, 3, 5, 0},
        {"on B only", {0, 0, 1, 0}, {5, -1, 5, 2}, 4, 5, 0},
        {"crossing", {0, 0, 10, 10}, {0, 10, 10, 0}, 5, 5, 5},
        {"shared end point", {0, 0, 4, 3}, {4, 3, 7, -1}, 5, 4, 3},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that the point is written even for codes 0 and 1, where it has to
        // come back as (0, 0).
        float x = -1, y = -1;
        int code = -1;
        YYGrSegmentClip(c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1], c.b[2], c.b[3], x, y, code);
        EXPECT_EQ(code, c.code) << c.what;
        EXPECT_FLOAT_EQ(x, c.x) << c.what;
        EXPECT_FLOAT_EQ(y, c.y) << c.what;
    }
}

}  // namespace
