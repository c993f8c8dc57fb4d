#pragma once
// The node results of the older single-pile model from its solved nodal displacements: each of
// the NE equal beam elements (half the spring of each end node lumped on it) gives its end
// forces, from which the depth, displacement, rotation, bending moment, shear force and soil
// reaction of every node are read. Vectors hold 2 NE + 2 nodal values (lateral displacement,
// then rotation, per node); node arrays NE + 1 values; EI one value per element.
#include <span>

// Refuses (writing nothing and one debug line) an NE below 1, a pile length that is not
// positive or arrays too short for NE.
void PILE_FORCE(std::span<const double> B, const double& PL, const int& NE, std::span<double> DISP,
                std::span<double> ROT, std::span<double> BM, std::span<double> SF, std::span<const double> EI,
                std::span<const double> KS, std::span<double> DP, std::span<double> SR);
