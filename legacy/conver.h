#pragma once
// The change between an earlier (x) and a newer (y) vector of 2n nodal values: d = y - x and
// r = |d| / |y|, the relative change a convergence test compares with its tolerance. A newer
// vector of zeros (or n of 0 or less) gives r = 0 when nothing changed and 1 otherwise; the
// lengths are taken so that entries too small or too large to square still give their ratio.
// Writes nothing for arrays shorter than 2n.
#include <span>

void CONVER(std::span<const double> x, std::span<const double> y, const int& n, std::span<double> d, double& r);
