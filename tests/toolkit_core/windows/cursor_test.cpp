// The mouse cursor: the global cursor and the windows' own, the modes that set and clear them,
// the errors, and the cursor a window's client shows.
#include <gtest/gtest.h>

#include "platform/windows/cursor.h"
#include "platform/windows/userinput.h"
#include "tests/toolkit_core/toolkitfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/wcursorshape.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"

namespace {

// Every test starts with a default cursor state, an open main window and no error left over. The
// helpers read a cursor from two sides: shown() asks the client widget, info() asks the toolkit.
class Cursors : public Toolkit {
protected:
    void SetUp() override {
        Toolkit::SetUp();
        // CursorState is global, so a cursor set by an earlier test would otherwise already be
        // there when the main window opens.
        CursorState = CursorStateType{};
        openMain();
        vl::resetErrorState();
    }
    void TearDown() override {
        CursorState = CursorStateType{};
        Toolkit::TearDown();
    }
    static int shown(int n) { return plat::widgetCursor(*WindowTable.client(n)); }
    // The result starts at -1 so that a call which writes nothing cannot pass for 0, the answer
    // when no cursor is set.
    static int info(int code, int number) {
        int result = -1;
        YYCursorInfo(result, code, number);
        return result;
    }
    // The new child becomes the current window, and the tests rely on that: a following
    // WCursorShape with mode 1 gives the cursor to this child, not to the main window.
    int child() {
        int n = 0;
        WindowOpenChild(n, {.flags = FlagInsideParent, .width = 5000, .height = 5000, .title = "Child"});
        settle();
        return n;
    }
};

TEST_F(Cursors, TheGlobalCursorShowsOverEveryClientThatHasNoneOfItsOwn) {
    EXPECT_EQ(shown(0), -1);
    EXPECT_EQ(info(2, 0), 0);
    WCursorShape(12);
    EXPECT_EQ(shown(0), 12);
    EXPECT_EQ(info(1, 0), 12);
    WCursorShape(2047, 2);  // the program's own cursor resource
    EXPECT_EQ(shown(0), 2047);
    EXPECT_EQ(WInfoError(1), 0);
}

TEST_F(Cursors, ShapesWithoutACursorAreRefusedWith1015AndChangeNothing) {
    WCursorShape(3);
    // Shape 3 is set first so that a wrong change would show. 2046 lies just below 2047, which is
    // accepted as a resource cursor.
    for (int shape : {14, -1, 2046}) {
        WCursorShape(shape);
        EXPECT_EQ(WInfoError(1), 1015) << shape;
        EXPECT_EQ(shown(0), 3) << shape;
        EXPECT_EQ(info(0, 0), 3) << shape;
    }
}

TEST_F(Cursors, Mode1NeedsAWindowOrFieldAsDrawable) {
    const CurrentDrawableType saved = CurrentDrawable;
    // Mode 1 gives the cursor to the current drawable, and a bitmap cannot take one: the call ends
    // in error 1097 and the main window still shows none.
    CurrentDrawable.kind = DrawableBitmap;
    WCursorShape(4, 1);
    EXPECT_EQ(WInfoError(1), 1097);
    CurrentDrawable = saved;
    EXPECT_EQ(shown(0), -1);
}

TEST_F(Cursors, OwnCursorsOutlastMode2AndGoWithMode0) {
    const int n = child();
    WCursorShape(3, 1);  // the child's own
    EXPECT_EQ(shown(n), 3);
    EXPECT_EQ(shown(0), -1);
    // Mode 2 replaces the global cursor but spares own ones: the main window turns to 12 while the
    // child stays at 3.
    WCursorShape(12, 2);
    EXPECT_EQ(shown(n), 3);
    EXPECT_EQ(shown(0), 12);
    EXPECT_EQ(info(1, n), 3);
    EXPECT_EQ(info(1, 0), 12);
    // Without a mode argument the call also clears own cursors, so the child drops its 3 and both
    // windows show 1.
    WCursorShape(1);
    EXPECT_EQ(shown(n), 1);
    EXPECT_EQ(shown(0), 1);
    EXPECT_EQ(info(1, n), 1);
}

TEST_F(Cursors, AWindowOpenedLaterTakesTheGlobalCursorWhenTheMouseMovesOverIt) {
    WCursorShape(6);
    const int n = child();
    // Opening a window does not give its client the global cursor; the mouse move below does, once
    // settle() has processed it.
    EXPECT_EQ(shown(n), -1);
    plat::postMouse(*WindowTable.client(n), plat::MouseAction::Move, 20, 20);
    settle();
    EXPECT_EQ(shown(n), 6);
}

TEST_F(Cursors, WindowsOfOtherKindsThanTheBitmapViewerKeepTheirOwnCursors) {
    const int editor = child();
    // A fresh record with just its kind set turns an ordinary child into an editor as far as
    // WCursorShape can tell.
    WindowTable.record(editor) = std::make_unique<WindowRecord>();
    WindowTable.record(editor)->kind = KindEditor;
    const int viewer = child();
    WindowTable.record(viewer) = std::make_unique<WindowRecord>();
    WindowTable.record(viewer)->kind = KindBitmapViewer;
    WCursorShape(12);
    EXPECT_EQ(shown(editor), -1);
    EXPECT_EQ(shown(viewer), 12);
}

TEST_F(Cursors, AFieldSelectedAsDrawableTakesItsOwnCursorUntilMode0) {
    const CurrentDrawableType drawable = CurrentDrawable;
    const int dialog = DialogTable.currentDialogId;
    // The dialog and field numbers are written straight into the globals, so mode 1 addresses
    // field 1200 of dialog 300. Both globals are put back at the end for the later tests.
    DialogTable.currentDialogId = 300;
    CurrentDrawable.kind = DrawableField;
    CurrentDrawable.number = 1200;
    WCursorShape(3, 1);
    EXPECT_EQ(dialogHooks().fieldCursor(300, 1200), 3);
    EXPECT_EQ(info(3, 1), 3);
    EXPECT_EQ(info(3, 0), 0);  // number 0: the global cursor
    EXPECT_EQ(shown(0), -1);   // the window keeps what it had
    WCursorShape(12, 2);
    EXPECT_EQ(dialogHooks().fieldCursor(300, 1200), 3);
    // Clearing the field's own cursor leaves -1 in the dialog's store, and the query then falls
    // back to the global 4.
    WCursorShape(4);
    EXPECT_EQ(dialogHooks().fieldCursor(300, 1200), -1);
    EXPECT_EQ(info(3, 1), 4);
    CurrentDrawable = drawable;
    DialogTable.currentDialogId = dialog;
}

TEST_F(Cursors, AWindowGivesUpItsOwnCursorWhenItCloses) {
    const int n = child();
    WCursorShape(3, 1);
    WindowCloseChild(n);
    settle();
    // The next child gets the same number again, so a cursor still kept under that number would
    // turn up on the new window.
    EXPECT_EQ(child(), n);
    EXPECT_EQ(info(1, n), 0);
    EXPECT_EQ(shown(n), -1);
}

TEST_F(Cursors, ThePointerMovesToAPointOfTheCurrentWindowOrOfTheDrawingWindow) {
    int n = 0;
    WindowOpenChild(n, {.flags = FlagInsideParent, .x = 5000, .y = 5000, .width = 5000, .height = 5000});
    settle();
    ASSERT_EQ(WindowTable.currentWindow, n);
    const CurrentDrawableType drawable = CurrentDrawable;
    // The drawing window is now 0 while the child is current, so the two values of the last
    // argument lead to different windows.
    CurrentDrawable.windowNumber = 0;
    YYCursorPosition(10, 10, 1);  // the current window's client: the child at the bottom right
    EXPECT_TRUE(plat::mouseOver(*WindowTable.client(n)));
    YYCursorPosition(10, 10, 0);  // the drawing window's: the main window's top left
    EXPECT_FALSE(plat::mouseOver(*WindowTable.client(n)));
    EXPECT_TRUE(plat::mouseOver(*WindowTable.client(0)));
    // The pointer goes back over the child first; otherwise the call with the unknown window 7
    // would have no known position to leave unchanged.
    YYCursorPosition(10, 10, 1);
    CurrentDrawable.windowNumber = 7;  // no such window: the pointer stays over the child
    YYCursorPosition(10, 10, 0);
    EXPECT_TRUE(plat::mouseOver(*WindowTable.client(n)));
    CurrentDrawable = drawable;
}

}  // namespace
