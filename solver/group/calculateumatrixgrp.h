#pragma once
// Pile-head transform matrices. UMATRIX(i, j) couples cap DOF i (UX, UY, UZ, RX, RY, RZ about
// the global origin) with pile-head DOF j (along u, v, w, then rotations about u, v, w):
//   pile-head displacements = transpose(UMATRIX) x cap displacement,
//   force on the cap        = UMATRIX x pile-head forces.
// Its blocks are R (columns u, v, w in global components) on the diagonal, the arm block
// r x R below it and zeros above. u runs down the pile from head to toe, along (Xb, -1, Zb) for
// the batters Xb = -tand(alpha) and Zb = -tand(beta): a positive batter puts the toe on the
// positive side of its axis, where the layout plan and the 3D views draw it. w is perpendicular
// to u and to global z, v = w x u; for a vertical pile u = -y, v = -z, w = +x.
#include "solver/group/grouparrays.h"

// The UMATRIX of the point (x, y, z) on a pile with the rake angles alpha (PILEALPHAG form)
// and beta (PILEBETAG form), in degrees strictly between -90 and 90.
void CALCULATEUMATRIXGRP(double x, double y, double z, double alpha, double beta, Matrix6& UMATRIX);

// The UMATRIX of every pile head at the level headLevel, into row I of UMATRIXALL
// (slot 6(i - 1) + j holds element (i, j)). Rows past the pile count are cleared.
void CALCULATEUMATRIXALLGRP(int pileCount, double headLevel, const PileArray& PILEXG,
                            const PileArray& PILEZG, const PileArray& PILEALPHAG,
                            const PileArray& PILEBETAG, PileMatrixTable& UMATRIXALL);

// Pile `pile`'s 6 x 6 block out of an all-piles table such as UMATRIXALL.
void CALCULATEMATRIXALLTOSINGLE(int pile, int pileCount, const PileMatrixTable& MATRIXALL,
                                Matrix6& MATRIXSINGLE);

// Pile `pile`'s head displacements in its own axes for the cap displacement D (CAPDOF order):
// transpose(UMATRIX) x D, each component summed in cap order.
void pileHeadDisplacementsOf(int pile, int pileCount, const PileMatrixTable& UMATRIXALL, const double* D,
                             double* PILEDEFOR);
