// The p-y curve evaluator, as the single-pile solver calls it: one node's curve at a sweep of
// displacements, for every model, static and cyclic.
#include "soil/pycalculation.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Node {
    int model;
    double b, z, KS, MU, EI, PUPEAK, PURES, YREF;
};

// Typical node values of each model (1 m pile at 3 m depth).
const Node kNodes[] = {
    {11, 1, 3, 0, 0, 1e6, 0, 0, 0},           {12, 1, 3, 0, 0, 1e6, 0, 0, 0},
    {21, 1, 3, 0, 0, 1e6, 300, 200, 0.05},    {22, 1, 3, 0, 0, 1e6, 300, 200, 0.05},
    {23, 1, 3, 0, 0, 1e6, 800, 800, 0.0125},  {24, 1, 3, 5e5, 0, 1e6, 800, 800, 0.0125},
    {25, 1, 3, 5e5, 0, 1e6, 800, 300, 0.005}, {31, 1, 3, 2e4, 0, 1e6, 600, 600, 0.0375},
    {32, 1, 3, 2e4, 0, 1e6, 600, 600, 0.0375}, {33, 1, 3, 0, 0, 1e6, 40, 40, 0.1},
    {41, 1, 3, 2e5, 0.5, 1e6, 900, 900, 0.0005}, {42, 1, 3, 0, 0, 1e6, 5000, 5000, 0.0004},
    {43, 1, 3, 2e6, 0, 1e6, 5000, 5000, 0},   {44, 1, 3, 2e6, 0.25, 1e6, 5000, 5000, 0},
    {51, 1, 3, 1e5, 0.3, 1e6, 1000, 1000, 0}, {52, 1, 3, 2e4, 0.3, 1e6, 0, 0, 0},
};

// Displacements from 0.5 mm to about 0.2 m: every branch of every curve is visited.
std::vector<double> sweep() {
    std::vector<double> ys;
    for (double y = 0.0005; y < 0.2; y *= 1.25) ys.push_back(y);
    return ys;
}

void evaluate(benchmark::State& state, const Node* begin, const Node* end, int loadType) {
    const std::vector<double> ys = sweep();
    const int N = 100;
    const double pMultiplier = 0.8;
    for (auto _ : state) {
        for (const Node* n = begin; n != end; ++n) {
            for (double y : ys) {
                double p;
                PYCALCULATION(n->model, loadType, N, n->b, n->z, n->KS, n->MU, n->EI, n->PUPEAK,
                              n->PURES, n->YREF, y, pMultiplier, p);
                benchmark::DoNotOptimize(p);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(end - begin) * static_cast<long>(ys.size()));
}

void BM_AllModels(benchmark::State& state) {
    evaluate(state, std::begin(kNodes), std::end(kNodes), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_AllModels)->Arg(1)->Arg(0)->ArgName("static");

// One model at a time, static then cyclic, to see which curves cost most.
void BM_Model(benchmark::State& state) {
    const Node* n = &kNodes[state.range(0)];
    state.SetLabel(std::to_string(n->model));
    evaluate(state, n, n + 1, static_cast<int>(state.range(1)));
}
BENCHMARK(BM_Model)->ArgsProduct({benchmark::CreateDenseRange(0, 15, 1), {1, 0}})->ArgNames({"node", "static"});

}  // namespace

BENCHMARK_MAIN();
