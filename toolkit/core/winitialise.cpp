/*
 * Start-up runs once and fills the globals that the rest of the toolkit reads. WInitialise
 * installs the handlers, measures the display, finds the home directory, puts the global state to
 * its defaults and then applies the settings file line by line. Settings lines store only the
 * codes of printer, plotter and HP-GL/2 device in StartupSettings; the model selectors turn these
 * codes into full models afterwards, and a code they don't know gives a default model. The order
 * matters: the HP-GL/2 default and the hardcopy defaults are derived from the raster printer
 * model, so the printer has to be chosen first.
 */
#include "toolkit/core/winitialise.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "platform/windows/application.h"
#include "platform/windows/eventloop.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/base/osservices.h"
#include "toolkit/base/stringtonumber.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/bars/statusbar.h"
#include "toolkit/core/commondialogs/modaldiscipline.h"
#include "toolkit/core/commondialogs/pagesetup.h"
#include "toolkit/core/desktop/winfodialog.h"
#include "toolkit/core/desktop/winfofilename.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"

StartupSettingsType StartupSettings;
DisplayInfoType DisplayInfo;
UndefinedValuesType UndefinedValues;
RasterPrinterModelType RasterPrinterModel;
// Plotter 2 and, below, HP-GL/2 device 3 are also what the selectors fall back to, but the names
// stay empty until WInitialise has run.
int PlotterModel = 2;
std::string PlotterModelName;
int Hpgl2Device = 3;
std::string Hpgl2DeviceName;

