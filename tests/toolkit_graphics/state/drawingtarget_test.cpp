// The drawing target, the state's defaults and the completion of messages.
#include <gtest/gtest.h>

#include "tests/toolkit_graphics/graphicsfixture.h"
#include "toolkit/base/currentroutinename.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/grrefresh.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/state/igrselect.h"

namespace {

using DrawingTarget = Graphics;

TEST_F(DrawingTarget, StartUpSendsTheDefaultsAndSelectsTheMainWindow) {
    // Clearing after the fixture's set-up leaves only what YYGrInitState sends, so the list below
    // checks both the content and the order of the elements.
    ElementRecorder::clear();
    YYGrInitState(" ");
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), "18 24 1 3 3 27 29 30 36 37 21");
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Hardcopy), "1");
    EXPECT_EQ(WInfoDrawable(1), 1);
    EXPECT_EQ(WInfoDrawable(2), 0);
    EXPECT_EQ(WInfoDrawable(4), 600);
    EXPECT_EQ(WInfoDrawable(5), 400);
    // The far edge of the device area lies 0.01 short of the pixel count: 600 - 0.01 = 599.99,
    // which still truncates to the last pixel, 599.
    EXPECT_FLOAT_EQ(DeviceArea.right, 599.99f);
    EXPECT_EQ(WInfoGraphics(4), 0);
    EXPECT_EQ(WInfoGraphics(7), 2);
    EXPECT_EQ(WInfoGraphics(8), 3);
    EXPECT_EQ(WInfoGraphics(9), 1);
    EXPECT_EQ(WInfoGraphics(32), 1);
    EXPECT_EQ(WInfoGraphics(99), 0);
}

// "P" keeps the hardcopy line width only while hardcopy settings are in force.
TEST_F(DrawingTarget, StartUpKeepsTheHardcopyLineWidthOnlyWithPAndSettingsInForce) {
    struct Case {
        const char* options;
        bool inForce;
        int hardcopyWidth;
    };
    for (const Case c : {Case{"P", true, 7}, Case{"p", false, 5}, Case{" ", true, 5}}) {
        OutputHooks h;
        h.hardcopySettingsInForce = [&c] { return c.inForce; };
        setOutputHooks(std::move(h));
        // Widths 3, 7 and 9 differ from the start-up values 1, 5 and 5, so a hardcopy width of 7
        // afterwards can only be the one kept from here.
        IGrLineWidth(3, 7, 9);
        YYGrInitState(c.options);
        EXPECT_EQ(GrState.lines.hardcopyWidth, c.hardcopyWidth) << c.options << c.inForce;
        EXPECT_EQ(GrState.lines.screenWidth, 1);
        EXPECT_EQ(GrState.lines.metafileWidth, 5);
    }
    // The last hook of the loop refers to the loop's own c, which no longer exists here. A hook
    // that captures nothing has to replace it before anything asks for the hardcopy settings
    // again.
    OutputHooks h;
    h.hardcopySettingsInForce = [] { return false; };
    setOutputHooks(std::move(h));
}

TEST_F(DrawingTarget, ColoursAfterStartUpInBothModels) {
    struct Case {
        int model, previous, current, depth;
    };
    for (const Case c : {Case{1, 0, 223, 8}, Case{2, 16777215, 0, 24}}) {
        // The default model has to be set before YYGrInitState, which derives the colours and the
        // depth from it. In model 2 the previous colour is 16777215, that is 2^24 - 1, the largest
        // value of a 24-bit colour.
        GrState.colours.defaultModel = c.model;
        YYGrInitState(" ");
        EXPECT_EQ(WInfoGraphics(1), c.previous) << c.model;
        EXPECT_EQ(WInfoGraphics(2), c.current) << c.model;
        EXPECT_EQ(WInfoGraphics(3), c.depth) << c.model;
    }
}

