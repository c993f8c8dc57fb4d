// Pixel rectangles read from and written into a surface, cut to the surface.
#include <gtest/gtest.h>

#include <vector>

#include "platform/drawing/canvas.h"
#include "platform/drawing/surface.h"

namespace {

TEST(SurfacePixels, ReadAndWriteARectanglePartlyOutside) {
    plat::Surface s(4, 3, 0xFFFFFF);
    plat::Canvas(s).fill({1, 1, 1, 1}, 0x123456);
    // A 3 x 2 rectangle from (-1, 0): its first column lies left of the surface and keeps -7.
    std::vector<int> out(6, -7);
    ASSERT_TRUE(s.readPixels({-1, 0, 3, 2}, out));
    EXPECT_EQ(out, (std::vector<int>{-7, 0xFFFFFF, 0xFFFFFF, -7, 0xFFFFFF, 0x123456}));

    const std::vector<int> in{1, 2, 3, 4, 5, 6};
    ASSERT_TRUE(s.writePixels({2, 2, 3, 2}, in));  // only (2, 2) and (3, 2) are inside
    EXPECT_EQ(s.pixel(2, 2), 1);
    EXPECT_EQ(s.pixel(3, 2), 2);
    EXPECT_EQ(s.pixel(1, 2), 0xFFFFFF);

    EXPECT_FALSE(s.readPixels({0, 0, 3, 3}, out));  // 9 values do not fit in 6
    EXPECT_FALSE(s.writePixels({0, 0, 4, 3}, in));
}

}  // namespace
