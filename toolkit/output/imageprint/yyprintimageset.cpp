/*
 * Stores one print option after checking its value: the page settings are tried first, and only a
 * code they do not take reaches the switch.
 */
#include "toolkit/output/imageprint/yyprintimageset.h"

#include <algorithm>

#include "toolkit/core/neighbours.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/yyhardcopyset.h"
#include "toolkit/output/pagesetup/pageoptions.h"

void YYPrintImageSet(int code, int value) {
    using namespace HardcopyOptionCode;
    HardcopyOptionSet& o = HardcopyState.ImagePrintOption;
    if (setPageOption(pagedImagePrintOptions(), code, value)) return;
    switch (code) {
        case ColourChange:
            if (inRange(value, 0, 2)) o(code) = value;
            return;
        case ColourUse:
            if (inRange(value, 0, 3)) o(code) = value;
            return;
        case 8:
        case Copies:
            // Code 8 shares the slot of Copies. A count below 1 is raised, not dropped, so 0 or -3
            // stores 1.
            o(Copies) = std::max(value, 1);
            return;
        case PrintDensity:
            if (inRange(value, 0, rasterResolutionCount())) o(code) = value;
            return;
        case DeviceOnOff:
        case TransparencyMode:
        case PrintToFile:
            o(code) = value;
            return;
        case EpsOutput:
            o(code) = value;
            // The name follows the flag only while the device is PostScript; for another device
            // just the flag is stored.
            if (HardcopyState.ImagePrintDevice == HardcopyDevice::PostScript) setOutputExtension(ImagePrintName(), value != 0 ? ".eps" : ".ps");
            return;
        case DumpOption:
            if (inRange(value, 0, rasterDumpOptionLimit())) o(code) = value;
            return;
        default:
            return;
    }
}