TEST_F(DrawingTarget, HiddenScreenOutputStillReachesAnOpenHardcopy) {
    YYGrInitState("h");
    // The open count alone decides whether the hardcopy receives elements: at 1 the border (32)
    // and the line (2) arrive although the screen is hidden, at 0 the same line leaves nothing.
    GraphicsState.hardcopyOpenCount = 1;
    ElementRecorder::clear();
    IGrAreaBorder();
    YYGrLineOut(0.1f, 0.1f, 0.9f, 0.9f, 0);
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), "");
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Hardcopy), "32 2");
    GraphicsState.hardcopyOpenCount = 0;
    ElementRecorder::clear();
    YYGrLineOut(0.1f, 0.1f, 0.9f, 0.9f, 0);
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Hardcopy), "");
}

TEST_F(DrawingTarget, BadKindReportsAndDrawsOnTheCurrentWindow) {
    // Starting on a bitmap makes the fallback visible: the kind has to change from 2 to 1 when the
    // select is refused.
    IGrSelect(DrawableBitmap, 1);
    ASSERT_EQ(WInfoDrawable(1), 2);
    ElementRecorder::clear();
    IGrSelect(5);
    EXPECT_EQ(WInfoError(1), 1019);
    EXPECT_EQ(WInfoDrawable(1), 1);
    EXPECT_EQ(WInfoDrawable(2), 0);
    EXPECT_EQ(WInfoDrawable(4), 600);
    YYGrLineOut(0, 0, 1, 1, 0);
    const auto lines = recorded(2);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].drawableKind, 1);
    // Unit 1 falls on 599.99 and is cut to cell 599. On the bitmap selected before, which is 400
    // wide, the line would have ended at 399.
    EXPECT_EQ(lines[0].cells.x[1], 599);
}

TEST_F(DrawingTarget, BitmapsByNumber) {
    struct Case {
        std::optional<int> number;
        int error, kind, number_;
    };
    // A refused number gives the same result in each row: error 1019, kind 1 and number 0, so the
    // window is the target and not the bitmap used last.
    const Case cases[] = {
        {std::nullopt, 0, 2, 1},  // bitmap 1 by default
        {1, 0, 2, 1},
        {2, 1019, 1, 0},          // a free slot
        {3, 1019, 1, 0},          // above the bitmap count
        {0, 1019, 1, 0},
        {-1, 1019, 1, 0},
    };
    for (const Case& c : cases) {
        IGrSelect(DrawableWindow);
        // The error is read and dropped, so that one left by the previous case is not counted for
        // this one.
        WInfoError(1);
        IGrSelect(DrawableBitmap, c.number);
        // The -99 appears only in the failure text, where it stands for the case without a number.
        EXPECT_EQ(WInfoError(1), c.error) << c.number.value_or(-99);
        EXPECT_EQ(WInfoDrawable(1), c.kind) << c.number.value_or(-99);
        EXPECT_EQ(WInfoDrawable(2), c.number_) << c.number.value_or(-99);
    }
    IGrSelect(DrawableBitmap);
    EXPECT_EQ(WInfoDrawable(4), 400);
    EXPECT_EQ(WInfoDrawable(5), 300);
    // Bitmap numbers start at 1 and the store at 0, so bitmap 1 is bitmaps[0].
    EXPECT_EQ(CurrentDrawable.context, bitmaps[0].get());
}

TEST_F(DrawingTarget, AWindowThatIsNotOpenReportsOnlyTheTargetError) {
    IGrSelect(DrawableWindow, 7);
    EXPECT_EQ(WInfoError(1), 1019);
    EXPECT_EQ(WInfoDrawable(1), 1);
    EXPECT_EQ(WInfoDrawable(2), 0);
}

