#pragma once
// Head shear and head moment of one pile read off its lateral head-response table: mode 1 at a
// lateral head displacement (CALCULATEMODE1SHEARBM), mode 2 at a head rotation
// (CALCULATEMODE2SHEARBM). The table is n points from point 1: abscissae DISPTARRAY (m or rad)
// in ascending order, the shear SHEARARRAY (kN) and moment BMARRAY (kN m) at each.
//
// Inside the table the parabola through three neighbouring points (the interval's two and the
// one after it, or the one before it on the last interval); below the first point the parabola
// through the origin and the first two points; at or beyond the largest abscissa the largest
// shear and moment magnitudes of the table. Where the three abscissae are not distinct (a
// table repeats a point for a load step that did not converge) the straight line across the
// interval stands in for the parabola.
//
// X is a magnitude; a negative one is read by the same rules, below a table whose first abscissa
// is positive on the parabola through the origin. Returns false, leaving shear and moment as they
// were, for a table of fewer than three points, an X that is not a number, or a negative X on a
// table that starts at the origin.
bool FINDSHEARBMFROMDISP(int n, double X, const double* DISPTARRAY, const double* SHEARARRAY,
                         const double* BMARRAY, double& shear, double& moment);

bool CALCULATEMODE1SHEARBM(int n, double X, const double* DISPTARRAY, const double* SHEARARRAY,
                           const double* BMARRAY, double& shear, double& moment);
bool CALCULATEMODE2SHEARBM(int n, double X, const double* DISPTARRAY, const double* SHEARARRAY,
                           const double* BMARRAY, double& shear, double& moment);
