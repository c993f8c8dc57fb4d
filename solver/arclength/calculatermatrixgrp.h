#pragma once
// Stiffness of the rigid cap: the sum over the piles of U S transpose(U), U the pile's
// UMATRIX and S its pile-head stiffness matrix (secant or tangent), element (i, j) the cap force
// i per unit cap displacement j in CAPDOF order. Piles are added in pile order; no symmetry
// is imposed.
#include "solver/group/grouparrays.h"

// N piles with their blocks in UMATRIXALL and in SMATRIX (SMATRIXALL or SMATRIXTALL, same
// layout). RMATRIX is overwritten; for N outside 0 .. MAXPILES it is zero.
void CALCULATERMATRIXGRP(int N, const PileMatrixTable& UMATRIXALL, const PileMatrixTable& SMATRIX, Matrix6& RMATRIX);
