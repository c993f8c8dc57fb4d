// The bitmap viewer: a child window showing a memory bitmap, fitted to it, scrolled by bars,
// keys, wheel and drags, modal or modeless.
#include <gtest/gtest.h>

#include <functional>

#include "platform/dialogs/dialoghost.h"
#include "platform/windows/application.h"
#include "platform/windows/frame.h"
#include "platform/windows/userinput.h"
#include "tests/toolkit_graphics/graphicsfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/desktop/winfobitmap.h"
#include "toolkit/core/messages/windowprocs.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/bitmaps/wbitmapview.h"
#include "toolkit/graphics/state/igrselect.h"

namespace {

// These tests drive the bitmap viewer from outside. They open a child window, which becomes the
// current one, make a memory bitmap, call WBitmapView, and then read back the frame, the scroll
// bars, the drawn pixels, the scroll positions and the messages. WBitmapView takes no window
// number, so the order of the calls matters: the window to test must be current when it runs.
// WInfoBitmap of the window gives the bitmap shown (3) and the scroll positions across and down (4
// and 5), while WInfoError(1) tells how the call ended.
constexpr int kGreen = 0x00FF00;

class BitmapViewer : public Graphics {
protected:
    void SetUp() override {
        Graphics::SetUp();
        useBackEnd();
    }
    // A child window of 400 x 300 pixels, current.
    static int child(int flags = 7, int parent = 0) {
        int n = -1;
        WindowOpenChild(n, {.flags = flags, .x = 10, .y = 10, .width = 400, .height = 300, .title = "Picture", .parent = parent});
        return n;
    }
    static int bitmap(int w, int h) {
        int n = 0;
        // One colour all over but for the last pixel, at the bottom right. Finding that pixel at
        // (w - 1, h - 1) of the view proves that the whole bitmap is shown from its top left
        // corner, pixel for pixel.
        WBitmapCreate(n, w, h, kGreen);
        // A marked corner shows where the view starts.
        memoryBitmap(n)->writePixels({w - 1, h - 1, 1, 1}, std::vector<int>{0x0000FF});
        return n;
    }
    static plat::Rect frame(int n) { return WindowTable.frame(n)->geometry(); }
    // Only for a window that has a viewer: the record is null for others, and the pointer is used
    // here without a check.
    static BitmapViewerRecord& viewer(int n) { return *bitmapViewerRecord(n); }
};

TEST_F(BitmapViewer, ASmallBitmapShrinksTheFrameToFitExactly) {
    const int w = child(), b = bitmap(120, 70);
    WBitmapView(b);
    ASSERT_EQ(WInfoError(1), 0);
    // What the frame adds around the client, so a frame fits a 120 x 70 bitmap when it measures
    // 120 + outer.width by 70 + outer.height.
    const plat::Rect outer = YYFrameOuterForClient(w);
    EXPECT_EQ(frame(w).width, 120 + outer.width);
    EXPECT_EQ(frame(w).height, 70 + outer.height);
    BitmapViewerRecord& r = viewer(w);
    EXPECT_EQ(r.view->geometry().width, 120);
    EXPECT_EQ(r.view->geometry().height, 70);
    // The argument picks the bar: false is the one across the bottom, true the upright one.
    EXPECT_FALSE(r.view->scrollBarShown(false));
    EXPECT_FALSE(r.view->scrollBarShown(true));
    EXPECT_EQ(r.view->surface().pixel(0, 0), kGreen);
    EXPECT_EQ(r.view->surface().pixel(119, 69), 0x0000FF);
    EXPECT_EQ(WInfoBitmap(w, 3), b);
    // The window is found by its frame, its client and the viewer's own child.
    for (const plat::Widget* h : {static_cast<const plat::Widget*>(WindowTable.frame(w).get()),
                                  static_cast<const plat::Widget*>(WindowTable.client(w).get()),
                                  static_cast<const plat::Widget*>(r.view.get())})
        EXPECT_EQ(YYWindowNumber(h), w);
    EXPECT_EQ(YYWindowNumber(nullptr), -1);
    // While it is shown the bitmap cannot go; with the window closed it can.
    WBitmapDestroy(b);
    // The refusal leaves the bitmap in its slot, which is why the same number can be destroyed
    // further down.
    EXPECT_EQ(WInfoError(1), 1036);
    WindowCloseChild(w);
    WBitmapDestroy(b);
    EXPECT_EQ(WInfoError(1), 0);
}

// The bitmap table rebuilt under a viewer: the viewer keeps showing its bitmap, now its own, whose
// number is free for a new bitmap that the viewer does not hold.
TEST_F(BitmapViewer, ARebuiltTableLeavesAViewerItsPicture) {
    const int w = child(), b = bitmap(120, 70);
    WBitmapView(b);
    ASSERT_EQ(WInfoError(1), 0);
    // The table is emptied while the viewer still holds the bitmap, so the picture must outlive
    // its slot.
    YYBitmapTableAllocate(50);
    BitmapViewerRecord& r = viewer(w);
    // Painted again from the bitmap the record holds, so that the pixels read next are not just
    // those left from before the rebuild.
    bitmapViewerPaint(r);
    EXPECT_EQ(r.view->surface().pixel(0, 0), kGreen);
    EXPECT_EQ(r.view->surface().pixel(119, 69), 0x0000FF);
    EXPECT_EQ(WInfoBitmap(w, 3), 0) << "no number names it now";
    int again = 0;
    WBitmapCreate(again, 10, 10, 0);
    // The new bitmap gets the number the viewer's picture used to have. A viewer that remembered
    // its bitmap by number would now be taken to show this one, and destroying it would be refused
    // with 1036.
    EXPECT_EQ(again, b);
    WBitmapDestroy(again);
    EXPECT_EQ(WInfoError(1), 0) << "the viewer does not show the new bitmap";
    // Shown another bitmap, the viewer lets go of the old one; closed, of everything.
    WBitmapView(bitmap(30, 20));
    // The reference taken before is still in use, so this also relies on the window keeping its
    // viewer record when it is shown another bitmap.
    EXPECT_EQ(r.ownBitmap, nullptr);
    WindowCloseChild(w);
}

TEST_F(BitmapViewer, AWideBitmapKeepsTheWidthAndGainsARoomForTheBar) {
    const int w = child(), b = bitmap(1000, 60);
    const plat::Rect before = frame(w);
    WBitmapView(b);
    const plat::Rect outer = YYFrameOuterForClient(w);
    EXPECT_EQ(frame(w).width, before.width);
    // The bar's room is added to the height and not taken from the picture: the frame grows by the
    // bar's extent, and the view below still has all 60 rows.
    EXPECT_EQ(frame(w).height, 60 + outer.height + plat::scrollBarExtent());
    EXPECT_EQ(frame(w).x, before.x);
    EXPECT_TRUE(viewer(w).view->scrollBarShown(false));
    EXPECT_FALSE(viewer(w).view->scrollBarShown(true));
    EXPECT_EQ(viewer(w).view->surface().height(), 60);
}

// The largest frame shows the whole bitmap, at most over the work area with the frame's two
// sizing edges (which a maximised frame puts beyond the screen).
TEST_F(BitmapViewer, TheLargestFrameIsTheWholeBitmapAtMostTheWorkAreaAndTwoEdges) {
    const int w = child();
    WBitmapView(bitmap(120, 70));
    const plat::Rect outer = YYFrameOuterForClient(w);
    EXPECT_EQ(WindowTable.frame(w)->sizeLimits().maxWidth, 120 + outer.width);
    EXPECT_EQ(WindowTable.frame(w)->sizeLimits().maxHeight, 70 + outer.height);
    // A frame made smaller than a bitmap that fits the screen may still grow to the exact fit only.
    WindowTable.frame(w)->setGeometry({10, 10, 80, 50});
    EXPECT_EQ(WindowTable.frame(w)->sizeLimits().maxWidth, 120 + outer.width);
    EXPECT_EQ(WindowTable.frame(w)->sizeLimits().maxHeight, 70 + outer.height);
    const plat::ScreenInfo screen = plat::screenInfo(MonitorTable.primary);
    ASSERT_GT(screen.workWidth, 0);
    // One border on either side, hence twice the width.
    const int edges = 2 * plat::Frame::borderWidth(), bar = plat::scrollBarExtent();
    // Only the height fits: the largest frame has room for the bar across the bitmap.
    WindowTable.frame(w)->setGeometry({10, 10, 400, 300});
    // 500 pixels wider than the screen, so the width cannot fit on any work area within it, while
    // 60 rows do.
    WBitmapView(bitmap(screen.width + 500, 60));
    EXPECT_EQ(WindowTable.frame(w)->sizeLimits().maxWidth, screen.workWidth + edges);
    EXPECT_EQ(WindowTable.frame(w)->sizeLimits().maxHeight, 60 + outer.height + bar);
    WBitmapView(bitmap(screen.width + 500, screen.height + 500));
    EXPECT_EQ(WindowTable.frame(w)->sizeLimits().maxWidth, screen.workWidth + edges);
    EXPECT_EQ(WindowTable.frame(w)->sizeLimits().maxHeight, screen.workHeight + edges);
}

TEST_F(BitmapViewer, RefusalsLeaveTheWindowAsItWas) {
    const int b = bitmap(50, 50);
    const int editor = child();
    // No editor is opened: a bare record of that kind is enough to make the window count as taken.
    WindowTable.record(editor) = std::make_unique<WindowRecord>();
    WindowTable.record(editor)->kind = KindEditor;
    const int outer = child();
    // A child inside the other one, which makes the outer window a parent and so unfit for a
    // viewer.
    const int inner = child(7 | FlagInsideParent, outer);
    const int drawnOn = child();
    struct Case {
        std::function<void()> call;
        int window;
        int error;
    };
    // In order: a number without a bitmap, no child window current, a window with an editor, a
    // window with a child inside it, and a bitmap that is itself the current drawable. The last
    // case selects the bitmap again after the window, so that it is the drawable when the view is
    // asked for.
    const Case cases[] = {
        {[] { WBitmapView(7); }, -1, 1021},
        {[&] { WindowSelect(0); WBitmapView(b); }, 0, 1022},
        {[&] { WindowSelect(editor); WBitmapView(b); }, editor, 1038},
        {[&] { WindowSelect(outer); WBitmapView(b); }, outer, 1057},
        {[&] { IGrSelect(DrawableBitmap, b); WindowSelect(drawnOn); IGrSelect(DrawableBitmap, b); WBitmapView(b); }, drawnOn, 1037},
    };
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(WInfoError(1), c.error);
        // The first two cases name no child window, so there is no record to look at.
        if (c.window > 0) {
            EXPECT_EQ(bitmapViewerRecord(c.window), nullptr) << c.error;
        }
    }
    EXPECT_EQ(windowRecord(editor)->kind, KindEditor);
    // The planted record is taken away again before the windows are torn down.
    WindowTable.record(editor).reset();
    (void)inner;
}

