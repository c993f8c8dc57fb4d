#pragma once
// The engine's thread pool: piles that do not depend on each other are spread over the cores.
// Each thread works in its own work arrays (its slot) and writes only the results of the items
// it was given; whatever is summed over the items is summed afterwards in item order, so the
// results are bit for bit those of one thread.
//
// The number of threads is the last setThreadCount, else the environment variable
// VL_THREADS, else every core.
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace vl {

int threadCount();
// 0 or less goes back to the default. Not to be called while a parallelFor runs.
void setThreadCount(int count);

// A reference to a callable that neither owns nor copies it: the callable must outlive every
// call through the reference. Nothing is allocated.
template <class Signature>
class FunctionRef;

template <class R, class... Args>
class FunctionRef<R(Args...)> {
public:
    FunctionRef() = default;
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, FunctionRef>>>
    FunctionRef(F&& f)  // implicit, like a function pointer
        : object(const_cast<void*>(static_cast<const void*>(&f))),
          call([](void* o, Args... a) -> R { return (*static_cast<std::remove_reference_t<F>*>(o))(std::forward<Args>(a)...); }) {}
    R operator()(Args... a) const { return call(object, std::forward<Args>(a)...); }
    explicit operator bool() const { return call != nullptr; }

private:
    void* object = nullptr;
    R (*call)(void*, Args...) = nullptr;
};

// Runs body(item, slot) for every item 0 .. count - 1 on up to threadCount() threads, the
// calling thread among them; slot (0 .. threadCount() - 1) names the thread, so that each has
// its own work arrays. report(item), when given, runs on the calling thread for the items in
// increasing order, each once every item before it is done and never after the call returns:
// for progress shown by code that is not thread-safe, which then tells of one item after
// another as if they ran in turn. The calling thread then takes no items: it reports while the
// other threads work, so that neither waits for the other. With one thread, one item or when called
// from inside a body, everything runs on the calling thread in item order (report(i), then
// body(i)), with the slot of that thread. Each body starts with the upper halves of the vector
// registers clear (toolkit/base/vectorstate.h). An exception thrown by a body stops the handing
// out of items and is thrown again by parallelFor once every thread has stopped.
//
// lead(), when given, runs on the calling thread once the other threads have been handed the
// items, before the caller takes any or reports: what the caller announces of the job (a step
// drawn) costs the job no more than the caller's share of it.
void parallelFor(int count, FunctionRef<void(int item, int slot)> body, FunctionRef<void(int item)> report = {},
                 FunctionRef<void()> lead = {});

// One T for each slot of the pool, made before a parallelFor and kept from call to call, so
// that per-thread work arrays are allocated once.
template <class T>
class PerThread {
public:
    // Every slot of a parallelFor that starts now has its T afterwards.
    void prepare() {
        const int n = threadCount();
        while (static_cast<int>(items.size()) < n) items.push_back(std::make_unique<T>());
    }
    T& operator[](int slot) { return *items[static_cast<std::size_t>(slot)]; }
    int size() const { return static_cast<int>(items.size()); }

private:
    std::vector<std::unique_ptr<T>> items;
};

}  // namespace vl
