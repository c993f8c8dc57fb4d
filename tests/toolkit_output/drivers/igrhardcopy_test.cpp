// Starting and ending hard copies through the public routine: what the driver is sent, where the
// output goes, the picture drawable, and the line width the drivers read.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/harness/guiharness.h"
#include "tests/toolkit_output/outputfixture.h"
#include "toolkit/base/currentroutinename.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowcloseall.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/igrhardcopy.h"
#include "toolkit/output/drivers/yydriverrequest.h"

namespace fs = std::filesystem;
using Elements = std::vector<std::string>;

namespace {

class Hardcopy : public Output {
protected:
    void SetUp() override {
        Output::SetUp();
        standInDrivers();
        pictureDrawable(640, 480);
        YYDriverSelect(GraphicsElementCode::SetUp, HardcopyDevice::Svg);
        taken.clear();
    }
};

// What a driver is told with a begin of picture and a begin of shape.
void tellingDriver(int element) {
    if (element == 18) Output::taken.push_back("18 reply " + std::to_string(ElementReply()));
    if (element == 41) Output::taken.push_back("41 kind " + std::to_string(ElementShapeKind()));
    if (element == 1 && ElementCount() == -999) ElementCount() = HardcopyDevice::Svg;
}

}  // namespace

TEST_F(Hardcopy, OpensWithTheDriversStateAndEndsWithPictureAndOutput) {
    IGrHardcopy("picture.svg", "Pile plan");
    EXPECT_EQ(taken, (Elements{"3:1", "3:18", "3:30", "3:29", "3:36", "3:37", "3:24", "3:21", "3:3"}));
    EXPECT_EQ(OutputName().trimmed(), "picture.svg");
    EXPECT_EQ(HardcopyState.PictureTitle.trimmed(), "Pile plan");
    EXPECT_EQ(ElementIX(1), 1);
    EXPECT_EQ(GraphicsState.hardcopyOpenCount, 1);
    EXPECT_EQ(CurrentRoutineName.trimmed(), "IGrHardcopy");
    taken.clear();
    YYOutputToScreen();
    EXPECT_EQ(taken, (Elements{"3:20", "3:19"}));
    EXPECT_EQ(GraphicsState.hardcopyOpenCount, 0);
    EXPECT_EQ(GraphicsState.hardcopy, 0);
    // Ending again sends nothing: no hard copy is open.
    taken.clear();
    IGrHardcopy("s");
    EXPECT_TRUE(taken.empty());
}

// The shutdown ends an open hard copy through IGrHardcopy "S", whose name then stands.
TEST_F(Hardcopy, TheShutdownEndsAnOpenHardCopyAsIGrHardcopyDoes) {
    IGrHardcopy("picture.svg");
    CurrentRoutineName = "IGrArea";
    taken.clear();
    WindowCloseAll();
    EXPECT_EQ(taken, (Elements{"3:20", "3:19"}));
    EXPECT_EQ(GraphicsState.hardcopyOpenCount, 0);
    EXPECT_EQ(CurrentRoutineName.trimmed(), "IGrHardcopy");
}

TEST_F(Hardcopy, ABlankOutputTakesTheDefaultNameAndANewHardcopyEndsTheOldOne) {
    IGrHardcopy("first.svg");
    taken.clear();
    IGrHardcopy("  ");
    EXPECT_EQ(taken.front(), "3:20");
    EXPECT_EQ(taken[1], "3:19");
    EXPECT_EQ(OutputName().trimmed(), "dorvplot.svg");
    EXPECT_EQ(ElementIX(1), 0);  // no title
    IGrHardcopy("S");
}

TEST_F(Hardcopy, NoDriverNoHardcopy) {
    HardcopyDeviceType = 5;
    IGrHardcopy("picture.svg");
    EXPECT_EQ(GraphicsState.hardcopyOpenCount, 0);
    EXPECT_TRUE(taken.empty());
}

TEST_F(Hardcopy, WithoutScreenOutputTheDrawableIsThePicture) {
    HardcopyState.HardcopyOption(HardcopyOptionCode::PictureWidth) = 756;
    HardcopyState.HardcopyOption(HardcopyOptionCode::PictureHeight) = 540;
    GraphicsState.outputCount = 0;
    IGrHardcopy("picture.svg");
    EXPECT_EQ(CurrentDrawable.width, 756);
    EXPECT_EQ(CurrentDrawable.height, 540);
    EXPECT_NEAR(ClipWindow.right, 756, 0.02);  // the area follows the new size
    IGrHardcopy("S");
    GraphicsState.outputCount = 1;
    // With screen output on the hard copy follows the screen's drawable.
    IGrHardcopy("picture.svg");
    EXPECT_EQ(CurrentDrawable.width, 756);
    pictureDrawable(640, 480);
    IGrHardcopy("picture.svg");
    EXPECT_EQ(CurrentDrawable.width, 640);
    IGrHardcopy("S");
}

TEST_F(Hardcopy, TheHardcopyLineWidthIsTheDriversOption) {
    IGrLineWidth(std::nullopt, 9);
    EXPECT_EQ(HardcopyState.HardcopyOption(HardcopyOptionCode::HardcopyLineWidth), 9);
    EXPECT_TRUE(taken.empty());  // nothing open yet
    IGrHardcopy("picture.svg");
    taken.clear();
    IGrLineWidth(std::nullopt, 3);
    EXPECT_EQ(taken, (Elements{"3:30"}));
    EXPECT_EQ(HardcopyState.HardcopyOption(HardcopyOptionCode::HardcopyLineWidth), 3);
    IGrHardcopy("S");
}

// A plotter file sent through a print command: the command runs on the finished file when the
// hard copy ends, and the scratch file goes.
TEST_F(Hardcopy, APrintCommandRunsWhenTheHardcopyEnds) {
    const std::string scratch = harness::testDirectory() + "/kzv$$01.plt";
    TempPlotName() = scratch;
    CurrentDrawable.width = CurrentDrawable.height = 32760;
    YYDriverSelect(GraphicsElementCode::SetUp, HardcopyDevice::Hpgl);
    IGrHardcopy("cp @ " + harness::testDirectory() + "/sent.plt");
    EXPECT_EQ(OutputName().trimmed(), scratch);
    EXPECT_TRUE(harness::fileBytes("sent.plt").empty());
    IGrHardcopy("S");
    EXPECT_NE(harness::fileBytes("sent.plt").find("IN;"), std::string::npos);
    EXPECT_FALSE(fs::exists(scratch));
    EXPECT_EQ(PrintCommand().trimmed(), "");
}

// A drawable that changes size while a hard copy is open only rescales the driver's picture,
// whatever reply the element before left; a filled free polygon announces itself as a polygon.
TEST_F(Hardcopy, ADrawableResizeRescalesAndAFreePolygonIsAPolygon) {
    IGrHardcopy("picture.svg");
    setHardcopyDriver(HardcopyDevice::Svg, tellingDriver);
    taken.clear();
    ElementReply() = 1;
    YYDrawableResize(CurrentDrawable.kind, CurrentDrawable.number, 800, 600);
    const float x[] = {10, 100, 100}, y[] = {10, 10, 100};
    YYGrPolygonComplex(x, y, 3, 1);
    EXPECT_EQ(taken, (Elements{"18 reply -1", "41 kind 6"}));
    IGrHardcopy("S");
}