TEST_F(BitmapViewer, ANewBitmapKeepsThePositionsUnlessGiven) {
    const int w = child(), first = bitmap(900, 700), second = bitmap(800, 600);
    WBitmapView(first, 50, 20);
    EXPECT_EQ(WInfoBitmap(w, 4), 50);
    EXPECT_EQ(WInfoBitmap(w, 5), 20);
    // Both positions are left out and stay at 50 and 20, which the 800 x 600 bitmap can still
    // reach in a window of 400 x 300.
    WBitmapView(second);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(WInfoBitmap(w, 3), second);
    EXPECT_EQ(WInfoBitmap(w, 4), 50);
    EXPECT_EQ(WInfoBitmap(w, 5), 20);
    // A position of 0 counts as given: it moves the view back to the left edge and does not mean
    // "keep".
    WBitmapView(first, 0, 5);
    EXPECT_EQ(WInfoBitmap(w, 4), 0);
    EXPECT_EQ(WInfoBitmap(w, 5), 5);
    // The view shows the bitmap from the positions on.
    EXPECT_EQ(viewer(w).view->surface().pixel(0, 0), kGreen);
}

TEST_F(BitmapViewer, ModalInsideAParentBecomesModeless) {
    const int outer = child();
    const int inner = child(7 | FlagInsideParent, outer);
    const int b = bitmap(30, 30);
    WindowSelect(inner);
    WBitmapView(b, std::nullopt, std::nullopt, 1);  // returns at once
    // A report and not a refusal: unlike the cases that leave the window alone, the viewer is
    // there afterwards.
    EXPECT_EQ(WInfoError(1), 1039);
    ASSERT_NE(bitmapViewerRecord(inner), nullptr);
    EXPECT_EQ(viewer(inner).mode, ViewerModeless);
    EXPECT_EQ(ModalWindowCount, 0);
}

