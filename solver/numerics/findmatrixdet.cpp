/*
 * Reduces the matrix to upper triangular form and multiplies its diagonal, starting from the sign
 * in L, which turns with each row exchange.
 */
#include "solver/numerics/findmatrixdet.h"

#include <cstddef>
#include <utility>

void FINDMATRIXDET(double* MATRIX, int n, double& DET) {
    auto A = [&](int i, int j) -> double& { return MATRIX[(i - 1) + static_cast<std::size_t>(j - 1) * n]; };
    int L = 1;
    for (int K = 1; K <= n - 1; ++K) {
        if (A(K, K) == 0.0) {
            bool found = false;
            for (int I = K + 1; I <= n && !found; ++I) {
                if (A(I, K) != 0.0) {
                    for (int c = 1; c <= n; ++c) std::swap(A(I, c), A(K, c));
                    L = -L;
                    found = true;
                }
            }
            if (!found) {
                DET = 0.0;
                return;
            }
        }
        // Column K keeps its old values below the pivot; no later pivot and no factor of the
        // product depends on them.
        for (int J = K + 1; J <= n; ++J) {
            const double M = A(J, K) / A(K, K);
            for (int I = K + 1; I <= n; ++I) A(J, I) -= M * A(K, I);
        }
    }
    // With n = 0 neither loop runs and DET is 1.
    DET = static_cast<double>(L);
    for (int I = 1; I <= n; ++I) DET *= A(I, I);
}
