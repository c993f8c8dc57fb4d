// One cap reaction of the 500-pile benchmark group (two lateral solves per pile, the axial force
// and torque read off the head curves), at the cap displacement the analysis converges to, on
// one thread and on every core. Beside it the seven reactions the group solver asks for in one
// iteration (that displacement and the six it steps for the tangent), evaluated together.
#include <benchmark/benchmark.h>

#include <memory>
#include <thread>

#include "bench/benchmodel.h"
#include "solver/group/pilegroupengine.h"
#include "solver/group/runtarnwik.h"
#include "toolkit/base/threadpool.h"

namespace {

// The group at the start of its first pass.
struct PreparedGroup {
    std::unique_ptr<GroupWorkArrays> run = std::make_unique<GroupWorkArrays>();
    PileGroupEngine engine;
    bool ok = false;
    PreparedGroup() {
        makeBenchmarkModel();
        fillGroupWorkArrays(*run);
        ok = engine.preparePass(*run).empty();
    }
};

const double kCapDisplacement[6] = {0.0023, -0.0013, -0.0016, -6.0e-6, 6.0e-6, -9.0e-6};

void BM_CapReaction(benchmark::State& state) {
    PreparedGroup group;
    if (!group.ok) {
        state.SkipWithError("the benchmark group could not be prepared");
        return;
    }
    double R[6];
    auto failed = std::make_unique<PileSolveFailures>();
    vl::setThreadCount(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        group.engine.capReaction(*group.run, kCapDisplacement, R, *failed);
        benchmark::DoNotOptimize(R);
    }
    vl::setThreadCount(0);
    state.counters["piles"] = group.run->PN;
    state.counters["failed_solves"] = failed->count;
    state.counters["FX_kN"] = R[0];
}

void BM_CapReactionsOfAnIteration(benchmark::State& state) {
    PreparedGroup group;
    if (!group.ok) {
        state.SkipWithError("the benchmark group could not be prepared");
        return;
    }
    // The group solver's steps: 1e-4 m along the forces, 1e-5 rad about the moments.
    double u[7][6], R[7][6];
    for (int k = 0; k < 7; ++k)
        for (int i = 0; i < 6; ++i) u[k][i] = kCapDisplacement[i];
    for (int k = 1; k <= 6; ++k) u[k][k - 1] += (k <= 3 ? 1.0e-4 : 1.0e-5) * (kCapDisplacement[k - 1] < 0 ? -1 : 1);
    auto failed = std::make_unique<PileSolveFailures>();
    vl::setThreadCount(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        group.engine.capReactions(*group.run, 7, u, R, *failed);
        benchmark::DoNotOptimize(R);
    }
    vl::setThreadCount(0);
    state.counters["piles"] = group.run->PN;
}

void threadCounts(benchmark::internal::Benchmark* b) {
    b->ArgName("threads")->Arg(1);
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    if (cores > 1) b->Arg(cores);
}

BENCHMARK(BM_CapReaction)->Apply(threadCounts)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CapReactionsOfAnIteration)->Apply(threadCounts)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
