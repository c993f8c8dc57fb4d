#include "toolkit/geometry/grsign.h"

#include <gtest/gtest.h>

#include <limits>

TEST(GrSign, ToleranceFollowsTheScale) {
    ASSERT_EQ(vl::grSignScale(), 1.0f);
    EXPECT_EQ(YYGrSign(1e-8f), 0);
    EXPECT_EQ(YYGrSign(-2e-7f), -1);
    EXPECT_EQ(YYGrSign(2e-7f), 1);
    // The tolerance is worked in double: the single nearest 1e-7 lies above it.
    EXPECT_EQ(YYGrSign(1e-7f), 1);
    EXPECT_EQ(YYGrSign(-1e-7f), -1);
    EXPECT_EQ(YYGrSign(std::numeric_limits<float>::quiet_NaN()), 0);
    vl::setGrSignScale(100.0f);
    EXPECT_EQ(YYGrSign(2e-7f), 0);
    EXPECT_EQ(YYGrSign(-2e-5f), -1);
    vl::setGrSignScale(1.0f);
}
