#pragma once
// Printing: a print job turns pages drawn on a Surface into a document for a printer of the
// system (CUPS) or into a PDF file. Each page is a Surface a Canvas draws on, in the printer's
// device pixels, with the origin at the top-left corner of the paper.
#include <memory>
#include <string>
#include <vector>

#include "platform/drawing/surface.h"

namespace plat {

struct PrintSettings {
    std::string printer;            // a printer of the system; blank: the default printer
    std::string pdfFile;            // when given, the document goes into this file instead (whole or not at all)
    double paperWidthMm = 210.0;    // the paper, portrait
    double paperHeightMm = 297.0;
    bool landscape = false;
    int resolution = 300;           // device pixels per inch
    int copies = 1;
    std::string title = "Vellisont";
};

class PrintJob {
public:
    PrintJob();
    ~PrintJob();  // a job still open is ended
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Opens the document with its first page; false when the printer or file cannot be opened.
    bool begin(const PrintSettings& settings);
    bool isOpen() const;
    Surface& page();          // the page being drawn
    bool newPage();
    bool end();               // the document is complete (the file written)
    void abort();             // nothing is printed
    int pageCount() const;
    int resolution() const;   // device pixels per inch of the open document
    // Why the last begin or end failed, in the system's words with the file's name for a PDF
    // file ("/a/b.pdf: Permission denied"); empty when it did not fail or no reason is known.
    const std::string& failure() const;

private:
    struct Private;
    std::unique_ptr<Private> d_;
};

// The printers of the system; the default one first, blank when there is none.
std::string defaultPrinterName();
std::vector<std::string> printerNames();

}  // namespace plat
