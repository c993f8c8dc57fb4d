/*
 * Draws pictures through YYRasterElement and adds what a file of pixels needs around four of its
 * elements. SetUp puts the default options in place, and BeginPicture turns the options into a
 * depth, a plane layout and a block of words in RasterState. EndPicture writes the finished raster
 * in the chosen format and clears it, and EndOutput completes a run-length BMP. Other elements
 * pass straight through.
 */
#include "toolkit/output/raster/yydriverbitimage.h"

#include <algorithm>
#include <cmath>

#include "toolkit/base/currentroutinename.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/raster/rasterimagewriters.h"
#include "toolkit/output/raster/yyrasterelement.h"

namespace {

RasterStateType& R = RasterState;
vl::FixedText<260> SavedName;  // the picture's file, for the run-length BMP's size patch

int option(int code) { return HardcopyState.HardcopyOption(code); }
int format() { return option(HardcopyOptionCode::ImageFormat); }

// Lane k is byte k of a word: for k = 1 the writing mask is 0x0000FF00, which picks that byte out,
// and the drawing mask 0xFFFF00FF, which keeps the other three.
void byteMasks(bool forWriting) {
    for (std::size_t k = 0; k < 4; ++k) {
        const std::uint32_t lane = 255u << (8 * k);
        R.ByteMask[k] = forWriting ? lane : ~lane;
    }
}

void setUp() {
    using namespace HardcopyOptionCode;
    // A count of -999 is a query: the answer, the driver's device number, goes back in the same
    // place and no state changes.
    if (ElementCount() == -999) {
        ElementCount() = 6;
        return;
    }
    HardcopyState.DriverFlags = 0;
    // The shared set-up comes first, so that the values below are the last ones written.
    YYRasterElement(GraphicsElementCode::SetUp);
    HardcopyOptionSet& o = HardcopyState.HardcopyOption;
    // Format 3 reaches the default branch in endPicture, a PNG file, in line with the default file
    // name.
    o(PictureWidth) = 1024, o(PictureHeight) = 768, o(ColourDepth) = 24, o(ImageFormat) = 3, o(JpegQuality) = 80,
    o(ImageDpi) = 150;
    HardcopyState.Device.colours = 16777216, HardcopyState.Device.colours2 = 256;
    DeviceCapabilities.hardcopy = "00000111111111110010011111000";
    HardcopyState.DefaultOutputName = "dorvplot.png";
    R.TransparentBackground = 0;
    HardcopyState.DriverKind = HardcopyDevice::BitImage;
}

// Words for the picture; every failure reports 34 and shrinks both sides by the root of the
// words over nine tenths of them (in whole words). Sizes are 64-bit, so a huge picture shrinks
// rather than wrapping to a small block; a picture of one word has nothing left to give.
bool allocate(int pixelsPerWord) {
    for (;;) {
        // Rounded up to whole words: 100 pixels at 32 to a word take 4.
        R.WordsPerRow = (static_cast<long long>(R.Width) + pixelsPerWord - 1) / pixelsPerWord;
        R.WordsPerPlane = static_cast<long long>(R.Height) * R.WordsPerRow;
        R.TotalWords = R.PlaneCount * R.WordsPerPlane;
        if (rasterAllocate(R.TotalWords)) return true;
        YYErrorReport(ToolkitError::PageTooLargeForRaster, CurrentRoutineName.trimmed());
        const long long nineTenths = 9 * R.TotalWords / 10;
        // Also ends the loop when no size could ever be allocated.
        if (nineTenths < 1 || (R.Width == 1 && R.Height == 1)) return false;
        // For 1000 words the aim is 900 and s about 1.054, so each side loses some 5 per cent. As
        // s is above 1 and the casts cut off fractions, a side longer than 1 shrinks in every
        // round.
        const double s = std::sqrt(static_cast<double>(R.TotalWords) / static_cast<double>(nineTenths));
        R.Width = std::max(1, static_cast<int>(R.Width / s));
        R.Height = std::max(1, static_cast<int>(R.Height / s));
    }
}

void begin() {
    using namespace HardcopyOptionCode;
    // With a smaller reply the raster keeps its present size and words, and only the shared begin
    // runs.
    if (ElementReply() >= 1) {
        const int f = format();
        R.TransparentBackground = f == 5 ? 0xFFFFFFFFu : 0u;
        // A depth that no file format writes (2, 16, ...) has no row layout: full colour instead.
        const int wanted = option(ColourDepth);
        // Formats 4 and 5 are written in full colour whatever depth was asked for.
        R.Depth = f == 4 || f == 5 ? 24 : wanted == 1 || wanted == 4 || wanted == 8 ? wanted : 24;
        byteMasks(false);
        HardcopyState.HardcopyOption(ColourChange) = 0;
        // At depth 4 a word holds 32 pixels because each of the four planes keeps one bit of every
        // pixel.
        const int pixelsPerWord = R.Depth == 24 ? 1 : R.Depth == 8 ? 4 : 32;
        R.PlaneCount = R.Depth == 4 ? 4 : 1;
        R.PlaneLast = R.PlaneCount - 1;
        if (R.Depth < 24) HardcopyState.Device.rgbDirect = 0;
        // Opaque full colour starts white. Format 5 starts at 0, so untouched pixels have alpha 0;
        // at lower depths 0 is the background value.
        R.ClearWord = R.Depth == 24 && !R.TransparentBackground ? 0xFFFFFFu : 0u;
        R.ResolutionX = R.ResolutionY = static_cast<float>(option(ImageDpi));
        R.Width = std::max(1, option(PictureWidth));
        R.Height = std::max(1, option(PictureHeight));
        if (!allocate(pixelsPerWord)) {
            // Turns hardcopy off and leaves before the shared begin, which would otherwise work
            // without a raster.
            GraphicsState.hardcopy = 0;
            return;
        }
        R.AllocatedWords = R.TotalWords;
        // Kept for endOutput, which has to find the file again by name.
        SavedName = OutputName();
    }
    YYRasterElement(GraphicsElementCode::BeginPicture);
    if (ElementReply() >= 1 && GraphicsState.hardcopy != 0) YYRasterElement(GraphicsElementCode::Clear);
}

void endPicture() {
    // The writers take bytes out of words and need the lane masks; the drawing masks must be back
    // before the next picture.
    byteMasks(true);
    switch (format()) {
        case 0: YYPcxWrite(); break;
        case 1: case 2: YYBmpWrite(); break;
        case 4: YYJpegWrite(); break;
        default: YYPngWrite(); break;
    }
    YYRasterElement(GraphicsElementCode::Clear);
    byteMasks(false);
}

void endOutput() {
    // The shared part has to come first: the size patch reopens the file, which must be closed by
    // then.
    YYRasterElement(GraphicsElementCode::EndOutput);
    // The same test by which YYBmpWrite chose run lengths; other files already have their final
    // sizes.
    if ((R.Depth == 8 || R.Depth == 4) && format() == 2 && !(HardcopyState.DriverError & 1))
        YYBmpSizesPatch(SavedName.trimmed(), R.Depth);
}

}  // namespace

void YYDriverBitImage(int element) {
    switch (element) {
        case GraphicsElementCode::SetUp: setUp(); break;
        case GraphicsElementCode::BeginPicture: begin(); break;
        case GraphicsElementCode::EndOutput: endOutput(); break;
        case GraphicsElementCode::EndPicture: endPicture(); break;
        default: YYRasterElement(element); break;
    }
}
