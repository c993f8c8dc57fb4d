#include "toolkit/output/imagefiles/pcxdecode.h"

#include <algorithm>
#include <cstring>

#include "toolkit/base/currentroutinename.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/output/imagefiles/yyimagesource.h"

namespace {

constexpr int kHeaderSize = 128;
constexpr int kBlockSize = 40000;
constexpr int kPaletteSize = 769;  // the marker byte and 256 entries of red, green, blue

int le16(const std::uint8_t* b) { return b[0] | b[1] << 8; }

// One plane line of `length` bytes. When `padOptional`, the stream may end once the `needed`
// bytes are there (the picture's last line without its pad bytes).
int readLine(PcxStream& stream, std::uint8_t* line, int length, int needed, bool padOptional) {
    int filled = 0;
    while (filled < length) {
        int value = 0, count = 0;
        if (YYPcxRunRead(value, count, stream) != 0)
            return padOptional && filled >= needed ? 0 : ToolkitError::FileReadWriteFailed;
        const int k = std::min(count, length - filled);
        std::memset(line + filled, value, static_cast<std::size_t>(k));
        filled += k;
    }
    return 0;
}

}  // namespace

PcxStream::PcxStream(int handle) : handle_(handle), block_(kBlockSize) {
    int position = kHeaderSize;
    YYImageSourceSeek(handle_, position, 0);
    if (position != kHeaderSize) handle_ = -2;  // nothing to read
}

bool PcxStream::next(std::uint8_t& byte) {
    if (at_ == length_) {
        if (handle_ == -2) return false;
        const int got = YYImageSourceRead(handle_, block_.data(), kBlockSize);
        if (got <= 0) return false;
        at_ = 0;
        length_ = static_cast<std::size_t>(got);
    }
    byte = block_[at_++];
    return true;
}

int YYPcxRunRead(int& value, int& count, PcxStream& file) {
    std::uint8_t b = 0;
    if (!file.next(b)) return ToolkitError::FileReadWriteFailed;
    if (b < 192) {
        value = b;
        count = 1;
        return 0;
    }
    count = b & 0x3F;
    if (!file.next(b)) return ToolkitError::FileReadWriteFailed;
    value = b;
    return 0;
}

int decodePcx(int handle, const ImageRules& rules, DecodedImage& image) {
    std::uint8_t h[kHeaderSize];
    if (!imageSourceReadAt(handle, 0, h, kHeaderSize)) return ToolkitError::FileReadWriteFailed;
    if (h[0] != 10 || h[2] != 1) return ToolkitError::ImageFormatUnsupported;
    const int depth = h[3], planes = h[65];
    const long long width = static_cast<long long>(le16(h + 8)) - le16(h + 4) + 1;
    const long long height = static_cast<long long>(le16(h + 10)) - le16(h + 6) + 1;
    const int lineBytes = le16(h + 66);
    int bitCount = 0, entries = 0;
    if (depth == 1 && planes == 1) bitCount = 1, entries = 2;
    else if (depth == 1 && planes == 4) bitCount = 4, entries = 16;
    else if (depth == 8 && planes == 1) bitCount = 8, entries = 256;
    else if (depth == 8 && planes == 3) bitCount = 24;
    else return ToolkitError::ImageFormatUnsupported;
    const long long needed = (width * depth + 7) / 8;
    // The loader reads the header's line length only for one 8-bit plane; lines shorter than the
    // width would leave pixels undecoded.
    const bool lineFromHeader = rules.pcxLinesFromHeader || bitCount == 8;
    if (width < 1 || height < 1 || (lineFromHeader && lineBytes < needed)) return ToolkitError::ImageFormatUnsupported;
    if (const int e = startDecodedImage(image, width, height, bitCount, entries); e != 0) return e;

    std::vector<std::uint8_t>& table = image.dib.colourTable;
    if (bitCount == 1) {
        std::fill_n(table.begin() + 4, 3, 0xFF);
    } else if (bitCount == 4) {
        for (int e = 0; e < 16; ++e)
            for (int c = 0; c < 3; ++c) table[4 * e + 2 - c] = h[16 + 3 * e + c];
    } else if (bitCount == 8) {
        const long long size = imageSourceSize(handle);
        std::uint8_t palette[kPaletteSize];
        if (size < kHeaderSize + kPaletteSize || !imageSourceReadAt(handle, size - kPaletteSize, palette, kPaletteSize))
            return ToolkitError::FileReadWriteFailed;
        if (rules.pcxPaletteMarker && palette[0] != 12) {
            if (rules.reportUnderCurrentRoutine)
                YYErrorReport(ToolkitError::FileReadWriteFailed, CurrentRoutineName.trimmed());
            return ToolkitError::FileReadWriteFailed;
        }
        for (int e = 0; e < 256; ++e)
            for (int c = 0; c < 3; ++c) table[4 * e + 2 - c] = palette[1 + 3 * e + c];
    }
    if (!rules.pixels) return 0;

    // The loader takes a one-plane 8-bit line as the width and at most one pad byte, so a line
    // stored without its pad reads whole; other lines as the width rounded up to even bytes.
    const long long loaderLine = bitCount == 8 ? std::min<long long>(lineBytes, needed + 1) : needed + needed % 2;
    const int length = rules.pcxLinesFromHeader ? lineBytes : static_cast<int>(loaderLine);
    // A run gives at most 63 bytes of a line for its two, a single byte one: a stream too short
    // for the picture is refused before its rows are made.
    const long long leastLine = std::min<long long>(length, 2 * ((length + 62) / 63));
    const long long leastStream = (height * planes - 1) * leastLine;
    if (!rules.keepCutRows && imageSourceSize(handle) - kHeaderSize < leastStream)
        return ToolkitError::FileReadWriteFailed;
    if (const int e = allocateDecodedRows(image); e != 0) return e;
    image.zeroPixelsFirst = bitCount <= 4;
    const int w = static_cast<int>(width);
    std::vector<std::uint8_t> lines(static_cast<std::size_t>(planes) * static_cast<std::size_t>(length));
    PcxStream stream(handle);
    for (int r = 0; r < height; ++r) {
        for (int p = 0; p < planes; ++p) {
            const bool padOptional = rules.pcxLastPadOptional && r == height - 1 && p == planes - 1;
            if (const int e = readLine(stream, lines.data() + p * length, length, static_cast<int>(needed), padOptional);
                e != 0) {
                image.rowsBeforeCut = r;
                image.cutFromTop = true;
                return e;
            }
        }
        std::uint8_t* out = image.dib.rowFromTop(r);
        const std::uint8_t* line = lines.data();
        switch (bitCount) {
            case 1: std::memcpy(out, line, static_cast<std::size_t>(needed)); break;
            case 8: std::memcpy(out, line, static_cast<std::size_t>(w)); break;
            case 4:
                for (int x = 0; x < w; ++x) {
                    int index = 0;
                    for (int p = 0; p < 4; ++p) index |= (line[p * length + x / 8] >> (7 - x % 8) & 1) << p;
                    out[x / 2] = static_cast<std::uint8_t>(out[x / 2] | (x % 2 == 0 ? index << 4 : index));
                }
                break;
            default:
                for (int x = 0; x < w; ++x) {
                    out[3 * x] = line[2 * length + x];
                    out[3 * x + 1] = line[length + x];
                    out[3 * x + 2] = line[x];
                }
                break;
        }
    }
    return 0;
}
