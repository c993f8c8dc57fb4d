// The canvas draws the pixels the toolkit's back end counts on.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "platform/drawing/canvas.h"
#include "platform/drawing/printer.h"
#include "platform/drawing/surface.h"
#include "tests/harness/outsidereaders.h"

namespace {

// A file of this process's own in the temporary folder: test runs side by side never share it.
std::string scratchPdf(const std::string& stem) {
    // For the stem "a" in process 1234 the name is "a-1234.pdf"; tests within one process stay
    // apart by using different stems.
    return (std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(::getpid()) + ".pdf")).string();
}

// Colours carry red in the low byte and blue in the high one, so the literals read as 0xBBGGRR.
constexpr int kWhite = 0xFFFFFF, kBlack = 0, kRed = 0x0000FF, kBlue = 0xFF0000;

// Columns (or rows) of a line that are lit, as "first..last" runs.
std::string litRuns(const plat::Surface& s, int x0, int y0, int dx, int dy, int count) {
    std::string out;
    int start = -1;
    // The loop takes one step beyond the last pixel. That step counts as unlit without reading the
    // surface, which closes a run reaching the end. Positions are steps from x0, y0, not
    // coordinates, and a line with nothing lit gives an empty string.
    for (int k = 0; k <= count; ++k) {
        const bool lit = k < count && s.pixel(x0 + k * dx, y0 + k * dy) != kWhite;
        if (lit && start < 0) start = k;
        if (!lit && start >= 0) {
            out += (out.empty() ? "" : " ") + std::to_string(start) + ".." + std::to_string(k - 1);
            start = -1;
        }
    }
    return out;
}

TEST(Canvas, OnePixelLineLeavesOutItsEndSoTheCallerLengthensItToLightBoth) {
    // lengthened is the end moved one further step along dx, dy, the direction in which the pixels
    // are then read back.
    struct Case {
        const char* what;
        plat::Point from, to, lengthened;
        int dx, dy;
    };
    const Case cases[] = {
        {"horizontal", {10, 5}, {20, 5}, {21, 5}, 1, 0},
        {"vertical", {5, 10}, {5, 20}, {5, 21}, 0, 1},
        {"45 degrees", {10, 10}, {20, 20}, {21, 21}, 1, 1},
    };
    for (const Case& c : cases) {
        plat::Surface s(40, 40);
        plat::Canvas k(s);
        k.moveTo(c.from);
        k.lineTo(c.to);
        // Reading starts ten steps before the line, so its first pixel is step 10 in all three
        // cases. The vertical line from 5,10 is read from 5,0, for example.
        const int x0 = c.from.x - 10 * c.dx, y0 = c.from.y - 10 * c.dy;
        EXPECT_EQ(litRuns(s, x0, y0, c.dx, c.dy, 30), "10..19") << c.what;
        // The current position is the end asked for, although that pixel stays unlit; a following
        // lineTo starts there and lights it.
        EXPECT_EQ(k.position(), c.to) << c.what;
        // The longer line goes over the first on the same surface, so the one new pixel is step
        // 20.
        k.moveTo(c.from);
        k.lineTo(c.lengthened);
        EXPECT_EQ(litRuns(s, x0, y0, c.dx, c.dy, 30), "10..20") << c.what;
    }
}

TEST(Canvas, SteepAndBackwardLinesAlsoLightTheirFirstPixelAndNotTheirLast) {
    // The offsets cover steep lines in all four diagonal directions, two shallow ones, and
    // straight up and straight left, so an end rule that depends on the direction drawn shows up.
    for (const plat::Point d : {plat::Point{3, 7}, {3, -7}, {-3, 7}, {-3, -7}, {7, -3}, {-7, 3}, {0, -9}, {-9, 0}}) {
        plat::Surface s(40, 40);
        plat::Canvas k(s);
        k.setPen({.colour = 0});
        k.moveTo({20, 20});
        k.lineTo({20 + d.x, 20 + d.y});
        EXPECT_EQ(s.pixel(20, 20), 0) << d.x << "," << d.y;
        EXPECT_EQ(s.pixel(20 + d.x, 20 + d.y), 0xFFFFFF) << d.x << "," << d.y;
    }
}

