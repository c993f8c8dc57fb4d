// The drop-down list height a grid takes its row height from.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "platform/dialogs/dialoghost.h"
#include "platform/qt/qtfonts.h"

namespace {

TEST(DropDownListHeight, HoldsALineOfTheFontAndGrowsWithIt) {
    plat::FontSpec small, large;
    large.pointSize = 16;
    const int h8 = plat::dropDownListHeight(small), h16 = plat::dropDownListHeight(large);
    EXPECT_GT(h8, QFontMetrics(plat::qtFont(small)).height());
    EXPECT_GT(h16, QFontMetrics(plat::qtFont(large)).height());
    EXPECT_GT(h16, h8);
    EXPECT_LT(h8, 40);
}

}  // namespace
