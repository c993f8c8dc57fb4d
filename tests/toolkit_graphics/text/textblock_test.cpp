// Text blocks through the element recorder: breaks at blanks, long words cut, line ends,
// the stop at the rectangle's bottom, shrinking to fit, justification and quarter-turn angles.
#include <gtest/gtest.h>

#include <string>

#include "tests/toolkit_graphics/graphicsfixture.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics/text/igrtextblock.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textstate.h"

namespace {

// User units equal to device units on the 600 x 400 window; device fonts in fixed pitch with
// cells of 10 x 20 pixels, so a rectangle 40 wide holds four characters.
class TextBlock : public Graphics {
protected:
    void SetUp() override {
        Graphics::SetUp();
        textInPixels(10, 20);
    }
    struct Line {
        std::string text;
        float x, y;
    };
    static std::vector<Line> lines() {
        std::vector<Line> out;
        for (const RecordedElement& e : recorded(22)) out.push_back({e.text.text, e.text.x, e.text.y});
        return out;
    }
};

TEST_F(TextBlock, BreaksAtBlanksAndCutsLongWords) {
    // "ab" + blank + one letter fit: the break comes after "ab" and the blank is skipped.
    IGrTextBlock(100, 100, 140, 300, "ab cd");
    auto got = lines();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].text, "ab");
    EXPECT_EQ(got[1].text, "cd");
    EXPECT_NEAR(got[0].x, 100, 1e-3);
    EXPECT_NEAR(got[0].y, 290, 1e-3);  // half a line step below the top edge
    EXPECT_NEAR(got[1].y, 270, 1e-3);
    EXPECT_EQ(WInfoGraphics(16), 6);

    ElementRecorder::clear();
    IGrTextBlock(100, 100, 130, 300, "abcdefgh");
    got = lines();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].text, "abc");
    EXPECT_EQ(got[1].text, "def");
    EXPECT_EQ(got[2].text, "gh");

    // A blank that starts a line after a line end is where that line breaks when the line is too
    // long: an empty line, then the words without the blank.
    ElementRecorder::clear();
    IGrTextBlock(100, 100, 140, 300, "ab\n cdefgh");
    got = lines();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].text, "ab");
    EXPECT_EQ(got[1].text, "cdef");
    EXPECT_NEAR(got[1].y, 250, 1e-3);  // below the empty line's step
    EXPECT_EQ(got[2].text, "gh");

    // Blanks at the start of the text are skipped like those after a break.
    ElementRecorder::clear();
    IGrTextBlock(100, 100, 140, 300, "  ab");
    got = lines();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].text, "ab");
    EXPECT_NEAR(got[0].x, 100, 1e-3);
}

TEST_F(TextBlock, LineEndsPairAndRepeat) {
    IGrTextBlock(100, 100, 300, 300, "a\r\nb");
    auto got = lines();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].text, "b");
    EXPECT_NEAR(got[1].y, 270, 1e-3);

    ElementRecorder::clear();
    IGrTextBlock(100, 100, 300, 300, "a\n\nb");
    got = lines();
    ASSERT_EQ(got.size(), 2u);  // the empty line draws nothing but takes its step
    EXPECT_EQ(got[1].text, "b");
    EXPECT_NEAR(got[1].y, 250, 1e-3);
    EXPECT_EQ(WInfoGraphics(16), 5);
}

TEST_F(TextBlock, StopsAtTheBottomUnlessEveryLineIsAsked) {
    // Room for two lines of 20: the blank the second line broke at is the first character not
    // placed.
    const std::string text = "one two three four";
    IGrTextBlock(100, 255, 140, 300, text);
    EXPECT_EQ(lines().size(), 2u);
    EXPECT_EQ(WInfoGraphics(16), static_cast<int>(text.find(" three")) + 1);
    EXPECT_EQ(WInfoGraphics(17), 0);

    ElementRecorder::clear();
    IGrTextBlock(100, 255, 140, 300, text, std::nullopt, 2);
    EXPECT_EQ(lines().size(), 5u);  // "three" is cut: "thre", "e"
    EXPECT_EQ(WInfoGraphics(16), static_cast<int>(text.size()) + 1);

    // Lower than a line: nothing; a blank text places nothing either.
    ElementRecorder::clear();
    IGrTextBlock(100, 285, 140, 300, text);
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(WInfoGraphics(16), 1);
    IGrTextBlock(100, 100, 140, 300, "     ", std::nullopt, std::nullopt, 5);
    EXPECT_EQ(WInfoGraphics(16), 1);
}

