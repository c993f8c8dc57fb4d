/*
 * Holds the values the hardcopy drivers share and derives from them what several drivers need:
 * start options, drawable extents, aspect and scales under a quarter turn, and the colour to
 * output. The aspect and the rotated scales are stored results, so they have to be computed again
 * after the picture size, device scales or rotation change. The file names are references into the
 * start-up settings; writing through them changes those settings.
 */
#include "toolkit/output/drivers/hardcopystate.h"

#include <algorithm>

#include "toolkit/base/colour.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/output/drivers/dcdrawlayer.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/imagefiles/yyimageread.h"

int HardcopyDeviceType = 0;
HardcopyStateType HardcopyState;

vl::FixedText<260>& OutputName() { return StartupSettings.hardcopyOutputFile; }
vl::FixedText<260>& ImagePrintName() { return StartupSettings.imageDumpFile; }
vl::FixedText<260>& TempPlotName() { return StartupSettings.plotScratch; }
vl::FixedText<260>& PrintCommand() { return StartupSettings.printCommand; }

// Counts the positive entries wherever they stand: 300, 600, 0, 0 gives 2.
int rasterResolutionCount() {
    const auto& r = RasterPrinterModel.resolutions;
    return static_cast<int>(std::count_if(r.begin(), r.end(), [](int dpi) { return dpi > 0; }));
}

int rasterDumpOptionLimit() { return RasterPrinterModel.rasterMode; }

void DriverReset() {
    HardcopyOptionSet& o = HardcopyState.HardcopyOption;
    for (int code = 1; code <= 41; ++code) o(code) = 0;
    o(HardcopyOptionCode::HardcopyLineWidth) = GrState.lines.hardcopyWidth;
    o(HardcopyOptionCode::LineJoinOption) = GrState.lines.join;
    o(HardcopyOptionCode::LineCapOption) = GrState.lines.cap;
    o(HardcopyOptionCode::Copies) = 1;
    // Entry k goes to code 101 + k, so 999999 lands in 104 and the final 3 in 110.
    constexpr int further[10] = {80, 60, 1, 999999, 1, 0, 0, 8, 0, 3};
    for (int k = 0; k < 10; ++k) o(101 + k) = further[k];
}

// The floor of 1 keeps divisions by these sizes finite while the drawable has no size yet.
float drawableWidth() { return static_cast<float>(std::max(1, CurrentDrawable.width)); }
float drawableHeight() { return static_cast<float>(std::max(1, CurrentDrawable.height)); }
float drawableSizeX() { return drawableWidth() - 0.01f; }
float drawableSizeY() { return drawableHeight() - 0.01f; }

void YYHardcopyAspect() {
    const int width = HardcopyState.HardcopyOption(HardcopyOptionCode::PictureWidth);
    const int height = HardcopyState.HardcopyOption(HardcopyOptionCode::PictureHeight);
    if (width <= 0 || height <= 0) return;
    const bool upright = GrState.area.rotation % 180 == 0;
    HardcopyState.PictureAspect = upright ? static_cast<float>(width) / static_cast<float>(height)
                                          : static_cast<float>(height) / static_cast<float>(width);
}

void YYRotatedScales() {
    const bool upright = GrState.area.rotation % 180 == 0;
    HardcopyState.RotatedScaleX = upright ? HardcopyState.DeviceScaleX : HardcopyState.DeviceScaleY;
    HardcopyState.RotatedScaleY = upright ? HardcopyState.DeviceScaleY : HardcopyState.DeviceScaleX;
}

// Under model 1 the entry is a palette index, clamped to the table; under any other model it is
// already the packed RGB value.
void YYColourToRGB(int entry, int& red, int& green, int& blue) {
    int rgb = entry;
    if (GrState.colours.model == 1) rgb = GrState.colours.palette[static_cast<std::size_t>(std::clamp(entry, 0, 255))];
    YYRGBSplit(rgb, &red, &green, &blue);
}

int hardcopyPaletteSlot(const GrColour& colour) {
    int slot = colour.slot;
    if (slot < 0 || slot > 255) YYGrColourIndex(colour.rgb, slot);
    return std::clamp(slot, 0, 255);
}

void YYColourChange(int& red, int& green, int& blue) {
    const int change = HardcopyState.HardcopyOption(HardcopyOptionCode::ColourChange);
    // With change 2, (5, 5, 5) becomes (250, 250, 250), but (5, 5, 12) stays.
    const bool extreme = (red < 10 && green < 10 && blue < 10) || (red > 245 && green > 245 && blue > 245);
    if (change == 1 || (change == 2 && extreme)) red = 255 - red, green = 255 - green, blue = 255 - blue;
}

// The mean comes before the colour change, so change 2 judges the mixture: black and white average
// to 127 and are not inverted.
void YYShapeFillColour(int& red, int& green, int& blue) {
    YYColourToRGB(ColourEntry(), red, green, blue);
    if (GrState.fill.style == 3) {
        int r2 = 0, g2 = 0, b2 = 0;
        YYColourToRGB(PreviousColourEntry(), r2, g2, b2);
        red = (red + r2) / 2, green = (green + g2) / 2, blue = (blue + b2) / 2;
    }
    YYColourChange(red, green, blue);
}

void resetHardcopyState() {
    HardcopyState = HardcopyStateType{};
    HardcopyDeviceType = 0;
    // A printer page's origin or a metafile's canvas would shift or catch the next output.
    resetDcDrawStates();
    setImageReadTarget(10, {});
    setImageReadTarget(11, {});
}
