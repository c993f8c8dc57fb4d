#pragma once
// The empirical coefficient of stiff clay with free water: A_s (static loading, loadType 1) or
// A_c (any other loadType) at depth x for a pile of width b, read from digitised charts of
// x/b by three-point Lagrange interpolation. At x/b >= 3 the chart's end value holds. A ratio
// below 0 or not a number (zero depth over zero width) takes the value at the surface, so the
// caller always gets a number.
void CALCULATECLAYREESEASC(const double& b, const double& x, const int& loadType, double& A);