namespace {

constexpr const char* kVersion = "14.10c";

// The descriptor is read by position: family letter, digit for the planes, scheme letter (M, R or
// C), digit for the raster mode, and a fifth character that means HP-GL/2 when it is 2. "L3C22" is
// thus family 7 with 3 planes, scheme 2, raster mode 2 and HP-GL/2.
struct PrinterEntry {
    int code;
    const char* name;
    bool broad;
    const char* descriptor;
};
// Searched by code and not indexed, since the codes start at 2 and leave out 27. Entry 29 has to
// stay: it is the fallback for unknown codes, and YYPrinterModelSelect uses it without a further
// test.
constexpr PrinterEntry kPrinters[] = {
    {2, "IBM Graphics Printer", false, "M1M0"},       {3, "Panasonic KX-P1081", false, "F1M0"},
    {4, "Amstrad DMP 3000", false, "F1M0"},           {5, "Epson EX/FX/LX/RX", false, "F1M0"},
    {6, "Epson EX/FX/LX/RX", true, "F1M0"},           {7, "Epson MX-80 II/III", false, "M1M0"},
    {8, "Epson MX-100", true, "M1M0"},                {9, "Shinwa CP80", false, "S1M0"},
    {10, "HP LaserJet +", false, "L1M0"},             {11, "HP LaserJet II", false, "L1M0"},
    {12, "IBM Graphics Printer", true, "M1M0"},       {13, "HP PaintJet", false, "P3R1"},
    {14, "HP DeskJet/DeskJet +", false, "D1M2"},      {15, "IBM Proprinter", false, "M1M0"},
    {16, "IBM Proprinter", true, "M1M0"},             {17, "Epson LQ/SQ", false, "Q1M0"},
    {18, "Epson LQ/SQ", true, "Q1M0"},                {19, "IBM Proprinter X24", false, "X1M0"},
    {20, "IBM Proprinter X24", true, "X1M0"},         {21, "HP DeskJet 310/500 colour", false, "D3R2"},
    {22, "HP DeskJet 310/500/510/520", false, "D1M2"}, {23, "Epson JX/LX colour", false, "F3C0"},
    {24, "Epson JX/LX colour", true, "F3C0"},         {25, "Epson LQ colour", false, "Q3C0"},
    {26, "Epson LQ colour", true, "Q3C0"},            {28, "HP LaserJet III/4L", false, "L1M22"},
    {29, "HP LaserJet 4/5 series", false, "41M22"},   {30, "HP PaintJet XL 300", false, "33R1 3"},
    {31, "HP DeskJet 550C/560C/660C", false, "D3C2"},  {32, "HP DeskJet 1200C/1600C", false, "D3C22"},
    {33, "HP DeskJet 540 mono", false, "51M2"},       {34, "HP DeskJet 540 colour", false, "53C2"},
    {35, "HP Color LaserJet", false, "L3C22"},        {36, "Epson Stylus", false, "21M1"},
    {37, "Epson Stylus colour", false, "23C1"},       {38, "HP Color LaserJet 4500/8500", false, "43C22"},
};

struct Family {
    int pins;
    int lineSpacing;  // 0: unchanged
    std::array<int, 4> resolutions;
};
// Row n - 1 belongs to family n, so the rows must keep the order of the letters in "MFSXQ2LDP345"
// in YYPrinterModelSelect. Unused resolutions are 0.
constexpr Family kFamilies[12] = {
    {8, 23, {240, 120, 60, 0}},   {8, 23, {240, 120, 90, 80}}, {8, 22, {160, 80, 0, 0}},
    {24, 29, {360, 180, 120, 60}}, {24, 24, {360, 180, 120, 90}}, {1, 0, {720, 360, 180, 0}},
    {1, 0, {300, 150, 100, 75}},  {1, 0, {300, 150, 100, 75}}, {1, 0, {180, 90, 0, 0}},
    {1, 0, {300, 150, 100, 75}},  {1, 0, {600, 300, 200, 150}}, {1, 0, {300, 150, 75, 0}},
};

struct Named {
    int code;
    const char* name;
};
// The first entry is the default plotter, so a new one must not be put before it.
constexpr Named kPlotters[] = {{2, "HP 7475A A4 paper (6 pens)"}, {3, "HP 7475A A3 paper (6 pens)"},
                               {6, "HP 7440A A4 paper (8 pens)"}, {7, "HP 7550A A4 paper (8 pens)"},
                               {8, "HP 7550A A3 paper (8 pens)"}};
// Indexed with code - 1, so the codes have to run from 1 without gaps and in this order.
constexpr Named kHpgl2[] = {{1, "HP LaserJet III"}, {2, "HP DJet 1200C/1600C, Color LJet"}, {3, "HP LaserJet 4/5"},
                            {4, "HP DesignJet"}, {5, "HP Color LaserJet 4500/8500"}};

// Takes all 260 characters as text and trims them, so it counts on IOsVariable filling the span to
// its end. Callers treat an empty result as a variable that is not set.
std::string variable(const char* name) {
    char buffer[261];
    IOsVariable(name, std::span<char>(buffer, 260));
    return std::string(vl::trimmed(std::string_view(buffer, 260)));
}

std::string upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold for characters beyond ASCII.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// Besides DisplayInfo this fills MonitorTable: one entry per screen, the primary one, and the
// rectangle that encloses them all.
void YYDisplayInit() {
    const plat::ScreenInfo primary = plat::screenInfo(0);
    DisplayInfo.widthMillimetres = primary.widthMillimetres;
    DisplayInfo.heightMillimetres = primary.heightMillimetres;
    DisplayInfo.pixelsPerInch = primary.logicalDpiX;
    // Depths above 24 bits count as 24, so a 32-bit screen gives 16777216 colours; a depth of 0
    // still gives 2.
    const int bits = std::min(primary.colourDepth, 24);
    DisplayInfo.colours = 1LL << std::max(1, bits);
    DisplayInfo.defaultPaletteSize = DisplayInfo.colours == 2 ? 2 : DisplayInfo.colours == 16 ? 8 : DisplayInfo.colours == 256 ? 16 : 256;
    // At least one entry is always filled, because the enclosing rectangle below starts from entry
    // 0; screens beyond the table's size are left out.
    const int count = std::clamp(plat::screenCount(), 1, static_cast<int>(MonitorTable.entries.size()));
    MonitorTable.count = count;
    MonitorTable.primary = 0;
    for (int k = 0; k < count; ++k) {
        const plat::ScreenInfo s = plat::screenInfo(k);
        MonitorTable.entries[static_cast<std::size_t>(k)] = {s.x, s.y, s.width, s.height};
        // The primary screen is recognised by its origin at 0, 0; when no screen lies there, entry
        // 0 stays the primary one.
        if (s.x == 0 && s.y == 0) MonitorTable.primary = k;
    }
    MonitorEntry& v = MonitorTable.virtualDesktop;
    v = MonitorTable.entries[0];
    for (int k = 1; k < count; ++k) {
        const MonitorEntry& m = MonitorTable.entries[static_cast<std::size_t>(k)];
        // Right and bottom must be taken before left and top move, as they are sums with the old
        // origin. A screen 1920 wide at 0 joined by one 1280 wide at -1280 gives right 1920, left
        // -1280 and width 3200.
        const int right = std::max(v.left + v.width, m.left + m.width), bottom = std::max(v.top + v.height, m.top + m.height);
        v.left = std::min(v.left, m.left);
        v.top = std::min(v.top, m.top);
        v.width = right - v.left;
        v.height = bottom - v.top;
    }
    DisplayInfo.ntPlatform = true;
    // The version comes as one number, major times 100 plus minor: 603 becomes 6 and 3.
    const int version = IOsInfo(3);
    DisplayInfo.majorVersion = version / 100;
    DisplayInfo.minorVersion = version % 100;
}

// DORVAS names the home directory itself and wins over DIDE. When neither is set the home
// directory is empty, and WInitialise then neither looks there for dorvas.ini nor sets a default
// charset directory.
void YYToolkitHome() {
    StartupSettings.pathSeparator = '/';
    vl::setDecimalCharacter(false, ' ');
    std::string home = variable("DORVAS");
    if (!home.empty()) {
        if (home.back() != '/') home += '/';
    } else {
        home = variable("DIDE");
        if (!home.empty()) {
            // The value is cut at the last "DIDE" in any case of letters, so "/opt/dide/bin"
            // leaves "/opt/". The position found in the upper-case copy fits the original because
            // upper keeps the length.
            const std::size_t at = upper(home).rfind("DIDE");
            if (at != std::string::npos) home.erase(at);
        }
    }
    StartupSettings.homeDirectory = home;
}

// Chooses one scratch name for plots and one for dumps, each numbered on its own; the files are
// not created here.
void YYTempFileNames() {
    const std::string dir = temporaryDirectory();
    for (const char* suffix : {".plt", ".dmp"}) {
        std::string name;
        for (int k = 0; k <= 99; ++k) {
            char digits[3] = {static_cast<char>('0' + k / 10), static_cast<char>('0' + k % 10), 0};
            name = dir + "kzv$$" + digits + suffix;
            // The first free number from 00 to 99 is taken; when all are in use the name with 99
            // is used although that file exists.
            if (!IOsFileExists(name) || k == 99) break;
        }
        (std::string(suffix) == ".plt" ? StartupSettings.plotScratch : StartupSettings.dumpScratch) = name;
    }
}

// The result says only whether a VER key was met: it is false for a setting that was applied just
// as for a line that was ignored. Device codes are merely stored here and take effect when
// WInitialise calls the selectors.
bool YYSettingsLine(std::string_view raw) {
    std::string line(raw.substr(0, std::min<std::size_t>(raw.size(), 270)));
    // The padding to 270 characters means that a value always follows the "=", even if only
    // blanks, so the cuts below stay inside the line.
    line.resize(270, ' ');
    std::replace(line.begin(), line.end(), '\t', ' ');
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos || eq < 1 || eq > 268) return false;  // "=" at positions 2 to 269
    int first = 0, last = 0;
    // The word positions count from 1, with 0 for no word, hence the - 1 when the key is cut out.
    IStringFirstWord(std::string_view(line).substr(0, eq), first, last);
    if (first == 0) return false;
    const std::string key = upper(line.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1)));
    if (key.size() < 3) return false;
    // Tested before the value, so "VERSION=" with nothing after it counts too.
    if (key.compare(0, 3, "VER") == 0) return true;
    const std::string value = line.substr(eq + 1);
    if (vl::trimmed(value).empty()) return false;
    // Only the first 8 characters of a key matter, and shorter ones must match in full:
    // LFNPLOTINPUT is taken as LFNPLOTI, but CHARSETS is not CHARSET.
    std::string key8 = key.substr(0, 8);
    key8.resize(8, ' ');
    auto is = [&](const char* name) {
        std::string n(name);
        n.resize(8, ' ');
        return key8 == n;
    };
    auto integer = [&](int& out) {
        int v = 0;
        IStringToInteger(value, v);
        const int error = WInfoError(InfoError::LastError);  // a value that is no integer changes nothing, quietly
        if (error == 0) out = v;
        return error == 0;
    };
    // A character other than a blank is sure to be found, as blank values have already returned.
    const std::size_t from = value.find_first_not_of(' ');
    if (is("CHARDIR")) {
        StartupSettings.charsetDirectory = value.substr(from);
    } else if (is("CHARSET")) {
        StartupSettings.charsetFile = value.substr(from);
    } else if (is("DEBUG")) {
        int mode = -1;
        // Takes effect at once, and so replaces the mode WInitialise has set from DORVDEBUG before
        // reading the file.
        if (integer(mode)) WErrorReportMode(mode);
    } else if (is("HPGL2")) {
        integer(StartupSettings.hpgl2Code);
    } else if (is("LFNGEN")) {
        int v = 0;
        // The two channels must never be equal, so a number the other one holds is ignored. The
        // order of lines therefore counts: with the defaults 40 and 42, LFNGEN=42 works only after
        // LFNPLOTI has moved away from 42.
        if (integer(v) && v != StartupSettings.plotInputChannel) StartupSettings.generalChannel = v;
    } else if (is("LFNPLOTI")) {
        int v = 0;
        if (integer(v) && v != StartupSettings.generalChannel) StartupSettings.plotInputChannel = v;
    } else if (is("PLOTTER")) {
        integer(StartupSettings.plotterCode);
    } else if (is("PRINTER")) {
        integer(StartupSettings.printerCode);
    }
    return false;
}

