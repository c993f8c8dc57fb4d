// The lateral soil resistance at the start of every pass of the group solver: all piles of a
// group in one loading direction, in a layered profile (sand, stiff clay with water, sand,
// massive rock), each pile distinct in width and length so nothing is shared.
#include "soil/calculatepilenodepulayeredall.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void allPiles(benchmark::State& state) {
    const int NE = static_cast<int>(state.range(0));
    const int NP = static_cast<int>(state.range(1));
    const int type[4] = {3, 2, 3, 4};
    const int water[4] = {0, 1, 1, 1};
    const double thk[4] = {5, 10, 8, 10};
    const double pypara[32] = {17, 35, 0,      0,     20000, 32, 0,   0, 18, 40, 0.01, 0.25, 0,  25, 1.5, 0,
                               19, 33, 0,      0,     20000, 31, 0,   0, 22, 5,  0.0005, 50000, 60, 43, 0,   0};
    std::vector<int> section(NP);
    std::vector<double> length(NP), pm(NP, 1.0), width(100);
    for (int i = 0; i < NP; ++i) {
        section[i] = i % 100 + 1;
        length[i] = 20.0 + 0.01 * i;
    }
    for (int i = 0; i < 100; ++i) width[i] = 0.5 + 0.01 * i;
    const int n = NP * (NE + 1);
    std::vector<double> pup(n), pur(n), yref(n), edepth(n), sigma(n), rows(8 * n);
    for (auto _ : state) {
        CALCULATEPILENODEPULAYEREDALL(NE, NP, section.data(), length.data(), 100, width.data(), 4, type, water, thk,
                                      pypara, 1, 0, pm.data(), pup.data(), pur.data(), yref.data(), edepth.data(),
                                      sigma.data(), rows.data());
        benchmark::DoNotOptimize(pup.data());
    }
}
BENCHMARK(allPiles)->Args({50, 1})->Args({100, 1})->Args({50, 500})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