TEST(Canvas, RectangleAndEllipseCoverTheirBoxLessTheFarEdges) {
    // With a pen the figure covers left..right-1; the null pen fills left..right-2, so a box
    // two pixels larger than the wanted area fills exactly that area.
    plat::Surface s(60, 60);
    plat::Canvas k(s);
    k.setBrush({plat::Brush::Style::Solid, kBlack});
    k.setPen({plat::Pen::Style::Null});
    // The last two numbers are width and height. A width of 12 from column 10 puts the right edge
    // at 22, and the null pen fills up to 22 - 2 = 20.
    k.rectangle({10, 10, 20 + 2 - 10, 20 + 2 - 10});  // wanted: 10..20 inclusive
    EXPECT_EQ(litRuns(s, 0, 15, 1, 0, 40), "10..20");
    EXPECT_EQ(litRuns(s, 15, 0, 0, 1, 40), "10..20");

    plat::Surface e(60, 60);
    plat::Canvas ke(e);
    ke.setPen({plat::Pen::Style::Solid, 1, kBlack});
    ke.setBrush({plat::Brush::Style::Null});
    ke.ellipse({20, 10, 21, 31});  // centre 30, 25: extents 20..40 and 10..40
    // With the null brush only the outline is lit, so the row through the centre meets it at two
    // single pixels. The right edge is 20 + 21 = 41, and the pen's last column is 40.
    EXPECT_EQ(litRuns(e, 0, 25, 1, 0, 60), "20..20 40..40");
    EXPECT_EQ(litRuns(e, 30, 0, 0, 1, 60), "10..10 40..40");
}

TEST(Canvas, XorDrawnTwiceLeavesTheImageAsItWas) {
    plat::Surface s(50, 50, kWhite);
    plat::Canvas k(s);
    // The red half is painted before the raster operation changes, so the figures cross two
    // different backgrounds.
    k.fill({0, 0, 25, 50}, kRed);
    k.setRasterOp(plat::RasterOp::Xor);
    k.setPen({plat::Pen::Style::Solid, 3, kBlue});
    k.setBrush({plat::Brush::Style::Solid, 0x00FF00});
    // Combining the same value twice cancels out, but only if both passes touch exactly the same
    // pixels the same number of times.
    for (int pass = 0; pass < 2; ++pass) {
        k.polygon({{5, 5}, {45, 10}, {30, 45}});
        k.moveTo({0, 20});
        k.lineTo({49, 20});
        if (pass == 0) {
            // Worked through: white 0xFFFFFF xor the green brush gives 0xFF00FF, and xor the blue
            // line gives 0x0000FF. The check runs in the first pass only, since the second undoes
            // it.
            EXPECT_EQ(s.pixel(30, 20), kBlue ^ 0x00FF00 ^ kWhite);  // line over the polygon
        }
    }
    // The whole surface is compared, so a stray pixel outside the figures fails too.
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) ASSERT_EQ(s.pixel(x, y), x < 25 ? kRed : kWhite) << x << "," << y;
}

TEST(Canvas, OrAndAndCombineWithWhatIsThere) {
    plat::Surface s(10, 10, 0x0000F0);
    plat::Canvas k(s);
    k.setRasterOp(plat::RasterOp::Or);
    // Combined by Or, a black pixel would leave 0x0000F0 and the rectangle would turn it into
    // 0x0000FF. Set outright it becomes 0, and the rectangle then gives the 0x00000F expected
    // below.
    k.setPixel({1, 1}, 0);  // pixels are set, not combined
    k.setBrush({plat::Brush::Style::Solid, 0x00000F});
    k.setPen({plat::Pen::Style::Null});
    // Under the null pen this fills columns 0 to 3 and the next rectangle columns 5 to 8, so the
    // pixels checked at 2 and 6 each see one operation.
    k.rectangle({0, 0, 5, 10});
    k.setRasterOp(plat::RasterOp::And);
    k.rectangle({5, 0, 5, 10});
    EXPECT_EQ(s.pixel(1, 1), 0x00000F);
    EXPECT_EQ(s.pixel(2, 2), 0x0000FF);
    EXPECT_EQ(s.pixel(6, 2), 0x000000);
}

