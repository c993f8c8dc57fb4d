/*
 * Multiplies a banded stiffness matrix by a displacement vector; the bending and axial versions
 * share one product and differ only in their number of equations.
 */
#include "solver/calculateinternalforce.h"

#include <algorithm>

namespace {

// F is cleared before U is read, so the two must be different arrays.
void bandProduct(const PileBandMatrix& A, const EquationArray& U, EquationArray& F, int n) {
    for (int j = 1; j <= n; ++j) F(j) = 0.0;
    // Entries outside the band are zero and would add nothing.
    for (int i = 1; i <= n; ++i) {
        const int last = std::min(n, i + PileBandMatrix::HALFBAND);
        for (int j = std::max(1, i - PileBandMatrix::HALFBAND); j <= last; ++j) F(j) = A(j, i) * U(i) + F(j);
    }
}

}  // namespace

void CALCULATEINTERNALFORCE(const PileBandMatrix& A, const EquationArray& U, EquationArray& F, int NE) {
    if (!elementCountFits(NE)) return;
    bandProduct(A, U, F, 2 * NE + 2);
}

void CALCULATEINTERNALFORCEAXL(const PileBandMatrix& A, const EquationArray& U, EquationArray& F, int NE) {
    if (!elementCountFits(NE)) return;
    bandProduct(A, U, F, NE + 1);
}
