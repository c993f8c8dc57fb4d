/*
 * Works on copies of the system: each column is cleared below its pivot, then the unknowns are
 * found from the last to the first and handed over together at the end.
 */
#include "solver/numerics/gauss_solver.h"

#include <cmath>
#include <utility>
#include <vector>

bool GAUSS_SOLVER(const double* A, const double* b, double* x, int n) {
    if (n < 1) return false;
    std::vector<double> AA(A, A + static_cast<std::size_t>(n) * n);
    std::vector<double> BB(b, b + n);
    std::vector<double> X(n);
    auto a = [&](int i, int j) -> double& { return AA[(i - 1) + static_cast<std::size_t>(j - 1) * n]; };

    for (int e = 1; e <= n; ++e) {
        // The pivot is the last row of largest magnitude: ">=" lets an equal later row win.
        double MAIN = a(e, e);
        int LINE = e;
        for (int i = e + 1; i <= n; ++i) {
            if (std::fabs(a(i, e)) >= std::fabs(MAIN)) {
                MAIN = a(i, e);
                LINE = i;
            }
        }
        if (LINE != e) {
            // Columns before e no longer matter in either row, so the exchange starts at e; the
            // right-hand side must move with its row.
            for (int c = e; c <= n; ++c) std::swap(a(e, c), a(LINE, c));
            std::swap(BB[e - 1], BB[LINE - 1]);
        }
        // A pivot that is not a number compares unequal to 0.0, so the second test is the one that
        // stops it.
        if (a(e, e) == 0.0 || !std::isfinite(a(e, e))) return false;
        for (int i = e + 1; i <= n; ++i) {
            const double factor = a(i, e) / a(e, e);
            for (int c = e; c <= n; ++c) a(i, c) = a(i, c) - factor * a(e, c);
            BB[i - 1] = BB[i - 1] - factor * BB[e - 1];
        }
    }
    for (int i = n; i >= 1; --i) {
        double sum = 0.0;
        for (int c = i + 1; c <= n; ++c) sum += a(i, c) * X[c - 1];
        X[i - 1] = (BB[i - 1] - sum) / a(i, i);
    }
    for (int i = 0; i < n; ++i) x[i] = X[i];
    return true;
}
