/*
 * Sums the piles' head stiffness onto the cap, forming U S first and then multiplying by the
 * transpose of U. The result is cleared before N is checked, so a refused N or a group without
 * piles gives a zero matrix.
 */
#include "solver/arclength/calculatermatrixgrp.h"

#include "solver/group/calculateumatrixgrp.h"

void CALCULATERMATRIXGRP(int N, const PileMatrixTable& UMATRIXALL, const PileMatrixTable& SMATRIX, Matrix6& RMATRIX) {
    RMATRIX.fill(0.0);
    if (N < 0 || N > MAXPILES) return;
    Matrix6 U, S, P;
    for (int K = 1; K <= N; ++K) {
        CALCULATEMATRIXALLTOSINGLE(K, N, UMATRIXALL, U);
        CALCULATEMATRIXALLTOSINGLE(K, N, SMATRIX, S);
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j) {
                double s = 0.0;
                for (int k = 1; k <= 6; ++k) s += U(i, k) * S(k, j);
                P(i, j) = s;
            }
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j) {
                double s = 0.0;
                // The swapped indices in U(j, k) apply the transpose without storing it.
                for (int k = 1; k <= 6; ++k) s += P(i, k) * U(j, k);
                RMATRIX(i, j) += s;
            }
    }
}
