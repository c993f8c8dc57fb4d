// The largest results report (500 piles of 101 nodes: about 152,000 lines of 256 characters)
// put into a wrapped read-only rich-text editor, and its header styled as the report does.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "bench/benchapplication.h"
#include "platform/windows/application.h"
#include "platform/windows/userinput.h"
#include "toolkit/core/windows/windowcloseall.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/editor/weditfile.h"
#include "toolkit/editor/weditpos.h"
#include "toolkit/editor/weditputtext.h"

namespace {

std::string reportText() {
    std::string line(256, ' ');
    std::string text;
    // Each line takes 258 bytes with its CR and LF, about 39 MB in all, reserved once so that
    // appending does not reallocate.
    text.reserve(152000u * 258u);
    for (int i = 0; i < 152000; ++i) {
        const std::string number = std::to_string(i + 1);
        // The line buffer is reused; the numbers never get shorter, so each one fully covers the
        // one before.
        line.replace(0, number.size(), number);
        // Digits stand at columns 12, 24 and so on up to 252, clear of the line number, which has
        // at most six digits.
        for (std::size_t k = 12; k < line.size(); k += 12) line[k] = static_cast<char>('0' + (i + k) % 10);
        text += line;
        text += "\r\n";
    }
    return text;
}

void BM_ReportIntoEditor(benchmark::State& state) {
    startBenchApplication("bench_editorreport");
    WInitialise();
    WindowOpen({.flags = 7, .width = 1366, .height = 768, .title = "Main"});
    const std::string text = reportText();
    for (auto _ : state) {
        int n = 0;
        WindowOpenChild(n, {.flags = 39, .width = 1092, .height = 460, .title = "Vellisont Output Report"});
        WEditFile({.mode = 3, .flags = 69, .font = 3, .size = 9});
        WEditPutText(text);
        // The header: a bold title, brown section heads, underlined column heads.
        for (int line = 1; line <= 40; ++line) {
            const int start = WEditPos(2, line);
            // The end is inclusive: 256 characters from position s end at s + 255.
            const int end = start + WEditLineLength(line) - 1;
            if (line == 1) WEditFormatText(start, {.end = end, .bold = 1});
            else if (line % 10 == 0) WEditFormatText(start, {.end = end, .colour = 16512});
            else if (line % 10 == 1) WEditFormatText(start, {.end = end, .underline = 1});
        }
        // Handled inside the timed part, so the work the editor has left in the event queue is
        // counted.
        plat::processPendingEvents();
        // Closing is not timed, and its events are drained here so that they do not fall into the
        // next iteration.
        state.PauseTiming();
        WindowCloseChild(n);
        plat::processPendingEvents();
        state.ResumeTiming();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB, so this is MiB, and it is the peak of the whole process, the
    // source text included.
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    WindowCloseAll();
}
BENCHMARK(BM_ReportIntoEditor)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
