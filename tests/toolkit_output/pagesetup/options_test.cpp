// The option routines of the hardcopy drivers and of image printing, the page margins, driver
// dispatch and selection, and the set-up every window asks for.
#include <string>
#include <utility>

#include "tests/toolkit_output/outputfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowcloseall.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/yydriverrequest.h"
#include "toolkit/output/drivers/yyhardcopyset.h"
#include "toolkit/output/imageprint/yyimageprintdefaults.h"
#include "toolkit/output/imageprint/yyprintimageset.h"
#include "toolkit/output/pagesetup/papertable.h"
#include "toolkit/output/pagesetup/yypagemargins.h"

using namespace HardcopyOptionCode;

namespace {

// The set of the ordinary hardcopy; image printing keeps its own set, and several tests check that
// a change to one leaves the other alone.
HardcopyOptionSet& options() { return HardcopyState.HardcopyOption; }

}  // namespace

// Each row stores one value in a zeroed set and reads one option back. A refused value thus shows
// as 0, while a corrected one shows its replacement: fill density 50 becomes 100, and a line width
// of 0 or a copy count of -2 becomes 1.
TEST_F(Output, OptionRangesByCodeAndDevice) {
    YYPrinterModelSelect(10);  // four resolutions, compression digit 0
    struct Case {
        int code, value, device, flags;
        // Differs from the code where one code stores into another option: code 8 with value 3
        // ends up in Copies.
        int option, stored;   // the option read back afterwards (from 0)
    } cases[] = {
        {FillDensity, 50, 1, 0, FillDensity, 100},
        {FillDensity, 150, 1, 0, FillDensity, 150},
        {ColourDepth, 8, 3, 0, ColourDepth, 0},       // not an option of the SVG device
        {ColourDepth, 8, 6, 0, ColourDepth, 8},
        {ColourDepth, 3, 6, 0, ColourDepth, 0},
        {ColourDepth, 3, 8, 0, ColourDepth, 3},
        {HardcopyLineWidth, 0, 1, 0, HardcopyLineWidth, 1},
        {LineJoinOption, 3, 1, 0, LineJoinOption, 0},
        {StrokeFrequency, 9, 2, 0, StrokeFrequency, 0},
        {StrokeFrequency, 255, 2, 0, StrokeFrequency, 255},
        {LabelTerminator, 128, 1, 0, LabelTerminator, 0},
        {JpegQuality, 0, 6, 0, JpegQuality, 0},
        {ImageDpi, 300, 6, 0, ImageDpi, 300},
        {PrintDensity, 5, 4, 0, PrintDensity, 0},
        {PrintDensity, 4, 4, 0, PrintDensity, 4},
        {DumpOption, 1, 4, 0, DumpOption, 0},
        {8, 3, 1, 0, Copies, 3},
        {Copies, -2, 1, 0, Copies, 1},
        {14, 7, 1, 0, 14, 0},
        {ImageFormat, 6, 6, 0, ImageFormat, 0},
        {PaperSize, 4, 2, 0, PaperSize, 0},            // paper rows need flags bit 1
        {PaperSize, 4, 2, 2, PaperSize, 4},
        {PictureWidth, 0, 2, 0, PictureWidth, 0},
        {105, 5, 1, 0, 105, 0},
        {108, 4, 1, 0, 108, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " value " << c.value << " device " << c.device);
        // Device and flags are set directly, without a driver set-up, so that a row depends on its
        // own four numbers and the printer model chosen above, not on the row before it.
        options().fill(0);
        HardcopyDeviceType = c.device;
        HardcopyState.DriverFlags = c.flags;
        YYHardcopySet(c.code, c.value);
        EXPECT_EQ(options()(c.option), c.stored);
    }
    // Clearing the options leaves these fields alone, so they still hold what the last accepted
    // rows stored: density 4 and paper row 4. The refused density 5 and the paper row without its
    // flag left no trace.
    EXPECT_EQ(HardcopyState.ResolutionIndex, 4);
    EXPECT_EQ(HardcopyState.PaperWidth, 842);  // A3 upright
    EXPECT_EQ(HardcopyState.PaperHeight, 1190);
}

