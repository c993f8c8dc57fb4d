#include "solver/lateral/colsol_solver.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

constexpr int OFFSET = PileBandMatrix::HALFBAND + 1;

double& multiplier(SkylineWork& w, int r, int c) { return w.L(r - c + OFFSET, c); }

// Factorises K within the profile work.MM of work.n equations.
bool factoriseProfile(const PileBandMatrix& K, SkylineWork& work) {
    const int n = work.n;
    const auto& MM = work.MM;
    work.factorised = false;
    auto& D = work.D;
    D(1) = K.upper(1, 1);
    if (D(1) == 0.0 || !std::isfinite(D(1))) return false;

    // G holds the reduced entries of the current column only: rows J - 3 .. J - 1.
    double G[OFFSET];
    for (int J = 2; J <= n; ++J) {
        const int AN = MM(J);
        const int BN = J - 1;
        for (int I = AN; I <= BN; ++I) {
            double g;
            if (I == MM(J)) {
                g = K.upper(I, J);
            } else {
                const int NMAX = std::max(MM(I), MM(J));
                const int CN = I - 1;
                double AA = 0.0;
                for (int R = NMAX; R <= CN; ++R) AA += multiplier(work, R, I) * G[R - J + OFFSET];
                g = K.upper(I, J) - AA;
            }
            G[I - J + OFFSET] = g;
            multiplier(work, I, J) = g / D(I);
        }
        double BB = 0.0;
        for (int R = AN; R <= BN; ++R) BB += G[R - J + OFFSET] * multiplier(work, R, J);
        D(J) = K.upper(J, J) - BB;
        if (D(J) == 0.0 || !std::isfinite(D(J))) return false;
    }
    work.factorised = true;
    return true;
}

// Two independent divisions in one instruction: each lane is the IEEE division it stands for,
// bit for bit, and the divider, the factorisation's narrowest unit, takes the pair in the time
// of one.
using DoublePair = double __attribute__((vector_size(2 * sizeof(double))));

inline void divideTwo(double a, double b, double c, double d, double& aByC, double& bByD) {
    const DoublePair q = DoublePair{a, b} / DoublePair{c, d};
    aByC = q[0];
    bByD = q[1];
}

// The forward reduction of the beam profile (see solveBeam), columns 1 and 2: V(1) = B(1),
// V(2) = B(2) - L(1, 2) V(1); v1 and v2 leave holding V(2) and V(1).
inline void forwardStart(double D1, double D2, double l12, double B1, double B2, double& v1, double& v2,
                         EquationArray& VV) {
    v1 = B1;
    VV(1) = v1 / D1;
    double s = 0.0;
    s += l12 * v1;
    v2 = v1;
    v1 = B2 - s;
    VV(2) = v1 / D2;
}

// Odd column I (rows I - 2 and I - 1, multipliers a1, a2) and even column I + 1 (rows I - 2 to
// I, multipliers b1, b2, b3) with the pivots dI and dNext; v1 and v2 hold V(I - 1) and V(I - 2)
// and leave holding V(I + 1) and V(I).
inline void forwardPair(int I, double a1, double a2, double b1, double b2, double b3, double dI, double dNext,
                        const EquationArray& B, double& v1, double& v2, EquationArray& VV) {
    double s = 0.0;
    s += a1 * v2;
    s += a2 * v1;
    const double vI = B(I) - s;
    s = 0.0;
    s += b1 * v2;
    s += b2 * v1;
    s += b3 * vI;
    const double vNext = B(I + 1) - s;
    divideTwo(vI, vNext, dI, dNext, VV(I), VV(I + 1));
    v2 = vI;
    v1 = vNext;
}

// The same factorisation for the beam profile, with the loop bounds written out: column J
// starts at row J - 2 when J is odd and at row J - 3 when J is even (column 2 at row 1). Every
// sum starts at 0 and runs over increasing rows as in factoriseProfile, so the factors are
// bit for bit the same; this is the innermost loop of the lateral solves, and the pivots and
// multipliers a column needs from the two before it stay in registers.
//
// With M right-hand sides B the forward reduction of solveBeam runs in the same loop, column
// pair by column pair as the factors come: its chain of dependencies overlaps the
// factorisation's instead of following it. VV receives the reduced, scaled right-hand sides.
// A factorisation is taken a column pair at a time, so that two independent ones can walk
// their columns in step (factoriseBeamTwo).
template <int M>
struct BeamFactoriser {
    const PileBandMatrix& K;
    SkylineWork& work;
    const EquationArray* const* B;
    EquationArray* const* VV;
    // d2, d1: the pivots of rows J - 2 and J - 1; last: L(J - 2, J - 1).
    double d2 = 0.0, d1 = 0.0, last = 0.0;
    double v1[M > 0 ? M : 1] = {}, v2[M > 0 ? M : 1] = {};

