#pragma once
// The toolkit's option dialogs of the hardcopy devices and of image printing
// (resources/outputoptions.vlr) and its page set-up dialogs (resources/pagesetup.vlr), with the
// fields their routines address. A field has the same id in every one of these dialogs that
// holds it.
namespace pagesetup {

// The page set-up dialogs: the printer's and the PostScript one.
inline constexpr int PrinterDialog = 32010, PostScriptDialog = 32105;
// The option dialogs: a hardcopy device's is 32000 + device, image printing's 32010 + device;
// the page set-up of plotters and printers; the EPS page set-up without and with the PostScript
// options.
inline constexpr int DeviceOptionsBase = 32000, ImageDumpOptionsBase = 32010;
inline constexpr int PlotterPageSetup = 32098, EpsPageSetup = 32035, EpsOptionsPageSetup = 32025;

// An option dialog shows option code k in field 1000 + k and its label in 2000 + k: the margins
// or size are codes 1 to 4 (left, right, top, bottom; width and height in the EPS and plotter
// set-ups).
constexpr int optionField(int code) { return 1000 + code; }
constexpr int optionLabel(int code) { return 2000 + code; }

// The margins in the page set-ups and the page preview: left, right, top, bottom.
inline constexpr int LeftMargin = 1001, RightMargin = 1002, TopMargin = 1003, BottomMargin = 1004;
inline constexpr int ScaleBox = 1801, ScaleField = 1005;  // "Scale" and its percentage
inline constexpr int PortraitRadio = 1201, LandscapeRadio = 1202;
inline constexpr int Preview = 1701, CentreButton = 1505;
inline constexpr int Copies = 1038;
// The group boxes whose captions carry the units: "Margins" of the page set-ups, "Size" of the
// option dialogs.
inline constexpr int MarginsGroup = 1607, SizeGroup = 1605;

// The printer's Page Setup: paper size and source, the printer's name and "Printer...".
inline constexpr int PaperSizeList = 1407, PaperSourceList = 1408, PrinterName = 1702, PrinterButton = 1504;
// The PostScript page set-up: a print command or a file (one radio group) and their fields.
inline constexpr int CommandRadio = 1205, FileRadio = 1206, CommandField = 1408;

// The output's file name, "Browse", "Options" (the device's option dialog) and, in the option
// dialogs, file or clipboard (one radio group); the plotter set-up's model list and its label.
inline constexpr int FileField = 1405, BrowseButton = 1502, OptionsButton = 1503;
inline constexpr int ToFileRadio = 1203, ToClipboardRadio = 1204;
inline constexpr int ModelList = 1404, ModelLabel = 2404;

}  // namespace pagesetup
