#include "solver/lateral/calculateinternalforce.h"

#include <algorithm>

#include "solver/lateral/convercheck.h"

namespace {

// F(j) sums A(j, i) U(i) over the band, i increasing, starting from 0; entries outside the
// band are zero and would add nothing. Row by row, the rows away from both ends written out.
// Each row, once formed, goes to done(j).
template <class Done>
void bandProduct(const PileBandMatrix& A, const EquationArray& U, EquationArray& F, int n, Done done) {
    constexpr int B = PileBandMatrix::HALFBAND;
    auto row = [&](int j) {
        double f = 0.0;
        for (int i = std::max(1, j - B); i < j; ++i) f = A.upper(i, j) * U(i) + f;
        const int last = std::min(n, j + B);
        for (int i = j; i <= last; ++i) f = A.upper(j, i) * U(i) + f;
        F(j) = f;
        done(j);
    };
    for (int j = 1; j <= std::min(B, n); ++j) row(j);
    for (int j = B + 1; j <= n - B; ++j) {
        double f = 0.0;
        f = A.upper(j - 3, j) * U(j - 3) + f;
        f = A.upper(j - 2, j) * U(j - 2) + f;
        f = A.upper(j - 1, j) * U(j - 1) + f;
        f = A.upper(j, j) * U(j) + f;
        f = A.upper(j, j + 1) * U(j + 1) + f;
        f = A.upper(j, j + 2) * U(j + 2) + f;
        f = A.upper(j, j + 3) * U(j + 3) + f;
        F(j) = f;
        done(j);
    }
    for (int j = std::max(B + 1, n - B + 1); j <= n; ++j) row(j);
}

}  // namespace

void CALCULATEINTERNALFORCE(const PileBandMatrix& A, const EquationArray& U, EquationArray& F, int NE) {
    if (!elementCountFits(NE)) return;
    bandProduct(A, U, F, 2 * NE + 2, [](int) {});
}

void internalForceAndResidual(const PileBandMatrix& A, const EquationArray& U, EquationArray& F, int NE,
                              const EquationArray& EXTFORCE, EquationArray& RESFORCE, double LF, double& ratio) {
    if (!elementCountFits(NE)) {
        CONVERCHECK(NE, F, EXTFORCE, RESFORCE, LF, ratio);  // as the two calls: never equilibrium
        return;
    }
    ResidualSums sums;
    bandProduct(A, U, F, 2 * NE + 2, [&](int j) { RESFORCE(j) = sums.add(EXTFORCE(j), F(j), LF); });
    ratio = sums.ratio();
}

void CALCULATEINTERNALFORCEAXL(const PileBandMatrix& A, const EquationArray& U, EquationArray& F, int NE) {
    if (!elementCountFits(NE)) return;
    bandProduct(A, U, F, NE + 1, [](int) {});
}
