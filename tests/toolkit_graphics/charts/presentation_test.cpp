// Presentation graphics through the element recorder: settings and units, tick scales, axis
// letters and positions, numbers, grid lines, the graph set-up, markers set by set, titles, the
// plot clip; and one layout plan drawn into pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/toolkit_graphics/charts/layoutplanfixture.h"
#include "tests/toolkit_graphics/graphicsfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/charts/pgaxes.h"
#include "toolkit/graphics/charts/pggraph.h"
#include "toolkit/graphics/charts/pgmarkers.h"
#include "toolkit/graphics/charts/pgstate.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics/strokefonts/strokefont.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textstate.h"

namespace {

// A 600 x 400 bitmap with user units 0..100 in both directions; the plot area 0.1..0.9.
class Presentation : public Graphics {
protected:
    void SetUp() override {
        Graphics::SetUp();
        recordReports();
        drawOn(600, 400);
        IGrUnits(0, 0, 100, 100);
        YYPgInitState();
        ElementRecorder::clear();
    }
    // The texts drawn, in order.
    static std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const RecordedElement& e : recorded(22)) out.push_back(e.text.text);
        return out;
    }
    // Lines drawn, device coordinates: x1, y1, x2, y2.
    static std::vector<std::array<float, 4>> lines() {
        std::vector<std::array<float, 4>> out;
        for (const RecordedElement& e : recorded(2))
            out.push_back({static_cast<float>(e.cells.x[0]), static_cast<float>(e.cells.y[0]),
                           static_cast<float>(e.cells.x[1]), static_cast<float>(e.cells.y[1])});
        return out;
    }
    // Everything drawn (lines and polygon points), to compare two drawings.
    static std::vector<float> geometry() {
        std::vector<float> out;
        for (const RecordedElement& e : ElementRecorder::elements()) {
            if (e.channel != ElementRecorder::Screen) continue;
            if (e.code == 2)
                for (int i = 0; i < 2; ++i) out.push_back(static_cast<float>(e.cells.x[static_cast<std::size_t>(i)])), out.push_back(static_cast<float>(e.cells.y[static_cast<std::size_t>(i)]));
            if (e.code == 15 || e.code == 32) out.insert(out.end(), e.x.begin(), e.x.end()), out.insert(out.end(), e.y.begin(), e.y.end());
        }
        return out;
    }
};

TEST_F(Presentation, UnitsAreaAndSettingsKeepTheirLimits) {
    struct Case {
        std::optional<float> x1, y1, z1, x2, y2, z2;
        bool error;
        float xmin, xmax, ymin, ymax, zmin, zmax;
    };
    const Case cases[] = {
        {1, 0, std::nullopt, 1, 5, std::nullopt, true, 0, 1, 0, 5, 0, 1},   // empty x range
        {10, 0, std::nullopt, 0, 5, std::nullopt, false, 10, 0, 0, 5, 0, 1},  // x reversed
        {0, 0, 2, 1, 1, 2, true, 0, 1, 0, 1, 0, 1},                         // z 2..2
        {0, 0, 3, 1, 1, 2, true, 0, 1, 0, 1, 0, 1},                         // z backwards
        {NAN, 0, std::nullopt, 1, 5, std::nullopt, true, 0, 1, 0, 5, 0, 1},  // no number
        {-3e38f, 0, std::nullopt, 3e38f, 5, std::nullopt, true, 0, 1, 0, 5, 0, 1},  // range past the floats
    };
    for (const Case& c : cases) {
        YYPgInitState();
        reports.clear();
        IPgUnitsXYZ(c.x1, c.y1, c.z1, c.x2, c.y2, c.z2);
        const PgStateType& p = PgState;
        EXPECT_EQ(reports, c.error ? "16 IPgUnitsXYZ;" : "");
        EXPECT_EQ(p.xmin, c.xmin);
        EXPECT_EQ(p.xmax, c.xmax);
        EXPECT_EQ(p.ymin, c.ymin);
        EXPECT_EQ(p.ymax, c.ymax);
        EXPECT_EQ(p.zmin, c.zmin);
        EXPECT_EQ(p.zmax, c.zmax);
        EXPECT_EQ(p.lowX, std::min(c.xmin, c.xmax));
        EXPECT_EQ(p.highX, std::max(c.xmin, c.xmax));
    }
    // Reversed x: its minimum maps to the plot's left edge, mirrored inside the plot area.
    IPgUnits(10, 0, 0, 5);
    EXPECT_FLOAT_EQ(YYPgXToGraphics(10), 10);
    EXPECT_FLOAT_EQ(YYPgXToGraphics(0), 90);
    // Units never touch z, so the start values give no z error.
    reports.clear();
    IPgUnits(-5, -5, 5, 5);
    EXPECT_EQ(reports, "");

    IPgArea(0.2f, 0.1f, 1.5f, 0.8f);
    EXPECT_EQ(PgState.areaX1, 0.2f);
    EXPECT_EQ(PgState.areaX2, 0.9f);
    EXPECT_EQ(PgState.areaY2, 0.8f);

    IPgAxisDecimals(12);
    EXPECT_EQ(PgState.decimals, 9);
    IPgAxisDecimals(-1);
    EXPECT_EQ(PgState.decimals, -1);

    const float values[] = {3, 1, 2};
    IPgXTickValues(values, 3);
    EXPECT_EQ(PgState.tickValues(1), (std::vector<float>{1, 2, 3}));
    IPgXTickValues(std::nullopt, 0);
    EXPECT_EQ(PgState.explicitCount(1), 0);
    EXPECT_EQ(PgState.tickValues(1).size(), 3u);
    // A count above the values passed copies only those.
    IPgYTickValues(std::span<const float>(values, 2), 50);
    EXPECT_EQ(PgState.tickValues(2), (std::vector<float>{1, 3}));

    for (const auto& [letters, on] : {std::pair{"p", 1}, {"G", 0}, {" ", 0}, {"xPy", 1}}) {
        IPgOptionLetter(letters);
        EXPECT_EQ(PgState.markerClip, on) << letters;
    }

    IPgXTickSize(-2);
    IPgYNumberGap(-1);
    IPgXNumberPos(3);
    IPgTitlePos(-1);
    EXPECT_EQ(PgState.tickSize(1), 0);
    EXPECT_EQ(PgState.yNumberGap, 0);
    EXPECT_EQ(PgState.xNumberPos, 1);
    EXPECT_EQ(PgState.titlePos, 0);
}

