// The dimensioned section sketches drawn into field 1140 of the "Define Section" dialog.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input/section/sectionsketches.h"
#include "tests/harness/programtoolkit.h"
#include "tests/input/sectionfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/view/dialogview.h"
#include "toolkit/graphics/screen/elementrecorder.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/text/textstate.h"

namespace {

constexpr int Dialog = 183, Picture = 1140;
const int Grey = rgb(240, 240, 240), White = rgb(255, 255, 255), Black = 0, Blue = rgb(0, 0, 255),
          Red = rgb(255, 0, 0);

class SectionSketches : public SectionDialogs {
protected:
    void SetUp() override {
        SectionDialogs::SetUp();
        show(Dialog);
    }
    // Selects the dialog again before each drawing, since the sketch goes to the current dialog
    // and a test may draw several times. The surface returned covers the whole dialog; picture()
    // cuts the field out of it, while pixelAt and colourNear add the field's offset themselves.
    std::unique_ptr<plat::Surface> drawn(int code) {
        WDialogSelect(Dialog);
        drawSectionSketch(code);
        EXPECT_EQ(WInfoError(1), 0) << code;
        return render(Dialog);
    }
    // The picture's pixels, row by row.
    std::vector<int> picture(const plat::Surface& s) {
        const plat::Rect g = fieldClientArea(fieldOf(Dialog, Picture));
        std::vector<int> p;
        // Rows run from the top without padding, so the pixel at x, y of the field is entry y *
        // width + x, which the comparison of the turned sketches relies on.
        for (int y = g.y; y < g.y + g.height; ++y)
            for (int x = g.x; x < g.x + g.width; ++x) p.push_back(s.pixel(x, y));
        return p;
    }
};

TEST_F(SectionSketches, OutlinesHaveTheirVertices) {
    float x[12], y[12];
    fillOctagonVertices(x, y);
    // A regular octagon stretched upwards: half the width is 13.5, half the height 16.75, and tan
    // 22.5 degrees = 0.41421 of each gives the other coordinates, 13.5 * 0.41421 = 5.592 and 16.75
    // * 0.41421 = 6.938. The vertices run clockwise from the upper left. The table has three
    // decimals, hence the tolerance of half a unit of the last one.
    const float octagon[8][2] = {{-13.5f, 6.938f},  {-5.592f, 16.75f},  {5.592f, 16.75f},  {13.5f, 6.938f},
                                 {13.5f, -6.938f},  {5.592f, -16.75f},  {-5.592f, -16.75f}, {-13.5f, -6.938f}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(x[i], octagon[i][0], 5e-4) << i;
        EXPECT_NEAR(y[i], octagon[i][1], 5e-4) << i;
    }
    fillHSectionVertices(x, y);
    // Flanges 17 wide and 15 - 11.5 = 3.5 thick, a web 3 thick, 30 high in all. Halves are exact
    // in binary, so the comparison below can be strict. All twelve entries of x and y are used,
    // where the octagon took eight.
    const float h[12][2] = {{-1.5f, 11.5f}, {-8.5f, 11.5f},  {-8.5f, 15},  {8.5f, 15},   {8.5f, 11.5f},  {1.5f, 11.5f},
                            {1.5f, -11.5f}, {8.5f, -11.5f}, {8.5f, -15}, {-8.5f, -15}, {-8.5f, -11.5f}, {-1.5f, -11.5f}};
    for (int i = 0; i < 12; ++i) {
        EXPECT_FLOAT_EQ(x[i], h[i][0]) << i;
        EXPECT_FLOAT_EQ(y[i], h[i][1]) << i;
    }
}

// Points are sketch units; the field's units are wider across than up, and circles are round in
// pixels with the radius measured across.
struct SketchCase {
    int code;
    const char* name;
    float insideX, insideY;    // a point of the shape off every line
    float outlineX, outlineY;  // a point of its outline
    float labelY;              // the first dimension name
    bool turned;
};

TEST_F(SectionSketches, EachShapeIsGreyOutlinedBlackWithABlueNameAndRedAxes) {
    // The usual inside point -6, -6 misses both axes. The H has no material there, as its web
    // reaches only to x = -1.5, so its point is in the upper flange, between y = 11.5 and 15. The
    // pipe has its bore there, so its point is in the wall above it.
    const SketchCase cases[] = {
        {1, "circular", -6, -6, -13.5f, 0, 21.5f, false},
        {2, "rectangular", -6, -6, -8.5f, 5, 21.5f, false},
        {3, "octagonal", -6, -6, -13.5f, 3, 21.5f, false},
        {4, "h", -5, 13, -8.5f, 13, 20, false},
        {5, "pipe", 0, 16.4f, -13.5f, 0, 21.5f, false},
        {6, "general", -6, -6, -13.5f, 0, 21.5f, false},
        {7, "rectangular2", -6, -6, -8.5f, 5, 21.5f, true},
        {8, "h2", -5, 13, -8.5f, 13, 20, true},
    };
    for (const SketchCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<plat::Surface> s = drawn(c.code);
        shot(Dialog, std::string("sketch-") + c.name);
        EXPECT_EQ(pixelAt(*s, Dialog, Picture, c.insideX, c.insideY), Grey);
        EXPECT_TRUE(colourNear(*s, Dialog, Picture, c.outlineX, c.outlineY, Black));
        // The name is centred on this point, which may fall between two strokes or letters, so a
        // wider square of pixels is searched than for an outline.
        EXPECT_TRUE(colourNear(*s, Dialog, Picture, 0, c.labelY, Blue, 4));
        // The x axis runs right, or left when turned; the pipe's axis covers its black D2 line.
        EXPECT_EQ(colourNear(*s, Dialog, Picture, 10, 0, Red), !c.turned);
        EXPECT_EQ(colourNear(*s, Dialog, Picture, -10, 0, Red), c.turned);
        EXPECT_TRUE(colourNear(*s, Dialog, Picture, 0, -10, Red));
        // The background reaches the field's corner.
        EXPECT_EQ(pixelAt(*s, Dialog, Picture, 23, -22), Grey);
    }
    // The pipe's bore is white.
    EXPECT_EQ(pixelAt(*drawn(5), Dialog, Picture, -6, -6), White);
}

// Every dimension line and tick, every dimension dot and every text of each sketch, against the
// drawing's table: lines as drawn (either way round), dots of radius 0.2 at their points, texts in
// their order centred on (or, "T", starting at) their points.
TEST_F(SectionSketches, EveryDimensionLineDotAndLabelStandsWhereItBelongs) {
    struct Segment {
        float x1, y1, x2, y2;
    };
    struct Point {
        float x, y;
    };
    struct Text {
        const char* text;
        float x, y;
        bool centred;
    };
    struct Sketch {
        int code;
        std::vector<Segment> lines;
        std::vector<Point> dots;
        std::vector<Text> texts;  // the axis letters included
    };
    const std::vector<Segment> circleLines = {{-13.5f, 20, 13.5f, 20}, {-13.5f, 18, -13.5f, 22}, {13.5f, 18, 13.5f, 22}};
    const std::vector<Point> circleDots = {{-13.5f, 20}, {13.5f, 20}};
    const std::vector<Segment> rectangleLines = {{-8.5f, 20, 8.5f, 20},  {-8.5f, 18, -8.5f, 22}, {8.5f, 18, 8.5f, 22},
                                                 {-15, 15, -11, 15},     {-15, -15, -11, -15},  {-13, -15, -13, 15}};
    const std::vector<Point> rectangleDots = {{-8.5f, 20}, {8.5f, 20}, {-13, -15}, {-13, 15}};
    // Four dimensions: the width above the top flange, the height to the left, the flange
    // thickness at x = 10.5 from 11.5 to 15, and the web thickness at y = 0 from -1.5 to 1.5, for
    // which no ticks are listed.
    const std::vector<Segment> hLines = {{-8.5f, 17.5f, 8.5f, 17.5f}, {-8.5f, 15.5f, -8.5f, 19.5f},
                                         {8.5f, 15.5f, 8.5f, 19.5f},  {-11, -15, -11, 15},
                                         {-13, 15, -9, 15},           {-13, -15, -9, -15},
                                         {9.5f, 15, 11.5f, 15},       {9.5f, 11.5f, 11.5f, 11.5f},
                                         {10.5f, 15, 10.5f, 11.5f},   {-1.5f, 0, 1.5f, 0}};
    // Order matters, as dots are compared one by one in drawing order: here the top end of the
    // height comes before the bottom, while in the rectangle's table the bottom comes first.
    const std::vector<Point> hDots = {{-8.5f, 17.5f}, {8.5f, 17.5f}, {-11, 15}, {-11, -15},
                                      {10.5f, 15},    {10.5f, 11.5f}, {-1.5f, 0}, {1.5f, 0}};
    const Text x{"x", 19.5f, 0, true}, z{"z", 0, -19, true}, turnedZ{"z", -19.5f, 0, true}, turnedX{"x", 0, -19, true};
    const auto title = [](const char* t) { return Text{t, 0, -21.25f, true}; };
    const std::vector<Text> hTexts = {{"Width,B", 0, 20, true}, {"Height,H", -13, 0, true}, title("H Section"),
                                      {"T", 11, 13, false},     {"t", 0, 1.5f, true}};
    const std::vector<Text> rectangleTexts = {{"Width,B", 0, 21.5f, true}, title("Rectangular Section"),
                                              {"Height,H", -15, 0, true}};
    // Takes the table by value, so the shared one stays as it is for the turned sketch. The axis
    // letters go last because texts are matched by position and the drawing writes them last.
    const auto with = [](std::vector<Text> t, const Text& a, const Text& b) {
        t.push_back(a);
        t.push_back(b);
        return t;
    };
    const Sketch sketches[] = {
        {1, circleLines, circleDots, {{"Diameter,D", 0, 21.5f, true}, title("Circular Cross Section"), x, z}},
        {2, rectangleLines, rectangleDots, with(rectangleTexts, x, z)},
        {3, circleLines, circleDots, {{"Diameter,D", 0, 21.5f, true}, title("Octagonal Section"), x, z}},
        {4, hLines, hDots, with(hTexts, x, z)},
        {5,
         {{-13.5f, 20, 13.5f, 20}, {-13.5f, 18, -13.5f, 22}, {13.5f, 18, 13.5f, 22}, {-12, 0, 12, 0}, {-12, -2, -12, 2},
          {12, -2, 12, 2}},
         {{-13.5f, 20}, {13.5f, 20}, {-12, 0}, {12, 0}},
         {{"Diameter,D1", 0, 21.5f, true}, {"Diameter,D2", 0, 1.5f, true}, title("Pipe Cross Section"), x, z}},
        {6, circleLines, circleDots, {{"Width,D", 0, 21.5f, true}, title("General Cross Section"), x, z}},
        {7, rectangleLines, rectangleDots, with(rectangleTexts, turnedZ, turnedX)},
        {8, hLines, hDots, with(hTexts, turnedZ, turnedX)},
    };
    // The recorded elements hold device coordinates, so the table's sketch units are converted
    // before comparing. The conversion follows the units in force after the last drawing, so it
    // must be called after drawn().
    const auto device = [](float ux, float uy) {
        float dx = 0, dy = 0;
        YYGrToDevice(ux, uy, dx, dy);
        return Point{dx, dy};
    };
    const auto near = [](Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y) < 1.5f; };
    for (const Sketch& k : sketches) {
        SCOPED_TRACE(k.code);
        ElementRecorder::start();
        drawn(k.code);
        std::vector<Segment> lines;
        std::vector<Point> dots;
        std::vector<std::string> textsSeen;
        std::vector<Point> anchors;  // of each text its start, then its middle
        float dotRadius = 0;
        for (const RecordedElement& e : ElementRecorder::elements()) {
            if (e.channel != ElementRecorder::Screen) continue;
            const ElementCellsType& c = e.cells;
            // Strokes other than dimensions may land here too, so the expected lines are only
            // searched for among these, while dots and texts must match in number and order.
            if (e.code == 2) lines.push_back({c.fx[0], c.fy[0], c.fx[1], c.fy[1]});
            // The dots: filled circles far smaller than the shapes.
            if (e.code == 5 && c.fx[1] < 10) dots.push_back({c.fx[0], c.fy[0]}), dotRadius = c.fx[1];
            if (e.code == 22) {
                const TextElementType& t = e.text;
                // Two anchors per text: entry 2 * i is its start, entry 2 * i + 1 the middle
                // between its start and end. For the H, "T" is text 3 and is checked by its start,
                // entry 6; "t" is text 4 and is checked by its middle, entry 9.
                anchors.push_back({t.x, t.y});
                anchors.push_back({(t.x + t.end1X) / 2, (t.y + t.end1Y) / 2});
                textsSeen.push_back(t.text);
            }
        }
        ElementRecorder::stop();
        for (const Segment& l : k.lines) {
            const Point a = device(l.x1, l.y1), b = device(l.x2, l.y2);
            const bool found = std::any_of(lines.begin(), lines.end(), [&](const Segment& d) {
                const Point p{d.x1, d.y1}, q{d.x2, d.y2};
                return (near(a, p) && near(b, q)) || (near(a, q) && near(b, p));
            });
            EXPECT_TRUE(found) << l.x1 << "," << l.y1 << " to " << l.x2 << "," << l.y2;
        }
        // Ends the test on a mismatch, because the loop below indexes the table by the number of
        // dots found.
        ASSERT_EQ(dots.size(), k.dots.size());
        for (std::size_t i = 0; i < dots.size(); ++i)
            EXPECT_TRUE(near(dots[i], device(k.dots[i].x, k.dots[i].y))) << "dot " << k.dots[i].x << "," << k.dots[i].y;
        // A radius is a length, so the position of the origin is subtracted out of the converted
        // 0.2. The value compared is that of the last dot recorded.
        EXPECT_NEAR(dotRadius, device(0.2f, 0).x - device(0, 0).x, 0.5f);
        ASSERT_EQ(textsSeen.size(), k.texts.size());
        for (std::size_t i = 0; i < k.texts.size(); ++i) {
            const Text& t = k.texts[i];
            EXPECT_EQ(textsSeen[i], t.text);
            EXPECT_TRUE(near(anchors[2 * i + (t.centred ? 1 : 0)], device(t.x, t.y))) << t.text;
        }
    }
}