TEST_F(BitmapViewer, ModalReturnsWhenTheWindowIsClosed) {
    const int w = child(), b = bitmap(30, 30);
    // Posted before the call, since a modal view does not return until its window is closed and
    // nothing after it could ask for that.
    plat::postCloseRequest(*WindowTable.frame(w));
    WBitmapView(b, std::nullopt, std::nullopt, 1);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(WindowTable.frame(w), nullptr);
    EXPECT_EQ(ModalWindowCount, 0);
    EXPECT_EQ(WindowTable.currentWindow, 0);
}

TEST_F(BitmapViewer, KeysWheelAndDragsScrollAndTellTheProgram) {
    const int w = child(), b = bitmap(1000, 800);
    WBitmapView(b, 0, 0, 2, ViewerKeyScrolling | ViewerDragScrolling);
    WMessageEnable(BitmapScrolled, 1);
    plat::BitmapView& v = *viewer(w).view;
    // The furthest positions that still fill the view. With 380 columns visible, for example, the
    // right end would be 1000 - 380 = 620.
    const int rightEnd = 1000 - v.surface().width(), bottom = 800 - v.surface().height();

    plat::postKey(v, plat::key::End, plat::key::ControlModifier);
    int type = 0;
    MessageRecordType m;
    WMessageGet(type, m);
    EXPECT_EQ(type, BitmapScrolled);
    EXPECT_EQ(m.win, w);
    EXPECT_EQ(m.value1, rightEnd);
    EXPECT_EQ(m.value2, 0);
    EXPECT_EQ(m.value3, 2);

    // The steps build on each other: x and y are the positions expected after the input, starting
    // from where the step before left them, so their order cannot be changed. With 300 rows
    // visible the bottom is 500; the wheel goes up 120 to 380, and the drag from (100, 100) to
    // (60, 130) moves the view by 40 across and -30 down, to (40, 350).
    struct Step {
        std::function<void()> input;
        int x, y;
    };
    const Step steps[] = {
        {[&] { plat::postKey(v, plat::key::Left); }, rightEnd - 1, 0},
        {[&] { plat::postKey(v, plat::key::PageDown, plat::key::ControlModifier); }, rightEnd - 1, bottom},
        {[&] { plat::postKey(v, plat::key::Home, plat::key::ControlModifier); }, 0, bottom},
        {[&] { plat::postMouse(v, plat::MouseAction::WheelForward, 10, 10); }, 0, std::max(0, bottom - 120)},
        {[&] {
             plat::postMouse(v, plat::MouseAction::Press, 100, 100);
             plat::postMouse(v, plat::MouseAction::Drag, 60, 130);
             plat::postMouse(v, plat::MouseAction::Release, 60, 130);
         },
         40, std::max(0, bottom - 120) - 30},
    };
    for (const Step& s : steps) {
        s.input();
        plat::processPendingEvents();
        EXPECT_EQ(WInfoBitmap(w, 4), s.x);
        EXPECT_EQ(WInfoBitmap(w, 5), s.y);
    }
    // Without the flags the keys are the program's.
    WBitmapView(b, 0, 0, 2, 0);
    // Set in the record too, so that the key below meets a viewer without scrolling flags whatever
    // the call made of its 0.
    viewer(w).flags = 0;
    plat::postKey(v, plat::key::Right);
    // Showing the bitmap again may leave exposes and resizes ahead of the key, so these are passed
    // over.
    do WMessageGet(type, m);
    while (type == Expose || type == Resize);
    EXPECT_EQ(type, KeyPressed);
    EXPECT_EQ(WInfoBitmap(w, 4), 0);
}

