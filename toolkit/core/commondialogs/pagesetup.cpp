#include "toolkit/core/commondialogs/pagesetup.h"

#include <cmath>
#include <utility>

#include "platform/dialogs/answers.h"
#include "platform/drawing/printers.h"
#include "resources/resources.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/commondialogs/commondialogplace.h"
#include "toolkit/core/commondialogs/modaldiscipline.h"
#include "toolkit/core/neighbours.h"

PageSetupRecord* CurrentPageSetup = nullptr;
PrinterDriverSettingsType PrinterDriverSettings;

const std::string& YYChosenPrinter() {
    return PrinterDriverSettings.device.empty() ? HardcopyDefaults.printerName : PrinterDriverSettings.device;
}

namespace {

// The output layer's Page Setup dialog (its pagesetupids.h, out of this layer's reach): shown
// when the resources carry it and the output layer is bound.
constexpr int kPageSetupDialog = 32010;

// Thousandths of an inch and hundredths of a millimetre.
int toHundredthsMm(int value, bool inches) { return inches ? static_cast<int>(std::lround(value * 2.54)) : value; }
int fromHundredthsMm(int value, bool inches) { return inches ? static_cast<int>(std::lround(value / 2.54)) : value; }

// The record the printer choice works on while no page set-up is shown: the default printer at
// first, then the printer chosen last.
PageSetupRecord& choiceRecord() {
    static PageSetupRecord r = [] {
        PageSetupRecord d;
        d.names.device = plat::defaultPrintTarget();
        d.deviceMode.paperSize = plat::defaultPaper(d.names.device).number;
        return d;
    }();
    return r;
}

// The default printer's settings in the record's units, as the system's page set-up gives them
// without showing itself: its paper, margins of an inch (25 mm).
void defaults(PageSetupRecord& r, const plat::PaperSize& paper) {
    r.paperWidth = fromHundredthsMm(paper.width * 10, r.inches);
    r.paperHeight = fromHundredthsMm(paper.height * 10, r.inches);
    const int margin = r.inches ? 1000 : 2500;
    r.left = r.top = r.right = r.bottom = margin;
}

// One page-setup record for the whole run, and the printer of the last confirmed set-up apart
// from it: a cancelled set-up leaves the printer held.
struct ImagePageSetupState {
    PageSetupRecord record;
    DeviceMode heldMode;
    DeviceNames heldNames;
    bool held = false;
    bool lastInches = true;  // the units of the last call
};
ImagePageSetupState& imageState() {
    static ImagePageSetupState s;
    return s;
}

// The system page set-up for the record, under the modal discipline.
int systemPageSetup(PageSetupRecord& record) {
    plat::PageSetupRequest r;
    r.printer = record.names.device;
    r.paperWidth = toHundredthsMm(record.paperWidth, record.inches);
    r.paperHeight = toHundredthsMm(record.paperHeight, record.inches);
    r.left = toHundredthsMm(record.left, record.inches);
    r.top = toHundredthsMm(record.top, record.inches);
    r.right = toHundredthsMm(record.right, record.inches);
    r.bottom = toHundredthsMm(record.bottom, record.inches);
    r.orientation = record.deviceMode.orientation - 1;
    r.copies = record.deviceMode.copies;
    plat::PageSetupAnswer a;
    plat::Widget* activeDialog = DialogTable.activeModeless;
    runModal([&] { a = plat::answers().setUpPage(r); });
    DialogTable.activeModeless = activeDialog;
    if (!a.confirmed) return 0;
    record.paperWidth = fromHundredthsMm(a.paperWidth, record.inches);
    record.paperHeight = fromHundredthsMm(a.paperHeight, record.inches);
    record.left = fromHundredthsMm(a.left, record.inches);
    record.top = fromHundredthsMm(a.top, record.inches);
    record.right = fromHundredthsMm(a.right, record.inches);
    record.bottom = fromHundredthsMm(a.bottom, record.inches);
    if (!a.printer.empty()) record.names.device = a.printer;
    DeviceMode& d = record.deviceMode;
    d.orientation = a.orientation + 1;
    d.copies = a.copies;
    // The paper's code among the printer's sizes, the size itself for one without a code.
    const int shortSide = std::min(a.paperWidth, a.paperHeight) / 10, longSide = std::max(a.paperWidth, a.paperHeight) / 10;
    d.paperSize = 256;
    for (const plat::PaperSize& p : plat::printerPapers(record.names.device))
        if (std::abs(p.width - shortSide) <= 1 && std::abs(p.height - longSide) <= 1) {
            d.paperSize = p.number;  // the first of equal sizes (A4, not A4 Small)
            break;
        }
    d.paperWidth = d.paperSize == 256 ? shortSide : 0;
    d.paperLength = d.paperSize == 256 ? longSide : 0;
    d.fields |= FieldOrientation | FieldCopies | FieldPaperSize;
    return 1;
}

}  // namespace

