/*
 * Packs printer rows by one of two run-length schemes and builds the command that announces the
 * packed bytes. The chosen packer reads a copy of the row and fills a new buffer; that buffer
 * replaces the row before its size goes into the command.
 */
#include "toolkit/output/raster/yypclrowpack.h"

#include <algorithm>
#include <cstdio>

namespace {

using Bytes = std::vector<unsigned char>;

void packPairs(const Bytes& in, Bytes& out) {
    const std::size_t n = in.size();
    for (std::size_t k = 0; k < n;) {
        // A run ends at 256 bytes because 256 - 1 = 255 is the largest count a byte holds.
        std::size_t run = 1;
        while (k + run < n && run < 256 && in[k + run] == in[k]) ++run;
        out.push_back(static_cast<unsigned char>(run - 1));
        out.push_back(in[k]);
        k += run;
    }
}

void packBlocks(const Bytes& in, Bytes& out) {
    const std::size_t n = in.size();
    for (std::size_t k = 0; k < n;) {
        if (k + 1 < n && in[k + 1] == in[k]) {
            std::size_t run = 2;
            while (k + run < n && run < 128 && in[k + run] == in[k]) ++run;
            out.push_back(static_cast<unsigned char>(257 - run));
            out.push_back(in[k]);
            k += run;
            continue;
        }
        // A single byte left at the end has no neighbour to compare, so it goes out as a literal
        // of one, header 0.
        if (k + 1 == n) {
            out.push_back(0);
            out.push_back(in[k]);
            ++k;
            continue;
        }
        // A literal: up to the end, three equal bytes, 127 bytes, or a pair that would be its
        // 127th and 128th bytes (that pair starts a run instead).
        const std::size_t start = k;
        std::size_t length = 0;
        // The first byte needs no test, since the check above found no pair there. A lone pair
        // stays inside the literal: A B B C becomes 3, A, B, B, C.
        do {
            ++k;
            ++length;
        } while (k < n && length < 127 && !(k + 2 < n && in[k] == in[k + 1] && in[k] == in[k + 2]) &&
                 !(length == 126 && k + 1 < n && in[k] == in[k + 1]));
        out.push_back(static_cast<unsigned char>(length - 1));
        out.insert(out.end(), in.begin() + static_cast<std::ptrdiff_t>(start), in.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

}  // namespace

std::string pclRowHeader(int count, bool lastPlane, int digits) {
    char field[16];
    std::snprintf(field, sizeof field, "%0*d", digits, count);
    return "\x1b*b" + std::string(field) + (lastPlane ? "W" : "V");
}

void YYPclRowPack(std::vector<unsigned char>& row, int& count, int method, bool lastPlane, std::string& command) {
    const Bytes in(row.begin(), row.begin() + std::clamp<std::ptrdiff_t>(count, 0, static_cast<std::ptrdiff_t>(row.size())));
    Bytes out;
    // The worst case of the pair method, a row without repeats, doubles the size.
    out.reserve(2 * in.size());
    if (method == 1) packPairs(in, out);
    else packBlocks(in, out);
    row = std::move(out);
    count = static_cast<int>(row.size());
    // The count field closes up over its leading blanks: as many digits as the count has.
    command = pclRowHeader(count, lastPlane, 1);
}
