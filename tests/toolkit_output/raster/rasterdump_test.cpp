// Image printing on a raster printer: the layout, the framing sequences byte for byte, the
// dither tables and the dot callback against the rule, and each dump read back into dots by a
// small decoder and compared with the picture as the rule dithers it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/harness/pageprinterrows.h"
#include "tests/toolkit_output/imagefixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/output/drivers/driverfiles.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/imagefiles/yycapturepixels.h"
#include "toolkit/output/imageprint/igrprintimage.h"
#include "toolkit/output/imageprint/yyimagedumpworker.h"
#include "toolkit/output/imageprint/yyimageprintdefaults.h"
#include "toolkit/output/raster/yydithertables.h"
#include "toolkit/output/raster/yyrasterdump.h"
#include "toolkit/output/raster/yyrasterprintersetup.h"

namespace {

// The fixture's picture as a captured pixel array.
class RasterPrint : public Images {
protected:
    static std::vector<int> fixturePixels() {
        std::vector<int> pixels(kWidth * kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) pixels[static_cast<std::size_t>(y * kWidth + x)] = pictureColour(x, y);
        return pixels;
    }
};
using namespace HardcopyOptionCode;
const std::string ESC(1, '\x1b');

HardcopyOptionSet& options() { return HardcopyState.ImagePrintOption; }

// A raster printer model and a 100 x 100 capture printed two inches square at the paper corner.
void layout(int model, int onOff) {
    YYPrinterModelSelect(model);
    YYImagePrintDefaults(4);
    options()(PictureWidth) = options()(PictureHeight) = 144;
    options()(PictureX) = options()(PictureY) = 0;
    options()(Orientation) = 0;
    options()(DeviceOnOff) = onOff;
    ImageCaptureArea = {0, 99, 0, 99, 100, 100, 100};
    YYRasterPrinterSetup(0, 0);
}

TEST_F(RasterPrint, PagePrinterLayoutAndSequences) {
    // Only 0 and 1 leave the reset out at the start; an odd value resets at the end.
    for (int onOff = -1; onOff <= 3; ++onOff) {
        layout(11, onOff);
        const RasterPrinterStateType& s = RasterPrinterState;
        // need = 100 x 72 / 144 + 1 = 51: the lowest density above it is 75 dpi.
        EXPECT_EQ(s.resolution, 75);
        EXPECT_EQ(s.dotsAcross, 150);
        EXPECT_EQ(s.dotsDown, 150);
        const std::string reset = ESC + "E";
        EXPECT_EQ(s.start, (onOff == 0 || onOff == 1 ? "" : reset) + ESC + "&a0000h0000V" + ESC + "*t075R" + ESC + "*r1A") << onOff;
        EXPECT_EQ(s.end, ESC + "&l01X" + ESC + "*rB" + (onOff % 2 != 0 ? reset : "")) << onOff;
    }
    // A user's density may raise the choice, never lower it.
    YYPrinterModelSelect(11);
    layout(11, 3);
    options()(PrintDensity) = 1;
    YYRasterPrinterSetup(0, 0);
    EXPECT_EQ(RasterPrinterState.resolution, 300);
}

TEST_F(RasterPrint, ColourPlanesOnlyWhenThePicturesColoursCanFillThem) {
    // Model 13 prints three planes: eight colours, more than a two-colour model has, and more
    // than a colour model without colours.
    struct Case {
        int modelColours, colourChange, planes;
    } cases[] = {{256, 0, 3}, {8, 0, 3}, {2, 0, 1}, {256, 1, 1}, {0, 0, 1}};
    for (const Case& c : cases) {
        GrState.colours.deviceColours = c.modelColours;
        YYPrinterModelSelect(13);
        YYImagePrintDefaults(4);
        options()(ColourChange) = c.colourChange;
        ImageCaptureArea = {0, 99, 0, 99, 100, 100, 100};
        YYRasterPrinterSetup(0, 0);
        EXPECT_EQ(RasterPrinterState.planes, c.planes) << c.modelColours << " " << c.colourChange;
    }
}

// A picture of no width would divide by zero: it is taken as one point wide, so the capture's 100
// pixels ask for the highest density (100 x 72 / 1 + 1 dots an inch). A negative width counts as
// it is: need = max(100 x 72 / -144 + 1, 51) = 51 gives 75 dpi; either way no fewer dots than
// pixels.
TEST_F(RasterPrint, APictureOfNoOrNegativeWidthStillLaysOut) {
    struct Case {
        int width, resolution;
    } cases[] = {{0, 300}, {-144, 75}};
    for (const Case& c : cases) {
        layout(11, 0);
        options()(PictureWidth) = c.width;
        YYRasterPrinterSetup(0, 0);
        EXPECT_EQ(RasterPrinterState.resolution, c.resolution) << c.width;
        EXPECT_EQ(RasterPrinterState.dotsAcross, 100) << c.width;
        EXPECT_EQ(RasterPrinterState.dotsDown, 2 * c.resolution) << c.width;
    }
}

TEST_F(RasterPrint, StylusStartSequence) {
    layout(36, 3);
    const RasterPrinterStateType& s = RasterPrinterState;
    EXPECT_EQ(s.resolution, 180);
    const std::string start = ESC + "@" + ESC + "(G" + std::string("\1\0\1", 3) + ESC + "(U" + std::string("\1\0\x14", 3) +
                              ESC + "(V" + std::string("\2\0\0\0", 4);
    EXPECT_EQ(s.start, start);
    EXPECT_EQ(s.start.size(), 21u);
    EXPECT_EQ(s.end, ESC + "@\f");
}

// A dot-matrix dump is as tall as the picture: a 24-pin band every 29/216 inch gives 178.76 rows
// an inch, so 6 inches take 1072 rows (not 6 x 178 = 1068, a picture 0.4 % short); with two
// passes twice that.
TEST_F(RasterPrint, DotMatrixRowsFollowTheBandSpacing) {
    struct Case {
        int model, heightPoints, captureRows, passes, dotsDown;
    };
    for (const Case& c : {Case{19, 432, 100, 1, 1072}, Case{19, 432, 2000, 2, 2144}, Case{9, 720, 100, 1, 785}}) {
        layout(c.model, 0);
        options()(PictureHeight) = c.heightPoints;
        ImageCaptureArea = {0, 99, 0, c.captureRows - 1, 100, c.captureRows, c.captureRows};
        YYRasterPrinterSetup(0, 0);
        EXPECT_EQ(RasterPrinterState.passes, c.passes) << c.model;
        EXPECT_EQ(RasterPrinterState.dotsDown, c.dotsDown) << c.model;
    }
}

TEST_F(RasterPrint, DotMatrixHeadersByDensity) {
    // Family 1 at 60 dpi: 8 pins, one band of 8 rows at 23/216 inch.
    layout(2, 3);
    const RasterPrinterStateType& s = RasterPrinterState;
    EXPECT_EQ(s.resolution, 60);
    EXPECT_EQ(s.dotsAcross, 120);
    EXPECT_EQ(s.dotsDown, 150);
    EXPECT_EQ(s.passes, 1);
    EXPECT_EQ(s.start, ESC + "U\1" + ESC + "3\x17");
    EXPECT_EQ(s.end, ESC + "2\f");
    EXPECT_EQ(dotMatrixRowHeader(300), ESC + "K" + std::string("\x2c\x01", 2));
    struct Case {
        int model, dpi;
        std::string header;
    };
    for (const Case& c : {Case{2, 240, ESC + "Z"}, Case{2, 120, ESC + "L"}, Case{3, 80, ESC + std::string("*\4", 2)},
                          Case{3, 90, ESC + std::string("*\6", 2)}, Case{9, 80, ESC + "K"},
                          Case{17, 90, ESC + std::string("*&", 2)}, Case{17, 360, ESC + std::string("*(", 2)}}) {
        layout(c.model, 0);
        RasterPrinterState.resolution = c.dpi;
        EXPECT_EQ(dotMatrixRowHeader(1), c.header + std::string("\1\0", 2)) << c.model << " " << c.dpi;
    }
    layout(19, 0);
    RasterPrinterState.resolution = 180;
    EXPECT_EQ(dotMatrixRowHeader(1), ESC + "[g" + std::string("\1\0\x0b", 3));
    // A tall capture on a 24-pin printer goes in two passes with their feeds.
    YYPrinterModelSelect(19);
    YYImagePrintDefaults(4);
    options()(PictureWidth) = options()(PictureHeight) = 144;
    options()(Orientation) = 0;
    ImageCaptureArea = {0, 99, 0, 399, 100, 400, 400};
    YYRasterPrinterSetup(0, 0);
    EXPECT_EQ(RasterPrinterState.passes, 2);
    EXPECT_EQ(RasterPrinterState.passFeed[0], ESC + "3\1");
    EXPECT_EQ(RasterPrinterState.passFeed[1], ESC + "3\x1c");
}

TEST_F(RasterPrint, GreyTakesOneMaskInAllThreeTables) {
    YYDitherTables();
    for (int level = 0; level < 16; ++level) {
        const std::size_t at = static_cast<std::size_t>(level * (1 + 16 + 256));
        EXPECT_EQ((*DitherTables[1])[at], (*DitherTables[0])[at]);
        EXPECT_EQ((*DitherTables[2])[at], (*DitherTables[0])[at]);
        // 2 L + 2 of the 32 dots count as light (all at the top level).
        EXPECT_EQ(__builtin_popcount((*DitherTables[0])[at]), level == 15 ? 32 : 2 * level + 2);
    }
    EXPECT_EQ(ditherMask(1, 0) != 0, true);
    YYDitherTablesFree();
    EXPECT_FALSE(DitherTables[0]);
}

// The mask of a colour component c (1 red, 2 green, 3 blue) at level L, worked out from the
// rule on an array of 32 dots and four rows of eight, apart from the code under test.
std::uint32_t maskByTheRule(int c, int L) {
    const double t = (16 * L + 15) / 255.0;
    int n = static_cast<int>(32 * t + 0.5);
    if (n < 1) return 0;
    if (t > 0.975) return 0xFFFFFFFFu;
    std::array<bool, 32> dot{};
    const int run = std::max(1, n / std::max(1, 32 - n)), gap = std::max(1, (32 - n) / std::max(1, n));
    int p = ((c + 2) * (n / (c + 1))) % 32, k = 0;
    for (int step = 0; step < 32; ++step) {
        if (k < run && n > 0 && !dot[static_cast<std::size_t>(p)]) {
            dot[static_cast<std::size_t>(p)] = true, --n, ++k, p = (p + 1) % 32;
        } else {
            p = (p + gap) % 32, k = 0;
        }
    }
    for (int i = 0; i < 32 && n > 0; ++i) {
        if (!dot[static_cast<std::size_t>(i)]) dot[static_cast<std::size_t>(i)] = true, --n;
        if (n > 0 && !dot[static_cast<std::size_t>(31 - i)]) dot[static_cast<std::size_t>(31 - i)] = true, --n;
    }
    using Row = std::array<bool, 8>;  // dot b of a row is bit b of its byte
    std::array<Row, 4> rows{};
    for (int b = 0; b < 32; ++b) rows[static_cast<std::size_t>(b / 8)][static_cast<std::size_t>(b % 8)] = dot[static_cast<std::size_t>(b)];
    auto rotateLeft = [](Row& r, int by) {
        Row turned{};
        for (int b = 0; b < 8; ++b) turned[static_cast<std::size_t>((b + by) % 8)] = r[static_cast<std::size_t>(b)];
        r = turned;
    };
    const Row none{}, all{true, true, true, true, true, true, true, true};
    for (int i = 0; i < 4; ++i) {
        if (rows[static_cast<std::size_t>(i)] == none || rows[static_cast<std::size_t>(i)] == all) continue;
        for (int j = i + 1; j < 4; ++j) {
            if (rows[static_cast<std::size_t>(j)] != rows[static_cast<std::size_t>(i)]) continue;
            rotateLeft(rows[static_cast<std::size_t>(j)], c + 2);
            for (int m = j - 1; m >= 0; --m)
                if (rows[static_cast<std::size_t>(m)] == rows[static_cast<std::size_t>(j)]) rotateLeft(rows[static_cast<std::size_t>(m)], c + 1);
        }
    }
    std::uint32_t mask = 0;
    for (int b = 0; b < 32; ++b)
        if (rows[static_cast<std::size_t>(b / 8)][static_cast<std::size_t>(b % 8)]) mask |= 1u << b;
    return mask;
}

TEST_F(RasterPrint, DitherMasksFollowTheRuleBitForBit) {
    // By hand: red level 0 has n = 2 dots, run 1, gap 15, start 3: dots 3 and 19, rows 08 00 08
    // 00; row 2 repeats row 0 and turns left by 3 into 40.
    EXPECT_EQ(maskByTheRule(1, 0), 0x00400008u);
    for (int c = 1; c <= 3; ++c)
        for (int level = 0; level < 16; ++level)
            EXPECT_EQ(ditherMask(c, level), maskByTheRule(c, level)) << "component " << c << " level " << level;
    // The tables: each component's mask of its level, and a grey the red mask in all three.
    YYDitherTables();
    for (int b = 0; b < 16; ++b)
        for (int g = 0; g < 16; ++g)
            for (int r = 0; r < 16; ++r) {
                const std::size_t at = static_cast<std::size_t>(r + 16 * g + 256 * b);
                const bool grey = r == g && g == b;
                ASSERT_EQ((*DitherTables[0])[at], maskByTheRule(1, r));
                ASSERT_EQ((*DitherTables[1])[at], grey ? maskByTheRule(1, r) : maskByTheRule(2, g));
                ASSERT_EQ((*DitherTables[2])[at], grey ? maskByTheRule(1, r) : maskByTheRule(3, b));
            }
    YYDitherTablesFree();
}

// Dot-matrix rows longer than the 40 000-byte row buffer: the header carries the full count and
// every byte follows; a row that fits is trimmed after its last dot, to whole columns on 24-pin
// printers. The bracket command set (family 4) counts its mode byte: bytes + 1; the other 24-pin
// printers count columns.
TEST_F(RasterPrint, DotMatrixRowsLongerThanTheBufferGoOutWhole) {
    struct Case {
        int model, across;
        bool lastColumnInked;
        int count;
        std::size_t bytes;
    } cases[] = {
        {19, 14000, true, 42001, 42000},  // family 4, 3 bytes a column
        {19, 14000, false, 42001, 42000},
        // Fits: ten columns inked in their top byte, the last dot in byte 28; the count covers the
        // tenth column whole (30 bytes), not 28 bytes that end inside it.
        {19, 100, false, 31, 30},
        {17, 14000, true, 14000, 42000},  // family 5 counts columns
        {2, 40001, true, 40001, 40001},   // 8 pins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.model) + " " + std::to_string(c.across) + " " + std::to_string(c.lastColumnInked));
        YYPrinterModelSelect(c.model);
        RasterPrinterState = RasterPrinterStateType{};
        RasterPrinterStateType& s = RasterPrinterState;
        s.dotsAcross = c.across, s.dotsDown = RasterPrinterModel.pins, s.resolution = 360;
        YYDriverFileOpenNamed(2, "long.prn");
        YYRasterDump(2, [&](int x, int y) { return y == 0 && (x < 10 || (c.lastColumnInked && x == c.across - 1)); });
        YYDriverFileClose(2);
        const std::string file = harness::fileBytes("long.prn");
        const std::string header = dotMatrixRowHeader(c.count);
        ASSERT_EQ(file.substr(0, header.size()), header);
        ASSERT_EQ(file.size(), header.size() + c.bytes + 2 + s.end.size());
        EXPECT_EQ(file.substr(header.size() + c.bytes, 2), "\r\n");
        // The top dot row is the top bit of the first byte of each column.
        const std::size_t perColumn = static_cast<std::size_t>(RasterPrinterModel.pins / 8);
        EXPECT_EQ(static_cast<unsigned char>(file[header.size()]), 0x80);
        if (c.bytes > 40000) {
            EXPECT_EQ(static_cast<unsigned char>(file[header.size() + 10 * perColumn]), 0);
        }
        if (c.lastColumnInked) {
            EXPECT_EQ(static_cast<unsigned char>(file[header.size() + c.bytes - perColumn]), 0x80);
        }
    }
    EXPECT_EQ(WInfoError(1), 0);
}

// An offset left of the paper's edge (y offset -72 points at 60 dpi: -60 dots) sends no blank
// bytes, and a row longer than the buffer is counted by the bytes that follow its header.
TEST_F(RasterPrint, AnOffsetLeftOfThePaperSendsNoBlanksAndTheCountMatchesTheBytes) {
    YYPrinterModelSelect(2);
    HardcopyOptionSet& o = HardcopyState.HardcopyOption;
    o(PictureX) = 0, o(PictureY) = -72, o(Orientation) = 0, o(DeviceOnOff) = 0;
    HardcopyState.ResolutionIndex = 3;
    YYRasterPrinterSetup(50000, 8);
    ASSERT_EQ(RasterPrinterState.resolution, 60);
    EXPECT_EQ(RasterPrinterState.leftOffset, 0);
    YYDriverFileOpenNamed(2, "left.prn");
    YYRasterDump(2, [](int x, int y) { return y == 0 && x % 2 == 0; });
    YYDriverFileClose(2);
    const std::string file = harness::fileBytes("left.prn");
    const RasterPrinterStateType& s = RasterPrinterState;
    const std::size_t at = s.start.size();
    ASSERT_EQ(file.substr(at, 2), ESC + "K");
    const int count = static_cast<unsigned char>(file[at + 2]) + 256 * static_cast<unsigned char>(file[at + 3]);
    EXPECT_EQ(count, 50000);
    ASSERT_EQ(file.size(), at + 4 + 50000 + 2 + s.end.size());
    EXPECT_EQ(static_cast<unsigned char>(file[at + 4]), 0x80);  // the first dot at once
    EXPECT_EQ(file.substr(at + 4 + 50000, 2), "\r\n");
    EXPECT_EQ(WInfoError(1), 0);
}

// The 32-bit masks of the rule (maskByTheRule) for each component and level, worked out once.
std::uint32_t ruleMask(int c, int L) {
    static const auto masks = [] {
        std::array<std::array<std::uint32_t, 16>, 3> m{};
        for (int k = 1; k <= 3; ++k)
            for (int level = 0; level < 16; ++level)
                m[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(level)] = maskByTheRule(k, level);
        return m;
    }();
    return masks[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(L)];
}

// The patterns of dither mode 2 by number.
constexpr std::uint32_t kPatternWords[16] = {0xffffffff, 0xbfbff7f7, 0x73ce7cc7, 0xc6ec3373, 0xe7ef7e7f, 0x7377ee67,
                                             0x676ee676, 0x311148c8, 0xeded7777, 0xecec3776, 0x6643ccc8, 0x64641313,
                                             0x3c669999, 0xc663366c, 0x32668ccc, 0x00000000};

// The dot of image printing at (x, y) for the current plane, worked out step by step from the rule
// apart from the code under test: the pixel under the dot (a quarter turn in landscape), its three
// masks, H, the black/white exchange and the dither mode.
bool dotByTheRule(const std::vector<int>& pixels, int width, int height, int x, int y) {
    const RasterPrinterStateType& s = RasterPrinterState;
    int column = 0, row = 0;
    if (options()(Orientation) == 1) {
        column = (s.dotsDown - 1 - y) * width / s.dotsDown;
        row = x * height / s.dotsAcross;
    } else {
        column = width * x / s.dotsAcross;
        row = y * height / s.dotsDown;
    }
    const int p = pixels[static_cast<std::size_t>(row * width + column)];
    const int red = p & 255, green = (p >> 8) & 255, blue = (p >> 16) & 255;
    const int bit = x % 8 + 8 * (y % 4);
    const int r = red / 16, g = green / 16, b = blue / 16;
    const bool grey = r == g && g == b;
    const std::uint32_t mr = ruleMask(1, r), mg = grey ? mr : ruleMask(2, g), mb = grey ? mr : ruleMask(3, b);
    int H = static_cast<int>((mr >> bit & 1u) + 2 * (mg >> bit & 1u) + 4 * (mb >> bit & 1u));
    if (s.exchange && H == 0) H = 7;
    else if (s.exchange && H == 7) H = 0;
    const int plane = s.currentPlane;
    switch (s.ditherMode) {
        case 1: return H != 7;
        case 2: {
            const bool light = s.exchange && (H == 0 || H == 7) ? std::min({red, green, blue}) < 64
                                                                : std::max({red, green, blue}) > 191;
            return kPatternWords[H + (light ? 8 : 0)] >> bit & 1u;
        }
        case 3: return plane == -1 ? H == 0 : H != 0 && ((7 - H) >> plane & 1);
        case 4: return (7 - H) >> plane & 1;
        case 5: return H >> plane & 1;
        default: return false;
    }
}

// The dot callback on one pixel, dots 8 across and 4 down so that dot (x, y) reads bit x + 8y of
// the masks. By hand: black (a grey) has the red mask of level 0 in all three, bits 3 and 22 (H 7
// there, 0 elsewhere); dark blue (0, 0, 128) has red level 0 (bits 3, 22), green level 0 (bits 0,
// 20) and blue level 8 (d5aa5557): H 6 at bit 0, 4 at bits 1 and 2, 1 at bit 3; pure blue has blue
// level 15 (all bits): H 6 at bit 0, 5 at bit 3; white is 7 everywhere.
TEST_F(RasterPrint, TheDotCallbackDithersByModeExchangeAndPlane) {
    constexpr int kDarkBlue = 128 << 16;
    struct Case {
        const char* what;
        int colour, x, y, mode, exchange, plane;
        bool dot;
    } cases[] = {
        {"mode 1: black", kBlack, 0, 0, 1, 0, 0, true},
        {"mode 1: black exchanged is paper", kBlack, 0, 0, 1, 1, 0, false},
        {"mode 1: dark blue exchanged still prints", kDarkBlue, 0, 0, 1, 1, 0, true},
        {"mode 1: white exchanged prints", kWhite, 0, 0, 1, 1, 0, true},
        {"mode 1: black's light dot", kBlack, 3, 0, 1, 0, 0, false},
        {"mode 2: pattern 6 bit 0", kDarkBlue, 0, 0, 2, 0, 0, false},
        {"mode 2: pattern 4 bit 1", kDarkBlue, 1, 0, 2, 0, 0, true},
        {"mode 2: blue above 191 takes pattern 13, bit 3", kBlue, 3, 0, 2, 0, 0, true},
        {"mode 2: black, pattern 0", kBlack, 6, 0, 2, 0, 0, true},
        {"mode 2: black exchanged, below 64: pattern 15", kBlack, 6, 0, 2, 1, 0, false},
        {"mode 2: white exchanged, none below 64: pattern 0", kWhite, 3, 0, 2, 1, 0, true},
        {"mode 2: white, above 191: pattern 15", kWhite, 0, 0, 2, 0, 0, false},
        {"mode 3: black on the black plane", kBlack, 0, 0, 3, 0, -1, true},
        {"mode 3: dark blue not on the black plane", kDarkBlue, 0, 0, 3, 0, -1, false},
        {"mode 3: dark blue plane 0, bit 0 of 1", kDarkBlue, 0, 0, 3, 0, 0, true},
        {"mode 3: dark blue plane 1, bit 1 of 1", kDarkBlue, 0, 0, 3, 0, 1, false},
        {"mode 3: black on no colour plane", kBlack, 0, 0, 3, 0, 0, false},
        {"mode 4: H 4 plane 0, bit 0 of 3", kDarkBlue, 1, 0, 4, 0, 0, true},
        {"mode 4: H 4 plane 1", kDarkBlue, 1, 0, 4, 0, 1, true},
        {"mode 4: H 4 plane 2", kDarkBlue, 1, 0, 4, 0, 2, false},
        {"mode 4: white exchanged, H 0 plane 2", kWhite, 0, 0, 4, 1, 2, true},
        {"mode 5: H 4 plane 2", kDarkBlue, 1, 0, 5, 0, 2, true},
        {"mode 5: H 4 plane 0", kDarkBlue, 1, 0, 5, 0, 0, false},
        {"mode 5: H 1 plane 0", kDarkBlue, 3, 0, 5, 0, 0, true},
        {"mode 6: never a dot", kBlack, 0, 0, 6, 0, 0, false},
    };
    YYDitherTables();
    options()(Orientation) = 0;
    RasterPrinterStateType& s = RasterPrinterState;
    s = RasterPrinterStateType{};
    s.dotsAcross = 8, s.dotsDown = 4;
    for (const Case& c : cases) {
        const std::vector<int> pixel{c.colour};
        ImageDumpPixels = {pixel, 1, 1};
        ImageCaptureArea = {0, 0, 0, 0, 1, 1, 1};
        s.ditherMode = c.mode, s.exchange = c.exchange, s.currentPlane = c.plane;
        EXPECT_EQ(YYRasterImageDot(c.x, c.y), c.dot) << c.what;
    }
    ImageDumpPixels = {};
    YYDitherTablesFree();
}

// A capture of 4 x 2 pixels, black only at column 0 of row 1, in mode 1. Portrait on 8 x 4 dots:
// column x / 2, row y / 2, so dots 0 and 1 of rows 2 and 3. Landscape on 4 x 8 dots: column
// (7 - y) x 4 / 8 is 0 for rows 6 and 7, row x x 2 / 4 is 1 for dots 2 and 3: the picture turned a
// quarter, its lower left corner at the paper's lower right. (None of these dots is bit 3 or 22.)
TEST_F(RasterPrint, LandscapeTurnsThePictureAQuarterOnThePaper) {
    const std::vector<int> pixels{kWhite, kWhite, kWhite, kWhite, kBlack, kWhite, kWhite, kWhite};
    YYDitherTables();
    ImageDumpPixels = {pixels, 4, 2};
    ImageCaptureArea = {0, 3, 0, 1, 4, 2, 2};
    RasterPrinterStateType& s = RasterPrinterState;
    s = RasterPrinterStateType{};
    s.ditherMode = 1;
    for (int orientation : {0, 1}) {
        options()(Orientation) = orientation;
        s.dotsAcross = orientation == 1 ? 4 : 8, s.dotsDown = orientation == 1 ? 8 : 4;
        std::vector<std::pair<int, int>> inked;
        for (int y = 0; y < s.dotsDown; ++y)
            for (int x = 0; x < s.dotsAcross; ++x)
                if (YYRasterImageDot(x, y)) inked.emplace_back(x, y);
        const std::vector<std::pair<int, int>> want =
            orientation == 1 ? std::vector<std::pair<int, int>>{{2, 6}, {3, 6}, {2, 7}, {3, 7}}
                             : std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {0, 3}, {1, 3}};
        EXPECT_EQ(inked, want) << orientation;
    }
    ImageDumpPixels = {};
    YYDitherTablesFree();
}

