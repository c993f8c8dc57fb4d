// Text attributes and fonts: the size rules, the options, angles, the font kinds and the face
// name, the bold reinstall of a stroke family, the stroke decision per output, the window font.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/toolkit_graphics/graphicsfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics/strokefonts/strokefont.h"
#include "toolkit/graphics/strokefonts/strokefonttables.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textstate.h"

namespace {

using TextAttributes = Graphics;

TEST_F(TextAttributes, StartsWithDeviceFontsAndTheStandardStrokeFont) {
    EXPECT_EQ(StrokeFont.name.trimmed(), "standard.chr");
    const std::pair<int, int> expected[] = {{10, 101}, {11, 0}, {12, 0}, {13, 1}, {14, 0}, {15, 2}, {18, 8},
                                            {101, 1}, {102, 1}, {103, 0}, {104, 0}, {105, 0}};
    for (auto [code, value] : expected) EXPECT_EQ(WInfoGraphics(code), value) << code;
    EXPECT_FLOAT_EQ(TextState.charWidth, 1.0f / 75);
    EXPECT_FLOAT_EQ(TextState.charHeight, 1.0f / 30);
    // The cells of the default size across the 600 x 400 window.
    EXPECT_NEAR(TextState.cellsX, 75, 0.01);
    EXPECT_NEAR(TextState.cellsY, 30, 0.01);
}

TEST_F(TextAttributes, SizeModesKeepTheRatioOfTheFontFamily) {
    WGrTextFont(102);  // "Arial": ratio 1.95
    IGrTextOption(3, 3);
    EXPECT_FLOAT_EQ(TextState.sizeRatio, 1.95f);
    const float W = GrState.area.textAreaWidth, H = GrState.area.textAreaHeight;
    ASSERT_NEAR(W, 600, 0.02);
    ASSERT_NEAR(H, 400, 0.02);
    // 0.0114 x 600 = 6.84 pixels is wider than 0.0218 x 400 / 1.95 = 4.47: the width follows.
    WGrTextFont(std::nullopt, std::nullopt, 0.0114f, 0.0218f);
    EXPECT_FLOAT_EQ(TextState.charHeight, 0.0218f);
    EXPECT_NEAR(TextState.charWidth, 0.0218 * 400 / (1.95 * 600), 1e-6);
    EXPECT_NEAR(TextState.charWidth, 0.00745, 1e-5);
    EXPECT_FLOAT_EQ(TextState.requestedWidth, 0.0114f);

    // A narrow cell: the height follows the width.
    WGrTextFont(std::nullopt, std::nullopt, 0.004f, 0.0218f);
    EXPECT_FLOAT_EQ(TextState.charWidth, 0.004f);
    EXPECT_NEAR(TextState.charHeight, 1.95 * 0.004 * 600 / 400, 1e-6);

    IGrTextOption(3, 2);  // the width follows the height
    EXPECT_NEAR(TextState.charWidth, 0.0218 * 400 / (1.95 * 600), 1e-6);
    IGrTextOption(5, 100);  // a ratio of its own
    EXPECT_NEAR(TextState.charWidth, 0.0218 * 400 / 600, 1e-6);
    IGrTextOption(3, 0);  // as asked
    EXPECT_FLOAT_EQ(TextState.charWidth, 0.004f);
    EXPECT_FLOAT_EQ(TextState.charHeight, 0.0218f);
}

// The cells of the text frame: the screen makes them from its device font, so a size given for
// stroke text on the screen leaves those of the last font; without the screen they follow the
// size in effect, and the font's own cell stays the last font's.
TEST_F(TextAttributes, StrokeTextOnTheScreenLeavesTheCellsOfTheLastDeviceFont) {
    ASSERT_GT(GraphicsState.outputCount, 0);
    TextState.cellsX = 80, TextState.cellsY = 25;
    TextState.deviceCellWidth = 9, TextState.deviceCellHeight = 17;
    WGrTextFont(1, std::nullopt, 0.02f, 0.05f);
    ASSERT_FLOAT_EQ(TextState.charWidth, 0.02f);
    EXPECT_FLOAT_EQ(TextState.cellsX, 80);
    EXPECT_FLOAT_EQ(TextState.cellsY, 25);
    EXPECT_EQ(WInfoGraphics(19), 9);
    EXPECT_EQ(WInfoGraphics(20), 17);

    GraphicsState.outputCount = 0;
    WGrTextFont(std::nullopt, std::nullopt, 0.04f, 0.1f);
    EXPECT_NEAR(TextState.cellsX, GrState.area.textFrameWidth / (0.04f * GrState.area.textAreaWidth), 1e-3);
    EXPECT_NEAR(TextState.cellsY, GrState.area.textFrameHeight / (0.1f * GrState.area.textAreaHeight), 1e-3);
    // No device font is made for that size: the font's own cell is still the last one's.
    EXPECT_EQ(WInfoGraphics(19), 9);
    EXPECT_EQ(WInfoGraphics(20), 17);
    // A size mode narrows the character: the cells are those of the width in effect, so that a
    // measured width turned into cells comes back as long as the text, not 0.04 / 0.022 times it.
    IGrTextOption(5, 300);
    IGrTextOption(3, 2);
    ASSERT_LT(TextState.charWidth, 0.75f * TextState.requestedWidth);
    EXPECT_NEAR(TextState.cellsX, GrState.area.textFrameWidth / (TextState.charWidth * GrState.area.textAreaWidth), 1e-2);
    GraphicsState.outputCount = 1;
}

TEST_F(TextAttributes, OptionsOutsideTheirRangesChangeNothing) {
    IGrTextOption(5, 150);
    IGrTextOption(5, -20);
    EXPECT_EQ(WInfoGraphics(105), 0);
    IGrTextOption(3, 2);
    IGrTextOption(3, 4);
    EXPECT_EQ(WInfoGraphics(103), 2);
    IGrTextOption(1, 0);
    IGrTextOption(4, 1);
    IGrTextOption(9, 5);
    EXPECT_EQ(WInfoGraphics(101), 0);
    EXPECT_EQ(WInfoGraphics(104), 1);

    IGrTextAttributes(2, std::nullopt, 1, 0);
    IGrTextAttributes(3, std::nullopt, std::nullopt, -1);
    EXPECT_EQ(WInfoGraphics(13), 2);
    EXPECT_EQ(WInfoGraphics(14), 1);
    EXPECT_EQ(WInfoGraphics(15), 0);
}

TEST_F(TextAttributes, AnglesAreReducedAndTurnWithTheArea) {
    IGrTextAttributes(std::nullopt, -30.0f);
    EXPECT_FLOAT_EQ(TextState.userAngle, 330);
    EXPECT_FLOAT_EQ(TextState.effectiveAngle, 330);
    EXPECT_NEAR(TextState.cos, std::sqrt(3.0) / 2, 1e-6);
    EXPECT_NEAR(TextState.sinK, -0.5, 1e-4);  // k is 1 on an unturned area
    IGrTextAttributes(std::nullopt, 750.0f);
    EXPECT_FLOAT_EQ(TextState.userAngle, 30);

    GrState.area.rotation = 90;
    YYGrAreaAspect();
    IGrTextAttributes(std::nullopt, -30.0f);
    EXPECT_FLOAT_EQ(TextState.userAngle, 330);
    EXPECT_FLOAT_EQ(TextState.effectiveAngle, 60);
    EXPECT_NEAR(TextState.userCos, std::sqrt(3.0) / 2, 1e-6);
}

TEST_F(TextAttributes, FontKindsVariantsAndTheFaceName) {
    // The name is stored only while the named face is the variant.
    WGrTextFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, "Arial");
    EXPECT_EQ(TextState.faceName.trimmed(), "");
    WGrTextFont(100, std::nullopt, std::nullopt, std::nullopt, "Arial");
    EXPECT_EQ(TextState.faceName.trimmed(), "Arial");
    EXPECT_EQ(WInfoGraphics(10), 100);
    EXPECT_EQ(WInfoGraphics(12), 2);
    EXPECT_EQ(WInfoError(1), 0);