TEST_F(Presentation, PlotAreaMapsIntoTheGraphicsUnits) {
    float gx = 0, gy = 0;
    IPgToGraphics(0.5f, 0, gx, gy);
    EXPECT_FLOAT_EQ(gx, 50);
    EXPECT_FLOAT_EQ(gy, 10);
    IPgToGraphics(0, 1, gx, gy);
    EXPECT_FLOAT_EQ(gx, 10);
    EXPECT_FLOAT_EQ(gy, 90);
}

TEST_F(Presentation, TickScalesStepByOneTwoOrFiveTimesAPowerOfTen) {
    struct Case {
        float low, high, step, first;
        int count, exponent;
    };
    const Case cases[] = {
        {0, 10, 1, 0, 11, 1},       {0, 7, 1, 0, 8, 0},       {-2.5f, 2.5f, 0.5f, -2.5f, 11, 0},
        {0, 0.25f, 0.02f, 0, 13, -1}, {0, 100, 10, 0, 11, 2},   {0, 150, 20, 0, 8, 2},
        {0, 500, 50, 0, 11, 2},     {-2.3f, 2.3f, 0.5f, -2, 9, 0}, {0.03f, 1, 0.1f, 0.1f, 10, -1},
    };
    for (const Case& c : cases) {
        PgTickScheme s;
        YYPgTickScale(c.low, c.high, false, 1, 1, s);
        EXPECT_NEAR(s.step, c.step, 1e-6f) << c.low << ".." << c.high;
        EXPECT_NEAR(s.first, c.first, 1e-6f) << c.low << ".." << c.high;
        EXPECT_EQ(s.count, c.count) << c.low << ".." << c.high;
        EXPECT_EQ(s.exponent, c.exponent) << c.low << ".." << c.high;
    }
    // Categories: 5 over units 1..5 are numbered 1..5 at their centres; 30 are labelled every 5th.
    PgTickScheme s;
    YYPgTickScale(1, 5, true, 5, 1, s);
    EXPECT_EQ(s.count, 5);
    EXPECT_FLOAT_EQ(s.firstNumber, 1);
    EXPECT_FLOAT_EQ(s.numberStep, 1);
    EXPECT_FLOAT_EQ(s.first, 1.4f);
    YYPgTickScale(1, 30, true, 30, 1, s);
    EXPECT_EQ(s.count, 6);                     // (5 / 2 + 30) / 5
    EXPECT_FLOAT_EQ(s.firstNumber, 3);         // offset (29 - 25) / 2 categories
    EXPECT_FLOAT_EQ(s.numberStep, 5);
    EXPECT_EQ(s.exponent, 1);
}

TEST_F(Presentation, LettersChooseTicksAndNumbers) {
    // y from 0 to 10: eleven ticks and numbers left of the plot at device x 60.
    IPgUnits(0, 0, 1, 10);
    struct Case {
        const char* letters;
        std::size_t ticks, numbers;
        int direction;  // +1 ticks point out of the plot (left), -1 into it, 2 across
    };
    const Case cases[] = {{" ", 11, 11, 1}, {"NT", 11, 11, 1}, {"N", 0, 11, 0}, {"IB", 11, 0, -1}, {"T", 11, 0, 1},
                          {"b", 11, 0, 2},  {"xyz", 0, 0, 0}};
    for (const Case& c : cases) {
        ElementRecorder::clear();
        IPgYScale(c.letters);
        const auto l = lines();
        EXPECT_EQ(l.size(), c.ticks) << c.letters;
        EXPECT_EQ(texts().size(), c.numbers) << c.letters;
        if (l.empty()) continue;
        const float left = std::min(l[5][0], l[5][2]), right = std::max(l[5][0], l[5][2]);
        // Device cells are whole pixels: the axis at 59.99 lands on 59.
        const bool outside = right == 59 && left < 58, inside = left == 59 && right > 60, across = left < 58 && right > 60;
        EXPECT_TRUE(c.direction == 1 ? outside : c.direction == -1 ? inside : across) << c.letters;
    }
    // Numbers of y: right-aligned left of the axis; of x: centred below it.
    IGrTextAttributes(0);
    ElementRecorder::clear();
    IPgYScale("N");
    const auto numbers = recorded(22);
    ASSERT_FALSE(numbers.empty());
    EXPECT_LT(numbers[0].text.x, 60 - 5);
    EXPECT_EQ(TextState.alignment, 0);  // the caller's alignment comes back
}

TEST_F(Presentation, XTicksSitOnZeroOrTheEdgeAndNumbersStayBelow) {
    for (float low : {-10.0f, 2.0f}) {
        IPgUnits(0, low, 10, 10);
        ElementRecorder::clear();
        IPgXScale("NT");
        const auto l = lines();
        ASSERT_EQ(l.size(), 11u);
        // y = 0 of -10..10 lies in the middle of the plot (device 200); 2..10 ticks on the lower edge (40).
        const float axisY = low < 0 ? 200 : 40;
        for (const auto& t : l) EXPECT_NEAR(std::max(t[1], t[3]), axisY, 1) << low;
        for (const RecordedElement& e : recorded(22)) EXPECT_LT(e.text.y, 40) << low;
    }
    // A given position wins over zero.
    IPgUnits(0, -10, 10, 10);
    IPgXAxisValue(1, 5);
    ElementRecorder::clear();
    IPgXScale("T");
    EXPECT_NEAR(std::max(lines()[0][1], lines()[0][3]), 280, 1);
}

