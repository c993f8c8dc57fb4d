/*
 * Checks one hardcopy option at a time and stores it in the shared HardcopyState, together with
 * whatever depends on it. Page options are offered to setPageOption first, and only codes it does
 * not take reach the switch, where each case has its own rule: drop a bad value, raise it to a
 * minimum, or store it as it is. Some cases go on to send a graphics element, change driver flags
 * or rename the default output file through the two extension helpers. Several results depend on
 * the current device, so the device has to be selected before such options are set.
 */
#include "toolkit/output/drivers/yyhardcopyset.h"

#include <algorithm>
#include <string>
#include <utility>

#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/pagesetup/pageoptions.h"

// A name of blanks only gives npos + 1 = 0 characters and comes back empty, without an extension.
// A dot counts only after the last slash: with ".ps", "a.b/plot" becomes "a.b/plot.ps", while
// "a.b/plot.eps" loses its ".eps" first.
std::string withOutputExtension(std::string_view name, std::string_view extension) {
    std::string text(name.substr(0, name.find_last_not_of(' ') + 1));
    if (text.empty()) return text;
    const std::size_t dot = text.rfind('.');
    const std::size_t slash = text.rfind('/');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) text.erase(dot);
    return text + std::string(extension);
}

void setOutputExtension(vl::FixedText<260>& name, std::string_view extension) {
    const std::string text = name.trimmed();
    if (text.empty()) return;
    // Cut to the field, the new name would send the output to another file: keep the old one.
    const std::string named = withOutputExtension(text, extension);
    if (named.size() <= static_cast<std::size_t>(name.length)) name = named;
}

void YYHardcopySet(int code, int value) {
    using namespace HardcopyOptionCode;
    HardcopyOptionSet& o = HardcopyState.HardcopyOption;
    const int device = HardcopyDeviceType;
    // This stands before setPageOption so that a zero or negative size is neither stored nor
    // passed on to YYHardcopyAspect.
    if ((code == PictureWidth || code == PictureHeight) && value <= 0) return;
    if (setPageOption(pagedHardcopyOptions(), code, value)) {
        if (code == PictureWidth || code == PictureHeight) YYHardcopyAspect();
        return;
    }
    switch (code) {
        case ColourChange:
        case LineJoinOption:
        case LineCapOption:
            if (!inRange(value, 0, 2)) return;
            // The value is stored before the element call below, so that a driver reading the
            // option there finds the new one.
            o(code) = value;
            if (code == LineJoinOption) YYGrHardcopyElement(GraphicsElementCode::LineJoin);
            if (code == LineCapOption) YYGrHardcopyElement(GraphicsElementCode::LineCap);
            return;
        case 8:
        case Copies:
            // Code 8 is a second way to set the copies and stores in the same cell; 0 or a
            // negative count becomes 1.
            o(Copies) = std::max(value, 1);
            return;
        case HardcopyLineWidth:
            o(code) = std::max(value, 1);
            YYGrHardcopyElement(GraphicsElementCode::LineWidth);
            return;
        case FillDensity:
            // Low values are raised rather than dropped: 40 is stored as 100.
            o(code) = std::max(value, 100);
            return;
        case PrintDensity:
            if (!inRange(value, 1, rasterResolutionCount())) return;
            o(code) = value;
            // The resolution index repeats the option, so the two must change together.
            HardcopyState.ResolutionIndex = value;
            return;
        case StrokeFrequency:
            if (inRange(value, 10, 255)) o(code) = value;
            return;
        case LabelTerminator:
            if (inRange(value, 1, 127)) o(code) = value;
            return;
        case EpsOutput:
            o(code) = value;
            // The option is stored for every device, but the name and the margin flag follow it
            // only on PostScript: "plot.ps" becomes "plot.eps" for a non-zero value and turns back
            // for 0.
            if (device == HardcopyDevice::PostScript) {
                setOutputExtension(HardcopyState.DefaultOutputName, value != 0 ? ".eps" : ".ps");
                // An EPS picture has no page and so no margins.
                if (value != 0) HardcopyState.DriverFlags &= ~DriverFlagBits::Margins;
                else HardcopyState.DriverFlags |= DriverFlagBits::Margins;
            }
            return;
        case ColourDepth:
            // The permitted depths depend on the device: 1 is for bit images only, 3 for DXF only,
            // and 4, 8 and 24 for both. On other devices the option keeps its old value.
            if ((device == HardcopyDevice::BitImage && (value == 1 || value == 4 || value == 8 || value == 24)) ||
                (device == HardcopyDevice::Dxf && (value == 3 || value == 4 || value == 8 || value == 24)))
                o(code) = value;
            return;
        case DumpOption:
            if (inRange(value, 0, rasterDumpOptionLimit())) o(code) = value;
            return;
        case ImageFormat: {
            // The check also guards the index into the six extensions below, so a new format needs
            // both a wider range and another entry.
            if (!inRange(value, 0, 5)) return;
            o(code) = value;
            constexpr const char* extensions[6] = {".pcx", ".bmp", ".bmp", ".png", ".jpg", ".png"};
            // Other devices store the format but keep their output name.
            if (device == HardcopyDevice::BitImage) setOutputExtension(HardcopyState.DefaultOutputName, extensions[value]);
            return;
        }
        case JpegQuality:
            if (inRange(value, 1, 100)) o(code) = value;
            return;
        case ImageDpi:
            if (value > 0) o(code) = value;
            return;
        case AlphaBlend:
            if (inRange(value, 0, 1)) o(code) = value;
            return;
        case ColourUse: case CtrlDTerminator: case 17: case ReplayInfo: case DeviceOnOff: case TransparencyMode:
        case MetafileFormat: case CgmFontNames: case Win9xCompatible: case GeometricPens: case R13Polylines:
        case PrintToFile: case 106: case 107: case 109: case 110:
            o(code) = value;
            return;
        case 101: case 102: case 103: case 104: case 108:
            if (value > 0) o(code) = value;
            return;
        case 105:
            if (inRange(value, 1, 4)) o(code) = value;
            return;
        default:
            return;  // 14, 25 and codes outside the table
    }
}