// Every dot of a picture of many colours and greys, in both orientations, every dither mode,
// exchange and plane, as the rule gives it.
TEST_F(RasterPrint, EveryDotAsTheRuleGivesIt) {
    constexpr int w = 40, h = 30;
    std::vector<int> pixels(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int grey = (x * 7 + y * 3) % 256;
            const int red = (x * 37 + 11) % 256, green = (y * 53 + 5) % 256, blue = ((x + y) * 29) % 256;
            pixels[static_cast<std::size_t>(y * w + x)] = y % 5 == 0 ? grey * 0x010101 : red + 256 * green + 65536 * blue;
        }
    YYDitherTables();
    ImageDumpPixels = {pixels, w, h};
    ImageCaptureArea = {0, w - 1, 0, h - 1, w, h, h};
    RasterPrinterStateType& s = RasterPrinterState;
    s = RasterPrinterStateType{};
    int differ = 0;
    for (int orientation : {0, 1}) {
        options()(Orientation) = orientation;
        s.dotsAcross = orientation == 1 ? 70 : 90, s.dotsDown = orientation == 1 ? 90 : 70;
        for (int mode = 1; mode <= 5; ++mode)
            for (int exchange : {0, 1})
                for (int plane = -1; plane <= 2; ++plane) {
                    if (plane == -1 && (mode == 4 || mode == 5)) continue;  // colour planes of page printers only
                    s.ditherMode = mode, s.exchange = exchange, s.currentPlane = plane;
                    for (int y = 0; y < s.dotsDown; ++y)
                        for (int x = 0; x < s.dotsAcross; ++x)
                            if (YYRasterImageDot(x, y) != dotByTheRule(pixels, w, h, x, y) && ++differ <= 5)
                                ADD_FAILURE() << "orientation " << orientation << " mode " << mode << " exchange "
                                              << exchange << " plane " << plane << " dot " << x << ", " << y;
                }
    }
    EXPECT_EQ(differ, 0);
    ImageDumpPixels = {};
    YYDitherTablesFree();
}

