// YYHardcopyOptionsDialog (optiondialogs.h): the device option dialog of the current hardcopy device.
#include <array>
#include <string>
#include <vector>

#include "toolkit/base/messagebox.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/base/osservices.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/commondialogs/selectfile.h"
#include "toolkit/core/dialogshowmode.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/output/drivers/driverfiles.h"
#include "toolkit/output/drivers/yyhardcopyset.h"
#include "toolkit/output/pagesetup/optiondialogs.h"
#include "toolkit/output/pagesetup/pagesetupids.h"

using namespace pagesetup;

namespace {

struct DeviceFiles {
    int device;
    const char* filter;
    const char* title;
};
// Each filter is a run of description and pattern pairs, and browse picks a pair by its position
// from 1, so reordering the pairs of the bit image or metafile row means changing the index chosen
// there.
constexpr std::array<DeviceFiles, 5> kDeviceFiles{{
    {HardcopyDevice::Svg, "Scalable Vector Graphics file|*.svg|", "SVG file"},
    {HardcopyDevice::BitImage,
     "Windows bitmap (*.bmp)|*.bmp|PC Paintbrush (*.pcx)|*.pcx|Portable network graphics (*.png)|*.png|"
     "JPEG/JFIF (*.jpg,*.jpeg)|*.jpg;*.jpeg|",
     "BMP/PCX/PNG bit image file"},
    {HardcopyDevice::Dxf, "AutoCAD DXF file|*.dxf|", "DXF file"},
    {HardcopyDevice::Cgm, "Computer Graphics Metafile|*.cgm|", "CGM file"},
    {HardcopyDevice::Metafile, "Windows Metafile (*.wmf)|*.wmf|Enhanced Windows Metafile (*.emf)|*.emf|",
     "Windows Metafile"},
}};

// The codes a caller may fix (flags bit 0).
constexpr std::array<int, 10> kFixedCodes{6, 7, 9, 10, 11, 29, 30, 38, 39, 40};

// Colour depths (bits) of the entries of the colour list under a format (list entry 1 to 6).
std::vector<int> depthsOfFormat(int format) {
    if (format == 3) return {4, 8};
    if (format == 5 || format == 6) return {24};
    return {1, 4, 8, 24};
}
// These names run parallel to depthsOfFormat: entry n here must describe depth n there, because
// the list's selection is turned back into bits by position. For format 3, entry 2 reads 256 and
// means 8 bits.
std::vector<std::string> depthNames(int format) {
    if (format == 3) return {"16", "256"};
    if (format == 5 || format == 6) return {"16M"};
    return {"2", "16", "256", "16M"};
}
int depthGroup(int format) { return format == 3 ? 2 : (format == 5 || format == 6) ? 3 : 1; }

int selectedEntry(int field) {
    int entry = 0;
    WDialogGetMenu(field, entry);
    return entry;
}

// An entry outside the list falls back to the deepest colour: with format 3, entry 2 gives 8 bits,
// and entry 0 or 5 gives 8 as well.
int depthOfEntry(int format, int entry) {
    const std::vector<int> depths = depthsOfFormat(format);
    return entry >= 1 && entry <= static_cast<int>(depths.size()) ? depths[static_cast<std::size_t>(entry - 1)]
                                                                    : depths.back();
}

// The densities of the current raster printer model, each as wide as the format's field.
std::vector<std::string> densityNames(const char* format, std::size_t width) {
    std::vector<std::string> names;
    for (int k = 0; k < rasterResolutionCount(); ++k) {
        std::string text(width, ' ');
        IntegerToString(RasterPrinterModel.resolutions[static_cast<std::size_t>(k)], text, format);
        names.push_back(text);
    }
    return names;
}

bool pixelDevice(int device) { return device == HardcopyDevice::Svg || device == HardcopyDevice::BitImage; }
// Code 19 is a list (page printers' resets) or a check box (the rest): the dialog's field says
// which, so a plotter's on/off codes never read as a printer's list.
bool familyList() {
    const Field* f = YYDialogFindField(optionField(19));
    return f && menuFieldKind(*f) != 0;
}

struct OptionDialogState {
    int device = 0;
    int units = 0;
    ColourDepthListState colours;
    std::string filter, title;
};

// Puts one option value into its field. readCode is the inverse, so a code moved to another kind
// of field here has to move there too, or an untouched dialog would store altered options on OK.
void showCode(OptionDialogState& s, int code, int value) {
    const int field = optionField(code);
    switch (code) {
        case 1: case 2: case 3: case 4:
            if (pixelDevice(s.device)) WDialogPutInteger(field, value);
            else putLength(field, value, s.units);
            return;
        case 12: case 16: case 21: case 31: case 32: WDialogPutInteger(field, value); return;
        case 13: {
            const std::vector<std::string> names = densityNames("(I3)", 3);
            WDialogPutMenu(field, names, static_cast<int>(names.size()), value);
            return;
        }
        case 15: case 18: case 20: case 29: case 40: WDialogPutCheckBox(field, value % 2); return;
        case 19:
            if (familyList()) WDialogPutOption(field, value + 1);
            else WDialogPutCheckBox(field, value % 2);
            return;
        case 23:
            if (s.device == HardcopyDevice::BitImage) return;  // the colour list follows the format
            // Depths 3, 4, 8 and 24 go to entries 1 to 4: 3 / 4 + 1 is 1, 4 / 4 + 1 is 2 and 8 / 4
            // + 1 is 3, while 24 needs its own case because the division would give 7.
            WDialogPutOption(field, value == 24 ? 4 : value / 4 + 1);
            return;
        // Codes 9 to 11 are neither shown here nor read back on OK, so this dialog does not write
        // them.
        case 9: case 10: case 11: return;
        default: WDialogPutOption(field, value + 1); return;
    }
}

// Reads one field back as an option value, undoing showCode: list entries count from 1 and the
// options of the default case from 0, hence the subtraction of 1, while code 13 keeps the entry
// number itself.
int readCode(const OptionDialogState& s, int code) {
    const int field = optionField(code);
    int value = 0;
    switch (code) {
        case 1: case 2: case 3: case 4:
            if (pixelDevice(s.device)) {
                double v = 0;
                return YYDialogGetNumber(field, v) == 0 ? static_cast<int>(v) : 0;
            }
            return getLength(field, s.units);
        case 12: case 16: case 21: case 31: case 32: {
            double v = 0;
            return YYDialogGetNumber(field, v) == 0 ? static_cast<int>(v) : 0;
        }
        case 13: return selectedEntry(field);
        case 15: case 18: case 20: case 29: case 40: WDialogGetCheckBox(field, value); return value;
        case 19:
            if (familyList()) return selectedEntry(field) - 1;
            WDialogGetCheckBox(field, value);
            return value;
        case 23: {
            // The bit image colour list changes with the format, so entry 2 is 8 bits under format
            // 3 but 4 bits under format 1; the format in field 26 has to be read with it.
            if (s.device == HardcopyDevice::BitImage)
                return depthOfEntry(selectedEntry(optionField(26)), selectedEntry(field));
            static constexpr int kDxfBits[] = {3, 4, 8, 24};
            const int entry = selectedEntry(field);
            // With no valid entry the stored depth is returned, so the comparison on OK finds no
            // change.
            return entry >= 1 && entry <= 4 ? kDxfBits[entry - 1] : HardcopyState.HardcopyOption(23);
        }
        default: return selectedEntry(field) - 1;
    }
}

// The metafile's code 29 applies only to the enhanced format on the platform that knows it.
void metafileCompatibleState(int flags) {
    // With flags bit 0 set, code 29 is one of the fixed codes and stays in state 0, so the chosen
    // format must not switch it on again.
    if (!dialogHasField(optionField(29)) || (flags & 1)) return;
    WDialogFieldState(optionField(29), selectedEntry(optionField(27)) == 3 && IOsInfo(16) == 4 ? 1 : 0);
}

void fileOrClipboard() {
    WDialogPutRadioButton(getFieldText(FileField).empty() ? ToClipboardRadio : ToFileRadio);
}

// A new format gives the output name its extension, unless it is blank or a print command, or
// the name would then be longer than the dialog hands on: cut, the output would go elsewhere.
void followFormat(const char* extension) {
    const std::string name = getFieldText(FileField);
    if (name.empty() || isPrintCommand(name)) return;
    const std::string named = withOutputExtension(name, extension);
    if (named.size() <= static_cast<std::size_t>(OutputNameText::length)) WDialogPutString(FileField, named);
}

const char* bitImageExtension(int format) {
    // Formats 2 and 3 share .bmp and 4 and 6 share .png, so an extension alone cannot tell which
    // of the pair is meant; browse keeps the current one.
    static constexpr const char* kExt[] = {".pcx", ".bmp", ".bmp", ".png", ".jpg", ".png"};
    return format >= 1 && format <= 6 ? kExt[format - 1] : ".png";
}

void browse(OptionDialogState& s, int flags) {
    std::array<char, OutputNameText::length> name{};
    vl::padCopy(getFieldText(FileField), name);
    int filterIndex = 1;
    if (s.device == HardcopyDevice::BitImage) {
        const int f = selectedEntry(optionField(26));
        // The position of the format's pair in the filter of kDeviceFiles: format 1 (.pcx) is the
        // second pair, 2 and 3 the first, 5 the fourth, and the rest the third (.png).
        filterIndex = f == 2 || f == 3 ? 1 : f == 1 ? 2 : f == 5 ? 4 : 3;
    } else if (s.device == HardcopyDevice::Metafile) {
        filterIndex = selectedEntry(optionField(27)) == 3 ? 2 : 1;
    }
    WSelectFile(-1, s.filter, 35, name, s.title, filterIndex, 1);
    if (vl::lastAnswer() != 1) return;
    const std::string chosen = OutputNameText(std::string_view(name.data(), name.size())).trimmed();
    WDialogPutString(FileField, chosen);
    std::array<char, 8> ext{};
    IOsFileExtension(chosen, ext);
    const std::string e = vl::FixedText<8>(std::string_view(ext.data(), ext.size())).trimmed();
    if (s.device == HardcopyDevice::BitImage) {
        int f = selectedEntry(optionField(26));
        // The chosen extension sets the format, but a format already using that extension stays:
        // picking a .bmp under format 3 keeps 3, while under format 5 it becomes 2. An extension
        // not listed changes nothing.
        if (e == "bmp" && f != 2 && f != 3) f = 2;
        else if (e == "pcx") f = 1;
        else if (e == "png" && f != 4 && f != 6) f = 4;
        else if (e == "jpg" || e == "jpeg") f = 5;
        WDialogPutOption(optionField(26), f);
        YYColourDepthList(s.colours, f);
    } else if (s.device == HardcopyDevice::Metafile) {
        WDialogPutRadioButton(ToFileRadio);
        // List entry 3 is the .emf format. A file with another extension turns entry 3 back to 1,
        // while 1 and 2 remain. The state of code 29 depends on this entry, so it is worked out
        // afterwards.
        if (e == "emf") WDialogPutOption(optionField(27), 3);
        else if (selectedEntry(optionField(27)) == 3) WDialogPutOption(optionField(27), 1);
        metafileCompatibleState(flags);
    }
}

}  // namespace

