#pragma once
// PCX version 5 files: the header and the run-length encoded rows of a captured bitmap.
#include <cstdint>
#include <vector>

class ImageFileOut;
struct Dib;

// Writes one run: a value below 192 with a count of 1 alone, otherwise the byte 192 + count
// and the value. 0, or 2 when the write fails.
int YYPcxRunWrite(int value, int count, ImageFileOut& file);
// The same run appended to a buffer.
void pcxRunAppend(int value, int count, std::vector<std::uint8_t>& out);
// n bytes as runs of at most 63 equal bytes (out replaced).
void pcxRunsEncode(const std::uint8_t* bytes, int n, std::vector<std::uint8_t>& out);

// The 128-byte header of a width x height picture in `planes` planes (3: red, green and blue;
// 1: colour indices) of bytesPerPlane bytes per row, at the resolution in dots per inch.
void pcxHeader(int width, int height, int planes, int bytesPerPlane, int resolution, std::uint8_t* header);

// The bitmap's rows from the top, each expanded into its planes of the bitmap's width, each
// plane encoded in runs of at most 63 bytes that never cross a plane or a row; one plane of
// indices is followed by the byte 12 and a palette of 256 red, green, blue entries from the
// bitmap's colour table (black past its end). 0, or 2 when a write fails.
int pcxRowsWrite(ImageFileOut& file, const Dib& dib, int planes);