// The dots of the fixture as the rule dithers them in the dump's mode and plane, for comparison
// with a decoded file.
std::vector<std::vector<bool>> expectedDots(const std::vector<int>& pixels, int width, int height) {
    std::vector<std::vector<bool>> dots(static_cast<std::size_t>(RasterPrinterState.dotsDown));
    for (int y = 0; y < RasterPrinterState.dotsDown; ++y)
        for (int x = 0; x < RasterPrinterState.dotsAcross; ++x)
            dots[static_cast<std::size_t>(y)].push_back(dotByTheRule(pixels, width, height, x, y));
    // The picture prints as a mix of dots and paper, else the comparison would prove little.
    std::size_t inked = 0, all = 0;
    for (const auto& row : dots) {
        inked += static_cast<std::size_t>(std::count(row.begin(), row.end(), true));
        all += row.size();
    }
    EXPECT_GT(inked, all / 10);
    EXPECT_LT(inked, all - all / 10);
    return dots;
}

std::vector<bool> rowBits(const std::string& bytes, int across) {
    std::vector<bool> row(static_cast<std::size_t>(across), false);
    for (int x = 0; x < across && x / 8 < static_cast<int>(bytes.size()); ++x)
        row[static_cast<std::size_t>(x)] = static_cast<unsigned char>(bytes[static_cast<std::size_t>(x / 8)]) & (0x80 >> (x % 8));
    return row;
}

