// Colours, the palette and its device tables, line types and fill patterns.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/toolkit_graphics/graphicsfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/state/igrselect.h"

namespace {

using Colours = Graphics;

// The ramps hold sixteen slots each and step by 4 per channel, so the cases mostly pin ramp ends:
// slot 16 starts at red 195 and slot 31 ends at 195 + 15 * 4 = 255, while the white ramp falls
// from 255 to 195.
TEST_F(Colours, PaletteRampsRunFromWhiteToBlackThroughTheColours) {
    struct Case {
        int slot, red, green, blue;
    };
    const Case cases[] = {
        {0, 255, 255, 255}, {15, 195, 195, 195}, {16, 195, 0, 0},    {31, 255, 0, 0},     {32, 131, 0, 0},
        {47, 191, 0, 0},    {48, 195, 195, 0},   {64, 131, 131, 0},  {80, 0, 195, 0},     {96, 0, 131, 0},
        {112, 0, 195, 195}, {128, 0, 131, 131},  {159, 0, 0, 255},   {160, 0, 0, 131},    {176, 195, 0, 195},
        {207, 191, 0, 191}, {208, 60, 60, 60},   {223, 0, 0, 0},     {224, 124, 124, 124}, {239, 64, 64, 64},
        {240, 191, 191, 191}, {255, 131, 131, 131},
    };
    // The expected colour is packed by hand with red in the lowest byte, independently of IGrRGB.
    // Slot 48 gives 195 + 256 * 195 = 50115.
    for (const Case& c : cases)
        EXPECT_EQ(GrState.colours.palette[static_cast<std::size_t>(c.slot)], c.red + 256 * c.green + 65536 * c.blue) << c.slot;
    // The 8- and 16-colour tables name their slots.
    EXPECT_EQ(GrState.colours.table8[1], IGrRGB(0, 0, 255));
    EXPECT_EQ(GrState.colours.table8[7], 0);
    EXPECT_EQ(GrState.colours.table16[8], IGrRGB(191, 191, 191));
    EXPECT_EQ(GrState.colours.table16[12], IGrRGB(255, 0, 0));
}

TEST_F(Colours, RgbValuesAndTheNearestSlot) {
    EXPECT_EQ(IGrRGB(255, 0, 0), 255);
    EXPECT_EQ(IGrRGB(0, 0, 255), 16711680);
    struct Case {
        int rgb, slot;
    };
    const Case cases[] = {
        {IGrRGB(131, 0, 0), 32},     // exact: the dark red ramp's first slot
        {IGrRGB(250, 0, 0), 30},     // red 250 lies between 247 and 251 of the bright red ramp
        {IGrRGB(0, 0, 0), 223},      // exact match before the hue cone
        {IGrRGB(255, 255, 255), 0},
        {IGrRGB(0, 0, 140), 162},    // blue 139 of the dark blue ramp is nearest
    };
    for (const Case& c : cases) {
        // -5 is neither a slot nor the -1 that stands for no slot, so a call that leaves its
        // output unwritten fails the comparison.
        int slot = -5;
        YYGrColourIndex(c.rgb, slot);
        EXPECT_EQ(slot, c.slot) << c.rgb;
    }
}

TEST_F(Colours, HueSaturationValueWithTheToleranceOnTheExtremes) {
    // Hues are in radians and pure red comes out as a full turn, 2 pi, rather than 0. A hue of 0
    // belongs to the grey case, which has no saturation.
    const double sextant = M_PI / 3;
    struct Case {
        int r, g, b;
        double hue, saturation, value;
    };
    const Case cases[] = {
        {255, 0, 0, 6 * sextant, 1, 1},        // red takes the sixth sextant
        {255, 255, 0, sextant, 1, 1},
        {0, 255, 0, 2 * sextant, 1, 1},
        {0, 0, 255, 4 * sextant, 1, 1},
        {255, 0, 255, 5 * sextant, 1, 1},
        {128, 128, 128, 0, 0, 128 / 255.0},
        // Red 250 is within 0.039 of the maximum: taken as red maximum, green not minimum, so
        // 1 - (max - green) / (max - min) = 1 sextant exactly (without the tolerance 1.0196).
        {250, 255, 0, sextant, 1, 1},
        {255, 128, 0, (1 - 127 / 255.0) * sextant, 1, 1},
    };
    for (const Case& c : cases) {
        // Starting at -1 shows that a grey must write its zero hue and saturation explicitly.
        double h = -1, s = -1, v = -1;
        YYRGBToHSV(IGrRGB(c.r, c.g, c.b), h, s, v);
        EXPECT_NEAR(h, c.hue, 1e-9) << c.r << " " << c.g << " " << c.b;
        EXPECT_NEAR(s, c.saturation, 1e-9);
        EXPECT_NEAR(v, c.value, 1e-9);
    }
}

TEST_F(Colours, SlotsReduceToTheDeviceTables) {
    struct Case {
        int colours, slot, device;
    };
    const Case cases[] = {
        {16, 16, 12}, {16, 32, 4}, {16, 223, 15}, {16, 240, 8}, {16, 0, 0},  {16, -1, -1},
        {8, 31, 4},   {8, 159, 1}, {8, 224, 7},   {2, 100, 1},  {64, 100, 25}, {256, 100, 100},
        {65536, 100, 0},
    };
    for (const Case& c : cases) {
        // The device's colour count decides the reduction, so it has to be set before the call.
        // With 64 colours slot 100 becomes 100 * 64 / 256 = 25, with 256 it stays 100, and with
        // 65536 it becomes 0.
        GrState.colours.deviceColours = c.colours;
        EXPECT_EQ(YYGrDeviceColour(c.slot), c.device) << c.colours << " " << c.slot;
    }
    // 16 lies beyond the entries 0 to 7 and -1 lies below the first one; both give -1.
    EXPECT_EQ(YYGrColourSlot(16, 8), -1);
    EXPECT_EQ(YYGrColourSlot(-1, 16), -1);
}

TEST_F(Colours, ColourNSelectsInEitherModel) {
    // The checks on the previous colour further down rely on this starting pair, so the test stops
    // here if it differs.
    ASSERT_EQ(WInfoGraphics(2), 223);  // the window's default pair
    ASSERT_EQ(WInfoGraphics(1), 0);
    // With a hardcopy counted as open, a selection is recorded for both targets.
    GraphicsState.hardcopyOpenCount = 1;
    ElementRecorder::clear();
    IGrColourN(31);
    EXPECT_EQ(GrState.colours.current.rgb, 255);
    EXPECT_EQ(GrState.colours.previous.slot, 223);
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), "3");
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Hardcopy), "3");

    ElementRecorder::clear();
    // 256 is one past the last slot. The call reports error 42, keeps slot 31 current and sends
    // nothing to the screen.
    IGrColourN(256);
    EXPECT_EQ(WInfoError(1), 42);
    EXPECT_EQ(GrState.colours.current.slot, 31);
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), "");

    // RGB model: a true-colour screen and hardcopy keep no slot; a palette hardcopy needs one.
    IGrColourMode(24);
    EXPECT_EQ(WInfoGraphics(3), 24);
    // The added bit lies above the three colour bytes: rgb drops it and full keeps it.
    IGrColourN(IGrRGB(250, 0, 0) + (1 << 24));
    EXPECT_EQ(GrState.colours.current.slot, -1);
    EXPECT_EQ(GrState.colours.current.rgb, 250);
    EXPECT_EQ(GrState.colours.current.full, 250 + (1 << 24));
    EXPECT_EQ(WInfoGraphics(2), 250);
    GrState.hardcopy.trueColour = 0;
    IGrColourN(IGrRGB(250, 0, 0));
    EXPECT_EQ(GrState.colours.current.slot, 30);
    // True colour is restored before the blue is chosen, so blue has no slot yet, while the red
    // that becomes previous already holds slot 30.
    GrState.hardcopy.trueColour = 1;
    IGrColourN(IGrRGB(0, 0, 140));

    // Back to slots: colours without one get their nearest.
    IGrColourMode(8);
    EXPECT_EQ(GrState.colours.current.slot, 162);
    EXPECT_EQ(GrState.colours.previous.slot, 30);
    EXPECT_EQ(GrState.colours.defaultModel, 1);
    // The one-argument calls left defaultModel at 1; the second argument makes the new model the
    // default as well.
    IGrColourMode(24, 1);
    EXPECT_EQ(GrState.colours.defaultModel, 2);
}

