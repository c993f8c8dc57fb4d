// Text output through the element recorder: placement and the current point, clipping by
// characters, numbers as text, stroke glyphs inside their cells, blanks, the stroke fallback of
// an output, underlines and boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/drawing/canvas.h"
#include "platform/drawing/surface.h"
#include "tests/toolkit_graphics/graphicsfixture.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/strokefonts/strokefont.h"
#include "toolkit/graphics/strokefonts/strokefonttables.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textout.h"
#include "toolkit/graphics/text/textstate.h"

namespace {

// User units equal to device units (less the 0.01 of the drawable's upper bound) on the 600 x 400
// window; cells of 8 x 16 pixels.
class TextOut : public Graphics {
protected:
    void SetUp() override {
        Graphics::SetUp();
        textInPixels(8, 16);
    }
    static std::vector<RecordedElement> texts() { return recorded(22); }
    // Every point the stroke text drew, from lines, polylines and filled polygons.
    static std::vector<std::pair<float, float>> ink() {
        std::vector<std::pair<float, float>> points;
        for (const RecordedElement& e : ElementRecorder::elements()) {
            if (e.channel != ElementRecorder::Screen) continue;
            if (e.code == 2) {
                points.emplace_back(e.cells.fx[0], e.cells.fy[0]);
                points.emplace_back(e.cells.fx[1], e.cells.fy[1]);
            } else if (e.code == 15 || e.code == 32) {
                for (std::size_t i = 0; i < e.x.size(); ++i) points.emplace_back(e.x[i], e.y[i]);
            }
        }
        return points;
    }
};

TEST_F(TextOut, AlignmentPlacesTheTextAndTheCurrentPointFollows) {
    struct Case {
        int alignment;
        float startX, pointX;
    };
    // "ABC" is 24 pixels long; the point lands one cell past the end for alignments 1 and 2.
    const Case cases[] = {{0, 300, 324}, {1, 288, 316}, {2, 276, 308}};
    for (const Case& c : cases) {
        ElementRecorder::clear();
        IGrTextAttributes(c.alignment);
        IGrTextOut(300, 200, "ABC");
        const auto t = texts();
        ASSERT_EQ(t.size(), 1u);
        EXPECT_NEAR(t[0].text.x, c.startX, 1e-3) << c.alignment;
        EXPECT_NEAR(t[0].text.y, 200, 1e-3);
        EXPECT_NEAR(t[0].text.end1X, c.startX + 24, 1e-3);
        EXPECT_EQ(t[0].text.text, "ABC");
        EXPECT_EQ(t[0].text.count, 3);
        EXPECT_EQ(t[0].text.firstLast, 3);
        EXPECT_EQ(t[0].text.cellWidth, 8);
        EXPECT_EQ(t[0].text.cellHeight, 16);
        EXPECT_NEAR(GrState.area.pointX, c.pointX, 1e-3) << c.alignment;
        EXPECT_NEAR(GrState.area.pointY, 200, 1e-3);
    }
    // The current point is where an absent position starts; an empty text only moves it.
    IGrTextAttributes(0);
    IGrTextOut(std::nullopt, std::nullopt, "");
    EXPECT_NEAR(GrState.area.pointX, 308, 1e-3);
    ElementRecorder::clear();
    IGrTextOut(std::nullopt, std::nullopt, "D  ", 2);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].text.text, "D ");
    EXPECT_NEAR(texts()[0].text.x, 308, 1e-3);
    // One coordinate alone is not a position: the text starts at the current point.
    ElementRecorder::clear();
    IGrTextOut(50, std::nullopt, "E");
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_NEAR(texts()[0].text.x, 324, 1e-3);
    EXPECT_NEAR(texts()[0].text.y, 200, 1e-3);
}