TEST_F(Output, PaperOfEachOptionSetAndRowsOutsideTheTableRefused) {
    // The first argument chooses the option set: 1 is the ordinary hardcopy, 2 is image printing.
    // Row 5 is A4, 595 x 842 points.
    YYHardcopyPaper(2, 5);
    EXPECT_EQ(HardcopyState.ImagePrintOption(HardcopyOptionCode::PaperSize), 5);
    EXPECT_EQ(HardcopyState.ImagePaperWidth, 595);
    EXPECT_EQ(HardcopyState.ImagePaperHeight, 842);
    // Row 22 is the last one accepted; 23 is refused below.
    YYHardcopyPaper(1, 22);
    EXPECT_EQ(HardcopyState.PaperWidth, 516);
    // Rows 0 and 23 lie outside the table and sets 3 and 0 do not exist, so both sets must keep
    // the rows stored before, 22 and 5.
    for (const auto& [set, row] : {std::pair{1, 0}, std::pair{1, 23}, std::pair{3, 5}, std::pair{0, 1}}) YYHardcopyPaper(set, row);
    EXPECT_EQ(HardcopyState.HardcopyOption(HardcopyOptionCode::PaperSize), 22);
    EXPECT_EQ(HardcopyState.ImagePrintOption(HardcopyOptionCode::PaperSize), 5);
}

TEST_F(Output, OrientationThreePutsTheLongerSideAcrossAndPlacesTheMarginsAgain) {
    HardcopyDeviceType = 2;
    // The margin flag has to be on before the picture is placed, or the margins would not follow
    // the picture's size and position.
    HardcopyState.DriverFlags = DriverFlagBits::Margins;
    YYHardcopyPaper(1, 5);  // A4, 595 x 842
    YYHardcopySet(PictureWidth, 300);
    YYHardcopySet(PictureHeight, 500);
    YYHardcopySet(PictureX, 20);
    YYHardcopySet(PictureY, 30);
    YYHardcopySet(Orientation, 3);
    // The upright 300 x 500 picture is exchanged to lie across, and the request 3 is stored as
    // plain landscape, 1. On the turned page the right margin is 842 - 20 - 500 = 322 and the top
    // margin 595 - 300 - 30 = 265.
    EXPECT_EQ(options()(PictureWidth), 500);
    EXPECT_EQ(options()(PictureHeight), 300);
    EXPECT_EQ(options()(Orientation), 1);
    // Landscape page 842 x 595; the y offset counts from the bottom.
    EXPECT_EQ(options()(MarginLeft), 20);
    EXPECT_EQ(options()(MarginRight), 842 - 20 - 500);
    EXPECT_EQ(options()(MarginBottom), 30);
    EXPECT_EQ(options()(MarginTop), 595 - 300 - 30);

    // The opposite request: the longer side goes upright again and the stored orientation is 0.
    // The right margin becomes 595 - 20 - 300 = 275 and the top one 842 - 500 - 30 = 312.
    YYHardcopySet(Orientation, 2);
    EXPECT_EQ(options()(PictureWidth), 300);
    EXPECT_EQ(options()(PictureHeight), 500);
    EXPECT_EQ(options()(Orientation), 0);
    EXPECT_EQ(options()(MarginRight), 595 - 20 - 300);
    EXPECT_EQ(options()(MarginTop), 842 - 500 - 30);

    // Margins change the picture, and orientation then keeps to that mode.
    YYHardcopySet(MarginLeft, 50);
    // The right margin is read from the set, so the check states the rule itself: picture width is
    // page width less both side margins.
    EXPECT_EQ(options()(PictureWidth), 595 - 50 - options()(MarginRight));
    EXPECT_EQ(options()(PictureX), 50);
    // Here the picture is worked out afresh from the turned page, 842 wide. In the first half of
    // the test it kept its measures, merely exchanged, and the margins moved instead.
    YYHardcopySet(Orientation, 1);
    EXPECT_EQ(options()(PictureWidth), 842 - 50 - options()(MarginRight));
}

