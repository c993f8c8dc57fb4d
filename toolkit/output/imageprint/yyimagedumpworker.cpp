/*
 * Sends the capture area to the configured print device. For file devices dumpToFile captures the
 * pixels, publishes them in ImageDumpPixels, and lets the PostScript or raster writer fetch them
 * one by one through YYImagePixelRgb. For the printer, printOnPrinter opens a document, has the
 * transfer function fill it and ends it. ImageCaptureArea and CurrentRoutineName must be set
 * before YYImageDumpWorker is called, as the area and the error reports come from them.
 */
#include "toolkit/output/imageprint/yyimagedumpworker.h"

#include <string>
#include <vector>

#include "toolkit/base/currentroutinename.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/output/drivers/driverfiles.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/yyprinterdocument.h"
#include "toolkit/output/imageprint/yypostscriptimage.h"
#include "toolkit/output/raster/yydithertables.h"
#include "toolkit/output/raster/yyrasterdump.h"
#include "toolkit/output/raster/yyrasterprintersetup.h"

// The start values describe an empty rectangle, with right and bottom one less than left and top.
ImageCaptureAreaType ImageCaptureArea;
// Holds a view, not a copy: it is valid only while the pixel vector in dumpToFile lives.
CapturedImage ImageDumpPixels;

namespace {

// Blank text counts as absent here, unlike in YYImagePrinterDocument.
bool given(std::optional<std::string_view> text) { return text && IStringFirstNonBlank(*text) != 0; }

void reportHere(int number) { YYErrorReport(number, CurrentRoutineName.trimmed()); }

// The raster layout of the capture and its dither: one plane takes the colour-use option's mode
// and exchange, several planes the mode of the printer's colours.
void rasterLayout() {
    using namespace HardcopyOptionCode;
    const HardcopyOptionSet& o = HardcopyState.ImagePrintOption;
    // Comes before the plane count is read and the dither fields are set.
    YYRasterPrinterSetup(0, 0);
    RasterPrinterStateType& r = RasterPrinterState;
    if (r.planes == 1) {
        // The option packs two choices: its lowest bit selects the mode, the rest the exchange. A
        // value of 3 gives mode 2 and exchange 1; a value of 2 gives mode 1 and exchange 1.
        r.ditherMode = o(ColourUse) % 2 == 0 ? 1 : 2;
        r.exchange = o(ColourUse) / 2;
    } else {
        r.ditherMode = RasterPrinterModel.family <= 6 ? 3 : RasterPrinterModel.scheme == 2 ? 4 : 5;
        r.exchange = o(ColourChange) / 2;
    }
}

// Devices 2 and 4: the picture into the destination file, or into the scratch file of a print
// command that then runs on it.
void dumpToFile(const ImagePixelSource& source, std::optional<std::string_view> file,
                std::optional<std::string_view> title) {
    const ImageCaptureAreaType& a = ImageCaptureArea;
    const std::string destination(vl::trimmed(given(file) ? *file : ImagePrintName().view()));
    const bool command = isPrintCommand(destination);
    const bool raster = HardcopyState.ImagePrintDevice == HardcopyDevice::RasterPrinter;
    if (raster) rasterLayout();
    // A print command cannot be opened as a file, so its picture goes to the scratch file first.
    const std::string target = command ? StartupSettings.dumpScratch.trimmed() : destination;
    YYDriverFileOpenNamed(1, target);
    // Leaves before any pixels are published, so there is nothing to undo.
    if (HardcopyState.DriverError & 1) return;

    // The capture; a failed one prints white rows.
    std::vector<int> pixels(static_cast<std::size_t>(std::max(0, a.width)) * static_cast<std::size_t>(std::max(0, a.height)), 0xFFFFFF);
    int captureStatus = 0;
    source(pixels, a.left, a.top, a.width, a.height, captureStatus);
    // Filled again because a source that fails midway may have written some pixels already.
    if (captureStatus != 0) std::fill(pixels.begin(), pixels.end(), 0xFFFFFF);
    ImageDumpPixels = {pixels, a.width, a.height};
    if (raster) {
        // The tables are built before the dump and freed after it, since the dump runs between the
        // two calls.
        YYDitherTables();
        YYRasterDump(1, YYRasterImageDot);
        YYDitherTablesFree();
    } else {
        YYPostScriptImage(title);
    }
    // Dropped before the vector goes out of scope; from here YYImagePixelRgb answers white.
    ImageDumpPixels = {};
    YYDriverFileClose(1);

    // Failures were reported as they came; the command still runs on what was written.
    if (captureStatus != 0) reportHere(captureStatus);
    // Runs only after the file is closed, on the finished output.
    if (command) YYPrintCommandOnFile(destination, target);
}

// Once the document is open it is ended whatever the transfer returned. At most one failure is
// reported after that, and a failed transfer takes precedence over a failed write.
void printOnPrinter(const ImagePrinterTransfer& transfer, std::optional<std::string_view> file,
                    std::optional<std::string_view> title, std::string_view proposedPdf) {
    if (!YYImagePrinterDocument(file, title, proposedPdf)) return;
    const ImageCaptureAreaType& a = ImageCaptureArea;
    int status = 0;
    transfer(a.left, a.top, a.width, a.height, status);
    // The end writes the document: one that could not be written is a picture not printed.
    const bool written = YYPrinterEndDocument();
    if (status != 0) reportHere(ToolkitError::ImageTransferFailed);
    else if (!written) reportHere(ToolkitError::FileReadWriteFailed);
}

}  // namespace

