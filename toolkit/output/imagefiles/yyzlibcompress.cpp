/*
 * Wraps zlib's one-call functions in int lengths and adds two size checks for callers planning
 * their buffers. A caller sizes the destination first, passes that capacity in destinationLength
 * and reads the status before relying on the length returned.
 */
#include "toolkit/output/imagefiles/yyzlibcompress.h"

#include <algorithm>
#include <climits>

#include <zlib.h>

void YYZlibCompress(const std::uint8_t* source, std::uint8_t* destination, const int& sourceLength,
                    int& destinationLength, int& status) {
    // zlib takes a pointer to its own unsigned long type, hence the local copy; a negative
    // capacity counts as 0.
    uLongf written = static_cast<uLongf>(std::max(destinationLength, 0));
    status = compress(destination, &written, source, static_cast<uLong>(std::max(sourceLength, 0)));
    destinationLength = static_cast<int>(written);
}

void YYZlibUncompress(const std::uint8_t* source, std::uint8_t* destination, const int& sourceLength,
                      int& destinationLength, int& status) {
    uLongf written = static_cast<uLongf>(std::max(destinationLength, 0));
    status = uncompress(destination, &written, source, static_cast<uLong>(std::max(sourceLength, 0)));
    destinationLength = static_cast<int>(written);
}

int zlibCompressBound(int sourceLength) {
    const uLong bound = compressBound(static_cast<uLong>(std::max(sourceLength, 0)));
    // Capped at INT_MAX, so the conversion to int cannot turn negative.
    return static_cast<int>(std::min<uLong>(bound, INT_MAX));
}

bool pngCompressionFits(std::size_t filteredLength) {
    return filteredLength + filteredLength / 1000 + 22 <= static_cast<std::size_t>(INT_MAX);
}
