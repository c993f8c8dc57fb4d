/*
 * Prints a picture through a single document held in file-wide state. YYPrinterStartDocument opens
 * the job and works out the target rectangle in printer pixels, a transfer stretches pixels onto
 * that rectangle, and YYPrinterEndDocument finishes the job and clears the state, so the calls
 * must come in that order. The reason for a failure is kept apart from the document and can still
 * be asked for after it is gone, until the next start. The remaining functions query the chosen
 * printer and need no open document.
 */
#include "toolkit/output/drivers/yyprinterdocument.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "platform/drawing/canvas.h"
#include "platform/drawing/printers.h"
#include "platform/drawing/surface.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/base/toolkiterror.h"
#include "toolkit/core/commondialogs/pagesetup.h"
#include "toolkit/core/commondialogs/yypdfprintfile.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"

namespace {

// The open document and where the picture lands on its page, in printer pixels.
struct PrinterDocument {
    // Null while no document is open; the rectangle below has a meaning only together with a job.
    std::unique_ptr<plat::PrintJob> job;
    int originX = 0, originY = 0, width = 0, height = 0;
};
PrinterDocument Document;
int DocumentError = 0;
std::string DocumentFailure;
// Takes the size of the source in its own pixels; the target comes from the open document, so the
// scale follows from the two. Returns false without drawing when there is no open job or the size
// is empty.
bool stretchOntoPage(const plat::Surface& source, int width, int height) {
    if (!Document.job || !Document.job->isOpen() || width <= 0 || height <= 0) return false;
    plat::Canvas page(Document.job->page());
    page.stretchBlit(source, {0, 0, width, height}, {Document.originX, Document.originY, Document.width, Document.height},
                     plat::StretchMode::Smooth);
    return true;
}

}  // namespace

// Fills in printer, paper, orientation, copies and resolution; the title and PDF file are left to
// the caller. A paper or resolution that cannot be learned leaves the default of PrintSettings in
// place.
std::optional<plat::PrintSettings> YYPrinterDeviceContext(int orientation, int copies) {
    const std::string printer = YYChosenPrinter();
    if (printer.empty()) return std::nullopt;
    plat::PrintSettings s;
    s.printer = printer;
    // The page set-up's paper number is used only if the set-up was made for this same printer,
    // since it is looked up by printer name.
    const plat::PaperSize paper = PrinterDriverSettings.device == printer && PrinterDriverSettings.paperSize > 0
                                      ? plat::paperOfNumber(printer, PrinterDriverSettings.paperSize)
                                      : plat::defaultPaper(printer);
    if (paper.width > 0 && paper.height > 0) {
        // Paper sizes come in tenths of a millimetre: 2100 becomes 210.0 mm.
        s.paperWidthMm = paper.width / 10.0;
        s.paperHeightMm = paper.height / 10.0;
    }
    s.landscape = orientation == 1;
    s.copies = std::max(1, copies);
    plat::PrinterMetrics m;
    if (plat::printerMetrics(printer, m) && m.dpiX > 0) s.resolution = m.dpiX;
    return s;
}

void YYPrinterStartDocument(int width, int height, int xOffset, int yOffset, int orientation, int copies, int& status,
                            std::string_view documentName, std::string_view outputName, std::string_view proposedFile) {
    // Status and DocumentError are set to the failure of the step about to be tried, so each early
    // return already leaves the right reason. A step added here needs its own code set before it.
    status = ToolkitError::FileOpenFailed;
    // Drops a document still held from before, so a failed start leaves none open.
    Document = {};
    DocumentError = ENODEV;
    DocumentFailure.clear();
    std::optional<plat::PrintSettings> s = YYPrinterDeviceContext(orientation, copies);
    if (!s) return;
    s->title = std::string(vl::platformText(documentName));
    DocumentError = ECANCELED;
    // A given output name is taken without asking; otherwise YYPdfPrintFile settles the file, and
    // its false ends the start as cancelled.
    if (IStringFirstNonBlank(outputName) != 0) s->pdfFile = std::string(vl::platformText(outputName));
    else if (!YYPdfPrintFile(s->printer, proposedFile, s->pdfFile)) return;
    DocumentError = EIO;
    auto job = std::make_unique<plat::PrintJob>();
    if (!job->begin(*s)) {
        // The reason must be fetched here, because the job is destroyed on return.
        DocumentFailure = job->failure();
        return;
    }
    DocumentError = 0;
    // The page's origin is the paper corner: the picture lands at the offsets, at its size.
    const int dpi = job->resolution();
    // Points are 72 to the inch: at 600 dpi an offset of 36 gives 300 pixels. Multiplying before
    // dividing keeps the fraction until the end, where it is cut off.
    Document.originX = xOffset * dpi / 72;
    Document.originY = yOffset * dpi / 72;
    Document.width = width * dpi / 72;
    Document.height = height * dpi / 72;
    // The job is handed over only after it has begun and its resolution has been read; the local
    // pointer is empty from here on.
    Document.job = std::move(job);
    status = 0;
}

