/*
 * Computes the CRC-32 of a byte buffer one table lookup per byte.
 */
#include "toolkit/output/imagefiles/yycrc32.h"

#include <array>

namespace {

std::array<std::uint32_t, 256> buildTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        // Shifts out one bit per step, applying the polynomial only when that bit was 1.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

}  // namespace

std::uint32_t YYCrc32(const std::uint8_t* buffer, std::size_t length) {
    static const std::array<std::uint32_t, 256> table = buildTable();
    // Starting from all ones and inverting at the end makes an empty buffer give 0.
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < length; ++i) c = table[(c ^ buffer[i]) & 0xFF] ^ (c >> 8);
    return ~c;
}

void YYPngCrc(const int& length, std::uint32_t& crc, const std::uint8_t* buffer) {
    // A negative length counts as 0; cast directly, it would become a huge size.
    crc = YYCrc32(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}
