#include "toolkit/base/vectorstate.h"

#if defined(__x86_64__)
#include <cpuid.h>

#include <cstdint>
#endif

namespace vl {

#if defined(__x86_64__)

namespace {

// The instruction that clears the upper halves faults on a processor without them.
bool hasUpperHalves() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    return has;
}

// The processor reports which register states are in use (XGETBV with ECX = 1).
bool reportsStateInUse() {
    static const bool reports = [] {
        unsigned a = 0, b = 0, c = 0, d = 0;
        return hasUpperHalves() && __get_cpuid_count(0xD, 1, &a, &b, &c, &d) != 0 && (a & (1u << 2)) != 0;
    }();
    return reports;
}

}  // namespace

// Out of line, so that the call itself tells the compiler that the upper halves change.
__attribute__((noinline)) void clearUpperVectorState() {
    if (hasUpperHalves()) __asm__ volatile("vzeroupper");
}

int upperVectorStateInUse() {
    if (!reportsStateInUse()) return -1;
    std::uint32_t low = 0, high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    return (low >> 2) & 1u;  // bit 2: the upper halves of the 16 ymm registers
}

__attribute__((noinline)) void dirtyUpperVectorState() {
    if (hasUpperHalves()) __asm__ volatile("vpcmpeqd %%ymm0, %%ymm0, %%ymm0" ::: "xmm0");
}

#else

void clearUpperVectorState() {}

int upperVectorStateInUse() { return -1; }

void dirtyUpperVectorState() {}

#endif

}  // namespace vl
