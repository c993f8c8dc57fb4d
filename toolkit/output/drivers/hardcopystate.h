#pragma once
// The state every hardcopy driver shares: the device in use, its scales and flags, the file
// handles, the plotter line buffer, the hardcopy options and the options of image printing.
// Integers are 32-bit, reals 4-byte floats, texts fixed-length and blank-padded.
#include <array>

#include "toolkit/base/fixedarray.h"
#include "toolkit/base/fixedtext.h"

struct GrColour;

// The driver of the hardcopy output: 1 HP-GL, 2 PostScript, 3 SVG, 4 raster printer file,
// 6 bit-image file, 8 DXF, 9 CGM, 10 printer, 11 metafile, 12 HP-GL/2; any other value none.
extern int HardcopyDeviceType;

// Option codes (the option dialogs' field 1000 + code). Codes 1 to 41 are the drivers' options,
// 101 to 110 ten further ones that only the option routine stores.
namespace HardcopyOptionCode {
constexpr int PictureWidth = 1, PictureHeight = 2, PictureX = 3, PictureY = 4, Orientation = 5, ColourChange = 6,
              ColourUse = 7, HardcopyLineWidth = 9, LineJoinOption = 10, LineCapOption = 11, FillDensity = 12,
              PrintDensity = 13, CtrlDTerminator = 15, StrokeFrequency = 16, ReplayInfo = 18, DeviceOnOff = 19,
              TransparencyMode = 20, LabelTerminator = 21, EpsOutput = 22, ColourDepth = 23, DumpOption = 24,
              ImageFormat = 26, MetafileFormat = 27, CgmFontNames = 28, Win9xCompatible = 29, GeometricPens = 30,
              JpegQuality = 31, ImageDpi = 32, PaperSize = 33, MarginLeft = 34, MarginTop = 35, MarginRight = 36,
              MarginBottom = 37, Copies = 38, AlphaBlend = 39, R13Polylines = 40, PrintToFile = 41;
}

// One option set, indexed by option code (42 to 100 unused).
using HardcopyOptionSet = vl::Array1<int, 110>;

// DriverFlags bits: margins and orientation apply, paper may be chosen, the picture's y
// offset counts from the top margin, the output name may be a print command, text backgrounds.
namespace DriverFlagBits {
constexpr int Margins = 1, Paper = 2, YFromTop = 4, PrintCommand = 8, TextBackground = 16;
}

// The hardcopy device as its set-up describes it (the hardcopy entries of the device
// description; the capability string goes to DeviceCapabilities.hardcopy).
struct HardcopyDeviceDescription {
    int textAngles = 0;        // 0 none, 1 unrotated only, 360 any
    int pair2 = 2;
    int rgbDirect = 0;         // 1 RGB colours taken directly, 0 mapped to palette numbers
    int ShadeCapability = 0;   // 2 the device fills whole shaded triangles itself
    int textFlag = 0;
    int pair6 = 0;
    int colours = 0;           // colours or pens
    int colours2 = 0;
    float largestTextSize = 0;
    int textCapability = 0;    // 0 no device text
};

struct HardcopyStateType {
    float FillLineSpacing = 100;
    float DeviceScaleX = 1, DeviceScaleY = 1;
    float RotatedScaleX = 1, RotatedScaleY = 1;
    float PictureAspect = 1;
    int DeviceDpiX = 0, DeviceDpiY = 0;
    int DriverKind = 0;
    int DriverFlags = 0;
    std::array<int, 3> DriverFileHandle{-1, -1, -1};  // by unit: 1 image printing, 2 the drivers
    std::array<char, 256> PenOfColour = [] {
        std::array<char, 256> pens{};
        pens.fill(' ');
        return pens;
    }();
    vl::FixedText<50> PlotterLine;
    int PenCount = 0;
    HardcopyDeviceDescription Device;
    int ResolutionIndex = 0;   // the raster driver's resolution choice (option 13)
    int DriverError = 0;       // -1 after a failed open or a short write; drivers test bit 0
    HardcopyOptionSet HardcopyOption;
    HardcopyOptionSet ImagePrintOption;  // codes 1 to 41 for printing a bit image
    int ImagePrintDevice = 10;           // 2 PostScript, 4 raster printer, 10 printer
    int ImagePrintFlags = 5;             // the DriverFlags bits of ImagePrintDevice
    int ImagePrinterAvailable = 0;
    int PaperWidth = 0, PaperHeight = 0;
    int ImagePaperWidth = 0, ImagePaperHeight = 0;
    int PrinterShortSide = 0, PrinterLongSide = 0;  // the printer's page in points
    // The two ways between margins and picture that the option setters used last
    // (0 neither yet, 1 margins from the picture, 2 picture from the margins).
    int MarginMode = 0, ImageMarginMode = 0;
    vl::FixedText<260> DefaultOutputName;
    vl::FixedText<200> PictureTitle;
};
extern HardcopyStateType HardcopyState;

// The names the window core keeps (WInfoFilename answers with the first two, the start-up sets
// them): the file the drivers open (`OutputName`), the image-print destination
// (`ImagePrintName`), the scratch file of a print command (`TempPlotName`) and the print command
// run when the hard copy ends, in which " @ " stands for that file (`PrintCommand`).
vl::FixedText<260>& OutputName();
vl::FixedText<260>& ImagePrintName();
vl::FixedText<260>& TempPlotName();
vl::FixedText<260>& PrintCommand();

// The raster printer model's resolution count and the limit of its dump option.
int rasterResolutionCount();
int rasterDumpOptionLimit();

// Clears the drivers' options and gives them their start values from the graphics state;
// every driver's set-up runs it first.
void DriverReset();
// The drawable's width and height (at least 1).
float drawableWidth();
float drawableHeight();
// The drawable's size less 0.01 on x and y (at least 0.99): the upper bounds of its values, by
// which the drivers scale drawable units to the page and flip y.
float drawableSizeX();
float drawableSizeY();
// The picture's aspect ratio after its width or height changed.
void YYHardcopyAspect();
// The device scale pair as text sizes see it: exchanged while the drawable is turned a quarter.
void YYRotatedScales();
// Red, green and blue (0 to 255) of a colour entry of the current colour model.
void YYColourToRGB(int entry, int& red, int& green, int& blue);
// The palette slot of a colour for the drivers that draw with palette numbers: a colour chosen
// by its RGB value before the hard copy opened has none yet and takes its nearest.
int hardcopyPaletteSlot(const GrColour& colour);
// The colour change of the hardcopy options (ColourChange): 1 inverts every colour, 2 only the
// near-black and near-white ones (all three components 9 or less, or 246 or more), 0 none.
void YYColourChange(int& red, int& green, int& blue);
// The fill colour of a shape: the current colour, for half-tone fills (style 3) the mean of it
// and the previous one, with the colour change.
void YYShapeFillColour(int& red, int& green, int& blue);
// Back to the state before start-up (tests).
void resetHardcopyState();
