// Where graphics elements go, drawing helpers of the window core, and shutdown of bitmaps.
#include <gtest/gtest.h>

#include <vector>

#include "tests/toolkit_core/toolkitfixture.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowcloseall.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/core/windows/windowtable.h"

namespace {

// Runs the output helpers against hooks, small functions that note what they are called with or
// give fixed answers. A test installs its hooks, sets fields of GraphicsState, makes the call, and
// compares what the hooks noted, the returned values or the pixels of the main window. Hooks and
// state are shared and outlast a test, so TearDown resets both before the base fixture's own.
class GraphicsGlue : public Toolkit {
protected:
    void TearDown() override {
        // Hooks of a test may capture its local vectors by reference, and those are gone by now;
        // replacing the hooks first keeps the base teardown from calling into them.
        setGraphicsHooks({.screenElement = [](int) {}, .bitmapDestroy = [](int, int& e) { e = 0; },
                          .bitmapInUse = [](int) { return false; }});
        setOutputHooks({.metafileSelect = [](int, int&, int&, int& error) { error = 1; },
                        .pictureElement = [](int) {}, .pictureKind = [](int) { return 0; },
                        .pictureSize = [](int, int& w, int& h) { w = h = 0; }});
        GraphicsState = GraphicsCoreState{};
        Toolkit::TearDown();
    }
};

TEST_F(GraphicsGlue, ElementsGoToTheScreenOrTheRecorderOnlyWhileOutputIsOn) {
    std::vector<int> screen, picture;
    setGraphicsHooks({.screenElement = [&](int e) { screen.push_back(e); }});
    setOutputHooks({.pictureElement = [&](int e) { picture.push_back(e); }});
    GraphicsState.outputCount = 1;
    YYGraphicsOutput(5);
    // With output on, recording alone moves element 6 from the screen to the picture; with the
    // count at 0, element 7 goes nowhere although recording is still 1.
    GraphicsState.recording = 1;
    YYGraphicsOutput(6);
    GraphicsState.outputCount = 0;
    YYGraphicsOutput(7);
    EXPECT_EQ(screen, std::vector<int>{5});
    EXPECT_EQ(picture, std::vector<int>{6});
}

TEST_F(GraphicsGlue, MemoryPictureTargets) {
    GraphicsState.pictureCount = 2;
    setOutputHooks({.pictureKind = [](int slot) { return slot == 2 ? 6 : 0; },
                    .pictureSize = [](int, int& w, int& h) { w = 64; h = 32; }});
    int w = 0, h = 0, error = 0;
    // Slots run from 1 to pictureCount, so 0 and 3 lie outside; slot 1 is inside but of kind 0,
    // which is refused too.
    for (int slot : {0, 1, 3}) {
        YYSelectMetafileTarget(slot, w, h, error);
        EXPECT_EQ(error, 1) << slot;
    }
    YYSelectMetafileTarget(2, w, h, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(GraphicsState.recording, 1);
    EXPECT_EQ(YYMenuItemInfoSize(), 48);
}

// A Windows metafile slot (kind 3) is selected through the metafile routine of the slot counted
// from 0, which may refuse it; a recording slot (kind 6) needs none; another kind leaves the
// outputs as they were. Releasing the drawing context leaves no context.
TEST_F(GraphicsGlue, MetafileSlotsAndTheReleaseOfTheDrawingContext) {
    GraphicsState.pictureCount = 4;
    static int selected = -1;
    setOutputHooks({.metafileSelect = [](int slot, int& w, int& h, int& error) { selected = slot, w = h = 0, error = slot == 2 ? 1 : 0; },
                    .pictureKind = [](int slot) { return slot <= 3 ? (slot == 2 ? 6 : 3) : 5; },
                    .pictureSize = [](int slot, int& w, int& h) { w = 100 * slot, h = 50 * slot; }});
    const struct {
        int slot;
        int error, width, recording, selectedSlot;
    } cases[] = {{1, 0, 100, 0, 0}, {2, 0, 200, 1, -1}, {3, 1, 300, 0, 2}, {4, 7, -7, 5, -1}};
    // Slot 1 calls the routine with 0 and gets its width of 100 from pictureSize, not the zero the
    // routine writes. Slot 3 is refused, yet still reports 300 and sets recording to 0. Slot 4 has
    // kind 5 and keeps the -7, 7 and 5 set before the call.
    for (const auto& c : cases) {
        int w = -7, h = -7, error = 7;
        selected = -1;
        GraphicsState.recording = 5;
        YYSelectMetafileTarget(c.slot, w, h, error);
        EXPECT_EQ(error, c.error) << c.slot;
        EXPECT_EQ(w, c.width) << c.slot;
        EXPECT_EQ(GraphicsState.recording, c.recording) << c.slot;
        EXPECT_EQ(selected, c.selectedSlot) << c.slot;
    }
    openMain();
    plat::Surface& s = WindowTable.client(0)->surface();
    CurrentDrawable.contextKind = 3;
    CurrentDrawable.context = &s;
    YYReleaseDrawDC();
    EXPECT_EQ(CurrentDrawable.contextKind, 0);
    EXPECT_EQ(CurrentDrawable.context, nullptr);
}

TEST_F(GraphicsGlue, FillRectTakesItsColourByTheRule) {
    WindowOpen({.width = 100, .height = 80, .backgroundColour = 0x00102030});
    settle();
    plat::Surface& s = WindowTable.client(0)->surface();
    YYWindowFillRect(2, 2, 8, 8, 0x0000FF);
    EXPECT_EQ(s.pixel(9, 9), 0x0000FF);   // to x2 + 2, y2 + 2 exclusive
    EXPECT_EQ(s.pixel(10, 10), 0x102030);
    YYWindowFillRect(20, 20, 30, 30, -1);  // the colour table's current colour: white
    EXPECT_EQ(s.pixel(25, 25), 0xFFFFFF);
    YYWindowFillRect(2, 2, 8, 8, -7);  // the window's background
    EXPECT_EQ(s.pixel(5, 5), 0x102030);
    // The strip uncovered at the left takes the given colour. Column 35 lay outside the white
    // rectangle, which ended at 31, so white there must have come from column 25.
    YYWindowScroll(10, 0, 0x00FF00);
    EXPECT_EQ(s.pixel(5, 40), 0x00FF00);
    EXPECT_EQ(s.pixel(35, 25), 0xFFFFFF);  // moved 10 to the right
}

TEST_F(GraphicsGlue, ShutdownDestroysOnlyBitmapsInUse) {
    std::vector<int> destroyed;
    // bitmapInUse counts slots from 1 and bitmapDestroy from 0: of 1, 2 and 3 only 2 is unused, so
    // 0 and 2 are destroyed.
    setGraphicsHooks({.bitmapDestroy = [&](int slot, int& e) { destroyed.push_back(slot); e = 0; },
                      .bitmapInUse = [](int slot) { return slot != 2; }});
    openMain();
    GraphicsState.bitmapCount = 3;
    WindowCloseAll();
    EXPECT_EQ(destroyed, (std::vector<int>{0, 2}));
    EXPECT_EQ(GraphicsState.bitmapCount, 0);
    EXPECT_EQ(GraphicsState.bitmapSlots, 1);
}

}  // namespace
