#include "toolkit/output/imagefiles/bitmapdecode.h"

#include <algorithm>
#include <cstring>

#include "toolkit/base/ifile.h"
#include "toolkit/base/toolkiterror.h"
#include "toolkit/output/imagefiles/yyimagesource.h"
#include "toolkit/output/imagefiles/yypngdecode.h"

namespace {

std::uint32_t le16(const std::uint8_t* b) { return b[0] | b[1] << 8; }
std::uint32_t le32(const std::uint8_t* b) { return le16(b) | le16(b + 2) << 16; }

constexpr std::uint8_t kPngSignature[8] = {137, 'P', 'N', 'G', 13, 10, 26, 10};

bool knownLayout(int bits, std::uint32_t compression) {
    switch (compression) {
        case 0: return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
        case 1: return bits == 8;
        case 2: return bits == 4;
        case 3: return bits == 16 || bits == 32;  // the stored masks are not read: 16 bits are 5-6-5
        default: return false;
    }
}

// The loader's reading of the compression field by the bit count. Rows stored as JPEG (4) or
// in any later scheme hold no pixels to read: refused (-1) rather than shown as noise.
long long compressionByBits(int bits, std::uint32_t compression) {
    if (compression == 0) return 0;
    if (compression > 3 && compression != 6) return -1;
    if (bits == 8) return 1;
    if (bits == 4) return 2;
    return bits == 16 && compression == 3 ? 3 : 0;
}

}  // namespace

