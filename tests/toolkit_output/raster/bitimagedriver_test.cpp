// The raster image writers and the bit-image and raster printer drivers: every format and depth
// checked by outside readers and read back through the image loader, the run-length codings
// byte by byte, the drivers' defaults, sizes and fallbacks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tests/toolkit_output/raster/rasterfixture.h"
#include "toolkit/base/colour.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/output/drivers/driverfiles.h"
#include "toolkit/output/imagefiles/pngbytes.h"
#include "toolkit/output/imagefiles/yypcxrunwrite.h"
#include "toolkit/output/raster/rasterimagewriters.h"
#include "toolkit/output/raster/yydriverbitimage.h"
#include "toolkit/output/raster/yydriverrasterprinter.h"
#include "toolkit/output/raster/yyrasterprintersetup.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Writers = RasterOutput;

std::uint32_t le32(const std::string& file, std::size_t at) {
    return static_cast<std::uint8_t>(file[at]) | static_cast<std::uint8_t>(file[at + 1]) << 8 |
           static_cast<std::uint8_t>(file[at + 2]) << 16 | static_cast<std::uint32_t>(static_cast<std::uint8_t>(file[at + 3])) << 24;
}

// A 37 x 9 picture (an odd width, so rows pad and run-length groups end short): red, green and
// blue bands and a black line on white.
void drawPicture() {
    GrState.fill.style = 4;
    const int bands[3] = {0x0000FF, 0x00FF00, 0xFF0000};
    for (int k = 0; k < 3; ++k) {
        RasterOutput::colour(bands[k]);
        YYDriverRequest(41);
        for (int y = 2 * k; y <= 2 * k + 1; ++y) RasterOutput::span(static_cast<float>(3 + 5 * k), 33, static_cast<float>(y));
    }
    RasterOutput::colour(0);
    RasterOutput::line(1, 7, 35, 7);
}

TEST_F(Writers, EveryFormatAndDepthIsAcceptedAndReadsBackAlike) {
    struct Case {
        int format, depth;
        const char* file;
        const char* check;
    };
    const Case cases[] = {
        {3, 1, "p1.png", "pngcheck"},   {3, 4, "p4.png", "pngcheck"},   {3, 8, "p8.png", "pngcheck"},
        {3, 24, "p24.png", "pngcheck"}, {5, 24, "pa.png", "pngcheck"},  {1, 1, "b1.bmp", "identify"},
        {1, 4, "b4.bmp", "identify"},   {1, 8, "b8.bmp", "identify"},   {1, 24, "b24.bmp", "identify"},
        {2, 4, "r4.bmp", "identify"},   {2, 8, "r8.bmp", "identify"},   {0, 1, "x1.pcx", "identify"},
        {0, 4, "x4.pcx", "identify"},   {0, 8, "x8.pcx", "identify"},   {0, 24, "x24.pcx", "identify"},
        {3, 16, "p16.png", "pngcheck"},  // a depth no file format has: full colour
    };
    std::map<int, std::vector<int>> pngOfDepth;
    for (const Case& c : cases) {
        begin(c.file, 37, 9, c.depth, c.format);
        drawPicture();
        endPicture();
        EXPECT_EQ(HardcopyState.DriverError, 0) << c.file;
        EXPECT_EQ(harness::commandStatus(std::string(c.check) + " " + c.file), 0) << c.file;
        std::vector<int> pixels = readBack(c.file, 37, 9);
        if (c.format == 5) {
            // Every pixel was drawn or cleared opaque... except the cleared background, which
            // is transparent: the loader gives it with its transparency bits.
            for (int& p : pixels) p &= 0xFFFFFF;
            EXPECT_EQ(pixels[static_cast<std::size_t>(8 * 37 + 5)], 0x0000FF) << "red band";
            continue;
        }
        // A one-plane PCX stores ink as set bits, which the loader reads as white: the picture
        // comes back as its negative.
        if (c.format == 0 && c.depth == 1)
            for (int& p : pixels) p ^= 0xFFFFFF;
        if (c.format == 3) pngOfDepth[c.depth] = pixels;
        else EXPECT_TRUE(pixels == pngOfDepth[c.depth]) << c.file;
    }
    EXPECT_TRUE(pngOfDepth[16] == pngOfDepth[24]);
    // The 24-bit picture holds exactly what was drawn.
    const std::vector<int>& full = pngOfDepth[24];
    auto at = [&](int x, int y) { return full[static_cast<std::size_t>((8 - y) * 37 + x)]; };
    EXPECT_EQ(at(10, 0), 0x0000FF);
    EXPECT_EQ(at(10, 3), 0x00FF00);
    EXPECT_EQ(at(20, 5), 0xFF0000);
    EXPECT_EQ(at(20, 7), 0);
    EXPECT_EQ(at(36, 8), 0xFFFFFF);
}