TEST_F(TextOut, ProportionalTextPlacedByTheToolkitGoesCharacterByCharacter) {
    WGrTextFont(102, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 2);
    ASSERT_EQ(TextState.pitchState, 1);
    IGrTextOut(100, 200, "AiW");
    const auto t = texts();
    ASSERT_EQ(t.size(), 3u);
    // The text starts 0.14 of its first character in; each next one a character's width on. The
    // built-in widths: "A" 1.11, "i" 0.46 cells of 8 pixels.
    const float x[] = {100 + 0.14f * 1.11f * 8, 100 + 0.14f * 1.11f * 8 + 1.11f * 8, 100 + 0.14f * 1.11f * 8 + 1.57f * 8};
    const int flags[] = {1, 0, 2};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(t[i].text.text, std::string(1, "AiW"[i]));
        EXPECT_EQ(t[i].text.firstLast, flags[i]);
        EXPECT_NEAR(t[i].text.x, x[i], 1e-3);
    }
    // Its width in cells is the sum of the built-in widths: P 0.93, i 0.46, l 0.46, e 0.74.
    EXPECT_NEAR(YYGrTextWidth("Pile", 0, 4), 2.59, 1e-5);
}

// Text spaced by the device is as long as the output measures it: that places it, moves the
// current point and sizes the underline, which ends where the text ends when aligned to its end.
TEST_F(TextOut, DeviceSpacedTextIsAsLongAsTheOutputMeasuresIt) {
    float measured = 50;
    ElementRecorder::answer([&](ElementRecorder::Channel, int element) {
        if (element != 25) return;
        TextElement.measured = 1;
        TextElement.measuredWidth = measured;
    });
    WGrTextFont(102);  // "Arial", spaced by the device
    ASSERT_EQ(TextState.pitchState, 2);
    IGrTextAttributes(0);
    IGrTextOut(100, 200, "Pile");
    const float L = 50 * DeviceArea.width / 600;  // the measure in cells of the window's 600 pixels, times the cell
    EXPECT_NEAR(GrState.area.pointX, 100 + L, 2e-4);  // pixels of the window, not of its text frame
    // Aligned to its end: it starts L before the point, 0.14 of its "P" (0.93 cells) in; the
    // underline ends where the text ends, 0.14 of its "e" (0.74 cells) short of the point.
    WGrTextFont(std::nullopt, 4);
    IGrTextAttributes(2);
    ElementRecorder::clear();
    IGrTextOut(100, 200, "Pile");
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_NEAR(texts()[0].text.x, 100 - L + 0.14f * 0.93f * 8, 1e-3);
    const auto underline = recorded(2);
    ASSERT_EQ(underline.size(), 1u);
    EXPECT_NEAR(underline[0].cells.fx[1], 100 - 0.14f * 0.74f * 8, 1e-3);
    EXPECT_NEAR(underline[0].cells.fx[1] - underline[0].cells.fx[0], L, 1e-3);

    // Drawn for a hardcopy alone, the cell is the one in effect: a height-led size mode makes the
    // characters wider than asked, and the measured text is still as long as measured.
    YYGrInitState("h");
    GraphicsState.hardcopyOpenCount = 1;
    IGrArea(0, 0, 1, 1);
    IGrUnits(0, 0, DeviceArea.width, DeviceArea.height);
    WGrTextFont(102, std::nullopt, 4 / DeviceArea.width, 16 / DeviceArea.height);
    IGrTextOption(3, 2);
    ASSERT_GT(TextState.charWidth * DeviceArea.width, 8);
    IGrTextAttributes(1);
    measured = 60;
    ElementRecorder::clear();
    IGrTextOut(300, 200, "Pile");
    const auto sent = recorded(22, ElementRecorder::Hardcopy);
    ASSERT_EQ(sent.size(), 1u);
    const float w = TextState.charWidth * DeviceArea.width;
    EXPECT_NEAR(sent[0].text.x, 300 - 30 * DeviceArea.width / 600 + 0.14f * 0.93f * w, 1e-3);

    // With neither output open there is no pass: nothing is drawn and the current point stays.
    GraphicsState.hardcopyOpenCount = 0;
    const float x = GrState.area.pointX;
    ElementRecorder::clear();
    IGrTextOut(10, 10, "Pile");
    EXPECT_TRUE(ElementRecorder::elements().empty());
    EXPECT_EQ(GrState.area.pointX, x);
}

