/*
 * Builds and reads the byte sequences of PNG files. The chunk and header builders write their
 * numbers through YYWriteUInt32BE and compute each CRC after the bytes it covers are in place.
 */
#include "toolkit/output/imagefiles/pngbytes.h"

#include <cstring>

#include "toolkit/output/imagefiles/yycrc32.h"

int YYPngChunkIs(const std::uint8_t* bytes, std::string_view type) {
    // A shorter type cannot match; letters past the fourth are ignored.
    if (type.size() < 4) return 0;
    for (int i = 0; i < 4; ++i)
        if (bytes[i] != static_cast<std::uint8_t>(type[static_cast<std::size_t>(i)])) return 0;
    return 1;
}

std::uint32_t YYReadUInt32BE(const std::uint8_t* bytes) {
    // Widening first keeps a top byte of 128 or more from shifting into the sign of an int.
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

void YYWriteUInt32BE(std::uint32_t value, std::uint8_t* destination) {
    destination[0] = static_cast<std::uint8_t>(value >> 24);
    destination[1] = static_cast<std::uint8_t>(value >> 16);
    destination[2] = static_cast<std::uint8_t>(value >> 8);
    destination[3] = static_cast<std::uint8_t>(value);
}

std::vector<std::uint8_t> pngChunk(const char* type, const std::uint8_t* data, std::size_t length) {
    // Length, type and CRC take 4 bytes each: 9 data bytes make a chunk of 21, with the CRC at
    // offset 17.
    std::vector<std::uint8_t> chunk(12 + length);
    YYWriteUInt32BE(static_cast<std::uint32_t>(length), chunk.data());
    std::memcpy(chunk.data() + 4, type, 4);
    if (length) std::memcpy(chunk.data() + 8, data, length);
    YYWriteUInt32BE(YYCrc32(chunk.data() + 4, 4 + length), chunk.data() + 8 + length);
    return chunk;
}

std::array<std::uint8_t, 33> pngHead(int width, int height, int bitDepth, int colourType) {
    std::array<std::uint8_t, 33> head{137, 80, 78, 71, 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    YYWriteUInt32BE(static_cast<std::uint32_t>(width), &head[16]);
    YYWriteUInt32BE(static_cast<std::uint32_t>(height), &head[20]);
    head[24] = static_cast<std::uint8_t>(bitDepth);
    head[25] = static_cast<std::uint8_t>(colourType);
    // The CRC covers the type and the 13 data bytes, not the length. Bytes 26 to 28 stay zero from
    // the initialiser.
    YYWriteUInt32BE(YYCrc32(&head[12], 17), &head[29]);
    return head;
}

std::array<std::uint8_t, 9> pngPhysData(int dotsPerInch) {
    std::array<std::uint8_t, 9> phys{};
    YYWriteUInt32BE(static_cast<std::uint32_t>(pelsPerMetre(dotsPerInch)), phys.data());
    YYWriteUInt32BE(static_cast<std::uint32_t>(pelsPerMetre(dotsPerInch)), phys.data() + 4);
    phys[8] = 1;  // metre
    return phys;
}

// The fraction is cut off: 72 gives 2834 and 300 gives 11811.
int pelsPerMetre(int dotsPerInch) { return static_cast<int>(dotsPerInch / static_cast<double>(0.0254f)); }
