#pragma once
// Small graphics files built byte by byte for the identification tests and the fuzz seeds.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace fixtures {

using Bytes = std::vector<std::uint8_t>;

// A binary CGM built element by element.
class Cgm {
public:
    // An element of the class and id with these parameter bytes, padded to even; the long form
    // from 31 bytes on.
    Cgm& element(int cls, int id, const Bytes& parameters);
    // The long form header with the length word given as it stands, and no parameters.
    Cgm& rawLongHeader(int cls, int id, int lengthWord);
    Cgm& raw(const Bytes& bytes);
    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

// Big-endian parameters.
Bytes be16(std::initializer_list<int> values);
Bytes be32(std::initializer_list<long long> values);
Bytes realsBe(std::initializer_list<float> values);
Bytes operator+(Bytes a, const Bytes& b);

void putLe16(Bytes& b, std::size_t at, int value);
void putLe32(Bytes& b, std::size_t at, long long value);
void putBe32(Bytes& b, std::size_t at, long long value);

// A chunk with its length and type; the CRC is left 0, as the readers do not check it.
Bytes pngChunk(const std::string& type, const Bytes& data);
// A PNG signature, IHDR and the chunks given (type and data).
Bytes pngHead(int width, int height, int depth, int colourType, int interlace,
              const std::vector<std::pair<std::string, Bytes>>& chunks);
// A PNG signature, IHDR and then the chunks given (type and data), CRCs left 0: the
// identification does not check them.
Bytes png(int width, int height, int depth, int colourType, int interlace,
          const std::vector<std::pair<std::string, Bytes>>& chunks = {});
// A bitmap info header of 40 bytes.
Bytes bitmapInfoHeader(int width, int height, int bits, int compression, int xPerMetre, int yPerMetre);
// A BMP file of the info header and that many zero pixel bytes after it.
Bytes bmpFile(const Bytes& infoHeader, std::size_t pixelBytes);
// An icon (type 1) or cursor (type 2) of images with these sizes, each a bitmap info header or
// the image bytes given; hot spot (entry + 1, entry + 2) for a cursor.
Bytes iconFile(int type, const std::vector<std::pair<int, int>>& sizes, const std::vector<Bytes>& images = {});

void writeFile(const std::string& name, std::string_view bytes);
void writeFile(const std::string& name, const Bytes& bytes);
Bytes readFile(const std::string& name);

}  // namespace fixtures