    static bool singular(double d) { return d == 0.0 || !std::isfinite(d); }
    double& L(int r, int c) { return multiplier(work, r, c); }

    // Columns 1 and 2; false on a singular pivot.
    bool start() {
        work.factorised = false;
        auto& D = work.D;
        D(1) = K.upper(1, 1);
        if (singular(D(1))) return false;
        const double g = K.upper(1, 2);
        L(1, 2) = g / D(1);
        double BB = 0.0;
        BB += g * L(1, 2);
        D(2) = K.upper(2, 2) - BB;
        if (singular(D(2))) return false;
        for (int m = 0; m < M; ++m)
            forwardStart(D(1), D(2), L(1, 2), (*B[m])(1), (*B[m])(2), v1[m], v2[m], *VV[m]);
        d2 = D(1);
        d1 = D(2);
        last = L(1, 2);
        return true;
    }

    // Odd column J and even column J + 1; false on a singular pivot.
    bool columns(int J) {
        auto& D = work.D;
        // Odd column J: rows J - 2 and J - 1. The even column's first two rows are divided by
        // the same pivots, each division paired with its twin.
        const double g0 = K.upper(J - 2, J);
        const double h0 = K.upper(J - 2, J + 1);
        double l0, m0;
        divideTwo(g0, h0, d2, d2, l0, m0);
        double AA = 0.0;
        AA += last * g0;
        const double g1 = K.upper(J - 1, J) - AA;
        AA = 0.0;
        AA += last * h0;
        const double h1 = K.upper(J - 1, J + 1) - AA;
        double l1, m1;
        divideTwo(g1, h1, d1, d1, l1, m1);
        double BB = 0.0;
        BB += g0 * l0;
        BB += g1 * l1;
        const double dJ = K.upper(J, J) - BB;
        L(J - 2, J) = l0;
        L(J - 1, J) = l1;
        D(J) = dJ;
        if (singular(dJ)) return false;

        // Even column J + 1: rows J - 2, J - 1 and J.
        AA = 0.0;
        AA += l0 * h0;
        AA += l1 * h1;
        const double h2 = K.upper(J, J + 1) - AA;
        const double m2 = h2 / dJ;
        BB = 0.0;
        BB += h0 * m0;
        BB += h1 * m1;
        BB += h2 * m2;
        const double dNext = K.upper(J + 1, J + 1) - BB;
        L(J - 2, J + 1) = m0;
        L(J - 1, J + 1) = m1;
        L(J, J + 1) = m2;
        D(J + 1) = dNext;
        if (singular(dNext)) return false;
        for (int m = 0; m < M; ++m)
            forwardPair(J, l0, l1, m0, m1, m2, dJ, dNext, *B[m], v1[m], v2[m], *VV[m]);

        d2 = dJ;
        d1 = dNext;
        last = m2;
        return true;
    }
};

template <int M>
bool factoriseBeam(const PileBandMatrix& K, SkylineWork& work, const EquationArray* const* B,
                   EquationArray* const* VV) {
    BeamFactoriser<M> f{K, work, B, VV};
    if (!f.start()) return false;
    for (int J = 3; J < work.n; J += 2)
        if (!f.columns(J)) return false;
    work.factorised = true;
    return true;
}

// Two factorisations of as many equations side by side: each column pair of one is followed by
// that of the other, so that their chains of divisions overlap. Each is taken exactly as
// factoriseBeam takes it alone, and one that meets a singular pivot stops there as it would.
template <int MA, int MB>
void factoriseBeamTwo(BeamFactoriser<MA>& a, BeamFactoriser<MB>& b, bool& aDone, bool& bDone) {
    bool aOn = a.start(), bOn = b.start();
    const int n = a.work.n;
    int J = 3;
    for (; J < n && aOn && bOn; J += 2) {
        aOn = a.columns(J);
        bOn = b.columns(J);
    }
    for (int j = J; j < n && aOn; j += 2) aOn = a.columns(j);
    for (int j = J; j < n && bOn; j += 2) bOn = b.columns(j);
    a.work.factorised = aDone = aOn;
    b.work.factorised = bDone = bOn;
}

