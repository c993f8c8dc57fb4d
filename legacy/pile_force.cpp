/*
 * Turns solved nodal displacements into node results, one element at a time. Each element's
 * stiffness matrix times its four end values gives its end forces, and the node at its top is read
 * from the top pair. The toe has no element below it, so it is filled after the loop from the
 * bottom pair.
 */
#include "legacy/pile_force.h"

#include <string>

#include "solver/lateral/calculatestiffnessmatrix.h"
#include "toolkit/base/debugfile.h"

void PILE_FORCE(std::span<const double> B, const double& PL, const int& NE, std::span<double> DISP,
                std::span<double> ROT, std::span<double> BM, std::span<double> SF, std::span<const double> EI,
                std::span<const double> KS, std::span<double> DP, std::span<double> SR) {
    const std::size_t nodes = static_cast<std::size_t>(NE) + 1;
    const bool fits = NE >= 1 && B.size() >= 2 * nodes && EI.size() >= nodes - 1 && KS.size() >= nodes &&
                      DISP.size() >= nodes && ROT.size() >= nodes && BM.size() >= nodes && SF.size() >= nodes &&
                      DP.size() >= nodes && SR.size() >= nodes;
    // Written as a negated comparison so that a NaN length is refused as well.
    if (!fits || !(PL > 0.0)) {
        WDebugText("PILE_FORCE refused: NE = " + std::to_string(NE) + ", pile length " + std::to_string(PL));
        return;
    }
    // 1-based views, as the nodes and equations are numbered.
    const auto b = [&](int k) { return B[static_cast<std::size_t>(k - 1)]; };
    const auto at = [](std::span<double> s, int k) -> double& { return s[static_cast<std::size_t>(k - 1)]; };
    const auto of = [](std::span<const double> s, int k) { return s[static_cast<std::size_t>(k - 1)]; };

    const double L = PL / NE;
    double EPR[4] = {};  // end forces of the element in hand: top force, top moment, bottom force, bottom moment
    for (int i = 1; i <= NE; ++i) {
        at(DP, i) = L * (i - 1);
        double k[4][4];
        beamElementMatrix(of(EI, i), L, of(KS, i), of(KS, i + 1), k);
        for (int r = 0; r < 4; ++r)
            EPR[r] = k[r][0] * b(2 * i - 1) + k[r][1] * b(2 * i) + k[r][2] * b(2 * i + 1) + k[r][3] * b(2 * i + 2);
        // The two ends of an element carry opposite signs for the same internal force, so the
        // moment is negated here and the shear kept, while the toe does the reverse.
        at(BM, i) = -EPR[1];
        at(SF, i) = EPR[0];
        at(DISP, i) = b(2 * i - 1);
        at(ROT, i) = b(2 * i);
        at(SR, i) = -(of(KS, i) * at(DISP, i));
    }
    // The toe from the bottom end of the last element.
    const int toe = NE + 1;
    // EPR still holds the forces of element NE, so this must follow the loop.
    at(BM, toe) = EPR[3];
    at(SF, toe) = -EPR[2];
    at(DP, toe) = PL;
    at(DISP, toe) = b(2 * NE + 1);
    at(ROT, toe) = b(2 * NE + 2);
    at(SR, toe) = -(of(KS, toe) * at(DISP, toe));
}
