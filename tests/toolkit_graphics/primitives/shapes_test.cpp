// Drawing primitives and shapes through the element recorder: the passes, the answers of the
// back ends, curve point counts, closures, clipping, markers and errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/toolkit_graphics/graphicsfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/grstyles.h"

namespace {

class Shapes : public Graphics {
protected:
    void SetUp() override {
        Graphics::SetUp();
        recordReports();
    }
    void TearDown() override {
        DeviceCapabilities.screen.clear();
        DeviceCapabilities.hardcopy.clear();
        Graphics::TearDown();
    }
    // The back end answers every shape start with `answer`.
    static void answerShapes(int answer) {
        ElementRecorder::answer([answer](ElementRecorder::Channel, int element) {
            if (element == 41) ElementCells.shapeAnswer = answer;
        });
    }
};

TEST_F(Shapes, CurvePointCountAndItsBound) {
    EXPECT_EQ(YYGrCurvePoints(299.995f, 600), 112);  // 25 + 175 x 299 div 600
    EXPECT_EQ(YYGrCurvePoints(3.0f, 600), 25);
    EXPECT_EQ(YYGrCurvePoints(600.0f, 600), 200);
    EXPECT_EQ(YYGrCurvePoints(64.0f * 600, 600), 25 + 175 * 64);
    EXPECT_EQ(YYGrCurvePoints(1e30f, 600), 25 + 175 * 64);

    // A circle of radius 0.5 across a drawable of 600 pixels: 2 x 112 points and the closing one.
    drawOn(600, 400);
    IGrFillPattern(4);
    answerShapes(3);
    IGrCircle(0.5f, 0.5f, 0.5f);
    auto polygon = recorded(15);
    ASSERT_EQ(polygon.size(), 1u);
    EXPECT_EQ(polygon[0].cells.countB, 225);
    EXPECT_NEAR(polygon[0].x[0], 599.99f, 0.01f);
    EXPECT_NEAR(polygon[0].x[112], 0, 0.01f);

    // Far larger than the drawable: the count stays at the bound and the scan fill stays on the
    // visible rows.
    ElementRecorder::clear();
    IGrCircle(0.5f, 0.5f, 1e6f);
    polygon = recorded(15);
    ASSERT_EQ(polygon.size(), 1u);
    EXPECT_EQ(polygon[0].cells.countB, 2 * (25 + 175 * 64) + 1);
    answerShapes(1);
    ElementRecorder::clear();
    IGrCircle(0.5f, 0.5f, 1e4f);
    EXPECT_EQ(recorded(2).size(), 400u);  // every pixel row of the drawable, no more
}

TEST_F(Shapes, CircleRadiiFollowTheUnitWidthsOnly) {
    drawOn(800, 600);
    IGrUnits(0, 0, 100, 50);
    IGrCircle(50, 25, 10);
    const auto outline = recorded(4);
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_NEAR(outline[0].cells.fx[1], 10 * 799.99 / 100, 1e-3);
    EXPECT_NEAR(outline[0].cells.fy[1], (800.0 / 600) * 10 * 599.99 / 100, 1e-3);
    EXPECT_EQ(outline[0].cells.x[0], 399);
    EXPECT_EQ(outline[0].cells.x[1], 79);
    EXPECT_FLOAT_EQ(outline[0].cells.fx[5], 1);
    EXPECT_EQ(outline[0].cells.countA, 0);
    EXPECT_FLOAT_EQ(GrState.area.pointX, 50);
    EXPECT_FLOAT_EQ(GrState.area.pointY, 25);

    // The hardcopy pass takes the hardcopy's aspect along user y.
    GraphicsState.hardcopyOpenCount = 1;
    GrState.hardcopy.aspect = 2;
    ElementRecorder::clear();
    IGrCircle(50, 25, 10);
    const auto hardcopy = recorded(4, ElementRecorder::Hardcopy);
    ASSERT_EQ(hardcopy.size(), 1u);
    EXPECT_NEAR(hardcopy[0].cells.fy[1], 2 * 10 * 599.99 / 100, 1e-3);
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Hardcopy), "41 42 4");
    EXPECT_FLOAT_EQ(GrState.hardcopy.solidSpacing, 100);
    EXPECT_EQ(GraphicsState.hardcopyOpenCount, 1);
    EXPECT_EQ(GraphicsState.outputCount, 1);
}

