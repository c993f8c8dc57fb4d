/*
 * Compares and converts single bytes by shifts, so neither the machine's byte order nor the
 * pointer's alignment affects the result.
 */
#include "toolkit/output/pngbytes.h"

int YYPngChunkIs(const std::uint8_t* bytes, std::string_view type) {
    // A shorter type matches nothing; of a longer one the first four letters count.
    if (type.size() < 4) return 0;
    for (int i = 0; i < 4; ++i)
        if (bytes[i] != static_cast<std::uint8_t>(type[static_cast<std::size_t>(i)])) return 0;
    return 1;
}

std::uint32_t YYReadUInt32BE(const std::uint8_t* bytes) {
    // Widened before the shift: 0x80 moved up 24 places in a signed int would land in the sign
    // bit.
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

void YYWriteUInt32BE(std::uint32_t value, std::uint8_t* destination) {
    destination[0] = static_cast<std::uint8_t>(value >> 24);
    destination[1] = static_cast<std::uint8_t>(value >> 16);
    destination[2] = static_cast<std::uint8_t>(value >> 8);
    destination[3] = static_cast<std::uint8_t>(value);
}
