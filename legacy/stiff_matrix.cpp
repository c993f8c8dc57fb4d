#include "legacy/stiff_matrix.h"

#include <algorithm>

#include "solver/lateral/calculatestiffnessmatrix.h"

void STIFF_MATRIX(std::span<const double> EI, std::span<const double> KS, const double& pileLength, const int& N,
                  std::span<double> A, const int& headFixity) {
    if (N < 0) return;
    const std::size_t n = 2 * static_cast<std::size_t>(N) + 2;
    if (A.size() < n * n || EI.size() < static_cast<std::size_t>(N) || KS.size() < static_cast<std::size_t>(N) + 1)
        return;
    // Entry (r, c), both from 1, stored column by column.
    const auto a = [&](int r, int c) -> double& {
        return A[static_cast<std::size_t>(c - 1) * n + static_cast<std::size_t>(r - 1)];
    };
    std::fill(A.begin(), A.begin() + static_cast<std::ptrdiff_t>(n * n), 0.0);
    const double L = pileLength / N;
    for (int I = 1; I <= N; ++I) {
        double k[4][4];
        beamElementMatrix(EI[static_cast<std::size_t>(I - 1)], L, KS[static_cast<std::size_t>(I - 1)],
                          KS[static_cast<std::size_t>(I)], k);
        const int d[4] = {2 * I - 1, 2 * I, 2 * I + 1, 2 * I + 2};
        // Row by row: copy the entries above the diagonal down to their mirrors, then add the
        // element's terms on and above the diagonal. The node block two elements share thus
        // holds both elements' terms above the diagonal, and the next element's copies bring
        // its mirror up to date.
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < r; ++c) a(d[r], d[c]) = a(d[c], d[r]);
            for (int c = r; c < 4; ++c) a(d[r], d[c]) += k[r][c];
        }
        if (headFixity == 1) a(2, 2) += 5000.0 * EI[0];
    }
}
