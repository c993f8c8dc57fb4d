// The raster renderer: pens, dashes and clipping at sample pixels, dithered and mixed fill
// spans, the same picture at every depth, alpha blending, image files and shaded polygons.
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "tests/toolkit_output/imagefixtures.h"
#include "tests/toolkit_output/raster/rasterfixture.h"
#include "toolkit/graphics/primitives/yyshadedpolygonfill.h"

namespace {

using Raster = RasterOutput;
constexpr int kWhite = 0xFFFFFF, kBlack = 0, kRed = 0x0000FF;

bool ink(int x, int y) { return rasterPixel(x, y) != 0; }

int inkCount() {
    int n = 0;
    for (int y = 0; y < RasterState.Height; ++y)
        for (int x = 0; x < RasterState.Width; ++x) n += ink(x, y);
    return n;
}

TEST_F(Raster, PenThicknessFollowsLineWidthAndResolution) {
    struct Case {
        int width, rows;
    };
    // At 150 dpi one pen row is 720 / 150 = 4.8 width units; halves round up.
    for (const Case c : {Case{10, 2}, Case{7, 1}, Case{8, 2}, Case{24, 5}}) {
        begin("pen.png", 64, 48, 1, 3, 150);
        lineWidth(c.width);
        line(10, 20, 40, 20);
        int rows = 0;
        for (int y = 10; y < 30; ++y) rows += ink(25, y);
        EXPECT_EQ(rows, c.rows) << c.width;
        // The pen is centred on the line: offset (rows - 1) div 2 below it.
        EXPECT_TRUE(ink(25, 20 - (c.rows - 1) / 2)) << c.width;
        EXPECT_FALSE(ink(25, 20 - (c.rows - 1) / 2 - 1)) << c.width;
        // A vertical line is as many columns wide.
        line(50, 5, 50, 40);
        int columns = 0;
        for (int x = 40; x < 60; ++x) columns += ink(x, 30);
        EXPECT_EQ(columns, c.rows) << c.width;
        endPicture();
    }
}

TEST_F(Raster, DashPatternRunsOnAcrossConnectedLinesAtFullPenWidth) {
    begin("dash.png", 64, 48, 1);
    lineWidth(20);  // two rows at 72 dpi
    lineType(3);    // 100001111000, one pattern bit per pixel at 72 dpi
    line(0, 10, 5, 10);
    line(5, 10, 11, 10);
    const std::string pattern = "100001111000";
    for (int x = 0; x < 12; ++x)
        for (int y : {10, 11}) EXPECT_EQ(ink(x, y), pattern[static_cast<std::size_t>(x)] == '1') << x << "," << y;
    // Dashed type 1 horizontal lines go the general way and keep the pen's two rows.
    lineType(1);  // 001000001000
    line(20, 30, 40, 30);
    for (int x = 20; x <= 40; ++x)
        for (int y : {30, 31}) EXPECT_EQ(ink(x, y), (x - 20) % 6 == 2) << x << "," << y;
    endPicture();
}

TEST_F(Raster, ZeroLengthLinesAndContinuations) {
    begin("zero.png", 64, 48, 1);
    lineWidth(20);
    line(10, 10, 10, 10);  // not a continuation: one column of the pen's rows
    EXPECT_EQ(inkCount(), 2);
    EXPECT_TRUE(ink(10, 10) && ink(10, 11));
    line(20, 20, 25, 20);
    const int before = inkCount();
    line(25, 20, 25, 20);  // continues the last line: nothing new
    line(25, 20, 25, 20);
    EXPECT_EQ(inkCount(), before);
    endPicture();
}

TEST_F(Raster, NothingIsDrawnOutsideTheClipRectangle) {
    begin("clip.png", 64, 48, 1);
    ClipWindow.left = 10, ClipWindow.bottom = 10, ClipWindow.right = 19.5f, ClipWindow.top = 19.5f;
    YYDriverRequest(24);
    lineWidth(30);  // three rows and columns
    line(10, 5, 10, 30);
    lineType(2);
    line(5, 8, 30, 22);
    line(19, 2, 12, 40);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            if (x < 10 || x > 19 || y < 10 || y > 19) {
                ASSERT_FALSE(ink(x, y)) << x << "," << y;
            }
    EXPECT_TRUE(ink(10, 10) && ink(11, 19));
    EXPECT_FALSE(ink(12, 15));  // the vertical line's pen is clipped, not shifted inside
    endPicture();
    // A clip area past the image's edge is held to the image: a line along it does not run on
    // into the rows above.
    begin("edge.png", 64, 48, 24);
    lineType(0);
    lineWidth(10);  // one row
    ClipWindow.right = 200, ClipWindow.top = 200;
    YYDriverRequest(24);
    EXPECT_EQ(RasterState.ClipRight, 63);
    line(0, 10, 199, 10);
    EXPECT_EQ(rasterPixel(63, 10), RasterState.CurrentPixel);
    for (int x = 0; x < 64; ++x) ASSERT_EQ(rasterPixel(x, 11), RasterState.ClearWord) << x;
    endPicture();
}

TEST_F(Raster, MixedFillsAreStripesOnOneBitAndCheckersOnDeeperRasters) {
    for (int depth : {1, 8, 24}) {
        begin("fill.png", 32, 16, depth);
        colour(kWhite);
        colour(kBlack);
        GrState.fill.style = 3;
        YYDriverRequest(41);
        span(0, 15, 3);
        for (int x = 0; x < 16; ++x) {
            const bool previous = depth == 1 ? x % 2 == 1 : (x + 3) % 2 == 0;
            const std::uint32_t value = rasterPixel(x, 3);
            if (depth == 1) EXPECT_EQ(value != 0, !previous) << x;
            else EXPECT_EQ(value, previous ? RasterState.PreviousPixel : RasterState.CurrentPixel) << depth << ":" << x;
        }
        // Solid black fills every pixel with ink at depth 1; grey dithers about half of them.
        GrState.fill.style = 4;
        YYDriverRequest(41);
        span(0, 31, 5);
        for (int x = 0; x < 32; ++x) EXPECT_EQ(rasterPixel(x, 5), RasterState.CurrentPixel) << depth << ":" << x;
        if (depth == 1) {
            colour(0x808080);
            YYDriverRequest(41);
            span(0, 31, 6), span(0, 31, 7), span(0, 31, 8), span(0, 31, 9);
            int dots = 0;
            for (int y = 6; y <= 9; ++y)
                for (int x = 0; x < 32; ++x) dots += ink(x, y);
            EXPECT_NEAR(dots, 64, 12);
            // The filled glyphs of a text are not dithered: ink in any colour but palette slot 0.
            GrState.fill.glyphEdge = 1;
            YYDriverRequest(41);
            span(0, 31, 10);
            colour(kWhite);
            YYDriverRequest(41);
            span(0, 31, 11);
            GrState.fill.glyphEdge = 0;
            for (int x = 0; x < 32; ++x) EXPECT_TRUE(ink(x, 10) && !ink(x, 11)) << x;
        }
        endPicture();
    }
    // Three-bit codes come from the dither words of the two colours, the current one's where
    // x + y is even (planes of a four-bit raster holding them).
    begin("fill3.png", 32, 16, 4);
    RasterState.Depth = 3;
    RasterState.MixColours = true;
    RasterState.DitherWords[0] = {0u, 0u, 0u};
    RasterState.DitherWords[1] = {~0u, 0u, ~0u};
    YYRasterFillSpan(0, 15, 3);
    for (int x = 0; x < 16; ++x) EXPECT_EQ(rasterPixel(x, 3), (x + 3) % 2 == 0 ? 5u : 0u) << x;
    RasterState.Depth = 4;
    endPicture();
}

// A picture's start takes the current colour's dither words from the colour count the device
// had until then (the set-up's full colour), and only then counts the raster's own colours: red
// is a three-plane pattern there, and the colour element that follows makes it one grey plane.
TEST_F(Raster, APicturesStartDithersByTheColourCountItFound) {
    using namespace HardcopyOptionCode;
    options()(PictureWidth) = 32, options()(PictureHeight) = 16, options()(ColourDepth) = 1;
    CurrentDrawable.width = 32, CurrentDrawable.height = 16;
    int slot = 0;
    YYGrColourIndex(kRed, slot);
    GrState.colours.current = GrColour{slot, kRed, kRed, kRed};
    ASSERT_EQ(HardcopyState.Device.colours, 16777216);
    beginPicture("dither.png");
    EXPECT_EQ(HardcopyState.Device.colours, 2);
    const auto& atStart = RasterState.DitherWords[0];
    EXPECT_EQ(atStart[0], ~0u);
    EXPECT_EQ(atStart[1], 0u);
    EXPECT_EQ(atStart[2], 0u);
    const auto& now = RasterState.DitherWords[1];
    EXPECT_EQ(now[1], now[0]);
    EXPECT_EQ(std::popcount(now[0]), 11);  // INT(32 x 0.35 + 0.5)
    endPicture();
}

TEST_F(Raster, SamePictureAtEveryDepth) {
    // A black line and a red filled span on white, read back from the file at each depth.
    for (int depth : {1, 4, 8, 24}) {
        const std::string file = "depth" + std::to_string(depth) + ".png";
        begin(file, 40, 20, depth);
        colour(kRed);
        GrState.fill.style = 4;
        YYDriverRequest(41);
        for (int y = 2; y <= 6; ++y) span(4, 30, static_cast<float>(y));
        colour(kBlack);
        line(0, 15, 39, 15);
        endPicture();
        const std::vector<int> p = readBack(file, 40, 20);
        auto at = [&](int x, int y) { return p[static_cast<std::size_t>((19 - y) * 40 + x)]; };
        EXPECT_EQ(at(20, 15), kBlack) << depth;
        EXPECT_EQ(at(20, 10), kWhite) << depth;
        if (depth == 1) {
            // Pure red dithers into a mix of ink and paper.
            int dark = 0;
            for (int x = 4; x <= 30; ++x) dark += at(x, 4) == kBlack;
            EXPECT_GT(dark, 0);
            EXPECT_LT(dark, 27);
        } else {
            EXPECT_EQ(at(10, 4), kRed) << depth;
        }
    }
}

// An RGB colour chosen before the hard copy opened has no palette slot (-1). On an 8-bit raster
// it must stay in its own pixel: four pixels share a word, and -1 would fill the other lanes.
TEST_F(Raster, AColourWithoutAPaletteSlotStaysInItsOwnPixel) {
    begin("slot.png", 8, 4, 8);
    lineWidth(10);  // one pixel at 72 dpi
    colour(kRed);
    const std::uint32_t red = RasterState.CurrentPixel;
    line(1, 1, 3, 1);
    GrState.colours.current = GrColour{-1, kBlack, kBlack, kBlack};
    YYDriverRequest(3);
    line(0, 1, 0, 1);
    for (int x = 1; x <= 3; ++x) EXPECT_EQ(rasterPixel(x, 1), red) << x;
    endPicture();
}

TEST_F(Raster, AlphaBlendingKeepsWhatIsAlreadyThereInFront) {
    struct Case {
        std::uint32_t target;
        int r, g, b, a;
        std::uint32_t want;
    };
    const Case cases[] = {
        {0xFF102030u, 200, 100, 50, 255, 0xFF102030u},  // opaque over opaque: the old pixel stays
        {0u, 200, 100, 50, 255, 0xFF3264C8u},           // over a cleared pixel: the new colour, its alpha
        {0u, 200, 100, 50, 0, 0u},                      // nothing over nothing
        // Half over half: k = 127, A = 127 x 128 div 255 + 128 = 191; red (100 x 128 + 200 x 127 x 128 div 255) div 191.
        {0x80000064u, 200, 0, 0, 128, 0xBF000000u + (100 * 128 + 200 * 127 * 128 / 255) / 191},
    };
    for (const Case& c : cases) {
        std::uint32_t word = c.target;
        YYRgbaBlend(word, c.r, c.g, c.b, c.a);
        EXPECT_EQ(word, c.want) << std::hex << c.target;
    }
    // Through the renderer: a transparent picture (PNG with alpha) and option 39.
    options()(HardcopyOptionCode::AlphaBlend) = 1;
    begin("alpha.png", 8, 8, 24, 5);
    EXPECT_EQ(rasterPixel(3, 3), 0u);  // starts transparent
    colour(kRed);
    line(0, 3, 7, 3);
    colour(kBlack);
    line(0, 3, 7, 3);
    EXPECT_EQ(rasterPixel(3, 3), 0xFF0000FFu);  // red was there first
    endPicture();
}

TEST_F(Raster, ImageFilesFillTheClipRectangleByRotation) {
    using namespace fixtures;
    // A 2 x 2 PNG: red, green on the top row, blue, white below.
    const Bytes rows = {0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 255, 255, 255, 255};
    harness::writeFileBytes("four.png", pngImage(2, 2, 8, 2, rows));
    struct Case {
        int rotation;
        int topLeft, topRight, bottomLeft, bottomRight;
    };
    const Case cases[] = {
        {0, kRed, kGreen, kBlue, kWhite},
        {90, kGreen, kWhite, kRed, kBlue},  // a quarter turn counter-clockwise
        {180, kWhite, kBlue, kGreen, kRed},
        {270, kBlue, kRed, kWhite, kGreen},
    };
    for (const Case& c : cases) {
        begin("image.png", 16, 16, 24);
        ClipWindow.left = 4, ClipWindow.bottom = 4, ClipWindow.right = 11.5f, ClipWindow.top = 11.5f;
        YYDriverRequest(24);
        GrState.area.rotation = c.rotation;
        OutputName() = "four.png";
        ElementIX(2) = 2, ElementIY(2) = 2;
        YYDriverRequest(38);
        EXPECT_EQ(ElementReply(), 0);
        auto at = [](int x, int y) { return static_cast<int>(rasterPixel(x, y) & 0xFFFFFFu); };
        EXPECT_EQ(at(4, 11), c.topLeft) << c.rotation;
        EXPECT_EQ(at(11, 11), c.topRight) << c.rotation;
        EXPECT_EQ(at(4, 4), c.bottomLeft) << c.rotation;
        EXPECT_EQ(at(11, 4), c.bottomRight) << c.rotation;
        EXPECT_EQ(at(3, 4), kWhite);  // outside the clip: untouched
        GrState.area.rotation = 0;
        endPicture();
    }
    // 45 degrees draws nothing.
    begin("image.png", 16, 16, 24);
    GrState.area.rotation = 45;
    OutputName() = "four.png";
    ElementIX(2) = 2, ElementIY(2) = 2;
    YYDriverRequest(38);
    EXPECT_EQ(rasterPixel(8, 8) & 0xFFFFFFu, static_cast<std::uint32_t>(kWhite));
    EXPECT_EQ(static_cast<int>(RasterState.Width), 16);
    // An unreadable file: its error number in the reply, the raster untouched.
    GrState.area.rotation = 0;
    OutputName() = "missing.png";
    YYDriverRequest(38);
    EXPECT_NE(ElementReply(), 0);
    EXPECT_EQ(rasterPixel(8, 8) & 0xFFFFFFu, static_cast<std::uint32_t>(kWhite));
    endPicture();
}

TEST_F(Raster, ShadedPolygonsKeepTheirVertexColours) {
    begin("shade.png", 32, 32, 24);
    ShadedPolygon.allocate(3);
    const float xs[3] = {2, 20, 2}, ys[3] = {2, 2, 20};
    const int colours[3] = {kRed, 0x00FF00, 0xFF0000};
    for (std::size_t i = 0; i < 3; ++i) {
        PolygonWork.x[i] = xs[i], PolygonWork.y[i] = ys[i];
        ShadedPolygon.PointsColour[i] = colours[i];
    }
    YYDriverRequest(40);
    EXPECT_EQ(rasterPixel(2, 2), static_cast<std::uint32_t>(kRed));
    EXPECT_EQ(rasterPixel(20, 2), 0x00FF00u);
    EXPECT_EQ(rasterPixel(2, 20), 0xFF0000u);
    EXPECT_EQ(rasterPixel(25, 25), static_cast<std::uint32_t>(kWhite));
    endPicture();
}

}  // namespace
