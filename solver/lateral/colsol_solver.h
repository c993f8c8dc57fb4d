#pragma once
// Active-column (skyline) LDL^T solution of the single-pile models' equations, without
// pivoting. Column j may be non-zero from row MM(j) down; only the upper triangle inside that
// profile is read. Beam model: both columns of node k start at the displacement row of node
// k - 1. Axial bar model (one equation per node): column j starts at row j - 1.
#include "solver/lateral/pilefemodel.h"

// The factors of one matrix, owned by the solve that uses them (allocate once, reuse).
struct SkylineWork {
    vl::Array1<int, MAXEQUATIONS> MM;                                    // column profile
    vl::Array2<double, PileBandMatrix::HALFBAND + 1, MAXEQUATIONS> L;    // multipliers (r - c + 4, c)
    EquationArray D;                                                     // pivots
    EquationArray V, VV, VV2;                                            // reduced right-hand sides
    int n = 0;
    bool factorised = false;
    bool beamProfile = false;  // the beam model's profile (solved by its own unrolled loops)
};

// Factorises K of the beam model with NE elements. Returns false, leaving no usable factors,
// when a pivot is zero or not finite (a singular or corrupted matrix).
bool colsolFactorise(const PileBandMatrix& K, int NE, SkylineWork& work);

// The same for the axial bar model with NE elements (NE + 1 equations, tridiagonal).
bool colsolFactoriseAxl(const PileBandMatrix& K, int NE, SkylineWork& work);

// Solves with the factors of the last successful colsolFactorise. Returns false, with C all
// zero, when there are no factors or the solution is not finite.
bool colsolSolve(SkylineWork& work, const EquationArray& B, EquationArray& C);

// Solves with the same factors for two right-hand sides at once, each solution bit for bit the
// one colsolSolve gives. Returns false when either fails; a failed solution is all zero.
bool colsolSolvePair(SkylineWork& work, const EquationArray& B1, EquationArray& C1, const EquationArray& B2,
                     EquationArray& C2);

// colsolFactorise and colsolSolve of B in one: the forward reduction of B runs with the
// factorisation, column by column, each value as the two give it. Returns false, leaving C as
// it was, when a pivot is zero or not finite; false with C all zero when the solution is not
// finite.
bool colsolFactoriseSolve(const PileBandMatrix& K, int NE, SkylineWork& work, const EquationArray& B,
                          EquationArray& C);

// The same with colsolSolvePair for B1 and B2.
bool colsolFactoriseSolvePair(const PileBandMatrix& K, int NE, SkylineWork& work, const EquationArray& B1,
                              EquationArray& C1, const EquationArray& B2, EquationArray& C2);

// One factorisation of the beam model with one or two right-hand sides, as colsolFactoriseSolve
// or colsolFactoriseSolvePair takes it; solved receives what they return.
struct BeamSolveRequest {
    const PileBandMatrix* K = nullptr;
    int NE = 0;
    SkylineWork* work = nullptr;
    int count = 1;  // right-hand sides B[0 .. count - 1] and their solutions C
    const EquationArray* B[2] = {};
    EquationArray* C[2] = {};
    bool solved = false;
};

void colsolFactoriseSolve(BeamSolveRequest& request);

// Two independent requests (their own matrices and work arrays) at once, each solution bit for
// bit what it gets alone: the two factorisations walk their columns in step, so that their
// chains of divisions overlap.
void colsolFactoriseSolveTwo(BeamSolveRequest& a, BeamSolveRequest& b);

// Factorises K and solves K C = B; K and B are not changed. Returns false, with C all zero, on
// a zero or non-finite pivot or a non-finite solution.
bool COLSOL_SOLVER(const PileBandMatrix& K, const EquationArray& B, EquationArray& C, int NE,
                   SkylineWork& work);

// The same for the axial bar model with NE elements.
bool COLSOL_SOLVERAXL(const PileBandMatrix& K, const EquationArray& B, EquationArray& C, int NE,
                      SkylineWork& work);