TEST(Canvas, PatternBrushTilesFromItsOrigin) {
    plat::Brush b{plat::Brush::Style::Pattern};
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) b.pattern[static_cast<std::size_t>(8 * i + j)] = (i + j) % 2 ? kWhite : kBlack;
    // An odd shift is needed to see the origin at work: moving a one-pixel chequer by an even
    // number of columns gives the same picture.
    for (int origin : {0, 3}) {
        plat::Surface s(40, 40);
        plat::Canvas k(s);
        k.setBrush(b);
        k.setBrushOrigin({origin, 0});
        k.setPen({plat::Pen::Style::Null});
        k.rectangle({0, 0, 40, 40});
        // The null pen leaves the last column and row of the 40 by 40 box unfilled, so the loops
        // stay short of them. The added 16 is even and only keeps the sum positive: with origin 3,
        // pixel 0,0 gives 13, which is odd and therefore white.
        for (int y = 0; y < 38; ++y)
            for (int x = 0; x < 38; ++x)
                ASSERT_EQ(s.pixel(x, y), (x - origin + y + 16) % 2 ? kWhite : kBlack) << origin << ": " << x << "," << y;
    }
}

TEST(Canvas, ClipRectangleBoundsAPolygonUntilCleared) {
    plat::Surface s(50, 50);
    plat::Canvas k(s);
    k.setBrush({plat::Brush::Style::Solid, kBlack});
    // Twenty pixels from 10 end at 29, the last column and row the polygon may reach. Row 40 lies
    // outside, so it is still white when the line is drawn there after clearing.
    k.setClip({10, 10, 20, 20});
    k.polygon({{0, 0}, {49, 0}, {49, 49}, {0, 49}});
    EXPECT_EQ(litRuns(s, 0, 15, 1, 0, 50), "10..29");
    EXPECT_EQ(litRuns(s, 15, 0, 0, 1, 50), "10..29");
    k.clearClip();
    k.moveTo({0, 40});
    k.lineTo({49, 40});
    EXPECT_EQ(litRuns(s, 0, 40, 1, 0, 50), "0..48");
}

// A control's face keeps to the clip as every drawing does, and its text to its box: a heading
// painted again in part matches the one painted whole.
TEST(Canvas, ControlFacesKeepToTheClip) {
    const plat::Rect box{10, 10, 60, 20};
    for (const plat::ControlFace face : {plat::ControlFace::Heading, plat::ControlFace::PushButton}) {
        plat::Surface whole(80, 40), part(80, 40);
        plat::Canvas w(whole), k(part);
        w.controlFace(box, face, "A long heading text", plat::FaceLeftText);
        // The clip lies wholly within the box and spans columns 30 to 39 and rows 15 to 19: 50
        // pixels, the count expected of inside.
        k.setClip({30, 15, 10, 5});
        k.controlFace(box, face, "A long heading text", plat::FaceLeftText);
        int inside = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 80; ++x) {
                const bool clipped = x >= 30 && x < 40 && y >= 15 && y < 20;
                if (clipped) {
                    // Matches are counted here instead of asserted one by one, so the check after
                    // the loops reports how much of the clipped area agrees.
                    inside += part.pixel(x, y) == whole.pixel(x, y);
                } else {
                    ASSERT_EQ(part.pixel(x, y), kWhite) << static_cast<int>(face) << ": " << x << "," << y;
                }
                // Only the right and bottom sides are checked, at column 70 and row 30, where text
                // too long for the box would run out.
                if (x >= box.right() || y >= box.bottom()) {
                    ASSERT_EQ(whole.pixel(x, y), kWhite) << x << "," << y;
                }
            }
        EXPECT_EQ(inside, 50) << static_cast<int>(face);
    }
}