// Brings the colour list into step with a format. shownFormat is 0 until the first call, which
// takes the depth from the stored option; later calls take it from the list as the user left it.
void YYColourDepthList(ColourDepthListState& state, int format) {
    // The depth is read under the old format before the list is replaced, because the same entry
    // number may mean another depth in the new list.
    const int depth = state.shownFormat == 0 ? HardcopyState.HardcopyOption(23)
                                             : depthOfEntry(state.shownFormat, selectedEntry(optionField(23)));
    // Code 31 gets its other state only for format 5 (.jpg); qualityState remembers the last one,
    // so that the fields are touched only when it changes.
    const int quality = format == 5 ? 1 : 3;
    if (quality != state.qualityState) {
        if (dialogHasField(optionField(31))) WDialogFieldState(optionField(31), quality);
        if (dialogHasField(optionLabel(31))) WDialogFieldState(optionLabel(31), quality);
        state.qualityState = quality;
    }
    if (state.shownFormat == 0 || depthGroup(state.shownFormat) != depthGroup(format)) {
        const std::vector<std::string> names = depthNames(format);
        const std::vector<int> depths = depthsOfFormat(format);
        // Keeps the depth where the new list has it, else takes the deepest: 8 bits chosen under
        // format 3 becomes entry 3 under format 1. Under format 3 anything above 4 bits becomes 8,
        // so 24 gives entry 2.
        int entry = static_cast<int>(depths.size());
        if (format == 3) {
            entry = depth <= 4 ? 1 : 2;
        } else {
            for (std::size_t k = 0; k < depths.size(); ++k)
                if (depths[k] == depth) entry = static_cast<int>(k) + 1;
        }
        WDialogPutMenu(optionField(23), names, static_cast<int>(names.size()), entry);
    }
    state.shownFormat = format;
}

