// One lateral solve of a pile in one plane, as the cap reaction asks for it: 100 elements, a
// 0.6 m bored pile 20 m long in soft clay or in sand, pushed at the head to 5 % of its width.
// Beside it the solve's floor: its spring-modulus evaluations alone (the p-y curves, five
// points per node), replayed as many times as the solve makes them, on the solve's final
// deflected shape scaled from 1/N to N/N of itself as the load steps would bring it.
#include "solver/lateral/toveksolvergrpmodelstiffnessv2.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "soil/calculatepilenodepusinglelayer.h"
#include "solver/lateral/calculatekstkss.h"

namespace {

struct Soil {
    const char* name;
    int model;
    double gamma, strength, param3, param4;  // the layer's p-y parameters 1 to 4
    double gradient;                         // subgrade modulus gradient k (kN/m3), sands
};

const Soil kSoftClay{"soft clay", 21, 8.0, 20.0, 0.02, 0.5, 0.0};
const Soil kSand{"sand", 31, 10.0, 32.0, 0.0, 0.0, 16300.0};

constexpr int NE = 100;
constexpr double L = 20.0, D = 0.6, E = 2.5e7, I = 3.141592653589793 * D * D * D * D / 64.0;

struct Pile {
    NodeArray PUPEAK, PURES, YREF, DEPTH;
    NodePyTable PY;
    NodeArray disp, rot, bm, sf, sr, kss, ei;
    int headCode = HEADRIGID;
    int steps = 0, status = 0, iterations = 0;
    std::unique_ptr<LateralSolveWork> work = std::make_unique<LateralSolveWork>();

    Pile(const Soil& soil, int head) : headCode(head) {
        for (int i = 1; i <= NE + 1; ++i) {
            DEPTH(i) = L * (i - 1) / NE;
            const int soilClass = soil.model < 30 ? 2 : 3, water = 1, loadType = 1;
            const double zero = 0.0;
            CALCULATEPILENODEPUSINGLELAYER(soil.model, soilClass, water, soil.gamma, soil.strength, soil.param3,
                                           soil.param4, loadType, zero, zero, zero, D, DEPTH(i), PUPEAK(i),
                                           PURES(i), YREF(i));
            PY(i, 5) = soil.gradient;
            PY(i, 6) = soil.model;
        }
    }

    void solve() {
        const double segL[1] = {L}, segEI[1] = {E * I}, none[1] = {0.0};
        const int node[1] = {1};
        TOVEKSOLVERGRPMODELSTIFFNESSV2(NE, 100, 150, 1e-5, 1.0, 0.1, L, D, I, E, 0, segL, segEI, headCode, 0.0, 1,
                                       1, 0.05 * D, 0.0, node, none, none, none, 1.0, PUPEAK, PURES, YREF, DEPTH,
                                       PY, disp, rot, bm, sf, sr, kss, ei, steps, status, *work, &iterations);
    }
};

const Soil& soilOf(const benchmark::State& state) { return state.range(0) == 0 ? kSoftClay : kSand; }

void BM_LateralSolve(benchmark::State& state) {
    Pile pile(soilOf(state), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        pile.solve();
        benchmark::ClobberMemory();
    }
    state.counters["steps"] = pile.steps;
    state.counters["iterations"] = pile.iterations;
    state.counters["spring_evaluations"] = pile.work->springEvaluations;
    state.counters["status"] = pile.status;
    state.counters["shear_kN"] = pile.sf(1);
    state.SetLabel(soilOf(state).name);
}

void BM_LateralSolvePyOnly(benchmark::State& state) {
    Pile pile(soilOf(state), static_cast<int>(state.range(1)));
    pile.solve();
    const int N = pile.work->springEvaluations;
    std::vector<EquationArray> shapes(N);
    for (int k = 1; k <= N; ++k)
        for (int i = 1; i <= NE + 1; ++i) {
            shapes[k - 1](2 * i - 1) = pile.disp(i) * k / N;
            shapes[k - 1](2 * i) = pile.rot(i) * k / N;
        }
    NodeArray EI, KST, KSS;
    EI.fill(E * I);
    // The solve makes its node curves once and takes the moduli at every evaluation.
    auto springs = std::make_unique<NodeSprings>();
    nodeSprings(NE, 1, 1, pile.DEPTH, pile.PY, pile.PUPEAK, pile.PURES, pile.YREF, D, EI, 1.0, *springs);
    for (auto _ : state) {
        for (const EquationArray& shape : shapes) nodeSpringModuli(*springs, shape, KST, KSS);
        benchmark::ClobberMemory();
    }
    state.counters["spring_evaluations"] = N;
    state.SetLabel(soilOf(state).name);
}

BENCHMARK(BM_LateralSolve)
    ->ArgsProduct({{0, 1}, {HEADPINNED, HEADRIGID}})
    ->ArgNames({"soil", "head"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LateralSolvePyOnly)
    ->ArgsProduct({{0, 1}, {HEADPINNED, HEADRIGID}})
    ->ArgNames({"soil", "head"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
