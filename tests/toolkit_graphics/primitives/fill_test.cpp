// Scan-line fills and hatching of device polygons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/toolkit_graphics/graphicsfixture.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/graphics/primitives/grfillpolygon.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/grstyles.h"

namespace {

class Fill : public Graphics {
protected:
    // Fills the device polygon on `output` and returns its line elements there.
    std::vector<RecordedElement> fill(const std::vector<float>& x, const std::vector<float>& y, int output = 1) {
        ElementRecorder::clear();
        if (x.empty()) {
            YYGrFillPolygon(output, nullptr, nullptr, 0, 0, 0, 0, 0);
            return recorded(2);
        }
        const auto [xmin, xmax] = std::minmax_element(x.begin(), x.end());
        const auto [ymin, ymax] = std::minmax_element(y.begin(), y.end());
        YYGrFillPolygon(output, x.data(), y.data(), *xmin, *ymin, *xmax, *ymax, static_cast<int>(x.size()));
        return recorded(2, output == 1 ? ElementRecorder::Screen : ElementRecorder::Hardcopy);
    }
};

struct Segment {
    float x1, y1, x2, y2;
};
std::vector<Segment> segments(const std::vector<RecordedElement>& lines) {
    std::vector<Segment> out;
    for (const RecordedElement& e : lines) out.push_back({e.cells.fx[0], e.cells.fy[0], e.cells.fx[1], e.cells.fy[1]});
    return out;
}

TEST_F(Fill, SpacingByDensityAndDrawable) {
    struct Case {
        int width, height, density, IH, IV;
    };
    const Case cases[] = {
        {800, 600, 1, 26, 20}, {800, 600, 2, 16, 15}, {800, 600, 3, 8, 10}, {800, 600, 4, 4, 6}, {800, 600, 5, 2, 3},
        {100, 100, 1, 3, 3},   {100, 100, 2, 2, 2},   {100, 100, 3, 2, 2},  {100, 100, 5, 2, 2},
    };
    IGrFillPattern(1);
    for (const Case& c : cases) {
        drawOn(c.width, c.height);
        float FH = 0, FV = 0;
        int IH = 0, IV = 0;
        bool alternate = true;
        YYGrFillSpacing(1, c.density, FH, FV, IH, IV, alternate);
        EXPECT_EQ(IH, c.IH) << c.width << " " << c.density;
        EXPECT_EQ(IV, c.IV) << c.width << " " << c.density;
        EXPECT_FLOAT_EQ(FH, static_cast<float>(c.IH));
        EXPECT_FALSE(alternate);
    }
    // The hardcopy counts its surface, rounded, and draws hatching back and forth.
    GrState.hardcopy.surfaceWidth = 799.6f, GrState.hardcopy.surfaceHeight = 600.4f;
    float FH = 0, FV = 0;
    int IH = 0, IV = 0;
    bool alternate = false;
    YYGrFillSpacing(2, 2, FH, FV, IH, IV, alternate);
    EXPECT_EQ(IH, 16);
    EXPECT_EQ(IV, 15);
    EXPECT_TRUE(alternate);
    // Solid and half-tone fills: horizontal rows.
    IGrFillPattern(4);
    YYGrFillSpacing(1, 2, FH, FV, IH, IV, alternate);
    EXPECT_EQ(IV, 1);
    IGrFillPattern(3);
    ElementCells.shapeAnswer = 2;
    YYGrFillSpacing(1, 2, FH, FV, IH, IV, alternate);
    EXPECT_EQ(IV, 2);
    GrState.hardcopy.solidSpacing = 37.5f;
    YYGrFillSpacing(2, 2, FH, FV, IH, IV, alternate);
    EXPECT_FLOAT_EQ(FV, 37.5f);
    EXPECT_EQ(IV, 37);
    EXPECT_FALSE(alternate);
}

TEST_F(Fill, ConvexAndUShapedPolygons) {
    drawOn(500, 400);  // density 2: steps of 10 in x and y
    IGrFillPattern(1, 2, 3);
    auto lines = segments(fill({12, 52, 52, 12}, {12, 12, 37, 37}));
    ASSERT_EQ(lines.size(), 2u);  // rows 20 and 30, one segment each
    EXPECT_FLOAT_EQ(lines[0].x1, 12);
    EXPECT_FLOAT_EQ(lines[0].y1, 20);
    EXPECT_FLOAT_EQ(lines[0].x2, 52);
    EXPECT_FLOAT_EQ(lines[1].y1, 30);

    // A U: rows through both arms give two segments, the row through the base one.
    lines = segments(fill({5, 65, 65, 45, 45, 25, 25, 5}, {5, 5, 55, 55, 25, 25, 55, 55}));
    ASSERT_EQ(lines.size(), 2u + 2 * 3);  // rows 10, 20 through the base; rows 30, 40, 50
    EXPECT_FLOAT_EQ(lines[1].x1, 5);
    EXPECT_FLOAT_EQ(lines[1].x2, 65);
    EXPECT_FLOAT_EQ(lines[2].x2, 25);
    EXPECT_FLOAT_EQ(lines[3].x1, 45);
    EXPECT_FLOAT_EQ(lines[3].x2, 65);

    EXPECT_TRUE(fill({}, {}).empty());
    // Extents that are no numbers fill nothing rather than scan without end.
    ElementRecorder::clear();
    const float x[] = {0, 60, 20}, y[] = {0, 10, 40};
    YYGrFillPolygon(1, x, y, 0, std::nanf(""), 60, 40, 3);
    EXPECT_TRUE(recorded(2).empty());
}

TEST_F(Fill, RowsThroughVertices) {
    drawOn(500, 400);
    IGrFillPattern(1, 2, 3);
    // Row 0 through the bottom vertex: a point. Row 10 through the vertex (60, 10), the larger of
    // three crossings: drawn in full.
    auto lines = segments(fill({0, 60, 20}, {0, 10, 40}));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NEAR(lines[0].x1, 0, 1e-4);
    EXPECT_NEAR(lines[0].x2, 0, 1e-4);
    EXPECT_NEAR(lines[1].x1, 5, 1e-4);
    EXPECT_NEAR(lines[1].x2, 60, 1e-4);
    // The mirror image: the vertex is the smaller crossing, the row draws a point only.
    lines = segments(fill({60, 0, 40}, {0, 10, 40}));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NEAR(lines[1].x1, 0, 1e-4);
    EXPECT_NEAR(lines[1].x2, 0, 1e-4);
    EXPECT_FLOAT_EQ(lines[1].y1, 10);
}

TEST_F(Fill, CrossHatchingFamilies) {
    drawOn(500, 400);
    const std::vector<float> x = {100, 200, 200, 100}, y = {100, 100, 200, 200};
    IGrFillPattern(2, 2, 3);
    auto lines = segments(fill(x, y));
    // Horizontal rows 100..200 first, then vertical columns 100..200.
    ASSERT_EQ(lines.size(), 22u);
    for (std::size_t i = 0; i < 11; ++i) EXPECT_FLOAT_EQ(lines[i].y1, lines[i].y2) << i;
    for (std::size_t i = 11; i < 22; ++i) EXPECT_FLOAT_EQ(lines[i].x1, lines[i].x2) << i;
    EXPECT_FLOAT_EQ(lines[11].x1, 100);

    IGrFillPattern(2, 2, 1);
    lines = segments(fill(x, y));
    // The lines y - x = 10k and y + x = 10k through the square, the rising family first. Those
    // that meet it at corners only find each corner twice and draw points there: the two
    // touching a corner and the diagonal through two corners (two points) of each family.
    auto turn = [](const Segment& s) { return (s.y2 - s.y1) * (s.x2 - s.x1); };
    const auto rising = std::count_if(lines.begin(), lines.end(), [&](const Segment& s) { return turn(s) > 1; });
    const auto falling = std::count_if(lines.begin(), lines.end(), [&](const Segment& s) { return turn(s) < -1; });
    EXPECT_EQ(rising, 18);
    EXPECT_EQ(falling, 18);
    EXPECT_EQ(lines.size(), 2u * (18 + 4));
    EXPECT_GT(turn(lines[1]), 1);
    EXPECT_LT(turn(lines[lines.size() - 2]), -1);
}

TEST_F(Fill, HardcopyHatchingRunsBackAndForth) {
    drawOn(500, 400);
    GraphicsState.outputCount = 0;
    GraphicsState.hardcopyOpenCount = 1;
    GrState.hardcopy.surfaceWidth = 500, GrState.hardcopy.surfaceHeight = 400;
    IGrFillPattern(1, 2, 3);
    const auto lines = segments(fill({5, 65, 65, 5}, {12, 12, 48, 48}, 2));
    ASSERT_EQ(lines.size(), 3u);  // rows 20, 30, 40
    EXPECT_LT(lines[0].x1, lines[0].x2);
    EXPECT_GT(lines[1].x1, lines[1].x2);
    EXPECT_LT(lines[2].x1, lines[2].x2);

    // A shape that starts below the clip: rows below the step at the clip's bottom edge are not
    // scanned and do not turn the pen; row 30, on that step and clipped away, does.
    YYGrDeviceArea(0, 35, 499, 399);
    const auto clipped = segments(fill({5, 65, 65, 5}, {12, 12, 68, 68}, 2));
    ASSERT_EQ(clipped.size(), 3u);  // rows 40, 50, 60
    EXPECT_FLOAT_EQ(clipped[0].y1, 40);
    EXPECT_GT(clipped[0].x1, clipped[0].x2);
    EXPECT_LT(clipped[1].x1, clipped[1].x2);
    EXPECT_GT(clipped[2].x1, clipped[2].x2);
    GraphicsState.outputCount = 1;
}

TEST_F(Fill, SolidRowsAndTheTwoPassHalfTone) {
    drawOn(500, 400);
    const std::vector<float> x = {10, 30, 30, 10}, y = {10, 10, 19.5f, 19.5f};
    IGrFillPattern(4);
    auto lines = segments(fill(x, y));
    ASSERT_EQ(lines.size(), 10u);  // every pixel row 10..19
    EXPECT_EQ(GrState.fill.solidEmulation, 0);

    // Half-tone: even rows in the current colour, the rows between in the previous one, then
    // both colours as before.
    IGrFillPattern(3);
    ElementCells.shapeAnswer = 2;
    const GrColour current = GrState.colours.current, previous = GrState.colours.previous;
    std::vector<int> rowColour;
    ElementRecorder::answer([&](ElementRecorder::Channel, int element) {
        if (element == 2) rowColour.push_back(GrState.colours.current.rgb);
    });
    lines = segments(fill(x, y));
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_FLOAT_EQ(lines[0].y1, 10);
    EXPECT_FLOAT_EQ(lines[5].y1, 11);
    EXPECT_EQ(rowColour[0], current.rgb);
    EXPECT_EQ(rowColour[5], previous.rgb);
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), "2 2 2 2 2 3 2 2 2 2 2 3 3");
    EXPECT_EQ(GrState.colours.current.slot, current.slot);
    EXPECT_EQ(GrState.colours.previous.slot, previous.slot);

    // Two colours: the second pass in colour 0; one colour: both passes as they are.
    GrState.colours.deviceColours = 2;
    rowColour.clear();
    fill(x, y);
    EXPECT_EQ(rowColour[5], 0);
    GrState.colours.deviceColours = 1;
    fill(x, y);
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen).find('3'), std::string::npos);
}

TEST_F(Fill, SortCrossingsAndThePolygonElement) {
    float key[] = {5, 3, 9, 1, 7, 2, 8, 6, 4, 0, 3};
    float other[] = {50, 30, 90, 10, 70, 20, 80, 60, 40, 0, 31};
    YYGrSortCrossings(key, other, 0, 10);
    for (int i = 0; i < 11; ++i) {
        if (i > 0) {
            EXPECT_LE(key[i - 1], key[i]);
        }
        EXPECT_NEAR(other[i], key[i] * 10, 1.01f);  // each partner moved with its key
    }
    const float x[] = {1, 2, 3}, y[] = {4, 5, 6};
    GraphicsState.hardcopyOpenCount = 1;
    ElementRecorder::clear();
    YYGrPolygonElement(2, x, y, 3);
    YYGrPolygonElement(3, x, y, 3);
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), "");
    const auto polygon = recorded(15, ElementRecorder::Hardcopy);
    ASSERT_EQ(polygon.size(), 1u);
    EXPECT_EQ(polygon[0].y, std::vector<float>({4, 5, 6}));
}

}  // namespace