// The top X scale: side 2, its ticks on the upper edge or on zero, pointing down into the plot
// with "I", its numbers above the plot; a position given for side 2 wins over zero.
TEST_F(Presentation, TopXTicksSitOnZeroOrTheUpperEdgeAndNumbersStayAbove) {
    for (float low : {-10.0f, 2.0f}) {
        IPgUnits(0, low, 10, 10);
        ElementRecorder::clear();
        IPgXScaleTop("NI");
        const auto l = lines();
        ASSERT_EQ(l.size(), 11u);
        const float axisY = low < 0 ? 200 : 360;
        for (const auto& t : l) {
            EXPECT_NEAR(std::max(t[1], t[3]), axisY, 1) << low;
            EXPECT_LT(std::min(t[1], t[3]), axisY - 1) << low << ": inside, downwards";
        }
        ASSERT_EQ(recorded(22).size(), 11u);
        for (const RecordedElement& e : recorded(22)) EXPECT_GT(e.text.y, 360) << low;
    }
    IPgUnits(0, -10, 10, 10);
    IPgXAxisValue(2, 5);
    ElementRecorder::clear();
    IPgXScaleTop("T");
    EXPECT_NEAR(std::min(lines()[0][1], lines()[0][3]), 280, 1);
    EXPECT_GT(std::max(lines()[0][1], lines()[0][3]), 281) << "outside: upwards";
    EXPECT_TRUE(recorded(22).empty());
}

// The y numbers stand the gap (in tick lengths, 1/80 of the plot's width) left of the plot; a
// tilt of the ticks pushes them (1 - cos a) of that further.
TEST_F(Presentation, YNumbersStandOffByTheGapInTickLengths) {
    IPgUnits(0, 0, 10, 10);
    const float tick = 0.8f * 100 / 80;  // graphics units: the plot is 80 of the 100 across
    for (const auto& [tilt, gap] : {std::pair{0.0f, 1.5f * tick}, std::pair{60.0f, 1.5f * tick * 1.5f}}) {
        IPgYNumberAngle(tilt, 0);
        ElementRecorder::clear();
        IPgYScale("N");
        const auto t = recorded(22);
        ASSERT_FALSE(t.empty());
        EXPECT_NEAR(t[0].text.end1X, (10 - gap) * DeviceArea.width / 100, 0.01f) << tilt;  // right-aligned
    }
}

// Explicit ticks below the axis's low end are left out; grid lines stand at every value above it.
TEST_F(Presentation, ExplicitValuesAgainstTheLowEnd) {
    IPgUnits(0, 0, 10, 10);
    const float below[] = {-5e-6f, 5, 10}, above[] = {5e-6f, 5, 10};
    IPgXTickValues(below, 3);
    IPgXScale("T");
    EXPECT_EQ(lines().size(), 2u);
    IPgXTickValues(above, 3);
    ElementRecorder::clear();
    IPgXGridLines(0);
    EXPECT_EQ(lines().size(), 3u);
}

TEST_F(Presentation, NumbersAddedUpAroundZeroPrintZero) {
    IPgUnits(0, -1, 1, 1);
    IPgYScale("N");
    EXPECT_EQ(texts(), (std::vector<std::string>{"-1", "-.8", "-.6", "-.4", "-.2", "0", ".2", ".4", ".6", ".8", "1"}));
    // Categories of a type 1 graph over units 1..5 are numbered at their centres.
    IPgNewGraph(1, 1, 5);
    IPgUnits(1, 0, 5, 1);
    ElementRecorder::clear();
    IPgXScale("N");
    EXPECT_EQ(texts(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    // With one decimal asked for, 12 on an axis of tens keeps it; with none it is an integer.
    IPgUnits(0, 0, 1, 20);
    for (const auto& [decimals, twelve] : {std::pair{1, "12.0"}, {0, "12"}}) {
        IPgAxisDecimals(decimals);
        IPgYTickValues(std::vector<float>{12}, 1);
        ElementRecorder::clear();
        IPgYScale("N");
        EXPECT_EQ(texts(), (std::vector<std::string>{twelve}));
    }
}

TEST_F(Presentation, AxisNumberTexts) {
    struct Case {
        float value;
        int exponent, decimals;
        bool extra;
        const char* text;
    };
    const Case cases[] = {
        {0.25f, -1, -1, false, ".25"}, {-0.5f, -1, -1, false, "-.50"}, {12, 1, 1, false, "12.0"},
        {12, 1, 0, false, "12"},       {0, 3, -1, false, "0"},         {1.5e-6f, -6, -1, false, "1.5E-06"},
        {3, 1, -1, false, "3"},        {2.5f, 0, -1, true, "2.5"},        {40, 1, 2, false, "40.00"},
        {1e6f, 6, -1, false, "1.0E+06"},
    };
    for (const Case& c : cases) {
        PgState.decimals = c.decimals;
        int first = 0, last = 0;
        YYPgAxisNumberText(c.value, c.exponent, c.extra, first, last);
        ASSERT_GT(first, 0) << c.text;
        EXPECT_EQ(std::string(PgState.numberText.data() + first - 1, static_cast<std::size_t>(last - first + 1)), c.text);
    }
    // "0.0" is shown by its last character, the zero in the ninth place of "(F9.1)".
    PgState.decimals = 1;
    int first = 0, last = 0;
    YYPgAxisNumberText(0.04f, -2, false, first, last);
    EXPECT_EQ(first, 9);
    EXPECT_EQ(last, 9);
}

TEST_F(Presentation, LongXNumbersShrinkToTheirSpacingAndYNumbersKeepTheirSize) {
    IPgUnits(0, 0, 1e5f, 1e5f);
    IPgAxisDecimals(3);
    const float width = TextState.requestedWidth;
    // The caller's size comes back after the call; the size used shows in the text cells.
    IPgXScale("N");
    const auto x = recorded(22);
    ASSERT_FALSE(x.empty());
    EXPECT_EQ(TextState.requestedWidth, width);
    ElementRecorder::clear();
    IPgYScale("N");
    const auto y = recorded(22);
    ASSERT_FALSE(y.empty());
    EXPECT_LT(x[0].text.cellWidth, y[0].text.cellWidth);
    // "100000.000" in cells that fit 48 pixels of tick spacing.
    EXPECT_LE(x[0].text.cellWidth * 10, 48 + 10);
}

TEST_F(Presentation, GridLinesFollowTheTicksAndTheGraphType) {
    IPgUnits(0, 0, 10, 5);
    IGrLineType(2);
    IPgXGridLines(4);
    const auto l = lines();
    ASSERT_EQ(l.size(), 10u);  // 1..10: the low edge has the border
    for (const auto& t : l) {
        EXPECT_NEAR(std::min(t[1], t[3]), 40, 1);
        EXPECT_NEAR(std::max(t[1], t[3]), 360, 1);
    }
    EXPECT_EQ(GrState.lines.type, 2);
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen).find("24"), std::string::npos);

    for (const auto& [type, xLines, yLines] : {std::tuple{1, 0u, 10u}, {2, 10u, 0u}, {3, 0u, 0u}, {9, 0u, 0u}}) {
        IPgNewGraph(type, 1, 5);
        ElementRecorder::clear();
        IPgXGridLines(4);
        EXPECT_EQ(lines().size(), xLines) << type;
        ElementRecorder::clear();
        IPgYGridLines(4);
        EXPECT_EQ(lines().size(), yLines) << type;
    }
}