TEST_F(Colours, DefineChangesOneSlotAndItsDeviceEntries) {
    ElementRecorder::clear();
    // Slots outside 0 to 255 are ignored, and no element is recorded.
    IGrColourDefine(300, 12345);
    IGrColourDefine(-1, 12345);
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), "");

    // Slot 47 falls on entry 47 * 64 / 256 = 11 by integer division, which is the tableN entry
    // checked below.
    GrState.colours.deviceColours = 64;
    IGrColourDefine(47, IGrRGB(1, 2, 3), 1);
    const auto defined = recorded(28);
    ASSERT_EQ(defined.size(), 1u);
    EXPECT_EQ(defined[0].cells.x[0], IGrRGB(1, 2, 3));
    EXPECT_EQ(defined[0].cells.x[3], 1);
    EXPECT_EQ(defined[0].cells.countA, 47 * 64 / 256);
    EXPECT_EQ(defined[0].cells.countB, 47);
    EXPECT_EQ(GrState.colours.palette[47], IGrRGB(1, 2, 3));
    EXPECT_EQ(GrState.colours.table8[4], IGrRGB(1, 2, 3));
    EXPECT_EQ(GrState.colours.table16[4], IGrRGB(1, 2, 3));
    EXPECT_EQ(GrState.colours.tableN[11], IGrRGB(1, 2, 3));
    // The colour is one blue step away from the new one, so no exact match can answer and the
    // search must use the redefined slot.
    int slot = 0;
    YYGrColourIndex(IGrRGB(1, 2, 4), slot);  // the hue cone follows the new value
    EXPECT_EQ(slot, 47);
    // Redefining a slot does not select it.
    EXPECT_EQ(GrState.colours.current.slot, 223);
}

