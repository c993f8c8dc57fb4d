#include "legacy/conver.h"

#include <cmath>

namespace {

// The Euclidean length of v, its squares taken relative to its largest magnitude so that entries
// far below or above 1 neither underflow to nothing nor overflow.
double scaledLength(std::span<const double> v, double largest) {
    if (largest == 0.0) return 0.0;
    double s = 0.0;
    for (double e : v) s += (e / largest) * (e / largest);
    return largest * std::sqrt(s);
}

}  // namespace

void CONVER(std::span<const double> x, std::span<const double> y, const int& n, std::span<double> d, double& r) {
    const std::size_t m = n > 0 ? 2 * static_cast<std::size_t>(n) : 0;
    if (x.size() < m || y.size() < m || d.size() < m) return;
    double dmax = 0.0, ymax = 0.0;
    bool dZero = true, yZero = true;
    for (std::size_t i = 0; i < m; ++i) {
        d[i] = y[i] - x[i];
        dmax = std::fmax(dmax, std::fabs(d[i]));
        ymax = std::fmax(ymax, std::fabs(y[i]));
        dZero = dZero && d[i] == 0.0;
        yZero = yZero && y[i] == 0.0;
    }
    // A newer vector of zeros has no length to compare the change with.
    if (yZero) {
        r = dZero ? 0.0 : 1.0;
        return;
    }
    r = scaledLength(d.first(m), dmax) / scaledLength(y.first(m), ymax);
}
