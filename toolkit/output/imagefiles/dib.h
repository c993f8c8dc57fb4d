#pragma once
// Device-independent bitmaps as the image files keep them: a 40-byte information header, a
// colour table (blue, green, red, 0 per entry) and the pixel rows bottom-up, each padded to a
// multiple of 4 bytes. The capture makes one of a rectangle of a surface; the row conversions
// serve the writers and the readers of every format.
#include <cstdint>
#include <span>
#include <vector>

namespace plat {
class Surface;
}

struct DibHeader {
    std::int32_t size = 40;
    std::int32_t width = 0, height = 0;  // a positive height: rows bottom-up
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 32;
    std::uint32_t compression = 0;       // 0 none; 3 bit fields (16 bits: 5-6-5)
    std::uint32_t imageSize = 0;
    std::int32_t xPelsPerMetre = 0, yPelsPerMetre = 0;
    std::uint32_t coloursUsed = 0, coloursImportant = 0;
};

struct Dib {
    DibHeader header;
    std::vector<std::uint8_t> colourTable;  // 4 bytes per entry
    std::vector<std::uint8_t> bits;
    // Bytes per row, padded to 4.
    int stride() const { return (header.bitCount * header.width + 31) / 32 * 4; }
    // Row i counted from the top.
    const std::uint8_t* rowFromTop(int i) const {
        return bits.data() + static_cast<std::ptrdiff_t>(header.height - 1 - i) * stride();
    }
    std::uint8_t* rowFromTop(int i) {
        return bits.data() + static_cast<std::ptrdiff_t>(header.height - 1 - i) * stride();
    }
};

// The header as its 40 bytes, least significant first.
void dibHeaderBytes(const DibHeader& header, std::uint8_t* bytes);
// The 14-byte file header of a BMP file: "BM", the file size, the offset of the pixel data.
void bmpFileHeader(std::uint32_t fileSize, std::uint32_t dataOffset, std::uint8_t* bytes);

// The colour table's size in bytes after a bitmap header (its first field, the size, first):
// a 12-byte core header gives 3-byte entries by its bit count; otherwise the colours-used
// field, when not 0, gives the entry count (its low 16 bits), else the bit count (1: 2, 4: 16,
// 8: 256, others none), 4 bytes each. 0 for a header too short to read.
int YYDibColourTableSize(std::span<const std::uint8_t> header);

// Converts the first `width` pixels of a row of the given bit count to red, green, blue bytes:
// 1, 4 and 8 bits through the colour table (entries of entrySize bytes, blue first; an index
// past the table is black), 16 bits as 5-6-5 when bitFields is set else 5-5-5, 24 and 32 bits
// from their blue, green, red bytes.
void dibRowToRgb(const std::uint8_t* row, int width, int bitCount, bool bitFields,
                 std::span<const std::uint8_t> colourTable, int entrySize, std::uint8_t* rgb);
// One byte per pixel of a palette row of 1, 4 or 8 bits: its colour index.
void dibRowToIndices(const std::uint8_t* row, int width, int bitCount, std::uint8_t* indices);

// Captures width x height pixels of the surface from (left, top) into a 32-bit bitmap of
// bitmapWidth x height: columns past `width` are white. 0, or ImageSaveApiFailed when the surface
// has no pixels to read (a printer page) or memory runs out; secondary then the system's code.
int captureDib(const plat::Surface& surface, int left, int top, int width, int height, int bitmapWidth, Dib& dib,
               int& secondary);
