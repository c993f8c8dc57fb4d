// Loading, selecting and unloading dialogs: the table, the current dialog and their errors.
#include <gtest/gtest.h>

#include "platform/dialogs/dialoghost.h"
#include "platform/windows/application.h"
#include "platform/windows/userinput.h"
#include "tests/toolkit_dialogs/dialogfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowcloseall.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowsplit.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/view/dialogview.h"

namespace {

using DialogTableTest = Dialogs;

// The ids of the loaded dialogs in slot order.
std::vector<int> loadedIds() {
    std::vector<int> ids;
    for (int s = 1; s <= dialogCount(); ++s) ids.push_back(dialogAtSlot(s)->record.dialogId);
    return ids;
}

TEST_F(DialogTableTest, LoadingAnIdTwiceSelectsTheDialogLoadedFirst) {
    WDialogLoad(102);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_FALSE(DialogAlreadyLoaded);
    Dialog* first = currentDialog();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->record.dialogId, 102);
    EXPECT_EQ(first->record.lastChangeValue, 0x40001);
    EXPECT_FALSE(first->host->isVisible());  // loaded hidden
    WDialogLoad(103);
    WDialogLoad(102);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_TRUE(DialogAlreadyLoaded);
    EXPECT_EQ(currentDialog(), first);
    EXPECT_EQ(dialogCount(), 2);
    EXPECT_EQ(DialogTable.currentDialogId, 102);
    EXPECT_EQ(DialogTable.currentSlot, 1);
}

TEST_F(DialogTableTest, OneTemplateUnderTwoIdsGivesTwoIndependentDialogs) {
    WDialogLoad(102, 7);
    WDialogLoad(102, 8);
    ASSERT_EQ(loadedIds(), (std::vector<int>{7, 8}));
    field(10).text = "eight";
    WDialogSelect(7);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(DialogTable.currentDialogId, 7);
    EXPECT_EQ(field(10).text, "");
    EXPECT_EQ(currentDialog()->resourceId, 102);
    EXPECT_NE(findDialogById(7)->host.get(), findDialogById(8)->host.get());
}

TEST_F(DialogTableTest, FailedLoadsLeaveTableAndCurrentDialogAsTheyWere) {
    WDialogLoad(102, 5);
    WDialogLoad(999);  // no such template
    EXPECT_EQ(WInfoError(1), 1007);
    WDialogLoad(101);  // a child template needs a window to sit in, and none is open
    EXPECT_EQ(WInfoError(1), 1088);
    EXPECT_EQ(loadedIds(), (std::vector<int>{5}));
    EXPECT_EQ(DialogTable.currentDialogId, 5);
    EXPECT_EQ(DialogTable.currentSlot, 1);
    EXPECT_EQ(currentDialog()->record.dialogId, 5);
}

TEST_F(DialogTableTest, TheHundredAndFirstLoadFailsEvenForAMissingResource) {
    for (int id = 1; id <= 100; ++id) WDialogLoad(102, id);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(dialogCount(), 100);
    WDialogSelect(40);
    WDialogLoad(999, 500);
    EXPECT_EQ(WInfoError(1), 1087);
    WDialogLoad(102, 101);
    EXPECT_EQ(WInfoError(1), 1087);
    EXPECT_EQ(dialogCount(), 100);
    EXPECT_EQ(DialogTable.currentDialogId, 40);
    EXPECT_EQ(currentDialog()->record.dialogId, 40);
    WDialogLoad(102, 100);  // loaded already: only selected
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(DialogTable.currentDialogId, 100);
}

TEST_F(DialogTableTest, UnloadingSlotTwoOfFiveMovesTheLaterSlotsDown) {
    for (int id = 11; id <= 15; ++id) WDialogLoad(102, id);
    WDialogSelect(15);
    const Dialog* last = currentDialog();
    WDialogSelect(12);
    WDialogUnload();
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(loadedIds(), (std::vector<int>{11, 13, 14, 15}));
    EXPECT_EQ(DialogTable.count, 4);
    EXPECT_EQ(DialogTable.currentDialogId, 0);
    EXPECT_EQ(DialogTable.currentSlot, 0);  // never another dialog's slot
    EXPECT_EQ(currentDialog(), nullptr);
    for (int id : {11, 13, 14, 15}) {
        WDialogSelect(id);
        EXPECT_EQ(WInfoError(1), 0) << id;
        EXPECT_EQ(currentDialog()->record.dialogId, id);
        EXPECT_EQ(DialogTable.currentSlot, YYDialogFind(id));
    }
    EXPECT_EQ(YYDialogFind(15), 4);
    EXPECT_EQ(findDialogById(15), last);
    // A window-layer unload of another slot leaves the current dialog current, in its new slot.
    WDialogSelect(15);
    YYDialogUnload(0, 1);
    EXPECT_EQ(currentDialog(), last);
    EXPECT_EQ(DialogTable.currentSlot, 3);
}