TEST_F(TextBlock, ShrinksToFitAndJustifiesFullLines) {
    const std::string text =
        "Piles of the group are placed on a grid and loaded through a rigid cap; each pile carries its "
        "share of the axial, lateral and moment loads.";
    IGrTextBlock(100, 200, 300, 300, text, std::nullopt, 1 + 4);
    EXPECT_EQ(WInfoGraphics(16), static_cast<int>(text.size()) + 1);
    // The size went back to the one asked for.
    EXPECT_NEAR(TextState.charWidth * DeviceArea.width, 10, 1e-3);
    EXPECT_NEAR(TextState.requestedHeight * DeviceArea.height, 20, 1e-3);
    const int tries = static_cast<int>(recorded(21).size());
    EXPECT_LE(tries, 32);
    EXPECT_GT(tries, 2);

    // Every full line reaches the right edge: its last word ends there; the last line does not.
    const auto got = recorded(22);
    ASSERT_GT(got.size(), 4u);
    float lastLineY = got.back().text.y;
    bool fullLineSeen = false;
    for (std::size_t i = 0; i + 1 < got.size(); ++i) {
        const auto& e = got[i].text;
        const bool endsLine = got[i + 1].text.y < e.y - 1e-3;
        if (!endsLine || e.y == lastLineY) continue;
        std::string word = e.text;
        while (!word.empty() && word.back() == ' ') word.pop_back();
        const float cell = static_cast<float>(e.end1X - e.x) / static_cast<float>(e.text.size());
        EXPECT_NEAR(e.x + cell * static_cast<float>(word.size()), 300, cell * 1.01) << e.text;
        fullLineSeen = true;
    }
    EXPECT_TRUE(fullLineSeen);
    EXPECT_EQ(TextState.alignment, 0);
}

TEST_F(TextBlock, QuarterTurnsAndTheAngleComesBack) {
    IGrTextAttributes(std::nullopt, 100.0f);
    ElementRecorder::clear();
    IGrTextBlock(100, 100, 300, 140, "ab cd");
    // Laid out at 90 degrees: reading up from y1 = 100, lines from the x1 edge rightwards.
    const auto got = lines();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NEAR(got[0].x, 110, 1e-2);
    EXPECT_NEAR(got[0].y, 100, 1e-2);
    EXPECT_NEAR(got[1].x, 130, 1e-2);
    EXPECT_FLOAT_EQ(TextState.userAngle, 100);
    EXPECT_EQ(TextState.direction, 0);

    // User y units half as fine as x: lines still step one character height (20 pixels) across
    // and break at the characters' width (10 pixels) along the reading direction.
    IGrUnits(0, 0, DeviceArea.width, DeviceArea.height / 2);
    ElementRecorder::clear();
    IGrTextBlock(100, 50, 300, 70, "ab cd");
    const auto half = lines();
    ASSERT_EQ(half.size(), 2u);
    EXPECT_EQ(half[0].text, "ab");
    EXPECT_NEAR(half[0].x, 110, 1e-2);
    EXPECT_NEAR(half[1].x, 130, 1e-2);
}

TEST_F(TextBlock, BoxesUnderEachLineInTheBackgroundColour) {
    WGrTextFont(std::nullopt, 8);
    IGrTextBlock(100, 100, 300, 300, "ab\ncd");
    const auto boxes = recorded(15);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NEAR(boxes[0].x[0], 100, 1e-2);
    EXPECT_NEAR(boxes[0].x[1], 120, 1e-2);
    EXPECT_NEAR(boxes[0].y[0], 300, 1e-2);
    EXPECT_NEAR(boxes[0].y[2], 280, 1e-2);
    EXPECT_EQ(WInfoGraphics(11), 8);  // the style comes back
}

}  // namespace
