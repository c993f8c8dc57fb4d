#pragma once
// The PackBits packer of the ESC/P2 raster dump.
#include <vector>

// Packs the first count bytes of a row: runs (257 - n, byte) and literals (n - 1, the bytes) in
// blocks of at most 128 (a remainder of 129 goes 127 + 2). When that is shorter, the row and
// count become the packed ones and compression is 1; otherwise the row stays and it is 0.
void YYPackBitsRow(std::vector<unsigned char>& row, int& count, int& compression);
