// Keeping the drawing settings, the plot mode, moving the area under its units, the character
// size and width tables, and the paper sizes.
#include <gtest/gtest.h>

#include "tests/toolkit_graphics/graphicsfixture.h"
#include "toolkit/base/currentroutinename.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grsettings.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/text/textstate.h"

namespace {

using Settings = Graphics;

TEST_F(Settings, SaveAndRestoreTheDrawingSettings) {
    // An open hardcopy lets the test see that a restore is sent to both outputs.
    GraphicsState.hardcopyOpenCount = 1;
    IGrColourN(31);
    IGrLineType(3);
    IGrFillPattern(2, 4, 1);
    TextState.direction = 7;
    YYGrStateSaveRestore(0);
    // Two colour changes are needed to push both saved values out: they leave 159 as the current
    // colour and 95 as the previous one, where 31 and 223 were saved.
    IGrColourN(95);
    IGrColourN(159);
    IGrLineType(5);
    IGrFillPattern(-1, 1, 2);
    TextState.direction = 1;
    ElementRecorder::clear();
    YYGrStateSaveRestore(1);
    EXPECT_EQ(GrState.colours.current.slot, 31);
    EXPECT_EQ(GrState.colours.previous.slot, 223);
    EXPECT_EQ(GrState.lines.type, 3);
    EXPECT_EQ(GrState.fill.style, 2);
    EXPECT_EQ(GrState.fill.density, 4);
    EXPECT_EQ(GrState.fill.angle, 1);
    EXPECT_EQ(GrState.fill.outline, 0);  // not kept
    EXPECT_EQ(TextState.direction, 7);
    // The line type (29) is sent because it differs, 5 against the saved 3.
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), "3 3 29");
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Hardcopy), "3 3 29");
    // Restoring again with the line type in place sends no line type; other modes do nothing.
    ElementRecorder::clear();
    YYGrStateSaveRestore(1);
    YYGrStateSaveRestore(2);
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), "3 3");
}

TEST_F(Settings, PlotModeGoesToTheScreenOnly) {
    // With the hardcopy open, its empty record below shows that the plot mode is kept from it, not
    // that nothing could arrive.
    GraphicsState.hardcopyOpenCount = 1;
    ElementRecorder::clear();
    YYGrDeviceMode(3);
    EXPECT_EQ(GrState.lines.plotMode, 3);
    // Without an argument the mode returns to 0.
    YYGrDeviceMode();
    EXPECT_EQ(GrState.lines.plotMode, 0);
    YYGrDeviceMode(9);
    EXPECT_EQ(GrState.lines.plotMode, 9);
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), "27 27 27");
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Hardcopy), "");
}

TEST_F(Settings, AreaKeepUnitsLeavesEveryPointInPlace) {
    drawOn(400, 300);
    struct Case {
        int rotation;
        float x1, y1, x2, y2;
    };
    const Case cases[] = {
        {0, 0.5f, 0, 1, 1}, {0, 0.25f, 0.2f, 0.75f, 0.6f}, {90, 0.1f, 0.3f, 0.8f, 0.9f},
        {180, 0.5f, 0.1f, 0.9f, 0.7f}, {270, 0.2f, 0.2f, 0.6f, 0.9f},
    };
    for (const Case& c : cases) {
        GrState.area.rotation = c.rotation;
        // Area and units are set afresh for each case, because the previous call left both
        // changed.
        IGrArea(0, 0, 1, 1);
        IGrUnits(0, 0, 100, 80);
        float bx = 0, by = 0, ax = 0, ay = 0;
        YYGrToDevice(75, 50, bx, by);
        const float aspect = GrState.area.aspect;
        // The point at (75, 50) need not lie in the new area: in the second case it is at 50 / 80
        // = 0.625 of the height, above the new top of 0.6, and still must not move.
        YYGrAreaKeepUnits(c.x1, c.y1, c.x2, c.y2);
        YYGrToDevice(75, 50, ax, ay);
        EXPECT_NEAR(ax, bx, 1e-2) << c.rotation;
        EXPECT_NEAR(ay, by, 1e-2) << c.rotation;
        EXPECT_FLOAT_EQ(GrState.area.width, 1) << c.rotation;   // the picture's area stays
        EXPECT_FLOAT_EQ(GrState.area.aspect, aspect) << c.rotation;
        EXPECT_FLOAT_EQ(GrState.area.referenceUnitWidth, 100) << c.rotation;
        // The flag has to be 0 again at the end, or a later IGrUnits would no longer update the
        // reference unit size.
        EXPECT_EQ(GrState.area.temporaryArea, 0);
    }
    // The right half of a whole area with units 0..100: x 50..100, y unchanged.
    GrState.area.rotation = 0;
    IGrArea(0, 0, 1, 1);
    IGrUnits(0, 0, 100, 100);
    YYGrAreaKeepUnits(0.5f, 0, 1, 1);
    EXPECT_NEAR(GrState.area.xmin, 50, 1e-4);
    EXPECT_NEAR(GrState.area.xmax, 100, 1e-4);
    EXPECT_NEAR(GrState.area.ymin, 0, 1e-4);
    EXPECT_NEAR(GrState.area.ymax, 100, 1e-4);
    EXPECT_FLOAT_EQ(DeviceArea.left, 200);

    // Fractions the area refuses: the units follow the whole area it takes instead, so points
    // still stay where they were.
    IGrArea(0, 0, 1, 1);
    IGrUnits(0, 0, 100, 100);
    YYGrAreaKeepUnits(0.5f, 0, 0.5f, 1);
    // The equal x fractions make the area take the full width, so the units stay 0..100. Units
    // worked out from the refused fractions would be the empty range 50..50.
    EXPECT_NEAR(GrState.area.xmin, 0, 1e-4);
    EXPECT_NEAR(GrState.area.xmax, 100, 1e-4);
}

