#pragma once
// z = x + y over 2n nodal values. Writes nothing for n of 0 or less or arrays too short for n.
#include <span>

void UPDISPT(std::span<const double> x, std::span<const double> y, std::span<double> z, const int& n);
