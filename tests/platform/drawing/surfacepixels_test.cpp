// Pixel rectangles read from and written into a surface, cut to the surface.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cerrno>
#include <memory>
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

// An allocated surface holds its pixels from the start; one whose pixels cannot be had is
// refused with ENOMEM: wider than an image addresses, larger than the machine's memory (here a
// machine of 1 MB), or nothing at all.
TEST(SurfacePixels, AnAllocatedSurfaceHasItsPixelsOrIsRefused) {
    const std::unique_ptr<plat::Surface> s = plat::Surface::allocate(300, 200, 0x123456);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->priv().blank.isEmpty());  // the pixels are made, not waiting for a drawing
    EXPECT_EQ(s->width(), 300);
    EXPECT_EQ(s->pixel(299, 199), 0x123456);
    plat::setPixelMemoryLimit(1 << 20);
    const struct {
        int width, height;
    } refused[] = {{70'000'000, 1}, {1000, 1000}, {0, 5}};
    for (const auto& r : refused) {
        errno = 0;
        EXPECT_EQ(plat::Surface::allocate(r.width, r.height, 0), nullptr) << r.width;
        EXPECT_EQ(errno, ENOMEM) << r.width;
    }
    EXPECT_NE(plat::Surface::allocate(500, 500, 0), nullptr);  // 1 MB less a little
    plat::setPixelMemoryLimit(0);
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
