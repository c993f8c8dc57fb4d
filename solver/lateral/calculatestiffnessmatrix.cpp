#include "solver/lateral/calculatestiffnessmatrix.h"

namespace {

void bendingTerms(double EI, double h, double& a, double& b, double& c, double& d) {
    const double h3 = h * h * h;
    a = 12.0 * EI / h3;
    b = 6.0 * EI / (h * h);
    c = 4.0 * EI / h;
    d = 2.0 * EI / h;
}

void elementMatrix(double a, double b, double c, double d, double h, double ks1, double ks2, double KE[4][4]) {
    KE[0][0] = a + ks1 * h * 0.5; KE[0][1] = b;  KE[0][2] = -a;              KE[0][3] = b;
    KE[1][0] = b;                 KE[1][1] = c;  KE[1][2] = -b;              KE[1][3] = d;
    KE[2][0] = -a;                KE[2][1] = -b; KE[2][2] = a + ks2 * h * 0.5; KE[2][3] = -b;
    KE[3][0] = b;                 KE[3][1] = d;  KE[3][2] = -b;              KE[3][3] = c;
}

// The diagonal entry of node j's displacement, the only entry the springs enter: node j's half
// of the element above it and, above the toe, of the element below it.
inline double displacementDiagonal(const BeamBendingTerms& t, const NodeArray& KS, double h, int j, int NE) {
    if (j == 1) return 0.0 + (t.a(1) + KS(1) * h * 0.5);
    const double u22 = 0.0 + (t.a(j - 1) + KS(j) * h * 0.5);
    return j <= NE ? u22 + (t.a(j) + KS(j) * h * 0.5) : u22;
}

// Node j's columns 2j - 1 and 2j take element j - 1 (node j its lower end) and element j (node
// j its upper end), with the entries of beamElementMatrix. Every band entry is written once,
// as the sum from 0 in element order that adding the element matrices one by one into a
// cleared band gives; nothing couples node j - 2's rotation with node j.
void assemble(const BeamBendingTerms& t, const NodeArray& KS, double h, int NE, PileBandMatrix& A, int headCode,
              double rotationalSpring) {
    const int n = 2 * NE + 2;
    A.n = n;
    auto column = [&A](int c, double r3, double r2, double r1, double r0) {
        A.band(1, c) = r3;
        A.band(2, c) = r2;
        A.band(3, c) = r1;
        A.band(4, c) = r0;
    };

    // Node 1: element 1 only.
    column(1, 0.0, 0.0, 0.0, displacementDiagonal(t, KS, h, 1, NE));
    column(2, 0.0, 0.0, 0.0 + t.b(1), 0.0 + t.c(1));
    for (int j = 2; j <= NE + 1; ++j) {
        const int e = j - 1;  // the element above node j
        const double u02 = 0.0 + -t.a(e), u12 = 0.0 + -t.b(e);
        const double u03 = 0.0 + t.b(e), u13 = 0.0 + t.d(e), u23 = 0.0 + -t.b(e), u33 = 0.0 + t.c(e);
        const int r = 2 * j - 1;
        column(r, 0.0, u02, u12, displacementDiagonal(t, KS, h, j, NE));
        if (j <= NE) column(r + 1, u03, u13, u23 + t.b(j), u33 + t.c(j));
        else column(r + 1, u03, u13, u23, u33);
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

}  // namespace

void beamElementMatrix(double EI, double h, double ks1, double ks2, double KE[4][4]) {
    double a, b, c, d;
    bendingTerms(EI, h, a, b, c, d);
    elementMatrix(a, b, c, d, h, ks1, ks2, KE);
}

void CALCULATESTIFFNESSMATRIX(const NodeArray& NODEEI, const NodeArray& KS, double pileLength, int NE,
                              PileBandMatrix& A, int headCode, double rotationalSpring, BeamBendingTerms& t) {
    if (!elementCountFits(NE)) return;
    const double h = pileLength / NE;
    const bool known = t.h == h;
    t.h = h;
    for (int i = 1; i <= NE; ++i) {
        if (known && t.EI(i) == NODEEI(i)) continue;
        t.EI(i) = NODEEI(i);
        bendingTerms(NODEEI(i), h, t.a(i), t.b(i), t.c(i), t.d(i));
    }
    assemble(t, KS, h, NE, A, headCode, rotationalSpring);
}

void updateStiffnessSprings(const NodeArray& KS, int NE, PileBandMatrix& A, int headCode,
                            const BeamBendingTerms& t) {
    if (!elementCountFits(NE)) return;
    // Every head condition but the unconstrained one has made equation 1 a unit row.
    const int first = headCode == HEADUNCONSTRAINED ? 1 : 2;
    for (int j = first; j <= NE + 1; ++j) A.upper(2 * j - 1, 2 * j - 1) = displacementDiagonal(t, KS, t.h, j, NE);
}

void CALCULATESTIFFNESSMATRIX(const NodeArray& NODEEI, const NodeArray& KS, double pileLength, int NE,
                              PileBandMatrix& A, int headCode, double rotationalSpring) {
    if (!elementCountFits(NE)) return;
    BeamBendingTerms terms;
    CALCULATESTIFFNESSMATRIX(NODEEI, KS, pileLength, NE, A, headCode, rotationalSpring, terms);
}
