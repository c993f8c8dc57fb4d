// WInfoDeviceName (optiondialogs.h): the names of the devices and printers the option dialogs offer.
#include <algorithm>
#include <span>
#include <string>

#include "toolkit/base/errorreport.h"
#include "toolkit/core/commondialogs/textprintslots.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/grid/window/gridprintsettings.h"
#include "toolkit/output/pagesetup/optiondialogs.h"

namespace {
// The name the last query of a printer left (kinds 4 and 7 to 10), which kind 6 answers.
std::string lastPrinterName;
}

std::string deviceNameText(int kind) {
    switch (kind) {
        case 1: return RasterPrinterModel.name;
        case 2: return PlotterModelName;
        case 3: return Hpgl2DeviceName;
        case 4: YYHardcopyDeviceName(4, lastPrinterName); return lastPrinterName;
        case 6: return lastPrinterName;
        // The printers of the two text-printing slots: 7 printing without a dialog, 8 the editor's.
        case 7: case 8: lastPrinterName = textPrintSlot(kind == 7 ? 0 : 1).names.device; return lastPrinterName;
        // The printers of the grid print settings: 9 other grid printing, 10 the grid window's.
        case 9: case 10: lastPrinterName = YYPrinterDeviceName(kind == 10 ? 1 : 2); return lastPrinterName;
        default: return {};
    }
}

void WInfoDeviceName(int kind, std::span<char> name) {
    std::string text = deviceNameText(kind);
    if (const auto zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
    if (text.size() > name.size()) YYErrorReport(ToolkitError::ReceiverTooSmall, "WInfoDeviceName");
    const std::size_t n = std::min(text.size(), name.size());
    std::copy_n(text.begin(), n, name.begin());
    std::fill(name.begin() + static_cast<std::ptrdiff_t>(n), name.end(), ' ');
}
