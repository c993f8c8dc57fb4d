/*
 * Paints a known picture into a memory bitmap before each test and turns written files back into
 * pixels. Both sides pack colours with red in the low byte, so they compare directly. A test
 * selects the picture before output that draws from it.
 */
#include "tests/toolkit_output/imagefixture.h"

#include "platform/drawing/canvas.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/igrselect.h"

int Images::pictureColour(int x, int y) {
    // The order settles overlaps: the last column beats the quarters, so (100, 10) is black, not
    // green.
    if (x == 0 && y == 0) return kMagenta;
    if (x == kWidth - 1) return kBlack;
    if (y < 30) return x < 50 ? kRed : kGreen;
    return x < 50 ? kBlue : kYellow;
}

void Images::SetUp() {
    startGraphics();
    GrState = GrStateType{};
    picture = std::make_unique<plat::Surface>(kWidth, kHeight);
    plat::Canvas c(*picture);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) c.setPixel({x, y}, pictureColour(x, y));
    openMainWindow(300, 200, "Images", 1);
}

void Images::selectPicture() {
    IGrSelect(DrawableBitmap, 1);
    IGrArea(0, 0, 1, 1);
}

Images::Reported Images::reported() {
    Reported r;
    r.fileCode = WInfoError(2);
    r.systemCode = WInfoError(3);
    r.number = WInfoError(1);
    return r;
}

std::vector<int> Images::pixelsOf(const std::string& file, int width, int height) {
    const std::string rgb = harness::standardOutput("convert '" + file + "' -depth 8 rgb:-");
    // Three bytes a pixel: a failed conversion or another picture size misses this count.
    if (rgb.size() != 3u * static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return {};
    std::vector<int> pixels(rgb.size() / 3);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Through unsigned char, bytes above 127 stay positive where char is signed.
        const auto b = [&](std::size_t k) { return static_cast<int>(static_cast<unsigned char>(rgb[3 * i + k])); };
        pixels[i] = b(0) + 256 * b(1) + 65536 * b(2);
    }
    return pixels;
}
