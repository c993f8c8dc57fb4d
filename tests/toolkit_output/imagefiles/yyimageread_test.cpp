// Image files and the clipboard's image drawn into the current drawable: stretched, 1:1 inside
// the clip, turned; refused files draw nothing. And a PNG resource into a memory bitmap.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/desktop/clipboard.h"
#include "platform/drawing/canvas.h"
#include "platform/drawing/surface.h"
#include "resources/resources.h"
#include "tests/toolkit_output/imagefixture.h"
#include "tests/toolkit_output/imagefixtures.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/desktop/clipboard.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/screen/screenbackend.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/imagefiles/yyimageread.h"
#include "toolkit/output/imagefiles/yypngresourceload.h"
#include "toolkit/output/outputbind.h"

namespace {

using namespace fixtures;

constexpr int kGrey = 0x808080;

class DrawImage : public Images {
protected:
    void SetUp() override {
        Images::SetUp();
        ASSERT_NE(CurrentDrawable.context, nullptr);
        YYGdiClipRect(false, 0, 0, 0, 0);
        plat::Canvas(*CurrentDrawable.context).fill({0, 0, 300, 200}, kGrey);
    }
    static int at(int x, int y) { return CurrentDrawable.context->pixel(x, y); }
    // Draws the file (or the clipboard's image, kind 0); the error.
    static int draw(int kind, const char* file, int x1, int y1, int x2, int y2, int stretch, int mode, int angle = 0,
                    int dx = 0, int dy = 0) {
        int error = -1, secondary = -1;
        YYImageRead(kind, 0, x1, y1, x2, y2, stretch, mode, angle, dx, dy, error, secondary, file);
        return error;
    }
};

// Red, green over blue, white.
const Bytes kQuarters = bmpImage(2, 2, 24, 0, {}, {0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0});

TEST_F(DrawImage, StretchedOntoTheRectangleInEveryMode) {
    writeFile("quarters.bmp", kQuarters);
    for (int mode : {3, 4}) {
        ASSERT_EQ(draw(1, "quarters.bmp", 10, 10, 49, 49, 1, mode), 0) << mode;
        EXPECT_EQ(at(12, 12), kRed) << mode;
        EXPECT_EQ(at(47, 12), kGreen) << mode;
        EXPECT_EQ(at(12, 47), kBlue) << mode;
        EXPECT_EQ(at(47, 47), kWhite) << mode;
        EXPECT_EQ(at(9, 9), kGrey) << mode;
        EXPECT_EQ(at(50, 50), kGrey) << mode;
    }
}

// A rectangle given right to left or bottom to top runs from its first corner the other way and
// shows the image mirrored.
TEST_F(DrawImage, StretchedOntoARectangleGivenBackwardsIsMirrored) {
    writeFile("quarters.bmp", kQuarters);
    ASSERT_EQ(draw(1, "quarters.bmp", 49, 10, 10, 49, 1, 3), 0);  // width -38: columns 11 to 48
    EXPECT_EQ(at(46, 12), kRed);
    EXPECT_EQ(at(13, 12), kGreen);
    EXPECT_EQ(at(46, 46), kBlue);
    EXPECT_EQ(at(10, 30), kGrey);
    EXPECT_EQ(at(49, 30), kGrey);
    ASSERT_EQ(draw(1, "quarters.bmp", 110, 49, 149, 10, 1, 3), 0);  // height -38: rows 11 to 48
    EXPECT_EQ(at(112, 46), kRed);
    EXPECT_EQ(at(112, 13), kBlue);
    EXPECT_EQ(at(130, 10), kGrey);
}

// The pixels are read as the header's image size gives them: a file without that many bytes
// after its pixel offset is refused, one with them is drawn.
TEST_F(DrawImage, ABitmapIsReadToTheImageSizeItsHeaderGives) {
    const Bytes red = bmpImage(1, 1, 32, 0, {}, {0, 0, 0xFF, 0});
    for (const auto& [imageSize, error, x] : {std::tuple{4, 0, 5}, std::tuple{1000, 2, 15}}) {
        Bytes file = red;
        putLe32(file, 34, imageSize);
        writeFile("sized.bmp", file);
        EXPECT_EQ(draw(1, "sized.bmp", x, 5, x, 5, 0, 3), error) << imageSize;
        EXPECT_EQ(at(x, 5), error == 0 ? kRed : kGrey) << imageSize;
    }
}

// A pixel offset that points into the headers is no place for pixels: they are taken after the
// colour table.
TEST_F(DrawImage, APixelOffsetInsideTheHeadersIsPassedOver) {
    Bytes file = kQuarters;
    putLe32(file, 10, 20);
    writeFile("offset.bmp", file);
    ASSERT_EQ(draw(1, "offset.bmp", 10, 10, 49, 49, 1, 3), 0);
    EXPECT_EQ(at(12, 12), kRed);
    EXPECT_EQ(at(47, 47), kWhite);

    // No pixel offset: the pixels follow all the colours in use, also more than 1 bit can index.
    Bytes used = bmpImage(1, 1, 1, 0, {kRed, kGreen, kBlue}, {0, 0, 0, 0}, 3);
    putLe32(used, 10, 0);
    writeFile("used.bmp", used);
    ASSERT_EQ(draw(1, "used.bmp", 60, 5, 60, 5, 0, 3), 0);
    EXPECT_EQ(at(60, 5), kRed);
}

// The screen's image element: the file named in the output-name cell, stretched over the
// screen's clip rectangle (y up), its reply in the element cells.
TEST_F(DrawImage, TheScreenPlacesAnImageFileElement) {
    bindOutputLayer();
    writeFile("quarters.bmp", kQuarters);
    const int H = CurrentDrawable.height;
    ScreenViewport.ileft = 10, ScreenViewport.iright = 49;
    ScreenViewport.itop = H - 1 - 10, ScreenViewport.ibottom = H - 1 - 49;
    GrState.area.rotation = 0;
    for (const auto& [file, found] : {std::pair{"quarters.bmp", true}, std::pair{"none.bmp", false}}) {
        OutputName() = file;
        ElementCells.x[0] = 1, ElementCells.y[0] = 1, ElementCells.y[2] = 3;  // BMP, stretched
        ElementCells.countA = -1;
        YYScreenElement(38);
        EXPECT_EQ(ElementCells.countA == 0, found) << file << " " << ElementCells.countA;
    }
    EXPECT_EQ(at(12, 12), kRed);
    EXPECT_EQ(at(47, 12), kGreen);
    EXPECT_EQ(at(12, 47), kBlue);
    EXPECT_EQ(at(47, 47), kWhite);
    EXPECT_EQ(at(9, 9), kGrey);
    EXPECT_EQ(at(50, 50), kGrey);
}

TEST_F(DrawImage, OneToOneInsideTheClipOnly) {
    writeFile("red.png", pngImage(4, 4, 8, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1,
                                  {{"PLTE", plteOf({kRed})}}));
    YYGdiClipRect(true, 20, 20, 29, 29);
    // The rectangle's far corner does not matter without the stretch flag.
    ASSERT_EQ(draw(15, "red.png", 18, 18, 18, 18, 0, 3), 0);
    EXPECT_EQ(at(20, 20), kRed);
    EXPECT_EQ(at(21, 21), kRed);
    EXPECT_EQ(at(19, 20), kGrey);
    EXPECT_EQ(at(20, 19), kGrey);
    EXPECT_EQ(at(22, 22), kGrey);
    // The clip held for the image alone: the whole window is cleared afterwards.
    YYGdiClipRect(false, 0, 0, 0, 0);
    YYGdiClear(299, 199, kWhite);
    EXPECT_EQ(at(5, 5), kWhite);
}

// A 3 x 2 picture turned by 90 degrees with the frame moved down by 100: its top-left pixel
// (red) lands at the bottom left of the turned picture, its top-right (blue) at the top left.
TEST_F(DrawImage, TurnedByNinetyDegrees) {
    writeFile("corner.png", pngImage(3, 2, 8, 3, {0, 1, 0, 2, 0, 3, 0, 0}, 1,
                                     {{"PLTE", plteOf({kWhite, kRed, kBlue, kGreen})}}));
    ASSERT_EQ(draw(15, "corner.png", 10, 10, 10, 10, 0, 3, 90, 0, 100), 0);
    EXPECT_EQ(at(10, 89), kRed);    // picture (0, 0)
    EXPECT_EQ(at(11, 89), kGreen);  // picture (0, 1)
    EXPECT_EQ(at(10, 87), kBlue);   // picture (2, 0)
    EXPECT_EQ(at(11, 87), kWhite);  // picture (2, 1)
    EXPECT_EQ(at(12, 89), kGrey);
    EXPECT_EQ(at(10, 90), kGrey);
}

// Each quarter turn pixel by pixel, as the turned frame's transform x' = a x + c y + dx,
// y' = b x + d y + dy maps a pixel's square: a 3 x 2 picture of six colours drawn 1:1 at (10, 10)
// of the turned frame. Nothing else of the drawable changes.
TEST_F(DrawImage, EveryQuarterTurnPixelByPixel) {
    const std::vector<int> colours = {kRed, kGreen, kBlue, kWhite, 0x00FFFF, 0xFF00FF};
    writeFile("six.png", pngImage(3, 2, 8, 3, {0, 0, 1, 2, 0, 3, 4, 5}, 1, {{"PLTE", plteOf(colours)}}));
    struct Case {
        int angle, dx, dy;
        int (*x)(int i, int j, int dx, int dy);  // device pixel of picture column i, row j
        int (*y)(int i, int j, int dx, int dy);
    } cases[] = {
        {90, 0, 100, [](int, int j, int dx, int) { return dx + 10 + j; }, [](int i, int, int, int dy) { return dy - 10 - i - 1; }},
        {180, 100, 100, [](int i, int, int dx, int) { return dx - 10 - i - 1; }, [](int, int j, int, int dy) { return dy - 10 - j - 1; }},
        {270, 100, 50, [](int, int j, int dx, int) { return dx - 10 - j - 1; }, [](int i, int, int, int dy) { return dy + 10 + i; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        plat::Canvas(*CurrentDrawable.context).fill({0, 0, 300, 200}, kGrey);
        ASSERT_EQ(draw(15, "six.png", 10, 10, 10, 10, 0, 3, c.angle, c.dx, c.dy), 0);
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(at(c.x(i, j, c.dx, c.dy), c.y(i, j, c.dx, c.dy)), colours[static_cast<std::size_t>(3 * j + i)]) << i << "," << j;
        int drawn = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x) drawn += at(x, y) != kGrey;
        EXPECT_EQ(drawn, 6);
    }
}

TEST_F(DrawImage, ClipboardImageOrNothing) {
    int error = -1;
    YYClipboardPutPixels(std::vector<int>{kRed, kGreen, kBlue, kWhite}, 2, 2, error);
    ASSERT_EQ(error, 0);
    ASSERT_EQ(draw(0, nullptr, 100, 100, 139, 139, 1, 3), 0);
    EXPECT_EQ(at(102, 102), kRed);
    EXPECT_EQ(at(137, 137), kWhite);

    plat::clipboardPutText("no picture");
    plat::Canvas(*CurrentDrawable.context).fill({0, 0, 300, 200}, kGrey);
    EXPECT_EQ(draw(0, nullptr, 100, 100, 139, 139, 1, 3), 1095);
    EXPECT_EQ(at(102, 102), kGrey);
}

// The clipboard's image is copied 1:1 as it stands: the clip region and an angle are for image
// files only.
TEST_F(DrawImage, TheClipboardsImageIsNeitherClippedNorTurned) {
    int error = -1;
    YYClipboardPutPixels(std::vector<int>(16, kRed), 4, 4, error);
    ASSERT_EQ(error, 0);
    YYGdiClipRect(true, 20, 20, 21, 21);
    ASSERT_EQ(draw(0, nullptr, 20, 20, 20, 20, 0, 3), 0);
    EXPECT_EQ(at(21, 21), kRed);
    EXPECT_EQ(at(23, 23), kRed);
    EXPECT_EQ(at(24, 24), kGrey);

    YYGdiClipRect(false, 0, 0, 0, 0);
    YYClipboardPutPixels(std::vector<int>{kWhite, kRed, kWhite, kBlue, kWhite, kWhite}, 3, 2, error);
    ASSERT_EQ(draw(0, nullptr, 10, 10, 10, 10, 0, 3, 90, 0, 100), 0);
    EXPECT_EQ(at(11, 10), kRed);   // picture (1, 0) where it stands
    EXPECT_EQ(at(10, 11), kBlue);  // picture (0, 1)
    EXPECT_EQ(at(10, 89), kGrey);  // nothing in the turned frame
}

// A bitmap wider than 16 bits can count is drawn as wide as its header says, not as the low
// 16 bits of its width (65537 would be 1 column).
TEST_F(DrawImage, ABitmapWiderThanSixteenBitsKeepsItsWidth) {
    constexpr int kWide = 65537;
    Bytes row;
    for (int x = 0; x < kWide; ++x) row.insert(row.end(), {0, 0, 0xFF});
    row.resize((row.size() + 3) / 4 * 4, 0);
    writeFile("wide.bmp", bmpImage(kWide, 1, 24, 0, {}, row));
    ASSERT_EQ(draw(1, "wide.bmp", 0, 0, 0, 0, 0, 3), 0);
    EXPECT_EQ(at(0, 0), kRed);
    EXPECT_EQ(at(299, 0), kRed);
    EXPECT_EQ(at(0, 1), kGrey);
}

// A 24-bit bitmap that counts colours in use keeps that table before its pixels; with no pixel
// offset in the file header the pixels start after it.
TEST_F(DrawImage, ATrueColourBitmapsTableOfColoursInUseStandsBeforeItsPixels) {
    Bytes file = bmpImage(1, 1, 24, 0, {kGreen, kGreen}, {0, 0, 0xFF, 0}, 2);
    std::fill(file.begin() + 10, file.begin() + 14, 0);
    writeFile("used.bmp", file);
    ASSERT_EQ(draw(1, "used.bmp", 5, 5, 5, 5, 0, 3), 0);
    EXPECT_EQ(at(5, 5), kRed);
}

TEST_F(DrawImage, RefusedFilesDrawNothing) {
    Bytes truncatedRle = bmpImage(4, 2, 8, 1, {kBlack, kRed}, {2, 1, 0, 0}, 2);
    // A bitmap header of 16 bytes, neither a core header (12) nor an information header (40), of
    // one pixel of colour 2 (red) in an 8-bit table: read as a 40-byte header, its last fields
    // (colours used 2) and the table 40 bytes in would come from the table, and the pixel would
    // be drawn in another colour.
    Bytes header16(30);
    header16[0] = 'B', header16[1] = 'M';
    putLe32(header16, 10, 62);
    putLe32(header16, 14, 16);
    putLe32(header16, 18, 1);
    putLe32(header16, 22, 1);
    putLe16(header16, 26, 1);
    putLe16(header16, 28, 8);
    header16 = header16 + Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0, 0} +
               Bytes{2, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0} + Bytes{2, 0, 0, 0};
    struct Refusal {
        const char* what;
        int kind;
        Bytes file;
        int error;
    };
    const Refusal cases[] = {
        {"bmp without signature", 1, Bytes(60, 0), 27},
        {"bmp huge", 1, bmpImage(100000, 100000, 24, 0, {}, Bytes(16)), 27},
        {"png huge", 15, pngImage(60000, 60000, 8, 2, {0}), 27},
        {"png grey", 15, pngImage(2, 2, 8, 0, Bytes(6)), 27},
        // Whole zlib data that gives one row of two: the second would be drawn from nothing.
        {"png data short of its rows", 15, pngImage(2, 2, 8, 2, Bytes(7)), 2},
        {"pcx not a pcx", 2, Bytes(200, 0), 27},
        // The last line of a 1-bit picture 8 wide without its pad byte (lines of 2 bytes).
        {"pcx cut before its last pad", 2, pcxImage(8, 2, 1, 1, 2, {0xC1, 0xFF, 0x00, 0xC1, 0xFF}), 2},
        // Planes the layouts do not know, though their bits add up to 4: no picture, not a
        // scrambled one.
        {"pcx of two 2-bit planes", 2, pcxImage(8, 1, 2, 2, 2, {0xC4, 0x55}), 27},
        // Lines of 4 bytes cannot hold the 8 pixels of a row.
        {"pcx lines shorter than the width", 2, pcxImage(8, 1, 8, 1, 4, {0xC4, 1}, pcxPalette({})), 27},
        {"bmp header cut short", 1, Bytes(kQuarters.begin(), kQuarters.begin() + 30), 27},
        {"bmp header of 16 bytes", 1, header16, 27},
        {"rle without end of bitmap", 1, truncatedRle, 2},
        {"unknown kind", 5, kQuarters, 27},
        {"jpeg that is not one", 19, Bytes{'h', 'e', 'l', 'l', 'o', '\n'}, 1120},
    };
    for (const Refusal& c : cases) {
        writeFile("refused", c.file);
        EXPECT_EQ(draw(c.kind, "refused", 10, 10, 49, 49, 1, 3), c.error) << c.what;
        EXPECT_EQ(at(12, 47), kGrey) << c.what;
    }
    EXPECT_EQ(draw(1, "no such file", 10, 10, 49, 49, 1, 3), 1);
}

// A bitmap with a core header, 36 bytes in all: one red pixel of two palette entries.
TEST_F(DrawImage, ACoreHeaderBitmapShorterThanAnInformationHeader) {
    const Bytes core{'B', 'M', 36, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0, 0,  // file header
                     12, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0,             // 1 x 1, 1 plane, 1 bit
                     0, 0, 0, 0, 0, 0xFF,                             // black, red
                     0x80, 0, 0, 0};
    writeFile("core.bmp", core);
    ASSERT_EQ(draw(1, "core.bmp", 10, 10, 19, 19, 1, 3), 0);
    EXPECT_EQ(at(12, 12), kRed);
}

// The drawing reads PCX plane lines as long as the header says: 8-bit lines of 4 bytes for a
// picture 2 wide; only its 2 columns are drawn.
TEST_F(DrawImage, PcxLinesAsTheHeaderSays) {
    std::vector<int> colours(256, kBlack);
    colours[1] = kRed, colours[3] = kBlue, colours[9] = kWhite;
    writeFile("lines.pcx", pcxImage(2, 2, 8, 1, 4, {1, 1, 9, 9, 3, 3, 9, 9}, pcxPalette(colours, 0)));
    ASSERT_EQ(draw(2, "lines.pcx", 30, 30, 30, 30, 0, 3), 0);
    EXPECT_EQ(at(31, 30), kRed);
    EXPECT_EQ(at(31, 31), kBlue);
    EXPECT_EQ(at(32, 30), kGrey);
}

// The printer and metafile drivers plug their own canvases in; a target without one draws
// nothing.
TEST_F(DrawImage, DriverTargetsTakeTheirOwnCanvas) {
    writeFile("quarters.bmp", kQuarters);
    plat::Surface page(20, 20, kGrey);
    plat::Canvas canvas(page);
    setImageReadTarget(11, {&canvas, plat::Rect{0, 0, 1, 20}});
    int error = -1, secondary = -1;
    YYImageRead(1, 11, 0, 0, 0, 0, 0, 3, 0, 0, 0, error, secondary, "quarters.bmp");
    EXPECT_EQ(error, 0);
    EXPECT_EQ(page.pixel(0, 0), kRed);
    EXPECT_EQ(page.pixel(0, 1), kBlue);
    EXPECT_EQ(page.pixel(1, 0), kGrey);  // outside the target's clip
    // The driver's region holds for what the driver draws next.
    canvas.fill({0, 0, 20, 20}, kGreen);
    EXPECT_EQ(page.pixel(5, 5), kGrey);
    setImageReadTarget(11, {});
    YYImageRead(1, 10, 0, 0, 0, 0, 0, 3, 0, 0, 0, error, secondary, "quarters.bmp");
    EXPECT_EQ(error, 1066);
}

TEST_F(DrawImage, PngResourceIntoAMemoryBitmap) {
    bindMemoryBitmaps();
    GraphicsState.bitmapCount = 0;
    YYBitmapTableAllocate(0);
    int n = 0;
    WBitmapCreate(n, 2, 1, kBlack);
    ASSERT_GT(n, 0);
    const Bytes png = pngImage(2, 1, 8, 3, {0, 1, 0}, 1, {{"PLTE", plteOf({kRed, kGreen})}});
    int error = -1;
    YYPngResourceLoad(n, static_cast<int>(png.size()), error, png.data());
    EXPECT_EQ(error, 0);
    EXPECT_EQ(YYBitmapSelect(n - 1)->pixel(0, 0), kGreen);
    EXPECT_EQ(YYBitmapSelect(n - 1)->pixel(1, 0), kRed);
    YYPngResourceLoad(n, 40, error, png.data());
    EXPECT_EQ(error, 2);
    YYPngResourceLoad(n + 1, static_cast<int>(png.size()), error, png.data());
    EXPECT_EQ(error, 1066);

    // The same picture stored as a PNGBITMAP resource: its size from its header, and the memory
    // bitmap loaded from it when no bitmap resource has its id.
    const res::DataResource data[] = {{"PNGBITMAP", 7, png.data(), static_cast<int>(png.size())}};
    res::Catalogue catalogue = res::programCatalogue();
    catalogue.data = data;
    res::useCatalogue(&catalogue);
    bindOutputLayer();
    int w = -1, h = -1;
    YYBitmapResourceSize(7, w, h);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 1);
    int loaded = 0;
    WBitmapCreate(loaded, 2, 1, kBlack);
    EXPECT_EQ(YYBitmapFromResource(loaded - 1, 2, 1, 7), 0);
    EXPECT_EQ(YYBitmapSelect(loaded - 1)->pixel(0, 0), kGreen);
    EXPECT_EQ(YYBitmapSelect(loaded - 1)->pixel(1, 0), kRed);
    EXPECT_EQ(YYBitmapFromResource(loaded - 1, 2, 1, 8), 1066);
    YYBitmapResourceSize(8, w, h);
    EXPECT_EQ(w, 0);
    res::useCatalogue(nullptr);
    YYBitmapTableAllocate(-1);
}

}  // namespace