TEST_F(DialogTableTest, AfterUnloadEveryRoutineWantsADialogSelectedAgain) {
    WDialogUnload();
    EXPECT_EQ(WInfoError(1), 1005);
    WDialogLoad(102, 3);
    WDialogUnload();
    WDialogUnload();
    EXPECT_EQ(WInfoError(1), 1005);
    WDialogSelect(3);
    EXPECT_EQ(WInfoError(1), 1008);
    EXPECT_EQ(DialogTable.currentDialogId, 0);
    EXPECT_EQ(dialogCount(), 0);
}

// Shows the current dialog as the active modeless one, the owner of dialogs loaded for window -1.
void showActive() {
    showDialogView(*currentDialog(), 0, 0);
    DialogTable.activeModeless = currentDialog()->host.get();
}

TEST_F(DialogTableTest, UnloadTakesOwnedDialogsAlongWholeChains) {
    WDialogLoad(102, 1);
    showActive();
    WDialogLoad(102, 2, -1);  // owned by 1
    EXPECT_EQ(currentDialog()->parent, findDialogById(1));
    showActive();
    WDialogLoad(102, 3, -1);  // owned by 2
    DialogTable.activeModeless = nullptr;
    WDialogLoad(102, 4);      // stands alone
    WDialogSelect(2);
    WDialogUnload();
    EXPECT_EQ(loadedIds(), (std::vector<int>{1, 4}));
    WDialogLoad(102, 5);
    showActive();
    WDialogLoad(102, 6, -1);
    DialogTable.activeModeless = nullptr;
    WDialogSelect(1);
    WDialogUnload();
    EXPECT_EQ(loadedIds(), (std::vector<int>{4, 5, 6}));
}

// Dialog 103 holds a tab field; the page dialogs are named by its tab items.
class TabPages : public Dialogs {
protected:
    void SetUp() override {
        Dialogs::SetUp();
        WDialogLoad(102, 21);
        WDialogLoad(102, 22);
        WDialogLoad(103);
        field(44).tabItems = {{"One", 21}, {"Two", 22}};
        findDialogById(21)->parent = currentDialog();
    }
};

TEST_F(TabPages, UnloadTakesThePagesAlong) {
    WDialogUnload();
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(dialogCount(), 0);
}

// A window-layer unload (a window closing with its dialog) takes the pages along and leaves the
// dialog the program selected current, in the slot it has moved to: its fields are still reached.
TEST_F(TabPages, AWindowLayerUnloadLeavesTheSelectedDialogCurrent) {
    WDialogLoad(102, 30);
    const Dialog* selected = currentDialog();
    YYDialogUnload(0, YYDialogFind(103));
    EXPECT_EQ(loadedIds(), (std::vector<int>{30}));
    EXPECT_EQ(currentDialog(), selected);
    EXPECT_EQ(DialogTable.currentSlot, 1);
    EXPECT_EQ(DialogTable.currentDialogId, 30);
    WDialogPutString(10, "kept");
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(field(10).text, "kept");
}

TEST_F(TabPages, KeptPagesStayLoadedAndHidden) {
    WDialogUnload(1);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(loadedIds(), (std::vector<int>{21, 22}));
    EXPECT_EQ(findDialogById(21)->parent, nullptr);
    EXPECT_FALSE(findDialogById(21)->host->isVisible());
}

TEST_F(TabPages, APageCannotBeUnloadedOnItsOwn) {
    WDialogSelect(22);
    WDialogUnload();
    EXPECT_EQ(WInfoError(1), 1069);
    EXPECT_EQ(dialogCount(), 3);
    EXPECT_EQ(DialogTable.currentDialogId, 22);
}

TEST_F(DialogTableTest, OptionsSetTheWarningSoundAndTheEmptyValueDefault) {
    WDialogOptions(1, 2);
    EXPECT_EQ(DialogOptions.warningSound, 2);
    WDialogOptions(1, 7);  // not a sound: left as it was
    EXPECT_EQ(DialogOptions.warningSound, 2);
    WDialogOptions(4, 9);
    WDialogOptions(2, 0);  // other codes do nothing
    EXPECT_EQ(DialogOptions.valueMayBeEmpty, 1);
    WDialogLoad(100);
    EXPECT_EQ(field(12).record.valueMayBeEmpty, 1);  // numeric fields take the default
    EXPECT_EQ(field(10).record.valueMayBeEmpty, 0);
}

