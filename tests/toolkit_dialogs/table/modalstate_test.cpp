// What the window core asks of the dialog layer about the current dialog (WInfoDialog), and the
// blocking of the other dialogs and windows around a modal window.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "platform/dialogs/dialoghost.h"
#include "platform/qt/qtwidget.h"
#include "platform/drawing/canvas.h"
#include "platform/windows/frame.h"
#include "platform/windows/inputblock.h"
#include "platform/windows/eventloop.h"
#include "platform/windows/userinput.h"
#include "tests/harness/errorreports.h"
#include "tests/harness/toolkitstart.h"
#include "tests/toolkit_dialogs/dialogfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/core/desktop/winfodialog.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowcloseall.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowsplit.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/table/modalstate.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/table/yydialoginfo.h"

namespace {

// The main window open, with the dialog layer bound.
class DialogState : public Dialogs {
protected:
    void SetUp() override {
        Dialogs::SetUp();
        harness::startToolkit();
        WindowOpen({.flags = 7, .width = 400, .height = 300, .title = "Main"});
        ASSERT_EQ(WInfoError(1), 0);
    }
    void TearDown() override {
        DialogTable.modalCount = 0;
        dialogHooks().modalEnable(nullptr, 1);
        harness::stopToolkit();
        Dialogs::TearDown();
    }
    // Loads and shows a dialog at (x, y) through the window core's hooks.
    static Dialog* shown(int resource, int id, int x, int y) {
        WDialogLoad(resource, id);
        int error = 0;
        dialogHooks().show(x, y, 0, 0, 0, error);
        plat::processPendingEvents();
        return currentDialog();
    }
    // A click on a button of the dialog reaches the program (the fixture records it).
    bool clickReaches(Dialog& d, int id) {
        events.clear();
        plat::postMouse(*d.field(id)->control, plat::MouseAction::Click, 5, 5);
        plat::processPendingEvents();
        return !eventsOf(FieldEventKind::Clicked).empty();
    }
};

TEST_F(DialogState, InformationAboutTheCurrentDialog) {
    // Without a dialog: only codes 10, 11 and 14 answer something of their own.
    for (const auto& [code, answer] : std::vector<std::pair<int, int>>{{10, 0}, {11, 100}, {12, 0}, {14, 0}, {16, 0}, {18, 0}})
        EXPECT_EQ(WInfoDialog(code), answer) << code;

    Dialog* top = shown(100, 100, 30, 40);
    EXPECT_EQ(WInfoDialog(10), 1);
    EXPECT_EQ(WInfoDialog(12), top->width);
    EXPECT_EQ(WInfoDialog(13), top->height);
    EXPECT_EQ(WInfoDialog(14), 0);
    EXPECT_EQ(WInfoDialog(16), 30);  // the client's origin on the screen
    EXPECT_EQ(WInfoDialog(17), 40);
    EXPECT_EQ(WInfoDialog(18), 1);
    EXPECT_EQ(WInfoDialog(15), 0);
    EXPECT_EQ(WInfoDialog(19), 0);

    WDialogLoad(104);
    EXPECT_EQ(WInfoDialog(14), 1);  // resizable
    EXPECT_EQ(WInfoDialog(11), 98);
    WDialogLoad(101, 31);            // a child of the main window's client
    EXPECT_EQ(WInfoDialog(11), 97);
    EXPECT_EQ(WInfoDialog(10), 2);
    // A tab page of another dialog.
    WDialogLoad(103);
    field(44).tabItems = {{"One", 31}};
    WDialogSelect(31);
    EXPECT_EQ(WInfoDialog(10), 3);
    // A dialog combined with a window.
    WindowCloseAll();
    WindowOpen({.width = 300, .height = 200, .dialog = 105});
    ASSERT_EQ(DialogTable.currentDialogId, 105);
    EXPECT_EQ(WInfoDialog(10), 4);
}

TEST_F(DialogState, ADialogOnNoMonitorIsOnTheNearestOne) {
    // A second monitor right of the harness screen; the dialog lies below it, on neither, its
    // origin and its middle far nearer the second than the primary one.
    const MonitorTableType kept = MonitorTable;
    MonitorTable.count = 2;
    MonitorTable.entries[1] = {1366, 0, 1000, 500};
    shown(100, 100, 2000, 600);
    const int monitor = WInfoDialog(18);
    MonitorTable = kept;
    EXPECT_EQ(monitor, 2);
}

TEST_F(DialogState, DialogUnitsAndPixelsOfTheCurrentDialogsFont) {
    int x = -1, y = -1;
    YYDialogPixelsToUnits(100, 100, x, y);
    EXPECT_EQ(x, 0);  // no current dialog
    EXPECT_EQ(y, 0);
    WDialogLoad(100);
    int four = 0, eight = 0;
    YYDialogUnitsToPixels(4, 8, four, eight);
    ASSERT_GT(four, 1);
    ASSERT_GT(eight, 1);
    // Pixels to units divides by the pixels of 4 units across and 8 down, dropping the rest.
    struct Case {
        int px, py, x, y;
    };
    for (const Case& c : {Case{10 * four, 5 * eight, 40, 40}, Case{10 * four - 1, 5 * eight - 1, 39, 39}}) {
        YYDialogPixelsToUnits(c.px, c.py, x, y);
        EXPECT_EQ(x, c.x) << c.px;
        EXPECT_EQ(y, c.y) << c.py;
    }
    // Units to pixels and back keeps the units.
    YYDialogUnitsToPixels(40, 40, x, y);
    YYDialogPixelsToUnits(x, y, x, y);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 40);
}