TEST_F(DrawingTarget, DialogFieldThroughTheDialogLayer) {
    // Without a current dialog.
    IGrSelect(DrawableField, 5);
    EXPECT_EQ(WInfoError(1), 1019);
    EXPECT_EQ(WInfoDrawable(1), 1);

    // A stand-in dialog layer: field 5 of slot 2 has a view of 120 x 80, field 6 no window.
    plat::Surface view(120, 80);
    int shown = 0, askedSlot = 0;
    DialogHooks h;
    // The hook captures local variables by reference, so it has to be taken out again before the
    // test returns.
    h.drawingField = [&](int slot, int field) {
        askedSlot = slot;
        DrawingField f;
        if (field == 5) {
            f.surface = &view;
            f.show = [&](const plat::Rect&) { ++shown; };
        }
        return f;
    };
    auto keep = dialogHooks().drawingField;
    setDialogHooks(h);
    // The select passes on no slot of its own: the hook is asked about the current slot, and the
    // same 2 comes back from WInfoDrawable(3).
    DialogTable.currentSlot = 2;
    IGrSelect(DrawableField, 5);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(askedSlot, 2);
    EXPECT_EQ(WInfoDrawable(1), 3);
    EXPECT_EQ(WInfoDrawable(2), 5);
    EXPECT_EQ(WInfoDrawable(3), 2);
    EXPECT_EQ(WInfoDrawable(4), 120);
    EXPECT_EQ(WInfoDrawable(5), 80);
    EXPECT_EQ(CurrentDrawable.context, &view);
    EXPECT_FLOAT_EQ(DeviceArea.top, 79.99f);
    // The target keeps the show function that the hook supplied with the surface; one call through
    // it raises the counter once.
    GrState.target.fieldShow({0, 0, 1, 1});
    EXPECT_EQ(shown, 1);

    // For field 6 the hook returns a DrawingField without a surface, which is refused like a
    // missing dialog.
    IGrSelect(DrawableField, 6);
    EXPECT_EQ(WInfoError(1), 1019);
    EXPECT_EQ(WInfoDrawable(1), 1);
    EXPECT_EQ(WInfoDrawable(3), 0);
    EXPECT_EQ(CurrentDrawable.context, &WindowTable.client(0)->surface());
    // The show function of field 5 must go together with its surface, or output on the window
    // would still call into the field.
    EXPECT_FALSE(GrState.target.fieldShow);
    DialogTable.currentSlot = 0;
    h.drawingField = keep;
    setDialogHooks(h);
}

TEST_F(DrawingTarget, MemoryMetafileFailsUntilTheOutputLayerIsThere) {
    IGrSelect(DrawablePicture, 1);
    EXPECT_EQ(WInfoError(1), 1019);
    EXPECT_EQ(WInfoDrawable(1), 1);
}

TEST_F(DrawingTarget, MouseOverAnotherWindowGetsWorldCoordinatesForItsSize) {
    int child = -1;
    WindowOpenChild(child, {.flags = 7, .width = 200, .height = 100, .title = "Child"});
    ASSERT_GT(child, 0);
    // The expected values use the size the child window really has, not the 200 x 100 asked for.
    const plat::Rect g = WindowTable.client(child)->geometry();
    IGrSelect(DrawableWindow, 0);
    IGrArea(0, 0, 1, 1);
    IGrUnits(0, 0, 100, 50);
    MessageRecordType r;
    r.win = child;
    r.pixelX = 19;
    r.pixelY = 9;
    YYGrRefresh(MouseButtonDown, r);
    // A pixel is taken at its centre and measured against the width less 0.01. For a width of 200,
    // pixel 19 gives 100 * 19.5 / 199.99, about 9.75.
    EXPECT_NEAR(r.unitX, 100.0 * 19.5 / (g.width - 0.01), 1e-3);
    // Pixel rows count down from the top and units up from the bottom, so the row is turned over
    // first. For a height of 100, row 9 becomes 100 - 1 - 9 + 0.5 = 90.5, and y is about 45.25.
    EXPECT_NEAR(r.unitY, 50.0 * (g.height - 1 - 9 + 0.5) / (g.height - 0.01), 1e-3);
    EXPECT_EQ(r.x, static_cast<int>(19.5 * 9999 / g.width));  // WindowUnits of the child
    // The current drawable kept its own viewport and size.
    EXPECT_EQ(WInfoDrawable(4), 600);
    EXPECT_FLOAT_EQ(ScreenViewport.right, 599.99f);

    // Over the current drawable itself.
    r = MessageRecordType{};
    r.win = 0;
    r.pixelX = 599;
    r.pixelY = 0;
    YYGrRefresh(MouseMove, r);
    // The top right pixel stays just inside the unit range, at about 99.92 and 49.94, because its
    // centre is used and not its outer edge.
    EXPECT_NEAR(r.unitX, 100.0 * 599.5 / 599.99, 1e-3);
    EXPECT_NEAR(r.unitY, 50.0 * 399.5 / 399.99, 1e-3);
}

