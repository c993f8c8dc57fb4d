// Image files placed into a rectangle of the drawable: the rectangle and translation handed to
// the reader for each quarter turn, with and without a platform that turns images itself.
#include <gtest/gtest.h>

#include "toolkit/output/imagefiles/yyimagefiletoarea.h"

namespace {

TEST(ImageFileToArea, RectangleAndTranslationByRotation) {
    struct Case {
        int rotation, platform;
        ImageFileArea want;
    };
    // x1 = 10, y1 = 20, x2 = 110, y2 = 70 on a drawable 400 pixels high.
    const Case cases[] = {
        {0, 4, {10, 329, 110, 379, 0, 0}},
        {90, 4, {20, 289, 70, 389, -280, 400}},
        {180, 4, {10, 329, 110, 379, 120, 710}},
        {270, 4, {20, 289, 70, 389, 400, 310}},
        {90, 3, {10, 329, 110, 379, -280, 400}},  // an older platform keeps the frame unturned
    };
    for (const Case& c : cases) {
        const ImageFileArea a = imageFileArea(c.rotation, c.platform, 10, 20, 110, 70, 400);
        EXPECT_EQ(a.left, c.want.left) << c.rotation << "/" << c.platform;
        EXPECT_EQ(a.top, c.want.top) << c.rotation << "/" << c.platform;
        EXPECT_EQ(a.right, c.want.right) << c.rotation << "/" << c.platform;
        EXPECT_EQ(a.bottom, c.want.bottom) << c.rotation << "/" << c.platform;
        EXPECT_EQ(a.dx, c.want.dx) << c.rotation << "/" << c.platform;
        EXPECT_EQ(a.dy, c.want.dy) << c.rotation << "/" << c.platform;
    }
}

}  // namespace