TEST_F(DialogState, AModalWindowBlocksTheOthersWithoutGreyingThem) {
    Dialog* a = shown(100, 100, 20, 20);
    Dialog* b = shown(102, 102, 320, 20);
    plat::Frame& main = *WindowTable.frame(0);
    ASSERT_TRUE(clickReaches(*b, 1));

    dialogHooks().modalDisable(a->host.get(), 1);
    EXPECT_FALSE(plat::inputBlocked(*a->host));
    EXPECT_TRUE(plat::inputBlocked(*b->host));
    EXPECT_TRUE(plat::inputBlocked(main));
    EXPECT_FALSE(clickReaches(*b, 1));
    EXPECT_TRUE(clickReaches(*a, 1));
    EXPECT_TRUE(b->field(1)->control->isEnabled());  // looks as it did
    EXPECT_TRUE(main.isEnabled());

    // Under a running modal dialog only the spare window takes input again.
    DialogTable.modalCount = 1;
    dialogHooks().modalEnable(a->host.get(), 1);
    EXPECT_TRUE(plat::inputBlocked(*b->host));
    EXPECT_TRUE(plat::inputBlocked(main));

    // With no modal dialog left all of them do, also one hidden meanwhile and a window that
    // was opened disabled.
    DialogTable.modalCount = 0;
    b->host->setVisible(false);
    main.setEnabled(false);
    dialogHooks().modalEnable(nullptr, 1);
    EXPECT_FALSE(plat::inputBlocked(*b->host));
    EXPECT_FALSE(plat::inputBlocked(main));
    EXPECT_TRUE(main.isEnabled());
    b->host->setVisible(true);
    EXPECT_TRUE(clickReaches(*b, 1));
}

// A dialog owned by another dialog is blocked as well: left open under a modal dialog, its push
// button would reach the program and end the modal wait as if the modal dialog's had.
TEST_F(DialogState, ADialogOwnedByAnotherDialogIsBlockedToo) {
    Dialog* owner = shown(100, 100, 20, 20);
    WDialogLoad(102, 102, -1);
    Dialog* owned = currentDialog();
    ASSERT_EQ(owned->parent, owner);
    int error = 0;
    dialogHooks().show(320, 20, 0, 0, 0, error);
    plat::processPendingEvents();
    ASSERT_TRUE(clickReaches(*owned, 1));
    Dialog* modal = shown(104, 104, 60, 200);
    dialogHooks().modalDisable(modal->host.get(), 1);
    EXPECT_TRUE(plat::inputBlocked(*owned->host));
    EXPECT_FALSE(clickReaches(*owned, 1));
}

