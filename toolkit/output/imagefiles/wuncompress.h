#pragma once
// The toolkit's public buffer compression: zlib streams in and out of byte arrays.
// destinationLength: in the destination's capacity, out the bytes produced. A zlib failure
// (corrupt data, a destination too small, no memory) reports ZlibFailed with zlib's status as the
// secondary value and gives length 0.
#include <cstdint>

void WCompress(const std::uint8_t* source, std::uint8_t* destination, int sourceLength, int& destinationLength);
void WUnCompress(const std::uint8_t* source, std::uint8_t* destination, int sourceLength, int& destinationLength);