TEST_F(TextOut, StackedTextEndsAtTheColumnsEnd) {
    IGrTextAttributes(0, std::nullopt, 1);
    IGrTextOut(100, 300, "ABCD");
    const auto t = texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR(t[0].text.x, 100, 1e-3);
    EXPECT_NEAR(t[0].text.y, 300, 1e-3);
    EXPECT_NEAR(GrState.area.pointX, 100, 1e-3);
    EXPECT_NEAR(GrState.area.pointY, 300 - 4 * 16, 1e-3);
}

TEST_F(TextOut, CharactersLeavingTheClipWindowAreLeftOut) {
    IGrArea(0.1f, 0.1f, 0.9f, 0.9f);
    IGrUnits(0, 0, DeviceArea.width, DeviceArea.height);
    WGrTextFont(std::nullopt, std::nullopt, 8 / GrState.area.textAreaWidth, 16 / GrState.area.textAreaHeight);
    ElementRecorder::clear();
    IGrTextAttributes(0);
    // The first two characters start left of the area: the label is drawn from its third on.
    IGrTextOut(-12, 100, "abcdef");
    auto t = texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text.text, "cdef");
    float cx = 0, cy = 0;
    YYGrToDevice(4, 100, cx, cy);
    EXPECT_NEAR(t[0].text.x, cx, 1e-3);
    // Trailing characters past the right edge go too; a label wholly outside draws nothing.
    ElementRecorder::clear();
    IGrTextOut(DeviceArea.width - 20, 100, "abcdef");
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].text.text, "ab");
    ElementRecorder::clear();
    IGrTextOut(-100, 100, "abcdef");
    IGrTextOut(100, DeviceArea.height + 5, "abcdef");
    EXPECT_TRUE(texts().empty());
    // Half a cell above the top edge is out too.
    IGrTextOut(100, DeviceArea.height - 4, "abc");
    EXPECT_TRUE(texts().empty());
}

TEST_F(TextOut, NumbersAreJustifiedInTheirFields) {
    struct Case {
        int justification;
        const char* text;
    };
    for (const Case& c : {Case{2, "  7"}, Case{0, "7  "}, Case{1, " 7 "}}) {
        ElementRecorder::clear();
        IGrTextAttributes(std::nullopt, std::nullopt, std::nullopt, c.justification);
        IGrTextInteger(100, 100, 7, 3);
        ASSERT_EQ(texts().size(), 1u);
        EXPECT_EQ(texts()[0].text.text, c.text) << c.justification;
    }
    ElementRecorder::clear();
    IGrTextAttributes(0, std::nullopt, std::nullopt, 2);
    IGrTextInteger(100, 100, -42);
    EXPECT_EQ(texts()[0].text.text, "        -42");
    // The 15-character field of 1.5 is cut after its last digit, leading blanks kept.
    ElementRecorder::clear();
    IGrTextReal(100, 100, 1.5f);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].text.text, "     1.5000");
    EXPECT_EQ(texts()[0].text.count, 11);
    ElementRecorder::clear();
    IGrTextReal(100, 100, 2.25f, "(F6.3)");
    EXPECT_EQ(texts()[0].text.text, " 2.250");
}

