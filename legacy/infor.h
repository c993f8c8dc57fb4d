#pragma once
// y = M x over 2n nodal values, M held column by column (2n × 2n), accumulated column by
// column. Writes nothing for n of 0 or less or arrays too short for n.
#include <span>

void INFOR(std::span<const double> M, std::span<const double> x, std::span<double> y, const int& n);