TEST_F(Shapes, TiltedEllipseTurnsItsAxes) {
    drawOn(400, 400);
    IGrUnits(0, 0, 100, 100);
    IGrFillPattern(4);
    answerShapes(3);
    IGrEllipse(50, 50, 20, 0.5f, 90);  // 80 by 40 pixels, the long axis turned upright
    const auto polygon = recorded(15);
    ASSERT_EQ(polygon.size(), 1u);
    const auto [xlo, xhi] = std::minmax_element(polygon[0].x.begin(), polygon[0].x.end());
    const auto [ylo, yhi] = std::minmax_element(polygon[0].y.begin(), polygon[0].y.end());
    EXPECT_NEAR(*xhi - *xlo, 2 * 40, 0.1);
    EXPECT_NEAR(*yhi - *ylo, 2 * 80, 0.1);
    const auto cells = recorded(41)[0].cells;
    EXPECT_FLOAT_EQ(cells.fx[4], 90);
    EXPECT_NEAR(cells.fy[4], M_PI / 2, 1e-6);
    EXPECT_FLOAT_EQ(cells.fx[5], 0.5f);
}

TEST_F(Shapes, ShapeAnswersChooseTheFill) {
    drawOn(400, 300);
    IGrUnits(0, 0, 100, 100);
    IGrFillPattern(4);
    struct Shape {
        const char* name;
        int kind, filled;
        void (*draw)();
    };
    const Shape shapes[] = {
        {"circle", 1, 5, [] { IGrCircle(50, 50, 20); }},
        {"rectangle", 3, 9, [] { IGrRectangle(20, 20, 60, 70); }},
        {"triangle", 4, 11, [] { IGrTriangle(20, 20, 80, 30, 50, 70); }},
        {"arc", 5, 13, [] { IGrArc(50, 50, 20, 0, 120); }},
    };
    for (const Shape& s : shapes) {
        for (int answer = 0; answer <= 3; ++answer) {
            answerShapes(answer);
            ElementRecorder::clear();
            s.draw();
            const std::string codes = ElementRecorder::codes(ElementRecorder::Screen);
            const auto start = recorded(41);
            ASSERT_EQ(start.size(), 1u) << s.name;
            EXPECT_EQ(start[0].cells.shapeKind, s.kind) << s.name;
            switch (answer) {
                case 0: EXPECT_EQ(codes, "41 " + std::to_string(s.filled)) << s.name; break;
                case 3: EXPECT_EQ(codes, "41 15") << s.name; break;
                default:
                    // Scan lines on every pixel row the shape covers, one segment per row.
                    EXPECT_GT(recorded(2).size(), 40u) << s.name;
                    EXPECT_EQ(codes.find("15"), std::string::npos) << s.name;
                    EXPECT_EQ(codes.find(std::to_string(s.filled) + " "), std::string::npos) << s.name;
                    break;
            }
        }
    }
}

TEST_F(Shapes, RectangleElementCarriesTheClippedRectangle) {
    drawOn(400, 300);
    IGrUnits(0, 0, 100, 100);
    IGrFillPattern(4);
    IGrRectangle(50, 50, -50, -50);  // corners in any order, partly left of and below the area
    const auto filled = recorded(9);
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_EQ(filled[0].cells.x[0], 0);
    EXPECT_EQ(filled[0].cells.y[0], 0);
    EXPECT_EQ(filled[0].cells.x[1], 199);
    EXPECT_EQ(filled[0].cells.y[1], 149);
    EXPECT_NEAR(filled[0].cells.fx[0], -199.995f, 1e-3);
    EXPECT_NEAR(filled[0].cells.fy[1], 149.995f, 1e-3);
    EXPECT_FLOAT_EQ(GrState.area.pointX, 50);

    // Wholly outside: nothing, but the current point moves.
    ElementRecorder::clear();
    IGrRectangle(150, 150, 200, 200);
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), "");
    EXPECT_FLOAT_EQ(GrState.area.pointX, 150);

    // Outline only: a polyline of five points.
    IGrFillPattern(0);
    ElementRecorder::clear();
    IGrRectangle(10, 10, 30, 40);
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), "41 32");
    EXPECT_EQ(recorded(32)[0].cells.countB, 5);
}

