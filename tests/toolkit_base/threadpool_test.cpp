#include "toolkit/base/threadpool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "toolkit/base/vectorstate.h"

namespace {

// Sets the thread count for one test and puts the default back.
struct Threads {
    explicit Threads(int n) { vl::setThreadCount(n); }
    ~Threads() { vl::setThreadCount(0); }
};

// Reports come in item order on the caller, each once every item before it is done.
TEST(ThreadPool, EveryItemRunsOnceInItsSlotAndReportsComeInOrderOnTheCaller) {
    Threads threads(4);
    const int count = 1000;
    std::vector<std::atomic<int>> runs(count);
    std::vector<std::atomic<bool>> finished(count);
    std::vector<int> slotOf(count, -1);
    std::vector<int> reported;
    const auto caller = std::this_thread::get_id();
    bool reportedElsewhere = false, reportedEarly = false;
    vl::parallelFor(
        count,
        [&](int item, int slot) {
            ++runs[item];
            slotOf[item] = slot;
            finished[item] = true;
        },
        [&](int item) {
            reported.push_back(item);
            if (std::this_thread::get_id() != caller) reportedElsewhere = true;
            for (int before = 0; before < item; ++before) reportedEarly = reportedEarly || !finished[before];
        });
    EXPECT_FALSE(reportedEarly);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(runs[i].load(), 1) << i;
        EXPECT_GE(slotOf[i], 0) << i;
        EXPECT_LT(slotOf[i], 4) << i;
    }
    ASSERT_EQ(static_cast<int>(reported.size()), count);
    for (int i = 0; i < count; ++i) EXPECT_EQ(reported[i], i);
    EXPECT_FALSE(reportedElsewhere);
}

