#include "toolkit/base/threadpool.h"

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <exception>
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
// and report back. The caller takes items too, as slot 0.
class Pool {
public:
    ~Pool() { resize(0); }

    void run(int count, FunctionRef<void(int, int)> body, FunctionRef<void(int)> report, int threads) {
        std::lock_guard<std::mutex> oneJob(jobMutex);
        resize(threads - 1);
        {
            std::lock_guard<std::mutex> lock(mutex);
            jobBody = body;
            jobCount = count;
            next.store(0);
            busy = static_cast<int>(workers.size());
            error = nullptr;
            ++generation;
        }
        wake.notify_all();

        int reported = 0;
        auto reportTaken = [&](int upTo) {
            if (!report) return;
            for (; reported <= upTo && reported < count; ++reported) report(reported);
        };
        // The caller is slot 0 until it returns, its reports included: a parallelFor reached
        // from a report runs on this thread instead of waiting for the job it is part of.
        struct CallerSlot {
            CallerSlot() { currentSlot = 0; }
            ~CallerSlot() { currentSlot = -1; }
        } callerSlot;
        try {
            for (int i; (i = next.fetch_add(1)) < count;) {
                reportTaken(i);
                runItem(body, i, 0);
            }
        } catch (...) {
            fail(std::current_exception());
        }

        std::exception_ptr thrown;
        {
            std::unique_lock<std::mutex> lock(mutex);
            finished.wait(lock, [&] { return busy == 0; });
            thrown = error;
            jobBody = {};
        }
        if (thrown) std::rethrow_exception(thrown);
        reportTaken(count - 1);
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

    void fail(std::exception_ptr e) {
        next.store(jobCount);  // hand out nothing more
        std::lock_guard<std::mutex> lock(mutex);
        if (!error) error = e;
    }

    void work(int slot, unsigned seen) {
        for (;;) {
            FunctionRef<void(int, int)> body;
            int count = 0;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [&] { return stopping || generation != seen; });
                if (stopping) return;
                seen = generation;
                body = jobBody;
                count = jobCount;
            }
            currentSlot = slot;
            try {
                for (int i; (i = next.fetch_add(1)) < count;) runItem(body, i, slot);
            } catch (...) {
                fail(std::current_exception());
            }
            currentSlot = -1;
            {
                std::lock_guard<std::mutex> lock(mutex);
                --busy;
            }
            finished.notify_one();
        }
    }

    std::mutex jobMutex;  // one job at a time, whoever posts it
    std::mutex mutex;     // guards everything below but the counter
    std::condition_variable wake, finished;
    std::vector<std::thread> workers;
    FunctionRef<void(int, int)> jobBody;
    int jobCount = 0;
    std::atomic<int> next{0};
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

void parallelFor(int count, FunctionRef<void(int, int)> body, FunctionRef<void(int)> report) {
    if (count <= 0) return;
    const int threads = threadCount();
    if (threads <= 1 || count == 1 || currentSlot >= 0) {
        const int slot = currentSlot >= 0 ? currentSlot : 0;
        for (int i = 0; i < count; ++i) {
            if (report) report(i);
            runItem(body, i, slot);
        }
        return;
    }
    pool().run(count, body, report, threads);
}

}  // namespace vl