// A dialog shown modeless from a semi-modeless one (a picture beside the dialog it explains) takes
// input beside it, also one shown before that the modal dialog held; the rest stays held. A modal
// dialog over both holds both and hands the input back to both; the semi-modeless dialog hidden,
// the ones beside it stay up and take input.
TEST_F(DialogState, AModelessDialogShownFromAModalOneTakesInputBesideIt) {
    Dialog* early = shown(177, 177, 20, 300);
    Dialog* apart = shown(104, 104, 320, 300);
    WDialogLoad(100);
    WDialogShow(20, 20, 0, DialogSemiModeless);
    Dialog* modal = currentDialog();
    ASSERT_TRUE(plat::inputBlocked(*early->host));
    WDialogLoad(102);
    WDialogShow(320, 20);
    Dialog* beside = currentDialog();
    WDialogSelect(177);
    WDialogShow();
    plat::processPendingEvents();
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(beside->record.showType, DialogModeless);
    EXPECT_EQ(DialogTable.modalCount, 1);
    EXPECT_TRUE(clickReaches(*beside, 1));
    EXPECT_TRUE(clickReaches(*modal, 1));
    EXPECT_TRUE(clickReaches(*early, 1));
    EXPECT_TRUE(plat::inputBlocked(*apart->host));
    EXPECT_TRUE(plat::inputBlocked(*WindowTable.frame(0)));

    WDialogLoad(110);
    WDialogShow(60, 60, 0, DialogSemiModeless);
    EXPECT_FALSE(clickReaches(*modal, 1));
    EXPECT_FALSE(clickReaches(*beside, 1));
    WDialogHide();
    EXPECT_TRUE(clickReaches(*modal, 1));
    EXPECT_TRUE(clickReaches(*beside, 1));
    EXPECT_TRUE(clickReaches(*early, 1));
    EXPECT_TRUE(plat::inputBlocked(*apart->host));

    WDialogSelect(100);
    WDialogHide();
    EXPECT_EQ(DialogTable.modalCount, 0);
    EXPECT_TRUE(beside->host->isVisible());
    EXPECT_TRUE(clickReaches(*beside, 1));
    EXPECT_FALSE(plat::inputBlocked(*apart->host));
    EXPECT_FALSE(plat::inputBlocked(*WindowTable.frame(0)));
}

// A dialog the user minimised or maximised comes back at its own size when it is shown, whether
// it was still shown or hidden meanwhile.
TEST_F(DialogState, AShowRestoresADialogMinimisedOrMaximised) {
    WDialogLoad(100);
    WDialogShow(20, 20);
    plat::processPendingEvents();
    QWidget* w = plat::qtWidget(*currentDialog()->host);
    ASSERT_TRUE(w && w->isWindow());
    constexpr Qt::WindowStates away = Qt::WindowMinimized | Qt::WindowMaximized;
    for (const Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowMaximized}) {
        w->setWindowState(state);
        WDialogShow();
        plat::processPendingEvents();
        EXPECT_FALSE(w->windowState() & away) << "shown, state " << state;
        w->setWindowState(state);
        WDialogHide();
        WDialogShow(20, 20);
        plat::processPendingEvents();
        EXPECT_FALSE(w->windowState() & away) << "hidden, state " << state;
        EXPECT_TRUE(w->isVisible());
    }
    EXPECT_EQ(WInfoError(1), 0);
}

// The last modal dialog hidden gives back the input state it found: a window another one holds
// (the main window under the report) stays held, the dialogs it blocked take input again.
TEST_F(DialogState, TheLastModalDialogGivesBackTheInputStateItFound) {
    Dialog* other = shown(102, 102, 320, 20);
    plat::Frame& main = *WindowTable.frame(0);
    plat::setInputBlocked(main, true);
    WDialogLoad(100);
    WDialogShow(20, 20, 0, DialogSemiModeless);
    plat::processPendingEvents();
    ASSERT_EQ(DialogTable.modalCount, 1);
    EXPECT_TRUE(plat::inputBlocked(*other->host));
    WDialogSelect(100);
    WDialogHide();
    EXPECT_EQ(DialogTable.modalCount, 0);
    EXPECT_TRUE(plat::inputBlocked(main));
    EXPECT_FALSE(plat::inputBlocked(*other->host));
    plat::setInputBlocked(main, false);
}

TEST_F(DialogState, WithoutTheWindowsFlagFramesAreLeftAloneAndPagesFollowTheirDialog) {
    Dialog* a = shown(100, 100, 20, 20);
    Dialog* page = shown(102, 21, 320, 20);
    Dialog* tabs = shown(103, 103, 20, 200);
    tabs->field(44)->tabItems = {{"One", 21}};
    dialogHooks().modalDisable(a->host.get(), 0);
    EXPECT_FALSE(plat::inputBlocked(*WindowTable.frame(0)));
    EXPECT_TRUE(plat::inputBlocked(*tabs->host));
    EXPECT_FALSE(plat::inputBlocked(*page->host));
}

