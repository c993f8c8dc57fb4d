// Pixel arrays taken from and put onto the current drawable, and mixed with what is there.
#include <gtest/gtest.h>

#include <vector>

#include "platform/drawing/canvas.h"
#include "tests/toolkit_output/imagefixture.h"
#include "toolkit/output/imagefiles/yycapturepixels.h"

namespace {

using PixelArrays = Images;

TEST_F(PixelArrays, CaptureAndPutBackLeaveTheDrawableUnchanged) {
    selectPicture();
    std::vector<int> pixels(30 * 20, -1);
    int status = -1;
    YYCapturePixels(pixels, 40, 20, 30, 20, status);
    ASSERT_EQ(status, 0);
    for (const auto& [x, y] : {std::pair{0, 0}, {9, 9}, {10, 10}, {29, 19}})
        EXPECT_EQ(pixels[static_cast<std::size_t>(y * 30 + x)], pictureColour(40 + x, 20 + y)) << x << "," << y;

    plat::Canvas(*picture).fill({40, 20, 30, 20}, kWhite);
    YYPixelsPut(pixels, 40, 20, 30, 20, status);
    ASSERT_EQ(status, 0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) ASSERT_EQ(picture->pixel(x, y), pictureColour(x, y)) << x << "," << y;
}

TEST_F(PixelArrays, PartlyOutsideTheDrawable) {
    selectPicture();
    // Capture: what lies outside reads black.
    std::vector<int> pixels(4 * 3, -1);
    int status = -1;
    YYCapturePixels(pixels, -2, -1, 4, 3, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(pixels[0], kBlack);
    EXPECT_EQ(pixels[1 * 4 + 2], kMagenta);  // the picture's (0, 0)
    EXPECT_EQ(pixels[2 * 4 + 3], kRed);

    // Put: only the part inside is drawn; the array's first drawn element is (-top, -left).
    const std::vector<int> grey(4 * 3, 0x808080);
    std::vector<int> marked = grey;
    marked[1 * 4 + 2] = 0x010203;
    YYPixelsPut(marked, -2, -1, 4, 3, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(picture->pixel(0, 0), 0x010203);
    EXPECT_EQ(picture->pixel(1, 1), 0x808080);
    EXPECT_EQ(picture->pixel(2, 0), kRed);

    // Blend, mode 1 opaque: clipped to the drawable size given, the same first element.
    YYPixelsBlend(grey, kWidth - 2, kHeight - 1, 4, 3, kWidth, kHeight, 1, 0, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(picture->pixel(kWidth - 1, kHeight - 1), 0x808080);
    EXPECT_EQ(picture->pixel(kWidth - 3, kHeight - 1), kYellow);

    // Entirely outside: no section to mix with, a failure.
    YYPixelsBlend(grey, kWidth, 0, 4, 3, kWidth, kHeight, 1, 0, status);
    EXPECT_EQ(status, 1066);
}

TEST_F(PixelArrays, BlendModes) {
    selectPicture();
    constexpr int kHalf = 128 << 24;
    struct Case {
        const char* what;
        int value, mode, transparency, under, expected;
    };
    const Case cases[] = {
        // (255 - 128) * 255 / 255 + 128 * 255 / 255 = 127 + 128 per channel of white.
        {"top byte 128 over white", kHalf | 0x0000FF, 0, 0, kWhite, 0x8080FF},
        {"top byte 0 puts the colour", 0x0000FF, 0, 0, kWhite, 0x0000FF},
        {"top byte 255 leaves", static_cast<int>(0xFF0000FFu), 0, 0, kWhite, kWhite},
        {"mode 1: 255 leaves", 0x0000FF, 1, 255, kGreen, kGreen},
        {"mode 1: 0 is opaque whatever the top byte", static_cast<int>(0xFF0000FFu), 1, 0, kGreen, 0x0000FF},
        {"mode 1: 51 over black", 0x0000FF, 1, 51, kBlack, 204},  // 204 * 255 / 255
        {"mode 2: top byte 255 leaves", static_cast<int>(0xFF0000FFu), 2, 0, kGreen, kGreen},
        {"mode 2: others by the transparency", 0x0000FF, 2, 255, kGreen, kGreen},
        // Mixed as they are, these would give red -45 and green 300, or red 295 and green -40.
        {"mode 1: past 255 leaves", 0x0000FF, 1, 300, kGreen, kGreen},
        {"mode 2: below 0 puts the colour", 0x0000FF, 2, -40, kGreen, 0x0000FF},
        {"mode 7 leaves", 0x0000FF, 7, 0, kGreen, kGreen},
    };
    for (const Case& c : cases) {
        picture->writePixels({5, 5, 1, 1}, std::vector<int>{c.under});
        int status = -1;
        YYPixelsBlend(std::vector<int>{c.value}, 5, 5, 1, 1, kWidth, kHeight, c.mode, c.transparency, status);
        EXPECT_EQ(status, 0) << c.what;
        EXPECT_EQ(picture->pixel(5, 5), c.expected) << c.what;
    }
}

TEST_F(PixelArrays, FailuresWithoutPixels) {
    selectPicture();
    int status = 0;
    std::vector<int> small(5);
    YYCapturePixels(small, 0, 0, 3, 2, status);
    EXPECT_EQ(status, 1066);
    YYPixelsPut(small, 0, 0, 3, 2, status);
    EXPECT_EQ(status, 1066);
    YYPixelsBlend(small, 0, 0, 3, 2, kWidth, kHeight, 0, 0, status);
    EXPECT_EQ(status, 1066);
}

}  // namespace
