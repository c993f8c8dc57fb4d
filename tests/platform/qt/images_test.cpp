// Compiled resource images as the window system shows them.
#include <gtest/gtest.h>

#include "platform/qt/qtimages.h"
#include "resources/resources.h"

namespace {

TEST(Images, ToolbarStripKeepsEveryPixel) {
    const res::Image* strip = res::findBitmap(30101);
    ASSERT_NE(strip, nullptr);
    const QImage q = plat::qtImage(*strip);
    ASSERT_EQ(q.width(), 336);
    ASSERT_EQ(q.height(), 16);
    // The assertion ends the test at the first wrong pixel, so a strip that differs throughout
    // gives one message, not 336 * 16 = 5376.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 336; ++x) ASSERT_EQ(q.pixel(x, y), strip->pixel(x, y)) << x << "," << y;
}

TEST(Images, ProgramIconHasItsThreeSizesAndTheCursorItsHotspot) {
    const QIcon icon = plat::qtIcon(*res::findIcon("icon1"));
    // The sizes are looked up one by one, so their order does not matter and a further size would
    // pass.
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(48, 48)));
    const QCursor c = plat::qtCursor(*res::findCursor(2047));
    // The hotspot (16, 16) is in pixels from the top left of the 32 x 32 picture.
    EXPECT_EQ(c.hotSpot(), QPoint(16, 16));
    EXPECT_EQ(c.pixmap().size(), QSize(32, 32));
}

}  // namespace
