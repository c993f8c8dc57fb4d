/*
 * Builds the band matrix of a beam on springs by adding up element matrices, then alters the first
 * two equations for the head condition. The band holds the upper triangle, so the summing and the
 * head condition both work on entries whose column is not below their row.
 */
#include "solver/calculatestiffnessmatrix.h"

void beamElementMatrix(double EI, double h, double ks1, double ks2, double KE[4][4]) {
    const double h3 = h * h * h;
    const double a = 12.0 * EI / h3;
    const double b = 6.0 * EI / (h * h);
    const double c = 4.0 * EI / h;
    const double d = 2.0 * EI / h;
    // With EI = 8, h = 2 and ks1 = 3, a and b are 12, c is 16 and d is 8; the spring adds 3 x 2 x
    // 0.5 = 3, so this entry is 15.
    KE[0][0] = a + ks1 * h * 0.5; KE[0][1] = b;  KE[0][2] = -a;              KE[0][3] = b;
    KE[1][0] = b;                 KE[1][1] = c;  KE[1][2] = -b;              KE[1][3] = d;
    KE[2][0] = -a;                KE[2][1] = -b; KE[2][2] = a + ks2 * h * 0.5; KE[2][3] = -b;
    KE[3][0] = b;                 KE[3][1] = d;  KE[3][2] = -b;              KE[3][3] = c;
}

void CALCULATESTIFFNESSMATRIX(const NodeArray& NODEEI, const NodeArray& KS, double pileLength,
                              int NE, PileBandMatrix& A, int headCode, double rotationalSpring) {
    if (!elementCountFits(NE)) return;
    const int n = 2 * NE + 2;
    const double L = pileLength / NE;
    A.clear(n);

    double KE[4][4];
    for (int i = 1; i <= NE; ++i) {
        beamElementMatrix(NODEEI(i), L, KS(i), KS(i + 1), KE);
        // Element 3 has g = 4 and adds to equations 5 to 8. It shares 5 and 6 with element 2, so
        // an inner node collects half an element of spring from either side.
        const int g = 2 * i - 2;  // equations g + 1 .. g + 4
        for (int p = 0; p < 4; ++p)
            for (int q = p; q < 4; ++q) A.upper(g + p + 1, g + q + 1) += KE[p][q];
    }

    // A prescribed equation becomes a unit row and column; the caller moves its columns to
    // the right-hand side beforehand. The head node couples with equations 1 to 4 only.
    auto prescribe = [&](int e) {
        for (int c = e; c <= e + PileBandMatrix::HALFBAND && c <= n; ++c) A.upper(e, c) = 0.0;
        for (int r = 1; r < e; ++r) A.upper(r, e) = 0.0;
        A.upper(e, e) = 1.0;
    };
    switch (headCode) {
    case HEADPINNED:
        prescribe(1);
        break;
    case HEADRIGID:
        prescribe(1);
        prescribe(2);
        break;
    case HEADSPRING:
        prescribe(1);
        A.upper(2, 2) += rotationalSpring;
        break;
    default:
        break;
    }
}