// One-bit BMP, PNG and PCX files shown by an outside reader: ink black and paper white (the
// palettes of BMP and PNG say so, a one-plane PCX by its set bits).
TEST_F(Writers, OneBitFilesShowInkBlackToAnOutsideReader) {
    for (const auto& [format, file] : {std::pair{1, "ink1.bmp"}, std::pair{3, "ink1.png"}, std::pair{0, "ink1.pcx"}}) {
        begin(file, 37, 9, 1, format);
        drawPicture();
        endPicture();
        // The black line runs along row 7 from the bottom, row 1 from the top; the corner is paper.
        auto red = [&](int x, int y) {
            return harness::commandOutput("convert " + std::string(file) + " -format '%[fx:p{" + std::to_string(x) + "," +
                                          std::to_string(y) + "}.r]' info:");
        };
        EXPECT_EQ(red(20, 1), "0") << file;
        EXPECT_EQ(red(36, 0), "1") << file;
    }
}

TEST_F(Writers, JpegIsAcceptedAndCloseToThePicture) {
    // Bands of 8 rows, so that the colour subsampling of the file blurs only their borders.
    auto picture = [] {
        GrState.fill.style = 4;
        const int bands[3] = {0x0000FF, 0x00FF00, 0x303030};
        for (int k = 0; k < 3; ++k) {
            colour(bands[k]);
            YYDriverRequest(41);
            for (int y = 8 * k; y < 8 * k + 8; ++y) span(8, 55, static_cast<float>(y));
        }
    };
    begin("p24.png", 64, 32, 24);
    picture();
    endPicture();
    options()(HardcopyOptionCode::JpegQuality) = 95;
    begin("p.jpg", 64, 32, 8, 4);
    EXPECT_EQ(RasterState.Depth, 24);  // JPEG is always 24 bits
    EXPECT_TRUE(harness::fileBytes("p.jpg").empty());  // the writer opens the file itself, at the end
    picture();
    endPicture();
    EXPECT_EQ(harness::commandStatus("djpeg -outfile /dev/null p.jpg"), 0);
    const std::vector<int> png = readBack("p24.png", 64, 32), jpg = readBack("p.jpg", 64, 32);
    long error = 0;
    for (std::size_t i = 0; i < png.size(); ++i)
        for (int shift : {0, 8, 16}) error += std::abs((png[i] >> shift & 255) - (jpg[i] >> shift & 255));
    EXPECT_LT(error / static_cast<long>(3 * png.size()), 8);
    // Rows bottom-up in the raster, top first in the file: the red band is at the foot.
    EXPECT_GT(jpg[static_cast<std::size_t>(28 * 64 + 30)] & 255, 200);
    // A JPEG that cannot be created reports error 1 with the system's code.
    begin("no/such/folder/p.jpg", 8, 8, 24, 4);
    endPicture();
    const Reported r = reported();
    EXPECT_EQ(r.number, 1);
    EXPECT_NE(r.fileCode, 0);
}

TEST_F(Writers, RunLengthCodings) {
    struct Case {
        const char* name;
        Bytes in;
        int pixels, depth;  // depth 0: PCX runs
        Bytes want;
    };
    const Bytes distinct8 = {1, 2, 3, 4, 5, 6, 7, 8};
    const Case cases[] = {
        {"pcx 64 equal", Bytes(64, 5), 64, 0, {255, 5, 5}},
        {"pcx 64 high", Bytes(64, 200), 64, 0, {255, 200, 193, 200}},
        {"pcx lone high byte", {7, 200, 7}, 3, 0, {7, 193, 200, 7}},
        {"rle8 300 equal", Bytes(300, 9), 300, 8, {252, 9, 48, 9, 0, 0}},
        {"rle8 8 distinct", distinct8, 8, 8, {0, 4, 1, 2, 3, 4, 0, 4, 5, 6, 7, 8, 0, 0}},
        // The last group of four bytes is whole, reaching into the row's padding.
        {"rle8 tail past the row", {1, 2, 3, 4, 5, 6, 0, 0}, 6, 8, {0, 4, 1, 2, 3, 4, 0, 4, 5, 6, 0, 0, 0, 0}},
        {"rle4 equal to the group's end", Bytes(12, 0x33), 21, 4, {24, 0x33, 0, 0}},
    };
    for (const Case& c : cases) {
        Bytes out;
        if (c.depth == 0) pcxRunsEncode(c.in.data(), c.pixels, out);
        else bmpRunLengthRow(c.in, c.pixels, c.depth, out);
        EXPECT_EQ(out, c.want) << c.name;
    }
}