TEST_F(Presentation, BorderOutlinesThePlotAreaOrFillsItByTheFillStyle) {
    // The plot area 0.1..0.9 of a 600 x 400 drawable: x 60..540, y 40..360 (device, up).
    IPgBorder();
    const auto outline = recorded(32);
    ASSERT_EQ(outline.size(), 1u);
    const std::vector<float> xs{60, 540, 540, 60, 60}, ys{40, 40, 360, 360, 40};
    ASSERT_EQ(outline[0].x.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(outline[0].x[i], xs[i], 0.01f) << i;
        EXPECT_NEAR(outline[0].y[i], ys[i], 0.01f) << i;
    }
    // Solid: the area is filled (by triangles of the outline) and no outline is drawn.
    ElementRecorder::clear();
    IGrFillPattern(4);
    IPgBorder();
    EXPECT_TRUE(recorded(32).empty());
    EXPECT_EQ(recorded(11).size(), 2u);
    EXPECT_EQ(GrState.fill.style, 4);
}

TEST_F(Presentation, GraphSetUpLimitsAndResetStyles) {
    IPgNewGraph(12, 0, 3);
    EXPECT_EQ(PgState.type, 4);
    EXPECT_EQ(PgState.sets, 1);
    IPgNewGraph(4, 600, 3);
    EXPECT_EQ(PgState.sets, 500);

    IPgNewGraph(7, 101, 1, 0, 1);
    struct Case {
        int set, kind, symbol;
    };
    for (const Case& c : {Case{1, 3, 1}, {48, 3, 48}, {49, 2, 1}, {100, 2, 52}, {101, 3, 1}}) {
        EXPECT_EQ(PgState.set(c.set).styleB, c.kind) << c.set;
        EXPECT_EQ(PgState.set(c.set).styleA, c.symbol) << c.set;
        EXPECT_EQ(PgState.set(c.set).markerNumber, -1) << c.set;
    }
    // Default colours of the palette model: slots 32 and 64, then every next set moves on.
    EXPECT_EQ(PgState.set(1).colour1, 32);
    EXPECT_EQ(PgState.set(1).colour2, 64);
    EXPECT_EQ(PgState.set(2).colour1, 32 + 37);

    // Without a reset the styles stay.
    IPgStyle(3, 9);
    IPgNewGraph(7, 5, 1);
    EXPECT_EQ(PgState.set(3).styleA, 9);
    IPgMarker(1, 14);
    EXPECT_EQ(PgState.set(1).markerNumber, 14);
    EXPECT_EQ(PgState.set(1).markerSize, 0);
    IPgStyle(0, 1);
    IPgMarker(501, 1);  // out of range: nothing

    // The oblique mode tilts ticks and numbers; polar is refused beside a 3D frame.
    IPgNewGraph(8, 2, 4, 1 + 64, 1);
    EXPECT_TRUE(PgState.oblique);
    EXPECT_FALSE(PgState.polar);
    EXPECT_FLOAT_EQ(PgState.numberAngle(1), -45);
    EXPECT_FLOAT_EQ(PgState.xTitlePos, 0.6f);

    // Colour mode 3 resets the first two sets, also when the graph has only one.
    IPgStyle(2, 9, std::nullopt, std::nullopt, 7);
    IPgNewGraph(8, 1, 4, 16, 1);
    for (int set : {1, 2}) EXPECT_EQ(PgState.set(set).styleA, 4) << set;
    EXPECT_EQ(PgState.set(1).colour1, 31);
    EXPECT_EQ(PgState.set(2).colour1, 63);
}