// With a report the caller only reports, while the other threads work: no item of the call
// runs on it, where it would hold up the reports (a display drawn), and the reports of the items
// done come while an item still runs. The last item here waits for every report, its own
// included, and the one before it takes a while.
TEST(ThreadPool, ReportsComeWhileTheItemsRun) {
    Threads threads(4);
    const int count = 40;
    const auto caller = std::this_thread::get_id();
    std::atomic<int> reported{0}, onTheCaller{0};
    std::atomic<bool> lastSawEveryReport{false};
    vl::parallelFor(
        count,
        [&](int item, int) {
            if (std::this_thread::get_id() == caller) ++onTheCaller;
            if (item == count - 2) std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (item != count - 1) return;
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (reported.load() < count && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            lastSawEveryReport = reported.load() == count;
        },
        [&](int) { ++reported; });
    EXPECT_EQ(onTheCaller.load(), 0);
    EXPECT_TRUE(lastSawEveryReport.load());
    EXPECT_EQ(reported.load(), count);
}

TEST(ThreadPool, OneThreadRunsReportThenBodyInItemOrder) {
    Threads threads(1);
    std::vector<int> trace;
    vl::parallelFor(
        3, [&](int item, int slot) { trace.push_back(10 * item + slot); }, [&](int item) { trace.push_back(-item - 1); });
    EXPECT_EQ(trace, (std::vector<int>{-1, 0, -2, 10, -3, 20}));
}

// The lead (a step announced, drawn on the caller) runs on the caller while the other threads
// already take the items, and before the caller takes any; on one thread, before every item.
TEST(ThreadPool, TheLeadRunsOnTheCallerAsTheOtherThreadsStart) {
    const auto caller = std::this_thread::get_id();
    {
        Threads threads(4);
        std::atomic<int> started{0}, beforeTheLeadEnded{0};
        std::atomic<bool> leading{false}, leadOnTheCaller{false}, leadSawAnItem{false};
        vl::parallelFor(
            40,
            [&](int, int) {
                ++started;
                if (std::this_thread::get_id() == caller && leading) ++beforeTheLeadEnded;
            },
            {},
            [&] {
                leading = true;
                leadOnTheCaller = std::this_thread::get_id() == caller;
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                while (started.load() == 0 && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                leadSawAnItem = started.load() > 0;
                leading = false;
            });
        EXPECT_TRUE(leadOnTheCaller.load());
        EXPECT_TRUE(leadSawAnItem.load());
        EXPECT_EQ(beforeTheLeadEnded.load(), 0);
        EXPECT_EQ(started.load(), 40);
    }
    for (const int items : {0, 1, 3}) {
        Threads threads(1);
        std::vector<int> trace;
        vl::parallelFor(items, [&](int item, int) { trace.push_back(item); }, {}, [&] { trace.push_back(-1); });
        std::vector<int> expected{-1};
        for (int i = 0; i < items; ++i) expected.push_back(i);
        EXPECT_EQ(trace, expected) << items << " items";
    }
}

// A parallelFor inside a body runs on that body's thread, in its slot: per-slot work arrays
// of the inner call are never shared between threads.
TEST(ThreadPool, NestedCallsStayOnTheirThreadAndSlot) {
    Threads threads(3);
    std::atomic<int> mismatches{0}, inner{0};
    vl::parallelFor(30, [&](int, int slot) {
        const auto self = std::this_thread::get_id();
        vl::parallelFor(5, [&](int, int innerSlot) {
            ++inner;
            if (innerSlot != slot || std::this_thread::get_id() != self) ++mismatches;
        });
    });
    EXPECT_EQ(inner.load(), 150);
    EXPECT_EQ(mismatches.load(), 0);
}

// A report may reach code that runs a parallelFor of its own (a progress sink that lets the
// program react): that one runs on the calling thread instead of waiting for the pool.
TEST(ThreadPool, ACallFromAReportRunsOnTheCaller) {
    Threads threads(4);
    const auto caller = std::this_thread::get_id();
    std::atomic<int> inner{0}, elsewhere{0};
    vl::parallelFor(
        50, [](int, int) {},
        [&](int) {
            vl::parallelFor(3, [&](int, int) {
                ++inner;
                if (std::this_thread::get_id() != caller) ++elsewhere;
            });
        });
    EXPECT_EQ(inner.load(), 150);
    EXPECT_EQ(elsewhere.load(), 0);
}

// Code that ran before on an item's thread may leave the upper halves of the vector registers in
// use, which slows every narrower vector instruction after it on many processors: the code that
// called, which new workers inherit it from, a report between two items on the caller, or the
// item before. Each thread count differs from the one before, so that new workers are started.
TEST(ThreadPool, EveryItemStartsWithTheUpperVectorStateClear) {
    if (vl::upperVectorStateInUse() < 0) GTEST_SKIP() << "the processor does not tell whether the state is in use";
    for (const int n : {1, 3, 5}) {
        Threads threads(n);
        vl::dirtyUpperVectorState();
        ASSERT_EQ(vl::upperVectorStateInUse(), 1);
        std::atomic<int> items{0}, inUse{0};
        vl::parallelFor(
            200,
            [&](int, int) {
                if (vl::upperVectorStateInUse() != 0) ++inUse;
                ++items;
                vl::dirtyUpperVectorState();
            },
            [](int) { vl::dirtyUpperVectorState(); });
        EXPECT_EQ(items.load(), 200);
        EXPECT_EQ(inUse.load(), 0) << n << " threads";
        vl::clearUpperVectorState();
    }
}

TEST(ThreadPool, AnExceptionStopsTheCallAndComesBack) {
    Threads threads(4);
    std::atomic<int> runs{0};
    // Without the stop the other items would take a quarter of a second on four threads.
    EXPECT_THROW(vl::parallelFor(1000,
                                 [&](int item, int) {
                                     if (item == 0) throw std::runtime_error("pile 1");
                                     ++runs;
                                     std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                 }),
                 std::runtime_error);
    EXPECT_LT(runs.load(), 500);
    // The pool works on afterwards.
    std::atomic<int> again{0};
    vl::parallelFor(100, [&](int, int) { ++again; });
    EXPECT_EQ(again.load(), 100);
}

TEST(ThreadPool, ThreadCountComesFromTheSetterTheEnvironmentOrTheCores) {
    vl::setThreadCount(0);
    const char* old = std::getenv("VL_THREADS");
    const std::string saved = old ? old : "";
    ::setenv("VL_THREADS", "3", 1);
    EXPECT_EQ(vl::threadCount(), 3);
    vl::setThreadCount(2);
    EXPECT_EQ(vl::threadCount(), 2);
    vl::setThreadCount(0);
    for (const char* bad : {"0", "-2", "many", ""}) {
        ::setenv("VL_THREADS", bad, 1);
        EXPECT_GE(vl::threadCount(), 1) << bad;
        EXPECT_EQ(vl::threadCount(), static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))) << bad;
    }
    if (old) ::setenv("VL_THREADS", saved.c_str(), 1);
    else ::unsetenv("VL_THREADS");
}

TEST(ThreadPool, PerThreadHasAnItemForEverySlot) {
    Threads threads(3);
    vl::PerThread<std::vector<int>> work;
    work.prepare();
    EXPECT_EQ(work.size(), 3);
    vl::parallelFor(60, [&](int item, int slot) { work[slot].push_back(item); });
    std::size_t total = 0;
    for (int s = 0; s < work.size(); ++s) total += work[s].size();
    EXPECT_EQ(total, 60u);
}

}  // namespace
