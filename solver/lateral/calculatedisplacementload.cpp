/*
 * Turns imposed soil movement into node loads in one pass over the listed nodes, assigning each
 * load so that repeats do not add up.
 */
#include "solver/lateral/calculatedisplacementload.h"

#include <algorithm>

void CALCULATEDISPLACEMENTLOAD(int NE, double pileLength, const NodeArray& KSS, const NodeArray& PU,
                               const NodeArray& DISP, const EquationArray& SOILDISP,
                               EquationArray& DISPLOAD, std::span<const int> DLNODE) {
    if (!elementCountFits(NE)) return;
    for (int k = 1; k <= 2 * NE + 2; ++k) DISPLOAD(k) = 0.0;

    for (const int n : DLNODE) {
        if (n < 1 || n > NE + 1) continue;
        // Head and toe nodes stand for half an element.
        const double w = (n == 1 || n == NE + 1) ? (0.5 * pileLength) / NE : pileLength / NE;
        const double DLOAD = w * KSS(n) * (DISP(n) * 0.001);
        // With w 0.5, KSS 5000, DISP 20, PU 60 and SOILDISP 0.004, DLOAD is 50 and this cap 30 +
        // 10 = 40, so 40 is applied.
        const double MAXPU = w * PU(n) + w * KSS(n) * SOILDISP(2 * n - 1);
        DISPLOAD(2 * n - 1) = std::min(DLOAD, MAXPU);
    }
}
