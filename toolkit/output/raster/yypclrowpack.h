#pragma once
// The row packers of the raster printer dump.
#include <string>
#include <vector>

// The transfer command of a PCL raster row of count bytes: ESC * b, the count in at least digits
// digits (three for an unpacked row), and W for the last plane or V for a plane before it.
std::string pclRowHeader(int count, bool lastPlane, int digits = 3);

// Packs the first count bytes of a PCL raster row in place (the row grows as the packed bytes
// need) and builds the row's transfer command (pclRowHeader) for the packed count, written
// without leading zeros. Method 1: pairs of
// (run - 1, byte) for runs of up to 256 equal bytes; any other method: blocks of runs
// (257 - run, byte) of up to 128 bytes and literals (length - 1, bytes) of up to 127.
void YYPclRowPack(std::vector<unsigned char>& row, int& count, int method, bool lastPlane, std::string& command);
