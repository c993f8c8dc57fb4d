#pragma once
// Big-endian 32-bit numbers and chunk types, as PNG files store them.
#include <cstdint>
#include <string_view>

// 1 when the four bytes are the four letters of the type, else 0.
int YYPngChunkIs(const std::uint8_t* bytes, std::string_view type);
std::uint32_t YYReadUInt32BE(const std::uint8_t* bytes);
// The value's four bytes, the most significant first.
void YYWriteUInt32BE(std::uint32_t value, std::uint8_t* destination);