// A dialog has graphics when it was drawn on, when one of its fields is a drawing target, or
// when the page its tab field shows has them.
TEST_F(DialogState, GraphicsOfADialogAndOfThePageItsTabShows) {
    WDialogLoad(200);
    Dialog& layer = *findDialogById(200);
    Dialog& basic = *findDialogById(121);
    Field& tab = *layer.field(1010);
    ASSERT_EQ(tab.current, 1);
    EXPECT_FALSE(YYDialogHasGraphics(layer));
    basic.field(1022)->record.drawable = 1;
    EXPECT_TRUE(YYDialogHasGraphics(basic));
    EXPECT_TRUE(YYDialogHasGraphics(layer));
    tab.current = 2;  // the other page shown
    EXPECT_FALSE(YYDialogHasGraphics(layer));
    layer.record.drawnOn = 1;
    EXPECT_TRUE(YYDialogHasGraphics(layer));
}

TEST_F(DialogState, AMessageBoxLeavesEverythingAsItWas) {
    Dialog* d = shown(100, 100, 20, 20);
    // A drawing on the dialog is back after the box without being drawn again.
    const DrawingField target = dialogHooks().drawingField(slotOf(d), 48);
    ASSERT_NE(target.surface, nullptr);
    const plat::Rect all{0, 0, target.surface->width(), target.surface->height()};
    plat::Canvas(*target.surface).fill(all, 0x00FF00);
    target.show(all);
    const plat::Rect g = d->field(48)->geometry;
    const auto drawn = [&] { return d->host->render()->pixel(g.x + g.width - 1, g.y + g.height - 1); };
    ASSERT_EQ(drawn(), 0x00FF00);
    harness::answers().answerMessageBox(1);
    WMessageBox(0, 4, 1, "Done.", "Test");
    plat::processPendingEvents();
    EXPECT_EQ(drawn(), 0x00FF00);
    EXPECT_FALSE(plat::inputBlocked(*d->host));
    EXPECT_FALSE(plat::inputBlocked(*WindowTable.frame(0)));
}

// The active dialog follows the window system's activation; a dialog left for another window
// owns what is shown next until it goes.
TEST_F(DialogState, ActivationMakesTheActiveDialogAndLeavingItTheFallbackOwner) {
    Dialog* first = shown(100, 100, 20, 20);
    Dialog* second = shown(104, 104, 300, 20);
    first->host->activate();
    plat::processPendingEvents();
    EXPECT_EQ(DialogTable.activeModeless, first->host.get());
    second->host->activate();
    plat::processPendingEvents();
    EXPECT_EQ(DialogTable.activeModeless, second->host.get());
    EXPECT_EQ(DialogTable.defaultOwnerFrame, first->host.get());
    // Hidden while active, the dialog is left as well.
    WDialogSelect(104);
    WDialogHide();
    plat::processPendingEvents();
    EXPECT_NE(DialogTable.activeModeless, second->host.get());
    EXPECT_EQ(DialogTable.defaultOwnerFrame, second->host.get());
    WDialogUnload();
    EXPECT_EQ(DialogTable.defaultOwnerFrame, WindowTable.frame(0).get());
    first->host->activate();
    plat::processPendingEvents();
    WDialogSelect(100);
    WDialogUnload();
    EXPECT_EQ(DialogTable.defaultOwnerFrame, WindowTable.frame(0).get());
}

// The root window becomes the fallback owner when the last dialog goes only if no window is
// shown at all; a window still up keeps the owner it has.
TEST_F(DialogState, TheLastDialogGoneFallsBackOnTheRootWindowOnlyWithNoWindowShown) {
    int other = -1;
    WindowOpenChild(other, {.flags = 7, .width = 200, .height = 100, .title = "Other"});
    ASSERT_GT(other, 0);
    WindowTable.frame(0)->setVisible(false);
    ASSERT_TRUE(WindowTable.frame(other)->isVisible());
    DialogTable.defaultOwnerFrame = WindowTable.frame(other).get();
    WDialogLoad(102);
    WDialogUnload();
    EXPECT_EQ(DialogTable.defaultOwnerFrame, WindowTable.frame(other).get());
    WindowTable.frame(other)->setVisible(false);
    WDialogLoad(102);
    WDialogUnload();
    EXPECT_EQ(DialogTable.defaultOwnerFrame, WindowTable.frame(0).get());
}