TEST_F(Output, EpsAndImageFormatsChangeTheExtensionOfTheFileNameOnly) {
    struct Case {
        // The code acts only on its own device: EpsOutput leaves the SVG name alone and
        // ImageFormat leaves the DXF name alone. The dot in the folder name "my.plots" is not
        // taken for an extension, so ".jpg" is appended to the picture's name, and a blank name
        // stays blank.
        int device, code, value;
        const char* before;
        const char* after;
    } cases[] = {
        {2, EpsOutput, 1, "dorvplot.ps", "dorvplot.eps"},
        {2, EpsOutput, 0, "dorvplot.eps", "dorvplot.ps"},
        {3, EpsOutput, 1, "dorvplot.svg", "dorvplot.svg"},
        {6, ImageFormat, 4, "my.plots/picture", "my.plots/picture.jpg"},
        {6, ImageFormat, 3, "my.plots/picture.bmp", "my.plots/picture.png"},
        {6, ImageFormat, 0, "   ", ""},
        {8, ImageFormat, 0, "dorvplot.dxf", "dorvplot.dxf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        HardcopyDeviceType = c.device;
        HardcopyState.DefaultOutputName = c.before;
        YYHardcopySet(c.code, c.value);
        EXPECT_EQ(HardcopyState.DefaultOutputName.trimmed(), c.after);
    }
    // A name that fills the field keeps its extension rather than being cut to another name.
    const std::string full = std::string(257, 'p') + ".ps";
    HardcopyDeviceType = 2;
    // 257 + 3 characters make 260, and ".eps" would need 261. The next name is one shorter, so its
    // new extension just fits.
    HardcopyState.DefaultOutputName = full;
    YYHardcopySet(EpsOutput, 1);
    EXPECT_EQ(HardcopyState.DefaultOutputName.trimmed(), full);
    HardcopyState.DefaultOutputName = std::string(256, 'p') + ".ps";
    YYHardcopySet(EpsOutput, 1);
    EXPECT_EQ(HardcopyState.DefaultOutputName.trimmed(), std::string(256, 'p') + ".eps");
    // An EPS picture has no margins; PostScript takes them again.
    HardcopyDeviceType = 2;
    HardcopyState.DriverFlags = 11;
    YYHardcopySet(EpsOutput, 1);
    // 11 is 8 + 2 + 1. EPS takes away only the 1, which stands for margins; the 2 that allows
    // paper rows stays.
    EXPECT_EQ(HardcopyState.DriverFlags, 10);
    HardcopyState.DefaultOutputName = "";
    YYHardcopySet(EpsOutput, 0);
    EXPECT_EQ(HardcopyState.DriverFlags, 11);
}

TEST_F(Output, LineOptionsReachTheOpenDriverOnly) {
    standInDrivers();
    HardcopyDeviceType = 3;
    YYHardcopySet(HardcopyLineWidth, 7);
    EXPECT_TRUE(taken.empty());
    // Setting the count is enough to make the toolkit regard a hard copy as open; no file is
    // started.
    GraphicsState.hardcopyOpenCount = 1;
    YYHardcopySet(HardcopyLineWidth, 8);
    YYHardcopySet(LineJoinOption, 1);
    YYHardcopySet(LineCapOption, 2);
    YYHardcopySet(LineCapOption, 5);  // out of range: nothing stored, nothing sent
    // Put back before the checks, so that tear-down does not meet a hard copy that seems open.
    GraphicsState.hardcopyOpenCount = 0;
    // Width, join and cap arrive as elements 30, 36 and 37. The width of 7 set before opening and
    // the cap of 5 have no entry.
    EXPECT_EQ(taken, (std::vector<std::string>{"3:30", "3:36", "3:37"}));
    EXPECT_EQ(options()(LineCapOption), 2);
}

TEST_F(Output, ImagePrintOptions) {
    HardcopyOptionSet& o = HardcopyState.ImagePrintOption;
    // Image printing reads its device and flags from its own fields, not from those of the current
    // hardcopy driver.
    HardcopyState.ImagePrintDevice = 2;
    HardcopyState.ImagePrintFlags = 11;
    ImagePrintName() = "dump.ps";
    YYPrintImageSet(EpsOutput, 1);
    EXPECT_EQ(ImagePrintName().trimmed(), "dump.eps");
    // A name without an extension gains one.
    ImagePrintName() = "dump";
    YYPrintImageSet(EpsOutput, 1);
    EXPECT_EQ(ImagePrintName().trimmed(), "dump.eps");
    // Device 10 is not PostScript, so switching EPS off must leave "dump.eps" as it is.
    HardcopyState.ImagePrintDevice = 10;
    YYPrintImageSet(EpsOutput, 0);
    EXPECT_EQ(ImagePrintName().trimmed(), "dump.eps");

    // Paper rows with flags bit 1, then the picture from the margins (y from the bottom).
    YYPrintImageSet(Orientation, 0);
    for (int code : {MarginLeft, MarginTop, MarginRight, MarginBottom}) YYPrintImageSet(code, 40);
    // Storing the paper after the margins makes the picture follow: 612 - 80 = 532 wide and 792 -
    // 80 = 712 high. Turning the page below makes it 712 wide.
    YYPrintImageSet(PaperSize, 9);  // Letter, 612 x 792
    EXPECT_EQ(HardcopyState.ImagePaperWidth, 612);
    EXPECT_EQ(o(PictureWidth), 612 - 80);
    EXPECT_EQ(o(PictureHeight), 792 - 80);
    YYPrintImageSet(Orientation, 3);
    EXPECT_EQ(o(Orientation), 1);
    EXPECT_EQ(o(PictureWidth), 792 - 80);
    YYPrintImageSet(ColourUse, 4);
    YYPrintImageSet(PrintDensity, 0);
    YYPrintImageSet(Copies, 0);
    // The 4 is out of range and refused, so the earlier value stays; a copy count of 0 likewise
    // leaves 1.
    EXPECT_EQ(o(ColourUse), 1);  // as the start-up left it
    EXPECT_EQ(o(Copies), 1);
    // The hardcopy options stay as they were.
    EXPECT_EQ(options()(PictureWidth), 0);
}

TEST_F(Output, PageMarginsBothWaysByFlagsAndOrientation) {
    struct Case {
        // Mode 1 works out the margins from the picture, mode 2 the picture from the margins, and
        // mode 3 changes nothing. Flags 5 count y from the top and 11 from the bottom; flags 8
        // lack the margin bit, so neither mode has an effect.
        int mode, flags, orientation;
        // First row: right is 595 - 50 - 400 = 145 and bottom 842 - 60 - 300 = 482; with flags 11
        // the 482 moves to the top. For mode 2 the width is 595 - 10 - 30 = 555 and the height 842
        // - 20 - 40 = 782, with y taken from the top margin, 20, or the bottom one, 40.
        int width, height, x, y, left, top, right, bottom;
    } cases[] = {
        // Picture 400 x 300 at (50, 60), margins 10, 20, 30, 40 on A4 before the call.
        {1, 5, 0, 400, 300, 50, 60, 50, 60, 145, 482},
        {1, 5, 1, 400, 300, 50, 60, 50, 60, 392, 235},
        {1, 11, 0, 400, 300, 50, 60, 50, 482, 145, 60},
        {1, 11, 1, 400, 300, 50, 60, 50, 235, 392, 60},
        {1, 8, 0, 400, 300, 50, 60, 10, 20, 30, 40},
        {2, 5, 0, 555, 782, 10, 20, 10, 20, 30, 40},
        {2, 5, 1, 802, 535, 10, 20, 10, 20, 30, 40},
        {2, 11, 0, 555, 782, 10, 40, 10, 20, 30, 40},
        {2, 11, 1, 802, 535, 10, 40, 10, 20, 30, 40},
        {2, 8, 1, 400, 300, 50, 60, 10, 20, 30, 40},
        {3, 5, 0, 400, 300, 50, 60, 10, 20, 30, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " flags " << c.flags << " turned " << c.orientation);
        HardcopyOptionSet o;
        o(PictureWidth) = 400, o(PictureHeight) = 300, o(PictureX) = 50, o(PictureY) = 60;
        o(MarginLeft) = 10, o(MarginTop) = 20, o(MarginRight) = 30, o(MarginBottom) = 40;
        o(Orientation) = c.orientation;
        // The paper is passed upright in every row; the routine itself exchanges its sides when
        // the orientation is 1.
        YYPageMargins(o, 595, 842, c.mode, c.flags);
        EXPECT_EQ(o(PictureWidth), c.width);
        EXPECT_EQ(o(PictureHeight), c.height);
        EXPECT_EQ(o(PictureX), c.x);
        EXPECT_EQ(o(PictureY), c.y);
        EXPECT_EQ(o(MarginLeft), c.left);
        EXPECT_EQ(o(MarginTop), c.top);
        EXPECT_EQ(o(MarginRight), c.right);
        EXPECT_EQ(o(MarginBottom), c.bottom);
    }
    // A picture off the page gives margins of at least 0; a negative y offset counts as its size.
    HardcopyOptionSet o;
    o(PictureWidth) = 700, o(PictureHeight) = 900, o(PictureX) = -5, o(PictureY) = -20;
    // Right would be 595 + 5 - 700 = -100 and bottom 842 - 20 - 900 = -78, so both are held at 0.
    // The left offset of -5 becomes 0 too, but the y offset of -20 turns into a top margin of 20.
    YYPageMargins(o, 595, 842, 1, 5);
    EXPECT_EQ(o(MarginLeft), 0);
    EXPECT_EQ(o(MarginRight), 0);
    EXPECT_EQ(o(MarginTop), 20);
    EXPECT_EQ(o(MarginBottom), 0);
}

TEST_F(Output, DispatchSelectionAndCopies) {
    standInDrivers();
    HardcopyDeviceType = 3;
    // The first argument is an element code, and only the set-up element switches the device.
    YYDriverSelect(2, 2);  // not a set-up: nothing
    EXPECT_EQ(HardcopyDeviceType, 3);
    EXPECT_TRUE(taken.empty());
    YYDriverSelect(GraphicsElementCode::SetUp, HardcopyDevice::PostScript);
    EXPECT_EQ(HardcopyDeviceType, 2);
    EXPECT_EQ(HardcopyState.DriverKind, 2);
    EXPECT_EQ(HardcopyState.DefaultOutputName.trimmed(), "dorvplot.ps");
    // Devices without a driver, and numbers that are none, answer nothing.
    for (int device : {1, 5, 7, 10, 13, -1}) {
        HardcopyDeviceType = device;
        YYDriverRequest(2);
    }
    EXPECT_EQ(taken, (std::vector<std::string>{"2:1"}));

    struct Case {
        // Device 2 makes its own copies unless it writes EPS, whereas device 10 does so even with
        // EPS set. Device 4 depends on the printer model (10 and 32 do, 5 does not) and device 12
        // on the HP-GL/2 model (3 does, 4 does not). Models 29 and 3 fill the rows where the model
        // is not the point.
        int device, eps, printerModel, hpgl2;
        bool copies;
    } cases[] = {
        {2, 0, 29, 3, true},  {2, 1, 29, 3, false}, {4, 0, 10, 3, true},  {4, 0, 5, 3, false},
        {4, 0, 32, 3, true},  {10, 1, 29, 3, true}, {12, 0, 29, 4, false}, {12, 0, 29, 3, true},
        {1, 0, 29, 3, false}, {6, 0, 29, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "device " << c.device << " model " << c.printerModel);
        YYPrinterModelSelect(c.printerModel);
        YYHpgl2ModelSelect(c.hpgl2);
        EXPECT_EQ(YYDeviceCopies(c.device, c.eps), c.copies);
    }
}

TEST_F(Output, DriverResetAndAspect) {
    GrState.lines.hardcopyWidth = 7;
    GrState.lines.join = 1;
    // A filler that matches none of the expected values, so each option checked below must really
    // have been written by the reset.
    options().fill(9);
    DriverReset();
    EXPECT_EQ(options()(PictureWidth), 0);
    // Width and join come from the graphics state set above; the cap is 0 because SetUp left that
    // state fresh.
    EXPECT_EQ(options()(HardcopyLineWidth), 7);
    EXPECT_EQ(options()(LineJoinOption), 1);
    EXPECT_EQ(options()(LineCapOption), 0);
    EXPECT_EQ(options()(Copies), 1);
    const int further[10] = {80, 60, 1, 999999, 1, 0, 0, 8, 0, 3};
    // The table covers codes 101 to 110 in order: 101 is 80, 102 is 60 and 104 is 999999.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(options()(101 + k), further[k]);

    HardcopyState.PictureAspect = 0.25f;
    // The reset left the width at 0, so there is no ratio to form and the old value has to
    // survive.
    YYHardcopyAspect();  // no width yet: unchanged
    EXPECT_FLOAT_EQ(HardcopyState.PictureAspect, 0.25f);
    options()(PictureWidth) = 600, options()(PictureHeight) = 400;
    YYHardcopyAspect();
    EXPECT_FLOAT_EQ(HardcopyState.PictureAspect, 1.5f);
    // A quarter turn exchanges the sides, so the ratio changes from 600 / 400 = 1.5 to 400 / 600,
    // about 0.67.
    GrState.area.rotation = 270;
    YYHardcopyAspect();
    EXPECT_FLOAT_EQ(HardcopyState.PictureAspect, 400.0f / 600.0f);
}

TEST_F(Output, StartUpMakesThePrinterTheDeviceAndGivesImagePrintingItsDefaults) {
    // Nothing is called before these checks: they look at what SetUp's start of the toolkit left
    // behind.
    const HardcopyStateType& s = HardcopyState;
    const HardcopyOptionSet& o = s.ImagePrintOption;
    EXPECT_EQ(HardcopyDeviceType, 10);
    EXPECT_EQ(s.ImagePrintDevice, 10);
    EXPECT_EQ(s.ImagePrintFlags, 5);
    EXPECT_EQ(ImagePrintName().trimmed(), "dorvdump.prn");
    EXPECT_EQ(o(Orientation), 1);
    EXPECT_EQ(o(Copies), 1);
    EXPECT_EQ(o(ColourUse), 1);
    EXPECT_EQ(o(DeviceOnOff), 3);
    // No printer in the tests: the locale's paper, turned, less 72 points on every side.
    ASSERT_GT(s.ImagePaperWidth, 0);
    // The page is turned, so the paper's height runs across; on A4 the picture would be 842 - 144
    // = 698 by 595 - 144 = 451.
    EXPECT_EQ(o(PictureWidth), s.ImagePaperHeight - 144);
    EXPECT_EQ(o(PictureHeight), s.ImagePaperWidth - 144);
    EXPECT_EQ(o(PictureX), 72);
    EXPECT_EQ(o(PictureY), 72);

    YYImagePrintDefaults(2);
    EXPECT_EQ(s.ImagePrintFlags, 11);
    EXPECT_EQ(ImagePrintName().trimmed(), "dorvdump.ps");
    EXPECT_EQ(o(PictureWidth), s.ImagePaperHeight - 86);
    // Of the 55 points left over in height, 27 lie below the picture, which leaves 28 above it.
    EXPECT_EQ(o(PictureHeight), s.ImagePaperWidth - 55);
    EXPECT_EQ(o(PictureY), 27);  // from the bottom

    YYPrinterModelSelect(5);  // a dot-matrix printer: portrait at the corner
    YYImagePrintDefaults(4);
    EXPECT_EQ(s.ImagePrintDevice, 4);
    EXPECT_EQ(ImagePrintName().trimmed(), "dorvdump.prn");
    // 576 x 432 points are 8 x 6 inches.
    EXPECT_EQ(o(PictureWidth), 576);
    EXPECT_EQ(o(PictureHeight), 432);
    EXPECT_EQ(o(PictureX), 0);
    EXPECT_EQ(o(Orientation), 0);
}

TEST_F(Output, WindowsSetUpTheirDriverOnOpeningAndKeepSettingsWithP) {
    standInDrivers();
    YYDriverSelect(GraphicsElementCode::SetUp, HardcopyDevice::PostScript);
    HardcopyState.DriverFlags |= DriverFlagBits::Paper;
    YYHardcopySet(PaperSize, 9);
    YYHardcopySet(StrokeFrequency, 20);
    YYHardcopySet(EpsOutput, 1);
    for (int code : {MarginLeft, MarginTop, MarginRight, MarginBottom}) YYHardcopySet(code, 36);
    YYHardcopySet(101, 132);
    HardcopyState.DefaultOutputName = "mine.eps";
    // A copy, not a reference: opening the window resets the live options, and the copy is what
    // they are restored from and compared with.
    const HardcopyOptionSet kept = options();
    taken.clear();

    WindowOpen({.flags = 7, .width = 300, .height = 200, .title = "Test"});
    EXPECT_EQ(WInfoError(1), 0);
    // The list was emptied just before, so this single entry shows that opening a window sends one
    // set-up to the current device.
    EXPECT_EQ(taken, (std::vector<std::string>{"2:1"}));
    EXPECT_EQ(options()(StrokeFrequency), 0);  // a plain set-up: the driver's own options

    // Options put back one by one reproduce the set that was in force.
    YYHardcopySet(PaperSize, 9);
    // Written straight into the set, since going through YYHardcopySet could adjust a value or
    // recompute others from it. The paper row goes through the routine first because that also
    // records the paper's measures, which lie outside the set.
    for (int code = 1; code <= 110; ++code) options()(code) = kept(code);
    HardcopyState.DefaultOutputName = "mine.eps";
    YYGrInitState("P");
    EXPECT_EQ(HardcopyState.DefaultOutputName.trimmed(), "mine.eps");
    for (int code : {PaperSize, StrokeFrequency, EpsOutput, MarginLeft, MarginBottom, Copies, 101})
        EXPECT_EQ(options()(code), kept(code)) << "code " << code;
    EXPECT_EQ(ElementReply(), 0);
    WindowCloseAll();
}
