#pragma once
// Small image files built byte by byte for the image reading tests and the fuzz seeds: BMP,
// icon, PCX and PNG files whose every byte the test chooses.
#include <string>
#include <vector>

#include "tests/toolkit_output/graphicsfixtures.h"

namespace fixtures {

constexpr int kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kWhite = 0xFFFFFF, kBlack = 0;

// A BMP file: file header, info header (colours-used as given), the palette of packed colours
// and the pixel bytes; the pixel offset points right after the palette.
Bytes bmpImage(int width, int height, int bits, int compression, const std::vector<int>& palette, const Bytes& pixels,
               int coloursUsed = 0);
// An icon file of one image: its info header (height doubled), the XOR rows and the AND rows.
Bytes iconImage(int width, int height, int bits, const Bytes& rows, const Bytes& mask);
// A PCX file: the 128-byte header (version 5, run-length encoding; 16 header colours given
// packed), the run-length stream and what follows it (the 256-colour palette).
Bytes pcxImage(int width, int height, int bitsPerPlane, int planes, int lineBytes, const Bytes& stream,
               const Bytes& tail = {}, const std::vector<int>& headerPalette = {});
// The marker byte 12 (or another) and 256 entries of red, green, blue: entry e is the packed
// colour of `colours`, or black past its end.
Bytes pcxPalette(const std::vector<int>& colours, int marker = 12);
// A PNG file: IHDR, the chunks given, the rows (filter bytes included) compressed by zlib and
// split into that many IDAT chunks, IEND.
Bytes pngImage(int width, int height, int depth, int colourType, const Bytes& rows, int pieces = 1,
               const std::vector<std::pair<std::string, Bytes>>& chunks = {}, int interlace = 0);
// The PLTE data of packed colours.
Bytes plteOf(const std::vector<int>& colours);

// The largest difference of red, green or blue between two packed colours.
int channelDistance(int a, int b);

}  // namespace fixtures