// Giving a field of a dialog in the main window's client the focus remembers it and makes that
// dialog the active one.
TEST_F(DialogState, SetFieldInADialogOfTheClientMakesItActive) {
    Dialog* left = shown(121, 121, 0, 0);
    Dialog* right = shown(122, 122, 220, 0);
    WDialogSelect(121);
    WDialogSetField(1022);
    plat::processPendingEvents();
    EXPECT_EQ(left->record.lastNotifyingField, 1022);
    EXPECT_EQ(DialogTable.activeModeless, left->host.get());
    WDialogSelect(122);
    WDialogSetField(1064);
    plat::processPendingEvents();
    EXPECT_EQ(right->record.currentField, 1064);
    EXPECT_EQ(right->record.lastNotifyingField, 1064);
    EXPECT_EQ(DialogTable.activeModeless, right->host.get());
    EXPECT_TRUE(right->field(1064)->control->hasFocus());
}

// A press anywhere in a dialog of the main window's client, on its bare surface or on a label, not
// only on a caption, makes it the active dialog, the field used last in it taking the focus.
TEST_F(DialogState, APressInADialogOfTheClientMakesItActive) {
    Dialog* left = shown(121, 121, 0, 0);
    Dialog* right = shown(122, 122, 220, 0);
    WDialogSelect(121);
    WDialogSetField(1022);
    WDialogSelect(122);
    WDialogSetField(1064);
    plat::processPendingEvents();
    ASSERT_EQ(DialogTable.activeModeless, right->host.get());

    plat::postMouse(*left->host, plat::MouseAction::Click, 2, left->height - 2);
    plat::processPendingEvents();
    EXPECT_EQ(DialogTable.activeModeless, left->host.get());
    EXPECT_TRUE(left->field(1022)->control->hasFocus());

    plat::postMouse(*right->field(1098)->control, plat::MouseAction::Click, 2, 2);
    plat::processPendingEvents();
    EXPECT_EQ(DialogTable.activeModeless, right->host.get());
    EXPECT_TRUE(right->field(1064)->control->hasFocus());
}

// A press on a field of a dialog combined with a child window draws that window as the active one.
TEST_F(DialogState, APressInADialogCombinedWithAWindowDrawsItsWindowActive) {
    int table = -1, other = -1;
    WindowOpenChild(table, {.flags = 7, .x = 10, .y = 10, .width = 300, .height = 200, .title = "Table"});
    WindowDialog(105);
    ASSERT_EQ(WInfoError(InfoError::LastError), 0);
    Dialog* combined = currentDialog();
    WindowOpenChild(other, {.flags = 7, .x = 200, .y = 60, .width = 150, .height = 100, .title = "Other"});
    plat::processPendingEvents();
    YYWindowActiveLook(WindowTable.frame(other).get());
    ASSERT_FALSE(WindowTable.frame(table)->activeLook());
    const auto f = std::find_if(combined->fields.begin(), combined->fields.end(),
                                [](const Field& g) { return g.control && g.visible; });
    ASSERT_NE(f, combined->fields.end());

    plat::postMouse(*f->control, plat::MouseAction::Click, 2, 2);
    plat::processPendingEvents();
    EXPECT_TRUE(WindowTable.frame(table)->activeLook());
    EXPECT_FALSE(WindowTable.frame(other)->activeLook());
}

