#include "legacy/conver.h"

#include <cmath>

void CONVER(std::span<const double> x, std::span<const double> y, const int& n, std::span<double> d, double& r) {
    const std::size_t m = n > 0 ? 2 * static_cast<std::size_t>(n) : 0;
    if (x.size() < m || y.size() < m || d.size() < m) return;
    double s1 = 0.0, s2 = 0.0;
    for (std::size_t i = 0; i < m; ++i) {
        d[i] = y[i] - x[i];
        s1 += d[i] * d[i];
        s2 += y[i] * y[i];
    }
    if (s2 == 0.0)
        r = s1 == 0.0 ? 0.0 : 1.0;
    else
        r = std::sqrt(s1) / std::sqrt(s2);
}
