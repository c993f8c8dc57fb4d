#pragma once
// The values of a PNG image for the graphics file identification, from its signature and IHDR
// and, when the caller wants the resolution, from a pHYs chunk before the image data.
#include <cstdint>
#include <span>
#include <string_view>

#include "toolkit/output/imagefiles/igrfileinfo.h"

// bytes: the file's first bytes from the PNG signature on (the header, or an icon image's first
// 40 bytes); start: the signature's offset in the file. Fills 2 and 3 (size), 4 and 6 (colours
// and bits for colour types 2, 3 and 6, else -1) and, when wanted >= 10, 10 and 11 from pHYs in
// metres (0 without). interlace and alpha, when given, get byte 28 and 1 for colour type 6.
// Chunk lengths are checked against the file's size: a chunk past the end ends the scan.
void YYPngFileInfo(std::string_view name, std::span<const std::uint8_t> bytes, int start, ImageInfoValues& values,
                   int wanted, int* interlace, int* alpha);
