/*
 * Sets up the bitmap a decoder fills and turns the finished one into packed colours.
 * startDecodedImage checks the size and fills the header, allocateDecodedRows then sizes the rows
 * from that header, and decodedPixels reads back header, rows, colour table, mask and cut state
 * together. Run-length pictures take a separate path: their stream is expanded directly into the
 * caller's pixels, bottom row first, without intermediate rows.
 */
#include "toolkit/output/imagefiles/decodedimage.h"

#include <algorithm>
#include <climits>
#include <new>

#include "toolkit/base/toolkiterror.h"

namespace {

// Packed colours of the colour table's entries, 0 past its end.
std::array<int, 256> packedTable(const Dib& dib) {
    // Having 256 slots whatever the table's length lets 8-bit indices from a stream be used
    // without a range check.
    std::array<int, 256> table{};
    const std::size_t entries = std::min<std::size_t>(dib.colourTable.size() / 4, table.size());
    for (std::size_t e = 0; e < entries; ++e) {
        const std::uint8_t* c = dib.colourTable.data() + 4 * e;
        table[e] = c[2] | c[1] << 8 | c[0] << 16;
    }
    return table;
}

// The run-length stream of an 8-bit (compression 1) or 4-bit (2) bitmap, from the first column
// of the bottom row: runs, end of line, end of bitmap, delta moves and absolute runs. Pixels
// outside the picture are dropped; the column and row stop counting at the picture's edge, so
// no stream can make them overflow.
int expandRunLengths(const DecodedImage& image, std::span<int> pixels) {
    const int w = image.width(), h = image.height();
    const bool eightBits = image.dib.header.compression == 1;
    const std::array<int, 256> palette = packedTable(image.dib);
    const std::vector<std::uint8_t>& s = image.dib.bits;
    const std::size_t n = s.size();
    std::size_t at = 0;
    int x = 0, y = 0;
    auto put = [&](int index) {
        if (x < w && y < h) pixels[static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = palette[index];
        x = std::min(x + 1, w);
    };
    // The left pixel of a pair is the high half: a run of 3 with byte 0x12 gives the indices 1, 2,
    // 1.
    auto nibble = [](std::uint8_t v, int k) { return k % 2 == 0 ? v >> 4 : v & 0x0F; };
    for (;;) {
        // Pixels already put stay in the caller's span when the stream breaks off here.
        if (at + 2 > n) return ToolkitError::FileReadWriteFailed;
        const int first = s[at], second = s[at + 1];
        at += 2;
        if (first > 0) {
            for (int k = 0; k < first; ++k) put(eightBits ? second : nibble(static_cast<std::uint8_t>(second), k));
        } else if (second == 0) {
            x = 0;
            y = std::min(y + 1, h);
        } else if (second == 1) {
            return 0;
        } else if (second == 2) {
            if (at + 2 > n) return ToolkitError::FileReadWriteFailed;
            // The move goes right and up the picture; skipped pixels keep what the caller's span
            // held.
            x = std::min(x + s[at], w);
            y = std::min(y + s[at + 1], h);
            at += 2;
        } else {
            // Absolute runs take an even count of bytes: 5 pixels of 4 bits need 3 bytes and
            // occupy 4.
            const std::size_t bytes = eightBits ? static_cast<std::size_t>(second) : static_cast<std::size_t>(second + 1) / 2;
            const std::size_t padded = bytes + bytes % 2;
            if (at + padded > n) return ToolkitError::FileReadWriteFailed;
            for (int k = 0; k < second; ++k) put(eightBits ? s[at + static_cast<std::size_t>(k)] : nibble(s[at + static_cast<std::size_t>(k / 2)], k));
            at += padded;
        }
    }
}

}  // namespace

int startDecodedImage(DecodedImage& image, long long width, long long height, int bitCount, int entries) {
    // Testing each side first keeps the 64-bit product from overflowing. The last test protects
    // stride(), which counts bits in int: a 32-bit row of 67108864 pixels meets the pixel limit
    // but is refused here.
    if (width < 1 || height < 1 || width > kImagePixelLimit || height > kImagePixelLimit ||
        width * height > kImagePixelLimit || bitCount * width + 31 > INT_MAX)
        return ToolkitError::ImageFormatUnsupported;
    // Mask, alpha and cut state of an earlier picture go too, so a decoder sets those after this
    // call.
    image = DecodedImage{};
    DibHeader& h = image.dib.header;
    h.width = static_cast<std::int32_t>(width);
    h.height = static_cast<std::int32_t>(height);
    h.bitCount = static_cast<std::uint16_t>(bitCount);
    h.coloursUsed = static_cast<std::uint32_t>(entries);
    h.imageSize = static_cast<std::uint32_t>(static_cast<std::size_t>(image.dib.stride()) * static_cast<std::size_t>(height));
    image.dib.colourTable.assign(4 * static_cast<std::size_t>(entries), 0);
    return 0;
}

int allocateDecodedRows(DecodedImage& image) {
    try {
        image.dib.bits.assign(image.dib.header.imageSize, 0);
    } catch (const std::bad_alloc&) {
        return ToolkitError::ImageFormatUnsupported;
    }
    return 0;
}

int decodedPixels(const DecodedImage& image, std::span<int> pixels, std::uint32_t transparency) {
    const int w = image.width(), h = image.height();
    const DibHeader& header = image.dib.header;
    if (w < 1 || h < 1 || pixels.size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h))
        return ToolkitError::ImageFormatUnsupported;
    if (image.zeroPixelsFirst) std::fill_n(pixels.begin(), static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    // Returns before the mask, alpha and cut handling, so transparency has no effect on a
    // run-length picture.
    if (header.compression == 1 || header.compression == 2) return expandRunLengths(image, pixels);
    if (image.dib.bits.size() < static_cast<std::size_t>(image.dib.stride()) * static_cast<std::size_t>(h))
        return ToolkitError::FileReadWriteFailed;
    // 33 pixels need 64 bits after padding, so 8 bytes a row; a mask too short for the whole
    // height is ignored altogether.
    const std::size_t maskStride = (static_cast<std::size_t>(w) + 31) / 32 * 4;
    const bool masked = transparency != 0 && image.mask.size() >= maskStride * static_cast<std::size_t>(h);
    const bool alpha = transparency != 0 && image.alpha && header.bitCount == 32;
    std::vector<std::uint8_t> rgb(3 * static_cast<std::size_t>(w));
    const long long kept = image.rowsBeforeCut < 0 ? h : std::min<long long>(image.rowsBeforeCut, h);
    // With 3 rows kept of 10, a file stored bottom-up fills rows 7 to 9 and one stored top-down
    // rows 0 to 2.
    const int first = image.cutFromTop ? 0 : static_cast<int>(h - kept);
    for (int r = first; r < first + kept; ++r) {
        const std::uint8_t* row = image.dib.rowFromTop(r);
        dibRowToRgb(row, w, header.bitCount, header.compression == 3, image.dib.colourTable, 4, rgb.data());
        const std::uint8_t* maskRow = masked ? image.mask.data() + static_cast<std::size_t>(h - 1 - r) * maskStride : nullptr;
        int* out = pixels.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(w);
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = rgb[3 * x] | rgb[3 * x + 1] << 8 | static_cast<std::uint32_t>(rgb[3 * x + 2]) << 16;
            // The fourth byte comes from the stored row, as dibRowToRgb drops it; opaque 255
            // becomes 0 and fully transparent 0 becomes 255.
            if (alpha) p |= static_cast<std::uint32_t>(255 - row[4 * x + 3]) << 24;
            // Pixel 10 is bit 5 of mask byte 1, the leftmost pixel being the highest bit.
            if (maskRow && (maskRow[x / 8] >> (7 - x % 8) & 1)) p |= transparency;
            out[x] = static_cast<int>(p);
        }
    }
    return image.rowsBeforeCut < 0 ? 0 : ToolkitError::FileReadWriteFailed;
}

void decodedPalette(const DecodedImage& image, std::span<int, 256> palette) {
    const std::array<int, 256> table = packedTable(image.dib);
    std::copy(table.begin(), table.end(), palette.begin());
}
