#include "platform/drawing/printers.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace plat {

const char* const kPdfPrinterName = "PDF file";

namespace {

std::function<bool(const std::string&, PrinterMetrics&)> metricsSource;
std::function<std::vector<PaperSize>(const std::string&)> papersSource;

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Rounds to tenths of a millimetre, so A4 at 210 x 297 mm becomes 2100 x 2970. The name is cut to
// 63 characters before it is turned into UTF-8, so the cut cannot split an encoded letter's bytes.
PaperSize paperOf(const QPageSize& size) {
    const QSizeF mm = size.size(QPageSize::Millimeter);
    PaperSize p;
    p.name = size.name().left(63).toStdString();
    p.number = size.windowsId() > 0 ? size.windowsId() : 256;
    p.width = qRound(mm.width() * 10);
    p.height = qRound(mm.height() * 10);
    return p;
}

// The PDF printer's papers: every size Qt knows a Windows code for, in Qt's order.
std::vector<PaperSize> pdfPapers() {
    std::vector<PaperSize> papers;
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const QPageSize size(static_cast<QPageSize::PageSizeId>(id));
        if (size.isValid() && size.windowsId() > 0) papers.push_back(paperOf(size));
    }
    return papers;
}

}  // namespace

std::string defaultPrintTarget() {
    if (const QString d = QPrinterInfo::defaultPrinterName(); !d.isEmpty()) return d.toStdString();
    const QStringList all = QPrinterInfo::availablePrinterNames();
    return all.isEmpty() ? std::string(kPdfPrinterName) : all.first().toStdString();
}

bool isPdfPrinter(const std::string& name) { return QPrinterInfo::printerInfo(qs(name)).isNull(); }

std::vector<PaperSize> printerPapers(const std::string& printer) {
    if (papersSource) return papersSource(printer);
    if (isPdfPrinter(printer)) return pdfPapers();
    std::vector<PaperSize> papers;
    for (const QPageSize& s : QPrinterInfo::printerInfo(qs(printer)).supportedPageSizes()) papers.push_back(paperOf(s));
    return papers;
}

PaperSize defaultPaper(const std::string& printer) {
    if (isPdfPrinter(printer)) return paperOf(QPageSize(QPageSize::A4));
    const QPageSize d = QPrinterInfo::printerInfo(qs(printer)).defaultPageSize();
    return paperOf(d.isValid() ? d : QPageSize(QPageSize::A4));
}

// Sizes without a Windows code share the number 256, so asking for 256 gives the first such size
// in the printer's list.
PaperSize paperOfNumber(const std::string& printer, int number) {
    for (const PaperSize& p : printerPapers(printer))
        if (p.number == number) return p;
    return defaultPaper(printer);
}

bool printerMetrics(const std::string& printer, PrinterMetrics& m) {
    if (metricsSource) return metricsSource(printer, m);
    QPrinter p(QPrinter::HighResolution);
    if (isPdfPrinter(printer)) {
        p.setOutputFormat(QPrinter::PdfFormat);
    } else {
        p.setPrinterName(qs(printer));
        // Returns before m is touched, so the caller's values stay as they were.
        if (!p.isValid()) return false;
    }
    p.setPageSize(QPageSize(QPageSize::A4));
    if (!isPdfPrinter(printer)) p.setPageSize(QPrinterInfo::printerInfo(qs(printer)).defaultPageSize());
    p.setPageOrientation(QPageLayout::Portrait);
    QPageLayout layout = p.pageLayout();
    // The layout is a copy: changing its units leaves the printer alone and makes the margins and
    // the full page below come out in millimetres.
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF least = layout.minimumMargins();  // the unprintable edges
    const QRectF full = layout.fullRect();
    m.dpiX = p.resolution();
    m.dpiY = p.resolution();
    // Millimetres to device pixels, 25.4 to the inch: at 300 dpi a width of 210 mm gives 2480.3,
    // rounded to 2480.
    auto pixels = [&](double mm) { return qRound(mm * p.resolution() / 25.4); };
    m.offsetX = pixels(least.left());
    m.offsetY = pixels(least.top());
    m.physicalWidth = pixels(full.width());
    m.physicalHeight = pixels(full.height());
    // Subtracts margins already rounded to pixels, so offset, printable part and far margin add up
    // exactly to the physical width: 5 mm margins at 300 dpi are 59 pixels each, leaving 2480 - 59
    // - 59 = 2362.
    m.printableWidth = m.physicalWidth - m.offsetX - pixels(least.right());
    m.printableHeight = m.physicalHeight - m.offsetY - pixels(least.bottom());
    m.colours = p.colorMode() == QPrinter::Color ? 16777216 : 2;
    return true;
}

void setPrinterMetricsSource(std::function<bool(const std::string&, PrinterMetrics&)> source) {
    metricsSource = std::move(source);
}

void setPrinterPapersSource(std::function<std::vector<PaperSize>(const std::string& printer)> source) {
    papersSource = std::move(source);
}

}  // namespace plat