// Back substitution of the beam profile from the scaled, reduced right-hand sides VV, a column
// pair at a time, so that two independent ones can walk in step (backBeamTwo).
template <int M>
struct BeamBack {
    SkylineWork& work;
    EquationArray* const* VV;
    EquationArray* const* C;
    // Column I takes L(R, I) C(I) off VV(R) for its rows, highest column first; w1, w2, w3 hold
    // VV(I - 1), VV(I - 2), VV(I - 3) with every column above I already taken off.
    double w1[M] = {}, w2[M] = {}, w3[M] = {}, c[M] = {};

    double L(int r, int col) const { return multiplier(work, r, col); }

    void start() {
        const int n = work.n;
        for (int m = 0; m < M; ++m) {
            c[m] = (*VV[m])(n);
            (*C[m])(n) = c[m];
            w1[m] = (*VV[m])(n - 1);
            w2[m] = (*VV[m])(n - 2);
            w3[m] = (*VV[m])(n - 3);
        }
    }

    // Even column I: rows I - 3 .. I - 1. Odd column I - 1: rows I - 3 and I - 2.
    void columns(int I) {
        const double a3 = L(I - 3, I), a2 = L(I - 2, I), a1 = L(I - 1, I);
        const double b2 = L(I - 3, I - 1), b1 = L(I - 2, I - 1);
        for (int m = 0; m < M; ++m) {
            w3[m] = w3[m] - a3 * c[m];
            w2[m] = w2[m] - a2 * c[m];
            w1[m] = w1[m] - a1 * c[m];
            c[m] = w1[m];
            (*C[m])(I - 1) = c[m];
            w3[m] = w3[m] - b2 * c[m];
            w2[m] = w2[m] - b1 * c[m];
            c[m] = w2[m];
            (*C[m])(I - 2) = c[m];
            w1[m] = w3[m];
            if (I >= 6) {
                w2[m] = (*VV[m])(I - 4);
                w3[m] = (*VV[m])(I - 5);
            }
        }
    }

    // Column 2: row 1.
    void finish() {
        const double l12 = L(1, 2);
        for (int m = 0; m < M; ++m) (*C[m])(1) = w1[m] - l12 * c[m];
    }
};

template <int M>
void backBeam(SkylineWork& work, EquationArray* const* VV, EquationArray* const* C) {
    BeamBack<M> back{work, VV, C};
    back.start();
    for (int I = work.n; I >= 4; I -= 2) back.columns(I);
    back.finish();
}

// Two back substitutions of as many equations in step, each exactly as backBeam takes it.
template <int MA, int MB>
void backBeamTwo(BeamBack<MA>& a, BeamBack<MB>& b) {
    a.start();
    b.start();
    for (int I = a.work.n; I >= 4; I -= 2) {
        a.columns(I);
        b.columns(I);
    }
    a.finish();
    b.finish();
}

// Forward reduction, scaling and back substitution for the beam profile, in the order of the
// general loops of colsolSolve, for M right-hand sides at once: each is reduced exactly as
// alone, but their dependency chains overlap. The values a column needs from the columns just
// done stay in registers instead of going through memory.
template <int M>
void solveBeam(SkylineWork& work, const EquationArray* const* B, EquationArray* const* VV,
               EquationArray* const* C) {
    const int n = work.n;
    auto L = [&work](int r, int c) { return multiplier(work, r, c); };
    const auto& D = work.D;

    // Forward: V(I) = B(I) - sum of L(R, I) V(R) over the column's rows.
    double v1[M], v2[M];
    for (int m = 0; m < M; ++m) forwardStart(D(1), D(2), L(1, 2), (*B[m])(1), (*B[m])(2), v1[m], v2[m], *VV[m]);
    for (int I = 3; I < n; I += 2) {
        const double a1 = L(I - 2, I), a2 = L(I - 1, I);
        const double b1 = L(I - 2, I + 1), b2 = L(I - 1, I + 1), b3 = L(I, I + 1);
        for (int m = 0; m < M; ++m) forwardPair(I, a1, a2, b1, b2, b3, D(I), D(I + 1), *B[m], v1[m], v2[m], *VV[m]);
    }
    backBeam<M>(work, VV, C);
}

