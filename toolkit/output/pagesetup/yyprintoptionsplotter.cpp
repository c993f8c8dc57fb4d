// YYPrintOptionsPlotter (optiondialogs.h): the page set-up of the plotter, raster printer and
// HP-GL/2 device, and of image printing.
#include <array>
#include <string>
#include <vector>

#include "toolkit/base/messagebox.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/output/drivers/yydriverrequest.h"
#include "toolkit/output/pagesetup/optiondialogs.h"
#include "toolkit/output/pagesetup/pagesetupids.h"

using namespace pagesetup;

namespace {

// Runs the page set-up of the HP-GL, HP-GL/2 and raster printer devices from a table that gives
// each its texts and model list. Choosing a model takes effect at once in the global device state,
// whereas typed sizes and copies are read from the fields only at OK. The model in force at the
// start is therefore noted first, so that Cancel can select it again or go back to no choice. The
// loop depends on field-change messages; the setting found at the start is put back at the end.
struct DeviceTable {
    int device;
    int defaultPosition;
    const char* title;
    const char* label;
    const char* filter;
    const char* fileTitle;
    int nameKind;             // of WInfoDeviceName
    std::vector<int> models;  // in list order
};

// A device without a row of its own gets the raster printer's table. The models are codes in list
// order, and defaultPosition counts from 1 in that order: 4 for HP-GL/2 is its fourth entry, code
// 1.
const DeviceTable& tableOf(int device) {
    static const std::array<DeviceTable, 3> kTables{{
        {HardcopyDevice::Hpgl, 1, "HP-GL Plotter Output", "Plotter type :", "HP-GL plotter file|*.plt|", "HP-GL file", 2, {6, 2, 3, 7, 8}},
        {HardcopyDevice::Hpgl2, 4, "HP-GL/2 Printer Output", "Device type :", "HP-GL/2 file|*.plt|", "HP-GL/2 file", 3, {5, 4, 2, 1, 3}},
        {HardcopyDevice::RasterPrinter, 25, "HP/Epson/IBM Printer Output", "Printer type :", "HP PCL/Epson/IBM printer file|*.prn|",
         "HP PCL/Epson/IBM printer file", 1,
         {4, 5, 6, 23, 24, 25, 26, 17, 18, 7, 8, 36, 37, 35, 38, 14, 22, 21,
          34, 33, 31, 32, 10, 11, 28, 29, 13, 30, 2, 12, 15, 16, 19, 20, 3, 9}},
    }};
    for (const DeviceTable& t : kTables)
        if (t.device == device) return t;
    return kTables[2];
}

// The device's model as the page set-up sees it: 0 while none has been chosen.
int currentModel(int device) {
    switch (device) {
        case HardcopyDevice::Hpgl: return StartupSettings.plotterExplicit ? PlotterModel : 0;
        case HardcopyDevice::Hpgl2: return StartupSettings.hpgl2Explicit ? Hpgl2Device : 0;
        default: return StartupSettings.printerExplicit ? RasterPrinterModel.code : 0;
    }
}

void selectModel(int device, int model) {
    switch (device) {
        case HardcopyDevice::Hpgl: YYPlotterModelSelect(model); return;
        case HardcopyDevice::Hpgl2: YYHpgl2ModelSelect(model); return;
        default: YYPrinterModelSelect(model); return;
    }
}

// Back to "none chosen": the start-up's default model without the mark of a choice.
void forgetModel(int device) {
    // The mark is cleared after the selection, so it ends false whatever the selection does to it.
    selectModel(device, 0);
    (device == HardcopyDevice::Hpgl    ? StartupSettings.plotterExplicit
     : device == HardcopyDevice::Hpgl2 ? StartupSettings.hpgl2Explicit
                                       : StartupSettings.printerExplicit) = false;
}

void showSizes(const HardcopyOptionSet& options, int units) {
    for (int code = 1; code <= 4; ++code) putLength(optionField(code), options(code), units);
}

void copiesState(int device, const HardcopyOptionSet& options) {
    // The answer depends on the device and option 22, so the state is worked out again after a
    // model change.
    WDialogFieldState(Copies, YYDeviceCopies(device, options(22)) ? 1 : 0);
}

// Returns the field id of the pressed button, not its position; callers subtract PortraitRadio to
// get the orientation, 0 for portrait.
int setRadio() {
    int position = 0, id = 0;
    YYDialogGetRadioButton(PortraitRadio, position, id);
    return id;
}

// The option dialog of the model: by the raster printer's family and colours.
int optionDialogNumber(int device) {
    // The plotter devices use their device number as it is. For the raster printer, families up to
    // 6 give 24 and from 9 on give 23; families 7 and 8 give 21 with more than one plane, else 22.
    if (device != HardcopyDevice::RasterPrinter) return device;
    const int family = RasterPrinterModel.family;
    if (family <= 6) return 24;
    if (family >= 9) return 23;
    return RasterPrinterModel.planes > 1 ? 21 : 22;
}

}  // namespace

