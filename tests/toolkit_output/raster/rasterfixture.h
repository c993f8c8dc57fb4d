/*
 * Turns short test calls into toolkit requests: each drawing helper writes its arguments into
 * shared global state, then sends the numbered driver request that acts on it. The fixture holds
 * no data of its own, so a setting lasts until something overwrites it. A test calls begin first,
 * then the colour and pen helpers, then line or span, and closes the picture before readBack loads
 * its file.
 */
#pragma once
// The bit-image driver set up on a drawable whose units are the raster's pixels, with the
// default palette, for the raster renderer, writer and driver tests.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/toolkit_output/outputfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/yydriverrequest.h"
#include "toolkit/output/imagefiles/igrloadimagedata.h"
#include "toolkit/output/raster/yyrasterelement.h"

class RasterOutput : public Output {
protected:
    void SetUp() override {
        Output::SetUp();
        YYGrDefaultPalette();
        GraphicsState.hardcopy = 1;
        GrState.colours.model = 2;
        YYDriverSelect(GraphicsElementCode::SetUp, HardcopyDevice::BitImage);
    }
    void TearDown() override {
        // 1 << 26 is 67,108,864; putting it back here keeps a test's own limit from reaching the
        // next test.
        rasterWordLimit() = 1LL << 26;
        Output::TearDown();
    }

public:
    using Options = HardcopyOptionSet;
    static Options& options() { return HardcopyState.HardcopyOption; }
    // A picture of w x h pixels (drawable units equal to pixels) into the file.
    static void begin(const std::string& file, int w, int h, int depth, int format = 3, int dpi = 72) {
        using namespace HardcopyOptionCode;
        options()(PictureWidth) = w, options()(PictureHeight) = h;
        options()(ColourDepth) = depth, options()(ImageFormat) = format, options()(ImageDpi) = dpi;
        CurrentDrawable.width = w, CurrentDrawable.height = h;
        // The 0.01 keeps the far edges inside the last pixel: a width of 64 gives 63.99, in column
        // 63 and not 64.
        ClipWindow.left = 0, ClipWindow.bottom = 0, ClipWindow.right = static_cast<float>(w) - 0.01f,
        ClipWindow.top = static_cast<float>(h) - 0.01f;
        beginPicture(file);
        colour(0);
    }
    // Low byte is red, so 0x0000FF is red. The old colour moves to previous: white then black
    // leaves the pair a mixed fill uses.
    static void colour(int rgb) {
        GrState.colours.previous = GrState.colours.current;
        int slot = 0;
        YYGrColourIndex(rgb, slot);
        GrState.colours.current = GrColour{slot, rgb, rgb, rgb};
        YYDriverRequest(3);
    }
    static void line(float x1, float y1, float x2, float y2) {
        ElementX(1) = x1, ElementY(1) = y1, ElementX(2) = x2, ElementY(2) = y2;
        ElementFillSpans() = 0;
        YYDriverRequest(2);
    }
    static void lineType(int type) {
        GrState.lines.type = type;
        YYDriverRequest(29);
    }
    // A pixel is 720 / dpi units, so at 72 dpi a width of 20 gives two rows.
    static void lineWidth(int width) {
        options()(HardcopyOptionCode::HardcopyLineWidth) = width;
        YYDriverRequest(30);
    }
    static void span(float x1, float x2, float y) {
        ElementX(1) = x1, ElementY(1) = y, ElementX(2) = x2, ElementY(2) = y;
        // Request 2 serves lines and spans alike, and this flag picks the span. Fill style is not
        // sent here; request 41 must come before.
        ElementFillSpans() = 1;
        YYDriverRequest(2);
        ElementFillSpans() = 0;
    }
    // The picture's pixels as the image loader reads the file back (row 0 the top).
    static std::vector<int> readBack(const std::string& file, int w, int h) {
        // Drawable y counts upwards, so pixel (x, y) is at (h - 1 - y) * w + x: for 40 x 20, (0,
        // 15) is 160. No colour is -1, so an unwritten pixel cannot pass for black.
        std::vector<int> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), -1);
        WInfoError(1);
        IGrLoadImageData(file, std::span<int>(pixels));
        EXPECT_EQ(WInfoError(1), 0) << file;
        return pixels;
    }
};