TEST_F(BitmapViewer, InputItDoesNotUseComesFromTheViewerAtTheScrolledPixel) {
    const int w = child(), b = bitmap(1000, 800);
    WBitmapView(b, 50, 20);
    for (int t : {MouseButtonDown, MouseButtonUp, MouseMove, KeyPressed}) WMessageEnable(t, 1);
    plat::BitmapView& v = *viewer(w).view;
    // The pointer is at (10, 12) of a view scrolled to (50, 20), so the messages must give the
    // bitmap's pixel: 10 + 50 = 60 and 12 + 20 = 32.
    struct Case {
        std::function<void()> input;
        int type, value1;
    };
    const Case cases[] = {
        {[&] { plat::postMouse(v, plat::MouseAction::Press, 10, 12, plat::RightButton); }, MouseButtonDown, 3},
        {[&] { plat::postMouse(v, plat::MouseAction::Release, 10, 12, plat::RightButton); }, MouseButtonUp, 3},
        {[&] { plat::postMouse(v, plat::MouseAction::Move, 10, 12, 0); }, MouseMove, -1},
    };
    for (const Case& c : cases) {
        c.input();
        int type = 0;
        MessageRecordType m;
        do WMessageGet(type, m);
        while (type == Expose || type == Resize);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(m.win, w);
        EXPECT_EQ(m.value1, c.value1) << c.type;
        EXPECT_EQ(m.value3, 2) << c.type;
        EXPECT_EQ(m.pixelX, 60) << c.type;
        EXPECT_EQ(m.pixelY, 32) << c.type;
    }
    // Without keyboard scrolling a key is the program's, from the viewer too, at the pointer.
    const plat::Point pointer = v.mapToGlobal({15, 17});
    // A key has no place of its own, so the cursor is put at (15, 17) of the view, in screen
    // coordinates; the message should then give 15 + 50 = 65 and 17 + 20 = 37.
    plat::setCursorPosition(pointer.x, pointer.y);
    plat::postKey(v, plat::key::Right);
    int type = 0;
    MessageRecordType m;
    // Moving the cursor may itself send a MouseMove, which was enabled above, so that is skipped
    // as well.
    do WMessageGet(type, m);
    while (type == Expose || type == Resize || type == MouseMove);
    EXPECT_EQ(type, KeyPressed);
    EXPECT_EQ(m.value3, 2);
    EXPECT_EQ(m.pixelX, 65);
    EXPECT_EQ(m.pixelY, 37);
    // The key went to the program alone: the view has not moved.
    EXPECT_EQ(WInfoBitmap(w, 4), 50);
}

}  // namespace
