#pragma once
// Rows of the raster image as the image writers store them.
#include <cstdint>
#include <vector>

// Row y (0 the bottom) of a raster of depth 1, 4 or 8: one pixel value per byte as the files
// store it. At depth 4 planes 0 and 2 exchange their weights: the ramp table's entries count
// blue in the low bit, the files' 16-colour palette red.
void rasterRowValues(int y, std::vector<std::uint8_t>& out);
// Row y of a 24-bit raster: red, green, blue (and alpha when withAlpha) per pixel.
void rasterRowRgb(int y, bool withAlpha, std::vector<std::uint8_t>& out);
// Values of 1 or 4 bits packed into bytes, the first value in the top bits; the last byte
// is filled with zero bits.
void packRowValues(const std::vector<std::uint8_t>& values, int bits, std::vector<std::uint8_t>& out);
