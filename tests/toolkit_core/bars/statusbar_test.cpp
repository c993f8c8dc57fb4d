// Status bars: the parts' edges from their widths, texts and borders, right clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/drawing/widgetimage.h"
#include "platform/windows/userinput.h"
#include "tests/toolkit_core/toolkitfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/bars/statusbar.h"
#include "toolkit/core/windows/windowcloseall.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/core/windows/windowtable.h"

namespace {

// Opens a window with a status bar, drives it through the toolkit calls and reads the result back
// from the platform bar, its rendered image or the message queue. Each test starts with openWith,
// because the checks address window 0 and its bar. WindowOutStatusBar counts parts from 1 while
// the bar's own queries count from 0, so text written to part 2 is read as text(1). Layouts given
// with flags 1 take widths in pixels, and a width of -1 marks the part that stretches.
class StatusBars : public Toolkit {
protected:
    // Closing what is open first lets the new window take number 0, which bar() and clientOf(0)
    // rely on, even when a test opens several in turn.
    void openWith(int width) {
        WindowCloseAll();
        WindowOpen({.flags = 7 | FlagStatusBar, .width = width, .height = 300, .title = "Status"});
    }
    // Looked up anew on each call, since openWith replaces the window and a reference kept across
    // it would point to the old bar.
    static plat::StatusBar& bar() { return *statusBarOf(0); }
};

TEST_F(StatusBars, EdgesOfThePartsFromTheirWidths) {
    struct Case {
        const char* what;
        int clientWidth;
        std::vector<int> widths;
        // Without flags the widths are window units, converted one by one: 2250 gives 224 pixels
        // and 2500 gives 249, so the second edge is 473.
        std::optional<int> flags;
        int parts;
        // Right edges are running sums. With 600 pixels and widths 100, -1, 150 the stretch part
        // gets 600 - 250 = 350, so the edges are 100, 100 + 350 = 450 and 600.
        std::vector<int> edges;
    };
    const std::vector<Case> cases = {
        {"stretch between", 600, {100, -1, 150}, 1, 3, {100, 450, 600}},
        {"stretch first", 600, {-1, 100, 100}, 1, 3, {400, 500, 600}},
        {"no stretch part", 600, {100, 200}, 1, 2, {100, 300}},
        {"window units", 1000, {2250, 2500}, std::nullopt, 2, {224, 473}},
        {"two stretch parts: unchanged", 600, {-1, 50, -1}, 1, 3, {600}},
        {"no parts: unchanged", 600, {100}, 1, 0, {600}},
        {"more parts than widths", 600, {100, 200}, 1, 5, {100, 300}},
    };
    for (const Case& c : cases) {
        // A fresh bar for each case: one part as wide as the window, which is why the unchanged
        // cases expect the single edge 600.
        openWith(c.clientWidth);
        ASSERT_EQ(clientOf(0).width, c.clientWidth);
        WindowStatusBarLayout(c.parts, c.widths, {}, c.flags);
        // A layout that is not applied, with two stretch parts or no parts, reports no error
        // either.
        EXPECT_EQ(WInfoError(1), 0) << c.what;
        EXPECT_EQ(bar().rightEdges(), c.edges) << c.what;
    }
    std::vector<int> many(300, 2);
    WindowStatusBarLayout(300, many, {}, 1);
    EXPECT_EQ(bar().partCount(), 255);
    // Only 255 of the 300 parts are kept, each 2 pixels wide: 255 * 2 = 510.
    EXPECT_EQ(bar().rightEdges().back(), 510);
    // A second stretch part past the 255th still leaves the bar as it was.
    many[10] = -1;
    many[280] = -1;
    WindowStatusBarLayout(300, many, {}, 1);
    // Were only the kept widths examined, part 10 alone would stretch and the last edge would be
    // 600. The old edges stand instead, with 11 * 2 = 22 at index 10.
    EXPECT_EQ(bar().rightEdges().back(), 510);
    EXPECT_EQ(bar().rightEdges()[10], 22);
}

TEST_F(StatusBars, OnAResizeOnlyTheStretchPartChanges) {
    openWith(600);
    const int stretched[] = {100, -1, 150};
    WindowStatusBarLayout(3, stretched, {}, 1);
    plat::Rect g = WindowTable.frame(0)->geometry();
    // Only the width changes, and the edges follow without another layout call: 800 - 150 = 650
    // for the stretch part's edge.
    WindowTable.frame(0)->setGeometry({g.x, g.y, 800, g.height});
    EXPECT_EQ(bar().rightEdges(), (std::vector<int>{100, 650, 800}));
    const int fixed[] = {100, 200};
    WindowStatusBarLayout(2, fixed, {}, 1);
    WindowTable.frame(0)->setGeometry({g.x, g.y, 500, g.height});
    EXPECT_EQ(bar().rightEdges(), (std::vector<int>{100, 300}));
}

TEST_F(StatusBars, TextsGoIntoPartsWithTheirBorders) {
    openWith(600);
    const int widths[] = {200, 200, -1};
    const int styles[] = {1, 0, 2};
    WindowStatusBarLayout(3, widths, styles, 1);
    WindowOutStatusBar(1, "  Ready   ");
    EXPECT_EQ(bar().text(0), "  Ready");  // trailing blanks go, leading ones stay
    // The explicit length carries the text past its zero, where a plain literal would stop. The
    // blank after \0 keeps the digits of 42 out of the octal escape.
    WindowOutStatusBar(3, std::string("Done\0 42 piles   ", 17));  // a text ends at its zero
    EXPECT_EQ(bar().text(2), "Done");
    // Blanks are trimmed from the end of the whole string before the cut at the zero. This string
    // ends in a letter, so the two blanks before the zero survive.
    WindowOutStatusBar(3, std::string("Done  \0 42 piles", 16));  // only the end's blanks go
    EXPECT_EQ(bar().text(2), "Done  ");
    EXPECT_EQ(bar().border(0), plat::StatusSunken);
    WindowOutStatusBar(2, "Vellisont 2.3", 0);
    EXPECT_EQ(bar().border(1), plat::StatusNoBorder);
    WindowOutStatusBar(3, "x");
    EXPECT_EQ(bar().border(2), plat::StatusRaised);
    // Parts outside 1 to 255 do nothing, silently; a part past the last shows nothing.
    for (int part : {0, 256, 4}) WindowOutStatusBar(part, "lost");
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(bar().partCount(), 3);
    for (int n : {51, 5, -1}) {
        WindowOutStatusBar(1, "x", n);
        EXPECT_EQ(WInfoError(1), 1003) << n;
    }
    EXPECT_EQ(bar().text(0), "  Ready");
    // A new layout restyles the texts and keeps them whole, however long.
    const std::string longText(600, 'w');
    WindowOutStatusBar(2, longText);
    // Styles map as 0 to no border, 1 to sunken and 2 to raised; here they change while the texts
    // written earlier stay.
    const int restyled[] = {0, 2, 1};
    WindowStatusBarLayout(3, widths, restyled, 1);
    EXPECT_EQ(bar().border(0), plat::StatusNoBorder);
    EXPECT_EQ(bar().border(1), plat::StatusRaised);
    EXPECT_EQ(bar().text(0), "  Ready");
    EXPECT_EQ(bar().text(1), longText);
}

TEST_F(StatusBars, ReportingModeThreeWritesErrorsIntoTheMainWindowsBar) {
    openWith(600);
    WindowOutStatusBar(1, "Ready");
    WErrorReportMode(3);
    // The call names window 51, which is refused with 1003, yet the report lands in the first part
    // of window 0's bar, with the number and the routine's name.
    WindowOutStatusBar(1, "x", 51);
    WErrorReportMode(0);
    EXPECT_NE(bar().text(0).find("1003"), std::string::npos) << bar().text(0);
    EXPECT_NE(bar().text(0).find("WindowOutStatusBar"), std::string::npos) << bar().text(0);
}

TEST_F(StatusBars, PixelsShowThePartTextAndBorder) {
    openWith(600);
    const int widths[] = {200, 200, -1};
    WindowStatusBarLayout(3, widths, {}, 1);
    WindowOutStatusBar(2, "Vellisont 2.3");
    const auto image = plat::widgetImage(bar());
    const auto darkIn = [&](const plat::Rect& r) {
        int dark = 0;
        // The margin of 2 pixels keeps the border lines out of the count, so an empty part must
        // give exactly 0.
        for (int y = r.y + 2; y < r.bottom() - 2; ++y)
            for (int x = r.x + 2; x < r.right() - 2; ++x) {
                const int p = image->pixel(x, y);
                // A pixel counts as dark only when its three colour bytes are all below 100; the
                // comparison adds 1 or 0.
                dark += (p & 0xFF) < 100 && ((p >> 8) & 0xFF) < 100 && ((p >> 16) & 0xFF) < 100;
            }
        return dark;
    };
    const plat::Rect empty = bar().partRect(0), written = bar().partRect(1);
    EXPECT_EQ(darkIn(empty), 0);
    EXPECT_GT(darkIn(written), 20);
    // A sunken part: shadow along its top and left, light along its bottom and right.
    const int shadow = 160 + 256 * 160 + 65536 * 160, light = 0xFFFFFF;
    // Sampled at the middle of each side, away from the corners where shadow and light meet. The
    // right and bottom bounds are exclusive, hence the - 1 for the last pixel.
    EXPECT_EQ(image->pixel(written.x, written.y + written.height / 2), shadow);
    EXPECT_EQ(image->pixel(written.x + written.width / 2, written.y), shadow);
    EXPECT_EQ(image->pixel(written.right() - 1, written.y + written.height / 2), light);
    EXPECT_EQ(image->pixel(written.x + written.width / 2, written.bottom() - 1), light);
}

// A text the bar says fits shows whole: its last letter's ink stays inside the part; one letter
// more does not fit.
TEST_F(StatusBars, ATextThatFitsShowsWhole) {
    openWith(600);
    const int widths[] = {200, 200, -1};
    WindowStatusBarLayout(3, widths, {}, 1);
    const std::string sentence = "0,5 is not stored (Use a point for decimals: 7.5); the field keeps 0.6000";
    // Grows the prefix one letter at a time until the next would not fit, so n ends as the longest
    // length accepted for the first part.
    std::size_t n = 0;
    while (n < sentence.size() && bar().fits(0, sentence.substr(0, n + 1))) ++n;
    ASSERT_GT(n, 10u);
    // The sentence has to be too long for the part; otherwise n would stop at its end and not at
    // the limit of the part.
    ASSERT_LT(n, sentence.size());
    WindowOutStatusBar(1, sentence.substr(0, n));
    const auto image = plat::widgetImage(bar());
    const plat::Rect part = bar().partRect(0);
    // Stays -1 when no ink is found, which fails the check against the middle of the part.
    int rightmostInk = -1;
    for (int y = part.y + 2; y < part.bottom() - 2; ++y)
        for (int x = part.x + 2; x < part.right() - 2; ++x)
            if ((image->pixel(x, y) & 0xFF) < 100) rightmostInk = std::max(rightmostInk, x);
    EXPECT_GT(rightmostInk, part.x + part.width / 2);
    EXPECT_LT(rightmostInk, part.right() - 2);
    EXPECT_TRUE(bar().fits(1, "Vellisont 2.3"));
}

TEST_F(StatusBars, ARightClickIsAContextRequestForThePart) {
    openWith(600);
    const int widths[] = {200, 200, -1};
    WindowStatusBarLayout(3, widths, {}, 1);
    // Context requests are switched on before the clicks, and the checks count messages, so
    // leftovers from opening the window must not remain.
    WMessageEnable(ContextRequest, 1);
    settle();
    plat::postMouse(bar(), plat::MouseAction::Press, 50, 10, plat::LeftButton);  // left clicks: nothing
    EXPECT_TRUE(messagesUntilMarker().empty());
    // Posted mouse events share their point until delivered: one at a time.
    const plat::Point global = bar().mapToGlobal({250, 10});
    // With edges at 200 and 400, x = 250 falls into the second part.
    plat::postMouse(bar(), plat::MouseAction::Press, 250, 10, plat::RightButton, plat::key::ShiftModifier);
    const std::vector<Message> m = messagesUntilMarker();
    ASSERT_EQ(m.size(), 1u) << describe(m);
    EXPECT_EQ(m[0].type, ContextRequest);
    EXPECT_EQ(m[0].record.win, 0);
    EXPECT_EQ(m[0].record.value1, -1);
    EXPECT_EQ(m[0].record.value2, 2);
    EXPECT_EQ(m[0].record.value3, 102);
    EXPECT_EQ(m[0].record.value4, 2);
    EXPECT_EQ(m[0].record.pixelX, global.x);  // on the screen
    EXPECT_EQ(m[0].record.pixelY, global.y);
}

}  // namespace
