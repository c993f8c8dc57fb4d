// A child dialog with a caption in a window's client area: the caption bar and border the
// window core draws for its child windows, and its system menu.
#include <gtest/gtest.h>

#include <optional>

#include "platform/drawing/widgetimage.h"
#include "platform/windows/userinput.h"
#include "tests/toolkit_dialogs/dialogfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/bars/systemmenu.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/table/yydialoginfo.h"

namespace {

using Seen = plat::ScriptedAnswers::MenuItemSeen;
using plat::ShowState;

class ChildDialogFrame : public DialogsInMainWindow {
protected:
    // A right click on the middle of the dialog's caption bar, the scripted user choosing the
    // command; the items as the user saw them (Restore, Minimize, Maximize, Close).
    static std::vector<Seen> rightClickCaption(Dialog& d, int command) {
        harness::answers().answerMenu(command);
        plat::Frame& f = *d.frame;
        plat::postMouse(f, plat::MouseAction::Click, f.geometry().width / 2, f.nonClient().top - 10, plat::RightButton);
        plat::processPendingEvents();
        return harness::answers().asked().empty() ? std::vector<Seen>{} : harness::answers().asked().back().items;
    }
    static std::vector<bool> enabled(const std::vector<Seen>& items) {
        std::vector<bool> out;
        for (const Seen& s : items) out.push_back(s.enabled);
        return out;
    }
    static int defaultOf(const std::vector<Seen>& items) {
        for (const Seen& s : items)
            if (s.isDefault) return s.id;
        return 0;
    }
};

TEST_F(ChildDialogFrame, ItsCaptionBarAndBorderAreThoseOfAChildWindow) {
    plat::processPendingEvents();  // the main window's activation first: it draws no dialog active
    WDialogLoad(101, 31);  // a child without a caption lies in the client as it is
    EXPECT_EQ(findDialogById(31)->frame, nullptr);

    WDialogLoad(130);
    Dialog& d = *findDialogById(130);
    ASSERT_NE(d.frame, nullptr);
    EXPECT_EQ(d.frame->title(), "Child Caption");
    EXPECT_FALSE(d.host->isVisible());
    WDialogShow(1000, 2000, 0, 2);  // WindowUnits of the 600 x 400 client
    ASSERT_EQ(WInfoError(1), 0);
    const plat::Margins m = d.frame->nonClient();
    const int x = 1000 * 599 / 9999, y = 2000 * 399 / 9999;
    EXPECT_EQ(d.frame->geometry(), (plat::Rect{x, y, d.width + m.left + m.right, d.height + m.top + m.bottom}));
    EXPECT_EQ(d.host->geometry(), d.frame->contentRect());
    EXPECT_EQ(YYDialogInfo(12), d.width);
    EXPECT_EQ(YYDialogInfo(17), WindowTable.client(0)->mapToGlobal({x + m.left, y + m.top}).y);

    // Drawn as the active child window's caption, with the dialog's title.
    plat::processPendingEvents();
    const auto image = plat::widgetImage(*WindowTable.client(0));
    EXPECT_EQ(image->pixel(x + d.frame->geometry().width / 2, y + m.left + 2), 0 + 84 * 256 + 166 * 65536);
    WDialogTitle("Renamed");
    EXPECT_EQ(d.frame->title(), "Renamed");

    // Sized as a whole, the dialog keeps its place and fills its frame.
    WDialogSizePos(150, 80);
    EXPECT_EQ(d.frame->geometry(), (plat::Rect{x, y, d.width + m.left + m.right, d.height + m.top + m.bottom}));
    EXPECT_GT(d.width, 150);  // dialog units
    EXPECT_EQ(d.host->geometry(), d.frame->contentRect());

    WDialogHide();
    EXPECT_FALSE(d.frame->isVisible());
    EXPECT_FALSE(d.host->isVisible());
}

TEST_F(ChildDialogFrame, APressOnItsCaptionBringsItToTheTopAsTheActiveDialog) {
    plat::processPendingEvents();  // the main window's activation first: it draws no dialog active
    WDialogLoad(130);
    WDialogShow(0, 0, 0, 2);
    WDialogLoad(131);
    WDialogShow(500, 500, 0, 2);
    plat::processPendingEvents();
    Dialog& first = *findDialogById(130);
    Dialog& second = *findDialogById(131);
    EXPECT_TRUE(second.frame->activeLook());
    EXPECT_FALSE(first.frame->activeLook());
    plat::postMouse(*first.frame, plat::MouseAction::Click, 20, first.frame->nonClient().top - 10);
    plat::processPendingEvents();
    EXPECT_TRUE(first.frame->activeLook());
    EXPECT_FALSE(second.frame->activeLook());
    EXPECT_EQ(DialogTable.activeModeless, first.host.get());
}

// Activated again by its caption, the dialog hands the focus on to the field used last in it.
TEST_F(ChildDialogFrame, APressOnItsCaptionGivesTheFocusBackToTheFieldUsedLast) {
    plat::processPendingEvents();
    WDialogLoad(130);
    WDialogShow(0, 0, 10, 2);
    plat::processPendingEvents();
    Dialog& first = *findDialogById(130);
    ASSERT_TRUE(first.field(10)->control->hasFocus());
    WDialogLoad(131);
    WDialogShow(500, 500, 0, 2);
    findDialogById(131)->host->setFocus();
    plat::processPendingEvents();
    ASSERT_FALSE(first.host->hasFocus());
    plat::postMouse(*first.frame, plat::MouseAction::Click, 20, first.frame->nonClient().top - 10);
    plat::processPendingEvents();
    EXPECT_TRUE(first.field(10)->control->hasFocus()) << "not the dialog's own surface";
}

// Shown again without a field named, the dialog hands the focus on to the field used last in
// it, not to its first tab stop.
TEST_F(ChildDialogFrame, AShowWithoutAFocusFieldGivesTheFocusToTheFieldUsedLast) {
    plat::processPendingEvents();
    WDialogLoad(130);
    Dialog& d = *findDialogById(130);
    WDialogShow(0, 0, 0, 2);
    plat::processPendingEvents();
    ASSERT_TRUE(d.field(10)->control->hasFocus());  // the first tab stop
    d.field(2)->control->focusInput();
    plat::processPendingEvents();
    ASSERT_EQ(d.record.lastNotifyingField, 2);
    WDialogHide();
    WDialogShow(0, 0, 0, 2);
    plat::processPendingEvents();
    EXPECT_TRUE(d.field(2)->control->hasFocus());
    EXPECT_FALSE(d.field(10)->control->hasFocus());
}

TEST_F(ChildDialogFrame, APositionNotGivenCentresItInItsWindowOrKeepsIt) {
    WDialogLoad(130);
    Dialog& d = *findDialogById(130);
    WDialogShow();
    const int w = d.frame->geometry().width, h = d.frame->geometry().height;
    const int cx = (600 - w) / 2, cy = (400 - h) / 2;  // centred in the 600 x 400 client
    const struct {
        std::optional<int> x, y;
        int px, py;
    } shows[] = {
        {std::nullopt, std::nullopt, cx, cy},
        {-999999, -999999, cx, cy},
        {1000, -999999, 1000 * 599 / 9999, cy},
        {-999999, 2000, cx, 2000 * 399 / 9999},
    };
    for (const auto& c : shows) {
        WDialogHide();
        WDialogShow(c.x, c.y, 0, 2);
        EXPECT_EQ(d.frame->geometry().x, c.px) << "shown at " << c.x.value_or(-1) << ", " << c.y.value_or(-1);
        EXPECT_EQ(d.frame->geometry().y, c.py) << "shown at " << c.x.value_or(-1) << ", " << c.y.value_or(-1);
    }
    // Sizing moves the dialog only when both coordinates are given; one left out keeps both.
    const struct {
        std::optional<int> x, y;
        int px, py;
    } places[] = {
        {-999999, -999999, cx, 2000 * 399 / 9999},
        {3000, -999999, cx, 2000 * 399 / 9999},
        {-999999, 3000, cx, 2000 * 399 / 9999},
        {std::nullopt, 3000, cx, 2000 * 399 / 9999},
        {3000, 1000, 3000 * 599 / 9999, 1000 * 399 / 9999},
    };
    for (const auto& c : places) {
        WDialogSizePos(0, 0, c.x, c.y);
        EXPECT_EQ(d.frame->geometry().x, c.px) << "placed at " << c.x.value_or(-1) << ", " << c.y.value_or(-1);
        EXPECT_EQ(d.frame->geometry().y, c.py) << "placed at " << c.x.value_or(-1) << ", " << c.y.value_or(-1);
    }
    EXPECT_EQ(WInfoError(1), 0);
}

TEST_F(ChildDialogFrame, ActiveLookGoesToTheActivatedWindowAndToTheWindowsHoldingTheDialog) {
    plat::processPendingEvents();
    int child = -1;
    WindowOpenChild(child, {.flags = 7 | FlagInsideParent, .x = 5000, .y = 5000, .width = 4000, .height = 4000});
    plat::Frame& window = *WindowTable.frame(child);
    WindowSelect(0);
    WDialogLoad(130);  // in the main window's client
    WDialogShow(0, 0, 0, 2);
    Dialog& inMain = *findDialogById(130);
    EXPECT_TRUE(inMain.frame->activeLook());
    EXPECT_FALSE(window.activeLook());
    // The child window activated: it alone looks active.
    YYWindowActivate(&window);
    EXPECT_TRUE(window.activeLook());
    EXPECT_FALSE(inMain.frame->activeLook());
    // A dialog inside the child window activated: the dialog and the window holding it.
    WDialogLoad(131, 131, child);
    WDialogShow(0, 0, 0, 2);
    Dialog& inChild = *findDialogById(131);
    EXPECT_TRUE(inChild.frame->activeLook());
    EXPECT_TRUE(window.activeLook());
    EXPECT_FALSE(inMain.frame->activeLook());
}

// A child dialog shown, or shown again, is drawn as the active window: a captioned one itself, one
// without a caption through the window that holds it. Shown again, it takes the focus too.
TEST_F(ChildDialogFrame, AShowDrawsAChildDialogAsTheActiveWindow) {
    plat::processPendingEvents();
    int child = -1;
    WindowOpenChild(child, {.flags = 7 | FlagInsideParent, .x = 5000, .y = 5000, .width = 4000, .height = 4000});
    plat::Frame& window = *WindowTable.frame(child);
    WindowSelect(0);
    WDialogLoad(130);
    WDialogShow(0, 0, 0, 2);
    Dialog& inMain = *findDialogById(130);
    ASSERT_FALSE(window.activeLook());
    WDialogLoad(101, 31, child);  // no caption
    WDialogShow(0, 0, 0, 2);
    ASSERT_EQ(WInfoError(1), 0);
    EXPECT_TRUE(window.activeLook());
    EXPECT_FALSE(inMain.frame->activeLook());
    WindowTable.client(child)->setFocus();
    ASSERT_FALSE(inMain.host->hasFocus());
    WDialogSelect(130);
    WDialogShow();  // shown already: it takes the focus too
    EXPECT_TRUE(inMain.frame->activeLook());
    EXPECT_FALSE(window.activeLook());
    EXPECT_TRUE(inMain.host->hasFocus());
}

TEST_F(ChildDialogFrame, ItsSystemMenuMaximisesRestoresAndClosesItAsItsCloseBox) {
    WDialogLoad(130);
    WDialogShow(20, 30, 0, 2);
    Dialog& d = *findDialogById(130);
    const plat::Rect normal = d.frame->geometry();

    std::vector<Seen> seen = rightClickCaption(d, SystemMaximize);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(enabled(seen), (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(defaultOf(seen), SystemClose);
    EXPECT_EQ(d.frame->showState(), ShowState::Maximized);
    EXPECT_EQ(d.frame->geometry().width, WindowTable.client(0)->geometry().width);
    EXPECT_EQ(d.host->geometry(), d.frame->contentRect());

    seen = rightClickCaption(d, SystemRestore);
    EXPECT_EQ(enabled(seen), (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(defaultOf(seen), SystemRestore);
    EXPECT_EQ(d.frame->geometry(), normal);
    EXPECT_EQ(d.host->geometry(), d.frame->contentRect());

    MessageSlot = {};
    rightClickCaption(d, SystemClose);
    ASSERT_TRUE(MessageSlot.ready);
    EXPECT_EQ(MessageSlot.type, PushButton);
    EXPECT_EQ(MessageSlot.value1, 2);
    EXPECT_EQ(MessageSlot.window, 130);
}

// Shown again while maximised or minimised in its window, it is restored to its own size.
TEST_F(ChildDialogFrame, ShownAgainItIsRestored) {
    WDialogLoad(130);
    WDialogShow(20, 30, 0, 2);
    Dialog& d = *findDialogById(130);
    const plat::Rect normal = d.frame->geometry();
    for (const ShowState state : {ShowState::Maximized, ShowState::Minimized}) {
        d.frame->show(state, false);
        ASSERT_EQ(d.frame->showState(), state);
        WDialogShow();
        EXPECT_EQ(WInfoError(1), 0);
        EXPECT_EQ(d.frame->showState(), ShowState::Normal);
        EXPECT_EQ(d.frame->geometry(), normal);
        EXPECT_EQ(d.host->geometry(), d.frame->contentRect());
    }
}

TEST_F(ChildDialogFrame, WithoutBoxesOrASizingBorderItCanOnlyBeClosed) {
    WDialogLoad(131);
    WDialogShow(10, 10, 0, 2);
    Dialog& d = *findDialogById(131);
    EXPECT_FALSE(d.frame->options().maximizeBox);
    const std::vector<Seen> seen = rightClickCaption(d, SystemClose);
    EXPECT_EQ(enabled(seen), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(defaultOf(seen), SystemClose);
}

TEST_F(ChildDialogFrame, ItIsPlacedInWindowUnitsOfItsOwnWindowWhicheverWindowIsCurrent) {
    int n = -1;
    WindowOpenChild(n, {.flags = 7 | FlagInsideParent, .width = 5000, .height = 5000});
    ASSERT_GT(n, 0);
    WDialogLoad(130, 130, n);
    const int W = WindowTable.client(n)->geometry().width, H = WindowTable.client(n)->geometry().height;
    ASSERT_NE(W, WindowTable.client(0)->geometry().width);
    // Window 0, the larger, is current for both calls, and is current again after them.
    WindowSelect(0);
    WDialogShow(5000, 2500, 0, 2);
    ASSERT_EQ(WInfoError(1), 0);
    Dialog& d = *findDialogById(130);
    EXPECT_EQ(d.frame->geometry().x, 5000 * (W - 1) / 9999);
    EXPECT_EQ(d.frame->geometry().y, 2500 * (H - 1) / 9999);
    EXPECT_EQ(WindowTable.currentWindow, 0);
    WDialogSizePos(std::nullopt, std::nullopt, 1000, 2000);
    EXPECT_EQ(d.frame->geometry().x, 1000 * (W - 1) / 9999);
    EXPECT_EQ(d.frame->geometry().y, 2000 * (H - 1) / 9999);
    EXPECT_EQ(WindowTable.currentWindow, 0);
    EXPECT_EQ(CurrentDrawable.width, WindowTable.client(0)->geometry().width);
}

TEST_F(ChildDialogFrame, ItsHelpTextsShowInTheStatusBarOfItsWindow) {
    int n = -1;
    WindowOpenChild(n, {.flags = 7 | FlagInsideParent | FlagStatusBar, .width = 9000, .height = 9000});
    ASSERT_GT(n, 0);
    WDialogLoad(130, 130, n);
    WDialogShow(5, 5, 0, 2);
    Dialog& d = *findDialogById(130);
    rightClickCaption(d, SystemMinimize);
    EXPECT_EQ(d.frame->showState(), ShowState::Minimized);
    EXPECT_EQ(statusBarOf(n)->simpleText(), "Reduce the window to an icon");
    EXPECT_FALSE(statusBarOf(n)->isSimple());
}

}  // namespace
