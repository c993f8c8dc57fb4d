// The largest results report composed: the 500-pile benchmark group with 101 nodes per pile
// (about 152,000 lines of 256 characters, 39 MB) and the ranges its styling pass will format.
// Loading it into the editor is measured by bench_editorreport.
#include <benchmark/benchmark.h>

#include "bench/benchmodel.h"
#include "model/vellisontunit.h"
#include "results/report/reportwriter.h"
#include "results/report/savevellisontresultsintortf.h"

namespace {

void BM_ComposeReport(benchmark::State& state) {
    makeBenchmarkModel(20, 25, 100);
    // Results that need every digit of their fields.
    for (int i = 1; i <= 500; ++i)
        for (int j = 1; j <= 101; ++j) DISPUV(i, j) = DISPUW(i, j) = BMUV(i, j) = -1.2345e-3 * i * j;
    std::size_t lines = 0;
    for (auto _ : state) {
        ReportWriter w;
        composeReport(w);
        lines = w.content().size() / (ReportWriter::LineLength + 2);
        benchmark::DoNotOptimize(w.content().data());
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_ComposeReport)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