// Fills the device's dialog from the hardcopy options, runs it and stores what changed if button 1
// ended it. The exit button is left as the last answer; it starts as 2, which therefore also holds
// for show modes that skip the loop. A dialog that fails to open leaves the options and the name
// alone.
void YYHardcopyOptionsDialog(int units, OutputNameText& outputName, int dialog, int showMode, int flags) {
    OptionDialogFrame frame;
    if (!openOptionDialog(dialog, frame)) {
        OptionDialogTitle = "";
        return;
    }
    if (!OptionDialogTitle.trimmed().empty()) WDialogTitle(OptionDialogTitle.trimmed());
    OptionDialogState s;
    s.device = HardcopyState.DriverKind;
    s.units = units;
    const HardcopyOptionSet& options = HardcopyState.HardcopyOption;
    const bool hasFile = dialogHasField(FileField);
    if (hasFile) {
        for (const DeviceFiles& d : kDeviceFiles)
            if (d.device == s.device) {
                s.filter = d.filter;
                s.title = d.title;
            }
        WDialogPutString(FileField, outputName.trimmed());
        if (s.device == HardcopyDevice::Metafile) fileOrClipboard();
        if (s.device == HardcopyDevice::Dxf || s.device == HardcopyDevice::Cgm || s.device == HardcopyDevice::Metafile)
            YYDialogUnitsLabel(SizeGroup, units);
    }
    for (int code = 1; code <= 41; ++code)
        if (dialogHasField(optionField(code))) showCode(s, code, options(code));
    // The option stores the format from 0 and the list counts from 1. This call comes after the
    // loop because showCode leaves code 23 of a bit image unfilled.
    if (s.device == HardcopyDevice::BitImage && dialogHasField(optionField(26)))
        YYColourDepthList(s.colours, options(26) + 1);
    if (flags & 1)
        for (int code : kFixedCodes)
            if (dialogHasField(optionField(code))) WDialogFieldState(optionField(code), 0);
    if (s.device == HardcopyDevice::Metafile) metafileCompatibleState(flags);

    int changesWere = 1;
    YYMessageEnabled(FieldChanged, changesWere);
    const bool watchChanges = s.device == HardcopyDevice::BitImage || s.device == HardcopyDevice::Metafile;
    if (watchChanges) WMessageEnable(FieldChanged, 1);
    showOptionDialog(frame, 0);
    int exit = 2;
    // Both modal show modes are run here (the dialog is shown semi-modeless either way, so that
    // its field changes arrive); others leave the dialog to its caller's loop.
    while (showMode == DialogModal || showMode == DialogSemiModeless) {
        const OptionDialogMessage m = nextOptionDialogMessage(frame);
        if (m.type == PushButton) {
            if (m.button == 1 || m.button == 2) {
                exit = m.button;
                break;
            }
            if (m.button == BrowseButton && hasFile) browse(s, flags);
            continue;
        }
        if (s.device == HardcopyDevice::BitImage && (m.field == optionField(26) || m.field == optionField(23))) {
            // A choice in either list gives the name the format's extension: one typed since the
            // format was chosen gets it from a colour choice too.
            const int format = selectedEntry(optionField(26));
            followFormat(bitImageExtension(format));
            YYColourDepthList(s.colours, format);
        } else if (s.device == HardcopyDevice::Metafile && m.field == optionField(27)) {
            followFormat(selectedEntry(optionField(27)) == 3 ? ".emf" : ".wmf");
            metafileCompatibleState(flags);
        } else if (s.device == HardcopyDevice::Metafile && m.field == ToFileRadio) {
            int position = 0, id = 0;
            YYDialogGetRadioButton(ToFileRadio, position, id);
            if (id == ToFileRadio) WDialogSetField(FileField);
        } else if (s.device == HardcopyDevice::Metafile && m.field == FileField) {
            fileOrClipboard();
        }
    }
    if (watchChanges) WMessageEnable(FieldChanged, changesWere);
    if (exit == 1) {
        for (int code = 1; code <= 41; ++code) {
            if (code >= 9 && code <= 11) continue;
            if (!dialogHasField(optionField(code))) continue;
            const int value = readCode(s, code);
            // Only changed values go through YYHardcopySet. options refers to the live set, so
            // each comparison also sees whatever earlier calls in this loop changed there.
            if (value != options(code)) YYHardcopySet(code, value);
        }
        // A dialog without a name field leaves the caller's name alone (the page set-up passes
        // its destination through here).
        if (hasFile) {
            std::string name = getFieldText(FileField);
            if (s.device == HardcopyDevice::Metafile) {
                int position = 0, id = 0;
                YYDialogGetRadioButton(ToFileRadio, position, id);
                // An empty name is how the caller learns that the clipboard was chosen, whatever
                // text the field still holds.
                if (id == ToClipboardRadio) name.clear();
            }
            outputName = name;
        }
    }
    vl::setLastAnswer(exit);
    closeOptionDialog(frame);
}