int decodeBitmapImage(int handle, const BitmapPlace& place, const ImageRules& rules, DecodedImage& image,
                      int& secondary) {
    const long long size = imageSourceSize(handle);
    if (size < 0) return ToolkitError::FileReadWriteFailed;
    long long headerAt = place.offset, dataOffset = -1;
    if (!place.icon) {
        std::uint8_t file[14];
        if (!imageSourceReadAt(handle, 0, file, 14)) return ToolkitError::FileReadWriteFailed;
        if (file[0] != 'B' || file[1] != 'M') return ToolkitError::ImageFormatUnsupported;
        dataOffset = le32(file + 10);
        headerAt = 14;
    } else {
        std::uint8_t signature[8];
        if (!imageSourceReadAt(handle, headerAt, signature, 8)) return ToolkitError::FileReadWriteFailed;
        if (std::equal(std::begin(kPngSignature), std::end(kPngSignature), signature))
            return YYPngDecode(handle, headerAt, rules, image, secondary);
    }
    std::uint8_t h[40] = {};
    if (!imageSourceReadAt(handle, headerAt, h, 4)) return ToolkitError::FileReadWriteFailed;
    const std::uint32_t headerSize = le32(h);
    if (headerSize != 12 && headerSize < 40) return ToolkitError::ImageFormatUnsupported;
    if (!imageSourceReadAt(handle, headerAt, h, headerSize == 12 ? 12 : 40)) return ToolkitError::FileReadWriteFailed;

    long long width = 0, height = 0;
    int bits = 0, used = 0;
    std::uint32_t compression = 0;
    if (headerSize == 12) {
        width = le16(h + 4);
        height = le16(h + 6);
        bits = static_cast<int>(le16(h + 10));
    } else {
        width = static_cast<std::int32_t>(le32(h + 4));
        height = static_cast<std::int32_t>(le32(h + 8));
        bits = static_cast<int>(le16(h + 14));
        compression = le32(h + 16);
        used = static_cast<int>(le16(h + 32));  // its low 16 bits
    }
    bool topDown = false;
    if (place.icon) {
        // The header's height counts the AND mask too; the directory gives the image's own.
        width = place.width;
        height = place.height;
    } else if (height < 0) {
        topDown = true;
        height = -height;
    }
    if (compression == 5 && !place.icon) return YYPngDecode(handle, dataOffset, rules, image, secondary);
    if (rules.bmpCompressionByBits) {
        const long long read = compressionByBits(bits, compression);
        if (read < 0) return ToolkitError::ImageFormatUnsupported;
        compression = static_cast<std::uint32_t>(read);
    }
    const bool runLengths = compression == 1 || compression == 2;
    // Run-length rows are only ever stored bottom-up: read upside down, a top-down one would show
    // a wrong picture, so it is refused like a layout the decoder does not know.
    if (!knownLayout(bits, compression) || (runLengths && topDown)) return ToolkitError::ImageFormatUnsupported;

    const int entrySize = headerSize == 12 ? 3 : 4;
    const int entries = bits <= 8 ? 1 << bits : 0;
    const long long paletteAt = headerAt + headerSize;
    long long inFile = entries;
    if (!place.icon && used != 0 && rules.bmpColoursUsed) inFile = std::min<long long>(inFile, used);
    if (dataOffset >= paletteAt) inFile = std::min(inFile, (dataOffset - paletteAt) / entrySize);
    if (const int e = startDecodedImage(image, width, height, bits, entries); e != 0) return e;

    std::uint8_t table[256 * 4];
    if (!imageSourceReadAt(handle, paletteAt, table, inFile * entrySize)) return ToolkitError::FileReadWriteFailed;
    for (long long e = 0; e < inFile; ++e) {
        std::memcpy(image.dib.colourTable.data() + 4 * e, table + entrySize * e, 3);
    }
    if (!rules.pixels) return 0;

    // Without a pixel offset the pixels follow the table of the colours in use: also a bitmap of
    // more than 8 bits stands one before its pixels, and a count above what the bit count can
    // index still takes its room, though only the first entries are kept.
    const long long usedTable =
        !place.icon && rules.bmpColoursUsed && used > inFile ? static_cast<long long>(used) : inFile;
    const long long pixelsAt = dataOffset >= paletteAt ? dataOffset : paletteAt + usedTable * entrySize;
    // The header's image size, where the rules read it; 0 when it gives none.
    const long long imageSize = headerSize != 12 && rules.bmpHeaderImageSize ? static_cast<long long>(le32(h + 20)) : 0;
    if (imageSize > 0 && pixelsAt + imageSize > size) return ToolkitError::FileReadWriteFailed;
    if (runLengths) {
        // The stream runs to its end of bitmap, however long; the header's image size or else the
        // file's end bounds it.
        const long long length = imageSize > 0 ? imageSize : size - pixelsAt;
        if (length < 2) return ToolkitError::FileReadWriteFailed;
        image.dib.bits.assign(static_cast<std::size_t>(length), 0);
        if (!imageSourceReadAt(handle, pixelsAt, image.dib.bits.data(), length)) return ToolkitError::FileReadWriteFailed;
        image.dib.header.compression = compression;
        return 0;
    }
    const long long stride = image.dib.stride();
    const long long rows = std::clamp<long long>((size - pixelsAt) / stride, 0, height);
    if (rows < height && !rules.keepCutRows) return ToolkitError::FileReadWriteFailed;
    if (const int e = allocateDecodedRows(image); e != 0) return e;
    if (!imageSourceReadAt(handle, pixelsAt, image.dib.bits.data(), stride * rows)) return ToolkitError::FileReadWriteFailed;
    if (topDown) {
        for (long long r = 0; r < height / 2; ++r)
            std::swap_ranges(image.dib.bits.begin() + r * stride, image.dib.bits.begin() + (r + 1) * stride,
                             image.dib.bits.end() - (r + 1) * stride);
    }
    image.dib.header.compression = compression;
    image.alpha = place.icon && bits == 32;
    if (rows < height) {
        image.rowsBeforeCut = rows;
        image.cutFromTop = topDown;
        return ToolkitError::FileReadWriteFailed;
    }
    if (place.icon && rules.iconMask && bits <= 24) {
        // Mask rows the file lacks mark nothing transparent.
        const long long maskStride = (width + 31) / 32 * 4;
        const long long maskAt = pixelsAt + stride * height;
        const long long maskRows = std::clamp<long long>((size - maskAt) / maskStride, 0, height);
        image.mask.assign(static_cast<std::size_t>(maskStride * height), 0);
        if (!imageSourceReadAt(handle, maskAt, image.mask.data(), maskStride * maskRows))
            return ToolkitError::FileReadWriteFailed;
        if (maskRows < height) {
            if (!rules.keepCutRows) return ToolkitError::FileReadWriteFailed;
            image.rowsBeforeCut = height;
            return ToolkitError::FileReadWriteFailed;
        }
    }
    return 0;
}

namespace {

// Whether a file with a whole file header also holds the whole bitmap header it starts (a core
// header's 12 bytes, else 40).
bool bitmapHeaderWhole(int handle) {
    const long long size = imageSourceSize(handle);
    std::uint8_t h[4];
    if (size < 14) return true;
    if (!imageSourceReadAt(handle, 14, h, 4)) return false;
    return size >= 14 + (le32(h) == 12 ? 12 : 40);
}

}  // namespace

int YYBmpFileRead(const char* name, DecodedImage& image, int& secondary) {
    int handle = -1;
    YYFileCreate(0, handle, secondary, name);
    if (handle < 0) return ToolkitError::FileOpenFailed;
    int error = decodeBitmapImage(handle, BitmapPlace{}, ImageRules{}, image, secondary);
    // A bitmap header cut short is no bitmap the drawing knows.
    if (error == ToolkitError::FileReadWriteFailed && !bitmapHeaderWhole(handle))
        error = ToolkitError::ImageFormatUnsupported;
    YYFileClose(handle);
    return error;
}
