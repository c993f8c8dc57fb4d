// The JPEG glue: whole images and header information through the installed library, its
// errors recorded with the library's own codes and texts, never ending the process.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

#include "tests/harness/testfiles.h"
#include "tests/toolkit_output/imagefixtures.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/output/imagefiles/jpegcodec.h"

namespace {

constexpr int kW = 32, kH = 16;

// The top half red, the bottom half blue, packed.
std::vector<int> halves() {
    // Packed with no row padding: pixel (x, y) is element y * kW + x, so the decoded array can be
    // compared index by index.
    std::vector<int> p(kW * kH);
    // Red sits in the low byte and blue in the third, so 0x0000FF is red and 0xFF0000 is blue.
    // Rows 0 to 7 are red and rows 8 to 15 blue.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) p[static_cast<std::size_t>(y * kW + x)] = y < kH / 2 ? 0x0000FF : 0xFF0000;
    return p;
}

// Writes the file that a test then reads back. The 75 is the density that
// RoundTripWithinATolerance expects from the file information. Both results start at -1, so a call
// that never sets the status cannot pass for a success.
void encode(const std::vector<int>& pixels, const char* name, int bottomUp = 0) {
    int status = -1, secondary = -1;
    YYJpegEncode(pixels, kW, kH, 80, 75, bottomUp, status, secondary, name);
    ASSERT_EQ(status, 0) << vl::jpegLastMessage();
}

TEST(JpegCodec, RoundTripWithinATolerance) {
    encode(halves(), "halves.jpg");
    std::vector<int> back(kW * kH, -1);
    int status = -1, secondary = -1;
    YYJpegDecode(back, status, secondary, "halves.jpg");
    ASSERT_EQ(status, 0);
    const std::vector<int> original = halves();
    // The halves meet between rows 7 and 8, so rows 1 and 5 must come back red and rows 10 and 14
    // blue. The columns cover both borders and the middle. JPEG is lossy, hence a distance rather
    // than equality.
    for (int y : {1, 5, 10, 14})  // away from the edge between the halves
        for (int x : {0, 15, 31})
            EXPECT_LE(fixtures::channelDistance(back[static_cast<std::size_t>(y * kW + x)], original[static_cast<std::size_t>(y * kW + x)]), 24)
                << x << "," << y;

    int width = 0, height = 0, components = 0, xr = 0, yr = 0;
    YYJpegFileInfo(width, height, components, xr, yr, status, secondary, "halves.jpg");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(width, kW);
    EXPECT_EQ(height, kH);
    EXPECT_EQ(components, 3);
    EXPECT_EQ(xr, 75);
    EXPECT_EQ(yr, 75);
}

TEST(JpegCodec, BottomUpWritesTheLastRowFirst) {
    // The array itself is unchanged, red half first; only the flag reverses the order in which its
    // rows reach the file. Decoding runs top down, so blue must come first.
    encode(halves(), "flipped.jpg", 1);
    std::vector<int> back(kW * kH);
    int status = -1, secondary = -1;
    YYJpegDecode(back, status, secondary, "flipped.jpg");
    ASSERT_EQ(status, 0);
    EXPECT_LE(fixtures::channelDistance(back[2 * kW + 5], 0xFF0000), 24);          // blue on top
    EXPECT_LE(fixtures::channelDistance(back[(kH - 2) * kW + 5], 0x0000FF), 24);   // red below
}

TEST(JpegCodec, GreyFileDecodesGrey) {
    // A grey ramp written as PGM and compressed by the library's own command-line encoder.
    std::string pgm = "P5\n16 8\n255\n";
    // Each row steps by 16 per column, from 0 to 240, and all 8 rows are alike.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) pgm += static_cast<char>(x * 16);
    std::ofstream("ramp.pgm", std::ios::binary) << pgm;
    ASSERT_EQ(std::system("cjpeg -quality 95 -outfile ramp.jpg ramp.pgm"), 0);
    int width = 0, height = 0, components = 0, xr = 0, yr = 0, status = -1, secondary = -1;
    YYJpegFileInfo(width, height, components, xr, yr, status, secondary, "ramp.jpg");
    EXPECT_EQ(components, 1);
    std::vector<int> back(16 * 8);
    YYJpegDecode(back, status, secondary, "ramp.jpg");
    ASSERT_EQ(status, 0);
    // The single grey component must be repeated in all three colour bytes of the packed pixel.
    for (int p : back) {
        EXPECT_EQ(p & 0xFF, (p >> 8) & 0xFF);
        EXPECT_EQ(p & 0xFF, (p >> 16) & 0xFF);
    }
    // Row 3, column 10 was written as 10 * 16 = 160.
    EXPECT_NEAR(back[3 * 16 + 10] & 0xFF, 160, 8);
}

TEST(JpegCodec, DensityInDotsPerCentimetreOrOnlyAnAspectRatio) {
    encode(halves(), "density.jpg");
    std::vector<unsigned char> b = harness::fileByteValues("density.jpg");
    ASSERT_GT(b.size(), 20u);
    // The fixed offsets patched below hold only if the JFIF segment directly follows the
    // start-of-image marker: byte 13 is the density unit, 14 and 15 the horizontal density, 16 and
    // 17 the vertical, high byte first.
    ASSERT_EQ(std::string(b.begin() + 6, b.begin() + 10), "JFIF");
    struct Case {
        int unit, density, expected;
    };
    // Unit 2 counts dots per centimetre: 118 * 2.54 = 299.72, cut to 299. Unit 0 gives only a
    // ratio of the sides, so no density is reported. Unit 1 is already per inch, and 300 needs
    // both bytes (1 and 44).
    for (const Case c : {Case{2, 118, 299}, Case{0, 118, 0}, Case{1, 300, 300}}) {
        b[13] = static_cast<unsigned char>(c.unit);
        b[14] = b[16] = static_cast<unsigned char>(c.density >> 8);
        b[15] = b[17] = static_cast<unsigned char>(c.density & 0xFF);
        harness::writeFileBytes("density.jpg", b);
        // The densities start at -1, so the 0 expected for unit 0 has to be written by the call.
        int width = 0, height = 0, components = 0, xr = -1, yr = -1, status = -1, secondary = -1;
        YYJpegFileInfo(width, height, components, xr, yr, status, secondary, "density.jpg");
        EXPECT_EQ(status, 0);
        EXPECT_EQ(xr, c.expected) << c.unit;
        EXPECT_EQ(yr, c.expected) << c.unit;
    }
}

TEST(JpegCodec, FailuresCarryTheLibrarysCodes) {
    encode(halves(), "whole.jpg");
    // The headers stay whole and only the compressed data ends early, which the library treats as
    // a warning, not a fatal error.
    ASSERT_TRUE(harness::writeJpegCutInItsScan("whole.jpg", "cut.jpg"));
    harness::writeFileBytes("text.jpg", {'h', 'e', 'l', 'l', 'o', '\n'});

    std::vector<int> back(kW * kH);
    int status = -1, secondary = -1;
    YYJpegDecode(back, status, secondary, "cut.jpg");  // the library warns and fills the rest
    EXPECT_EQ(status, 1120);
    EXPECT_EQ(secondary, JWRN_JPEG_EOF);
    EXPECT_EQ(vl::jpegLastMessage(), "Premature end of JPEG file");

    YYJpegDecode(back, status, secondary, "text.jpg");  // a fatal error: the glue comes back
    EXPECT_EQ(status, 1120);
    // Status 1120 marks a complaint of the library, with its own message code as the secondary
    // value; the message quotes the first two bytes, 'h' and 'e'.
    EXPECT_EQ(secondary, JERR_NO_SOI);
    EXPECT_EQ(vl::jpegLastMessage(), "Not a JPEG file: starts with 0x68 0x65");

    int width = 0, height = 0, components = 0, xr = 0, yr = 0;
    YYJpegFileInfo(width, height, components, xr, yr, status, secondary, "missing.jpg");
    // Status 1 means the file could not be opened, and the secondary value is then an errno code
    // instead of a library code.
    EXPECT_EQ(status, 1);
    EXPECT_EQ(secondary, ENOENT);
    // A file that cannot be opened stays a failure through the whole-image operations too.
    YYJpegDecode(back, status, secondary, "missing.jpg");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(secondary, ENOENT);
    YYJpegEncode(halves(), kW, kH, 80, 75, 0, status, secondary, "no such folder/out.jpg");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(secondary, ENOENT);

    // After all that, the codec works as before.
    YYJpegDecode(back, status, secondary, "whole.jpg");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(secondary, 0);
}

// A read finished before its last row ends with the library's complaint; whole images never
// reach past the caller's array.
TEST(JpegCodec, AReadFinishedEarlyComplainsAndArraysBoundTheImage) {
    encode(halves(), "halves.jpg");
    int width = 0, height = 0, components = 0, status = -1, secondary = -1, abort = -1;
    // Start, row and finish pass no handle between them, so the open image is state kept behind
    // these calls and they must run in this order.
    YYJpegReadStart("halves.jpg", width, height, components, status, secondary);
    ASSERT_EQ(status, 0);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width * components));
    YYJpegReadRow(row.data(), abort);
    EXPECT_EQ(abort, 0);
    // Only one of the 16 rows has been read, and the library refuses to finish a decompression
    // with rows outstanding.
    YYJpegReadFinish(status, secondary);
    EXPECT_EQ(status, 1120);
    EXPECT_EQ(secondary, JERR_TOO_LITTLE_DATA);

    std::vector<int> few(10, -1);
    // The span covers 5 of the 10 elements: few[4] must be filled, while few[5] must keep its -1.
    YYJpegDecode(std::span<int>(few).first(5), status, secondary, "halves.jpg");
    EXPECT_EQ(status, 0);
    EXPECT_NE(few[4], -1);
    EXPECT_EQ(few[5], -1);
    // Five pixels for a 32 x 16 image still count as a success.
    YYJpegEncode(std::span<const int>(few).first(5), kW, kH, 80, 75, 0, status, secondary, "few.jpg");
    EXPECT_EQ(status, 0);
}

TEST(JpegCodec, RowsStopAfterAFatalError) {
    int width = 0, height = 0, components = 0, status = -1, secondary = -1;
    harness::writeFileBytes("text.jpg", {0xFF, 0xD8, 0xFF, 0xD9});  // a start and at once an end of image
    YYJpegReadStart("text.jpg", width, height, components, status, secondary);
    EXPECT_EQ(status, 1120);
    // Filled with 7 to show that a refused read leaves the caller's buffer alone.
    std::vector<std::uint8_t> row(16, 7);
    int abort = 0;
    YYJpegReadRow(row.data(), abort);
    EXPECT_EQ(abort, 1);
    EXPECT_EQ(row[0], 7);
    // Finishing after the failed start still reports that start's error: the file held no image.
    YYJpegReadFinish(status, secondary);
    EXPECT_EQ(status, 1120);
    EXPECT_EQ(secondary, JERR_NO_IMAGE);
}

}  // namespace
