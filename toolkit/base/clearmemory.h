#pragma once
// Sets memory the program owns (its static data or the heap, never a mapped file) to zero bytes.
// Whole pages not in memory are given back to the system instead of written: they read as zero
// afterwards, and a large array that was never used (the results before any analysis) is cleared
// without the system having to supply and clear each of its pages first.
#include <cstddef>

namespace vl {
void clearMemory(void* start, std::size_t bytes);
}
