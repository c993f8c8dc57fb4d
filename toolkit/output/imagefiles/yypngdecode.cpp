/*
 * Decodes a PNG in two stages: a walk over the chunks that gathers the compressed data and fills
 * the colour table, then inflation, unfiltering and storing of the rows. Sizes worked out from
 * IHDR bound the later buffers, and the picture's rows are allocated only after the gathered data
 * prove large enough to fill them. When the rules ask for no pixels, the second stage is left out.
 * Failures return at once, and secondary is set here only for a zlib status.
 */
#include "toolkit/output/imagefiles/yypngdecode.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

#include "toolkit/base/currentroutinename.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/output/imagefiles/pngbytes.h"
#include "toolkit/output/imagefiles/wuncompress.h"
#include "toolkit/output/imagefiles/yyimagesource.h"
#include "toolkit/output/imagefiles/yypngunfilter.h"
#include "toolkit/output/imagefiles/yyzlibcompress.h"

namespace {

// Deflate makes at most about 1032 bytes of one; a picture larger than its data can give is
// refused before its buffer is made.
constexpr long long kInflateRatio = 1032;

bool validDepth(int colourType, int depth) {
    if (colourType == 3) return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    return depth == 8 || depth == 16;
}

// One unfiltered row (its filter byte skipped) into a bottom-up bitmap row.
void storeRow(const std::uint8_t* from, std::uint8_t* to, int width, int colourType, int depth) {
    if (colourType == 3) {
        if (depth != 2) {
            // Rounded up to whole bytes: 10 pixels of 1 bit take (10 + 7) / 8 = 2.
            std::memcpy(to, from, (static_cast<std::size_t>(width) * depth + 7) / 8);
            return;
        }
        // Each half byte holds two pixels and becomes one byte: 11100100 (pixels 3, 2, 1, 0) gives
        // 0x32 and 0x10.
        for (int x = 0; x < width; x += 2) {
            const int pair = x % 4 == 0 ? from[x / 4] >> 4 : from[x / 4] & 0x0F;
            to[x / 2] = static_cast<std::uint8_t>((pair >> 2) << 4 | (pair & 3));
        }
        return;
    }
    const int s = depth / 8, bpp = (colourType == 6 ? 4 : 3) * s;
    for (int x = 0; x < width; ++x, from += bpp, to += 4) {
        // PNG stores samples high byte first, so at 16 bits (s = 2) red, green and blue come from
        // bytes 0, 2 and 4.
        to[0] = from[2 * s];
        to[1] = from[s];
        to[2] = from[0];
        to[3] = colourType == 6 ? from[3 * s] : 255;
    }
}

}  // namespace