TEST_F(DrawingTarget, AMessageOverAFieldOfAnotherDialogLeavesTheCurrentDialog) {
    // Dialog 7 in slot 3 has field 5 of 120 x 80; dialog 4 in slot 2 is the program's current one.
    DialogHooks h;
    // This is a copy of the whole set of hooks, so it still holds the old ones after
    // setDialogHooks.
    auto keep = dialogHooks();
    h.find = [](int dialog) { return dialog == 7 ? 3 : -1; };
    int sizedIn = 0;
    // Width and height are returned through the references; any field but 5 measures 0 by 0.
    h.fieldSize = [&](int dialog, int field, int& width, int& height) {
        sizedIn = dialog;
        width = field == 5 ? 120 : 0;
        height = field == 5 ? 80 : 0;
    };
    setDialogHooks(h);
    DialogTable.currentSlot = 2;
    DialogTable.currentDialogId = 4;
    IGrUnits(0, 0, 120, 80);
    MessageRecordType r;
    r.win = 7;
    r.value3 = 1;  // from a dialog field
    r.value4 = 5;
    r.pixelX = 59;
    r.pixelY = 39;
    YYGrRefresh(MouseButtonDown, r);
    EXPECT_EQ(sizedIn, 7);  // measured in its own dialog
    EXPECT_NEAR(r.unitX, 120.0 * 59.5 / 119.99, 1e-3);
    // The message belongs to dialog 7, but completing it must not leave that dialog's slot or
    // number behind in the shared table.
    EXPECT_EQ(DialogTable.currentSlot, 2);
    EXPECT_EQ(DialogTable.currentDialogId, 4);
    DialogTable.currentSlot = 0;
    DialogTable.currentDialogId = 0;
    setDialogHooks(keep);
}

TEST_F(DrawingTarget, ExposeAndResizeMessages) {
    // With one unit for nearly every pixel, the results below can be read as pixel centres: x is
    // about 100.5.
    IGrUnits(0, 0, 600, 400);
    MessageRecordType r;
    r.win = 0;
    r.pixelX = 100;
    r.pixelY = 50;
    r.value1 = 200;
    r.value2 = 100;
    // The message brings its pixel size in value1 and value2. YYGrRefresh copies it to pixelWidth
    // and pixelHeight and then replaces both values by the size in window units.
    YYGrRefresh(Expose, r);
    EXPECT_EQ(r.pixelWidth, 200);
    EXPECT_EQ(r.pixelHeight, 100);
    EXPECT_NEAR(r.unitX, 100.5 * 600 / 599.99, 1e-3);
    EXPECT_NEAR(r.unitY, (400 - 1 - 50 + 0.5) * 400 / 399.99, 1e-3);
    EXPECT_NEAR(r.unitWidth, 200.5 * 600 / 599.99, 1e-3);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    YYPixelsToUnits(100, 50, x0, y0);
    // The second corner is the last pixel covered: 100 + 200 - 1 = 299 and 50 + 100 - 1 = 149.
    YYPixelsToUnits(299, 149, x1, y1);
    EXPECT_EQ(r.x, x0);
    EXPECT_EQ(r.value1, x1 - x0);
    EXPECT_EQ(r.value2, y1 - y0);

    // A resize of the current drawable re-derives its area.
    r = MessageRecordType{};
    r.win = 0;
    r.value1 = 300;
    r.value2 = 200;
    // The new size comes from the message alone, as no window call precedes it: the drawable goes
    // from 600 to 300 pixels, and area and clip window follow.
    YYGrRefresh(Resize, r);
    EXPECT_EQ(r.pixelWidth, 300);
    EXPECT_EQ(WInfoDrawable(4), 300);
    EXPECT_FLOAT_EQ(DeviceArea.top, 199.99f);
    EXPECT_EQ(ClipWindow.iright, 299);
}