TEST_F(DialogTableTest, AResizableDialogGetsASizeGrip) {
    WDialogLoad(104);
    EXPECT_EQ(currentDialog()->record.stretchField, 10);
    EXPECT_TRUE(currentDialog()->host->hasSizeGrip());
    EXPECT_TRUE(dialogHooks().resizable(currentDialog()->host.get()));
    WDialogLoad(102);
    EXPECT_EQ(currentDialog()->record.stretchField, 0);
    EXPECT_FALSE(currentDialog()->host->hasSizeGrip());
}

// Dialogs that the window core combines with its windows.
class CombinedDialogs : public DialogsWithToolkit {};

TEST_F(CombinedDialogs, ADialogCombinedWithAWindowIsNotUnloadedByTheProgram) {
    WindowOpen({.width = 300, .height = 200, .dialog = 101});
    ASSERT_EQ(WInfoError(1), 0);
    ASSERT_EQ(DialogTable.currentDialogId, 101);
    Dialog* d = findDialogById(101);
    ASSERT_NE(d, nullptr);
    EXPECT_NE(d->record.combinedWindow, nullptr);
    EXPECT_TRUE(d->host->isVisible());
    WDialogUnload();
    EXPECT_EQ(WInfoError(1), 1047);
    EXPECT_EQ(findDialogById(101), d);
    EXPECT_TRUE(d->host->isVisible());
    // A child template loaded into the open window sits in its client.
    WDialogLoad(101, 55);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(dialogCount(), 2);
    WindowCloseAll();
    EXPECT_EQ(dialogCount(), 0);
}

// The shutdown unloads the loaded dialogs from the first slot to the last; a dialog that goes
// with one unloaded before it (owned by it) is not unloaded again, and none is left.
TEST_F(CombinedDialogs, TheShutdownUnloadsTheDialogsFromTheFirstSlotOn) {
    WDialogLoad(102, 1);
    showActive();
    WDialogLoad(102, 2, -1);  // owned by 1
    ASSERT_EQ(currentDialog()->parent, findDialogById(1));
    DialogTable.activeModeless = nullptr;
    WDialogLoad(102, 3);
    WDialogLoad(102, 4);
    ASSERT_EQ(loadedIds(), (std::vector<int>{1, 2, 3, 4}));
    const DialogHooks kept = dialogHooks();
    std::vector<int> unloaded;
    DialogHooks recording = kept;
    recording.unload = [&](int keepPages, int slot) {
        if (const Dialog* d = dialogAtSlot(slot)) unloaded.push_back(d->record.dialogId);
        kept.unload(keepPages, slot);
    };
    setDialogHooks(recording);
    WindowCloseAll();
    setDialogHooks(kept);
    EXPECT_EQ(unloaded, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(dialogCount(), 0);
}

// A window routine that leaves a dialog current leaves it current for the field routines too:
// after a split with a dialog in each pane, pane 1's (each was current for a while as it was
// attached); with a dialog in pane 2 only, that one.
TEST_F(CombinedDialogs, TheDialogAWindowLeavesCurrentIsTheOneItsFieldsAreReachedIn) {
    const auto current = [] {
        return currentDialog() && currentDialog() == findDialogById(DialogTable.currentDialogId)
                   ? DialogTable.currentDialogId
                   : -1;
    };
    WindowOpen({.width = 400, .height = 300});
    std::array<int, 2> panes{};
    for (const auto& [dialogs, left] : {std::pair{std::array<int, 2>{121, 122}, 121}, {{0, 122}, 122}}) {
        WindowSelect(0);
        WindowSplit(panes, {.splitFlags = SplitAbove, .dialogs = dialogs});
        ASSERT_EQ(WInfoError(1), 0);
        EXPECT_EQ(current(), left);
        if (left == 121) {
            // A field only pane 2's dialog has is no field of the current dialog.
            WDialogPutString(1064, "pane 2");
            EXPECT_EQ(WInfoError(1), 1006);
            EXPECT_EQ(findDialogById(122)->field(1064)->text, "");
        }
        WindowCloseChild(panes[0]);
    }
    int n = 0;
    WindowOpenChild(n, {.width = 200, .height = 100, .dialog = 101});
    EXPECT_EQ(current(), 101);
    WindowOpenChild(n, {.width = 200, .height = 100});
    WindowDialog(105);
    EXPECT_EQ(current(), 105);
}

// A dialog owned by a window (loaded while the dialog combined with it was active) goes with the
// window: closing the window unloads it.
TEST_F(CombinedDialogs, ClosingAWindowUnloadsTheDialogsItOwns) {
    WindowOpen({.width = 400, .height = 300});
    int n = 0;
    WindowOpenChild(n, {.width = 200, .height = 100, .dialog = 101});
    ASSERT_EQ(WInfoError(1), 0);
    WDialogLoad(102, 60, -1);
    WDialogShow();
    ASSERT_EQ(WInfoError(1), 0);
    ASSERT_NE(findDialogById(60), nullptr);
    WDialogLoad(102, 61, 0);  // owned by the main window: stays
    WindowCloseChild(n);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(findDialogById(101), nullptr);
    EXPECT_EQ(findDialogById(60), nullptr);
    EXPECT_NE(findDialogById(61), nullptr);
}

// A window combined with a dialog names the dialog's resource, whatever number it is loaded under.
TEST_F(CombinedDialogs, TheWindowNamesTheResourceOfItsDialog) {
    WindowOpen({.width = 400, .height = 300});
    int n = 0;
    WindowOpenChild(n, {.width = 200, .height = 100});
    WindowDialog(105, 77);
    ASSERT_EQ(WInfoError(1), 0);
    int resource = 0;
    YYWindowInfo(17, resource);
    EXPECT_EQ(resource, 105);
    EXPECT_EQ(DialogTable.currentDialogId, 77);
}

TEST_F(CombinedDialogs, NoSizeGripWhereTheWindowHasAStatusBar) {
    WindowOpen({.flags = 7 | FlagStatusBar, .width = 300, .height = 200, .dialog = 105});
    ASSERT_EQ(WInfoError(1), 0);
    const Dialog* d = findDialogById(105);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->record.stretchField, 10);
    EXPECT_FALSE(d->host->hasSizeGrip());
    WindowCloseAll();
    WindowOpen({.width = 300, .height = 200, .dialog = 105});
    EXPECT_TRUE(findDialogById(105)->host->hasSizeGrip());
}