TEST_F(RasterPrint, PagePrinterDumpReadsBackAsTheDitheredPicture) {
    selectPicture();
    layout(11, 3);
    options()(PictureWidth) = 202;
    options()(PictureHeight) = 122;
    IGrPrintImage("page.prn", std::nullopt);
    ASSERT_EQ(WInfoError(1), 0);
    const std::string file = harness::fileBytes("page.prn");
    const RasterPrinterStateType& s = RasterPrinterState;
    ASSERT_EQ(file.substr(0, s.start.size()), s.start);
    ASSERT_GE(file.size(), s.start.size() + s.end.size());
    EXPECT_EQ(file.substr(file.size() - s.end.size()), s.end);
    const std::vector<int> pixels = fixturePixels();
    std::vector<std::vector<bool>> rows;
    for (const harness::PagePrinterRow& row : harness::pagePrinterRows(file, s.start.size(), file.size() - s.end.size()))
        rows.push_back(rowBits(row.bytes, s.dotsAcross));
    const std::vector<std::vector<bool>> expected = expectedDots(pixels, kWidth, kHeight);
    ASSERT_EQ(rows.size(), expected.size());
    EXPECT_TRUE(rows == expected);
}

// The dither of an image print: one plane takes mode 1 or 2 by the colour use (option 7) even or
// odd and exchanges black and white by its half; several planes take mode 3 up to family 6, else
// 4 for subtractive and 5 for additive planes, exchanging by half the colour handling (option 6).
TEST_F(RasterPrint, TheDitherFollowsTheColourOptionsAndThePrinter) {
    struct Case {
        int model, colourChange, colourUse, planes, mode, exchange;
    } cases[] = {{11, 0, 1, 1, 2, 0}, {11, 0, 2, 1, 1, 1}, {11, 0, 3, 1, 2, 1}, {23, 2, 0, 3, 3, 1},
                 {37, 0, 1, 3, 3, 0}, {35, 0, 0, 3, 4, 0}, {13, 2, 3, 3, 5, 1}};
    GrState.colours.deviceColours = 256;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        selectPicture();
        layout(c.model, 0);
        options()(ColourChange) = c.colourChange;
        options()(ColourUse) = c.colourUse;
        IGrPrintImage("dither.prn", std::nullopt);
        ASSERT_EQ(WInfoError(1), 0);
        EXPECT_EQ(RasterPrinterState.planes, c.planes);
        EXPECT_EQ(RasterPrinterState.ditherMode, c.mode);
        EXPECT_EQ(RasterPrinterState.exchange, c.exchange);
    }
}