TEST(Canvas, PolygonFillsByTheAlternateRule) {
    // A pentagram: its inner pentagon is crossed twice and stays empty.
    plat::Surface s(100, 100);
    plat::Canvas k(s);
    k.setPen({plat::Pen::Style::Null});
    k.setBrush({plat::Brush::Style::Solid, kBlack});
    // The corners are listed so that each edge skips a neighbour and the edges cross. The outline
    // goes round the centre twice, so a winding fill would blacken 50,55, while the tip at 50,20
    // is enclosed once and filled under either rule.
    k.polygon({{50, 5}, {79, 95}, {2, 39}, {98, 39}, {21, 95}});
    EXPECT_EQ(s.pixel(50, 55), kWhite);
    EXPECT_EQ(s.pixel(50, 20), kBlack);
}

TEST(Canvas, OverlappingAreaCopyMovesTheAreaWhole) {
    plat::Surface s(30, 10);
    plat::Canvas k(s);
    // Each pixel's colour is its own column number, so a misplaced pixel shows where it came from.
    for (int x = 0; x < 10; ++x) k.setPixel({x, 0}, x);
    // Source columns 0 to 9 and target columns 4 to 13 share 4 to 9. A plain left-to-right copy
    // would overwrite column 4 before reading it for column 8, which would then hold 0 instead of
    // 4.
    k.blit(s, {0, 0, 10, 1}, {4, 0});
    for (int x = 0; x < 10; ++x) EXPECT_EQ(s.pixel(x + 4, 0), x) << x;
    k.setRasterOp(plat::RasterOp::Xor);  // the copy's own operation counts, not the pen's
    k.blit(s, {4, 0, 10, 1}, {0, 1}, plat::RasterOp::Xor);
    // Target column 3 takes source column 4 + 3 = 7, which holds 3 after the first copy, and
    // combines it with the white of the untouched second row.
    EXPECT_EQ(s.pixel(3, 1), 3 ^ kWhite);
}

// From another image: the area asked for lands where asked, in the copy's raster operation and
// inside the clip; an area reaching past the source brings black from outside it.
TEST(Canvas, CopyFromAnotherImageTakesTheAreaAskedFor) {
    plat::Surface src(6, 4);
    // Every source pixel encodes its place as 16 times its row plus its column, so 18 can only be
    // row 1, column 2.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) plat::Canvas(src).setPixel({x, y}, 16 * y + x);
    plat::Surface s(10, 10);
    plat::Canvas k(s);
    k.blit(src, {2, 1, 3, 2}, {5, 6});
    EXPECT_EQ(s.pixel(5, 6), 16 + 2);
    // The far corner of the 3 by 2 area: source column 2 + 2 = 4 in row 1 + 1 = 2, hence 36. The
    // two checks after it look just right and just left of the area.
    EXPECT_EQ(s.pixel(7, 7), 32 + 4);
    EXPECT_EQ(s.pixel(8, 7), kWhite);
    EXPECT_EQ(s.pixel(4, 6), kWhite);
    k.blit(src, {0, 0, 1, 1}, {5, 6}, plat::RasterOp::Xor);
    EXPECT_EQ(s.pixel(5, 6), 16 + 2);  // 18 xor 0
    k.blit(src, {1, 0, 1, 1}, {5, 6}, plat::RasterOp::Xor);
    EXPECT_EQ(s.pixel(5, 6), 19);
    // Only column 0 is open, so the first of the two copied pixels lands and the second, 53, is
    // cut off.
    k.setClip({0, 0, 1, 10});
    k.blit(src, {4, 3, 2, 1}, {0, 0});
    EXPECT_EQ(s.pixel(0, 0), 48 + 4);
    EXPECT_EQ(s.pixel(1, 0), kWhite) << "outside the clip";
    k.setClip({0, 0, 10, 10});
    // Three columns from 4 ask for 4, 5 and 6, but the source ends at 5. Row 9 is still white, so
    // the black at column 2 has to come from the copy.
    k.blit(src, {4, 3, 3, 1}, {0, 9});
    EXPECT_EQ(s.pixel(1, 9), 48 + 5);
    EXPECT_EQ(s.pixel(2, 9), 0) << "past the source";
}

