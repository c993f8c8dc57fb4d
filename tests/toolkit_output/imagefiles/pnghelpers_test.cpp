// CRC-32, row unfiltering, big-endian numbers and chunk types, the zlib wrappers.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include <zlib.h>

#include "toolkit/output/imagefiles/pngbytes.h"
#include "toolkit/output/imagefiles/yycrc32.h"
#include "toolkit/output/imagefiles/yypngunfilter.h"
#include "toolkit/output/imagefiles/yyzlibcompress.h"

namespace {

std::uint32_t crcOf(const std::string& s) { return YYCrc32(reinterpret_cast<const std::uint8_t*>(s.data()), s.size()); }

TEST(PngHelpers, Crc32OfKnownTexts) {
    EXPECT_EQ(crcOf("abc"), 0x352441C2u);
    EXPECT_EQ(crcOf("IEND"), 0xAE426082u);
    EXPECT_EQ(crcOf(""), 0u);
    // zlib's own CRC-32 of a longer text agrees.
    const std::string text = "The quick brown fox jumps over the lazy dog";
    EXPECT_EQ(crcOf(text), crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
    std::uint32_t crc = 0;
    const int length = 3;
    YYPngCrc(length, crc, reinterpret_cast<const std::uint8_t*>("abc"));
    EXPECT_EQ(crc, 0x352441C2u);
    // A negative length reads nothing (as a size it would run far past the buffer).
    const int negative = -3;
    YYPngCrc(negative, crc, reinterpret_cast<const std::uint8_t*>("abc"));
    EXPECT_EQ(crc, 0u);
}

// Two rows of 1-byte pixels: the first unfiltered (filter 0), the second filtered as given.
// The values follow by hand from a (left), b (above) and c (above left).
TEST(PngHelpers, UnfilterOneRowBelowAnother) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> above, filtered, expected;
    };
    const Case cases[] = {
        {"type 7 leaves the row", {5, 6}, {7, 1, 2}, {1, 2}},
        {"Sub adds the left byte", {0, 0}, {1, 10, 5}, {10, 15}},
        {"Up adds the byte above", {250, 3}, {2, 10, 5}, {4, 8}},
        {"Average of 200 and 100 adds 150", {100, 100}, {3, 150, 0}, {200, 150}},  // 150 + 100/2, then (200+100)/2
        {"Paeth with a = b = c takes a", {9, 9}, {4, 0, 1}, {9, 10}},
        {"Paeth with a 10, b 20, c 10 takes b", {10, 20}, {4, 0, 1}, {10, 21}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> data{0};
        data.insert(data.end(), c.above.begin(), c.above.end());
        data.insert(data.end(), c.filtered.begin(), c.filtered.end());
        YYPngUnfilterRows(3, 2, 1, data.data());
        EXPECT_EQ(std::vector<std::uint8_t>(data.begin() + 4, data.end()), c.expected) << c.what;
        EXPECT_EQ(data[3], c.filtered[0]) << c.what << ": the filter byte stays";
    }
}

TEST(PngHelpers, UnfilterFirstRowAndWiderPixels) {
    // Average in the first row adds a / 2; Paeth there adds a; 2-byte pixels reach two bytes back.
    std::vector<std::uint8_t> average{3, 10, 20, 30, 40};
    YYPngUnfilter(average.data(), 5, 1, 2);
    EXPECT_EQ(average, (std::vector<std::uint8_t>{3, 10, 20, 35, 50}));
    std::vector<std::uint8_t> paeth{4, 10, 20, 30, 40};
    YYPngUnfilter(paeth.data(), 5, 1, 2);
    EXPECT_EQ(paeth, (std::vector<std::uint8_t>{4, 10, 20, 40, 60}));
    // Sums wrap modulo 256.
    std::vector<std::uint8_t> sub{1, 200, 100};
    YYPngUnfilter(sub.data(), 3, 1, 1);
    EXPECT_EQ(sub[2], 44);
}

TEST(PngHelpers, BigEndianNumbersAndChunkTypes) {
    const std::uint8_t bytes[4] = {0, 0, 1, 0};
    EXPECT_EQ(YYReadUInt32BE(bytes), 256u);
    std::uint8_t out[4];
    YYWriteUInt32BE(13, out);
    EXPECT_EQ(std::vector<std::uint8_t>(out, out + 4), (std::vector<std::uint8_t>{0, 0, 0, 13}));
    YYWriteUInt32BE(0xAE426082u, out);
    EXPECT_EQ(YYReadUInt32BE(out), 0xAE426082u);
    const auto* idat = reinterpret_cast<const std::uint8_t*>("IDAT");
    EXPECT_EQ(YYPngChunkIs(idat, "IDAT"), 1);
    EXPECT_EQ(YYPngChunkIs(idat, "IEND"), 0);
}

// The largest filtered image compressed is the one whose buffer, length + length / 1000 + 22
// bytes, still fits an int: 2 145 338 287 bytes, about 2 GiB, not 1 GiB.
TEST(PngHelpers, TheLargestCompressedImageIsTheOneWhoseBufferFitsAnInt) {
    const std::size_t largest = 2145338287;
    EXPECT_LE(largest + largest / 1000 + 22, static_cast<std::size_t>(INT_MAX));
    EXPECT_GT((largest + 1) + (largest + 1) / 1000 + 22, static_cast<std::size_t>(INT_MAX));
    EXPECT_TRUE(pngCompressionFits(largest));
    EXPECT_FALSE(pngCompressionFits(largest + 1));
    EXPECT_TRUE(pngCompressionFits(std::size_t{INT_MAX} / 2 + 1));
    EXPECT_FALSE(pngCompressionFits(std::size_t{INT_MAX}));
}

TEST(PngHelpers, ZlibWrappersPassZlibsStatus) {
    std::vector<std::uint8_t> source(1000);
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<std::uint8_t>(i % 7);
    std::vector<std::uint8_t> packed(static_cast<std::size_t>(zlibCompressBound(1000)));
    int packedLength = static_cast<int>(packed.size()), status = 99;
    YYZlibCompress(source.data(), packed.data(), 1000, packedLength, status);
    ASSERT_EQ(status, Z_OK);
    EXPECT_LT(packedLength, 100);

    std::vector<std::uint8_t> back(1000);
    int backLength = 1000;
    YYZlibUncompress(packed.data(), back.data(), packedLength, backLength, status);
    EXPECT_EQ(status, Z_OK);
    EXPECT_EQ(backLength, 1000);
    EXPECT_EQ(back, source);

    // Too small a destination: zlib's status, and the bytes it did write counted.
    std::fill(back.begin(), back.end(), 0xEE);
    backLength = 999;
    YYZlibUncompress(packed.data(), back.data(), packedLength, backLength, status);
    EXPECT_EQ(status, Z_BUF_ERROR);
    EXPECT_EQ(backLength, 999);
    EXPECT_TRUE(std::equal(back.begin(), back.begin() + 999, source.begin()));
    packed[2] ^= 0xFF;
    backLength = 1000;
    YYZlibUncompress(packed.data(), back.data(), packedLength, backLength, status);
    EXPECT_EQ(status, Z_DATA_ERROR);
}

}  // namespace
