#pragma once
// Start-up of the toolkit: the display, the toolkit's home directory, the defaults of its global
// state, the settings file dorvas.ini, scratch-file names and the default device models.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/base/fixedtext.h"

struct StartupSettingsType {
    bool started = false;
    vl::FixedText<260> homeDirectory;
    char pathSeparator = '/';
    vl::FixedText<260> settingsFile;
    vl::FixedText<260> charsetDirectory;
    vl::FixedText<260> charsetFile;
    int generalChannel = 40;
    int plotInputChannel = 42;
    int printerCode = 0, plotterCode = 0, hpgl2Code = 0;
    bool printerExplicit = false, plotterExplicit = false, hpgl2Explicit = false;
    vl::FixedText<260> plotScratch, dumpScratch;
    vl::FixedText<260> hardcopyOutputFile, imageDumpFile;
    int paperSizeCode = 0;
    int colourMode = 1;
    int jpegQuality = 80;
    int imageResolution = 75;
    double textProportion = 1.32;
    vl::FixedText<260> printCommand;   // a pending print command of the hardcopy output
};
extern StartupSettingsType StartupSettings;

// The display, measured once.
struct DisplayInfoType {
    int widthMillimetres = 0, heightMillimetres = 0;
    int pixelsPerInch = 96;
    long long colours = 0;
    int defaultPaletteSize = 256;
    bool ntPlatform = true;
    int majorVersion = 0, minorVersion = 0;
};
extern DisplayInfoType DisplayInfo;

// Markers of an empty dialog field or grid cell.
struct UndefinedValuesType {
    int integer = -999;
    float real = -999.0f;
    double dbl = -999.0;
};
extern UndefinedValuesType UndefinedValues;

// The raster printer, plotter and HP-GL/2 models the output drivers use.
struct RasterPrinterModelType {
    int code = 29;
    std::string name;          // 27 characters
    int family = 0;            // 1 to 12, families 11 and 12 afterwards 7 and 8
    int planes = 1;
    int scheme = 0;            // 0 mono, 1 RGB, 2 CMYK
    int rasterMode = 0;
    bool hpgl2 = false;
    int pins = 1;
    int lineSpacing = 0;       // 0: unchanged
    std::array<int, 4> resolutions{};
};
extern RasterPrinterModelType RasterPrinterModel;
extern int PlotterModel;
extern std::string PlotterModelName;
extern int Hpgl2Device;
extern std::string Hpgl2DeviceName;

// Starts the toolkit; a settings file named here is read instead of the searched one when it
// exists. A second call does nothing.
void WInitialise(std::optional<std::string_view> settingsFile = std::nullopt);
void WUndefinedValues(std::optional<int> integer = std::nullopt, std::optional<float> real = std::nullopt,
                      std::optional<double> dbl = std::nullopt);
void YYDisplayInit();
void YYToolkitHome();
void YYTempFileNames();
// Applies one line of the settings file; true when it held a key beginning with VER.
bool YYSettingsLine(std::string_view line);
void YYPrinterModelSelect(int code);
void YYPlotterModelSelect(int code);
void YYHpgl2ModelSelect(int code);
void YYHardcopyDefaults();
void YYToolkitVersion(std::string& text);
// Code 4: the name of the printer image printing prints on (YYChosenPrinter); other codes
// leave the text.
void YYHardcopyDeviceName(int code, std::string& text);
// Back to the state before the first WInitialise (tests).
void resetToolkitStart();
