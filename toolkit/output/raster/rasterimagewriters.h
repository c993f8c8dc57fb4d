#pragma once
// The bit-image driver's file writers: the raster image (RasterState, RasterWords) as a PCX,
// BMP, PNG or JPEG file. PCX, BMP and PNG go to file unit 2; JPEG to RasterState.JpegName.
// Failures set DriverError and are reported under CurrentRoutineName.
#include <cstdint>
#include <string_view>
#include <vector>

void YYPcxWrite();
void YYBmpWrite();
void YYPngWrite();
void YYJpegWrite();
// Encodes row y (0 the bottom) of one file plane into runs and writes them; `buffer` is the
// caller's work space.
void YYPcxRowEncode(std::vector<std::uint8_t>& buffer, int y, int plane, int bytesPerLine);
// A run-length BMP's file and image sizes, once the file is closed; a file that cannot be
// reopened is left as it is.
void YYBmpSizesPatch(std::string_view fileName, int depth);
// The run-length coding of one BMP row (RLE8 for depth 8, RLE4 for depth 4) of `pixels` pixels
// packed in `row`, with its row end: whole groups of four bytes, so `row` is padded to a
// multiple of four.
void bmpRunLengthRow(const std::vector<std::uint8_t>& row, int pixels, int depth, std::vector<std::uint8_t>& out);