TEST_F(TextOut, StrokeInkStaysInsideItsCells) {
    for (auto load : {+[] { YYFontStandard(); }, +[] { YYGrFontRomanLoad(); }, +[] { YYGrFontSwissLoad(); }}) {
        WGrTextFont(1);
        load();
        IGrTextAttributes(0);
        const std::string name = StrokeFont.name.trimmed();
        const std::string label = "AgWj|8";
        // Proportional slots take the built-in widths of the characters, in cells of 8 pixels.
        const float widths[] = {1.11f, 0.84f, 1.50f, 0.46f, 0.33f, 0.84f};
        for (std::size_t i = 0; i < label.size(); ++i) {
            ElementRecorder::clear();
            const float x = 100 + 8 * static_cast<float>(i);
            const float slot = 8 * (TextState.pitchState == 0 ? 1 : widths[i]);
            IGrTextOut(x, 200, label.substr(i, 1));
            const auto points = ink();
            ASSERT_FALSE(points.empty()) << name << " " << label[i];
            for (auto [px, py] : points) {
                EXPECT_GE(px, x - 0.01f) << name << " " << label[i];
                EXPECT_LE(px, x + slot + 0.01f) << name << " " << label[i];
                EXPECT_GE(py, 192 - 0.01f) << name << " " << label[i];
                EXPECT_LE(py, 208 + 0.01f) << name << " " << label[i];
            }
            // Outline fonts fill, line fonts draw lines.
            const bool filled = !recorded(15).empty();
            EXPECT_EQ(filled, !StrokeFont.lineFont) << name;
        }
    }
}

TEST_F(TextOut, StrokeTextDrawnToPixelsStaysInItsCells) {
    WGrTextFont(1);
    YYGrFontSwissLoad();
    WGrTextFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 1);  // one cell each
    WGrTextFont(std::nullopt, std::nullopt, 20 / DeviceArea.width, 40 / DeviceArea.height);
    IGrTextAttributes(0);
    IGrTextOut(100, 200, "Mg8");
    plat::Surface image(600, 400);
    {
        plat::Canvas canvas(image);
        canvas.setPen(plat::Pen{});
        canvas.setBrush(plat::Brush{plat::Brush::Style::Solid, 0});
        auto at = [](float x, float y) {
            return plat::Point{static_cast<int>(std::lround(x)), 399 - static_cast<int>(std::lround(y))};
        };
        for (const RecordedElement& e : ElementRecorder::elements()) {
            if (e.channel != ElementRecorder::Screen) continue;
            std::vector<plat::Point> points;
            for (std::size_t i = 0; i < e.x.size(); ++i) points.push_back(at(e.x[i], e.y[i]));
            if (e.code == 15) canvas.polygon(points);
            if (e.code == 32) canvas.polyline(points);
        }
    }
    // Each character has ink, and none lies outside the three cells (x 100..160, y 180..220).
    int inkPerCell[3] = {0, 0, 0};
    for (int row = 0; row < 400; ++row) {
        for (int col = 0; col < 600; ++col) {
            if (image.pixel(col, row) == 0xFFFFFF) continue;
            const int y = 399 - row;
            ASSERT_TRUE(col >= 100 && col <= 160 && y >= 180 && y <= 220) << col << "," << y;
            ++inkPerCell[std::min(2, (col - 100) / 20)];
        }
    }
    for (int n : inkPerCell) EXPECT_GT(n, 20);
}

// An italic stroke glyph leans about the foot of its design box, half a cell below the text's
// line: each point moves right by the slant times its height above that foot.
TEST_F(TextOut, ItalicStrokeGlyphsLeanAboutTheFootOfTheirBox) {
    WGrTextFont(1, 0);
    IGrTextAttributes(0);
    IGrTextOut(100, 200, "I");
    const auto upright = ink();
    ASSERT_FALSE(upright.empty());
    ElementRecorder::clear();
    WGrTextFont(std::nullopt, TextStyleBit::Italic);
    ASSERT_FLOAT_EQ(TextState.slant, 0.4663f);
    IGrTextOut(100, 200, "I");
    const auto italic = ink();
    ASSERT_EQ(italic.size(), upright.size());
    const float shear = 0.4663f * 8 / 16, foot = 200 - 16 / 2;
    for (std::size_t i = 0; i < upright.size(); ++i) {
        const auto [x, y] = upright[i];
        EXPECT_NEAR(italic[i].first, x + shear * (y - foot), 1e-3) << i;
        EXPECT_NEAR(italic[i].second, y, 1e-3) << i;
    }
}