TEST(Canvas, StretchedCopyScalesAndMirrors) {
    plat::Surface src(2, 1);
    plat::Canvas(src).setPixel({0, 0}, kRed);
    plat::Surface s(10, 10);
    plat::Canvas k(s);
    // Two source pixels spread over eight columns give four columns each: red on 0 to 3, white
    // from 4.
    k.stretchBlit(src, {0, 0, 2, 1}, {0, 0, 8, 4}, plat::StretchMode::Nearest);
    EXPECT_EQ(s.pixel(3, 3), kRed);
    EXPECT_EQ(s.pixel(4, 3), kWhite);
    // A negative width runs leftwards from the starting column, so source column 0 lands at 9 and
    // the copy reaches down to column 2.
    k.stretchBlit(src, {0, 0, 2, 1}, {9, 5, -8, 4}, plat::StretchMode::Nearest);  // mirrored: red on the right
    EXPECT_EQ(s.pixel(9, 6), kRed);
    EXPECT_EQ(s.pixel(2, 6), kWhite);
}

TEST(Canvas, SectorUnderAYScaleIsSquashed) {
    plat::Surface s(100, 100);
    plat::Canvas k(s);
    k.setPen({plat::Pen::Style::Null});
    k.setBrush({plat::Brush::Style::Solid, kBlack});
    // Heights are halved about row 50, so the disc's top moves from row 10 to row 30. Row 25 would
    // be black without the scale, which is why it is checked as white below.
    k.setYScale(0.5, 50);
    k.sector({50, 50}, 40, 0, 180);  // upper half disc, 40 wide each side, 20 high
    EXPECT_EQ(s.pixel(50, 35), kBlack);
    EXPECT_EQ(s.pixel(50, 25), kWhite);
    EXPECT_EQ(s.pixel(85, 49), kBlack);
    EXPECT_EQ(s.pixel(50, 55), kWhite);
}

TEST(Canvas, TextInkLiesInsideItsExtentOnTheBaseline) {
    plat::Surface s(200, 60);
    plat::Canvas k(s);
    k.setFont({"Arial", 20});
    k.setTextColour(kBlack);
    const std::string t = "Hg Wy";
    const plat::TextMetrics m = k.textMetrics();
    const int w = k.textWidth(t);
    EXPECT_GT(m.ascent, 10);
    EXPECT_EQ(m.height, m.ascent + m.descent);
    for (plat::TextAlign a : {plat::TextAlign::Left, plat::TextAlign::Center, plat::TextAlign::Right}) {
        // Wiping the surface before each alignment keeps the ink of the previous one out of the
        // counts.
        plat::Canvas(s).fill({0, 0, 200, 60}, kWhite);
        k.text({100, 40}, t, a);
        // The point is the start, middle or end of the text's width. If w were 60, the box would
        // begin at 100, 70 or 40.
        const int left = a == plat::TextAlign::Left ? 100 : a == plat::TextAlign::Center ? 100 - w / 2 : 100 - w;
        int ink = 0, outside = 0, below = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 200; ++x) {
                if (s.pixel(x, y) == kWhite) continue;
                ++ink;
                // The cell runs from ascent rows above the baseline at 40 to descent rows below
                // it, with the far column and row excluded.
                if (x < left || x >= left + w || y < 40 - m.ascent || y >= 40 + m.descent) ++outside;
                if (y > 40) ++below;
            }
        EXPECT_GT(ink, 50);
        EXPECT_EQ(outside, 0);
        EXPECT_GT(below, 0);  // the descenders of g and y
    }
    // Opaque text paints its cell in the back colour.
    k.setOpaqueText(true);
    k.setBackColour(kRed);
    k.text({10, 30}, "i", plat::TextAlign::Left);
    // The cell's top left corner is checked because its colour comes from the background and not
    // from the letter's strokes.
    EXPECT_EQ(s.pixel(10, 30 - m.ascent), kRed);
}