TEST_F(Shapes, ArcClosuresAndNegativeSweep) {
    drawOn(400, 400);
    IGrUnits(0, 0, 100, 100);
    IGrFillPattern(0, 2);
    auto points = [](std::optional<int> closure, float start = 0, float sweep = 90) {
        ElementRecorder::clear();
        IGrArc(50, 50, 20, start, sweep, std::nullopt, std::nullopt, closure);
        const auto lines = recorded(32);
        return lines.empty() ? std::vector<float>{} : lines[0].x;
    };
    // Radius 80 pixels: m = 25 + 175 x 79 div 400 = 59; 90 degrees take the offsets 0 .. 29 steps.
    const auto open = points(0);
    EXPECT_EQ(open.size(), 30u + 1);  // the arc points and P2
    EXPECT_EQ(points(1).size(), open.size() + 2);  // centre and P1
    EXPECT_EQ(points(2).size(), open.size() + 1);  // P1
    EXPECT_EQ(points(std::nullopt).size(), open.size() + 2);  // density 2 closes the sector
    IGrFillPattern(0, 3);
    EXPECT_EQ(points(std::nullopt).size(), open.size());
    IGrFillPattern(1);
    EXPECT_EQ(points(0).size(), open.size() + 2);  // a fill needs a closed shape

    IGrFillPattern(0, 2);
    const auto forward = points(1, 0, 90), backward = points(1, 90, -90);
    ASSERT_EQ(forward.size(), backward.size());
    for (std::size_t i = 0; i < forward.size(); ++i) EXPECT_NEAR(forward[i], backward[i], 1e-3) << i;
    const auto start = recorded(41);
    EXPECT_NEAR(start[0].cells.fx[2], 0, 1e-6);
    EXPECT_NEAR(start[0].cells.fy[2], M_PI / 2, 1e-6);
    EXPECT_FLOAT_EQ(start[0].cells.fy[3], 90);

    // A device that draws arcs itself, but not their closing lines.
    DeviceCapabilities.screen = std::string(29, '0');
    DeviceCapabilities.screen[27] = '1';
    ElementRecorder::answer([](ElementRecorder::Channel, int element) {
        if (element == 34) ElementCells.countA = 1;
    });
    ElementRecorder::clear();
    IGrArc(50, 50, 20, 0, 90, std::nullopt, std::nullopt, 1);
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), "41 34 2 2");
    const auto closing = recorded(2);
    EXPECT_NEAR(closing[0].cells.fx[0], 200, 0.1);  // P2 at the top
    EXPECT_NEAR(closing[0].cells.fy[0], 280, 0.1);
    EXPECT_NEAR(closing[1].cells.fx[1], 280, 0.1);  // back to P1
}

TEST_F(Shapes, SimplePolygonAsTrianglesOrOutline) {
    drawOn(400, 300);
    IGrUnits(0, 0, 100, 100);
    const float x[] = {10, 60, 60, 10}, y[] = {10, 10, 60, 60};
    IGrFillPattern(4);
    IGrPolygonSimple(x, y, 4);
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), "41 11 41 11");
    EXPECT_EQ(GrState.fill.outline, 1);
    EXPECT_FLOAT_EQ(GrState.area.pointX, 10);
    EXPECT_FLOAT_EQ(GrState.area.pointY, 10);

    IGrFillPattern(0);
    ElementRecorder::clear();
    IGrPolygonSimple(x, y, 4);
    const auto outline = recorded(32);
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].cells.countB, 5);
    EXPECT_FLOAT_EQ(outline[0].x[4], outline[0].x[0]);
    EXPECT_FLOAT_EQ(GrState.area.pointX, 10);

    // Hatched: the triangles are hatched without their own outlines, then the polygon's outline.
    IGrFillPattern(1);
    ElementRecorder::clear();
    IGrPolygonSimple(x, y, 4);
    EXPECT_EQ(recorded(32).size(), 1u);

    const float bx[] = {10, 60, 10, 60}, by[] = {10, 60, 60, 10};  // crossing borders
    IGrFillPattern(1);  // neither hatching nor outline
    ElementRecorder::clear();
    IGrPolygonSimple(bx, by, 4);
    EXPECT_EQ(reports, "28 IGrPolygonSimple;");
    EXPECT_EQ(WInfoError(1), 28);
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), "");
    EXPECT_FLOAT_EQ(GrState.area.pointX, 10);
}

TEST_F(Shapes, ComplexPolygonClosesItselfAndTwoVerticesOnlyMove) {
    drawOn(400, 300);
    IGrUnits(0, 0, 100, 100);
    IGrFillPattern(4);
    ElementRecorder::clear();
    IGrMoveTo(7, 7);
    const float x[] = {20, 80, 50}, y[] = {30, 30, 90};
    IGrPolygonComplex(x, y, 2);
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), "");
    EXPECT_FLOAT_EQ(GrState.area.pointX, 20);
    EXPECT_FLOAT_EQ(GrState.area.pointY, 30);
    // Three vertices fill as one polygon, closed with the first point.
    IGrMoveTo(7, 7);
    IGrPolygonComplex(x, y, 3);
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), "41 15");
    const auto filled = recorded(15);
    ASSERT_EQ(filled[0].x.size(), 4u);
    EXPECT_FLOAT_EQ(filled[0].x[3], filled[0].x[0]);
    EXPECT_FLOAT_EQ(GrState.area.pointX, 20);
    // Its box is tested against the clip window, 0.001 beyond the area: a polygon starting just
    // right of the area's edge is still drawn, one wholly beyond the window is not.
    for (const auto& [gap, drawn] : {std::pair{0.0005f, true}, std::pair{0.002f, false}}) {
        ElementRecorder::clear();
        const float left = DeviceArea.right + gap;
        const float dx[] = {left, left + 10, left}, dy[] = {10, 10, 50};
        YYGrPolygonComplex(dx, dy, 3, 1);
        EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), drawn ? "41 15" : "") << gap;
    }
}