TEST_F(SectionSketches, ASecondDrawingReplacesTheFirst) {
    // Circle, pipe, circle: the last picture equals the first only if nothing of the pipe, such as
    // its white bore or second dimension, is left behind.
    const std::vector<int> circle = picture(*drawn(1));
    drawn(5);
    EXPECT_EQ(picture(*drawn(1)), circle);
    // The general section is the circle with other texts.
    EXPECT_NE(picture(*drawn(6)), circle);
}

// A current dialog without field 1140 gets no sketch: the failed selection would leave the
// current window to draw on.
TEST_F(SectionSketches, WithoutItsFieldNothingIsDrawnOnTheWindowInstead) {
    show(223);
    ElementRecorder::start();
    // Called directly, since drawn() would select dialog 183 again and expects no error.
    drawSectionSketch(1);
    EXPECT_EQ(WInfoError(1), 1019);
    const int drawn = drawnElementCount();
    ElementRecorder::stop();
    EXPECT_EQ(drawn, 0);
}

TEST_F(SectionSketches, TurnedSketchesDifferOnlyInTheirAxes) {
    for (const auto& [plain, turned] : {std::pair{2, 7}, std::pair{4, 8}}) {
        const std::vector<int> a = picture(*drawn(plain)), b = picture(*drawn(turned));
        // Every differing pixel lies on an axis or its letter: within 2.5 units of y = 0
        // (x from -21 to 21) or of x = 0 (y from -20.5 to 0).
        const plat::Rect g = fieldClientArea(fieldOf(Dialog, Picture));
        // The second point lies 2.5 units right of and below the origin; its y is negative because
        // units count upwards and pixel rows downwards, so both differences are positive. The
        // larger one serves for both axes. These pixels are relative to the field, like x and y in
        // the loop.
        int ix0 = 0, iy0 = 0, ix1 = 0, iy1 = 0;
        IGrUnitsToPixels(0, 0, ix0, iy0, 1);
        IGrUnitsToPixels(2.5f, -2.5f, ix1, iy1, 1);
        const int band = std::max(ix1 - ix0, iy1 - iy0);
        int differing = 0;
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                const std::size_t k = static_cast<std::size_t>(y * g.width + x);
                if (a[k] == b[k]) continue;
                ++differing;
                const bool onAxis = std::abs(y - iy0) <= band || std::abs(x - ix0) <= band;
                EXPECT_TRUE(onAxis) << plain << " at " << x << "," << y;
            }
        // Without this, a turned sketch that kept the plain axes would pass, as no pixel would
        // differ.
        EXPECT_GT(differing, 0);
    }
}

}  // namespace
