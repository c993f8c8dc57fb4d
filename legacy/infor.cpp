/*
 * Multiplies a column-major matrix by a vector, one scaled column at a time.
 */
#include "legacy/infor.h"

#include <algorithm>

void INFOR(std::span<const double> M, std::span<const double> x, std::span<double> y, const int& n) {
    if (n <= 0) return;
    const std::size_t m = 2 * static_cast<std::size_t>(n);
    if (M.size() < m * m || x.size() < m || y.size() < m) return;
    // y is cleared before x is read, so the two must not overlap.
    std::fill(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(m), 0.0);
    for (std::size_t j = 0; j < m; ++j)
        for (std::size_t i = 0; i < m; ++i) y[i] += M[j * m + i] * x[j];
}
