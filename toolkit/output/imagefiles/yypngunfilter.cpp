/*
 * Rebuilds PNG scan lines from their filtered form, working inside the caller's buffer. Rows go
 * from top to bottom and bytes from left to right, because each filter predicts from neighbours
 * that must already be restored. YYPngUnfilterRows only reorders its arguments for YYPngUnfilter.
 */
#include "toolkit/output/imagefiles/yypngunfilter.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Picks the neighbour nearest to a + b - c, ties going to a, then b. For a = 10, b = 20, c = 15
// the distances are 5, 5 and 0, so c is returned.
std::uint8_t paeth(int a, int b, int c) {
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
    return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

}  // namespace

void YYPngUnfilter(std::uint8_t* data, int rowLength, int rows, int bpp) {
    // With a bpp of 0, a(k) would read the byte being restored instead of its left neighbour.
    bpp = std::max(bpp, 1);
    const int n = rowLength - 1;  // data bytes of a row
    for (int i = 0; i < rows; ++i) {
        std::uint8_t* row = data + static_cast<std::ptrdiff_t>(i) * rowLength;
        std::uint8_t* x = row + 1;
        const std::uint8_t* above = i > 0 ? x - rowLength : nullptr;
        // a, b and c as the filters see them: 0 left of the row and above the first row.
        auto a = [&](int k) { return k >= bpp ? int{x[k - bpp]} : 0; };
        auto b = [&](int k) { return above ? int{above[k]} : 0; };
        auto c = [&](int k) { return above && k >= bpp ? int{above[k - bpp]} : 0; };
        switch (row[0]) {
            case 1:
                // The first bpp bytes have no left neighbour and stay as they are.
                for (int k = bpp; k < n; ++k) x[k] = static_cast<std::uint8_t>(x[k] + a(k));
                break;
            case 2:
                if (above)
                    for (int k = 0; k < n; ++k) x[k] = static_cast<std::uint8_t>(x[k] + b(k));
                break;
            case 3:
                // The sum is an int, so 255 + 255 halves to 255 without wrapping first; only the
                // final addition wraps modulo 256.
                for (int k = 0; k < n; ++k) x[k] = static_cast<std::uint8_t>(x[k] + (a(k) + b(k)) / 2);
                break;
            case 4:
                for (int k = 0; k < n; ++k) x[k] = static_cast<std::uint8_t>(x[k] + paeth(a(k), b(k), c(k)));
                break;
            default: break;
        }
    }
}

void YYPngUnfilterRows(const int& rowLength, const int& rows, const int& bpp, std::uint8_t* data) {
    YYPngUnfilter(data, rowLength, rows, bpp);
}