// A 24-bit PCX row of odd width ends in a pad byte: each plane's lane of the next stored word,
// the first pixel of the row above, or the spare word (white) after the top row.
TEST_F(Writers, PcxPadBytesAreTheNextStoredPixel) {
    begin("pad.pcx", 3, 2, 24, 0);
    colour(IGrRGB(255, 0, 0));
    line(0, 1, 0, 1);  // the top row's first pixel
    endPicture();
    const std::string file = harness::fileBytes("pad.pcx");
    ASSERT_GT(file.size(), 128u);
    const Bytes rows(file.begin() + 128, file.end());
    // Top row: red, white, white and the spare word's white; bottom row: white and the red above.
    EXPECT_EQ(rows, (Bytes{196, 255, 0, 195, 255, 0, 195, 255, 196, 255, 195, 255, 0, 195, 255, 0}));
}

TEST_F(Writers, BmpHeadersAndTheRunLengthSizePatch) {
    begin("h.bmp", 3, 2, 24, 1, 150);
    endPicture();
    const std::string plain = harness::fileBytes("h.bmp");
    ASSERT_EQ(plain.size(), 54u + 2 * 12);  // rows of 9 bytes padded to 12
    EXPECT_EQ(le32(plain, 2), plain.size());
    EXPECT_EQ(le32(plain, 38), 5905u);       // 150 dpi in pixels per metre
    EXPECT_EQ(le32(plain, 42), 5905u);
    for (int depth : {4, 8}) {
        begin("rle.bmp", 37, 9, depth, 2);
        drawPicture();
        endPicture();
        const std::string file = harness::fileBytes("rle.bmp");
        EXPECT_EQ(le32(file, 2), file.size()) << depth;
        EXPECT_EQ(le32(file, 34), file.size() - 54 - 4 * (1u << depth)) << depth;
        EXPECT_EQ(le32(file, 30), depth == 8 ? 1u : 2u);
        EXPECT_EQ(file.substr(file.size() - 4), std::string("\0\0\0\1", 4)) << depth;  // last row end, bitmap end
    }
}

TEST_F(Writers, PutBytesAppendsALineEndOnlyAfterACompleteWrite) {
    OutputName() = "bytes.txt";
    YYDriverFileOpen(2);
    YYDriverPutBytes(2, "ab", 2, 1);
    YYDriverPutBytes(2, "cd", 2, 0);
    YYDriverFileClose(2);
    EXPECT_EQ(harness::fileBytes("bytes.txt"), "ab\r\ncd");
    HardcopyState.DriverError = 0;
    YYDriverPutBytes(2, "ef", 2, 1);  // the unit is closed: a failed write, no line end
    EXPECT_EQ(HardcopyState.DriverError, -1);
    EXPECT_EQ(reported().number, 2);
    EXPECT_EQ(harness::fileBytes("bytes.txt"), "ab\r\ncd");
}

using Drivers = RasterOutput;

TEST_F(Drivers, ProbesAnswerTheirDeviceAndChangeNothing) {
    const HardcopyOptionSet before = HardcopyState.HardcopyOption;
    const int kind = HardcopyState.DriverKind;
    using Driver = void (*)(int);
    for (const auto& [driver, device] : {std::pair<Driver, int>{YYDriverBitImage, 6}, std::pair<Driver, int>{YYDriverRasterPrinter, 4}}) {
        ElementCount() = -999;
        driver(1);
        EXPECT_EQ(ElementCount(), device);
        for (int code = 1; code <= 110; ++code) EXPECT_EQ(HardcopyState.HardcopyOption(code), before(code)) << code;
        EXPECT_EQ(HardcopyState.DriverKind, kind);
    }
}