TEST(Canvas, FontWidthStretchesAndEscapementTurnsTheText) {
    plat::Surface s(200, 200);
    plat::Canvas k(s);
    k.setFont({"Arial", 20});
    const int natural = k.textWidth("ABCDEFGH");
    // textMetrics is evaluated before the new font is set, so the width asked for is twice the
    // average of the natural face. Leaving the width out, or giving 0 as below, keeps the natural
    // proportions.
    k.setFont({"Arial", 20, 2 * k.textMetrics().averageWidth});
    EXPECT_NEAR(k.textWidth("ABCDEFGH"), 2 * natural, natural / 10);
    // The last number is the turn in tenths of a degree, so 900 is a quarter turn.
    k.setFont({"Arial", 20, 0, 400, false, false, 900});  // upwards
    k.setTextColour(kBlack);
    k.text({100, 150}, "IIIIIIII", plat::TextAlign::Left);
    // With nothing drawn top would stay 200 and the first check would fail, so an empty picture
    // can't pass.
    int top = 200, right = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (s.pixel(x, y) != kWhite) top = std::min(top, y), right = std::max(right, x);
    EXPECT_LT(top, 150 - 30);  // the text runs up from its point
    EXPECT_LE(right, 100);     // with its baseline on the column of the point
}

TEST(Canvas, RecordingCanvasLogsEveryCall) {
    plat::RecordingCanvas k(100, 50);
    k.setPen({plat::Pen::Style::Dashed, 2, kRed, {6, 3}});
    k.moveTo({1, 2});
    k.lineTo({30, 2});
    k.rectangle({0, 0, 10, 5});
    k.text({5, 5}, "ab", plat::TextAlign::Center);
    // Colours are logged in decimal, so kRed appears as 255, followed by the dash lengths. Points
    // read x,y and sizes WxH.
    EXPECT_EQ(k.calls, (std::vector<std::string>{"setPen dashed 2 255 6 3", "moveTo 1,2", "lineTo 30,2",
                                                 "rectangle 0,0 10x5", "text 5,5 center ab"}));
    EXPECT_EQ(k.width(), 100);
    // Three characters at 8 each give 24.
    EXPECT_EQ(k.textWidth("abc"), 24);
    // The rectangle and the text drawn after the line leave the current position where lineTo put
    // it.
    EXPECT_EQ(k.position(), (plat::Point{30, 2}));
}

TEST(PrintJob, PageDrawnIntoAPdfFileGivesOnePageOfTheChosenPaper) {
    const std::string file = scratchPdf("vellisont-canvas-page");
    // A leftover from an earlier run is removed first, so the fields read below come from this
    // job's output.
    std::filesystem::remove(file);
    {
        plat::PrintJob job;
        plat::PrintSettings settings;
        settings.pdfFile = file;
        settings.paperWidthMm = 210;
        settings.paperHeightMm = 297;
        settings.landscape = true;
        ASSERT_TRUE(job.begin(settings));
        EXPECT_EQ(job.resolution(), 300);
        plat::Surface& page = job.page();
        // Landscape swaps the sides of the paper: 297 mm becomes the width, about 3508 pixels, and
        // 210 mm the height, about 2480. The tolerance of 2 allows for rounding.
        EXPECT_NEAR(page.width(), 297 / 25.4 * 300, 2);  // landscape A4 at 300 pixels per inch
        EXPECT_NEAR(page.height(), 210 / 25.4 * 300, 2);
        plat::Canvas k(page);
        k.setPen({plat::Pen::Style::Solid, 5, kBlack});
        k.moveTo({100, 100});
        k.lineTo({page.width() - 100, page.height() - 100});
        k.setFont({"Arial", 60});
        k.text({200, 400}, "Page one", plat::TextAlign::Left);
        EXPECT_TRUE(job.end());
    }
    EXPECT_EQ(harness::pdfInfoField(file, "Pages"), "1");
    // A point is 1/72 inch, so 297 mm is 841.9 points and 210 mm is 595.3, rounded here to 842 and
    // 595.
    EXPECT_EQ(harness::pdfInfoField(file, "Page size"), "842 x 595 pts (A4)");  // landscape A4, in whole points
    std::filesystem::remove(file);
}