TEST_F(Colours, LineTypesWidthsAndFillPatternsCorrectTheirInput) {
    ElementRecorder::clear();
    GraphicsState.hardcopyOpenCount = 1;
    // Types 9, -1 and a missing one fall back to 0. Each call records its element, even when the
    // type stays 0.
    for (const auto& [given, type] : std::initializer_list<std::pair<std::optional<int>, int>>{{5, 5}, {9, 0}, {-1, 0}, {7, 7}, {std::nullopt, 0}}) {
        IGrLineType(given);
        EXPECT_EQ(GrState.lines.type, type);
    }
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), "29 29 29 29 29");
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Hardcopy), "29 29 29 29 29");

    ElementRecorder::clear();
    // The zero hardcopy width ends up as 5, while the other two are kept.
    IGrLineWidth(3, 0, 7);
    EXPECT_EQ(GrState.lines.screenWidth, 3);
    EXPECT_EQ(GrState.lines.hardcopyWidth, 5);
    EXPECT_EQ(GrState.lines.metafileWidth, 7);
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), "30");  // not a picture target
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Hardcopy), "");

    struct Case {
        int style;
        std::optional<int> density, angle;
        int fill, outline, d, a;
    };
    // Styles -1 and -2 fill without an outline, and 7 and -3 fall back to fill 0 with one. Density
    // and angle are corrected separately: density 6 becomes 2 while angle 2 stays. The third case
    // follows 4 and 1 yet gives 2 and 3, so the replacements are fixed defaults, not the previous
    // values.
    const Case cases[] = {
        {-2, std::nullopt, std::nullopt, 2, 0, 2, 3},
        {7, 4, 1, 0, 1, 4, 1},
        {-3, 0, 5, 0, 1, 2, 3},
        {3, 5, 4, 3, 1, 5, 4},
        {-1, 6, 2, 1, 0, 2, 2},
    };
    for (const Case& c : cases) {
        IGrFillPattern(c.style, c.density, c.angle);
        EXPECT_EQ(GrState.fill.style, c.fill) << c.style;
        EXPECT_EQ(GrState.fill.outline, c.outline) << c.style;
        EXPECT_EQ(GrState.fill.density, c.d) << c.style;
        EXPECT_EQ(GrState.fill.angle, c.a) << c.style;
    }
}

}  // namespace
