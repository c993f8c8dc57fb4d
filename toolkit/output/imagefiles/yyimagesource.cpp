/*
 * Gives image decoders one way to read and seek, whether the data is a file or the shared
 * ImageMemorySource. The handle picks the branch, and reads continue from wherever the last read
 * or seek left the position.
 */
#include "toolkit/output/imagefiles/yyimagesource.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "toolkit/base/ifile.h"

ImageMemorySourceType ImageMemorySource;

namespace {
constexpr int kMemory = -1;
}  // namespace

int YYImageSourceRead(int handle, std::uint8_t* buffer, int n) {
    if (n <= 0) return 0;
    if (handle != kMemory) {
        int got = 0;
        IFileReadChar(handle, reinterpret_cast<char*>(buffer), n, got);
        return std::max(got, 0);
    }
    ImageMemorySourceType& m = ImageMemorySource;
    // The stated size is capped by the bytes actually held, so the copy stays inside the buffer.
    const int size = std::min<int>(m.size, static_cast<int>(m.bytes.size()));
    // The stored position counts from 1, while seek offsets count from 0.
    const int from = m.position - 1;
    if (from < 0 || from >= size) return 0;
    const int count = std::min(n, size - from);
    std::memcpy(buffer, m.bytes.data() + from, static_cast<std::size_t>(count));
    m.position += count;
    return count;
}

void YYImageSourceSeek(int handle, int& offset, int mode) {
    if (handle != kMemory) {
        IFileSeek(handle, offset, mode);
        return;
    }
    ImageMemorySourceType& m = ImageMemorySource;
    long long to = 0;
    switch (mode) {
        case 0: to = offset; break;
        case 1: to = static_cast<long long>(m.position - 1) + offset; break;
        // With size 100, offset -10 gives 90, stored as position 91. The sum is 64-bit so that it
        // cannot overflow.
        case 2: to = static_cast<long long>(m.size) + offset; break;
        default: return;
    }
    // The end itself is a valid target; a refused seek leaves the position unchanged.
    if (to < 0 || to > m.size) {
        offset = -1;
        return;
    }
    m.position = static_cast<int>(to) + 1;
    offset = static_cast<int>(to);
}

long long imageSourceSize(int handle) {
    if (handle == kMemory) return ImageMemorySource.size;
    int here = 0, end = 0;
    YYImageSourceSeek(handle, here, 1);
    if (here < 0) return -1;
    YYImageSourceSeek(handle, end, 2);
    // Restores the position saved by the first seek.
    YYImageSourceSeek(handle, here, 0);
    return end;
}

bool imageSourceReadAt(int handle, long long offset, std::uint8_t* buffer, long long count) {
    if (offset < 0 || count < 0 || offset > INT_MAX || count > INT_MAX) return false;
    int position = static_cast<int>(offset);
    YYImageSourceSeek(handle, position, 0);
    // A failed seek leaves a different value in position, so nothing is read from the wrong place.
    if (position != offset) return false;
    return YYImageSourceRead(handle, buffer, static_cast<int>(count)) == count;
}
