// Bitmap headers and rows of every depth, and the PCX run-length encoding.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/harness/testfiles.h"
#include "toolkit/output/imagefiles/dib.h"
#include "toolkit/output/imagefiles/imagefileout.h"
#include "toolkit/output/imagefiles/yypcxrunwrite.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Only the fields the tests read are filled, low byte first; the vector is 40 bytes long whatever
// size says. Size 12 puts the bit count at offset 10 and ignores coloursUsed; other sizes put it
// at 14 and the colour count at 32.
Bytes header(int size, int bitCount, int coloursUsed) {
    Bytes h(40, 0);
    h[0] = static_cast<std::uint8_t>(size);
    if (size == 12) {
        h[10] = static_cast<std::uint8_t>(bitCount);
    } else {
        h[14] = static_cast<std::uint8_t>(bitCount);
        h[32] = static_cast<std::uint8_t>(coloursUsed);
        h[33] = static_cast<std::uint8_t>(coloursUsed >> 8);
        h[34] = 1;  // above the low 16 bits: not counted
    }
    return h;
}

TEST(DibRows, ColourTableSizes) {
    struct Case {
        int size, bits, used, bytes;
    };
    // A count of 0 means the full table for the depth up to 8 bits and none above: 4 bits give 16
    // x 4 = 64 bytes. A given count wins even at 24 bits, 3 x 4 = 12. The 12-byte header has
    // three-byte entries, so 8 bits give 256 x 3 = 768.
    for (const Case c : {Case{40, 1, 0, 8}, Case{40, 4, 0, 64}, Case{40, 8, 0, 1024}, Case{40, 24, 0, 0},
                         Case{40, 32, 0, 0}, Case{40, 8, 20, 80}, Case{40, 24, 3, 12}, Case{12, 8, 0, 768},
                         Case{12, 4, 0, 48}, Case{12, 24, 0, 0}})
        EXPECT_EQ(YYDibColourTableSize(header(c.size, c.bits, c.used)), c.bytes) << c.size << " " << c.bits << " " << c.used;
    EXPECT_EQ(YYDibColourTableSize(Bytes(20, 0)), 0);  // too short to hold its fields
}

TEST(DibRows, EveryDepthToRedGreenBlue) {
    // A table of three colours, blue first: 0 black, 1 red, 2 (10, 20, 30).
    const Bytes table{0, 0, 0, 0, 0, 0, 255, 0, 30, 20, 10, 0};
    struct Case {
        int bits;
        bool bitFields;
        Bytes row;
        Bytes rgb;  // two pixels
    };
    // Pixels are taken from the high bits down: 0x40 is 0 then 1, 0x21 is 2 then 1. The 16-bit
    // words are low byte first, and components are shifted up without filling the low bits: 0xF81F
    // has red 31 and blue 31, each 31 x 8 = 248, while six-bit green reaches 63 x 4 = 252.
    const Case cases[] = {
        {1, false, {0x40}, {0, 0, 0, 255, 0, 0}},
        {4, false, {0x21}, {10, 20, 30, 255, 0, 0}},
        {8, false, {2, 7}, {10, 20, 30, 0, 0, 0}},                      // 7 is past the table: black
        {16, true, {0x1F, 0xF8, 0xE0, 0x07}, {248, 0, 248, 0, 252, 0}},  // 5-6-5
        {16, false, {0x1F, 0x7C, 0xE0, 0x03}, {248, 0, 248, 0, 248, 0}}, // 5-5-5
        {24, false, {1, 2, 3, 4, 5, 6}, {3, 2, 1, 6, 5, 4}},
        {32, false, {1, 2, 3, 99, 4, 5, 6, 99}, {3, 2, 1, 6, 5, 4}},
    };
    for (const Case& c : cases) {
        // 77 occurs in no expected row, so a byte left unwritten shows as a difference.
        Bytes rgb(6, 77);
        dibRowToRgb(c.row.data(), 2, c.bits, c.bitFields, table, 4, rgb.data());
        EXPECT_EQ(rgb, c.rgb) << c.bits << (c.bitFields ? " 5-6-5" : "");
    }
    Bytes indices(3);
    const Bytes oneBit{0xA0};
    dibRowToIndices(oneBit.data(), 3, 1, indices.data());
    EXPECT_EQ(indices, (Bytes{1, 0, 1}));
}

TEST(DibRows, PcxRuns) {
    struct Case {
        int value, count;
        Bytes written;
    };
    // A count byte is 192 plus the run length, so a lone value of 192 or more needs one to avoid
    // being read as a count: 200 becomes 193, 200. 191 is the largest value that goes out bare,
    // and 63 the longest run, 192 + 63 = 255.
    for (const Case& c : {Case{200, 1, {193, 200}}, Case{100, 1, {100}}, Case{191, 1, {191}}, Case{5, 63, {255, 5}},
                          Case{192, 2, {194, 192}}}) {
        {
            ImageFileOut f;
            int os = 0;
            ASSERT_EQ(f.create("run.pcx", os), 0);
            EXPECT_EQ(YYPcxRunWrite(c.value, c.count, f), 0);
            ASSERT_EQ(f.commit(os), 0);
        }
        EXPECT_EQ(harness::fileByteValues("run.pcx"), c.written) << c.value;
    }
}

// 200 equal palette indices in one plane: runs of 63, 63, 63 and 11, then the palette marker
// and 256 entries from the table (black past its one entry).
TEST(DibRows, PcxPlaneOfTwoHundredEqualBytesWithItsPalette) {
    Dib dib;
    dib.header.width = 200;
    dib.header.height = 1;
    dib.header.bitCount = 8;
    dib.colourTable = {30, 20, 10, 0};
    dib.bits.assign(static_cast<std::size_t>(dib.stride()), 0);
    {
        ImageFileOut f;
        int os = 0;
        ASSERT_EQ(f.create("plane.pcx", os), 0);
        ASSERT_EQ(pcxRowsWrite(f, dib, 1), 0);
        ASSERT_EQ(f.commit(os), 0);
    }
    const Bytes b = harness::fileByteValues("plane.pcx");
    // Four pairs of count and value, then the marker and 256 x 3 palette bytes.
    ASSERT_EQ(b.size(), 8u + 769u);
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 8), (Bytes{255, 0, 255, 0, 255, 0, 203, 0}));
    EXPECT_EQ(b[8], 12);
    // The table holds blue first, the file red first.
    EXPECT_EQ(Bytes(b.begin() + 9, b.begin() + 15), (Bytes{10, 20, 30, 0, 0, 0}));
}

}  // namespace
