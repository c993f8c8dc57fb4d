#pragma once
#include <filesystem>
#include <span>

#include "model/capacities.h"

// The pile group the benchmarks analyse, written into the model in memory (a benchmark fixture,
// not a program feature): nx × nz bored and driven 0.6 m piles at three diameters spacing,
// 22 to 26 m long, the outer two rows and columns raked outwards by 5° and 10°, pinned, rigid
// and partially restrained heads in turn, ten soil layers of eight p-y models, NE elements per
// pile, group p-multipliers generated from the layout (two passes) and one load case with all
// six components.
void makeBenchmarkModel(int nx = 20, int nz = 25, int NE = 100);

// The benchmark group saved as dir/benchmark.grp (dir made where missing), the model in memory
// left a new one; the project file's path.
std::filesystem::path writeBenchmarkProject(const std::filesystem::path& dir);

// One soil layer of a benchmark model: thickness (m), soil class, water table flag and the p-y
// parameter rows. setSoilLayers makes them the model's layers from the top down.
struct BenchLayer {
    double thickness;
    int soilClass;
    int water;
    double pypara[PYPARAROWS];
};
void setSoilLayers(std::span<const BenchLayer> layers);
