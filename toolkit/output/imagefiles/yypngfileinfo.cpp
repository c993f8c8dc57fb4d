/*
 * Reads size, colours and bits from header bytes the caller already holds, and opens the file by
 * name only if the resolution is wanted as well. That second part steps from chunk to chunk by
 * their lengths and stops at pHYs, IDAT, IEND or the end of the file. Results go into numbered
 * slots of values; with fewer than 29 bytes given, nothing is changed.
 */
#include "toolkit/output/imagefiles/yypngfileinfo.h"

#include "toolkit/base/ifile.h"
#include "toolkit/output/imagefiles/pngbytes.h"

namespace {

// Rounds to the nearest: 3780 a metre gives 96.012 and so 96.
int dotsPerInch(std::uint32_t perMetre) { return static_cast<int>(perMetre * 0.0254 + 0.5); }

int clampedInt(std::uint32_t value) { return value > 2147483647u ? 2147483647 : static_cast<int>(value); }

// The resolution from the chunks after the signature; 0 and 0 without pHYs in metres.
void physicalResolution(std::string_view name, int start, ImageInfoValues& values) {
    values[10] = 0;
    values[11] = 0;
    int handle = -1;
    IFileOpen(name, 0, handle);
    if (handle < 0) return;
    int size = 0;
    IFileSeek(handle, size, 2);
    // Wider than int, because a chunk length can reach 4294967295; the loop's test against size
    // then guarantees that the cast for the seek fits.
    long long at = static_cast<long long>(start) + 8;
    while (at + 8 <= size) {
        int position = static_cast<int>(at);
        IFileSeek(handle, position, 0);
        std::uint8_t chunk[8 + 9];
        int got = 0;
        IFileReadChar(handle, reinterpret_cast<char*>(chunk), 8, got);
        if (got != 8 || YYPngChunkIs(chunk + 4, "IDAT") || YYPngChunkIs(chunk + 4, "IEND")) break;
        const std::uint32_t length = YYReadUInt32BE(chunk);
        if (YYPngChunkIs(chunk + 4, "pHYs")) {
            if (length < 9) break;
            IFileReadChar(handle, reinterpret_cast<char*>(chunk + 8), 9, got);
            // The two densities stand at 8 and 12 and the unit at 16; other units leave both
            // results 0.
            if (got == 9 && chunk[16] == 1) {
                values[10] = dotsPerInch(YYReadUInt32BE(chunk + 8));
                values[11] = dotsPerInch(YYReadUInt32BE(chunk + 12));
            }
            break;
        }
        at += 8 + static_cast<long long>(length) + 4;
    }
    IFileClose(handle);
}

}  // namespace

void YYPngFileInfo(std::string_view name, std::span<const std::uint8_t> bytes, int start, ImageInfoValues& values,
                   int wanted, int* interlace, int* alpha) {
    if (bytes.size() < 29) return;  // no whole IHDR: nothing to take
    values[2] = clampedInt(YYReadUInt32BE(bytes.data() + 16));
    values[3] = clampedInt(YYReadUInt32BE(bytes.data() + 20));
    const int depth = bytes[24], colourType = bytes[25];
    if (colourType == 2 || colourType == 6) {
        values[4] = 16777216;
        values[6] = 24;
    } else if (colourType == 3 && depth <= 30) {
        // The limit of 30 keeps 1 << depth inside an int; 8 bits give 256.
        values[6] = depth;
        values[4] = 1 << depth;
    } else {
        values[4] = -1;
        values[6] = colourType == 3 ? depth : -1;
    }
    if (alpha != nullptr) *alpha = colourType == 6 ? 1 : 0;
    if (interlace != nullptr) *interlace = bytes[28];
    if (wanted >= 10) physicalResolution(name, start, values);
}