// Each graph type chooses its reset styles (and the type or frame decides them, not the order of
// the checks); the values of set 2 are worked out by hand from the rules.
TEST_F(Presentation, ResetStylesByTypeAndTheRgbDefaultColours) {
    struct Case {
        int type, options, styleA, styleB, styleC, marker;
        float titlePos;
    };
    // Set 2 starts with style A, B and C all 9; a style left alone keeps its 9.
    const Case cases[] = {
        {1, 0, 4, 9, 9, -1, 0.5f},     // K1
        {4, 0, -1, 1, 0, 2, 0.5f},     // K2: A = -((k - 1) mod 7), marker k
        {5, 0, -1, 1, 0, 2, 0.5f},     // K2 without the frame
        {5, 1, 4, 9, 9, -1, 0.5f},     // K1 with the frame
        {6, 0, -1, 0, 0, -1, 0.5f},    // K4
        {7, 0, 2, 3, 9, -1, 0.5f},     // K5: shape k
        {7, 1, 3, 3, 1, 15, 0.5f},     // K6: marker k mod 14 + 13
        {8, 0, 0, 5, 9, -1, 0.5f},     // K8
        {8, 8, 4, 9, 9, -1, 0.5f},     // K1 by bit 3
        {9, 0, 0, 2, 9, -1, 0.75f},    // K7
        {10, 0, 4, 9, 9, -1, 0.5f},    // K1
        {11, 0, 4, 0, 9, -1, 0.5f},    // K9
        {4, 64, -1, 1, 0, 2, 0.65f},   // polar: the main title lower
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " options " << c.options);
        IPgStyle(2, 9, 9, 9, 9, 9);
        IPgMarker(2, -1);
        IPgNewGraph(c.type, 3, 4, c.options, 1);
        const PgSetStyle& s = PgState.set(2);
        EXPECT_EQ(s.styleA, c.styleA);
        EXPECT_EQ(s.styleB, c.styleB);
        EXPECT_EQ(s.styleC, c.styleC);
        EXPECT_EQ(s.markerNumber, c.marker);
        EXPECT_FLOAT_EQ(PgState.titlePos, c.titlePos);
    }
    // K7 sets colour 1 only: colour 2 keeps what it had.
    IPgStyle(2, 9, 9, 9, 9, 9);
    IPgNewGraph(9, 3, 4, 0, 1);
    EXPECT_EQ(PgState.set(2).colour1, 223);
    EXPECT_EQ(PgState.set(2).colour2, 9);

    // The RGB model: d = (256 - k) / 32 - 32 (k mod 4), g = 127 + 16 (k mod 9), b = 127 + 32 (k mod 5).
    IGrColourMode(24);
    IPgNewGraph(4, 4, 1, 0, 1);
    EXPECT_EQ(PgState.set(1).colour1, 198 + 256 * 143 + 65536 * 159);
    EXPECT_EQ(PgState.set(1).colour2, 57 + 256 * 143 + 65536 * 159);
    EXPECT_EQ(PgState.set(4).colour1, 230 + 256 * 191 + 65536 * 255);
    EXPECT_EQ(PgState.set(4).colour2, 25 + 256 * 191 + 65536 * 255);
    IPgNewGraph(8, 2, 4, 16, 1);  // K3 in RGB
    EXPECT_EQ(PgState.set(1).colour1, 255);
    EXPECT_EQ(PgState.set(2).colour1, 65535);
    IPgNewGraph(9, 1, 4, 0, 1);  // K7 in RGB
    EXPECT_EQ(PgState.set(1).colour1, 0);
    IGrColourMode(8);
}

TEST_F(Presentation, MarkersDrawTheSetsInTurn) {
    IPgNewGraph(7, 2, 3);
    IPgStyle(1, 4, 2);  // letters
    IPgStyle(2, 4, 2);
    IPgMarker(1, 27);
    IPgMarker(2, 26);
    const float x[] = {0.2f, 0.5f, 0.8f}, y[] = {0.5f, 0.5f, 0.5f};
    IPgPlotMarker(x, y);
    EXPECT_EQ(texts(), (std::vector<std::string>{"a", "a", "a"}));
    ElementRecorder::clear();
    IPgPlotMarker(x, y, 2);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Z", "Z"}));
    ElementRecorder::clear();
    IPgPlotMarker(x, y);
    EXPECT_TRUE(ElementRecorder::elements().empty());

    // Kind 1 writes the number; a number past the kind's limit gives the set's own number.
    IPgNewGraph(7, 3, 1);
    IPgStyle(1, 4, 1);
    IPgMarker(1, 123);
    IPgStyle(2, 4, 2);
    IPgMarker(2, 60);
    IPgStyle(3, 4, 7);  // no such kind: nothing
    for (int k = 0; k < 3; ++k) IPgPlotMarker(x, y);
    EXPECT_EQ(texts(), (std::vector<std::string>{"123", "B"}));

    // A graph of more values than the caller passes points draws the points it has.
    IPgNewGraph(7, 1, 5);
    IPgStyle(1, 4, 2);
    IPgMarker(1, 27);
    ElementRecorder::clear();
    IPgPlotMarker(x, y);
    EXPECT_EQ(texts(), (std::vector<std::string>{"a", "a", "a"}));

    // A colour mode draws nothing.
    IPgNewGraph(7, 1, 1, 4);
    ElementRecorder::clear();
    IPgPlotMarker(x, y);
    EXPECT_TRUE(ElementRecorder::elements().empty());
}

TEST_F(Presentation, MarkerShapesTakeStyleAOrTheSetNumber) {
    const float x[] = {0.5f}, y[] = {0.5f};
    float gx = 0, gy = 0;
    IPgToGraphics(0.5f, 0.5f, gx, gy);
    auto shape = [&](int type) {
        ElementRecorder::clear();
        IGrMarkerShape(gx, gy, type);
        return geometry();
    };
    const auto shape2 = shape(2), shape5 = shape(5);
    ASSERT_NE(shape2, shape5);
    struct Case {
        int number;
        const std::vector<float>& drawn;
    };
    // Set 2 with style A 5: number -1 takes style A; 60 is past the 48 shapes and takes the set's 2.
    for (const Case& c : {Case{-1, shape5}, {60, shape2}}) {
        IPgNewGraph(7, 2, 1);
        IPgStyle(2, 5, 3);
        IPgMarker(2, c.number, 0);
        IPgPlotMarker(x, y);
        ElementRecorder::clear();
        IPgPlotMarker(x, y);
        EXPECT_EQ(geometry(), c.drawn) << c.number;
    }
}