TEST_F(Drivers, BitImageDefaultIsAWhitePngOf1024By768At150Dpi) {
    YYDriverSelect(GraphicsElementCode::SetUp, HardcopyDevice::BitImage);
    EXPECT_EQ(HardcopyState.DefaultOutputName.trimmed(), "dorvplot.png");
    CurrentDrawable.width = 800, CurrentDrawable.height = 600;
    beginPicture("default.png");
    endPicture();
    EXPECT_EQ(harness::commandOutput("identify -format '%w %h' default.png"), "1024 768");
    EXPECT_EQ(harness::commandStatus("pngcheck default.png"), 0);
    EXPECT_EQ(pixel("default.png", 0, 0), "#FFFFFF");
    EXPECT_EQ(pixel("default.png", 1023, 767), "#FFFFFF");
    const std::string file = harness::fileBytes("default.png");
    const std::size_t phys = file.find("pHYs");
    ASSERT_NE(phys, std::string::npos);
    EXPECT_EQ(YYReadUInt32BE(reinterpret_cast<const std::uint8_t*>(file.data() + phys + 4)), 5905u);
}

TEST_F(Drivers, HugePicturesShrinkInsteadOfWrapping) {
    rasterWordLimit() = 1 << 20;
    begin("huge.png", 100000, 100000, 24);
    EXPECT_EQ(reported().number, 34);
    EXPECT_EQ(RasterState.Width, RasterState.Height);
    EXPECT_LT(RasterState.TotalWords, 1 << 20);
    EXPECT_GT(RasterState.Width, 900);  // each step takes about a tenth of the words
    EXPECT_EQ(static_cast<long long>(RasterWords.size()), RasterState.TotalWords + 1);
    line(0, 0, 99999, 99999);
    endPicture();
    EXPECT_EQ(harness::commandStatus("pngcheck huge.png"), 0);
}

// Each refusal shrinks both sides by the root of the words over nine tenths of them in whole
// words: 11 words over 9 gives 11 / 1.1055 = 9.95, so 9 columns; a side below one pixel stays 1.
TEST_F(Drivers, ARefusedPictureShrinksByItsWholeWordsOverNineTenthsOfThem) {
    rasterWordLimit() = 11;
    begin("narrow.png", 11, 1, 24);
    EXPECT_EQ(reported().number, 34);
    EXPECT_EQ(RasterState.Width, 9);
    EXPECT_EQ(RasterState.Height, 1);
    endPicture();
    EXPECT_EQ(harness::commandOutput("identify -format '%w %h' narrow.png"), "9 1");
}

// With no room even for one word the shrinking has nothing left to take: the picture is given up
// (34 reported, hardcopy off) instead of shrinking to nothing for ever.
TEST_F(Drivers, APictureThatNoRasterCanHoldSwitchesHardcopyOff) {
    rasterWordLimit() = 0;
    begin("none.png", 4, 4, 24);
    EXPECT_EQ(reported().number, 34);
    EXPECT_EQ(GraphicsState.hardcopy, 0);
    EXPECT_TRUE(RasterWords.empty());
}

class RasterPrinter : public RasterOutput {
protected:
    static void model(int family, std::array<int, 4> resolutions, int pins = 1, int lineSpacing = 0) {
        RasterPrinterModel.family = family, RasterPrinterModel.pins = pins, RasterPrinterModel.lineSpacing = lineSpacing;
        RasterPrinterModel.resolutions = resolutions;
        RasterPrinterModel.planes = 1, RasterPrinterModel.scheme = 0, RasterPrinterModel.rasterMode = 0;
        YYDriverSelect(GraphicsElementCode::SetUp, HardcopyDevice::RasterPrinter);
    }
};