// A resizable dialog in a pane of a split window leaves the resizing to the split; in a window
// that lies in another one's client it has its grip.
TEST_F(CombinedDialogs, NoSizeGripInAPaneOfASplitWindow) {
    WindowOpen({.width = 400, .height = 300});
    std::array<int, 2> panes{};
    WindowSplit(panes, {.splitFlags = SplitAbove, .dialogs = std::array<int, 2>{105, 0}});
    ASSERT_EQ(WInfoError(1), 0);
    const Dialog* d = findDialogById(105);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->record.stretchField, 10);
    EXPECT_FALSE(d->host->hasSizeGrip());
    WindowCloseAll();
    WindowOpen({.width = 400, .height = 300});
    int n = 0;
    WindowOpenChild(n, {.width = 200, .height = 100, .dialog = 105});
    ASSERT_EQ(WInfoError(1), 0);
    EXPECT_TRUE(findDialogById(105)->host->hasSizeGrip());
}

TEST_F(CombinedDialogs, KeysNoFieldUsesBecomeKeyMessagesOfTheWindowAndFieldsKeepTheirOwn) {
    using namespace plat::key;
    WindowOpen({.width = 300, .height = 200, .dialog = 101});
    int n = 0;
    WindowOpenChild(n, {.width = 200, .height = 100, .dialog = 105});
    ASSERT_EQ(WInfoError(1), 0);
    YYMessageEnableDefaults();
    Dialog& inside = *findDialogById(101);
    Dialog& edit = *findDialogById(105);
    plat::Widget& label = *inside.fields[0].control;
    struct Case {
        plat::Widget* target;
        int key;
        unsigned modifiers;
        int window, code;  // window -1: no key message
    } cases[] = {
        {inside.host.get(), Up, 0, 0, 258},
        {&label, Left, 0, 0, 261},
        {&label, PageDown, 0, 0, 263},
        {inside.host.get(), Down, ShiftModifier, 0, 263},
        {inside.host.get(), 'A', 0, 0, 97},
        {inside.host.get(), Tab, 0, -1, 0},  // the dialog's own
        {edit.fields[0].control, Left, 0, -1, 0},  // the edit moves its caret
        {edit.fields[0].control, PageUp, 0, -1, 0},
        {edit.host.get(), Right, 0, n, 260},
    };
    // The pointer over window 0's client at (15, 12): keys passed there carry it.
    const plat::Point pointer = WindowTable.client(0)->mapToGlobal({15, 12});
    plat::setCursorPosition(pointer.x, pointer.y);
    for (const Case& c : cases) {
        MessageSlot = {};
        plat::postKey(*c.target, c.key, c.modifiers);
        plat::processPendingEvents();
        const std::string what = "key " + std::to_string(c.key) + " to window " + std::to_string(c.window);
        if (c.window < 0) {
            EXPECT_FALSE(MessageSlot.ready) << what;
            continue;
        }
        EXPECT_TRUE(MessageSlot.ready) << what;
        EXPECT_EQ(MessageSlot.type, KeyPressed) << what;
        EXPECT_EQ(MessageSlot.window, c.window) << what;
        EXPECT_EQ(MessageSlot.value1, c.code) << what;
        if (c.window == 0) {
            EXPECT_EQ(std::pair(MessageSlot.x, MessageSlot.y), std::pair(15, 12)) << what;
        }
    }
    MessageSlot = {};
}

}  // namespace