TEST_F(DrawingTarget, InputOverABitmapViewerIsTakenInTheViewedBitmap) {
    // Window 0 shows bitmap 1 (400 x 300) scrolled by 30 across and 20 down.
    setWindowScrollInfo([](int window, int code) {
        if (window != 0) return 0;
        return code == 3 ? 1 : code == 4 ? 30 : code == 5 ? 20 : 0;
    });
    IGrUnits(0, 0, 400, 300);
    MessageRecordType r;
    r.win = 0;
    r.value3 = 2;
    r.pixelX = 10;
    r.pixelY = 5;
    YYGrRefresh(MouseButtonDown, r);
    // The scroll offset is added to the pixel: 10 + 30 = 40 and 5 + 20 = 25. The units then follow
    // from the bitmap's 400 x 300 and not from the window's size.
    EXPECT_EQ(r.pixelX, 40);
    EXPECT_EQ(r.pixelY, 25);
    EXPECT_NEAR(r.unitX, 400 * 40.5 / 399.99, 1e-3);
    EXPECT_NEAR(r.unitY, 300 * (300 - 1 - 25 + 0.5) / 299.99, 1e-3);
    int ux = 0, uy = 0;
    YYPixelsToUnits(10, 5, ux, uy);  // the window's own 600 x 400
    EXPECT_EQ(r.x, ux);
    EXPECT_EQ(r.y, uy);

    r = MessageRecordType{};
    r.win = 0;
    r.pixelX = 7;
    // For a scroll message the position is the bitmap pixel at the window's origin, 30 across and
    // 20 down; the 7 in pixelX has no part in it.
    YYGrRefresh(BitmapScrolled, r);
    EXPECT_NEAR(r.unitX, 400 * 30.5 / 399.99, 1e-3);
    EXPECT_NEAR(r.unitY, 300 * (300 - 1 - 20 + 0.5) / 299.99, 1e-3);
    EXPECT_EQ(r.x, 0);
    EXPECT_FLOAT_EQ(ScreenViewport.right, 599.99f);
    // The scroll callback is shared state, so it is removed here; otherwise window 0 would still
    // count as a bitmap viewer.
    setWindowScrollInfo(nullptr);
}

TEST_F(DrawingTarget, SelectingAWindowKeepsTheLastError) {
    YYLastErrorSet(1234);
    // A successful select does not clear an error that is still waiting to be read.
    IGrSelect(DrawableWindow, 0);
    EXPECT_EQ(WInfoError(1), 1234);
}

TEST_F(DrawingTarget, SelectingWhileRecordingAPictureResendsTheState) {
    GraphicsState.recording = 1;
    ElementRecorder::clear();
    IGrSelect(DrawableWindow);
    EXPECT_EQ(ElementRecorder::codes(ElementRecorder::Screen), "24 1 18 30 29 35 24");
    EXPECT_EQ(CurrentRoutineName.trimmed(), "IGrSelect");  // the name the shapes and drivers report under
    EXPECT_EQ(GraphicsState.recording, 0);
}

TEST(PeekByte, ReadsUnsignedBytesOfTheBufferOnly) {
    // The length is given because the first byte is zero and would otherwise end the string at
    // once.
    const std::string bytes("\x00\x7f\xc8\xff", 4);
    EXPECT_EQ(YYPeekByte(bytes, 0), 0);
    // Byte 0xC8 has to come back as 200; read through a signed char it would be -56.
    EXPECT_EQ(YYPeekByte(bytes, 2), 200);
    EXPECT_EQ(YYPeekByte(bytes, 3), 255);
    // Index 4 is one past the end. The answer -1 cannot be confused with a byte, which lies in
    // 0..255.
    EXPECT_EQ(YYPeekByte(bytes, 4), -1);
}

}  // namespace
