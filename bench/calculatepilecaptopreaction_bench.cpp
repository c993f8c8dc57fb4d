// One cap reaction of the 500-pile benchmark group (two lateral solves per pile, the axial force
// and torque read off the head curves), at the cap displacement the analysis converges to, on
// one thread and on every core. The group solver makes seven of these in every iteration.
#include <benchmark/benchmark.h>

#include <memory>
#include <thread>

#include "bench/benchmodel.h"
#include "solver/pilegroupengine.h"
#include "solver/runtarnwik.h"
#include "toolkit/base/threadpool.h"

namespace {

void BM_CapReaction(benchmark::State& state) {
    makeBenchmarkModel();
    auto run = std::make_unique<GroupWorkArrays>();
    fillGroupWorkArrays(*run);
    PileGroupEngine engine;
    if (!engine.preparePass(*run).empty()) {
        state.SkipWithError("the benchmark group could not be prepared");
        return;
    }
    const double u[6] = {0.0023, -0.0013, -0.0016, -6.0e-6, 6.0e-6, -9.0e-6};
    double R[6];
    auto failed = std::make_unique<PileSolveFailures>();
    vl::setThreadCount(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine.capReaction(*run, u, R, *failed);
        benchmark::DoNotOptimize(R);
    }
    vl::setThreadCount(0);
    state.counters["piles"] = run->PN;
    state.counters["failed_solves"] = failed->count;
    state.counters["FX_kN"] = R[0];
}

void threadCounts(benchmark::internal::Benchmark* b) {
    b->ArgName("threads")->Arg(1);
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    if (cores > 1) b->Arg(cores);
}

BENCHMARK(BM_CapReaction)->Apply(threadCounts)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