TEST_F(Shapes, ErrorsLeaveTheCurrentPoint) {
    drawOn(400, 300);
    IGrUnits(0, 0, 100, 100);
    struct Case {
        const char* report;
        void (*draw)();
    };
    const Case cases[] = {
        {"20 IGrCircle;", [] { IGrCircle(50, 50, 0); }},
        {"20 IGrEllipse;", [] { IGrEllipse(50, 50, 10, -1); }},
        {"20 IGrArc;", [] { IGrArc(50, 50, 10, 30, 0); }},
        {"22 IGrRectangle;", [] { IGrRectangle(10, 10, 10, 40); }},
        {"22 IGrTriangle;", [] { IGrTriangle(10, 10, 10, 40, 10, 90); }},
        {"22 IGrTriangleRel;", [] { IGrTriangleRel(40, 0, 70, 0); }},
    };
    for (const Case& c : cases) {
        reports.clear();
        IGrMoveTo(7, 7);
        ElementRecorder::clear();
        c.draw();
        EXPECT_EQ(reports, c.report);
        EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), "") << c.report;
        EXPECT_FLOAT_EQ(GrState.area.pointX, 7) << c.report;
        EXPECT_FLOAT_EQ(GrState.area.pointY, 7) << c.report;
    }
    // Without the outline a flat triangle is silently nothing.
    reports.clear();
    IGrFillPattern(-1);
    IGrTriangle(10, 10, 10, 40, 10, 90);
    EXPECT_EQ(reports, "");
}

TEST_F(Shapes, LinesPointsAndPolylines) {
    drawOn(400, 300);
    IGrUnits(0, 0, 100, 100);
    GraphicsState.hardcopyOpenCount = 1;
    IGrMoveTo(10, 10);
    IGrLineTo(20, 10);
    IGrLineToRel(0, 10);
    IGrPoint(150, 50);  // outside: moves only
    IGrPoint(50, 50);
    const float x[] = {0, 50, 100}, y[] = {0, 100, 0};
    IGrPolygon(x, y, 3);
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), "2 2 26 32");
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Hardcopy), "2 2 26 32");
    const auto line = recorded(2);
    EXPECT_EQ(line[1].cells.x[0], 79);  // from (20, 10)
    EXPECT_EQ(line[1].cells.y[1], 59);  // to (20, 20)
    EXPECT_EQ(recorded(26)[0].cells.x[0], 199);
    EXPECT_FLOAT_EQ(GrState.area.pointX, 100);
    IGrLine(1, 2, 3, 4);
    EXPECT_FLOAT_EQ(GrState.area.pointY, 4);
}

TEST_F(Shapes, Markers) {
    drawOn(400, 300);
    IGrUnits(0, 0, 100, 100);
    IGrFillPattern(-1, 5, 2);
    IGrMarkerShape(50, 50, 0, 10, 20);  // type 0 is a plus
    auto lines = recorded(2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].cells.x[0], 179);  // (45, 50) to (55, 50)
    EXPECT_EQ(lines[0].cells.x[1], 219);
    EXPECT_EQ(lines[1].cells.y[0], 119);  // (50, 40) to (50, 60)
    EXPECT_EQ(lines[1].cells.y[1], 179);

    struct Case {
        int type;
        const char* codes;
    };
    const Case cases[] = {
        {13, "41 9"},                 // solid square
        {19, "41 11 41 11"},          // hourglass of two solid triangles
        {21, "41 15"},                // solid diamond as one filled polygon
        {41, "41 4"},                 // circle outline
        {9, "2 2 2 2 2 2"},           // cross and square
        {12, "2 2 2 2 2 2 2 2 2"},    // wire cube
    };
    for (const Case& c : cases) {
        ElementRecorder::clear();
        IGrMarkerShape(50, 50, c.type, 10, 10);
        EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), c.codes) << c.type;
    }
    // The fill pattern is the caller's again.
    EXPECT_EQ(GrState.fill.style, 1);
    EXPECT_EQ(GrState.fill.outline, 0);
    EXPECT_EQ(GrState.fill.density, 5);

    // Default size from the character size; a marker wholly outside draws nothing.
    ElementRecorder::clear();
    IGrMarkerShape(50, 50, 1);
    lines = recorded(2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0].cells.fx[1] - lines[0].cells.fx[0], 2 * 0.375 * 399.99 / 75, 1e-3);
    ElementRecorder::clear();
    IGrMarkerShape(105, 50, 3, 8, 8);
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), "");
}

}  // namespace
