/*
 * Forms the out-of-balance force of an iterate and its size relative to the full external force,
 * which is not scaled by LF.
 */
#include "solver/convercheck.h"

#include <cmath>
#include <limits>

void CONVERCHECK(int NE, const EquationArray& INTFORCE, const EquationArray& EXTFORCE,
                 EquationArray& RESFORCE, double LF, double& ratio) {
    if (!elementCountFits(NE)) {
        ratio = std::numeric_limits<double>::infinity();  // never taken for equilibrium
        return;
    }
    const int n = 2 * NE + 2;
    double res = 0.0;
    double ext = 0.0;
    for (int i = 1; i <= n; ++i) {
        RESFORCE(i) = LF * EXTFORCE(i) - INTFORCE(i);
        res += RESFORCE(i) * RESFORCE(i);
        ext += EXTFORCE(i) * EXTFORCE(i);
    }
    // A residual norm of 3 against a load norm of 30 gives 0.1.
    ratio = ext > 0.0 ? std::sqrt(res) / std::sqrt(ext) : std::sqrt(res);
}
