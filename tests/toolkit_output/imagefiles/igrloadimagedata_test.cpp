// Image files into a caller's pixel array: each format's layouts and edge rules from small files
// built byte by byte, hostile files refused without touching memory they do not own, and round
// trips through the program's own writers.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/toolkit_geometry/reportrecorder.h"
#include "tests/toolkit_output/imagefixture.h"
#include "tests/toolkit_output/imagefixtures.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/ifile.h"
#include "toolkit/output/imagefiles/igrfileinfo.h"
#include "toolkit/output/imagefiles/igrloadimagedata.h"
#include "toolkit/output/imagefiles/pcxdecode.h"
#include "toolkit/output/imagefiles/yyimagewrite.h"

namespace {

using namespace fixtures;

constexpr int kFill = 0x123456;  // what the caller's array held before

struct Loaded {
    int error = 0;
    std::vector<int> pixels;
    std::vector<int> palette;
};

// Loads the bytes as a file into an array of `capacity` pixels (none when 0) and a palette of
// 256 entries, both filled beforehand.
Loaded load(const Bytes& bytes, int capacity = 32, int options = 0) {
    writeFile("image", bytes);
    WInfoError(1);
    Loaded r;
    r.pixels.assign(static_cast<std::size_t>(capacity), kFill);
    r.palette.assign(256, -1);
    const std::optional<std::span<int>> pixels =
        capacity > 0 ? std::optional<std::span<int>>(r.pixels) : std::nullopt;
    IGrLoadImageData("image", pixels, std::span<int>(r.palette), options);
    r.error = WInfoError(1);
    return r;
}

std::vector<int> first(const std::vector<int>& pixels, std::size_t n) { return {pixels.begin(), pixels.begin() + n}; }

int transparent(int colour) { return static_cast<int>(0xFF000000u | static_cast<unsigned>(colour)); }

// A 2 x 2 picture: red, green over blue, white; its 24-bit rows bottom-up and top-down.
const Bytes kBottomRow{0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0}, kTopRow{0, 0, 0xFF, 0, 0xFF, 0, 0, 0};

struct Case {
    const char* what;
    Bytes file;
    int options;
    std::vector<int> expected;  // the first pixels, row 1 first
};

TEST(LoadImage, LayoutsOfEveryFormat) {
    const std::vector<int> picture{kRed, kGreen, kBlue, kWhite};
    const std::vector<int> grey = [] {
        std::vector<int> g(256);
        for (int e = 0; e < 256; ++e) g[static_cast<std::size_t>(e)] = e * 0x010101;
        return g;
    }();
    // A palette of 257 entries: the table takes the first 256.
    Bytes plte257(771);
    plte257[3] = 1, plte257[4] = 2, plte257[5] = 3;
    Bytes cutAfterIend = pngImage(2, 1, 8, 3, {0, 1, 0}, 1, {{"PLTE", plteOf({kRed, kGreen})}});
    cutAfterIend.erase(cutAfterIend.end() - 4, cutAfterIend.end());  // IEND's CRC
    const Case cases[] = {
        {"bmp bottom-up", bmpImage(2, 2, 24, 0, {}, kBottomRow + kTopRow), 0, picture},
        {"bmp top-down", bmpImage(2, -2, 24, 0, {}, kTopRow + kBottomRow), 0, picture},
        {"bmp 16 bits 5-6-5", bmpImage(2, 1, 16, 3, {}, {0x00, 0xFC, 0x1F, 0x00}), 0, {0x0080F8, 0xF80000}},
        {"bmp 16 bits 5-5-5", bmpImage(2, 1, 16, 0, {}, {0x00, 0xFC, 0x1F, 0x00}), 0, {0x0000F8, 0xF80000}},
        {"bmp 32 bits keeps no alpha", bmpImage(1, 1, 32, 0, {}, {0x10, 0x20, 0x30, 0x00}), 1, {0x102030}},
        {"bmp colours-used 1 before a table of 3", bmpImage(1, 1, 8, 0, {kRed, kGreen, kBlue}, {2, 0, 0, 0}, 1), 0, {kBlue}},
        {"bmp colours-used 65535", bmpImage(1, 1, 8, 0, {kRed, kGreen}, {1, 0, 0, 0}, 65535), 0, {kGreen}},
        {"bmp rle8 delta", bmpImage(4, 2, 8, 1, {kBlack, kRed, kGreen}, {2, 1, 0, 2, 1, 1, 1, 2, 0, 1}, 3), 0,
         {kFill, kFill, kFill, kGreen, kRed, kRed, kFill, kFill}},
        {"bmp rle4 absolute run", bmpImage(3, 1, 4, 2, {kBlack, kRed, kGreen}, {0, 3, 0x12, 0x10, 0, 1}, 3), 0,
         {kRed, kGreen, kRed}},
        // A compression that does not fit the bit count: read by the bit count.
        {"bmp 8 bits marked rle4 reads as rle8", bmpImage(2, 1, 8, 2, {kBlack, kRed}, {2, 1, 0, 1}), 0, {kRed, kRed}},
        {"bmp 24 bits marked rle8 reads plain rows", bmpImage(2, -2, 24, 1, {}, kTopRow + kBottomRow), 0, picture},
        {"icon 32 bits alpha", iconImage(2, 1, 32, {0x10, 0x20, 0x30, 0, 0x10, 0x20, 0x30, 255}, Bytes(4)), 1,
         {transparent(0x102030), 0x102030}},
        {"icon 24 bits and mask", iconImage(2, 2, 24, kBottomRow + kTopRow, {0, 0, 0, 0, 0x80, 0, 0, 0}), 1,
         {transparent(kRed), kGreen, kBlue, kWhite}},
        {"icon mask unread without the option", iconImage(2, 2, 24, kBottomRow + kTopRow, {0, 0, 0, 0, 0x80, 0, 0, 0}),
         0, picture},
        {"pcx 1 bit, width 8, pad byte", pcxImage(8, 2, 1, 1, 2, {0xC1, 0xF0, 0x00, 0x0F, 0x00}), 0,
         {kWhite, kWhite, kWhite, kWhite, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kWhite,
          kWhite, kWhite, kWhite}},
        {"pcx 1 bit, header lines of no bytes unread", pcxImage(8, 2, 1, 1, 0, {0xC1, 0xF0, 0x00, 0x0F, 0x00}), 0,
         {kWhite, kWhite, kWhite, kWhite, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kWhite,
          kWhite, kWhite, kWhite}},
        {"pcx 1 bit, width 10, no pad", pcxImage(10, 2, 1, 1, 2, {0xC1, 0xFF, 0xC1, 0xC0, 0x00, 0x00}), 0,
         {kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kBlack, kBlack}},
        {"pcx 24 bits, odd width",
         pcxImage(3, 2, 8, 3, 4, {0xC1, 0xFF, 0, 0, 0, 0, 0xC1, 0xFF, 0, 0, 0, 0, 0xC1, 0xFF, 0, 0xC3, 0xFF, 0, 0xC3, 0xFF, 0, 0xC3, 0xFF, 0}),
         0, {kRed, kGreen, kBlue, kWhite, kWhite, kWhite}},
        {"pcx 16 colours, first plane set", pcxImage(8, 1, 1, 4, 2, {0xC1, 0xFF, 0, 0, 0, 0, 0, 0, 0}, {}, {0, 0x1E140A}), 0,
         std::vector<int>(8, 0x1E140A)},
        {"pcx 8 bits, empty and single runs", pcxImage(2, 1, 8, 1, 2, {0xC0, 99, 0xC1, 200, 7}, pcxPalette(grey)), 0,
         {0xC8C8C8, 0x070707}},
        {"pcx 8 bits, odd width stored without pad", pcxImage(3, 2, 8, 1, 3, {1, 2, 3, 4, 5, 6}, pcxPalette(grey)), 0,
         {0x010101, 0x020202, 0x030303, 0x040404, 0x050505, 0x060606}},
        {"pcx 8 bits, one wide, rows of single bytes", pcxImage(1, 1000, 8, 1, 1, Bytes(1000, 7), pcxPalette(grey)), 0,
         {0x070707}},
        {"png palette", pngImage(2, 1, 8, 3, {0, 1, 0}, 1, {{"PLTE", plteOf({kRed, kGreen})}}), 0, {kGreen, kRed}},
        {"png cut after IEND's type", cutAfterIend, 0, {kGreen, kRed}},
        {"png tRNS skipped", pngImage(2, 1, 8, 3, {0, 1, 0}, 1, {{"PLTE", plteOf({kRed, kGreen})}, {"tRNS", {0, 0}}}), 1,
         {kGreen, kRed}},
        {"png 1 bit, width 10", pngImage(10, 1, 1, 3, {0, 0xFF, 0xBF}, 1, {{"PLTE", plteOf({kBlack, kWhite})}}), 0,
         {kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kBlack}},
        {"png 2 bits", pngImage(4, 1, 2, 3, {0, 0x1B}, 1, {{"PLTE", plteOf({kBlack, kRed, kGreen, kBlue})}}), 0,
         {kBlack, kRed, kGreen, kBlue}},
        {"png PLTE of 257 entries", pngImage(1, 1, 8, 3, {0, 1}, 1, {{"PLTE", plte257}}), 0, {0x030201}},
        {"png 16-bit samples", pngImage(1, 1, 16, 2, {0, 0x12, 0x34, 0xAB, 0xCD, 0x00, 0xFF}), 0, {0x00AB12}},
        {"png alpha as 255 - alpha", pngImage(2, 1, 8, 6, {0, 10, 20, 30, 0, 40, 50, 60, 255}), 1,
         {transparent(0x1E140A), 0x3C3228}},
        {"png alpha unasked", pngImage(2, 1, 8, 6, {0, 10, 20, 30, 0, 40, 50, 60, 255}), 0, {0x1E140A, 0x3C3228}},
        // Only bit 0 of the option asks for transparency; the other bits mean nothing.
        {"png alpha asked with other bits", pngImage(2, 1, 8, 6, {0, 10, 20, 30, 0, 40, 50, 60, 255}), 3,
         {transparent(0x1E140A), 0x3C3228}},
        {"png alpha, bit 0 clear", pngImage(2, 1, 8, 6, {0, 10, 20, 30, 0, 40, 50, 60, 255}), 2, {0x1E140A, 0x3C3228}},
    };
    for (const Case& c : cases) {
        const Loaded r = load(c.file, 1024, c.options);
        EXPECT_EQ(r.error, 0) << c.what;
        EXPECT_EQ(first(r.pixels, c.expected.size()), c.expected) << c.what;
    }
}

// Rows are read where the file puts them, not where a loose count of the bytes before would:
// past a gap after a BMP colour table, and over PCX pad bytes that a run covers or that are
// coded as a run of their own (a pad skipped as one stream byte would shift every later row).
TEST(LoadImage, RowsStartWhereTheFileSaysTheyDo) {
    std::vector<int> grey(256);
    for (int e = 0; e < 256; ++e) grey[static_cast<std::size_t>(e)] = e * 0x010101;
    Bytes gap = bmpImage(1, 1, 8, 0, {kRed, kGreen}, {0xEE, 0xEE, 1, 0, 0, 0});
    putLe32(gap, 10, 54 + 8 + 2);
    const Case cases[] = {
        {"bmp, two bytes between colour table and rows", gap, 0, {kGreen}},
        {"pcx 1 bit, a run over a line and its pad", pcxImage(8, 2, 1, 1, 2, {0xC2, 0xF0, 0x0F, 0x00}), 0,
         {kWhite, kWhite, kWhite, kWhite, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kWhite,
          kWhite, kWhite, kWhite}},
        {"pcx 8 bits, pad coded as a run", pcxImage(3, 2, 8, 1, 4, {1, 2, 3, 0xC1, 0, 4, 5, 6, 0xC1, 0}, pcxPalette(grey)),
         0, {0x010101, 0x020202, 0x030303, 0x040404, 0x050505, 0x060606}},
    };
    for (const Case& c : cases) {
        const Loaded r = load(c.file);
        EXPECT_EQ(r.error, 0) << c.what;
        EXPECT_EQ(first(r.pixels, c.expected.size()), c.expected) << c.what;
    }
}

TEST(LoadImage, SplitImageDataAndRowFilters) {
    // Sub on the first row, Up on the second.
    const Bytes rows{1, 10, 20, 30, 5, 5, 5, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const std::vector<int> expected{0x1E140A, 0x23190F, 0x241A10, 0x1F150B, 0x241A10, 0x251B11};
    for (int pieces : {1, 3}) {
        const Loaded r = load(pngImage(3, 2, 8, 2, rows, pieces));
        EXPECT_EQ(r.error, 0) << pieces;
        EXPECT_EQ(first(r.pixels, 6), expected) << pieces;
    }
}

TEST(LoadImage, RunLengthStreamWithoutEndOfBitmapKeepsWhatItDecoded) {
    const Loaded r = load(bmpImage(4, 2, 8, 1, {kBlack, kRed, kGreen}, {2, 1, 0, 0, 1, 2}, 3));
    EXPECT_EQ(r.error, 2);
    EXPECT_EQ(first(r.pixels, 8), (std::vector<int>{kGreen, kFill, kFill, kFill, kRed, kRed, kFill, kFill}));
}

// A file cut short inside its rows gives error 2 and the rows read before the cut; the rows it
// lacks keep what the array held, or read 0 for a 1- or 4-bit PCX, whose array is cleared first.
TEST(LoadImage, CutShortFilesKeepTheRowsBeforeTheCut) {
    const Case cases[] = {
        {"bmp bottom-up, cut in the second stored row", bmpImage(2, 2, 24, 0, {}, kBottomRow + Bytes{0, 0, 0xFF}), 0,
         {kFill, kFill, kBlue, kWhite, kFill}},
        {"bmp top-down, cut in the second stored row", bmpImage(2, -2, 24, 0, {}, kTopRow + Bytes{0xFF}), 0,
         {kRed, kGreen, kFill, kFill, kFill}},
        {"bmp, no row whole", bmpImage(2, 2, 24, 0, {}, Bytes{1, 2, 3}), 0, {kFill, kFill, kFill, kFill}},
        {"pcx 24 bits, cut in the second row",
         pcxImage(3, 2, 8, 3, 4, {0xC1, 0xFF, 0, 0, 0, 0, 0xC1, 0xFF, 0, 0, 0, 0, 0xC1, 0xFF, 0, 0xC3, 0xFF}), 0,
         {kRed, kGreen, kBlue, kFill, kFill, kFill, kFill}},
        {"pcx 1 bit, second row missing", pcxImage(8, 2, 1, 1, 2, {0xC1, 0xF0, 0x00}), 0,
         {kWhite, kWhite, kWhite, kWhite, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack,
          kBlack, kBlack, kBlack, kFill}},
        {"pcx 16 colours, second row missing",
         pcxImage(8, 2, 1, 4, 2, {0xC1, 0xFF, 0, 0, 0, 0, 0, 0, 0}, {}, {0, 0x1E140A}), 0,
         {0x1E140A, 0x1E140A, 0x1E140A, 0x1E140A, 0x1E140A, 0x1E140A, 0x1E140A, 0x1E140A, 0, 0, 0, 0, 0, 0, 0, 0,
          kFill}},
        {"pcx 1 bit, no stream at all", pcxImage(2, 2, 1, 1, 2, {}), 0, {kBlack, kBlack, kBlack, kBlack, kFill}},
        {"icon, its mask cut after the bottom row", iconImage(2, 2, 24, kBottomRow + kTopRow, {0x40, 0, 0, 0}), 1,
         {kRed, kGreen, kBlue, transparent(kWhite), kFill}},
        {"bmp rle8 cut in an absolute run", bmpImage(4, 1, 8, 1, {kBlack, kRed}, {2, 1, 0, 4, 1, 1}, 2), 0,
         {kRed, kRed, kFill, kFill, kFill}},
    };
    for (const Case& c : cases) {
        const Loaded r = load(c.file, 1024, c.options);
        EXPECT_EQ(r.error, 2) << c.what;
        EXPECT_EQ(first(r.pixels, c.expected.size()), c.expected) << c.what;
    }

    // Far more bytes than two a pixel, yet valid: empty moves before the last pixels.
    Bytes stream{1, 1};
    for (int k = 0; k < 500; ++k) stream = stream + Bytes{0, 2, 0, 0};
    stream = stream + Bytes{1, 2, 0, 0, 2, 1, 0, 1};
    const Loaded r = load(bmpImage(2, 2, 8, 1, {kBlack, kRed, kGreen}, stream, 3), 4);
    EXPECT_EQ(r.error, 0);
    EXPECT_EQ(r.pixels, (std::vector<int>{kRed, kRed, kRed, kGreen}));
}

TEST(LoadImage, PaletteAloneWithoutAPixelArray) {
    struct PaletteCase {
        const char* what;
        Bytes file;
        std::vector<int> expected;  // the first palette entries; the rest are checked by count
        std::size_t copied;
    };
    const PaletteCase cases[] = {
        {"bmp", bmpImage(1, 1, 8, 0, {kRed, kGreen, kBlue}, {0, 0, 0, 0}, 3), {kRed, kGreen, kBlue, 0}, 256},
        {"pcx 16 colours", pcxImage(8, 1, 1, 4, 2, {}, {}, {kRed, kGreen}), {kRed, kGreen, 0}, 16},
        {"png 1 bit", pngImage(8, 1, 1, 3, {0, 0}, 1, {{"PLTE", plteOf({kRed, kGreen})}}), {kRed, kGreen}, 2},
        {"bmp 24 bits", bmpImage(1, 1, 24, 0, {}, {1, 2, 3, 0}), {-1, -1}, 0},
    };
    for (const PaletteCase& c : cases) {
        const Loaded r = load(c.file, 0);
        EXPECT_EQ(r.error, 0) << c.what;
        EXPECT_EQ(first(r.palette, c.expected.size()), c.expected) << c.what;
        EXPECT_EQ(r.palette[c.copied == 256 ? 255 : c.copied], c.copied == 256 ? 0 : -1) << c.what;
    }
}

TEST(LoadImage, RefusedFiles) {
    struct Refusal {
        const char* what;
        Bytes file;
        int error;
    };
    Bytes pcxBackwards = pcxImage(4, 1, 8, 1, 4, {1, 2, 3, 4}, pcxPalette({}));
    putLe16(pcxBackwards, 4, 9);  // x minimum past x maximum
    Bytes plteHuge = pngImage(1, 1, 8, 3, {0, 0});
    plteHuge.insert(plteHuge.begin() + 33, {0x80, 0, 0, 0, 'P', 'L', 'T', 'E', 1, 2, 3});
    Bytes idatPastEnd = pngImage(1, 1, 8, 2, {0, 1, 2, 3});
    idatPastEnd.erase(idatPastEnd.end() - 14, idatPastEnd.end());  // IEND and part of IDAT gone
    Bytes corrupt = pngImage(1, 1, 8, 2, {0, 1, 2, 3});
    corrupt[33 + 8] ^= 0xFF;  // zlib's method byte
    // A 1 x 1 truecolour image has 4 raw bytes and room for 4 + 0 + 22 = 26 compressed ones: 26
    // fill it (and then do not inflate), 27 exceed it, alone or as 14 and 13 in two chunks.
    const auto idats = [](std::initializer_list<int> lengths) {
        Bytes b = pngHead(1, 1, 8, 2, 0, {});
        for (int n : lengths) b = b + pngChunk("IDAT", Bytes(static_cast<std::size_t>(n)));
        return b + pngChunk("IEND", {});
    };
    // An icon image whose info header claims 16 bytes: the fields a 40-byte header holds past
    // them would be read from the colours and the rows.
    Bytes iconShortHeader = iconImage(1, 1, 24, {1, 2, 3, 0}, {0, 0, 0, 0});
    putLe32(iconShortHeader, 22, 16);
    const Refusal cases[] = {
        {"missing file", {}, 27},
        {"icon of a 16-byte info header", iconShortHeader, 27},
        {"bmp huge dimensions", bmpImage(100000, 100000, 24, 0, {}, Bytes(8)), 27},
        {"bmp rows past the end", bmpImage(2, 2, 24, 0, {}, Bytes(10)), 2},
        {"bmp larger than the array", bmpImage(6, 6, 24, 0, {}, Bytes(120)), 27},
        // Run-length rows are stored bottom-up only: a top-down one would come out upside down.
        {"bmp rle8 stored top-down", bmpImage(2, -1, 8, 1, {kBlack, kRed}, {2, 1, 0, 1}), 27},
        // No pixels could be read: success would leave the caller's array as it was.
        {"bmp of 2 bits a pixel", bmpImage(1, 1, 2, 0, {kRed, kGreen, kBlue, kWhite}, {0, 0, 0, 0}), 27},
        {"bmp rows stored as JPEG", bmpImage(1, 1, 24, 4, {}, {1, 2, 3, 0}), 27},
        {"png interlaced", pngImage(1, 1, 8, 2, {0, 1, 2, 3}, 1, {}, 1), 27},
        {"png grey", pngImage(1, 1, 8, 0, {0, 1}), 27},
        {"png grey with alpha", pngImage(1, 1, 8, 4, {0, 1, 2}), 27},
        {"png truecolour of 4 bits", pngImage(1, 1, 4, 2, {0, 1, 2}), 27},
        {"png huge dimensions", pngImage(60000, 60000, 8, 2, {0}), 27},
        {"png PLTE of 2^31 bytes", plteHuge, 2},
        {"png chunk past the end", idatPastEnd, 2},
        // WUnCompress reports zlib's failure; the load then fails for want of the rows.
        {"png inflate fails", corrupt, 2},
        {"png IDAT filling its buffer", idats({26}), 2},
        {"png IDAT larger than its buffer", idats({27}), 2},
        {"png IDATs together larger than their buffer", idats({14, 13}), 2},
        {"png inflates short", pngImage(2, 2, 8, 2, Bytes(7)), 2},
        {"pcx x minimum past x maximum", pcxBackwards, 27},
        {"pcx short 8 bits", pcxImage(2, 1, 8, 1, 2, {1, 2}), 2},
        {"pcx 8 bits without marker", pcxImage(2, 1, 8, 1, 2, {1, 2}, pcxPalette({}, 0)), 2},
        {"pcx lines shorter than the width", pcxImage(20, 1, 8, 1, 4, Bytes(20), pcxPalette({})), 27},
    };
    for (const Refusal& c : cases) {
        if (c.file.empty()) std::remove("image");
        const Loaded r = c.file.empty() ? [] {
            Loaded m;
            m.pixels.assign(32, kFill);
            IGrLoadImageData("image", std::span<int>(m.pixels));
            m.error = WInfoError(1);
            return m;
        }() : load(c.file);
        EXPECT_EQ(r.error, c.error) << c.what;
        if (c.error == 27) {
            EXPECT_EQ(r.pixels, std::vector<int>(32, kFill)) << c.what;
        }
    }
}

TEST(LoadImage, DataZlibRefusesAreReportedByWUnCompress) {
    Bytes corrupt = pngImage(1, 1, 8, 2, {0, 1, 2, 3});
    corrupt[33 + 8] ^= 0xFF;  // zlib's method byte
    writeFile("image", corrupt);
    std::vector<int> pixels(4, kFill);
    const ReportRecorder recorder;
    IGrLoadImageData("image", std::span<int>(pixels));
    EXPECT_EQ(recorder.reports,
              (std::vector<RecordedReport>{{1044, "WUnCompress"}, {2, "IGrLoadImageData"}}));
}

// The two readers of a PCX file differ in how long they take a plane line: the drawing as the
// header says, the loader as the width and one pad byte at most. An 8-bit picture 2 wide with
// lines of 4 bytes.
TEST(LoadImage, PcxLineLengthAndPaletteMarkerAreRules) {
    std::vector<int> grey(256);
    for (int e = 0; e < 256; ++e) grey[static_cast<std::size_t>(e)] = e * 0x010101;
    writeFile("lines.pcx", pcxImage(2, 2, 8, 1, 4, {1, 2, 9, 9, 3, 4, 9, 9}, pcxPalette(grey, 0)));
    auto decode = [](bool fromHeader, bool marker, int& error) {
        int handle = -1;
        IFileOpen("lines.pcx", 0, handle);
        ImageRules rules;
        rules.pcxLinesFromHeader = fromHeader;
        rules.pcxPaletteMarker = marker;
        DecodedImage image;
        error = decodePcx(handle, rules, image);
        IFileClose(handle);
        std::vector<int> pixels(4, kFill);
        if (error == 0) error = decodedPixels(image, pixels, 0);
        return pixels;
    };
    int error = -1;
    EXPECT_EQ(decode(true, false, error), (std::vector<int>{0x010101, 0x020202, 0x030303, 0x040404}));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(decode(false, false, error), (std::vector<int>{0x010101, 0x020202, 0x090909, 0x030303}));
    EXPECT_EQ(error, 0);
    decode(true, true, error);
    EXPECT_EQ(error, 2);
}

// A 1-bit line of one byte has a pad byte, and an encoder may run the data into it: a black row
// stored as the run C2 00 ends its line, and the next row's own byte (F0, as the run C1 F0) is
// its data.
TEST(LoadImage, APcxRunIntoThePadByteEndsItsLine) {
    const Loaded r = load(pcxImage(8, 2, 1, 1, 2, {0xC2, 0x00, 0xC1, 0xF0, 0x00}), 16);
    EXPECT_EQ(r.error, 0);
    std::vector<int> expected(16, 0);
    for (int x = 8; x < 12; ++x) expected[static_cast<std::size_t>(x)] = 0xFFFFFF;
    EXPECT_EQ(r.pixels, expected);
}

TEST(LoadImage, GreyJpeg) {
    ASSERT_EQ(std::system("convert -size 8x4 xc:'gray(40%)' -colorspace Gray -type Grayscale grey.jpg"), 0);
    std::vector<int> pixels(32, kFill);
    WInfoError(1);
    IGrLoadImageData("grey.jpg", std::span<int>(pixels));
    EXPECT_EQ(WInfoError(1), 0);
    for (int p : pixels) {
        EXPECT_EQ(p & 0xFF, (p >> 8) & 0xFF);
        EXPECT_EQ(p & 0xFF, (p >> 16) & 0xFF);
        EXPECT_NEAR(p & 0xFF, 102, 3);
    }
    // One component counts 256 colours, none of them in the file: the palette comes back black,
    // with or without pixels.
    for (const bool withPixels : {true, false}) {
        std::vector<int> palette(256, -1);
        IGrLoadImageData("grey.jpg", withPixels ? std::optional<std::span<int>>(pixels) : std::nullopt,
                         std::span<int>(palette));
        EXPECT_EQ(WInfoError(1), 0);
        EXPECT_EQ(palette, std::vector<int>(256, 0)) << withPixels;
    }
}

// A JPEG of four components (CMYK) gives no pixels: refused, not reported as loaded with the
// array as it was.
TEST(LoadImage, AFourComponentJpegIsRefused) {
    ASSERT_EQ(std::system("convert -size 8x4 xc:red -colorspace CMYK cmyk.jpg"), 0);
    // A JFIF segment after the start of image, so that the file is known as JPEG.
    Bytes file = readFile("cmyk.jpg");
    ASSERT_GT(file.size(), 2u);
    const Bytes jfif{0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
    file.insert(file.begin() + 2, jfif.begin(), jfif.end());
    writeFile("cmyk.jpg", file);
    std::array<int, 6> info{};
    IGrFileInfo("cmyk.jpg", info, 6);
    ASSERT_EQ(info[0], GraphicsFileJpeg);
    ASSERT_EQ(info[5], 32);  // four components
    EXPECT_EQ(info[3], -1);  // 256^4 colours is no 32-bit count
    std::vector<int> pixels(32, kFill);
    WInfoError(1);
    IGrLoadImageData("cmyk.jpg", std::span<int>(pixels));
    EXPECT_EQ(WInfoError(1), 27);
    EXPECT_EQ(pixels, std::vector<int>(32, kFill));
}

using LoadWritten = Images;

// The picture written by the program's own writers comes back pixel for pixel (JPEG within a
// tolerance, away from the quarters' edges).
TEST_F(LoadWritten, RoundTripsThroughTheWriters) {
    selectPicture();
    for (const int kind : {ImageBmp, ImagePcx, ImagePng, ImageJpeg}) {
        const std::string name = "round." + std::to_string(kind);
        int error = -1, secondary = -1;
        YYImageWrite(kind, 0, 0, kWidth - 1, kHeight - 1, 95, 96, error, secondary, name.c_str());
        ASSERT_EQ(error, 0) << kind;
        // The identification goes by content, whatever the name.
        std::vector<int> pixels(kWidth * kHeight, kFill);
        WInfoError(1);
        IGrLoadImageData(name, std::span<int>(pixels));
        ASSERT_EQ(WInfoError(1), 0) << kind;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const int got = pixels[static_cast<std::size_t>(y * kWidth + x)], want = pictureColour(x, y);
                if (kind != ImageJpeg) {
                    ASSERT_EQ(got, want) << kind << " at " << x << "," << y;
                } else if (std::abs(x - 50) > 8 && std::abs(y - 30) > 8 && x > 8 && x < kWidth - 9 && y > 8) {
                    for (int c = 0; c < 3; ++c)
                        ASSERT_NEAR((got >> (8 * c)) & 0xFF, (want >> (8 * c)) & 0xFF, 24) << x << "," << y;
                }
            }
    }
}

}  // namespace