// Packed rows on a printer that takes compression (model 14): each row header holds the packed
// count in as many digits as it has, and the packed bytes unpack (method 1 pairs of repeat and byte, method
// 2 runs and literals) into the dithered picture.
TEST_F(RasterPrint, PackedPagePrinterRowsReadBackAsTheDitheredPicture) {
    for (int method : {1, 2}) {
        SCOPED_TRACE(method);
        selectPicture();
        layout(14, 3);
        options()(DumpOption) = method;
        IGrPrintImage("packed.prn", std::nullopt);
        ASSERT_EQ(WInfoError(1), 0);
        const std::string file = harness::fileBytes("packed.prn");
        const RasterPrinterStateType& s = RasterPrinterState;
        ASSERT_EQ(s.compression, method);
        ASSERT_EQ(file.substr(0, s.start.size()), s.start);
        EXPECT_NE(s.start.find(ESC + "*b" + std::to_string(method) + "M"), std::string::npos);
        const std::size_t stop = file.size() - s.end.size();
        std::vector<std::vector<bool>> rows;
        for (const harness::PagePrinterRow& row : harness::pagePrinterRows(file, s.start.size(), stop)) {
            const std::string& packed = row.bytes;
            ASSERT_EQ(row.digits, std::to_string(packed.size())) << "no leading zeros";
            std::string bytes;
            for (std::size_t k = 0; k < packed.size();) {
                const int c = static_cast<unsigned char>(packed[k]);
                if (method == 1) {
                    bytes += std::string(static_cast<std::size_t>(c) + 1, packed[k + 1]);
                    k += 2;
                } else if (c < 128) {
                    bytes += packed.substr(k + 1, static_cast<std::size_t>(c) + 1);
                    k += static_cast<std::size_t>(c) + 2;
                } else {
                    bytes += std::string(static_cast<std::size_t>(257 - c), packed[k + 1]);
                    k += 2;
                }
            }
            rows.push_back(rowBits(bytes, s.dotsAcross));
        }
        EXPECT_EQ(file.substr(stop), s.end);
        const std::vector<std::vector<bool>> expected = expectedDots(fixturePixels(), kWidth, kHeight);
        ASSERT_EQ(rows.size(), expected.size());
        EXPECT_TRUE(rows == expected);
    }
}

