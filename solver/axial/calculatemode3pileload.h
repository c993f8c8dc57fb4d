#pragma once
// Head-curve lookups: piecewise-linear interpolation in a curve of N points (abscissae
// VDISPHEAD, ordinates VLOADHEAD1, arrays starting at point 1). x is never negative: callers
// pass a magnitude and give the result its sign. x = 0 gives 0; below a positive first
// abscissa the secant through the origin applies; beyond the last point the curve is held
// flat at its last ordinate. With N < 2 the result is left as it was.
//
// CALCULATEMODE3PILELOAD reads an axial load-settlement curve, CALCULATEMODE4PILETORQUE a
// torque-twist curve; the two are the same lookup.
void CALCULATEMODE3PILELOAD(int N, double x, const double* VDISPHEAD, const double* VLOADHEAD1,
                            double& result);
void CALCULATEMODE4PILETORQUE(int N, double x, const double* VDISPHEAD, const double* VLOADHEAD1,
                              double& result);
