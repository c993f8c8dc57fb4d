#pragma once
// The printers the toolkit can print on and what they tell about themselves. Printers are the
// CUPS printers; when there is none, a PDF printer stands in (printing asks for the file name),
// and a printer named by a path ending in ".pdf" prints into that file.
#include <functional>
#include <string>
#include <vector>

namespace plat {

// The name of the PDF printer that stands in when CUPS has none.
extern const char* const kPdfPrinterName;

// Where printing goes unless the user chooses: the default CUPS printer, else the first one,
// else the PDF printer.
std::string defaultPrintTarget();
// Not a CUPS printer: the PDF printer, a path ending in ".pdf", or a name CUPS does not know.
bool isPdfPrinter(const std::string& name);

// A paper size: its name, the Windows paper code Qt knows for it (256 for a size without one)
// and its portrait size in tenths of a millimetre.
struct PaperSize {
    std::string name;
    int number = 0;
    int width = 0, height = 0;
};
std::vector<PaperSize> printerPapers(const std::string& printer);
PaperSize defaultPaper(const std::string& printer);
// The paper of a Windows paper code among the printer's (the default paper when it has none).
PaperSize paperOfNumber(const std::string& printer, int number);

// What a printer tells about a page of its default paper in portrait: resolution, the
// unprintable offset at the top left, the whole page and its printable part, in printer pixels;
// and its number of colours.
struct PrinterMetrics {
    int dpiX = 0, dpiY = 0;
    int offsetX = 0, offsetY = 0;
    int physicalWidth = 0, physicalHeight = 0;
    int printableWidth = 0, printableHeight = 0;
    int colours = 0;
};
// False when nothing can be learned about the printer.
bool printerMetrics(const std::string& printer, PrinterMetrics& m);
// Tests put a stand-in device in place of the printers (nullptr: the real ones again).
void setPrinterMetricsSource(std::function<bool(const std::string& printer, PrinterMetrics& m)> source);
// Tests put a stand-in list of papers in place of every printer's (nullptr: the real ones again).
void setPrinterPapersSource(std::function<std::vector<PaperSize>(const std::string& printer)> source);

}  // namespace plat