// The owner of a message box or common dialog is the window a dialog is combined with; a dialog
// inside a window is placed by WindowUnits of that window, whichever window is current.
TEST_F(DialogState, OwnerAndStandardPlaceFollowTheWindowThatHoldsTheDialog) {
    int table = -1;
    WindowOpenChild(table, {.flags = 7, .x = 40, .y = 40, .width = 300, .height = 200, .title = "Table"});
    ASSERT_GT(table, 0);
    WindowDialog(105);
    ASSERT_EQ(WInfoError(InfoError::LastError), 0);
    DialogTable.activeModeless = currentDialog()->host.get();
    EXPECT_EQ(YYDialogOwner(), WindowTable.frame(table).get());
    Dialog* free = shown(102, 102, 400, 50);
    DialogTable.activeModeless = free->host.get();
    EXPECT_EQ(YYDialogOwner(), free->host.get());
    free->host->setVisible(false);
    EXPECT_EQ(YYDialogOwner(), DialogTable.defaultOwnerFrame);

    // A child dialog of the 300-pixel window, shown while the 400-pixel main window is current.
    WindowSelect(table);
    WDialogLoad(101, 31);
    WindowSelect(0);
    WDialogSelect(31);
    YYDialogRunModal(0, DialogModeless);
    plat::processPendingEvents();
    EXPECT_EQ(WInfoError(InfoError::LastError), 0);
    const plat::Rect g = currentDialog()->host->geometry();
    EXPECT_EQ(g.x, 20);
    EXPECT_EQ(g.y, 20);
    EXPECT_EQ(WindowTable.currentWindow, 0);
}

// A child window opened while a dialog is active is owned by it (the window given back after a
// modal use), not kept above it by the window system; hiding the dialog hands the window on to
// the window the dialog returns to.
TEST_F(DialogState, AChildWindowIsOwnedByTheActiveDialog) {
    Dialog* free = shown(102, 102, 400, 50);
    DialogTable.activeModeless = free->host.get();
    free->record.previousActive = WindowTable.frame(0).get();
    int editor = -1;
    WindowOpenChild(editor, {.flags = 7, .width = 200, .height = 100, .title = "Editor"});
    ASSERT_GT(editor, 0);
    EXPECT_EQ(WindowTable.owner(editor), free->host.get());
    EXPECT_FALSE(WindowTable.frame(editor)->isOwnedBy(*free->host));
    WDialogSelect(102);
    WDialogHide();
    EXPECT_EQ(WindowTable.owner(editor), WindowTable.frame(0).get());
    EXPECT_FALSE(WindowTable.frame(editor)->isOwnedBy(*WindowTable.frame(0)));
}

// What happens on the main window's client after a while, while a modal show waits.
class Later {
public:
    explicit Later(std::function<void()> act) : panel_(plat::Panel::create(*WindowTable.client(0))), act_(std::move(act)) {
        panel_->setHandler([this](plat::Widget& w, const plat::Event& e) {
            if (e.kind != plat::EventKind::Timer) return;
            w.stopTimer(e.id);
            act_();
        });
    }
    void after(int milliseconds, int id) { panel_->startTimer(id, milliseconds); }

private:
    std::unique_ptr<plat::Panel> panel_;
    std::function<void()> act_;
};

// A modal show ends at a push button of any dialog, and also when its dialog is unloaded meanwhile
// (its window closed): no button of it could end the wait any more. A show refused (a dialog
// combined with a window) waits for a push button all the same.
TEST_F(DialogState, AModalShowEndsAtAPushButtonOrWhenItsDialogGoes) {
    constexpr int kSomeButton = 77;
    int step = 0;
    Later later([&] {
        if (step++ == 0 && findDialogById(102)) {
            WDialogSelect(102);
            WDialogUnload();
        } else {
            YYMessageStore(PushButton, kSomeButton, 0, 0, 0, 0, 0, 555, 0);
        }
    });
    LastModalButton = {};
    WDialogLoad(102);
    later.after(20, 1);
    later.after(300, 2);
    WDialogShow(10, 10, 0, 1);
    EXPECT_EQ(findDialogById(102), nullptr);
    EXPECT_NE(LastModalButton.value1, kSomeButton) << "the wait went on after its dialog was unloaded";
    plat::runEventsUntil([&] { return step >= 2; });
    MessageSlot = {};

    // Refused, it waits all the same, and reports the refusal once the button came.
    WDialogLoad(102);
    Dialog& d = *currentDialog();
    d.record.combinedWindow = WindowTable.frame(0).get();
    step = 1;
    ErrorReports reports;
    later.after(20, 3);
    WDialogShow(10, 10, 0, 1);
    EXPECT_EQ(LastModalButton.value1, kSomeButton);
    reports.expectTaken(1047, "WDialogShow");
    EXPECT_FALSE(d.record.shown);
    d.record.combinedWindow = nullptr;
    MessageSlot = {};
}

}  // namespace
