/*
 * Assembles image files in memory from headers, palettes and pixel bytes that the caller supplies.
 * Colours come in packed with red in the low byte, and each format's builder reorders them as its
 * palette needs. Sizes, depths and pixel data are not checked against each other, so a test can
 * also describe an inconsistent file.
 */
#include "tests/toolkit_output/imagefixtures.h"

#include <algorithm>
#include <cstdlib>

#include <zlib.h>

namespace fixtures {

namespace {

// Blue comes first and a zero byte last: 0x0000FF (red) becomes 0, 0, 255, 0.
Bytes bgr0(const std::vector<int>& colours) {
    Bytes b;
    for (int c : colours)
        b = b + Bytes{static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c), 0};
    return b;
}

}  // namespace

Bytes bmpImage(int width, int height, int bits, int compression, const std::vector<int>& palette, const Bytes& pixels,
               int coloursUsed) {
    Bytes info = bitmapInfoHeader(width, height, bits, compression, 0, 0);
    // Written independently of the palette's real length, so the two may differ.
    putLe32(info, 32, coloursUsed);
    const Bytes table = bgr0(palette);
    Bytes head(14);
    head[0] = 'B', head[1] = 'M';
    // 54 is the 14-byte file header plus the 40-byte info header; with two palette colours the
    // pixels start at 62.
    putLe32(head, 2, static_cast<long long>(54 + table.size() + pixels.size()));
    putLe32(head, 10, static_cast<long long>(54 + table.size()));
    return head + info + table + pixels;
}

Bytes iconImage(int width, int height, int bits, const Bytes& rows, const Bytes& mask) {
    return iconFile(1, {{width, height}}, {bitmapInfoHeader(width, 2 * height, bits, 0, 0, 0) + rows + mask});
}

Bytes pcxImage(int width, int height, int bitsPerPlane, int planes, int lineBytes, const Bytes& stream,
               const Bytes& tail, const std::vector<int>& headerPalette) {
    Bytes h(128);
    h[0] = 10, h[1] = 5, h[2] = 1;
    h[3] = static_cast<std::uint8_t>(bitsPerPlane);
    // The header holds the last column and row, not the size: a width of 101 is stored as 100.
    putLe16(h, 8, width - 1);
    putLe16(h, 10, height - 1);
    // Colours past the sixteenth are dropped; missing ones stay zero, which is black.
    for (std::size_t e = 0; e < std::min<std::size_t>(headerPalette.size(), 16); ++e)
        for (int c = 0; c < 3; ++c) h[16 + 3 * e + c] = static_cast<std::uint8_t>(headerPalette[e] >> (8 * c));
    h[65] = static_cast<std::uint8_t>(planes);
    putLe16(h, 66, lineBytes);
    return h + stream + tail;
}

Bytes pcxPalette(const std::vector<int>& colours, int marker) {
    Bytes b(769);
    b[0] = static_cast<std::uint8_t>(marker);
    for (std::size_t e = 0; e < std::min<std::size_t>(colours.size(), 256); ++e)
        for (int c = 0; c < 3; ++c) b[1 + 3 * e + c] = static_cast<std::uint8_t>(colours[e] >> (8 * c));
    return b;
}

Bytes pngImage(int width, int height, int depth, int colourType, const Bytes& rows, int pieces,
               const std::vector<std::pair<std::string, Bytes>>& chunks, int interlace) {
    Bytes b = pngHead(width, height, depth, colourType, interlace, chunks);
    // The bound covers the worst case, so compress has room; it then sets length to the bytes
    // really used.
    uLongf length = compressBound(rows.size());
    Bytes deflated(length);
    compress(deflated.data(), &length, rows.data(), rows.size());
    deflated.resize(length);
    // Rounded up, so the last chunk may be shorter: 10 bytes in 3 pieces give 4, 4 and 2. Very
    // short data can give fewer chunks than asked. The count must be at least 1.
    const std::size_t piece = (deflated.size() + static_cast<std::size_t>(pieces) - 1) / static_cast<std::size_t>(pieces);
    for (std::size_t at = 0; at < deflated.size(); at += piece)
        b = b + pngChunk("IDAT", Bytes(deflated.begin() + static_cast<std::ptrdiff_t>(at),
                                       deflated.begin() + static_cast<std::ptrdiff_t>(std::min(at + piece, deflated.size()))));
    return b + pngChunk("IEND", {});
}

Bytes plteOf(const std::vector<int>& colours) {
    Bytes b;
    for (int c : colours)
        b = b + Bytes{static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c >> 16)};
    return b;
}

int channelDistance(int a, int b) {
    int d = 0;
    // Channels are compared apart, so no carry mixes them: 0x000100 against 0x0000FF gives 255,
    // not 1.
    for (int shift = 0; shift <= 16; shift += 8) d = std::max(d, std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF)));
    return d;
}

}  // namespace fixtures
