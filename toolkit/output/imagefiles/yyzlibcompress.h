#pragma once
// Whole-buffer compression and decompression through zlib, for callers that pass everything by
// reference. destinationLength: in the capacity, out the bytes written. status: zlib's own
// return code (0 success, -3 data error, -4 out of memory, -5 destination too small).
#include <cstddef>
#include <cstdint>

void YYZlibCompress(const std::uint8_t* source, std::uint8_t* destination, const int& sourceLength,
                    int& destinationLength, int& status);
void YYZlibUncompress(const std::uint8_t* source, std::uint8_t* destination, const int& sourceLength,
                      int& destinationLength, int& status);
// The capacity zlib's compress needs for sourceLength bytes in the worst case.
int zlibCompressBound(int sourceLength);
// Whether a PNG's filtered image of this many bytes can be compressed in one call: its buffer of
// length + length / 1000 + 22 bytes must fit the int lengths the wrappers take.
bool pngCompressionFits(std::size_t filteredLength);