// Also used by printPictureRedrawn. A true result obliges the caller to finish with
// YYPrinterEndDocument; after false there is no document to end and the error has been reported.
bool YYImagePrinterDocument(std::optional<std::string_view> file, std::optional<std::string_view> title,
                            std::string_view proposedPdf) {
    using namespace HardcopyOptionCode;
    const HardcopyOptionSet& o = HardcopyState.ImagePrintOption;
    if (!HardcopyState.ImagePrinterAvailable) {
        vl::setSystemErrorCode(0);
        reportHere(ToolkitError::FileOpenFailed);
        return false;
    }
    // A title or file given names the document or its file even when blank.
    const std::string document(title ? vl::trimmed(*title) : std::string_view("Dorvaskelle"));
    std::string output;
    // Unless printing to a file is switched on, the output name stays empty and the file argument
    // has no effect.
    if (o(PrintToFile) == 1) output = vl::trimmed(file ? *file : ImagePrintName().view());
    int status = 0;
    YYPrinterStartDocument(o(PictureWidth), o(PictureHeight), o(PictureX), o(PictureY), o(Orientation), o(Copies),
                           status, document, output, proposedPdf);
    if (status != 0) {
        vl::setSystemErrorCode(0);
        reportHere(ToolkitError::FileOpenFailed);
        return false;
    }
    return true;
}

// The source serves only the file devices and the transfer only the printer. Any other device
// value prints nothing and reports nothing.
void YYImageDumpWorker(const ImagePixelSource& source, const ImagePrinterTransfer& transfer,
                       std::optional<std::string_view> file, std::optional<std::string_view> title,
                       std::string_view proposedPdf) {
    switch (HardcopyState.ImagePrintDevice) {
        case HardcopyDevice::PostScript:
        case HardcopyDevice::RasterPrinter: dumpToFile(source, file, title); break;
        case HardcopyDevice::Printer: printOnPrinter(transfer, file, title, proposedPdf); break;
        default: break;
    }
}

// Positions outside the capture read as white instead of failing. With a width of 640, column 3 of
// row 2 is element 2 * 640 + 3 = 1283. A value of 0xFF8040 splits into red 64, green 128 and blue
// 255, red being the lowest byte.
void YYImagePixelRgb(int column, int row, int& red, int& green, int& blue) {
    const CapturedImage& c = ImageDumpPixels;
    const std::size_t at = static_cast<std::size_t>(row) * static_cast<std::size_t>(c.width) + static_cast<std::size_t>(column);
    const int value = column >= 0 && row >= 0 && column < c.width && at < c.pixels.size() ? c.pixels[at] : 0xFFFFFF;
    red = value & 255;
    green = (value >> 8) & 255;
    blue = (value >> 16) & 255;
}
