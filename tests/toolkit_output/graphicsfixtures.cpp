/*
 * Assembles CGM, PNG, BMP and icon or cursor bytes in memory, and writes or reads them as whole
 * files. Appending grows a buffer, while the put functions overwrite bytes that must already exist
 * and check no bounds, so a buffer is sized first and its fields patched after. The builders nest:
 * png extends pngHead, which chains pngChunk, and iconFile falls back on bitmapInfoHeader. Fields
 * nobody sets stay 0 because a sized vector starts zeroed.
 */
#include "tests/toolkit_output/graphicsfixtures.h"

#include <bit>
#include <fstream>
#include <iterator>

namespace fixtures {

Cgm& Cgm::element(int cls, int id, const Bytes& parameters) {
    const int length = static_cast<int>(parameters.size());
    // Class in the top 4 bits, id in the next 7, length in the low 5: class 0, id 1 with 2
    // parameter bytes gives 0x0022.
    const int word = cls << 12 | id << 5;
    // A length field of 31 marks the long form, so 30 bytes is the most the short form can state.
    if (length < 31) {
        bytes_.push_back(static_cast<std::uint8_t>((word | length) >> 8));
        bytes_.push_back(static_cast<std::uint8_t>(word | length));
    } else {
        rawLongHeader(cls, id, length);
    }
    bytes_.insert(bytes_.end(), parameters.begin(), parameters.end());
    // The pad byte keeps the next header on an even offset and is not counted in the length.
    if (length % 2 != 0) bytes_.push_back(0);
    return *this;
}

Cgm& Cgm::rawLongHeader(int cls, int id, int lengthWord) {
    const int word = cls << 12 | id << 5 | 31;
    raw({static_cast<std::uint8_t>(word >> 8), static_cast<std::uint8_t>(word),
         static_cast<std::uint8_t>(lengthWord >> 8), static_cast<std::uint8_t>(lengthWord)});
    return *this;
}

Cgm& Cgm::raw(const Bytes& bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

Bytes be16(std::initializer_list<int> values) {
    Bytes b;
    for (int v : values) {
        b.push_back(static_cast<std::uint8_t>(v >> 8));
        b.push_back(static_cast<std::uint8_t>(v));
    }
    return b;
}

Bytes be32(std::initializer_list<long long> values) {
    Bytes b(values.size() * 4);
    std::size_t at = 0;
    for (long long v : values) putBe32(b, (at++) * 4, v);
    return b;
}

Bytes realsBe(std::initializer_list<float> values) {
    Bytes b(values.size() * 4);
    std::size_t at = 0;
    // The bit pattern is stored, not the rounded number: 0.25f becomes 3E 80 00 00.
    for (float v : values) putBe32(b, (at++) * 4, std::bit_cast<std::uint32_t>(v));
    return b;
}

// Bytes is a std::vector, so argument-dependent lookup does not find this operator; callers
// outside the namespace need a using directive.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void putLe16(Bytes& b, std::size_t at, int value) {
    // The casts keep the low bits, so a negative value comes out in two's complement: -10 is
    // stored as F6 FF.
    b[at] = static_cast<std::uint8_t>(value);
    b[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void putLe32(Bytes& b, std::size_t at, long long value) {
    putLe16(b, at, static_cast<int>(value & 0xFFFF));
    putLe16(b, at + 2, static_cast<int>((value >> 16) & 0xFFFF));
}

void putBe32(Bytes& b, std::size_t at, long long value) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

Bytes pngChunk(const std::string& type, const Bytes& data) {
    Bytes header(8);
    putBe32(header, 0, static_cast<long long>(data.size()));
    // The type must be 4 characters: a longer one would run past the 8-byte header.
    std::copy(type.begin(), type.end(), header.begin() + 4);
    return header + data + Bytes(4);
}

Bytes pngHead(int width, int height, int depth, int colourType, int interlace,
              const std::vector<std::pair<std::string, Bytes>>& chunks) {
    Bytes ihdr(13);
    putBe32(ihdr, 0, width);
    putBe32(ihdr, 4, height);
    ihdr[8] = static_cast<std::uint8_t>(depth);
    ihdr[9] = static_cast<std::uint8_t>(colourType);
    ihdr[12] = static_cast<std::uint8_t>(interlace);
    Bytes b = Bytes{137, 'P', 'N', 'G', 13, 10, 26, 10} + pngChunk("IHDR", ihdr);
    for (const auto& [type, data] : chunks) b = b + pngChunk(type, data);
    return b;
}

Bytes png(int width, int height, int depth, int colourType, int interlace,
          const std::vector<std::pair<std::string, Bytes>>& chunks) {
    return pngHead(width, height, depth, colourType, interlace, chunks) + pngChunk("IDAT", Bytes(2)) +
           pngChunk("IEND", {});
}

Bytes bitmapInfoHeader(int width, int height, int bits, int compression, int xPerMetre, int yPerMetre) {
    Bytes b(40);
    putLe32(b, 0, 40);
    putLe32(b, 4, width);
    putLe32(b, 8, height);
    putLe16(b, 12, 1);
    putLe16(b, 14, bits);
    putLe32(b, 16, compression);
    putLe32(b, 24, xPerMetre);
    putLe32(b, 28, yPerMetre);
    return b;
}

Bytes bmpFile(const Bytes& infoHeader, std::size_t pixelBytes) {
    Bytes b(14);
    b[0] = 'B', b[1] = 'M';
    putLe32(b, 10, 14 + static_cast<long long>(infoHeader.size()));
    b = b + infoHeader + Bytes(pixelBytes);
    putLe32(b, 2, static_cast<long long>(b.size()));
    return b;
}

Bytes iconFile(int type, const std::vector<std::pair<int, int>>& sizes, const std::vector<Bytes>& images) {
    const int count = static_cast<int>(sizes.size());
    Bytes b(6 + 16 * sizes.size());
    putLe16(b, 2, type);
    putLe16(b, 4, count);
    for (int i = 0; i < count; ++i) {
        // The default header doubles the height because an icon's rows are the colour rows
        // followed by the mask rows.
        const Bytes image = i < static_cast<int>(images.size())
                                ? images[i]
                                : bitmapInfoHeader(sizes[i].first, 2 * sizes[i].second, 4, 0, 0, 0);
        const std::size_t entry = 6 + 16 * static_cast<std::size_t>(i);
        b[entry] = static_cast<std::uint8_t>(sizes[i].first);
        b[entry + 1] = static_cast<std::uint8_t>(sizes[i].second);
        putLe16(b, entry + 4, i + 1);
        putLe16(b, entry + 6, i + 2);
        putLe32(b, entry + 8, static_cast<long long>(image.size()));
        // The offset is the buffer's size before the image is appended; after the append it would
        // point past the image. With 3 entries the first image starts at 6 + 48 = 54.
        putLe32(b, entry + 12, static_cast<long long>(b.size()));
        b = b + image;
    }
    return b;
}

void writeFile(const std::string& name, std::string_view bytes) {
    // The temporary stream is closed at the end of the statement, so a read that follows finds all
    // the bytes.
    std::ofstream(name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void writeFile(const std::string& name, const Bytes& bytes) {
    writeFile(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

Bytes readFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace fixtures
