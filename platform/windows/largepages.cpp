#include "platform/windows/largepages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace plat {

namespace {

constexpr std::size_t kLargePage = 2u << 20;
constexpr std::size_t kHeapAhead = 64u << 20;
constexpr std::size_t kOwnMapping = 16u << 20;  // a 1920 x 1080 picture stays below
constexpr std::size_t kGrowingMapping = 1u << 20;  // while OwnMappingsForGrowth lives
// A start under a window system takes some 85 MiB of heap before its first picture is shown
// (offscreen some 60 MiB): the part in large pages leaves room beyond that.
constexpr std::size_t kLargePageHeap = 128u << 20;
constexpr int kDefaultTopPad = 128 * 1024;  // the allocator's own

std::uintptr_t roundUp(std::uintptr_t a) { return (a + kLargePage - 1) & ~(kLargePage - 1); }
std::uintptr_t roundDown(std::uintptr_t a) { return a & ~(kLargePage - 1); }

bool heapSettingsMade = false;
int growing = 0;  // OwnMappingsForGrowth objects alive
bool largePages = false;
std::uintptr_t mappedUpTo = 0;
std::size_t mappedAhead = 0;

}  // namespace

void preferLargePages() {
    static bool done = false;
    if (done) return;
    done = true;
    heapSettingsMade = true;
    // One heap for every thread: the driver's thread draws into the same large pages.
    mallopt(M_ARENA_MAX, 1);
    // Pictures of a few MiB come from the heap, not from mappings of their own, and a freed one
    // is not handed back to the system at once. Larger blocks (a long text's characters and
    // paragraphs) keep mappings of their own: such a block grows by being remapped, where on the
    // heap it would be copied and leave its old place behind, doubling what it holds. While an
    // editor takes in text, blocks from 1 MiB on do so too (OwnMappingsForGrowth).
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnMapping));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kHeapAhead));

    // Grow the heap by 128 MiB now, by asking for more than its free top holds, and mark the new
    // part for large pages. Its pages are still only mapped as they are touched.
    mallopt(M_TOP_PAD, static_cast<int>(kLargePageHeap));
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    void* grow = std::malloc(mallinfo2().keepcost + 4096);
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // Only where the allocator really took the memory from the heap's end.
    if (grow && after > before && roundDown(after) > roundUp(before))
        largePages =
            madvise(reinterpret_cast<void*>(roundUp(before)), roundDown(after) - roundUp(before), MADV_HUGEPAGE) == 0;
    std::free(grow);
    mallopt(M_TOP_PAD, kDefaultTopPad);
}

bool mapHeapAhead() {
    if (!largePages || mappedAhead >= kHeapAhead / 2) return false;
    // The heap's free end runs from the start of its top block to the break.
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t from = std::max(mappedUpTo, roundUp(end - mallinfo2().keepcost));
    if (from + kLargePage > end) return false;
    if (madvise(reinterpret_cast<void*>(from), kLargePage, MADV_POPULATE_WRITE) != 0) return false;
    mappedUpTo = from + kLargePage;
    mappedAhead += kLargePage;
    return true;
}

void returnFreedMemory() { malloc_trim(0); }

OwnMappingsForGrowth::OwnMappingsForGrowth() {
    if (heapSettingsMade && growing++ == 0) mallopt(M_MMAP_THRESHOLD, static_cast<int>(kGrowingMapping));
}

OwnMappingsForGrowth::~OwnMappingsForGrowth() {
    if (heapSettingsMade && --growing == 0) mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnMapping));
}

}  // namespace plat