TEST_F(Presentation, SizedMarkersPutTheTextSizeAndFontBack) {
    const float x[] = {0.5f}, y[] = {0.5f};
    const std::string font = StrokeFont.name.trimmed();
    const TextStateType before = TextState;
    // Kind 2 letters and kind 4 symbol characters of size 3, then kind 3 shapes of size 10.
    IPgNewGraph(7, 3, 1);
    IPgStyle(1, 4, 2);
    IPgMarker(1, 1, 3);
    IPgStyle(2, 4, 4);
    IPgMarker(2, -1, 3);
    IPgStyle(3, 4, 3);
    IPgMarker(3, 14, 10);
    float cellWidth = 0, cellHeight = 0, ratio = 0;
    ElementRecorder::answer([&](ElementRecorder::Channel, int element) {
        if (element == 22) cellWidth = TextState.charWidth, cellHeight = TextState.charHeight, ratio = TextState.sizeRatio;
    });
    IPgPlotMarker(x, y);
    EXPECT_FLOAT_EQ(cellWidth, 0.03f);
    // The ratio mode is on: the letter's height follows its width by the font's ratio on the 3:2
    // area, in place of the square cell asked for.
    EXPECT_GT(ratio, 1.5f);
    EXPECT_NEAR(cellHeight, ratio * 0.03f * 1.5f, 1e-5);
    ElementRecorder::clear();
    IPgPlotMarker(x, y);
    EXPECT_FALSE(recorded(2).empty() && recorded(32).empty() && recorded(15).empty());  // stroked
    EXPECT_EQ(StrokeFont.name.trimmed(), font);
    ElementRecorder::clear();
    IPgPlotMarker(x, y);
    const auto drawn = geometry();
    ElementRecorder::clear();
    IGrMarkerShape(50, 50, 14, 10, 10 * 1.5f);  // 10 % of the units across, square on the 3:2 area
    EXPECT_EQ(geometry(), drawn);

    EXPECT_EQ(TextState.charWidth, before.charWidth);
    EXPECT_EQ(TextState.charHeight, before.charHeight);
    EXPECT_EQ(TextState.requestedWidth, before.requestedWidth);
    EXPECT_EQ(TextState.sizeMode, before.sizeMode);
    EXPECT_EQ(TextState.strokeOn, before.strokeOn);
    EXPECT_EQ(TextState.alignment, before.alignment);
    EXPECT_EQ(GrState.lines.type, 0);
}

TEST_F(Presentation, ClippedMarkersDrawInThePlotAreaAndPutTheAreaBack) {
    IPgNewGraph(7, 1, 2);
    IPgStyle(1, 1, 3);
    IPgOptionLetter("P");
    IPgArea(0.1f, 0.2f, 0.9f, 0.8f);
    const GrAreaGroup before = GrState.area;
    std::vector<DeviceAreaType> seen;
    std::vector<std::array<float, 4>> plotSeen;
    ElementRecorder::answer([&](ElementRecorder::Channel, int element) {
        if (element == 2 || element == 32 || element == 15) {
            seen.push_back(DeviceArea);
            plotSeen.push_back({PgState.areaX1, PgState.areaY1, PgState.areaX2, PgState.areaY2});
        }
    });
    const float x[] = {0.5f, 5.0f}, y[] = {0.5f, 0.5f};  // the second far right of the plot
    IPgPlotMarker(x, y);
    ASSERT_FALSE(seen.empty());
    EXPECT_FLOAT_EQ(seen[0].left, 60);
    EXPECT_FLOAT_EQ(seen[0].right, 540);
    EXPECT_FLOAT_EQ(seen[0].bottom, 80);
    EXPECT_FLOAT_EQ(seen[0].top, 320);
    EXPECT_EQ(plotSeen[0], (std::array<float, 4>{0, 0, 1, 1}));
    for (const auto& r : lines()) EXPECT_LE(std::max(r[0], r[2]), 541);
    EXPECT_EQ(GrState.area.x1, before.x1);
    EXPECT_EQ(GrState.area.xmax, before.xmax);
    EXPECT_EQ(GrState.area.width, before.width);
    EXPECT_EQ(PgState.areaY1, 0.2f);
    EXPECT_EQ(PgState.areaX2, 0.9f);
    EXPECT_FLOAT_EQ(DeviceArea.right, 599.99f);
}

TEST_F(Presentation, TitlesPlaceAndTurnTheirText) {
    IGrTextAttributes(0, 30);
    // The y title: "C9" turned by 90 degrees, "R" by 270, no letters stacked; centred on the plot.
    struct Case {
        const char* letters;
        float angle;
        int direction;
    };
    for (const Case& c : {Case{"C9", 90, 0}, {"R", 270, 0}, {"", 0, 1}}) {
        float angle = -1;
        int direction = -1;
        ElementRecorder::answer([&](ElementRecorder::Channel, int element) {
            if (element == 22) angle = TextState.userAngle, direction = TextState.direction;
        });
        IPgYTitle("Z Axis (m)", c.letters);
        EXPECT_EQ(angle, c.angle) << c.letters;
        EXPECT_EQ(direction, c.direction) << c.letters;
        EXPECT_EQ(TextState.userAngle, 30) << c.letters;
        EXPECT_EQ(TextState.direction, 0) << c.letters;
    }
    ElementRecorder::answer(nullptr);
    ElementRecorder::clear();
    IPgTitle("   ");
    EXPECT_TRUE(recorded(22).empty());

    // A long x title shrinks to the plot's width; a short one keeps the size.
    IGrTextAttributes(1, 0);
    const float width = TextState.charWidth;
    IPgXTitle("Short");
    EXPECT_FLOAT_EQ(recorded(22).back().text.cellWidth, std::floor(width * 600));
    ElementRecorder::clear();
    IPgXTitle(std::string(200, 'W'));
    EXPECT_LE(recorded(22).back().text.cellWidth * 200, 480 + 200);
    EXPECT_EQ(TextState.charWidth, width);
    // Placed at the fraction of the margin below the plot: 0.3 of 40 pixels from the bottom.
    EXPECT_NEAR(recorded(22).back().text.y, 12, 1);
}