TEST(PrintJob, UnwritableFileIsRefusedWithItsReason) {
    plat::PrintJob job;
    plat::PrintSettings settings;
    settings.pdfFile = "/nonexistent-folder/x.pdf";
    EXPECT_FALSE(job.begin(settings));
    EXPECT_FALSE(job.isOpen());
    EXPECT_EQ(job.failure(), "/nonexistent-folder/x.pdf: No such file or directory");

    // The same job is used again after its refusal: a successful begin has to clear the earlier
    // reason.
    const std::string file = scratchPdf("vellisont-canvas-taken");
    // remove_all is used because the name may belong to a folder, which this test itself creates.
    std::filesystem::remove_all(file);
    settings.pdfFile = file;
    ASSERT_TRUE(job.begin(settings));
    EXPECT_EQ(job.failure(), "");
    // The final name is still free while the job is open; the failure must therefore come from
    // end, when the output is to take that name.
    std::filesystem::create_directory(file);  // a folder takes the name meanwhile
    EXPECT_FALSE(job.end());
    // rfind from position 0 tests for a prefix. Only the file name is fixed here, as the system's
    // reason follows it.
    EXPECT_EQ(job.failure().rfind(file + ": ", 0), 0u) << job.failure();
    EXPECT_FALSE(std::filesystem::exists(file + ".partial"));
    std::filesystem::remove_all(file);
}

TEST(PrintJob, NewPagesAndAnAbortedJob) {
    const std::string file = scratchPdf("vellisont-canvas-pages");
    std::filesystem::remove(file);
    {
        plat::PrintJob job;
        plat::PrintSettings settings;
        settings.pdfFile = file;
        settings.paperWidthMm = 215.9;  // letter
        settings.paperHeightMm = 279.4;
        ASSERT_TRUE(job.begin(settings));
        for (int page = 0; page < 3; ++page) {
            // begin has already opened the first page, so newPage is called only before the second
            // and third, which gives three pages in all.
            if (page > 0) {
                ASSERT_TRUE(job.newPage());
            }
            plat::Canvas(job.page()).fill({100, 100, 200, 200}, 0);
        }
        EXPECT_EQ(job.pageCount(), 3);
    }  // ended by the destructor
    EXPECT_EQ(harness::pdfInfoField(file, "Pages"), "3");
    // 215.9 by 279.4 mm is 8.5 by 11 inches, and at 72 points an inch that makes 612 by 792.
    EXPECT_EQ(harness::pdfInfoField(file, "Page size"), "612 x 792 pts (letter)");
    std::filesystem::remove(file);

    plat::PrintJob job;
    plat::PrintSettings settings;
    settings.pdfFile = file;
    ASSERT_TRUE(job.begin(settings));
    plat::Canvas(job.page()).fill({100, 100, 200, 200}, 0);
    // The page has been drawn on before the abort, so the job has output to discard. The file of
    // the first half was removed above, so its absence below is a result of this job.
    job.abort();
    EXPECT_FALSE(job.isOpen());
    EXPECT_FALSE(std::filesystem::exists(file));  // nothing printed, nothing left behind
    EXPECT_FALSE(std::filesystem::exists(file + ".partial"));
    std::filesystem::remove(file);
}

int litPixels(const plat::Surface& s) {
    int lit = 0;
    // Each comparison adds 1 for a pixel that isn't white, so any colour counts as lit.
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) lit += s.pixel(x, y) != kWhite;
    return lit;
}