int YYPrinterDocumentError() { return DocumentError; }

const std::string& YYPrinterDocumentFailure() { return DocumentFailure; }

plat::Surface* YYPrinterDocumentPage() {
    return Document.job && Document.job->isOpen() ? &Document.job->page() : nullptr;
}

int YYPrinterDocumentResolution() { return Document.job ? Document.job->resolution() : 0; }

bool YYPrinterDocumentNewPage() { return Document.job && Document.job->newPage(); }

int YYPrinterColours() {
    plat::PrinterMetrics m;
    return plat::printerMetrics(YYChosenPrinter(), m) ? m.colours : 2;
}

// Reads the rectangle from the current drawable and passes it to YYPrinterPixelTransfer, which
// sets the final status. Without a drawable, or when reading fails, the failure status set first
// stands.
void YYPrinterImageTransfer(int left, int top, int width, int height, int& status) {
    status = ToolkitError::ImageTransferFailed;
    if (!CurrentDrawable.context || width <= 0 || height <= 0) return;
    std::vector<int> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (!CurrentDrawable.context->readPixels({left, top, width, height}, pixels)) return;
    YYPrinterPixelTransfer(pixels, width, height, status);
}

void YYPrinterPixelTransfer(std::span<const int> pixels, int width, int height, int& status) {
    status = ToolkitError::ImageTransferFailed;
    // The product is formed in size_t, so that large sizes do not overflow int. Pixels beyond
    // width times height are ignored.
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return;
    // Works on a copy because the caller's pixels are read-only and the fourth byte has to be
    // cleared.
    std::vector<int> rgb(pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(width) * height);
    for (int& p : rgb) p &= 0xFFFFFF;  // the fourth byte is not a colour
    plat::Surface bitmap(width, height);
    if (!bitmap.writePixels({0, 0, width, height}, rgb)) return;
    if (stretchOntoPage(bitmap, width, height)) status = 0;
}

// Ending with no document open counts as success.
bool YYPrinterEndDocument() {
    const bool ended = !Document.job || Document.job->end();
    // Must come before the reset below, which destroys the job that knows the reason.
    if (!ended) DocumentFailure = Document.job->failure();
    Document = {};
    return ended;
}

// The results are zeroed first and filled only after the last check, so an error leaves all three
// at 0.
void YYPrinterPageSize(int requery, int& shortSide, int& longSide, int& colours, int& error) {
    shortSide = longSide = colours = 0;
    error = 0;
    if (requery == 1 || HardcopyDefaults.printerName.empty()) {
        const std::string found = plat::defaultPrintTarget();
        if (found.empty()) {
            error = ENODEV;
        } else {
            // The name found is the hardcopy device name the option dialogs show for the system
            // printer; a page set-up made for the printer before is forgotten.
            HardcopyDefaults.printerName = found;
            PrinterDriverSettings = PrinterDriverSettingsType{};
        }
    }
    // Asked after the look-up above, so that a default printer just found can be taken into
    // account.
    const std::string printer = YYChosenPrinter();
    if (printer.empty()) {
        if (error == 0) error = ENODEV;
        return;
    }
    const plat::PaperSize paper = PrinterDriverSettings.device == printer && PrinterDriverSettings.paperSize > 0
                                      ? plat::paperOfNumber(printer, PrinterDriverSettings.paperSize)
                                      : plat::defaultPaper(printer);
    if (paper.width <= 0 || paper.height <= 0) {
        error = ENODEV;
        return;
    }
    // Tenths of a millimetre to points, rounded.
    const int a = static_cast<int>(paper.width * 72.0 / 254.0 + 0.5), b = static_cast<int>(paper.height * 72.0 / 254.0 + 0.5);
    // A printer that tells nothing about itself cannot be printed on.
    plat::PrinterMetrics m;
    if (!plat::printerMetrics(printer, m)) {
        error = ENODEV;
        return;
    }
    // The sides are ordered by length, whichever way the paper is described: A4, 2100 by 2970
    // tenths, gives 595 and 842 points.
    shortSide = std::min(a, b);
    longSide = std::max(a, b);
    colours = m.colours;
}

// The three outputs are left untouched when the answer is false.
bool YYPrinterReference(int& dpi, int& width, int& height) {
    const std::string printer = YYChosenPrinter();
    plat::PrinterMetrics m;
    if (printer.empty() || !plat::printerMetrics(printer, m) || m.dpiX <= 0) return false;
    dpi = m.dpiX;
    width = m.physicalWidth;
    height = m.physicalHeight;
    return true;
}