int YYPngDecode(int handle, long long start, const ImageRules& rules, DecodedImage& image, int& secondary) {
    // The 8 signature bytes and the 25 of the IHDR chunk, whose data begin at 16.
    std::uint8_t head[33];
    if (!imageSourceReadAt(handle, start, head, sizeof head)) return ToolkitError::FileReadWriteFailed;
    const long long width = YYReadUInt32BE(head + 16), height = YYReadUInt32BE(head + 20);
    const int depth = head[24], colourType = head[25];
    if ((colourType != 2 && colourType != 3 && colourType != 6) || head[27] != 0 || head[28] != 0 ||
        !validDepth(colourType, depth))
        return ToolkitError::ImageFormatUnsupported;
    const bool palette = colourType == 3;
    const int bitCount = palette ? (depth == 2 ? 4 : depth) : 32;
    if (const int e = startDecodedImage(image, width, height, bitCount, palette ? 1 << depth : 0); e != 0) return e;

    const int bpp = palette ? 1 : (colourType == 6 ? 4 : 3) * depth / 8;
    const long long rowBytes = palette ? (width * depth + 7) / 8 : width * bpp;
    const long long raw = (rowBytes + 1) * height;
    // The most IDAT bytes accepted. A 100 x 50 picture of type 2 at depth 8 has raw = (300 + 1) *
    // 50 = 15050 and capacity 15050 + 15 + 22 = 15087.
    const long long capacity = raw + raw / 1000 + 22;
    if (raw > INT_MAX || capacity > INT_MAX) return ToolkitError::ImageFormatUnsupported;

    const long long size = imageSourceSize(handle);
    std::vector<std::uint8_t> compressed;
    long long at = start + 33;
    for (;;) {
        std::uint8_t chunk[8];
        if (!imageSourceReadAt(handle, at, chunk, 8)) return ToolkitError::FileReadWriteFailed;
        // IEND ends the walk as soon as it is seen: a file cut after its type holds the whole picture.
        if (YYPngChunkIs(chunk + 4, "IEND")) break;
        const long long length = YYReadUInt32BE(chunk);
        // 12 counts the length, type and check value around the data. An unknown size of -1 fails
        // here too, for any chunk but IEND.
        if (length > INT_MAX || at + 12 + length > size) return ToolkitError::FileReadWriteFailed;
        if (YYPngChunkIs(chunk + 4, "IDAT") && rules.pixels) {
            if (static_cast<long long>(compressed.size()) + length > capacity) {
                if (rules.reportUnderCurrentRoutine)
                    YYErrorReport(ToolkitError::FileReadWriteFailed, CurrentRoutineName.trimmed());
                return ToolkitError::FileReadWriteFailed;
            }
            // IDAT chunks are pieces of one zlib stream, so they are joined before inflating.
            const std::size_t gathered = compressed.size();
            compressed.resize(gathered + static_cast<std::size_t>(length));
            if (!imageSourceReadAt(handle, at + 8, compressed.data() + gathered, length))
                return ToolkitError::FileReadWriteFailed;
        } else if (YYPngChunkIs(chunk + 4, "PLTE")) {
            // The table holds 256 entries; triples past them are not read.
            const long long taken = std::min(length, 768LL);
            std::uint8_t entries[768];
            if (!imageSourceReadAt(handle, at + 8, entries, taken)) return ToolkitError::FileReadWriteFailed;
            const std::size_t room = image.dib.colourTable.size() / 4;
            // room keeps the writes inside the colour table when PLTE has more triples than the
            // table has entries.
            for (std::size_t e = 0; e < static_cast<std::size_t>(taken / 3) && e < room; ++e) {
                std::uint8_t* c = image.dib.colourTable.data() + 4 * e;
                c[0] = entries[3 * e + 2];
                c[1] = entries[3 * e + 1];
                c[2] = entries[3 * e];
            }
            if (!rules.pixels) return 0;  // the colour table was all that was wanted
        }
        at += 12 + length;
    }
    if (!rules.pixels) return 0;
    // With 13 bytes gathered the limit is 13 * 1032 + 1024 = 14440, too few for a raw size of
    // 15050; 14 bytes pass.
    if (raw > static_cast<long long>(compressed.size()) * kInflateRatio + 1024) return ToolkitError::FileReadWriteFailed;
    if (const int e = allocateDecodedRows(image); e != 0) return e;

    std::vector<std::uint8_t> rows;
    try {
        rows.resize(static_cast<std::size_t>(raw));
    } catch (const std::bad_alloc&) {
        return ToolkitError::FileReadWriteFailed;
    }
    int produced = static_cast<int>(raw), status = 0;
    if (rules.pngInflateByWUnCompress) {
        // No status comes back from this call, so a failure is noticed only by the test of
        // produced below.
        WUnCompress(compressed.data(), rows.data(), static_cast<int>(compressed.size()), produced);
    } else {
        YYZlibUncompress(compressed.data(), rows.data(), static_cast<int>(compressed.size()), produced, status);
        if (status != 0) {
            secondary = status;
            return ToolkitError::ZlibFailed;
        }
    }
    // Rows zlib could not give (a failure, or data too short) would be undefined pixels.
    if (produced != raw) return ToolkitError::FileReadWriteFailed;
    // Comes before any row is stored, since a PNG row can be filtered against the one above it.
    YYPngUnfilter(rows.data(), static_cast<int>(rowBytes + 1), static_cast<int>(height), bpp);
    for (long long r = 0; r < height; ++r)
        storeRow(rows.data() + r * (rowBytes + 1) + 1, image.dib.rowFromTop(static_cast<int>(r)),
                 static_cast<int>(width), colourType, depth);
    image.alpha = colourType == 6;
    return 0;
}