TEST_F(Settings, TextSizeAndWidthTables) {
    // Zero and negative sizes both select the default, 1/75 of the width and 1/30 of the height.
    YYGrTextSizeStore(0, -1);
    EXPECT_FLOAT_EQ(TextState.charWidth, 1.0f / 75);
    EXPECT_FLOAT_EQ(TextState.charHeight, 1.0f / 30);
    YYGrTextSizeStore(0.02f, 0.05f);
    EXPECT_FLOAT_EQ(TextState.requestedWidth, 0.02f);
    EXPECT_FLOAT_EQ(TextState.requestedHeight, 0.05f);

    // These are references, so the fill below overwrites the tables in the live text state.
    auto& t32 = TextState.widths32;
    auto& t161 = TextState.widths161;
    EXPECT_FLOAT_EQ(t32[65 - 32], 1.11f);  // filled when the window opened
    EXPECT_FLOAT_EQ(t161[255 - 161], 0.83f);
    // The 9 marks entries that no call has written: one that still holds it afterwards was left
    // alone.
    t32.fill(9), t161.fill(9);
    struct Case {
        int code;
        int error;
    };
    CurrentRoutineName = "WGrTextWidth";
    // Code 128 is stored in the last low entry, 95, which is where 127 - 32 would point; 127
    // itself is refused. So are 160, just below the high table, and 256, just above it.
    for (const Case c : {Case{65, 0}, Case{128, 0}, Case{200, 0}, Case{127, 66}, Case{160, 66}, Case{256, 66}}) {
        YYGrTextWidthTable(c.code, t32, t161);
        EXPECT_EQ(WInfoError(1), c.error) << c.code;
    }
    EXPECT_FLOAT_EQ(t32[65 - 32], 1.11f);
    EXPECT_FLOAT_EQ(t32[95], 0.74f);
    EXPECT_FLOAT_EQ(t32[66 - 32], 9);
    // The high table starts at code 161, so code 200 is entry 39.
    EXPECT_FLOAT_EQ(t161[200 - 161], 1.02f);
    EXPECT_FLOAT_EQ(t161[0], 9);
    // Code 0 fills both tables at once, including the high entry that still held the marker.
    YYGrTextWidthTable(0, t32, t161);
    EXPECT_FLOAT_EQ(t32[0], 0.70f);
    EXPECT_FLOAT_EQ(t161[0], 0.55f);
}

TEST_F(Settings, PaperSizes) {
    // The samples are spread over the list and check width, height and name, so a shifted entry
    // would show.
    EXPECT_EQ(paperSize(5).width, 595);
    EXPECT_EQ(paperSize(5).height, 842);
    EXPECT_EQ(paperSize(22).width, 516);
    EXPECT_EQ(paperSize(17).name, "B0 (JIS)");
    EXPECT_EQ(paperSize(9).height, 792);
}

}  // namespace