// A code from 1 to 5 is a choice of its own and is marked as such, which stops later printer
// changes from replacing it. Any other code derives the device from the current raster printer, so
// that one must be set already.
void YYHpgl2ModelSelect(int code) {
    if (code >= 1 && code <= 5) {
        StartupSettings.hpgl2Explicit = true;
    } else {
        const int p = RasterPrinterModel.code;
        // Every result lies from 1 to 5, which keeps the index into kHpgl2 below in range.
        code = (p == 32 || p == 35) ? 2 : p == 38 ? 5 : 3;
    }
    Hpgl2Device = code;
    Hpgl2DeviceName = kHpgl2[code - 1].name;
}

// An unknown code, such as the 0 of a settings file without a PRINTER line, selects 29 and leaves
// printerExplicit as it is.
void YYPrinterModelSelect(int code) {
    const PrinterEntry* entry = nullptr;
    for (const auto& p : kPrinters)
        if (p.code == code) entry = &p;
    if (entry) {
        StartupSettings.printerExplicit = true;
    } else {
        code = 29;
        for (const auto& p : kPrinters)
            if (p.code == 29) entry = &p;
    }
    RasterPrinterModel.code = code;
    std::string name = entry->name;
    if (entry->broad) {
        // Puts "(wide)" in a fixed column after 20 characters; with the final padding to 27 the
        // names line up in lists.
        name.resize(20, ' ');
        name += "(wide)";
    }
    name.resize(27, ' ');
    RasterPrinterModel.name = name;
    const std::string d = entry->descriptor;
    // The family is the letter's place counted from 1: M gives 1, L gives 7 and the digit 3 gives
    // 10. Every descriptor has to start with one of these characters.
    RasterPrinterModel.family = static_cast<int>(std::string("MFSXQ2LDP345").find(d[0])) + 1;
    RasterPrinterModel.planes = d[1] - '0';
    RasterPrinterModel.scheme = static_cast<int>(std::string("RC").find(d[2]) + 1);  // M gives 0
    if (d[2] == 'M') RasterPrinterModel.scheme = 0;
    RasterPrinterModel.rasterMode = d[3] - '0';
    // Most descriptors have only four characters, hence the test of the size; in "33R1 3" the
    // fifth is a blank, so that printer has no HP-GL/2.
    RasterPrinterModel.hpgl2 = d.size() > 4 && d[4] == '2';
    // Lets the HP-GL/2 device follow the printer, unless one was chosen by its own code. It reads
    // RasterPrinterModel.code, which is already the new one here.
    if (RasterPrinterModel.hpgl2 && !StartupSettings.hpgl2Explicit) YYHpgl2ModelSelect(0);
    const Family& f = kFamilies[RasterPrinterModel.family - 1];
    RasterPrinterModel.pins = f.pins;
    RasterPrinterModel.lineSpacing = f.lineSpacing;
    RasterPrinterModel.resolutions = f.resolutions;
    // Families 11 and 12 have their own rows in kFamilies but are afterwards treated as 7 and 8,
    // so this must come after the lookup. Printer 29 keeps 600 as its highest resolution while its
    // family becomes 7.
    if (RasterPrinterModel.family == 11) RasterPrinterModel.family = 7;
    if (RasterPrinterModel.family == 12) RasterPrinterModel.family = 8;
}