void YYPageSetupDefault(PageSetupRecord& record) {
    record.names.device = plat::defaultPrintTarget();
    const plat::PaperSize paper = plat::defaultPaper(record.names.device);
    record.deviceMode.paperSize = paper.number;
    defaults(record, paper);
}

int YYPageSetupCommon(PageSetupRecord& record) {
    if (!res::findDialog(kPageSetupDialog) || !outputHooks().pageSetupDialog) return systemPageSetup(record);
    PageSetupRecord* previous = std::exchange(CurrentPageSetup, &record);
    int w = record.paperWidth, h = record.paperHeight;
    int l = record.left, t = record.top, r = record.right, b = record.bottom;
    int orientation = record.deviceMode.orientation - 1, copies = record.deviceMode.copies, answer = 0;
    std::string printer = record.names.device;
    outputHooks().pageSetupDialog(w, h, l, t, r, b, orientation, copies, record.inches ? 0 : 2, answer, printer);
    CurrentPageSetup = previous;
    if (answer != 1) return 0;
    record.paperWidth = w;
    record.paperHeight = h;
    record.left = l;
    record.top = t;
    record.right = r;
    record.bottom = b;
    record.names.device = printer;
    record.deviceMode.orientation = orientation + 1;
    record.deviceMode.copies = copies;
    record.deviceMode.fields |= FieldOrientation | FieldCopies;
    return 1;
}

void YYPageSetupImageReset() { imageState() = ImagePageSetupState{}; }

void YYPageSetupImage(int& left, int& top, int& right, int& bottom, int& paperWidth, int& paperHeight,
                      int& orientation, int& copies, int unitCode, int& colours, int& answer) {
    ImagePageSetupState& s = imageState();
    const bool inches = unitCode < 2;
    PageSetupRecord& record = s.record;
    record.inches = inches;
    if (!s.held) {
        record = PageSetupRecord{};
        record.inches = inches;
        YYPageSetupDefault(record);
    } else {
        record.deviceMode = s.heldMode;
        record.names = s.heldNames;
        // Called in other units than last time: the paper and margins are the system's defaults again.
        if (inches != s.lastInches) defaults(record, plat::defaultPaper(plat::defaultPrintTarget()));
    }
    s.lastInches = inches;
    DeviceMode& d = record.deviceMode;
    d.fields |= FieldOrientation | FieldCopies;
    if ((orientation == 0) != (record.paperWidth <= record.paperHeight)) std::swap(record.paperWidth, record.paperHeight);
    d.orientation = orientation + 1;
    d.copies = copies;
    record.left = left;
    record.top = top;
    record.right = right;
    record.bottom = bottom;
    record.askMargins = true;
    if (!YYPageSetupCommon(record)) {
        answer = 2;
        return;
    }
    s.heldMode = d;
    s.heldNames = record.names;
    s.held = true;
    left = record.left;
    top = record.top;
    right = record.right;
    bottom = record.bottom;
    paperWidth = record.paperWidth;
    paperHeight = record.paperHeight;
    orientation = d.orientation - 1;
    copies = d.copies;
    PrinterDriverSettings = PrinterDriverSettingsType{record.names.device, d.paperSize, d.paperLength, d.paperWidth,
                                                      d.scale, d.source, d.printQuality, d.colour, d.duplex,
                                                      d.yResolution, d.trueTypeOption, d.collate, d.mediaType,
                                                      d.ditherType};
    if (plat::PrinterMetrics m; plat::printerMetrics(record.names.device, m)) colours = m.colours;
    answer = 1;
}

void YYPrintDialog(int& orientation, int& copies, int& answer, std::span<char> deviceName) {
    PageSetupRecord& record = currentPrinterRecord();
    plat::PrintRequest r;
    r.printer = record.names.device;
    r.orientation = orientation;
    r.copies = copies;
    record.deviceMode.fields |= FieldOrientation | FieldCopies;
    record.deviceMode.orientation = orientation + 1;
    record.deviceMode.copies = copies;
    plat::PrintAnswer a;
    runPlacedModal([&] { a = plat::answers().choosePrinter(r); });
    if (!a.confirmed) {
        answer = 2;
        return;
    }
    if (!a.printer.empty() && a.printer != record.names.device) {
        record.names.device = a.printer;
        record.deviceMode.paperSize = plat::defaultPaper(a.printer).number;
    }
    record.deviceMode.orientation = a.orientation + 1;
    record.deviceMode.copies = a.copies;
    orientation = a.orientation;
    copies = a.copies;
    vl::padCopy(record.names.device, deviceName);
    answer = 1;
}

PageSetupRecord& currentPrinterRecord() { return CurrentPageSetup ? *CurrentPageSetup : choiceRecord(); }
