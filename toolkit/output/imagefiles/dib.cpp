/*
 * Converts bitmap headers to the bytes image files hold and unpacks pixel rows. The header writers
 * store each field at its fixed offset, least significant byte first; the row functions walk a row
 * from the left, pixel by pixel. Nothing here allocates or keeps state, so callers provide output
 * buffers large enough: 40 and 14 bytes for the headers, 3 bytes a pixel for colours, 1 for
 * indices.
 */
#include "toolkit/output/imagefiles/dib.h"

#include <algorithm>
#include <cstring>

#include "toolkit/output/imagefiles/littleendian.h"

namespace {

int get16(std::span<const std::uint8_t> b, std::size_t at) { return b[at] | (b[at + 1] << 8); }

int paletteEntries(int bitCount) {
    switch (bitCount) {
        case 1: return 2;
        case 4: return 16;
        case 8: return 256;
        default: return 0;
    }
}

}  // namespace

void dibHeaderBytes(const DibHeader& h, std::uint8_t* b) {
    putLittleEndian32(b, static_cast<std::uint32_t>(h.size));
    putLittleEndian32(b + 4, static_cast<std::uint32_t>(h.width));
    putLittleEndian32(b + 8, static_cast<std::uint32_t>(h.height));
    putLittleEndian16(b + 12, h.planes);
    putLittleEndian16(b + 14, h.bitCount);
    putLittleEndian32(b + 16, h.compression);
    putLittleEndian32(b + 20, h.imageSize);
    putLittleEndian32(b + 24, static_cast<std::uint32_t>(h.xPelsPerMetre));
    putLittleEndian32(b + 28, static_cast<std::uint32_t>(h.yPelsPerMetre));
    putLittleEndian32(b + 32, h.coloursUsed);
    putLittleEndian32(b + 36, h.coloursImportant);
}

int YYDibColourTableSize(std::span<const std::uint8_t> header) {
    if (header.size() < 12) return 0;
    // The 32-bit size field is compared as two halves. An 8-bit core header gives 3 x 256 = 768
    // bytes, against 1024 for a longer header whose colours-used field is 0.
    if (get16(header, 0) == 12 && get16(header, 2) == 0) return 3 * paletteEntries(get16(header, 10));
    if (header.size() < 36) return 0;
    const int used = get16(header, 32);
    return 4 * (used != 0 ? used : paletteEntries(get16(header, 14)));
}

void dibRowToRgb(const std::uint8_t* row, int width, int bitCount, bool bitFields,
                 std::span<const std::uint8_t> colourTable, int entrySize, std::uint8_t* rgb) {
    auto lookUp = [&](int index, std::uint8_t* out) {
        const std::size_t at = static_cast<std::size_t>(index) * static_cast<std::size_t>(entrySize);
        // Three bytes of an entry are enough, as its fourth is not read; an index past a short
        // table gives black instead of reading beyond it.
        if (entrySize < 3 || at + 3 > colourTable.size()) {
            out[0] = out[1] = out[2] = 0;
            return;
        }
        out[0] = colourTable[at + 2];
        out[1] = colourTable[at + 1];
        out[2] = colourTable[at];
    };
    for (int x = 0; x < width; ++x, rgb += 3) {
        switch (bitCount) {
            case 1: lookUp((row[x / 8] >> (7 - x % 8)) & 1, rgb); break;
            case 4: lookUp(x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F, rgb); break;
            case 8: lookUp(row[x], rgb); break;
            case 16: {
                const int low = row[2 * x], high = row[2 * x + 1];
                if (bitFields) {
                    rgb[0] = static_cast<std::uint8_t>(high & 0xF8);
                    // The cast to a byte drops the red bits shifted up with the green: 0x07E0 has
                    // high 0x07 and low 0xE0, so green is 0xE0 + 0x1C = 252, and the two lowest
                    // bits stay 0.
                    rgb[1] = static_cast<std::uint8_t>((high << 5) + ((low & 0xE0) >> 3));
                } else {
                    // The top bit of the pixel falls away in the cast: 0xFFFF gives 0x3F << 3 =
                    // 0x1F8, kept as 248.
                    rgb[0] = static_cast<std::uint8_t>((high >> 2) << 3);
                    rgb[1] = static_cast<std::uint8_t>((high << 6) + ((low & 0xE0) >> 2));
                }
                rgb[2] = static_cast<std::uint8_t>(low << 3);
                break;
            }
            case 24: case 32: {
                const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * (bitCount / 8);
                rgb[0] = p[2];
                rgb[1] = p[1];
                rgb[2] = p[0];
                break;
            }
            default: rgb[0] = rgb[1] = rgb[2] = 0; break;
        }
    }
}

void dibRowToIndices(const std::uint8_t* row, int width, int bitCount, std::uint8_t* indices) {
    for (int x = 0; x < width; ++x) {
        switch (bitCount) {
            case 1: indices[x] = static_cast<std::uint8_t>((row[x / 8] >> (7 - x % 8)) & 1); break;
            case 4: indices[x] = static_cast<std::uint8_t>(x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F); break;
            default: indices[x] = row[x]; break;
        }
    }
}

void bmpFileHeader(std::uint32_t fileSize, std::uint32_t dataOffset, std::uint8_t* bytes) {
    // Clears the four bytes between the size and the offset, which no later line sets.
    std::memset(bytes, 0, 14);
    bytes[0] = 'B', bytes[1] = 'M';
    putLittleEndian32(bytes + 2, fileSize);
    putLittleEndian32(bytes + 10, dataOffset);
}
