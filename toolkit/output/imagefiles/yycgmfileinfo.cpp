/*
 * Finds a binary CGM's picture count, scaling and size without interpreting its drawing elements.
 * YYCgmFileInfo walks from header to header through CgmSource, which serves bytes alike from
 * memory or a file; a few elements are decoded with YYCgmInteger and YYCgmReal, the others
 * skipped. Types and precisions read from earlier elements decide how later ones are decoded, so
 * file order matters. A short read ends the walk, but the results gathered until then are still
 * delivered.
 */
#include "toolkit/output/imagefiles/yycgmfileinfo.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "toolkit/base/errorreport.h"
#include "toolkit/base/ifile.h"

namespace {

// The metafile, from a file or from memory: reads and forward skips, nothing more.
class CgmSource {
public:
    // For a file the size comes from seeking to the end; the second seek returns to the start,
    // where position_ begins. If the open fails, handle_ stays negative and open() gives false.
    CgmSource(std::string_view name, std::span<const std::uint8_t> memory) : memory_(memory) {
        if (memory_.empty()) {
            IFileOpen(name, 0, handle_);
            if (handle_ >= 0) {
                int end = 0;
                IFileSeek(handle_, end, 2);
                size_ = std::max(end, 0);
                int start = 0;
                IFileSeek(handle_, start, 0);
            }
        } else {
            size_ = static_cast<long long>(memory_.size());
        }
    }
    ~CgmSource() {
        if (handle_ >= 0) IFileClose(handle_);
    }
    CgmSource(const CgmSource&) = delete;
    CgmSource& operator=(const CgmSource&) = delete;

    bool open() const { return handle_ >= 0 || !memory_.empty(); }

    // True when all count bytes came.
    bool read(std::uint8_t* into, int count) {
        // Comparing with the remaining bytes keeps position_ from passing size_. It advances only
        // after a complete read.
        if (count > size_ - position_) return false;
        if (memory_.empty()) {
            int got = 0;
            IFileReadChar(handle_, reinterpret_cast<char*>(into), count, got);
            if (got != count) return false;
        } else {
            std::copy_n(memory_.begin() + position_, count, into);
        }
        position_ += count;
        return true;
    }

    // False when the skip would pass the end, which counts as a short read.
    bool skip(long long count) {
        if (count > size_ - position_) return false;
        position_ += count;
        // Memory needs only the new position_, but the file's own position must follow, or the
        // next read would start at the skipped bytes.
        if (memory_.empty()) {
            int at = static_cast<int>(position_);
            IFileSeek(handle_, at, 0);
            if (at < 0) return false;
        }
        return true;
    }

private:
    std::span<const std::uint8_t> memory_;
    int handle_ = -1;
    long long size_ = 0;
    long long position_ = 0;
};

struct Extent {
    int width = 0, height = 0;
    bool found = false;
};

// Class and element id of the elements whose parameters are read.
bool decisive(int cls, int id) {
    // Must list the same elements as the switch in YYCgmFileInfo: one absent here is skipped
    // before it gets there.
    return (cls == 0 && (id == 2 || id == 5)) || (cls == 1 && (id == 3 || id == 4 || id == 17)) ||
           (cls == 2 && (id == 1 || id == 6)) || (cls == 3 && (id == 1 || id == 2));
}

// Converting a float outside int's range is undefined, so large values saturate. The negated
// comparison also catches NaN, which gives -2147483647.
int truncated(float value) {
    if (!(std::fabs(value) < 2147483520.0f)) return value > 0 ? 2147483647 : -2147483647;
    return static_cast<int>(value);
}

// Subtracts in 64 bits, as two 32-bit coordinates can lie further apart than an int holds, then
// clamps.
int difference(int a, int b) {
    const long long d = static_cast<long long>(b) - a;
    return static_cast<int>(std::clamp<long long>(d, -2147483647, 2147483647));
}

}  // namespace

// Assembles the value from the most significant byte down; the final cast supplies the sign. Bytes
// FF FE at precision 16 give -2.
int YYCgmInteger(std::span<const std::uint8_t> parameters, int position, int precision) {
    const int bytes = precision == 16 ? 2 : 4;
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        const long long at = static_cast<long long>(position) - 1 + i;
        const std::uint8_t byte = at >= 0 && at < static_cast<long long>(parameters.size()) ? parameters[at] : 0;
        value = (value << 8) | byte;
    }
    if (bytes == 2) return static_cast<std::int16_t>(value);
    return static_cast<std::int32_t>(value);
}

// In fixed point, bytes FF FF 80 00 are a whole part of -1 plus 32768/65536, giving -0.5: the
// fraction is added even to a negative whole part.
float YYCgmReal(std::span<const std::uint8_t> parameters, int position, int form) {
    const auto word = static_cast<std::uint32_t>(YYCgmInteger(parameters, position, 32));
    if (form == 0) return std::bit_cast<float>(word);
    const auto whole = static_cast<std::int16_t>(word >> 16);
    return static_cast<float>(whole) + static_cast<float>(word & 0xFFFFu) / 65536.0f;
}

