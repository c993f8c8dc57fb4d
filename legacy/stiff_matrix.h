#pragma once
// The older single-pile model's global stiffness matrix: N equal beam elements on soil springs
// lumped at the nodes (half an element of each end node's spring on every element), held in
// full, column by column ((2N + 2)² values). With the head-fixity flag 1 every element adds
// 5000 EI(1) to the head rotation's diagonal, N of them in all, as the older solver did.
#include <span>

// EI per element (N), KS per node (N + 1, per metre of pile); A gets (2N + 2)² values. Writes
// nothing when N is below 0 or the arrays are too short for N.
void STIFF_MATRIX(std::span<const double> EI, std::span<const double> KS, const double& pileLength, const int& N,
                  std::span<double> A, const int& headFixity);
