#pragma once
// Undoes the row filters of an inflated PNG image in place: rows of rowLength bytes, each a
// filter type byte (0 None, 1 Sub, 2 Up, 3 Average, 4 Paeth; others mean none) and the
// filtered data; bpp the bytes of one whole pixel (at least 1). The filter bytes stay.
#include <cstdint>

void YYPngUnfilter(std::uint8_t* data, int rowLength, int rows, int bpp);
// The same, for callers that pass everything by reference.
void YYPngUnfilterRows(const int& rowLength, const int& rows, const int& bpp, std::uint8_t* data);
