#include "tests/toolkit_output/outputfixture.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/drawing/printers.h"
#include "tests/harness/outsidereaders.h"
#include "tests/harness/toolkitstart.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/fixedtext.h"
#include "toolkit/core/commondialogs/pagesetup.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/graphicsbind.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/text/textstate.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/igrhardcopy.h"
#include "toolkit/output/drivers/yydriverrequest.h"
#include "toolkit/output/outputbind.h"

std::vector<std::string> Output::taken;

namespace {

template <int Device, int Flags, const char* Name>
void standIn(int element) {
    Output::taken.push_back(std::to_string(Device) + ":" + std::to_string(element));
    if (element != 1) return;
    // A count of -999 on element 1 is a query: the device number goes back in the same cell and
    // the hardcopy state stays untouched.
    if (ElementCount() == -999) {
        ElementCount() = Device;
        return;
    }
    DriverReset();
    HardcopyState.DriverKind = Device;
    HardcopyState.DriverFlags = Flags;
    HardcopyState.DefaultOutputName = Name;
}

// Named arrays, because a string literal cannot be a template argument.
constexpr char psName[] = "dorvplot.ps";
constexpr char svgName[] = "dorvplot.svg";

}  // namespace

void Output::SetUp() {
    // Comes before the start, since the steps after it store defaults in this state that a later
    // reset would wipe out.
    resetHardcopyState();
    harness::startToolkit();
    bindGraphicsLayer();
    bindOutputLayer();
    GrState = GrStateType{};
    TextState = TextStateType{};
    ElementCells = ElementCellsType{};
    taken.clear();
    WInfoError(1);
}

void Output::TearDown() {
    for (int device = 1; device <= 12; ++device) setHardcopyDriver(device, nullptr);
    resetHardcopyState();
    harness::stopToolkit();
    harness::GuiTest::TearDown();
}

void Output::standInDrivers() {
    setHardcopyDriver(HardcopyDevice::PostScript, standIn<2, 11, psName>);
    setHardcopyDriver(HardcopyDevice::Svg, standIn<3, 0, svgName>);
}

Output::Reported Output::reported() {
    Reported r;
    r.fileKind = WInfoError(5);
    r.number = WInfoError(1);
    r.fileCode = WInfoError(2);
    r.systemCode = WInfoError(3);
    return r;
}

std::vector<std::string> Output::fileLines(const std::string& name) {
    return harness::crlfLines(harness::fileBytes(name), harness::LastLine::Dropped);
}

std::string Output::pixel(const std::string& png, int x, int y) {
    const std::string cmd = "convert " + png + " -alpha off -crop 1x1+" + std::to_string(x) + "+" +
                            std::to_string(y) + " -depth 8 txt:- ";
    const std::string out = harness::commandOutput(cmd);
    // The converter's first line is a header that itself begins with '#', so the search starts
    // after the first newline. Without a match the whole output is returned, which puts the
    // converter's message into the failed comparison.
    const auto hash = out.find('#', out.find('\n'));
    return hash == std::string::npos ? out : out.substr(hash, 7);
}

bool Output::inkNear(const std::string& png, int x, int y) {
    const std::string cmd = "convert " + png + " -alpha off -crop 5x5+" + std::to_string(x - 2) + "+" +
                            std::to_string(y - 2) + " +repage -format '%[fx:minima.intensity]' info:";
    const std::string out = harness::commandOutput(cmd);
    char* end = nullptr;
    const double darkest = std::strtod(out.c_str(), &end);
    // If no number could be read, end stays at the start of the text and the answer is false, so a
    // failed conversion does not pass as ink.
    return end != out.c_str() && darkest < 0.5;
}

void Output::pictureDrawable(int width, int height) {
    CurrentDrawable.width = width, CurrentDrawable.height = height;
    // Just inside the edge: a width of 100 gives 99.99, which still truncates to the last unit,
    // 99.
    const float right = static_cast<float>(width) - 0.01f, top = static_cast<float>(height) - 0.01f;
    ClipWindow = ClipWindowType{0, 0, right, top, 0, 0, width - 1, height - 1, width, height};
    GrState.colours.model = 2;
    GrState.colours.current.rgb = 0;
}

void Output::colour(int rgb) {
    GrState.colours.current.rgb = rgb;
    YYDriverRequest(3);
}

void Output::line(float x1, float y1, float x2, float y2) {
    ElementX(1) = x1, ElementY(1) = y1, ElementX(2) = x2, ElementY(2) = y2;
    YYDriverRequest(2);
}

void Output::box(float x1, float y1, float x2, float y2) {
    ElementX(1) = x1, ElementY(1) = y1, ElementX(2) = x2, ElementY(2) = y2;
    YYDriverRequest(9);
}

void Output::standInPrinter(bool on) {
    if (!on) {
        plat::setPrinterMetricsSource(nullptr);
        PrinterDriverSettings = PrinterDriverSettingsType{};
        return;
    }
    // Only the stand-in answers: a routine that asks another printer learns nothing.
    plat::setPrinterMetricsSource([](const std::string& printer, plat::PrinterMetrics& m) {
        if (printer != plat::kPdfPrinterName) return false;
        // Letter at 600 dpi: 8.5 x 600 = 5100 and 11 x 600 = 6600.
        m = plat::PrinterMetrics{600, 600, 0, 0, 5100, 6600, 5100, 6600, 256};
        return true;
    });
    PrinterDriverSettings.device = plat::kPdfPrinterName;
}

void Output::beginPicture(const std::string& name) { IGrHardcopy(name); }

void Output::endPicture() { IGrHardcopy("S"); }
