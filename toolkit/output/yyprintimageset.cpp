/*
 * Applies one option code and value to the print-image options held in HardcopyState. Changes to
 * the picture's size or position, the paper, a margin or the orientation also recompute the page
 * layout through applyMode, which remembers the mode it used. An unknown code or a value outside
 * its checked range returns with nothing changed.
 */
#include "toolkit/output/yyprintimageset.h"

#include <algorithm>

#include "toolkit/output/hardcopystate.h"
#include "toolkit/output/papertable.h"
#include "toolkit/output/yyhardcopyset.h"
#include "toolkit/output/yypagemargins.h"

namespace {

// The mode is kept because a later orientation change reruns the layout in the same mode.
void applyMode(int mode) {
    HardcopyStateType& s = HardcopyState;
    s.ImageMarginMode = mode;
    YYPageMargins(s.ImagePrintOption, s.ImagePaperWidth, s.ImagePaperHeight, mode, s.ImagePrintFlags);
}

bool within(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

void YYPrintImageSet(int code, int value) {
    using namespace HardcopyOptionCode;
    HardcopyOptionSet& o = HardcopyState.ImagePrintOption;
    switch (code) {
        case PictureWidth:
        case PictureHeight:
        case PictureX:
        case PictureY:
            o(code) = value;
            applyMode(1);
            return;
        case Orientation:
            if (!within(value, 0, 3)) return;
            storeOrientation(o, value);
            // Mode 0 means no layout mode has been set, so there is nothing to recompute.
            if (HardcopyState.ImageMarginMode != 0) applyMode(HardcopyState.ImageMarginMode);
            return;
        case ColourChange:
            if (within(value, 0, 2)) o(code) = value;
            return;
        case ColourUse:
            if (within(value, 0, 3)) o(code) = value;
            return;
        case 8:
        case Copies:
            // Code 8 writes to the Copies slot too; 0 or -3 becomes 1.
            o(Copies) = std::max(value, 1);
            return;
        case PrintDensity:
            if (within(value, 0, rasterResolutionCount())) o(code) = value;
            return;
        case DeviceOnOff:
        case TransparencyMode:
        case PrintToFile:
            o(code) = value;
            return;
        case EpsOutput:
            o(code) = value;
            if (HardcopyState.ImagePrintDevice == 2) setOutputExtension(ImagePrintName(), value != 0 ? ".eps" : ".ps");
            return;
        case DumpOption:
            if (within(value, 0, rasterDumpOptionLimit())) o(code) = value;
            return;
        case PaperSize:
            // Choosing the current size again returns here, so it does not switch a mode 1 layout
            // to mode 2.
            if (!within(value, 1, 22) || value == o(PaperSize) ||
                !(HardcopyState.ImagePrintFlags & DriverFlagBits::Paper))
                return;
            YYHardcopyPaper(2, value);
            applyMode(2);
            return;
        case MarginLeft:
        case MarginTop:
        case MarginRight:
        case MarginBottom:
            o(code) = value;
            applyMode(2);
            return;
        default:
            return;
    }
}
