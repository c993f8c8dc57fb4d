#include "solver/axial/calculatestiffnessmatrixpileaxl.h"

void CALCULATESTIFFNESSMATRIXPILEAXL(const NodeArray& NODEEA, const NodeArray& KS, double toeSpring,
                                     double pileLength, int NE, PileBandMatrix& A) {
    if (!elementCountFits(NE)) return;
    const int n = NE + 1;
    const double Le = pileLength / NE;
    A.clear(n);
    for (int i = 1; i <= NE; ++i) {
        const double k = (NODEEA(i + 1) + NODEEA(i)) * 0.5 / Le;
        // The end nodes have one element each and take their whole spring from it; an inner
        // node takes half from each of its two elements.
        const double s1 = i == 1 ? KS(i) : 0.5 * KS(i);
        const double s2 = i == NE ? KS(i + 1) : 0.5 * KS(i + 1);
        A.upper(i, i) += k + s1;
        A.upper(i, i + 1) += -k;
        A.upper(i + 1, i + 1) += k + s2;
    }
    A.upper(n, n) += toeSpring;
}
