#pragma once
// Big-endian 32-bit numbers and chunk types, as PNG files store them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>
#include <string_view>

// 1 when the four bytes are the four letters of the type, else 0.
int YYPngChunkIs(const std::uint8_t* bytes, std::string_view type);
std::uint32_t YYReadUInt32BE(const std::uint8_t* bytes);
// The value's four bytes, the most significant first.
void YYWriteUInt32BE(std::uint32_t value, std::uint8_t* destination);
// The name the raster writers know it by.
inline void YYPutUInt32BE(std::uint32_t value, std::uint8_t* bytes) { YYWriteUInt32BE(value, bytes); }
// A whole chunk: length, type, data and the CRC of type and data.
std::vector<std::uint8_t> pngChunk(const char* type, const std::uint8_t* data, std::size_t length);
// The signature and the IHDR chunk (not interlaced), 33 bytes.
std::array<std::uint8_t, 33> pngHead(int width, int height, int bitDepth, int colourType);
// pHYs data: the same pixels per metre both ways.
std::array<std::uint8_t, 9> pngPhysData(int dotsPerInch);
// Dots per inch as pixels per metre, as the BMP and PNG headers store them.
int pelsPerMetre(int dotsPerInch);