// The letters place a title along the plot: "L" and "R" at its left and right edge, "T" and "B"
// at the top and bottom of the y title, whose alignment follows its turn. The main title sits at
// its fraction of the margin above the plot, never closer to the edge than half a character.
TEST_F(Presentation, TitleLettersAlignAlongThePlotAndTheMainTitleStaysInside) {
    IGrTextAttributes(1, 0);
    int alignment = -1;
    ElementRecorder::answer([&](ElementRecorder::Channel, int element) {
        if (element == 22) alignment = TextState.alignment;
    });
    struct Case {
        int axis;
        const char* letters;
        int alignment;  // 0 start, 1 middle, 2 end
    };
    const Case cases[] = {{0, "L", 0}, {0, "R", 2}, {0, "C", 1}, {1, "l", 0},  {2, "T9", 2},
                          {2, "B9", 0}, {2, "TR", 0}, {2, "BR", 2}, {2, "T", 0}, {2, "B", 2}};
    for (const Case& c : cases) {
        alignment = -1;
        if (c.axis == 0) IPgTitle("Pile Group Layout", c.letters);
        else if (c.axis == 1) IPgXTitle("X Axis (m)", c.letters);
        else IPgYTitle("Z Axis (m)", c.letters);
        EXPECT_EQ(alignment, c.alignment) << c.axis << " " << c.letters;
    }
    ElementRecorder::answer(nullptr);
    EXPECT_EQ(TextState.alignment, 1);

    // The plot's top edge at 360 of 400 pixels: position 0.5 leaves 0.5 of the 40-pixel margin.
    ElementRecorder::clear();
    IPgTitle("Pile Group Layout", "L");
    EXPECT_NEAR(recorded(22).back().text.x, 60, 1);
    EXPECT_NEAR(recorded(22).back().text.y, 380, 1);
    // Position 1 would put it on the edge: half a character (of 400 / 30 pixels) stays inside.
    IPgTitlePos(1);
    IPgTitle("Pile Group Layout");
    EXPECT_NEAR(recorded(22).back().text.y, 400 - 400.0f / 60, 1);
}

TEST_F(Presentation, TextSizeLimitsNeverEnlarge) {
    YYGrTextSize(0.02f, 0.05f);
    YYPgLimitTextSize(0.04f, 0);
    YYPgLimitTextSize(0.06f, 1);
    EXPECT_FLOAT_EQ(TextState.charWidth, 0.02f);
    EXPECT_FLOAT_EQ(TextState.charHeight, 0.05f);
    YYPgLimitTextSize(0.01f, 0);
    EXPECT_FLOAT_EQ(TextState.charWidth, 0.01f);
    EXPECT_FLOAT_EQ(TextState.charHeight, 0.025f);
    YYPgFitTextSize(0.02f, 0.005f);  // the height decides
    EXPECT_FLOAT_EQ(TextState.charWidth, 0.002f);
    EXPECT_FLOAT_EQ(TextState.charHeight, 0.005f);
}

TEST_F(Presentation, PolarFrameIsRoundOnTheDevice) {
    float cx = 0, cy = 0, r = 0, rk = 0;
    YYPgPolarFrame(cx, cy, r, rk);
    EXPECT_FLOAT_EQ(cx, 50);
    EXPECT_FLOAT_EQ(cy, 50);
    // 480 x 320 pixels of plot: the circle's radius is 160 pixels both ways.
    EXPECT_NEAR(r * 6, 160, 0.01f);
    EXPECT_NEAR(rk * 4, 160, 0.01f);
    float x = 0, y = 0;
    YYPgPolarToGraphics(90, 0.5f, x, y);
    EXPECT_NEAR(x, 50, 1e-4f);
    EXPECT_NEAR(y, 50 + 0.5f * rk, 1e-4f);
}

TEST_F(Presentation, PolarScalesAndCirclesAreRoundOnEachOutput) {
    IPgNewGraph(7, 1, 2, 64);
    ASSERT_TRUE(PgState.polar);
    IPgYScale("N");
    EXPECT_EQ(texts(), (std::vector<std::string>{".2", ".4", ".6", ".8", "1"}));
    ElementRecorder::clear();
    IPgXScale("N");
    EXPECT_EQ(texts().size(), 12u);
    EXPECT_EQ(texts()[1], "30");
    // The angular ticks point out of the circle also with "I": at 0 degrees away from the centre.
    ElementRecorder::clear();
    IPgXScale("I");
    const auto ticks = lines();
    ASSERT_EQ(ticks.size(), 12u);
    EXPECT_GT(ticks[0][2], ticks[0][0] + 1);
    EXPECT_NEAR(ticks[0][3], ticks[0][1], 0.5f);

    // Circles at 0.4 .. 1.0 of the radius, once for the screen and once for a square hardcopy page.
    GraphicsState.hardcopyOpenCount = 1;
    GrState.hardcopy.aspect = 1;
    ElementRecorder::clear();
    IPgYGridLines(0);
    for (const auto channel : {ElementRecorder::Screen, ElementRecorder::Hardcopy}) {
        const auto circles = recorded(32, channel);
        ASSERT_EQ(circles.size(), 4u) << channel;
        const auto& c = circles.back().x.empty() ? circles.front() : circles.back();
        const auto [x0, x1] = std::minmax_element(c.x.begin(), c.x.end());
        const auto [y0, y1] = std::minmax_element(c.y.begin(), c.y.end());
        // 160 pixels of radius on the 3:2 screen; for the square page the radius is 40 units both
        // ways, which the screen's pixels show as 240 by 160.
        EXPECT_NEAR(*x1 - *x0, channel == ElementRecorder::Screen ? 320 : 480, 2) << channel;
        EXPECT_NEAR(*y1 - *y0, 320, 2) << channel;
    }
    GraphicsState.hardcopyOpenCount = 0;
}

