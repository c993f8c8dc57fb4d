// Bitmaps of the depths a palette display would capture, written through the same encoders and
// read back by the outside image tools.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <zlib.h>

#include "tests/toolkit_output/imagefixture.h"
#include "toolkit/output/imagefiles/dib.h"
#include "toolkit/output/imagefiles/yyimagewrite.h"

namespace {

using WriteDib = Images;

constexpr int kW = 101, kH = 2;

// Two rows of 101 pixels in a bitmap of 102 columns: each pixel's colour index is x % 3 in the
// top row and 2 - x % 3 in the bottom one. Colours 0 red, 1 green, 2 blue.
Dib paletteBitmap(int bits) {
    Dib d;
    d.header.width = kW + 1;
    d.header.height = kH;
    d.header.bitCount = static_cast<std::uint16_t>(bits);
    d.colourTable = {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0};
    d.header.imageSize = static_cast<std::uint32_t>(d.stride() * kH);
    d.bits.assign(d.header.imageSize, 0);
    for (int y = 0; y < kH; ++y) {
        std::uint8_t* row = d.rowFromTop(y);
        for (int x = 0; x < kW; ++x) {
            const int index = y == 0 ? x % 3 : 2 - x % 3;
            if (bits == 8) row[x] = static_cast<std::uint8_t>(index);
            else row[x / 2] |= static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
        }
    }
    return d;
}

int expected(int x, int y) {
    const int index = y == 0 ? x % 3 : 2 - x % 3;
    return index == 0 ? 0x0000FF : index == 1 ? 0x00FF00 : 0xFF0000;
}

TEST_F(WriteDib, PalettePngOfFourAndEightBits) {
    struct Case {
        int bits;
        std::size_t rowBytes;  // after the filter byte
    };
    for (const Case c : {Case{4, 51}, Case{8, 101}}) {
        const std::string name = "palette" + std::to_string(c.bits) + ".png";
        int error = -1, secondary = -1;
        YYImageWriteDib(ImagePng, paletteBitmap(c.bits), kW, 80, 75, 256, error, secondary, name.c_str());
        ASSERT_EQ(error, 0) << c.bits;
        EXPECT_EQ(harness::commandStatus("pngcheck " + name), 0) << c.bits;
        const std::vector<unsigned char> b = harness::fileByteValues(name);
        EXPECT_EQ(b[24], c.bits);
        EXPECT_EQ(b[25], 3);  // palette
        // IHDR, pHYs, then PLTE of 16 or 256 entries, then the one IDAT.
        const std::size_t plte = 33 + 21;
        ASSERT_GT(b.size(), plte + 8);
        EXPECT_EQ(std::string(b.begin() + plte + 4, b.begin() + plte + 8), "PLTE");
        const std::size_t plteLength = (std::size_t{b[plte + 2]} << 8) | b[plte + 3];
        EXPECT_EQ(plteLength, c.bits == 4 ? 48u : 768u);
        const std::size_t idat = plte + 12 + plteLength;
        const std::size_t idatLength = (std::size_t{b[idat + 2]} << 8) | b[idat + 3];
        std::vector<unsigned char> raw(1000);
        uLongf rawLength = raw.size();
        ASSERT_EQ(uncompress(raw.data(), &rawLength, b.data() + idat + 8, idatLength), Z_OK);
        EXPECT_EQ(rawLength, (c.rowBytes + 1) * kH);
        const std::vector<int> pixels = pixelsOf(name, kW, kH);
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kW * kH));
        for (int y = 0; y < kH; ++y)
            for (int x : {0, 1, 2, 50, 99, 100})
                EXPECT_EQ(pixels[static_cast<std::size_t>(y * kW + x)], expected(x, y)) << c.bits << " " << x << "," << y;
    }
}

TEST_F(WriteDib, SixteenBitsToThreePlanesAndToJpeg) {
    // 5-6-5: pure red, green and blue in turn.
    Dib d;
    d.header.width = kW + 1;
    d.header.height = kH;
    d.header.bitCount = 16;
    d.header.compression = 3;
    d.header.imageSize = static_cast<std::uint32_t>(d.stride() * kH);
    d.bits.assign(d.header.imageSize, 0);
    const std::uint16_t words[3] = {0xF800, 0x07E0, 0x001F};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const std::uint16_t w = words[y == 0 ? x % 3 : 2 - x % 3];
            d.rowFromTop(y)[2 * x] = static_cast<std::uint8_t>(w);
            d.rowFromTop(y)[2 * x + 1] = static_cast<std::uint8_t>(w >> 8);
        }
    int error = -1, secondary = -1;
    // Colours, not palette indices, take three planes, also where the toolkit counts fewer than
    // 256 colours: one plane would hold only their red.
    for (const int colours : {256, 16}) {
        YYImageWriteDib(ImagePcx, d, kW, 80, 75, colours, error, secondary, "sixteen.pcx");
        ASSERT_EQ(error, 0) << colours;
        EXPECT_EQ(harness::fileByteValues("sixteen.pcx")[65], 3) << colours;
        const std::vector<int> pixels = pixelsOf("sixteen.pcx", kW, kH);
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kW * kH)) << colours;
        // 5 and 6 bits widen to 248 and 252.
        EXPECT_EQ(pixels[0], 248) << colours;
        EXPECT_EQ(pixels[1], 252 * 256) << colours;
        EXPECT_EQ(pixels[2], 248 * 65536) << colours;
        EXPECT_EQ(pixels[kW + 0], 248 * 65536) << colours;
    }
    YYImageWriteDib(ImageJpeg, d, kW, 80, 75, 256, error, secondary, "sixteen.jpg");
    EXPECT_EQ(error, 0);
    EXPECT_EQ(harness::commandStatus("djpeg -outfile /dev/null sixteen.jpg"), 0);
}

}  // namespace