    WGrTextFont(101);
    EXPECT_EQ(WInfoGraphics(10), 101);
    EXPECT_EQ(WInfoGraphics(12), 0);
    WGrTextFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 2);  // not for "Courier New"
    EXPECT_EQ(WInfoGraphics(12), 0);
    WGrTextFont(203);
    EXPECT_EQ(WInfoGraphics(10), 203);
    WGrTextFont(7);  // no kind
    EXPECT_EQ(WInfoGraphics(10), 203);

    WGrTextFont(1);
    EXPECT_EQ(WInfoGraphics(10), 1);
    EXPECT_EQ(WInfoGraphics(12), StrokeFont.defaultSpacing);
    WGrTextFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 2);
    EXPECT_EQ(WInfoGraphics(12), 1);
    WGrTextFont(2);
    EXPECT_EQ(WInfoGraphics(10), 203);  // back to the variant in force
    WGrTextFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 2);
    EXPECT_EQ(WInfoGraphics(21), 2);
}

TEST_F(TextAttributes, NamedFaceWithoutANameIsReportedAndFallsBackByPitch) {
    WGrTextFont(100);
    EXPECT_EQ(WInfoError(1), 1058);
    EXPECT_EQ(TextState.fallbackFamily, 2);
    WGrTextFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 1);
    EXPECT_EQ(WInfoError(1), 1058);
    EXPECT_EQ(TextState.fallbackFamily, 1);
}

