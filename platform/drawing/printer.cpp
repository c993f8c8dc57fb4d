/*
 * Runs a print job as a QPainter open on a QPrinter and lends that painter to a page Surface while
 * the job lasts. An active painter is what makes the job open: begin starts it, and end or abort
 * stops it. PDF output goes to a partial file first; end renames it to the final name on success,
 * and abort deletes it.
 */
#include "platform/drawing/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/qt/qtsurface.h"
#include "platform/qt/qttext.h"

namespace plat {

struct PrintJob::Private {
    std::unique_ptr<QPrinter> printer;
    std::string file, partial;  // a PDF file, written beside it under another name until complete
    std::string failure;
    // Declared after the printer, hence destroyed before it: a painter must not outlive its
    // device.
    QPainter painter;
    Surface page{1, 1};
    int pages = 0;
};

PrintJob::PrintJob() : d_(std::make_unique<Private>()) {}

// A job still open is finished, not dropped, so its PDF file takes the final name; call abort
// first to discard it.
PrintJob::~PrintJob() {
    if (isOpen()) end();
}

// False with an empty failure text when a job is already open or the printer refuses; a PDF path
// that cannot be opened leaves the system's reason.
bool PrintJob::begin(const PrintSettings& s) {
    d_->failure.clear();
    if (isOpen()) return false;
    d_->file = s.pdfFile;
    d_->partial = s.pdfFile.empty() ? std::string() : s.pdfFile + ".partial";
    if (!s.pdfFile.empty()) {
        // The printer says only that it failed: the file is tried first for the system's reason.
        const int fd = ::open(d_->partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0) {
            d_->failure = s.pdfFile + ": " + std::strerror(errno);
            return false;
        }
        ::close(fd);
    }
    d_->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrinter& p = *d_->printer;
    if (!s.pdfFile.empty()) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(d_->partial));
    } else if (!s.printer.empty()) {
        p.setPrinterName(QString::fromStdString(s.printer));
    }
    p.setResolution(s.resolution > 0 ? s.resolution : 300);
    p.setCopyCount(std::max(1, s.copies));
    p.setDocName(qtText(s.title));
    p.setFullPage(true);
    p.setPageSize(QPageSize(QSizeF(s.paperWidthMm, s.paperHeightMm), QPageSize::Millimeter));
    p.setPageOrientation(s.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    p.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    if (!p.isValid() || !d_->painter.begin(&p)) {
        d_->printer.reset();
        std::error_code e;
        if (!d_->partial.empty()) std::filesystem::remove(d_->partial, e);
        return false;
    }
    Surface::Private& page = d_->page.priv();
    page.pagePainter = &d_->painter;
    // The whole paper in device pixels, after orientation: 210 x 297 mm at 300 dpi is about 2480 x
    // 3508, and landscape swaps the two.
    const QRect r = p.pageLayout().fullRectPixels(p.resolution());
    page.pageWidth = r.width();
    page.pageHeight = r.height();
    d_->pages = 1;
    return true;
}

bool PrintJob::isOpen() const { return d_->painter.isActive(); }

Surface& PrintJob::page() { return d_->page; }

bool PrintJob::newPage() {
    if (!isOpen() || !d_->printer->newPage()) return false;
    ++d_->pages;
    return true;
}

// Ends the document; a PDF file replaces the named one only when complete.
bool PrintJob::end() {
    if (!isOpen()) return false;
    // The surface lets go of the painter before it ends, and the painter ends before its printer
    // is destroyed.
    d_->page.priv().pagePainter = nullptr;
    bool ok = d_->painter.end();
    d_->printer.reset();
    if (!d_->partial.empty()) {
        std::error_code e;
        if (ok) std::filesystem::rename(d_->partial, d_->file, e);
        if (ok && e) d_->failure = d_->file + ": " + e.message();
        else if (!ok) d_->failure = d_->file + ": the document could not be written whole";
        if (!ok || e) std::filesystem::remove(d_->partial, e);
        // The remove above overwrites e, so a failed rename is recognised by the text it left in
        // failure.
        ok = ok && d_->failure.empty();
    }
    return ok;
}

void PrintJob::abort() {
    if (!isOpen()) return;
    d_->printer->abort();
    d_->page.priv().pagePainter = nullptr;
    d_->painter.end();
    d_->printer.reset();
    std::error_code e;
    if (!d_->partial.empty()) std::filesystem::remove(d_->partial, e);
}

// Keeps its value after end or abort, until the next successful begin sets it to 1.
int PrintJob::pageCount() const { return d_->pages; }

const std::string& PrintJob::failure() const { return d_->failure; }

int PrintJob::resolution() const { return isOpen() ? d_->printer->resolution() : 0; }

std::string defaultPrinterName() { return QPrinterInfo::defaultPrinterName().toStdString(); }

// The default printer comes first and is skipped in the list that follows, so it is not repeated.
std::vector<std::string> printerNames() {
    std::vector<std::string> names;
    const QString first = QPrinterInfo::defaultPrinterName();
    if (!first.isEmpty()) names.push_back(first.toStdString());
    for (const QString& n : QPrinterInfo::availablePrinterNames())
        if (n != first) names.push_back(n.toStdString());
    return names;
}

}  // namespace plat
