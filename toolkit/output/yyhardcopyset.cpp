/*
 * Stores one hardcopy option by its code and brings along what depends on it: margins, aspect,
 * file extension, driver flags or line attributes. Most cases ignore a value out of range, while a
 * few raise it to a minimum. Picture area and margins describe the same page from two sides, so a
 * change to either passes through applyMode, which records in MarginMode which side was set last
 * and calls YYPageMargins with it.
 */
#include "toolkit/output/yyhardcopyset.h"

#include <algorithm>
#include <string>
#include <utility>

#include "toolkit/graphics/graphicsstate.h"
#include "toolkit/output/hardcopystate.h"
#include "toolkit/output/papertable.h"
#include "toolkit/output/yypagemargins.h"

void setOutputExtension(vl::FixedText<260>& name, std::string_view extension) {
    std::string text = name.trimmed();
    if (text.find_first_not_of(' ') == std::string::npos) return;
    const std::size_t dot = text.rfind('.');
    const std::size_t slash = text.rfind('/');
    // A dot counts only after the last slash: "out.d/plot" loses nothing and gains the extension,
    // while "out.d/plot.ps" has its ending replaced.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) text.erase(dot);
    name = text + std::string(extension);
}

// Values 2 and 3 are orientations 0 and 1 that also sort the sides: 400 by 300 becomes 300 by 400
// with 2 and stays as it is with 3. Values 0 and 1 leave the size alone.
void storeOrientation(HardcopyOptionSet& o, int value) {
    using namespace HardcopyOptionCode;
    o(Orientation) = value % 2;
    const int small = std::min(o(PictureWidth), o(PictureHeight));
    const int large = std::max(o(PictureWidth), o(PictureHeight));
    if (value == 2) o(PictureWidth) = small, o(PictureHeight) = large;
    if (value == 3) o(PictureWidth) = large, o(PictureHeight) = small;
}

namespace {

HardcopyOptionSet& options() { return HardcopyState.HardcopyOption; }

// Picture and margins follow each other by the mode last used.
void applyMode(int mode) {
    HardcopyState.MarginMode = mode;
    YYPageMargins(options(), HardcopyState.PaperWidth, HardcopyState.PaperHeight, mode, HardcopyState.DriverFlags);
}

bool within(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

void YYHardcopySet(int code, int value) {
    using namespace HardcopyOptionCode;
    HardcopyOptionSet& o = options();
    const int device = HardcopyDeviceType;
    switch (code) {
        case PictureWidth:
        case PictureHeight:
            if (value <= 0) return;
            o(code) = value;
            applyMode(1);
            YYHardcopyAspect();
            return;
        // An offset may be negative and leaves the picture's shape alone, so the aspect step of
        // the size cases is not needed.
        case PictureX:
        case PictureY:
            o(code) = value;
            applyMode(1);
            return;
        case Orientation:
            if (!within(value, 0, 3)) return;
            storeOrientation(o, value);
            // Repeats the last mode, so turning the page does not change which side was set last;
            // while the mode is 0 nothing is recalculated.
            if (HardcopyState.MarginMode != 0) applyMode(HardcopyState.MarginMode);
            return;
        case ColourChange:
        case LineJoinOption:
        case LineCapOption:
            if (!within(value, 0, 2)) return;
            o(code) = value;
            if (code == LineJoinOption) YYGrHardcopyElement(36);
            if (code == LineCapOption) YYGrHardcopyElement(37);
            return;
        // Code 8 is a second name for the copies: both store under Copies, and a count below 1
        // becomes 1 instead of being ignored.
        case 8:
        case Copies:
            o(Copies) = std::max(value, 1);
            return;
        case HardcopyLineWidth:
            o(code) = std::max(value, 1);
            YYGrHardcopyElement(30);
            return;
        case FillDensity:
            o(code) = std::max(value, 100);
            return;
        case PrintDensity:
            if (!within(value, 1, rasterResolutionCount())) return;
            o(code) = value;
            // YYRasterPrinterSetup reads this index for driver dumps but the option itself for
            // image prints, so the two must change together.
            HardcopyState.ResolutionIndex = value;
            return;
        case StrokeFrequency:
            if (within(value, 10, 255)) o(code) = value;
            return;
        case LabelTerminator:
            if (within(value, 1, 127)) o(code) = value;
            return;
        // The option is kept for any device, but only device 2 renames its output and switches its
        // margin flag.
        case EpsOutput:
            o(code) = value;
            if (device == 2) {
                setOutputExtension(HardcopyState.DefaultOutputName, value != 0 ? ".eps" : ".ps");
                // An EPS picture has no page and so no margins.
                if (value != 0) HardcopyState.DriverFlags &= ~DriverFlagBits::Margins;
                else HardcopyState.DriverFlags |= DriverFlagBits::Margins;
            }
            return;
        case ColourDepth:
            // Depth 1 is accepted only for device 6 and depth 3 only for device 8; other devices
            // ignore the code.
            if ((device == 6 && (value == 1 || value == 4 || value == 8 || value == 24)) ||
                (device == 8 && (value == 3 || value == 4 || value == 8 || value == 24)))
                o(code) = value;
            return;
        case DumpOption:
            // YYRasterPrinterSetup takes this as the row compression, where 0 sends no compression
            // command to page printers.
            if (within(value, 0, rasterDumpOptionLimit())) o(code) = value;
            return;
        case ImageFormat: {
            if (!within(value, 0, 5)) return;
            o(code) = value;
            // Indexed by the format, so the range check above has to match the six entries; 1 and
            // 2 share an extension, as do 3 and 5.
            constexpr const char* extensions[6] = {".pcx", ".bmp", ".bmp", ".png", ".jpg", ".png"};
            if (device == 6) setOutputExtension(HardcopyState.DefaultOutputName, extensions[value]);
            return;
        }
        case JpegQuality:
            if (within(value, 1, 100)) o(code) = value;
            return;
        case ImageDpi:
            if (value > 0) o(code) = value;
            return;
        case PaperSize:
            // Choosing the current paper again returns early, so it does not recalculate the
            // picture from the margins.
            if (!within(value, 1, 22) || value == o(PaperSize) || !(HardcopyState.DriverFlags & DriverFlagBits::Paper))
                return;
            // The paper goes first because applyMode passes on the stored paper width and height.
            YYHardcopyPaper(1, value);
            applyMode(2);
            return;
        case MarginLeft:
        case MarginTop:
        case MarginRight:
        case MarginBottom:
            o(code) = value;
            applyMode(2);
            return;
        case AlphaBlend:
            if (within(value, 0, 1)) o(code) = value;
            return;
        // These codes are stored without a range check, so their readers must cope with any
        // integer.
        case ColourUse: case CtrlDTerminator: case 17: case ReplayInfo: case DeviceOnOff: case TransparencyMode:
        case MetafileFormat: case CgmFontNames: case Win9xCompatible: case GeometricPens: case R13Polylines:
        case PrintToFile: case 106: case 107: case 109: case 110:
            o(code) = value;
            return;
        case 101: case 102: case 103: case 104: case 108:
            if (value > 0) o(code) = value;
            return;
        case 105:
            if (within(value, 1, 4)) o(code) = value;
            return;
        default:
            return;  // 14, 25 and codes outside the table
    }
}
