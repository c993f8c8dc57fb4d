// Pixel rectangles read from and written into a surface, cut to the surface.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <vector>

#include "platform/drawing/canvas.h"
#include "platform/drawing/surface.h"
#include "platform/qt/qtsurface.h"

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

// A surface nothing has drawn on makes no picture, whatever its size (the client of an editor's
// window, which the editor covers): it shows, reads and grows as its fill colour all the same.
TEST(SurfacePixels, AnUndrawnSurfaceHoldsNoPictureAndIsItsFillColour) {
    plat::Surface s(1, 1, 0x00FF00);
    s.resize(1500, 700, 0x00FF00);
    EXPECT_EQ(s.width(), 1500);
    EXPECT_EQ(s.height(), 700);
    QImage shown(1600, 800, QImage::Format_RGB32);
    shown.fill(Qt::black);
    {
        QPainter p(&shown);
        plat::drawSurface(p, QRect(1400, 600, 200, 200), s);  // partly beyond the surface
    }
    EXPECT_EQ(shown.pixel(1450, 650), qRgb(0, 255, 0));
    EXPECT_EQ(shown.pixel(1550, 650), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(1450, 750), qRgb(0, 0, 0));
    EXPECT_TRUE(s.priv().pixels.isNull());

    // Grown in another colour: what was there keeps its colour.
    s.resize(1600, 700, 0x0000FF);
    EXPECT_EQ(s.pixel(1499, 10), 0x00FF00);
    EXPECT_EQ(s.pixel(1500, 10), 0x0000FF);
    std::vector<int> out(2);
    ASSERT_TRUE(s.readPixels({1499, 699, 2, 1}, out));
    EXPECT_EQ(out, (std::vector<int>{0x00FF00, 0x0000FF}));
}

}  // namespace
