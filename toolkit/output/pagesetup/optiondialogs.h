#pragma once
// The toolkit's own option dialogs of the hardcopy devices and of image printing: each loads its
// resource dialog, fills it from an option set, runs it modally with its own message loop and
// stores what the user confirmed. The exit status is the last answer (1 OK, 2 Cancel).
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/base/fixedtext.h"
#include "toolkit/output/drivers/hardcopystate.h"

// An output's file name or print command as the option dialogs hand it on. Their name and
// command fields take no more (the dialogs' [Lengths]): a longer name would be cut and the
// output written elsewhere.
using OutputNameText = vl::FixedText<260>;

// A title the next option dialog shows instead of its resource title; blank: the resource
// title. Every option dialog blanks it when it closes.
extern vl::FixedText<100> OptionDialogTitle;

// PrintUnits: 0 points, 1 inches, 2 cm, 3 mm; the factor from points to the unit.
double printUnitFactor(int units);
// A value shown in the unit back to the nearest whole point, halves away from zero.
int pointsFromShown(double shown, int units);

// The device option dialog (32000 + device) of the current hardcopy device: the output name in
// and out; show modes 1 and 3 read the dialog's messages here until OK or Cancel, others leave
// it to the caller; flags bit 0 disables the fields of the options a caller fixes. Confirmed
// values are stored through YYHardcopySet.
void YYHardcopyOptionsDialog(int units, OutputNameText& outputName, int dialog, int showMode, int flags);
// The raster printer options of image printing (dialogs 32031 to 32034), codes 6 to 20.
void YYImageDumpOptionsDialog(int dialog);

// The colour list of the bit-image dialog for a format (list entry 1 to 6 of field 1026).
struct ColourDepthListState {
    int shownFormat = 0;   // 0 before the first call
    int qualityState = -1; // the state given to the quality field, -1 none yet
};
void YYColourDepthList(ColourDepthListState& state, int format);

// Flags bit 0: unloads the current dialog, otherwise only hides it.
void YYOptionDialogClose(int flags);

// Kinds 1 raster printer model, 2 plotter, 3 HP-GL/2 device, 4 hardcopy device name, 6 the
// name of the previous kind 4, 7 to 10; the name cut to the caller's text, blank-padded, with
// 1023 when it does not fit.
void WInfoDeviceName(int kind, std::span<char> name);
template <int N>
void WInfoDeviceName(int kind, vl::FixedText<N>& name) {
    WInfoDeviceName(kind, std::span<char>(name.chars, N));
}
std::string deviceNameText(int kind);

// The page set-up of the plotter, raster printer and HP-GL/2 device (dialog 32098), of image
// printing (imageMode 1) or of the hardcopy drivers (0, flags handed to the device options).
void YYPrintOptionsPlotter(int units, OutputNameText& destination, int device, HardcopyOptionSet& options,
                           int imageMode, int flags);
// The EPS page set-up, dialog 32035 or, with the PostScript options, 32025.
void YYPrintOptionsEps(int units, OutputNameText& destination, int dialog, HardcopyOptionSet& options);
// Gives the label of a field (a group box) the unit name: "Size (mm)" with units 0 reads
// "Size (points)"; units outside 0 to 3 count as cm.
void YYDialogUnitsLabel(int field, int units);

// Called with the dialog's id once an option dialog shows, before its messages are read, and
// again when it is back in front of a dialog it opened; tests play the user there (nullptr:
// nothing).
void setOptionDialogShownHook(std::function<void(int dialog)> hook);

// The frame every option dialog shares: the dialog current before, whether this call loaded the
// dialog, and the loop over its messages.
struct OptionDialogFrame {
    int dialog = 0;
    int previousDialog = 0;
    bool loadedHere = false;
};
// Loads the dialog (leaving the last error as it was), loadOption WDialogLoad's third argument;
// false when it is missing, the previous dialog current again.
bool openOptionDialog(int dialog, OptionDialogFrame& frame, int loadOption = -1);
// Shows it modally and calls the shown hook.
void showOptionDialog(const OptionDialogFrame& frame, int focusField);
// The dialog takes input again after a dialog it opened closed: the shown hook once more.
void optionDialogInFront(const OptionDialogFrame& frame);
// The next message of the dialog: 3 a push button (button its id; a close request counts as 2),
// 10 a field change (field the field concerned). Messages of other windows are skipped.
struct OptionDialogMessage {
    int type = 0;
    int button = 0;
    int field = 0;
    int value1 = 0, value2 = 0;  // a field change's pair: the field before and the field now
};
OptionDialogMessage nextOptionDialogMessage(const OptionDialogFrame& frame);
// Unloads or hides the dialog, the previous dialog current again, the title blank.
void closeOptionDialog(const OptionDialogFrame& frame);

// Field helpers of the option dialogs.
bool dialogHasField(int field);
// A length field in points through the unit factor; empty counts as 0 (error 1010 cleared).
void putLength(int field, int points, int units);
int getLength(int field, int units);
std::string getFieldText(int field, std::size_t length = OutputNameText::length);
// "Browse": the output's file field into `destination`, then the file dialog proposing it; true
// when a name was chosen, which is then in `destination`.
bool chooseOutputFile(OutputNameText& destination, std::string_view filter, std::string_view title);