// Returns without touching the options if the dialog cannot be opened; otherwise the last answer
// is 1 for OK or 2 for Cancel. imageMode picks the nested options dialog and limits when a model
// change sets up the driver; flags is only handed on to the hardcopy options dialog.
void YYPrintOptionsPlotter(int units, OutputNameText& destination, int device, HardcopyOptionSet& options,
                           int imageMode, int flags) {
    OptionDialogFrame frame;
    if (!openOptionDialog(PlotterPageSetup, frame)) return;
    // A full copy, because a model change can swap the sizes in options before the user has
    // pressed OK.
    HardcopyOptionSet kept = options;
    const DeviceTable& table = tableOf(device);
    YYDialogUnitsLabel(SizeGroup, units);
    WDialogPutString(FileField, destination.trimmed());
    showSizes(options, units);
    WDialogPutRadioButton(PortraitRadio + options(5));
    WDialogTitle(table.title);
    WDialogPutString(ModelLabel, table.label);

    // Has to be read before the names are gathered, since that loop selects one model after
    // another.
    const int startModel = currentModel(device);
    std::vector<std::string> names;
    int position = 0;
    for (std::size_t k = 0; k < table.models.size(); ++k) {
        selectModel(device, table.models[k]);
        // The call names no model, only a kind, so the model must be selected first for its name
        // to come back.
        std::string name = deviceNameText(table.nameKind);
        // Every name is padded or cut to exactly 31 characters.
        name.resize(31, ' ');
        names.push_back(name);
        if (table.models[k] == startModel) position = static_cast<int>(k) + 1;
    }
    // Undoes the walk through the list, so that merely opening the dialog does not count as
    // choosing a model.
    if (startModel != 0) selectModel(device, startModel);
    else forgetModel(device);
    // With no model chosen the default row is highlighted, but startModel stays 0 and nothing is
    // selected by this.
    if (position == 0) position = table.defaultPosition;
    WDialogPutMenu(ModelList, names, static_cast<int>(names.size()), position);
    WDialogPutInteger(Copies, options(38));
    copiesState(device, options);

    int changesWere = 1;
    YYMessageEnabled(FieldChanged, changesWere);
    // The orientation buttons and the model list are handled through these messages, so they are
    // switched on if they were off.
    if (!changesWere) WMessageEnable(FieldChanged, 1);
    showOptionDialog(frame, FileField);
    int radioSeen = setRadio(), positionSeen = position, exit = 0;
    while (exit == 0) {
        const OptionDialogMessage m = nextOptionDialogMessage(frame);
        if (m.type == FieldChanged) {
            // The message also comes when the focus moves without a new choice; comparing with
            // radioSeen keeps the sizes from being swapped twice.
            if ((m.field == PortraitRadio || m.field == LandscapeRadio) && setRadio() != radioSeen) {
                radioSeen = setRadio();
                // An empty field reads as 0.
                double width = 0, height = 0;
                if (YYDialogGetNumber(optionField(1), width) != 0) width = 0;
                if (YYDialogGetNumber(optionField(2), height) != 0) height = 0;
                // The two sizes trade places in the fields only: 20.00 by 28.00 becomes 28.00 by
                // 20.00. The options follow at OK.
                WDialogPutReal(optionField(1), static_cast<float>(height), std::string("(F10.2)"));
                WDialogPutReal(optionField(2), static_cast<float>(width), std::string("(F10.2)"));
            } else if (m.field == ModelList) {
                int chosen = 0;
                WDialogGetMenu(ModelList, chosen);
                // Skips a repeated message for the same row and a position outside the list, which
                // would index past the models.
                if (chosen == positionSeen || chosen < 1 || chosen > static_cast<int>(table.models.size())) continue;
                positionSeen = chosen;
                selectModel(device, table.models[static_cast<std::size_t>(chosen - 1)]);
                // In image mode the driver is set up again only if the raster printer is already
                // the driver and no hardcopy is open.
                if (!imageMode || (HardcopyState.DriverKind == HardcopyDevice::RasterPrinter && GraphicsState.hardcopyOpenCount == 0))
                    YYDriverSelect(GraphicsElementCode::SetUp, device);
                // The pressed button wins over the stored orientation. If landscape is shown while
                // option 5 is 0, it becomes 1 and sizes 1 and 2 swap, so that showSizes fills the
                // fields to match.
                const int orientation = setRadio() - PortraitRadio;
                if (orientation != options(5)) {
                    options(5) = orientation;
                    std::swap(options(1), options(2));
                }
                showSizes(options, units);
                copiesState(device, options);
            }
            continue;
        }
        if (m.button == 1) {
            destination = getFieldText(FileField);
            for (int code = 1; code <= 4; ++code) options(code) = getLength(optionField(code), units);
            options(5) = setRadio() - PortraitRadio;
            double copies = 1;
            // An unreadable entry leaves option 38 as it was.
            if (YYDialogGetNumber(Copies, copies) == 0) options(38) = static_cast<int>(copies);
            exit = 1;
        } else if (m.button == 2) {
            // Cancel takes back a model picked meanwhile, also when none had been chosen before:
            // else the next output would use a printer the engineer turned down.
            const int now = currentModel(device);
            if (now != startModel) {
                if (startModel != 0) selectModel(device, startModel);
                else forgetModel(device);
                // The driver is set up again only when there is an earlier model to return to.
                if (startModel != 0) YYDriverSelect(GraphicsElementCode::SetUp, device);
            }
            for (int code = 1; code <= 41; ++code) options(code) = kept(code);
            exit = 2;
        } else if (m.button == BrowseButton) {
            // Changes are paused only if this dialog switched them on; a caller that already had
            // them on keeps them during the file dialog.
            if (!changesWere) WMessageEnable(FieldChanged, 0);
            const bool chosen = chooseOutputFile(destination, table.filter, table.fileTitle);
            if (!changesWere) WMessageEnable(FieldChanged, 1);
            if (chosen) WDialogPutString(FileField, destination.trimmed());
        } else if (m.button == OptionsButton) {
            const int n = optionDialogNumber(device);
            if (!changesWere) WMessageEnable(FieldChanged, 0);
            // The nested dialog may leave another one selected, so the current id is kept and
            // selected again afterwards, provided that dialog still exists.
            const int current = DialogTable.currentDialogId;
            if (imageMode) YYImageDumpOptionsDialog(ImageDumpOptionsBase + n);
            else YYHardcopyOptionsDialog(units, destination, DeviceOptionsBase + n, 1, flags);
            if (findDialogById(current)) WDialogSelect(current);
            if (!changesWere) WMessageEnable(FieldChanged, 1);
            optionDialogInFront(frame);
        }
    }
    WMessageEnable(FieldChanged, changesWere);
    vl::setLastAnswer(exit);
    closeOptionDialog(frame);
}
