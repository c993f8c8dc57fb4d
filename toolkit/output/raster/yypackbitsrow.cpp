/*
 * Splits a row into runs of equal bytes and literals of differing ones, and keeps the packed form
 * only when it is shorter. The scan finds one segment at a time and a helper cuts it into blocks
 * in a separate buffer, so the row is intact until the sizes are compared.
 */
#include "toolkit/output/raster/yypackbitsrow.h"

#include <algorithm>

namespace {

// Cuts a run or literal of length bytes from position at into blocks.
void blocks(const std::vector<unsigned char>& in, std::size_t at, std::size_t length, bool run, std::vector<unsigned char>& out) {
    while (length > 0) {
        // Of 129 bytes 127 go first, leaving 2: a run remainder of 1 would get 257 - 1 = 256,
        // which wraps to 0, a literal's header.
        const std::size_t n = length == 129 ? 127 : std::min<std::size_t>(length, 128);
        if (run) {
            out.push_back(static_cast<unsigned char>(257 - n));
            out.push_back(in[at]);
        } else {
            out.push_back(static_cast<unsigned char>(n - 1));
            out.insert(out.end(), in.begin() + static_cast<std::ptrdiff_t>(at), in.begin() + static_cast<std::ptrdiff_t>(at + n));
        }
        at += n;
        length -= n;
    }
}

}  // namespace

void YYPackBitsRow(std::vector<unsigned char>& row, int& count, int& compression) {
    const std::size_t n = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(count, 0, static_cast<std::ptrdiff_t>(row.size())));
    std::vector<unsigned char> out;
    out.reserve(n + n / 128 + 1);
    for (std::size_t k = 0; k < n;) {
        std::size_t end = k + 1;
        const bool run = end < n && row[end] == row[k];
        if (run) {
            while (end < n && row[end] == row[k]) ++end;
        } else {
            while (end < n && !(end + 1 < n && row[end] == row[end + 1])) ++end;
        }
        blocks(row, k, end - k, run, out);
        k = end;
    }
    // An equal size counts as no gain.
    if (out.size() < n) {
        row = std::move(out);
        count = static_cast<int>(row.size());
        compression = 1;
    } else {
        compression = 0;
    }
}
