#pragma once
// A started toolkit with the graphics layer bound, the main window open (300 x 200 pixels of
// client) and one memory bitmap standing in for the bitmap table: the picture of the image
// tests, 101 x 61 pixels (an odd width) in four coloured quarters, a black last column and a
// magenta top-left pixel. Files go to the test's own directory; outside readers check them.
#include <memory>
#include <string>
#include <vector>

#include "tests/harness/graphicstest.h"
#include "tests/harness/outsidereaders.h"
#include "tests/harness/testfiles.h"

class Images : public harness::GraphicsTest {
protected:
    void SetUp() override;

    static constexpr int kWidth = 101, kHeight = 61;
    static constexpr int kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kYellow = 0x00FFFF;
    static constexpr int kBlack = 0, kWhite = 0xFFFFFF, kMagenta = 0xFF00FF;
    // The picture's colour at (x, y), counted from the top left.
    static int pictureColour(int x, int y);

    // Selects the picture (bitmap 1) as the drawable, its whole area the graphics area.
    void selectPicture();

    // The last error and its secondary values, each read once.
    struct Reported {
        int number = 0, fileCode = 0, systemCode = 0;
    };
    static Reported reported();

    // The pixels of an image file as the image tools read them, packed, row by row from the
    // top; empty when they cannot read it.
    static std::vector<int> pixelsOf(const std::string& file, int width, int height);

    // The picture is bitmap 1, the only one allocated.
    std::unique_ptr<plat::Surface>& picture = bitmaps[0];
};