void YYCgmFileInfo(std::string_view name, std::span<const std::uint8_t> memory, int& pictures, int& width,
                   int& height, int& scalingMode, float& scaleFactor) {
    CgmSource source(name, memory);
    if (!source.open()) {
        YYErrorReport(ToolkitError::FileOpenFailed, "IGrFileInfo");
        return;
    }
    pictures = 0;
    scalingMode = 0;
    // These values hold until an element replaces them: 16-bit integers, integer coordinates and
    // fixed-point reals.
    int integerPrecision = 16, vdcIntegerPrecision = 16, vdcRealForm = 1, vdcType = 0;
    Extent maximum, extent;
    std::vector<std::uint8_t> buffer(CgmParameterBuffer);
    bool continuation = false;  // the previous partition announced another of the same element
    bool ended = false;

    while (!ended) {
        std::uint8_t word[2];
        if (!source.read(word, 2)) break;
        int cls = -1, id = -1;
        int length = 0;
        if (continuation) {
            // A further partition: only its length word, and its data belong to an element
            // already acted on.
            length = (word[0] & 0x7F) << 8 | word[1];
            continuation = (word[0] & 0x80) != 0;
        } else {
            // Four bits of class, seven of id, five of length: 0x1062 is class 1, id 3, length 2.
            const int header = word[0] << 8 | word[1];
            cls = header >> 12;
            id = (header >> 5) & 0x7F;
            length = header & 0x1F;
            // Length 31 marks the long form: the next word holds the real length, and its top bit
            // announces a further partition.
            if (length == 31) {
                if (!source.read(word, 2)) break;
                length = (word[0] & 0x7F) << 8 | word[1];
                continuation = (word[0] & 0x80) != 0;
            }
        }
        if (cls == 1 && id == 12) {
            // METAFILE DEFAULTS REPLACEMENT: the elements inside it follow as if at top level.
            continuation = false;
            continue;
        }
        // Parameter data is padded to an even count, so a length of 5 takes 6 bytes; without this
        // the next header would be read one byte early.
        length += length & 1;
        if (cls < 0 || !decisive(cls, id)) {
            if (!source.skip(length)) break;
            continue;
        }
        // 32767 padded to even is one byte more than the buffer: that byte is skipped.
        const int kept = std::min(length, CgmParameterBuffer);
        if (!source.read(buffer.data(), kept) || !source.skip(length - kept)) break;
        const std::span<const std::uint8_t> parameters(buffer.data(), static_cast<std::size_t>(kept));
        const int first = YYCgmInteger(parameters, 1, 16);

        auto readExtent = [&](Extent& into) {
            if (vdcType == 0) {
                // Bytes per coordinate: at precision 32 the four values start at positions 1, 5, 9
                // and 13.
                const int step = vdcIntegerPrecision / 8;
                const int x1 = YYCgmInteger(parameters, 1, vdcIntegerPrecision);
                const int y1 = YYCgmInteger(parameters, 1 + step, vdcIntegerPrecision);
                const int x2 = YYCgmInteger(parameters, 1 + 2 * step, vdcIntegerPrecision);
                const int y2 = YYCgmInteger(parameters, 1 + 3 * step, vdcIntegerPrecision);
                // Integer extents are taken in any corner order, so the size can be negative: x1
                // 100 and x2 20 give -80.
                into = {difference(x1, x2), difference(y1, y2), true};
            } else {
                const float x1 = YYCgmReal(parameters, 1, vdcRealForm), y1 = YYCgmReal(parameters, 5, vdcRealForm);
                const float x2 = YYCgmReal(parameters, 9, vdcRealForm), y2 = YYCgmReal(parameters, 13, vdcRealForm);
                // Real corners must increase on both axes; otherwise the extent found earlier, if
                // any, stays.
                if (x1 < x2 && y1 < y2) into = {truncated(x2 - x1), truncated(y2 - y1), true};
            }
        };

        // An id has seven bits, so class times 128 plus id is distinct for each pair.
        switch (cls * 128 + id) {
            case 0 * 128 + 2: ended = true; break;
            case 0 * 128 + 5: ++pictures; break;
            case 1 * 128 + 3: vdcType = first; break;
            // The new precision is itself encoded in the precision in force before it.
            case 1 * 128 + 4: integerPrecision = YYCgmInteger(parameters, 1, integerPrecision); break;
            case 1 * 128 + 17: readExtent(maximum); break;
            case 2 * 128 + 1:
                scalingMode = first;
                // The factor follows the two-byte mode, hence position 3, and is read as an IEEE
                // single whatever vdcRealForm says.
                if (first == 1) scaleFactor = YYCgmReal(parameters, 3, 0);
                break;
            case 2 * 128 + 6: readExtent(extent); break;
            case 3 * 128 + 1: vdcIntegerPrecision = YYCgmInteger(parameters, 1, integerPrecision); break;
            case 3 * 128 + 2: vdcRealForm = first; break;
            default: break;
        }
    }
    if (!ended) YYErrorReport(ToolkitError::FileReadWriteFailed, "IGrFileInfo");

    // A walk that met no picture still reports one.
    if (pictures == 0) pictures = 1;
    const Extent& chosen = maximum.found ? maximum : extent;
    width = chosen.found ? chosen.width : 1000;
    height = chosen.found ? chosen.height : 1000;
}
