/*
 * Ends the program after printing an array index with its permitted range.
 */
#include "toolkit/base/fixedarray.h"

#include <cstdio>
#include <cstdlib>

namespace vl {

void indexOutOfRange(long index, long low, long high) {
    std::fprintf(stderr, "index %ld outside %ld..%ld\n", index, low, high);
    std::abort();
}

}  // namespace vl
