/*
 * Resets the image print state to the start values of one device. All options are cleared first,
 * then come the paper, the device's own layout, the common options and finally YYPageMargins,
 * which works on the values set before it. HardcopyDefaults, StartupSettings and
 * RasterPrinterModel supply the input, so they must be filled beforehand.
 */
#include "toolkit/output/imageprint/yyimageprintdefaults.h"

#include <algorithm>

#include "toolkit/core/neighbours.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/pagesetup/papertable.h"
#include "toolkit/output/pagesetup/yypagemargins.h"

void YYImagePrintDefaults(int device) {
    using namespace HardcopyOptionCode;
    HardcopyStateType& s = HardcopyState;
    HardcopyOptionSet& o = s.ImagePrintOption;
    // Options not set further down, such as printing to a file, therefore start at 0.
    for (int code = 1; code <= 41; ++code) o(code) = 0;
    s.ImagePrintDevice =
        device == HardcopyDevice::PostScript || device == HardcopyDevice::RasterPrinter ? device : HardcopyDevice::Printer;
    s.ImagePrinterAvailable = HardcopyDefaults.printerAvailable;
    s.PrinterShortSide = HardcopyDefaults.pageShortSide;
    s.PrinterLongSide = HardcopyDefaults.pageLongSide;
    const int localePaper = StartupSettings.paperSizeCode;
    // A locale paper code outside 1 to 22 falls back to 5. This precedes the switch because the
    // printer case may replace the paper size with the printer's own.
    YYHardcopyPaper(2, localePaper >= 1 && localePaper <= 22 ? localePaper : 5);

    // Margins are in points, 72 to the inch.
    auto margins = [&](int left, int top, int right, int bottom) {
        o(MarginLeft) = left, o(MarginTop) = top, o(MarginRight) = right, o(MarginBottom) = bottom;
    };
    switch (s.ImagePrintDevice) {
        case 2:
            margins(43, 28, 43, 27);
            o(Orientation) = 1;
            o(EpsOutput) = 0;
            ImagePrintName() = "dorvdump.ps";
            s.ImagePrintFlags = 11;
            break;
        case 4: {
            // Raster models of family 6 and above start in landscape with the picture moved in
            // from the page corner; lower families start upright at 0, 0.
            const bool pagePrinter = RasterPrinterModel.family > 5;
            // 576 by 432 points is 8 by 6 inches.
            o(PictureWidth) = 576;
            o(PictureHeight) = 432;
            o(PictureX) = pagePrinter ? 100 : 0;
            o(PictureY) = pagePrinter ? 70 : 0;
            o(Orientation) = pagePrinter ? 1 : 0;
            ImagePrintName() = "dorvdump.prn";
            s.ImagePrintFlags = 8;
            break;
        }
        default:
            // The printer's page; without a printer the locale's paper keeps the picture sound.
            if (s.PrinterShortSide > 0 && s.PrinterLongSide > 0) {
                s.ImagePaperWidth = s.PrinterShortSide;
                s.ImagePaperHeight = s.PrinterLongSide;
            }
            o(Orientation) = 1;
            margins(72, 72, 72, 72);
            ImagePrintName() = HardcopyDefaults.dumpFileName;
            s.ImagePrintFlags = 5;
            break;
    }
    o(Copies) = 1;
    o(ColourUse) = 1;
    o(DeviceOnOff) = 3;
    o(DumpOption) = std::min(RasterPrinterModel.rasterMode, 2);
    // The raster case above fixes the picture's size and position, while the other two fix
    // margins; the mode differs accordingly.
    s.ImageMarginMode = s.ImagePrintDevice == HardcopyDevice::RasterPrinter ? 1 : 2;
    YYPageMargins(o, s.ImagePaperWidth, s.ImagePaperHeight, s.ImageMarginMode, s.ImagePrintFlags);
}
