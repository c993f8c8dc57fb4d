#include "toolkit/base/clearmemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace {

// Larger than a few pages, so that whole pages lie inside: some written, some never touched.
constexpr std::size_t kCount = 300000;
double neverTouched[kCount];
double written[kCount];

bool allZero(const double* from, const double* to) {
    return std::all_of(from, to, [](double v) { return v == 0.0 && !std::signbit(v); });
}

}  // namespace

// Whatever the memory held, the range reads as zero afterwards and its neighbours keep their
// values: static memory partly written, static memory never used, and heap memory, each cleared
// from an unaligned start to an unaligned end.
TEST(ClearMemory, TheRangeReadsZeroAndItsNeighboursStay) {
    auto heap = std::make_unique<double[]>(kCount);
    for (double* a : {written, heap.get()}) {
        for (std::size_t i = 0; i < kCount; i += 3) a[i] = -0.0;
        for (std::size_t i = 1; i < kCount; i += 7) a[i] = 1.5;
    }
    written[kCount / 2] = 7.0;
    for (double* a : {written, neverTouched, heap.get()}) {
        a[0] = 2.0;
        a[kCount - 1] = 3.0;
        vl::clearMemory(a + 1, (kCount - 2) * sizeof(double));
        EXPECT_EQ(a[0], 2.0);
        EXPECT_EQ(a[kCount - 1], 3.0);
        EXPECT_TRUE(allZero(a + 1, a + kCount - 1));
    }
}

TEST(ClearMemory, SmallAndEmptyRanges) {
    double small[5] = {1, 2, 3, 4, 5};
    vl::clearMemory(small + 1, 3 * sizeof(double));
    EXPECT_EQ(small[0], 1.0);
    EXPECT_TRUE(allZero(small + 1, small + 4));
    EXPECT_EQ(small[4], 5.0);
    vl::clearMemory(small, 0);
    EXPECT_EQ(small[0], 1.0);
}
