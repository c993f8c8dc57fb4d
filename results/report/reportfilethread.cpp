/*
 * Passes report parts from the composing thread to a writing thread through a short queue, under
 * one mutex and one condition variable that signals both room and work. No part may be written
 * after finish, since nothing would take it from the queue.
 */
#include "results/report/reportfilethread.h"

#include "toolkit/base/atomicfile.h"

namespace {

constexpr std::size_t MostWaiting = 4;

}  // namespace

// The thread starts last, as thread_ is the last member declared, so run finds the mutex and
// queues ready.
ReportFileThread::ReportFileThread(AtomicFileWriter& file) : file_(file), thread_([this] { run(); }) {}

ReportFileThread::~ReportFileThread() { finish(); }

void ReportFileThread::write(std::string_view part) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_.size() < MostWaiting; });
    std::string buffer;
    if (!spare_.empty()) {
        buffer = std::move(spare_.back());
        spare_.pop_back();
    }
    buffer.assign(part);
    waiting_.push_back(std::move(buffer));
    changed_.notify_all();
}

void ReportFileThread::finish() {
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    // A second call, as from the destructor, finds nothing to join.
    if (thread_.joinable()) thread_.join();
}

void ReportFileThread::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return !waiting_.empty() || ending_; });
        // Ending counts only once the queue is empty, so parts still waiting are written first.
        if (waiting_.empty()) return;
        std::string part = std::move(waiting_.front());
        waiting_.pop_front();
        // Unlocked while writing, so that composing can go on.
        lock.unlock();
        file_.write(part);
        lock.lock();
        spare_.push_back(std::move(part));
        changed_.notify_all();
    }
}
