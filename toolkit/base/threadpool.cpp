#include "toolkit/base/threadpool.h"

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "toolkit/base/vectorstate.h"

namespace vl {

namespace {

std::atomic<int> chosenThreads{0};

// The slot of the current thread while it runs a body; -1 outside.
thread_local int currentSlot = -1;

// Every item starts with the upper halves of the vector registers clear, whatever ran on its
// thread before (a report, the code that called, the thread a worker was started from).
void runItem(FunctionRef<void(int, int)> body, int item, int slot) {
    clearUpperVectorState();
    body(item, slot);
}

int defaultThreads() {
    if (const char* text = std::getenv("VL_THREADS")) {
        char* end = nullptr;
        const long n = std::strtol(text, &end, 10);
        if (end != text && *end == '\0' && n > 0 && n <= 1024) return static_cast<int>(n);
    }
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? static_cast<int>(cores) : 1;
}

// Workers sleep until a job is posted, take items from a shared counter until none is left,
// and report back. The caller takes items too, as slot 0, or, where the job reports, reports.
class Pool {
public:
    ~Pool() { resize(0); }

    void run(int count, FunctionRef<void(int, int)> body, FunctionRef<void(int)> report, FunctionRef<void()> lead,
             int threads) {
        std::lock_guard<std::mutex> oneJob(jobMutex);
        resize(threads - 1);
        // With a report, each item tells when it is done, so that an item is reported only once
        // every item before it is: progress then reads as if the items ran one after another.
        std::unique_ptr<std::atomic<bool>[]> done;
        if (report) done = std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(count));
        {
            std::lock_guard<std::mutex> lock(mutex);
            jobBody = body;
            jobCount = count;
            jobDone = done.get();
            next.store(0);
            busy = static_cast<int>(workers.size());
            error = nullptr;
            ++generation;
        }
        wake.notify_all();

        // The caller is slot 0 until it returns, its reports included: a parallelFor reached
        // from a report runs on this thread instead of waiting for the job it is part of.
        struct CallerSlot {
            CallerSlot() { currentSlot = 0; }
            ~CallerSlot() { currentSlot = -1; }
        } callerSlot;
        try {
            if (lead) lead();
            // With a report the caller only reports, as the workers finish items: what it shows
            // (a window painted) never holds up an item, nor an item a report.
            if (report) reportAsItemsFinish(count, report, done.get());
            else
                for (int i; (i = next.fetch_add(1)) < count;) runItem(body, i, 0);
        } catch (...) {
            fail(std::current_exception());
        }

        std::exception_ptr thrown;
        {
            std::unique_lock<std::mutex> lock(mutex);
            finished.wait(lock, [&] { return busy == 0; });
            thrown = error;
            jobBody = {};
            jobDone = nullptr;
        }
        if (thrown) std::rethrow_exception(thrown);
    }

private:
    void resize(int count) {
        if (static_cast<int>(workers.size()) == count) return;
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& t : workers) t.join();
        workers.clear();
        stopping = false;
        // A worker starts from the job count as it is now, so that it takes the next job posted
        // even when that is posted before the worker first runs.
        for (int slot = 1; slot <= count; ++slot)
            workers.emplace_back([this, slot, seen = generation] { work(slot, seen); });
    }

    // Reports every item in order, each once every item before it is done, waiting for the
    // workers in between; stops early only when they stopped on a failure.
    void reportAsItemsFinish(int count, FunctionRef<void(int)> report, const std::atomic<bool>* done) {
        for (int reported = 0;;) {
            const unsigned seen = itemsFinished.load();
            bool stopped = false;  // then every item that will finish has, and its flag shows it
            {
                std::lock_guard<std::mutex> lock(mutex);
                stopped = busy == 0;
            }
            while (reported < count && (reported == 0 || done[reported - 1].load())) report(reported++);
            if (reported == count || stopped) return;
            itemsFinished.wait(seen);
        }
    }

    // What the reporting caller waits for: an item done, or a worker stopped.
    void tellItemFinished() {
        itemsFinished.fetch_add(1);
        itemsFinished.notify_one();
    }

    void fail(std::exception_ptr e) {
        next.store(jobCount);  // hand out nothing more
        std::lock_guard<std::mutex> lock(mutex);
        if (!error) error = e;
    }

    void work(int slot, unsigned seen) {
        for (;;) {
            FunctionRef<void(int, int)> body;
            std::atomic<bool>* done = nullptr;
            int count = 0;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [&] { return stopping || generation != seen; });
                if (stopping) return;
                seen = generation;
                body = jobBody;
                done = jobDone;
                count = jobCount;
            }
            currentSlot = slot;
            try {
                for (int i; (i = next.fetch_add(1)) < count;) {
                    runItem(body, i, slot);
                    if (done) {
                        done[static_cast<std::size_t>(i)].store(true);
                        tellItemFinished();
                    }
                }
            } catch (...) {
                fail(std::current_exception());
            }
            currentSlot = -1;
            {
                std::lock_guard<std::mutex> lock(mutex);
                --busy;
            }
            finished.notify_one();
            tellItemFinished();
        }
    }

    std::mutex jobMutex;  // one job at a time, whoever posts it
    std::mutex mutex;     // guards everything below but the counters
    std::condition_variable wake, finished;
    std::vector<std::thread> workers;
    FunctionRef<void(int, int)> jobBody;
    int jobCount = 0;
    std::atomic<bool>* jobDone = nullptr;  // the job's done flags, when it reports
    std::atomic<int> next{0};
    std::atomic<unsigned> itemsFinished{0};
    int busy = 0;
    unsigned generation = 0;  // jobs posted; changed only while jobMutex is held
    bool stopping = false;
    std::exception_ptr error;
};

Pool& pool() {
    static Pool instance;
    return instance;
}

}  // namespace

int threadCount() {
    const int chosen = chosenThreads.load();
    return chosen > 0 ? chosen : defaultThreads();
}

void setThreadCount(int count) { chosenThreads.store(count > 0 ? count : 0); }

void parallelFor(int count, FunctionRef<void(int, int)> body, FunctionRef<void(int)> report, FunctionRef<void()> lead) {
    const int threads = threadCount();
    if (threads <= 1 || count <= 1 || currentSlot >= 0) {
        if (lead) lead();
        const int slot = currentSlot >= 0 ? currentSlot : 0;
        for (int i = 0; i < count; ++i) {
            if (report) report(i);
            runItem(body, i, slot);
        }
        return;
    }
    pool().run(count, body, report, lead, threads);
}

}  // namespace vl
