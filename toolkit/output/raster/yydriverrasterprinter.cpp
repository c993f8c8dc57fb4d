/*
 * Draws each picture into one bit per dot and plane at the printer's own resolution, then dumps it
 * as printer data. The defaults, plane count and resolutions all come from RasterPrinterModel, so
 * a model has to be chosen before SetUp. BeginPicture finds a resolution whose raster fits in
 * memory; EndPicture sends the set-up, then the dump, which asks rasterPrinterDot for its dots. A
 * turned picture is drawn upright, and only that function exchanges the axes.
 */
#include "toolkit/output/raster/yydriverrasterprinter.h"

#include <algorithm>

#include "toolkit/base/currentroutinename.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/raster/yyrasterdump.h"
#include "toolkit/output/raster/yyrasterelement.h"
#include "toolkit/output/raster/yyrasterprintersetup.h"

namespace {

RasterStateType& R = RasterState;

int option(int code) { return HardcopyState.HardcopyOption(code); }
bool turned() { return option(HardcopyOptionCode::Orientation) != 0; }

void setUp() {
    using namespace HardcopyOptionCode;
    // A query, not a set-up: the device number 4 is returned in the count and nothing else
    // changes.
    if (ElementCount() == -999) {
        ElementCount() = 4;
        return;
    }
    HardcopyState.DriverFlags = DriverFlagBits::PrintCommand;
    YYRasterElement(GraphicsElementCode::SetUp);
    HardcopyOptionSet& o = HardcopyState.HardcopyOption;
    o(PictureWidth) = 576, o(PictureHeight) = 432;
    // Families below 6 start upright at the origin, the others turned and set in by 100 and 70.
    const bool dotMatrix = RasterPrinterModel.family < 6;
    o(PictureX) = dotMatrix ? 0 : 100, o(PictureY) = dotMatrix ? 0 : 70, o(Orientation) = dotMatrix ? 0 : 1;
    // The second resolution where the model has one, else the first; the lower bound of 1 keeps
    // the index valid for an empty list.
    HardcopyState.ResolutionIndex = o(PrintDensity) = std::max(1, std::min(rasterResolutionCount(), 2));
    o(DeviceOnOff) = 3;
    o(DumpOption) = std::min(rasterDumpOptionLimit(), 2);
    HardcopyState.Device.colours2 = 8;
    // One bit per plane: one plane gives 2 colours, three give 8.
    HardcopyState.Device.colours = RasterPrinterModel.planes > 31 ? 0 : 1 << RasterPrinterModel.planes;
    DeviceCapabilities.hardcopy = "00000111111111110010011011000";
    HardcopyState.DefaultOutputName = "dorvplot.prn";
    R.TransparentBackground = 0;
    HardcopyState.DriverKind = HardcopyDevice::RasterPrinter;
}

// The picture at the current resolution: its size in dots and the words for it.
bool sizeAt(int index) {
    const RasterPrinterModelType& m = RasterPrinterModel;
    const int kind = m.family;
    // The index counts from 1, so begin clamps it before the first call.
    R.ResolutionX = static_cast<float>(m.resolutions[static_cast<std::size_t>(index - 1)]);
    // For families below 5 the pitch follows from the pins: 8 pins at a line spacing of 24 give 8
    // * 216 / 24 = 72 dots per inch, doubled to 144 when the resolution across is above 100.
    if (kind > 5) R.ResolutionY = R.ResolutionX;
    else if (kind == 5) R.ResolutionY = 180;
    // A band of pins rows every line spacing (in 1/216 inch): a dot pitch that need not be whole.
    else R.ResolutionY = static_cast<float>(m.pins) * 216.0f / static_cast<float>(std::max(1, m.lineSpacing)) *
                         (R.ResolutionX > 100 ? 2.0f : 1.0f);
    const long long across = option(HardcopyOptionCode::PictureWidth), along = option(HardcopyOptionCode::PictureHeight);
    // Points to dots, 72 to the inch: 576 points at 180 dots per inch make 1440. When turned, the
    // picture's width runs down the page and so takes the vertical resolution.
    const double w = static_cast<double>(across) * (turned() ? R.ResolutionY : R.ResolutionX) / 72;
    const double h = static_cast<double>(along) * (turned() ? R.ResolutionX : R.ResolutionY) / 72;
    // A size past an int is past any raster we could hold: the allocation refuses it.
    const bool representable = w >= 1 && h >= 1 && w < 2e9 && h < 2e9;
    R.Width = representable ? static_cast<int>(w) : 1;
    R.Height = representable ? static_cast<int>(h) : 1;
    // The page's own width and height, which the printer set-up needs, are exchanged for a turned
    // picture.
    R.PrinterWidth = turned() ? R.Height : R.Width;
    R.PrinterHeight = turned() ? R.Width : R.Height;
    R.WordsPerRow = (static_cast<long long>(R.Width) + 31) / 32;
    R.WordsPerPlane = static_cast<long long>(R.Height) * R.WordsPerRow;
    R.TotalWords = R.PlaneCount * R.WordsPerPlane;
    // A size out of range is refused before any memory is asked for.
    return representable && rasterAllocate(R.TotalWords);
}

void begin() {
    if (ElementReply() >= 1) {
        const RasterPrinterModelType& m = RasterPrinterModel;
        // Colour change option 1 prints in a single plane even on a colour model.
        R.PlaneCount = option(HardcopyOptionCode::ColourChange) == 1 ? 1 : std::max(1, m.planes);
        R.PlaneLast = R.PlaneCount - 1;
        if (R.PlaneCount == 1) {
            R.Depth = 1;
            HardcopyState.Device.rgbDirect = 0;
            R.ClearWord = 0;
        } else {
            R.Depth = 3;
            R.ClearWord = m.scheme == 1 ? 0xFFFFFFFFu : 0u;
        }
        const int count = std::max(1, rasterResolutionCount());
        // A reference, so each step down is stored in HardcopyState at once.
        int& index = HardcopyState.ResolutionIndex;
        index = std::clamp(index, 1, count);
        // From the chosen resolution down to the lowest; a lower one that fits stays chosen.
        while (!sizeAt(index)) {
            if (index >= count) {
                YYErrorReport(ToolkitError::PageTooLargeForRaster, CurrentRoutineName.trimmed());
                // Even the last resolution did not fit; hardcopy goes off and the shared begin is
                // skipped.
                GraphicsState.hardcopy = 0;
                return;
            }
            ++index;
        }
        R.AllocatedWords = R.TotalWords;
    }
    YYRasterElement(GraphicsElementCode::BeginPicture);
    // Cleared only if hardcopy is still on after the shared begin.
    if (ElementReply() >= 1 && GraphicsState.hardcopy != 0) YYRasterElement(GraphicsElementCode::Clear);
}

void endPicture() {
    // The printer has to know the page size before the dots arrive. The raster is cleared only
    // after the dump has read it.
    YYRasterPrinterSetup(R.PrinterWidth, R.PrinterHeight);
    YYRasterDump(2, rasterPrinterDot);
    YYRasterElement(GraphicsElementCode::Clear);
}

}  // namespace