TEST_F(TextAttributes, BoldBitReinstallsTheOutlineFamilyInItsWeight) {
    WGrTextFont(1);
    YYGrFontRomanLoad();
    EXPECT_EQ(StrokeFont.name.trimmed(), "roman.chr");
    WGrTextFont(std::nullopt, 1 + 2);
    EXPECT_EQ(StrokeFont.name.trimmed(), "romanbld.chr");
    EXPECT_EQ(StrokeFont.installedWeight, 1);
    EXPECT_FLOAT_EQ(TextState.slant, 0.4663f);
    WGrTextFont(std::nullopt, 0);
    EXPECT_EQ(StrokeFont.name.trimmed(), "roman.chr");
    EXPECT_EQ(StrokeFont.installedWeight, 0);
    EXPECT_FLOAT_EQ(TextState.slant, 0);
    // Line fonts and other names keep their font.
    YYFontSymbol();
    WGrTextFont(std::nullopt, 1);
    EXPECT_EQ(StrokeFont.name.trimmed(), "symbol.chr");
    // With device fonts the stroke font stays.
    WGrTextFont(2);
    YYGrFontSwissLoad();
    WGrTextFont(std::nullopt, 0);
    EXPECT_EQ(StrokeFont.name.trimmed(), "swissbld.chr");
}

TEST_F(TextAttributes, StrokeRatioFollowsTheFamilyName) {
    IGrTextOption(3, 1);
    WGrTextFont(1);
    const std::pair<void (*)(), float> fonts[] = {
        {YYGrFontFixedLoad, 1.6f}, {YYGrFontSwissLoad, 1.95f}, {YYGrFontRomanLoad, 1.95f}, {YYFontSymbol, 1.8f},
        {[] { YYFontStandard(); }, 1.8f}};
    for (auto [load, ratio] : fonts) {
        load();
        YYGrTextRatio();
        EXPECT_FLOAT_EQ(TextState.sizeRatio, ratio) << StrokeFont.name.trimmed();
    }
}

TEST_F(TextAttributes, StrokeIsNeededWhereTheOutputCannotDrawTheText) {
    struct Case {
        const char* what;
        int output;
        DeviceTextCapsType caps;
        int pitch;
        float angle;
        float w, h;
        bool stroke;
    };
    DeviceTextCapsType plain;
    plain.sizeLimit = 50;
    plain.rotation = 2;
    DeviceTextCapsType noText = plain;
    noText.drawsText = false;
    DeviceTextCapsType noRotation = plain;
    noRotation.rotation = 0;
    DeviceTextCapsType upright = plain;
    upright.rotation = 1;
    DeviceTextCapsType noSizeTest = plain;
    noSizeTest.sizeLimit = -1;
    const Case cases[] = {
        {"draws it", 1, plain, 0, 0, 10, 20, false},
        {"draws no text", 1, noText, 0, 0, 10, 20, true},
        {"larger than the limit both ways", 1, plain, 0, 0, 60, 70, true},
        {"larger one way only", 1, plain, 0, 0, 10, 70, false},
        {"no rotation at all", 1, noRotation, 0, 0, 10, 20, true},
        {"upright only, turned label", 1, upright, 0, 30, 10, 20, true},
        {"upright only, label within a degree", 1, upright, 0, 0.5f, 10, 20, false},
        {"no size test, width as asked", 1, noSizeTest, 0, 0, 10, 20, false},
        {"proportional on a driver that spaces it", 1, plain, 2, 0, 10, 20, false},
        {"screen font as wide as asked", 0, noSizeTest, 0, 0, 10, 20, false},
    };
    for (const Case& c : cases) {
        (c.output == 0 ? ScreenTextCaps : HardcopyTextCaps) = c.caps;
        TextState.pitchState = c.pitch;
        IGrTextAttributes(std::nullopt, c.angle);
        EXPECT_EQ(YYGrStrokeNeeded(c.output, c.w, c.h), c.stroke) << c.what;
    }
    // A device font half as wide as asked is replaced when the option allows it.
    ScreenTextCaps = noSizeTest;
    TextState.pitchState = 0;
    IGrTextAttributes(std::nullopt, 0.0f);
    TextState.cellsX = 37.5f;
    EXPECT_TRUE(YYGrStrokeNeeded(0, 10, 20));
    IGrTextOption(1, 0);
    EXPECT_FALSE(YYGrStrokeNeeded(0, 10, 20));
    // A driver that draws no proportional text.
    DeviceCapabilities.hardcopy = std::string(26, '1') + "0";
    HardcopyTextCaps = plain;
    TextState.pitchState = 2;
    EXPECT_TRUE(YYGrStrokeNeeded(1, 10, 20));
    ScreenTextCaps = HardcopyTextCaps = DeviceTextCapsType{};
    DeviceCapabilities.hardcopy.clear();
}

TEST_F(TextAttributes, WindowFontIsMadeFromItsKindAndAnswersItsCell) {
    int w = 0, h = 20;
    YYGrWindowFont(3, 1, 0, w, h);
    EXPECT_EQ(WindowFont.face, "Arial");
    EXPECT_EQ(WindowFont.weight, 700);
    EXPECT_GT(w, 4);
    EXPECT_GE(h, 20);
    EXPECT_LT(h, 30);
    int w0 = 0, h0 = 0;
    YYGrWindowFont(0, 1, 1, w0, h0);
    EXPECT_EQ(WindowFont.weight, 400);  // the stock font takes neither weight nor slant
    EXPECT_FALSE(WindowFont.italic);
    EXPECT_GT(w0, 0);
    EXPECT_GT(h0, w0);
}

}  // namespace
