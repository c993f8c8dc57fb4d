/*
 * Recovers the results along the pile by multiplying each element's stiffness matrix, soil springs
 * included, by its end displacements. KSS and NODEEI have to match those behind DISPT, or the
 * forces will not balance.
 */
#include "solver/lateral/calculatepiledispforce.h"

#include "solver/lateral/calculatestiffnessmatrix.h"

void CALCULATEPILEDISPFORCE(int NE, double pileLength, const EquationArray& DISPT,
                            const NodeArray& NODEDISPLOAD, const NodeArray& KSS, const NodeArray& NODEEI,
                            NodeArray& PILEDISP, NodeArray& PILEROT, NodeArray& PILEBM, NodeArray& PILESF,
                            NodeArray& PILESR) {
    if (!elementCountFits(NE)) return;
    const double h = pileLength / NE;
    double KE[4][4];
    double EPR[4] = {0.0, 0.0, 0.0, 0.0};  // end forces of the current element

    for (int i = 1; i <= NE; ++i) {
        beamElementMatrix(NODEEI(i), h, KSS(i), KSS(i + 1), KE);
        const double u[4] = {DISPT(2 * i - 1), DISPT(2 * i), DISPT(2 * i + 1), DISPT(2 * i + 2)};
        for (int r = 0; r < 4; ++r) EPR[r] = KE[r][0] * u[0] + KE[r][1] * u[1] + KE[r][2] * u[2] + KE[r][3] * u[3];

        PILESF(i) = EPR[0];
        // End forces act in opposite senses at the two ends of an element, so the moment is
        // negated here and the shear at the toe.
        PILEBM(i) = -EPR[1];
        PILEDISP(i) = DISPT(2 * i - 1);
        PILEROT(i) = DISPT(2 * i);
        // With KSS 5000, pile displacement 0.004 and soil displacement 10 mm this is -20 + 50 =
        // 30.
        PILESR(i) = -KSS(i) * DISPT(2 * i - 1) + NODEDISPLOAD(i) * KSS(i) * 0.001;
    }

    const int t = NE + 1;
    PILEBM(t) = EPR[3];
    PILESF(t) = -EPR[2];
    PILEDISP(t) = DISPT(2 * NE + 1);
    PILEROT(t) = DISPT(2 * NE + 2);
    PILESR(t) = -KSS(t) * PILEDISP(t) + NODEDISPLOAD(t) * KSS(t) * 0.001;
}
