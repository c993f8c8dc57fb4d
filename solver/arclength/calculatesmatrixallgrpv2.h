#pragma once
// Secant and tangent pile-head stiffness matrices of every pile, read off its four head-response
// tables at its current head displacements. The secant coefficients are a looked-up response
// over its displacement, the tangent ones the five-point forward slope of the response
// magnitudes; both lateral planes take the same coefficients:
//   (1,1) C5 axial; (2,2), (3,3) C1 lateral; (2,6) C2, (3,5) -C2 lateral force per rotation;
//   (4,4) C6 torsion; (6,2) C3, (5,3) -C3 moment per lateral displacement; (5,5), (6,6) C4.
// Rows and columns in PILEHEADDOF order (force per displacement); the coupling terms come
// from different modes, so the matrices need not be symmetric.
#include "solver/group/grouparrays.h"
#include "solver/arclength/pileheadresponsetables.h"

// n piles, m points per table. Per pile: DISPH the resultant lateral head displacement (m),
// DISPV the axial head displacement (m, zero or positive in compression), ROTIN the resultant
// head rotation and TWIST the twist (rad). Each is evaluated at its magnitude, held at least
// 0.00001 (DISPV 0.00005, a small uplift counting as compression); DISPV picks the compression
// or the tension curve by its sign. Rows 1 .. n of SMATRIXALL (secant) and SMATRIXTALL
// (tangent) are written whole, slot 6(r - 1) + c holding element (r, c).
// Returns false, the rows zero, for n outside 0 .. MAXPILES, m outside 3 .. HEADCURVEPOINTS, or
// a table a lookup cannot read.
bool CALCULATESMATRIXALLGRPV2(int n, int m, const PileHeadResponseTables& tables, const PileArray& DISPH,
                              const PileArray& DISPV, const PileArray& ROTIN, const PileArray& TWIST,
                              PileMatrixTable& SMATRIXALL, PileMatrixTable& SMATRIXTALL);