TEST_F(Presentation, ObliqueScaleRunsAlongTheBoxsFrontEdge) {
    IPgNewGraph(8, 2, 5, 1, 1);
    float o[7];
    YYPgObliqueLayout(o[0], o[1], o[2], o[3], o[4], o[5], o[6]);
    IPgXScale("T");
    const auto l = lines();
    ASSERT_EQ(l.size(), 6u);  // 0 to 1 in steps of 0.2
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    IPgToGraphics(o[5], o[6], x0, y0);
    IPgToGraphics(o[5] + 4 * o[0], o[6] + 4 * o[3], x1, y1);
    EXPECT_NEAR(l.front()[0], x0 * 6, 1);
    EXPECT_NEAR(l.front()[1], y0 * 4, 1);
    EXPECT_NEAR(l.back()[0], x1 * 6, 1);
    EXPECT_NEAR(l.back()[1], y1 * 4, 1);
}

// Units 0..1: the oblique scale ticks every 0.2, and each wall line starts at a tick (none at the
// low end, which the box's edge draws).
TEST_F(Presentation, ObliqueGridLinesStartAtTheScalesTicks) {
    IPgNewGraph(8, 2, 5, 1, 1);
    IPgXScale("T");
    const auto ticks = lines();
    ASSERT_EQ(ticks.size(), 6u);
    ElementRecorder::clear();
    IPgXGridLines(0);
    const auto grid = lines();
    ASSERT_EQ(grid.size(), 2 * (ticks.size() - 1));  // across the floor, then up the wall
    for (std::size_t i = 0; i + 1 < ticks.size(); ++i) {
        EXPECT_NEAR(grid[2 * i][0], ticks[i + 1][0], 1) << i;
        EXPECT_NEAR(grid[2 * i][1], ticks[i + 1][1], 1) << i;
    }
}

TEST_F(Presentation, ObliqueLayoutCentresTheBox) {
    IPgNewGraph(8, 2, 5, 1, 1);
    float o[7];
    YYPgObliqueLayout(o[0], o[1], o[2], o[3], o[4], o[5], o[6]);
    // Units 0..1, n = 5, m = 2: dx = 0.5 x 1.4142 x 0.70710677 / 4, f = 0.5 x 0.70710677 x 1.4142.
    EXPECT_NEAR(o[0], 0.125f, 1e-4f);
    EXPECT_NEAR(o[1], 0.5f, 1e-4f);
    EXPECT_NEAR(o[4], 0.5f, 1e-6f);
    EXPECT_NEAR(o[5], (1 - 0.5f - 0.5f) * 0.5f, 1e-4f);  // w1 + w2 = 1 fills the range
}

// A graph of one value has no interval along x (n - 1 = 0): one interval stands in, so the box
// keeps its place and its scale draws. By hand, units 0..1, m = 2: dx = 0.5 x 1.4142 x 0.70710677
// / 1 = 0.5 and f = 0.5, w1 + w2 = 1 fills the range.
TEST_F(Presentation, ObliqueLayoutOfOneValueStaysFinite) {
    IPgNewGraph(7, 1, 1, 1, 1);
    float o[7];
    YYPgObliqueLayout(o[0], o[1], o[2], o[3], o[4], o[5], o[6]);
    for (float v : o) EXPECT_TRUE(std::isfinite(v)) << v;
    EXPECT_NEAR(o[0], 0.5f, 1e-4f);
    EXPECT_NEAR(o[5], 0, 1e-4f);
    IPgXScale("T");
    EXPECT_FALSE(lines().empty());
}

TEST_F(Presentation, LayoutPlanDrawsIntoPixels) {
    useBackEnd();
    int n = 0;
    WBitmapCreate(n, 400, 300, 0xFFFFFF);
    IGrSelect(DrawableBitmap, n);
    IGrUnits(0, 0, 1, 1);
    const float x[] = {-1.5f, 1.5f, -1.5f, 1.5f, 0}, z[] = {-1.5f, -1.5f, 1.5f, 1.5f, 0};
    fixture::drawLayoutPlan(x, z, -3, 3, -3, 3, true);
    const plat::Surface& s = *CurrentDrawable.context;
    auto px = [&](float fx, float fy) {  // fractions of the bitmap, y up
        return s.pixel(static_cast<int>(fx * 399), static_cast<int>((1 - fy) * 299));
    };
    // The plot spans 0.12..0.95 by 0.15..0.9; each unit is 0.83 / 6 of the width across.
    EXPECT_EQ(px(0.12f, 0.5f), 0x000000);                            // border
    const float unitX = 0.83f / 6, unitY = 0.75f / 6;
    const float gridX = 0.12f + 2 * unitX, gridY = 0.15f + 5 * unitY;  // x = -1 and z = 2
    int grey = 0;
    for (int dy = -3; dy <= 3; ++dy) grey += s.pixel(static_cast<int>(gridX * 399), static_cast<int>((1 - 0.3f) * 299) + dy) == 0xBFBFBF;
    for (int dx = -3; dx <= 3; ++dx) grey += s.pixel(static_cast<int>(0.6f * 399) + dx, static_cast<int>((1 - gridY) * 299)) == 0xBFBFBF;
    EXPECT_GT(grey, 2);
    // A marker of shape 14 in grey 173 over each pile.
    auto inkNear = [&](float fx, float fy, int colour) {
        int found = 0;
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -6; dx <= 6; ++dx)
                found += s.pixel(static_cast<int>(fx * 399) + dx, static_cast<int>((1 - fy) * 299) + dy) == colour;
        return found;
    };
    EXPECT_GT(inkNear(0.12f + 1.5f * unitX, 0.15f + 1.5f * unitY, 0xADADAD), 3);
    EXPECT_GT(inkNear(0.12f + 3 * unitX, 0.15f + 3 * unitY, 0xADADAD), 3);
    // Text ink: the title in the top margin and the x title in the bottom one.
    int titleInk = 0, xTitleInk = 0;
    for (int yy = 0; yy < 30; ++yy)
        for (int xx = 100; xx < 300; ++xx) titleInk += s.pixel(xx, yy) == 0;
    for (int yy = 280; yy < 300; ++yy)
        for (int xx = 150; xx < 300; ++xx) xTitleInk += s.pixel(xx, yy) == 0;
    EXPECT_GT(titleInk, 20);
    EXPECT_GT(xTitleInk, 20);
    WBitmapDestroy(n);
}

}  // namespace
