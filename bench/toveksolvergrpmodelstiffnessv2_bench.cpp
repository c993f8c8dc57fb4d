// One lateral solve of a pile in one plane, as the cap reaction asks for it: 100 elements, a
// 0.6 m bored pile 20 m long in soft clay or in sand, pushed at the head to 5 % of its width.
#include "solver/toveksolvergrpmodelstiffnessv2.h"

#include <benchmark/benchmark.h>

#include <vector>

#include "soil/calculatepilenodepusinglelayer.h"

namespace {

struct Soil {
    const char* name;
    int model;
    double gamma, strength, param3, param4;  // the layer's p-y parameters 1 to 4
    double gradient;                         // subgrade modulus gradient k (kN/m3), sands
};

const Soil kSoftClay{"soft clay", 21, 8.0, 20.0, 0.02, 0.5, 0.0};
const Soil kSand{"sand", 31, 10.0, 32.0, 0.0, 0.0, 16300.0};

void lateralSolve(benchmark::State& state, const Soil& soil, int headCode) {
    const int NE = 100;
    const double L = 20.0, D = 0.6, E = 2.5e7, I = 3.141592653589793 * D * D * D * D / 64.0;
    NodeArray PUPEAK, PURES, YREF, DEPTH;
    NodePyTable PY;
    for (int i = 1; i <= NE + 1; ++i) {
        DEPTH(i) = L * (i - 1) / NE;
        const int soilClass = soil.model < 30 ? 2 : 3, water = 1, loadType = 1;
        const double zero = 0.0;
        CALCULATEPILENODEPUSINGLELAYER(soil.model, soilClass, water, soil.gamma, soil.strength, soil.param3,
                                       soil.param4, loadType, zero, zero, zero, D, DEPTH(i), PUPEAK(i), PURES(i),
                                       YREF(i));
        PY(i, 5) = soil.gradient;
        PY(i, 6) = soil.model;
    }
    const std::vector<double> segL{L}, segEI{E * I};
    const std::vector<int> node{1};
    const std::vector<double> none{0.0};
    NodeArray disp, rot, bm, sf, sr, kss, ei;
    int steps = 0, status = 0, iterations = 0;
    for (auto _ : state) {
        TOVEKSOLVERGRPMODELSTIFFNESSV2(NE, 100, 150, 1e-5, 1.0, 0.1, L, D, I, E, 0, segL, segEI, headCode, 0.0, 1,
                                       1, 0.05 * D, 0.0, node, none, none, none, 1.0, PUPEAK, PURES, YREF, DEPTH,
                                       PY, disp, rot, bm, sf, sr, kss, ei, steps, status, &iterations);
        benchmark::ClobberMemory();
    }
    state.counters["steps"] = steps;
    state.counters["iterations"] = iterations;
    state.counters["status"] = status;
    state.counters["shear_kN"] = sf(1);
    state.SetLabel(soil.name);
}

void BM_LateralSolve(benchmark::State& state) {
    lateralSolve(state, state.range(0) == 0 ? kSoftClay : kSand, static_cast<int>(state.range(1)));
}
BENCHMARK(BM_LateralSolve)
    ->ArgsProduct({{0, 1}, {HEADPINNED, HEADRIGID}})
    ->ArgNames({"soil", "head"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