TEST_F(RasterPrinter, TurnedPictureIsDumpedAcrossThePaper) {
    model(7, {300, 150, 100, 75});
    EXPECT_EQ(options()(HardcopyOptionCode::Orientation), 1);
    HardcopyState.ResolutionIndex = 1;
    CurrentDrawable.width = 2400, CurrentDrawable.height = 1800;
    ClipWindow = ClipWindowType{};
    ClipWindow.right = 2399.99f, ClipWindow.top = 1799.99f;
    beginPicture("page.prn");
    YYDriverRequest(24);
    EXPECT_EQ(RasterState.Width, 2400);
    EXPECT_EQ(RasterState.Height, 1800);
    colour(0);
    line(0, 0, 99, 0);  // along the picture's bottom edge, from its left
    endPicture();
    EXPECT_EQ(RasterPrinterState.dotsAcross, 1800);
    EXPECT_EQ(RasterPrinterState.dotsDown, 2400);
    EXPECT_NE(RasterPrinterState.start.find("\x1b*t300R"), std::string::npos);
    // The rows of the PCL dump: ESC * b count W and the bytes.
    const std::string file = harness::fileBytes("page.prn"), esc(1, '\x1b');
    const RasterPrinterStateType& s = RasterPrinterState;
    std::vector<std::string> rows;
    for (std::size_t at = s.start.size(); at < file.size() - s.end.size();) {
        ASSERT_EQ(file.substr(at, 3), esc + "*b");
        const std::size_t w = file.find('W', at);
        const std::size_t count = static_cast<std::size_t>(std::stoi(file.substr(at + 3, w - at - 3)));
        rows.push_back(file.substr(w + 1, count));
        at = w + 1 + count;
    }
    ASSERT_EQ(rows.size(), 2400u);
    // The picture's bottom edge runs down the paper's last column; its left end at the foot.
    auto dot = [&](int x, int y) {
        const std::string& r = rows[static_cast<std::size_t>(y)];
        return static_cast<std::size_t>(x / 8) < r.size() && (static_cast<std::uint8_t>(r[static_cast<std::size_t>(x / 8)]) >> (7 - x % 8) & 1);
    };
    EXPECT_TRUE(dot(1799, 2399));
    EXPECT_TRUE(dot(1799, 2300));
    EXPECT_FALSE(dot(1799, 2299));
    EXPECT_TRUE(rows[0].empty());
}

TEST_F(RasterPrinter, FailedAllocationFallsToALowerResolutionThenGivesUp) {
    model(1, {240, 120, 60, 0}, 8, 23);
    EXPECT_EQ(options()(HardcopyOptionCode::PrintDensity), 2);
    // Eight pins every 23/216 inch are 8 x 216 / 23 = 75.13 dots per inch down, twice that above
    // 100 across: the 432-point picture is 901 rows at 120 dpi.
    beginPicture("dots.prn");
    EXPECT_FLOAT_EQ(RasterState.ResolutionY, 2 * 8 * 216 / 23.0f);
    EXPECT_EQ(RasterState.Height, 901);
    endPicture();
    // At 120 dpi 960 x 901 dots need 27030 words, at 60 dpi 480 x 450 need 6750.
    rasterWordLimit() = 10000;
    beginPicture("dots.prn");
    EXPECT_EQ(RasterState.ResolutionX, 60);
    EXPECT_EQ(HardcopyState.ResolutionIndex, 3);
    EXPECT_EQ(reported().number, 0);
    EXPECT_NE(GraphicsState.hardcopy, 0);
    endPicture();
    rasterWordLimit() = 5000;
    beginPicture("dots.prn");
    EXPECT_EQ(reported().number, 34);
    EXPECT_EQ(GraphicsState.hardcopy, 0);
}

TEST_F(RasterPrinter, ColourPassesInkBlackOnlyWhereAllThreePlanesAreSet) {
    model(6, {720, 360, 180, 0});
    RasterPrinterModel.planes = 3, RasterPrinterModel.scheme = 2;
    options()(HardcopyOptionCode::Orientation) = 0;
    options()(HardcopyOptionCode::PictureWidth) = 8, options()(HardcopyOptionCode::PictureHeight) = 8;
    CurrentDrawable.width = CurrentDrawable.height = 8;
    beginPicture("colour.prn");
    ASSERT_EQ(RasterState.Depth, 3);
    // Printer row 0 is the picture's top row.
    const std::uint32_t values[3] = {7, 1, 5};
    for (int x = 0; x < 3; ++x) YYRasterPutPixel(values[x], x, RasterState.LastRow);
    struct Case {
        int pass;
        bool want[3];
    };
    for (const Case& c : {Case{-1, {true, false, false}}, Case{0, {false, true, true}}, Case{1, {false, false, false}},
                          Case{2, {false, false, true}}}) {
        RasterPrinterState.currentPlane = c.pass;
        for (int x = 0; x < 3; ++x) EXPECT_EQ(rasterPrinterDot(x, 0), c.want[x]) << c.pass << ":" << x;
    }
    endPicture();
}

}  // namespace