bool rasterPrinterDot(int x, int y) {
    // Raster rows count from the bottom and printer rows from the top, hence LastRow - y. Turned,
    // the picture's right edge lies along the top of the page and its top edge down the left side:
    // dot (0, 0) reads the last column of the last row.
    const int column = turned() ? R.LastColumn - y : x, row = turned() ? R.LastRow - x : R.LastRow - y;
    const std::uint32_t value = rasterPixel(column, row);
    const int pass = RasterPrinterState.currentPlane;
    // From family 7 on each pass prints its own plane's bit, with no separate black; a pass below
    // 0 reads plane 0.
    if (RasterPrinterModel.family >= 7) return value >> std::max(0, pass) & 1u;
    if (R.Depth == 1) return value != 0;
    // Three planes: black where all three are set, a colour pass where its own plane is.
    const bool black = (value & 7u) == 7u;
    // A negative pass is the black one. Value 7 prints there and stays blank in the colour passes,
    // so black is not built up from three inks; value 3 prints in passes 0 and 1.
    return pass < 0 ? black : !black && (value >> pass & 1u);
}

void YYDriverRasterPrinter(int element) {
    switch (element) {
        case GraphicsElementCode::SetUp: setUp(); break;
        case GraphicsElementCode::BeginPicture: begin(); break;
        case GraphicsElementCode::EndPicture: endPicture(); break;
        default: YYRasterElement(element); break;
    }
}