TEST_F(RasterPrint, StylusDumpReadsBackAsTheDitheredPicture) {
    selectPicture();
    layout(36, 1);
    IGrPrintImage("stylus.prn", std::nullopt);
    ASSERT_EQ(WInfoError(1), 0);
    const std::string file = harness::fileBytes("stylus.prn");
    const RasterPrinterStateType& s = RasterPrinterState;
    ASSERT_EQ(file.substr(0, 21), s.start);
    const std::vector<int> pixels = fixturePixels();
    std::vector<std::vector<bool>> rows;
    std::size_t at = 21;
    const std::size_t stop = file.size() - s.end.size();
    bool packed = false;
    while (at < stop) {
        ASSERT_EQ(file.substr(at, 2), ESC + "\\");
        ASSERT_EQ(file.substr(at + 4, 2), ESC + ".");
        const int compression = file[at + 6];
        const int width = static_cast<unsigned char>(file[at + 10]) + 256 * static_cast<unsigned char>(file[at + 11]);
        at += 12;
        std::string bytes;
        if (compression == 1) {
            packed = true;
            while (static_cast<int>(bytes.size()) < width / 8) {
                const int c = static_cast<unsigned char>(file[at]);
                if (c < 128) {
                    bytes += file.substr(at + 1, static_cast<std::size_t>(c) + 1);
                    at += static_cast<std::size_t>(c) + 2;
                } else {
                    bytes += std::string(static_cast<std::size_t>(257 - c), file[at + 1]);
                    at += 2;
                }
            }
        } else {
            bytes = file.substr(at, static_cast<std::size_t>(width / 8));
            at += static_cast<std::size_t>(width / 8);
        }
        ASSERT_EQ(file[at], '\r');
        ASSERT_EQ(file.substr(at + 1, 7), s.rowAdvance);
        at += 8;
        rows.push_back(rowBits(bytes, s.dotsAcross));
    }
    EXPECT_TRUE(packed);
    const std::vector<std::vector<bool>> expected = expectedDots(pixels, kWidth, kHeight);
    ASSERT_EQ(rows.size(), expected.size());
    EXPECT_TRUE(rows == expected);
}

}  // namespace