// An unknown code gives the first plotter of the table and does not count as an explicit choice.
void YYPlotterModelSelect(int code) {
    const Named* entry = nullptr;
    for (const auto& p : kPlotters)
        if (p.code == code) entry = &p;
    if (entry) StartupSettings.plotterExplicit = true;
    else entry = &kPlotters[0];
    PlotterModel = entry->code;
    PlotterModelName = entry->name;
}

// Needs the raster printer model to be chosen, as the raster mode is taken from it. Whether a
// printer is available is judged by the error of the page size query alone.
void YYHardcopyDefaults() {
    HardcopyDefaults.deviceType = HardcopyDevice::Printer;
    int shortSide = 0, longSide = 0, colours = 0, error = 0;
    outputHooks().printerPageSize(0, shortSide, longSide, colours, error);
    HardcopyDefaults.printerAvailable = error == 0 ? 1 : 0;
    for (int& r : HardcopyDefaults.resolution) r = 72;
    HardcopyDefaults.dumpFileName = "dorvdump.prn";
    HardcopyDefaults.pageShortSide = shortSide;
    HardcopyDefaults.pageLongSide = longSide;
    HardcopyDefaults.pageCode = 5;
    outputHooks().pageMargins(2, 5);
    HardcopyDefaults.rasterMode = std::min(RasterPrinterModel.rasterMode, 2);
}

