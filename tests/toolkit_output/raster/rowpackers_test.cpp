// The row packers of the raster printer dump, each case decoded back by hand-made rules.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "toolkit/output/raster/yypackbitsrow.h"
#include "toolkit/output/raster/yypclrowpack.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes same(std::size_t n, unsigned char b) { return Bytes(n, b); }
Bytes distinct(std::size_t n) {
    Bytes b(n);
    std::iota(b.begin(), b.end(), static_cast<unsigned char>(1));
    return b;
}
Bytes joined(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The headers of the packed blocks (control bytes only) of the block and PackBits forms.
std::vector<int> blockHeads(const Bytes& packed) {
    std::vector<int> heads;
    for (std::size_t k = 0; k < packed.size();) {
        const int c = packed[k];
        heads.push_back(c);
        k += c < 128 ? static_cast<std::size_t>(c) + 2 : 2;
    }
    return heads;
}
Bytes unpackBlocks(const Bytes& packed) {
    Bytes out;
    for (std::size_t k = 0; k < packed.size();) {
        const int c = packed[k];
        if (c < 128) {
            out.insert(out.end(), packed.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                       packed.begin() + static_cast<std::ptrdiff_t>(k) + 2 + c);
            k += static_cast<std::size_t>(c) + 2;
        } else {
            out.insert(out.end(), static_cast<std::size_t>(257 - c), packed[k + 1]);
            k += 2;
        }
    }
    return out;
}

TEST(RowPackers, PclPairs) {
    Bytes row = same(300, 7);
    int count = 300;
    std::string command;
    YYPclRowPack(row, count, 1, true, command);
    EXPECT_EQ(row, (Bytes{255, 7, 43, 7}));
    EXPECT_EQ(count, 4);
    EXPECT_EQ(command, "\x1b*b4W");
    row = {1, 1, 2};
    count = 3;
    YYPclRowPack(row, count, 1, false, command);
    EXPECT_EQ(row, (Bytes{1, 1, 0, 2}));
    EXPECT_EQ(command, "\x1b*b4V");
}

TEST(RowPackers, PclBlocks) {
    struct Case {
        Bytes row;
        std::vector<int> heads;
    };
    const std::vector<Case> cases = {
        {distinct(200), {126, 72}},                       // literals of 127 and 73
        {{9}, {0}},                                       // a single byte
        {{9, 9}, {255}},                                  // a run of two
        {same(130, 5), {129, 255}},                       // runs of 128 and 2
        {joined({distinct(3), same(3, 0)}), {2, 254}},    // a literal stops before three equal bytes
        {joined({{1, 2, 2, 3}}), {3}},                    // a pair inside a literal stays in it
        {joined({distinct(126), same(2, 0)}), {125, 255}},  // a pair that would end at 128 starts a run
    };
    for (const Case& c : cases) {
        Bytes row = c.row;
        int count = static_cast<int>(row.size());
        std::string command;
        YYPclRowPack(row, count, 2, true, command);
        EXPECT_EQ(blockHeads(row), c.heads) << c.row.size();
        EXPECT_EQ(unpackBlocks(row), c.row);
        EXPECT_EQ(command, "\x1b*b" + std::to_string(count) + "W");
    }
    // A packed row longer than 999 bytes writes its count whole.
    Bytes row = distinct(250);
    for (int k = 0; k < 3; ++k) row.insert(row.end(), row.begin(), row.begin() + 250);
    int count = static_cast<int>(row.size());
    std::string command;
    YYPclRowPack(row, count, 2, true, command);
    EXPECT_EQ(count, 1000 + 8);
    EXPECT_EQ(command, "\x1b*b1008W");
}

TEST(RowPackers, PackBits) {
    struct Case {
        Bytes row;
        int compression;
        std::vector<int> heads;
    };
    const std::vector<Case> cases = {
        {same(129, 3), 1, {130, 255}},
        {distinct(4), 0, {}},                              // five bytes packed: the row stays
        {joined({distinct(129), same(2, 0)}), 0, {}},
        {joined({same(5, 200), distinct(3), same(4, 9)}), 1, {252, 2, 253}},
        {joined({distinct(129), same(20, 0)}), 1, {126, 1, 237}},  // a literal of 129 goes 127 + 2
    };
    for (const Case& c : cases) {
        Bytes row = c.row;
        int count = static_cast<int>(row.size()), compression = -1;
        YYPackBitsRow(row, count, compression);
        EXPECT_EQ(compression, c.compression);
        if (c.compression == 0) {
            EXPECT_EQ(row, c.row);
            continue;
        }
        EXPECT_EQ(count, static_cast<int>(row.size()));
        EXPECT_EQ(blockHeads(row), c.heads);
        EXPECT_EQ(unpackBlocks(row), c.row);
    }
}

}  // namespace