bool allFinite(const EquationArray& C, int n) {
    for (int i = 1; i <= n; ++i)
        if (!std::isfinite(C(i))) return false;
    return true;
}

void clear(EquationArray& C, int n) {
    for (int i = 1; i <= n; ++i) C(i) = 0.0;
}

}  // namespace

namespace {

// The beam profile of NE elements into work; false when NE does not fit.
bool beamProfile(int NE, SkylineWork& work) {
    work.factorised = false;
    if (!elementCountFits(NE)) {
        work.n = MAXEQUATIONS;  // a solve then clears its whole solution
        return false;
    }
    const int n = 2 * NE + 2;
    work.n = n;
    auto& MM = work.MM;
    for (int j = 1; j <= 4; ++j) MM(j) = 1;
    for (int i = 5; i <= n - 1; i += 2) {
        MM(i) = i - 2;
        MM(i + 1) = i - 2;
    }
    work.beamProfile = true;
    return true;
}

// A solution that is not finite is cleared and reported.
bool finiteOrCleared(EquationArray& C, int n) {
    if (allFinite(C, n)) return true;
    clear(C, n);
    return false;
}

}  // namespace

bool colsolFactorise(const PileBandMatrix& K, int NE, SkylineWork& work) {
    return beamProfile(NE, work) && factoriseBeam<0>(K, work, nullptr, nullptr);
}

bool colsolFactoriseSolve(const PileBandMatrix& K, int NE, SkylineWork& work, const EquationArray& B,
                          EquationArray& C) {
    BeamSolveRequest r{&K, NE, &work, 1, {&B, nullptr}, {&C, nullptr}};
    colsolFactoriseSolve(r);
    return r.solved;
}

bool colsolFactoriseSolvePair(const PileBandMatrix& K, int NE, SkylineWork& work, const EquationArray& B1,
                              EquationArray& C1, const EquationArray& B2, EquationArray& C2) {
    BeamSolveRequest r{&K, NE, &work, 2, {&B1, &B2}, {&C1, &C2}};
    colsolFactoriseSolve(r);
    return r.solved;
}

namespace {

// The reduced right-hand sides of a request's M solutions in its work arrays.
template <int M>
struct RequestArrays {
    const EquationArray* b[2];
    EquationArray* vv[2];
    EquationArray* c[2];
    explicit RequestArrays(const BeamSolveRequest& r)
        : b{r.B[0], r.B[1]}, vv{&r.work->VV, &r.work->VV2}, c{r.C[0], r.C[1]} {}
    BeamFactoriser<M> factoriser(const BeamSolveRequest& r) { return {*r.K, *r.work, b, vv}; }
};

// The test of a request's back-substituted solutions: a solution that is not finite is cleared.
template <int M>
bool finiteSolutions(const BeamSolveRequest& r, RequestArrays<M>& x) {
    bool finite = true;
    for (int m = 0; m < M; ++m) finite = finiteOrCleared(*x.c[m], r.work->n) && finite;
    return finite;
}

template <int M>
bool backAndCheck(const BeamSolveRequest& r, RequestArrays<M>& x) {
    backBeam<M>(*r.work, x.vv, x.c);
    return finiteSolutions(r, x);
}

template <int M>
void factoriseSolveAlone(BeamSolveRequest& r) {
    RequestArrays<M> x(r);
    r.solved = beamProfile(r.NE, *r.work) && factoriseBeam<M>(*r.K, *r.work, x.b, x.vv) && backAndCheck(r, x);
}

template <int MA, int MB>
void factoriseSolveTwo(BeamSolveRequest& a, BeamSolveRequest& b) {
    RequestArrays<MA> xa(a);
    RequestArrays<MB> xb(b);
    BeamFactoriser<MA> fa = xa.factoriser(a);
    BeamFactoriser<MB> fb = xb.factoriser(b);
    bool aFactorised = false, bFactorised = false;
    factoriseBeamTwo(fa, fb, aFactorised, bFactorised);
    if (aFactorised && bFactorised) {
        BeamBack<MA> backA{*a.work, xa.vv, xa.c};
        BeamBack<MB> backB{*b.work, xb.vv, xb.c};
        backBeamTwo(backA, backB);
        a.solved = finiteSolutions(a, xa);
        b.solved = finiteSolutions(b, xb);
    } else {
        a.solved = aFactorised && backAndCheck(a, xa);
        b.solved = bFactorised && backAndCheck(b, xb);
    }
}

}  // namespace

