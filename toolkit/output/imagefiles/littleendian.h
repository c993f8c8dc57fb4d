#pragma once
// Numbers as BMP and PCX headers store them: the least significant byte first.
#include <cstdint>

inline void putLittleEndian16(std::uint8_t* at, std::uint32_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

inline void putLittleEndian32(std::uint8_t* at, std::uint32_t value) {
    putLittleEndian16(at, value);
    putLittleEndian16(at + 2, value >> 16);
}