void YYToolkitVersion(std::string& text) { text = kVersion; }

void YYHardcopyDeviceName(int code, std::string& text) {
    if (code == 4) text = YYChosenPrinter();
}

// A value left out keeps its present setting. Only the integer is also handed to the dialog layer,
// which holds a copy of its own.
void WUndefinedValues(std::optional<int> integer, std::optional<float> real, std::optional<double> dbl) {
    if (integer) {
        UndefinedValues.integer = *integer;
        dialogHooks().undefinedInteger(*integer);
    }
    if (real) UndefinedValues.real = *real;
    if (dbl) UndefinedValues.dbl = *dbl;
}

void WInitialise(std::optional<std::string_view> settingsFile) {
    if (StartupSettings.started) return;
    // Set before the work starts, so that a call made from within one of the steps returns at once
    // instead of starting again.
    StartupSettings.started = true;
    vl::setMessageBoxHandler(showMessageBoxModal);
    vl::setUnownedMessageBoxHandler(showMessageBoxUnowned);
    vl::setInfoDialogHandler(YYInfoDialogCodes);
    // While a command is waited for, windows are still painted.
    // While a command is waited for, the windows are painted and what the user does is dropped.
    vl::setCommandWaitHook([] { plat::servePaintRequests(true); });
    // Reporting mode 3 writes into the main window's status bar.
    vl::setErrorReportHooks({[](std::string_view line) { WindowOutStatusBar(1, line, 0); }, {}});
    YYDisplayInit();
    // Must come before the search for the charset directory and dorvas.ini, both of which use the
    // home directory.
    YYToolkitHome();

    vl::resetErrorState();
    vl::setLastAnswer(0);  // no message box answered yet
    selectDialogOnBothSides(0);
    CurrentDrawable.mainWindowOpen = false;
    MessageSlot = MessageSlotType{};
    GraphicsState.recording = 0;
    GraphicsState.hardcopyOpenCount = 0;
    GraphicsState.contextFlags = 0;
    // Code 0 is in none of the model tables, so a device the settings file does not name gets its
    // default.
    StartupSettings.printerCode = StartupSettings.plotterCode = StartupSettings.hpgl2Code = 0;
    StartupSettings.printerExplicit = StartupSettings.plotterExplicit = StartupSettings.hpgl2Explicit = false;
    StartupSettings.colourMode = 1;
    StartupSettings.jpegQuality = 80;
    StartupSettings.imageResolution = 75;
    StartupSettings.textProportion = 1.32;
    StartupSettings.printCommand = "";
    YYPageSetupImageReset();  // no printer settings of image printing from an earlier start
    UndefinedValues = UndefinedValuesType{};
    YYCommonDialogOffset(20, 20);
    graphicsHooks().bitmapTable(1, 0);
    GraphicsState.bitmapSlots = 1;
    GraphicsState.bitmapCount = GraphicsState.pictureCount = GraphicsState.imageDataCount = 0;
    YYSystemInfo(101, StartupSettings.paperSizeCode);

    const std::string home(StartupSettings.homeDirectory.trimmed());
    StartupSettings.charsetDirectory = home.empty() ? std::string() : home + "charsets";
    std::string searched;
    // The first file that exists wins: the one DORVINIT names, then dorvas.ini in the working
    // directory, then the one in the home directory. A DORVINIT that names no existing file is
    // passed over.
    const std::string init = variable("DORVINIT");
    if (!init.empty() && IOsFileExists(init)) searched = init;
    else if (IOsFileExists("dorvas.ini")) searched = "dorvas.ini";
    else if (!home.empty() && IOsFileExists(home + "dorvas.ini")) searched = home + "dorvas.ini";
    StartupSettings.settingsFile = searched;
    StartupSettings.hardcopyOutputFile = "";
    StartupSettings.imageDumpFile = "";
    StartupSettings.charsetFile = "standard.chr";
    YYTempFileNames();

    const std::string debug = variable("DORVDEBUG");
    // Only the first character counts, taken as a digit: "3" gives mode 3. Without the variable
    // the mode is -1.
    WErrorReportMode(debug.empty() ? -1 : debug[0] - '0');
    YYLastErrorSet(0);
    YYCommandLine(-1);

    std::ifstream file;
    if (settingsFile && !vl::trimmed(*settingsFile).empty()) {
        const std::string given(vl::trimmed(*settingsFile));
        if (IOsFileExists(given)) file.open(given);
    }
    // Reached also when the caller's file does not exist or could not be opened, so the searched
    // file serves as its fallback.
    if (!file.is_open() && !searched.empty()) file.open(searched);
    bool version = false;
    for (std::string line; file && std::getline(file, line);) {
        // Lines that end in CR and LF would otherwise carry the CR into the value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The call stands first so that every line is applied; the other way round, the lines
        // after a VER key would be skipped.
        version = YYSettingsLine(line) || version;
    }
    // Done after the settings, because a CHARDIR line may have replaced the directory, with or
    // without a slash at its end.
    std::string chars(StartupSettings.charsetDirectory.trimmed());
    if (!chars.empty() && chars.back() != '/') StartupSettings.charsetDirectory = chars + '/';

    // The printer goes first: the HP-GL/2 selector derives its default from it, and
    // YYHardcopyDefaults reads its raster mode.
    YYPrinterModelSelect(StartupSettings.printerCode);
    YYPlotterModelSelect(StartupSettings.plotterCode);
    YYHpgl2ModelSelect(StartupSettings.hpgl2Code);
    YYHardcopyDefaults();
    // A VER key is acted on only here, after the whole file has been applied and the models are
    // chosen.
    if (version) WAbnormalExit(std::string("Dorvaskelle version ") + kVersion, 0);
}

// Clears the started flag along with the settings, so that the next WInitialise runs in full
// again.
void resetToolkitStart() {
    StartupSettings = StartupSettingsType{};
    DisplayInfo = DisplayInfoType{};
    UndefinedValues = UndefinedValuesType{};
    RasterPrinterModel = RasterPrinterModelType{};
    PrinterDriverSettings = PrinterDriverSettingsType{};
}