void colsolFactoriseSolve(BeamSolveRequest& r) {
    if (r.count == 2) factoriseSolveAlone<2>(r);
    else factoriseSolveAlone<1>(r);
}

void colsolFactoriseSolveTwo(BeamSolveRequest& a, BeamSolveRequest& b) {
    const bool fit = beamProfile(a.NE, *a.work) && beamProfile(b.NE, *b.work) && a.work->n == b.work->n;
    if (!fit) {
        colsolFactoriseSolve(a);
        colsolFactoriseSolve(b);
        return;
    }
    if (a.count == 2) {
        if (b.count == 2) factoriseSolveTwo<2, 2>(a, b);
        else factoriseSolveTwo<2, 1>(a, b);
    } else {
        if (b.count == 2) factoriseSolveTwo<1, 2>(a, b);
        else factoriseSolveTwo<1, 1>(a, b);
    }
}

bool colsolFactoriseAxl(const PileBandMatrix& K, int NE, SkylineWork& work) {
    work.factorised = false;
    if (!elementCountFits(NE)) {
        work.n = MAXEQUATIONS;
        return false;
    }
    const int n = NE + 1;
    work.n = n;
    work.MM(1) = 1;
    for (int j = 2; j <= n; ++j) work.MM(j) = j - 1;
    work.beamProfile = false;
    return factoriseProfile(K, work);
}

bool colsolSolve(SkylineWork& work, const EquationArray& B, EquationArray& C) {
    const int n = work.n;
    auto zero = [&] {
        for (int i = 1; i <= n; ++i) C(i) = 0.0;
        return false;
    };
    if (!work.factorised) return zero();
    if (work.beamProfile) {
        const EquationArray* const b[1] = {&B};
        EquationArray* const vv[1] = {&work.VV};
        EquationArray* const c[1] = {&C};
        solveBeam<1>(work, b, vv, c);
        return allFinite(C, n) || zero();
    }

    const auto& MM = work.MM;
    auto& V = work.V;
    auto& VV = work.VV;

    V(1) = B(1);
    for (int I = 2; I <= n; ++I) {
        double s = 0.0;
        for (int R = MM(I); R <= I - 1; ++R) s += multiplier(work, R, I) * V(R);
        V(I) = B(I) - s;
    }
    for (int I = 1; I <= n; ++I) VV(I) = V(I) / work.D(I);

    C(n) = VV(n);
    for (int I = n; I >= 2; --I) {
        for (int R = MM(I); R <= I - 1; ++R) VV(R) = VV(R) - multiplier(work, R, I) * C(I);
        C(I - 1) = VV(I - 1);
    }

    for (int i = 1; i <= n; ++i)
        if (!std::isfinite(C(i))) return zero();
    return true;
}

bool colsolSolvePair(SkylineWork& work, const EquationArray& B1, EquationArray& C1, const EquationArray& B2,
                     EquationArray& C2) {
    if (!work.factorised || !work.beamProfile) {
        const bool first = colsolSolve(work, B1, C1);
        const bool second = colsolSolve(work, B2, C2);
        return first && second;
    }
    const EquationArray* const b[2] = {&B1, &B2};
    EquationArray* const vv[2] = {&work.VV, &work.VV2};
    EquationArray* const c[2] = {&C1, &C2};
    solveBeam<2>(work, b, vv, c);
    const bool first = finiteOrCleared(C1, work.n);
    const bool second = finiteOrCleared(C2, work.n);
    return first && second;
}

bool COLSOL_SOLVER(const PileBandMatrix& K, const EquationArray& B, EquationArray& C, int NE,
                   SkylineWork& work) {
    if (colsolFactoriseSolve(K, NE, work, B, C)) return true;
    // Without factors, or with a solution that is not finite, C is all zero.
    for (int i = 1; i <= work.n; ++i) C(i) = 0.0;
    return false;
}

bool COLSOL_SOLVERAXL(const PileBandMatrix& K, const EquationArray& B, EquationArray& C, int NE,
                      SkylineWork& work) {
    colsolFactoriseAxl(K, NE, work);
    return colsolSolve(work, B, C);
}