namespace {

TEST_F(RasterPrint, DotMatrixDumpReadsBackAsTheDitheredPicture) {
    selectPicture();
    layout(2, 1);
    IGrPrintImage("matrix.prn", std::nullopt);
    ASSERT_EQ(WInfoError(1), 0);
    const std::string file = harness::fileBytes("matrix.prn");
    const RasterPrinterStateType& s = RasterPrinterState;
    ASSERT_EQ(file.substr(0, s.start.size()), s.start);
    const std::vector<int> pixels = fixturePixels();
    std::vector<std::vector<bool>> rows;
    std::size_t at = s.start.size();
    const std::size_t stop = file.size() - s.end.size();
    while (at < stop) {
        ASSERT_EQ(file.substr(at, 2), ESC + "K");
        const int count = static_cast<unsigned char>(file[at + 2]) + 256 * static_cast<unsigned char>(file[at + 3]);
        const std::string bytes = file.substr(at + 4, static_cast<std::size_t>(count));
        at += 4 + static_cast<std::size_t>(count);
        ASSERT_EQ(file.substr(at, 2), "\r\n");
        at += 2;
        for (int bit = 0; bit < 8; ++bit) {
            std::vector<bool> row(static_cast<std::size_t>(s.dotsAcross), false);
            for (int x = 0; x < count; ++x) row[static_cast<std::size_t>(x)] = static_cast<unsigned char>(bytes[static_cast<std::size_t>(x)]) & (0x80 >> bit);
            rows.push_back(row);
        }
    }
    EXPECT_EQ(file.substr(stop), s.end);
    std::vector<std::vector<bool>> expected = expectedDots(pixels, kWidth, kHeight);
    ASSERT_GE(rows.size(), expected.size());
    rows.resize(expected.size());
    EXPECT_TRUE(rows == expected);
}

// A dot-matrix file decoded band by band: each pass's feed, each plane's colour, the row
// header with its count, the columns of pins / 8 bytes; a pass's bit b of byte j in band top is
// dot row top + (pass - 1) + passes x (8 j + b).
std::vector<std::vector<std::vector<bool>>> decodeDotMatrix(const std::string& file) {
    const RasterPrinterStateType& s = RasterPrinterState;
    const int pins = RasterPrinterModel.pins, family = RasterPrinterModel.family;
    const int planes = s.planes == 1 ? 1 : s.planes + 1, bytesPerColumn = pins / 8;
    const std::string one = dotMatrixRowHeader(1);
    const std::size_t countAt = one.find(std::string("\1\0", 2));
    std::vector<std::vector<std::vector<bool>>> dots(
        static_cast<std::size_t>(planes),
        std::vector<std::vector<bool>>(static_cast<std::size_t>(s.dotsDown), std::vector<bool>(static_cast<std::size_t>(s.dotsAcross))));
    std::size_t at = s.start.size();
    const std::size_t stop = file.size() - s.end.size();
    for (int top = 0; at < stop; top += pins * s.passes)
        for (int q = 1; q <= s.passes; ++q) {
            if (s.passes == 2) {
                EXPECT_EQ(file.substr(at, s.passFeed[static_cast<std::size_t>(q - 1)].size()), s.passFeed[static_cast<std::size_t>(q - 1)]);
                at += s.passFeed[static_cast<std::size_t>(q - 1)].size();
            }
            for (int p = 1; p <= planes; ++p) {
                if (planes > 1) {
                    EXPECT_EQ(file.substr(at, 3), s.colourSelect[static_cast<std::size_t>(p - 1)]);
                    at += 3;
                }
                const int count = static_cast<unsigned char>(file[at + countAt]) + 256 * static_cast<unsigned char>(file[at + countAt + 1]);
                const std::string header = dotMatrixRowHeader(count);
                EXPECT_EQ(file.substr(at, header.size()), header);
                at += header.size();
                const int bytes = family == 4 ? count - 1 : pins == 24 ? 3 * count : count;
                // The printer takes a 24-pin image three bytes a column: a count that ends inside
                // a column would take the row's line end as that column's last bytes.
                EXPECT_EQ(bytes % bytesPerColumn, 0) << "a row ending inside a column";
                for (int i = 0; i < bytes; ++i) {
                    const int x = i / bytesPerColumn, j = i % bytesPerColumn;
                    const auto b = static_cast<unsigned char>(file[at + static_cast<std::size_t>(i)]);
                    for (int bit = 0; bit < 8; ++bit) {
                        const int y = top + (q - 1) + s.passes * (8 * j + bit);
                        if ((b & (0x80 >> bit)) && y < s.dotsDown && x < s.dotsAcross)
                            dots[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = true;
                    }
                }
                at += static_cast<std::size_t>(bytes);
                const std::string ending = p == planes ? "\r\n" : "\r";
                EXPECT_EQ(file.substr(at, ending.size()), ending);
                at += ending.size();
            }
        }
    EXPECT_EQ(at, stop);
    return dots;
}

// A bracket-set row whose last dot lies in the top byte of a column: the count covers that
// column whole and the decoder reads the row back dot for dot.
TEST_F(RasterPrint, ABracketSetRowEndingInAColumnsTopByteReadsBackWhole) {
    YYPrinterModelSelect(19);
    RasterPrinterState = RasterPrinterStateType{};
    RasterPrinterStateType& s = RasterPrinterState;
    s.dotsAcross = 100, s.dotsDown = 24, s.resolution = 360;
    const auto dot = [](int x, int y) { return (y == 0 && x < 10) || (y == 20 && x < 4); };
    YYDriverFileOpenNamed(2, "bracket.prn");
    YYRasterDump(2, dot);
    YYDriverFileClose(2);
    const auto dots = decodeDotMatrix(harness::fileBytes("bracket.prn"));
    ASSERT_EQ(dots.size(), 1u);
    for (int y = 0; y < s.dotsDown; ++y)
        for (int x = 0; x < s.dotsAcross; ++x)
            EXPECT_EQ(dots[0][static_cast<std::size_t>(y)][static_cast<std::size_t>(x)], dot(x, y)) << x << "," << y;
}

TEST_F(RasterPrint, TwoPassTwentyFourPinAndColourPlaneDumpsReadBack) {
    struct Case {
        int model;
        int passes, planes;
    } cases[] = {{19, 2, 1}, {23, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        selectPicture();
        YYPrinterModelSelect(c.model);
        YYImagePrintDefaults(4);
        // A quarter inch down for 61 pixel rows: more rows than one pass of pins reaches.
        options()(PictureWidth) = 144;
        options()(PictureHeight) = c.passes == 2 ? 18 : 144;
        options()(Orientation) = 0;
        options()(DeviceOnOff) = 1;
        const std::string name = "matrix" + std::to_string(c.model) + ".prn";
        IGrPrintImage(name, std::nullopt);
        ASSERT_EQ(WInfoError(1), 0);
        const RasterPrinterStateType& s = RasterPrinterState;
        ASSERT_EQ(s.passes, c.passes);
        ASSERT_EQ(s.planes, c.planes);
        const std::string file = harness::fileBytes(name);
        ASSERT_EQ(file.substr(0, s.start.size()), s.start);
        EXPECT_EQ(file.substr(file.size() - s.end.size()), s.end);
        const auto dots = decodeDotMatrix(file);
        // Plane p carries the dots of colour plane 3 - p; the last the black ones.
        const std::vector<int> pixels = fixturePixels();
        for (std::size_t p = 0; p < dots.size(); ++p) {
            RasterPrinterState.currentPlane = c.planes == 1 ? 0 : 2 - static_cast<int>(p);
            bool same = true;
            for (int y = 0; y < s.dotsDown; ++y)
                for (int x = 0; x < s.dotsAcross; ++x)
                    same = same && dots[p][static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] ==
                                       dotByTheRule(pixels, kWidth, kHeight, x, y);
            EXPECT_TRUE(same) << "plane " << p;
            std::size_t inked = 0;
            for (const auto& row : dots[p]) inked += static_cast<std::size_t>(std::count(row.begin(), row.end(), true));
            EXPECT_GT(inked, 0u) << "plane " << p;
        }
    }
}

}  // namespace