// A plot's numbers are written in a small, narrowed face without smoothing, where a point can
// fall between the pixels: it is drawn all the same, wherever the text starts.
TEST(Canvas, ANarrowedSmallFaceKeepsTheDecimalPoint) {
    for (int height = 6; height <= 13; ++height)
        for (int width = 2; width <= 6; ++width)
            for (int x = 2; x <= 4; ++x) {
                SCOPED_TRACE(std::to_string(height) + "/" + std::to_string(width) + " at " + std::to_string(x));
                // Each call draws on a fresh white surface, so counts for different texts can be
                // compared directly.
                const auto lit = [&](const std::string& text) {
                    plat::Surface s(60, 24);
                    plat::Canvas c(s);
                    c.setFont({.face = "Arial", .height = height, .width = width});
                    c.setTextColour(kBlack);
                    c.text({x, 18}, text, plat::TextAlign::Left);
                    return litPixels(s);
                };
                EXPECT_GT(lit("."), 0);
                // Both texts hold the same digits, so the extra pixels have to come from the point
                // inside the number, not only from a point standing alone.
                EXPECT_GT(lit("250.0"), lit("2500"));
            }
}

// The glyphs drawn are the text: in a small or narrowed face without smoothing every character
// stands in columns of its own ("fl" is no "1"), and the gaps inside a word stay narrower than
// those between words ("NewFile" is no "New File"), as the 3D view writes its file's path.
TEST(Canvas, EveryCharacterIsDrawnApartAndEveryWordWhole) {
    const std::string texts[] = {"/tmp/flow/NewFile.grp", "flow NewFile fi ll rn", "Ux (m) 250.0 kN.m"};
    for (const std::string& text : texts)
        for (int height = 8; height <= 16; ++height)
            for (int width : {0, 3, 4, 5, 6, 8}) {
                SCOPED_TRACE(text + " in " + std::to_string(height) + "/" + std::to_string(width));
                plat::Surface s(400, 30);
                plat::Canvas c(s);
                c.setFont({.face = "Arial", .height = height, .width = width});
                c.setTextColour(kBlack);
                c.text({3, 22}, text, plat::TextAlign::Left);
                // Runs of columns with ink, left to right, and the text's characters that ink.
                std::vector<std::pair<int, int>> runs;
                for (int x = 0; x < s.width(); ++x) {
                    bool ink = false;
                    for (int y = 0; y < s.height() && !ink; ++y) ink = s.pixel(x, y) != kWhite;
                    // A column with ink extends the last run if it directly follows it, otherwise
                    // it opens a new one. Ink in columns 3, 4, 5 and 8 gives the runs 3..5 and
                    // 8..8.
                    if (ink && (runs.empty() || runs.back().second != x - 1)) runs.push_back({x, x});
                    else if (ink) runs.back().second = x;
                }
                const auto glyphs = static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char ch) { return ch != ' '; }));
                // Touching characters would merge into too few runs, and a character broken by an
                // empty column would give too many. The assertion also guards the indexing below,
                // which takes run g for the g-th character that isn't a space.
                ASSERT_EQ(runs.size(), glyphs);
                // 1 << 20 exceeds any gap on a surface 400 wide. The first text has no space, so
                // its value stays there and the comparison holds for that text.
                int widestInWord = 0, narrowestBetween = 1 << 20;
                for (std::size_t k = 0, g = 0; k < text.size(); ++k) {
                    if (text[k] == ' ') continue;
                    if (g > 0) {
                        // Only the empty columns between two runs count: 3..5 followed by 8..9
                        // leaves 8 - 5 - 1 = 2.
                        const int gap = runs[g].first - runs[g - 1].second - 1;
                        // A space before the character marks the gap as one between words. Reading
                        // k - 1 is valid because g is above 0 only after an earlier character.
                        if (text[k - 1] == ' ') narrowestBetween = std::min(narrowestBetween, gap);
                        else widestInWord = std::max(widestInWord, gap);
                    }
                    ++g;
                }
                EXPECT_LT(widestInWord, narrowestBetween);
                // The width measured holds the ink.
                EXPECT_LE(runs.back().second, 3 + c.textWidth(text));
            }
}

}  // namespace