TEST_F(TextOut, ControlAndUnassignedCodesAreBlankSlots) {
    WGrTextFont(1);
    IGrTextAttributes(0);
    IGrTextOut(100, 200, "A B");
    const auto reference = ink();
    for (const char* text : {"A\x01" "B", "A\x7f" "B", "A\x90" "B", "A\xa0" "B"}) {
        ElementRecorder::clear();
        IGrTextOut(100, 200, text);
        EXPECT_EQ(ink(), reference) << static_cast<int>(static_cast<unsigned char>(text[1]));
    }
    // 128 draws the glyph in position 127 in the 96-entry fonts, a blank in the others.
    YYFontStandard();
    ElementRecorder::clear();
    IGrTextOut(100, 200, "\x80");
    EXPECT_FALSE(ink().empty());
    YYFontSymbol();
    ElementRecorder::clear();
    IGrTextOut(100, 200, "\x80");
    EXPECT_TRUE(ink().empty());
}

TEST_F(TextOut, AnOutputThatCannotTurnTextGetsStrokesAndTheFontComesBack) {
    GraphicsState.hardcopyOpenCount = 1;
    HardcopyTextCaps.rotation = 1;
    HardcopyTextCaps.sizeLimit = -1;
    WGrTextFont(103);  // "Times New Roman": the roman family stands in
    IGrTextAttributes(0, 30.0f);
    ElementRecorder::clear();
    IGrTextOut(300, 200, "Pile 1");
    EXPECT_EQ(recorded(22, ElementRecorder::Screen).size(), 1u);
    EXPECT_TRUE(recorded(22, ElementRecorder::Hardcopy).empty());
    EXPECT_FALSE(recorded(15, ElementRecorder::Hardcopy).empty());
    EXPECT_TRUE(recorded(15, ElementRecorder::Screen).empty());
    EXPECT_EQ(StrokeFont.name.trimmed(), "standard.chr");
    EXPECT_EQ(TextState.strokeOn, 0);
    // Unturned, the driver draws it.
    ElementRecorder::clear();
    IGrTextAttributes(std::nullopt, 0.0f);
    IGrTextOut(300, 200, "Pile 1");
    const auto sent = recorded(22, ElementRecorder::Hardcopy);
    ASSERT_EQ(sent.size(), 1u);
    // The drivers read the text from the element cells.
    const ElementCellsType& c = sent[0].cells;
    EXPECT_EQ(c.text, "Pile 1");
    EXPECT_EQ(c.x[0], 6);
    EXPECT_EQ(c.x[1], 3);
    EXPECT_EQ(c.fx[0], sent[0].text.x);
    EXPECT_EQ(c.fy[0], sent[0].text.y);
    EXPECT_EQ(c.fx[2], sent[0].text.end2X);
    HardcopyTextCaps = DeviceTextCapsType{};
}

TEST_F(TextOut, UnderlineAndBoxGoWithTheText) {
    IGrTextAttributes(0);
    WGrTextFont(std::nullopt, 4);
    IGrTextOut(100, 200, "abcd");
    const auto lines = recorded(2);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].cells.fx[0], 100, 1e-3);
    EXPECT_NEAR(lines[0].cells.fx[1], 132, 1e-3);
    EXPECT_NEAR(lines[0].cells.fy[0], 200 - 0.45 * 16, 1e-3);

    // A proportional text's box is filled by the toolkit, in the background colour, first.
    WGrTextFont(1, 8);
    WGrTextFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 2);
    const GrColour current = GrState.colours.current;
    ElementRecorder::clear();
    IGrTextOut(100, 200, "ab");
    const auto boxes = recorded(15);
    ASSERT_FALSE(boxes.empty());
    const std::string codes = ElementRecorder::codes(ElementRecorder::Screen);
    EXPECT_EQ(codes.rfind("3 41 15 3", 0), 0u) << codes;
    EXPECT_NEAR(*std::min_element(boxes[0].y.begin(), boxes[0].y.end()), 192, 1e-3);
    EXPECT_NEAR(*std::max_element(boxes[0].y.begin(), boxes[0].y.end()), 208, 1e-3);
    EXPECT_EQ(GrState.colours.current.rgb, current.rgb);
}

}  // namespace
