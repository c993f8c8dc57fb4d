/*
 * Sums two vectors entry by entry, so z may be the same storage as x or y.
 */
#include "legacy/updispt.h"

void UPDISPT(std::span<const double> x, std::span<const double> y, std::span<double> z, const int& n) {
    if (n <= 0) return;
    const std::size_t m = 2 * static_cast<std::size_t>(n);
    if (x.size() < m || y.size() < m || z.size() < m) return;
    for (std::size_t i = 0; i < m; ++i) z[i] = x[i] + y[i];
}
