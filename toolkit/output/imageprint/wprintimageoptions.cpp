#include "toolkit/output/imageprint/wprintimageoptions.h"

#include <algorithm>
#include <string>

#include "toolkit/base/currentroutinename.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/base/osservices.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/commondialogs/pagesetup.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/dialogs/table/modalstate.h"
#include "toolkit/output/drivers/driverfiles.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/pagesetup/optiondialogs.h"
#include "toolkit/output/pagesetup/pagesetupdialogs.h"
#include "toolkit/output/pagesetup/yypagemargins.h"

namespace {

using namespace HardcopyOptionCode;

// The PostScript page set-up on a working record of the image print options.
void postScriptSteps(int units, vl::FixedText<260>& working) {
    HardcopyOptionSet& o = HardcopyState.ImagePrintOption;
    PostScriptPageSetup s;
    s.pictureWidth = o(PictureWidth);
    s.pictureHeight = o(PictureHeight);
    s.xOffset = o(PictureX);
    s.yOffset = o(PictureY);
    s.left = o(MarginLeft);
    s.top = o(MarginTop);
    s.right = o(MarginRight);
    s.bottom = o(MarginBottom);
    s.orientation = o(Orientation);
    s.paper = o(PaperSize);
    s.copies = o(Copies);
    // The command offered when the destination is a file is the system's print command on it.
    if (isPrintCommand(working.view())) {
        s.destination = 1;
        s.command = working.view();
        s.fileName = "";
    } else {
        s.destination = 2;
        s.command = "lpr @ ";
        s.fileName = working.view();
    }
    CurrentRoutineName = "WHardcopyOptions";
    int status = 0;
    vl::FixedText<260> none;
    YYPrintOptionsPostScript(s, -1, -1, units, 3, 2, status, &none);
    // The dialog's own answer: 1 OK, 2 Cancel, 0 when it could not be loaded.
    vl::setLastAnswer(status);
    if (status != 1) return;
    o(PictureWidth) = s.pictureWidth;
    o(PictureHeight) = s.pictureHeight;
    o(PictureX) = s.xOffset;
    o(PictureY) = s.yOffset;
    o(MarginLeft) = s.left;
    o(MarginTop) = s.top;
    o(MarginRight) = s.right;
    o(MarginBottom) = s.bottom;
    o(Orientation) = s.orientation;
    o(PaperSize) = s.paper;
    o(Copies) = s.copies;
    working = s.destination == 1 ? s.command.view() : s.fileName.view();
}

// The printer's page set-up, in thousandths of an inch (units 0, 1) or hundredths of a millimetre.
void printerSteps(int units) {
    HardcopyOptionSet& o = HardcopyState.ImagePrintOption;
    if (!HardcopyState.ImagePrinterAvailable) {
        YYErrorReport(ToolkitError::PrinterUnavailable, "WPrintImageOptions");
        return;
    }
    const float factor = units <= 1 ? 1000.0f / 72.0f : 2540.0f / 72.0f;
    const auto toSetUp = [factor](int points) { return static_cast<int>(static_cast<float>(points) * factor); };
    const auto toPoints = [factor](int value) { return static_cast<int>(static_cast<float>(value) / factor + 0.5f); };
    int l = toSetUp(o(MarginLeft)), t = toSetUp(o(MarginTop)), r = toSetUp(o(MarginRight)), b = toSetUp(o(MarginBottom));
    int width = 0, height = 0, orientation = o(Orientation), copies = o(Copies), colours = 0, answer = 0;
    YYPageSetupImage(l, t, r, b, width, height, orientation, copies, units, colours, answer);
    // Not confirmed: nothing to print, whatever a message box inside the page set-up answered.
    if (answer != 1) {
        vl::setLastAnswer(2);
        return;
    }
    o(MarginLeft) = toPoints(l);
    o(MarginTop) = toPoints(t);
    o(MarginRight) = toPoints(r);
    o(MarginBottom) = toPoints(b);
    o(Orientation) = orientation;
    o(Copies) = copies;
    // The page is kept upright whatever the orientation.
    const int w = toPoints(width), h = toPoints(height);
    HardcopyState.ImagePaperWidth = HardcopyState.PrinterShortSide = std::min(w, h);
    HardcopyState.ImagePaperHeight = HardcopyState.PrinterLongSide = std::max(w, h);
    YYPageMargins(o, HardcopyState.ImagePaperWidth, HardcopyState.ImagePaperHeight, 2, HardcopyState.ImagePrintFlags);
    vl::setLastAnswer(1);
}

}  // namespace

void WPrintImageOptions(std::optional<int> units, std::optional<std::span<char>> destination,
                        std::optional<std::string_view> title) {
    int u = units.value_or(-1);
    if (u < 0 || u > 3) YYSystemInfo(24, u);
    vl::FixedText<260> working;
    if (destination) working = std::string_view(destination->data(), destination->size());
    else working = ImagePrintName();
    OptionDialogTitle = title ? title->substr(0, 100) : std::string_view("");
    YYModalSnapshot(1, -1);
    // Whatever does not end in a confirmed set-up leaves nothing to print.
    vl::setLastAnswer(2);
    HardcopyOptionSet& o = HardcopyState.ImagePrintOption;
    switch (HardcopyState.ImagePrintDevice) {
        case HardcopyDevice::PostScript:
            // Only 0 and 1 name an output; another flag shows nothing.
            if (o(EpsOutput) == 0) postScriptSteps(u, working);
            else if (o(EpsOutput) == 1) YYPrintOptionsEps(u, working, pagesetup::EpsPageSetup, o);
            break;
        case HardcopyDevice::RasterPrinter:
            YYPrintOptionsPlotter(u, working, HardcopyDevice::RasterPrinter, o, 1, 0);
            break;
        case HardcopyDevice::Printer: printerSteps(u); break;
        default: break;
    }
    if (vl::lastAnswer() == 1) {
        if (destination) vl::padCopy(working.trimmed(), *destination);
        else ImagePrintName() = working;
    }
    YYModalSnapshot(0, -1);
}
