// The dialog procedure: what the user does in a shown dialog reaches the program as messages,
// with the validation of numeric fields before push buttons; and the show modes, placement and
// hiding with their modal state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

#include "platform/desktop/clipboard.h"
#include "platform/dialogs/dialoghost.h"
#include "platform/qt/qtwidget.h"
#include "platform/windows/balloon.h"
#include "platform/windows/inputblock.h"
#include "platform/windows/userinput.h"
#include "tests/toolkit_dialogs/dialogfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/desktop/winfodialog.h"
#include "toolkit/core/messages/wdelay.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/fields/treeviewfield.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"
#include "toolkit/dialogs/table/modalstate.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/table/yybeep.h"
#include "toolkit/dialogs/table/yydialoginfo.h"
#include "toolkit/dialogs/view/dialogview.h"
#include "toolkit/dialogs/view/yydialogproc.h"

namespace {

class DialogProcedure : public Dialogs {
protected:
    void SetUp() override {
        Dialogs::SetUp();
        setFieldEventSink([this](const FieldEvent& e) {
            events.push_back(e);
            YYDialogProc(e);
        });
        YYMessageEnableDefaults();
        for (int type : {FieldChanged, TabChanged, ContextRequest}) WMessageEnable(type, 1);
        MessageSlot = {};
        beepRecord() = {};
    }
    void TearDown() override {
        NumericFieldState = {};
        DialogTable.modalCount = 0;
        DialogTable.innermostModal = nullptr;
        MessageSlot = {};
        Dialogs::TearDown();
    }
    // The message that waits, taken; type 0 when none does.
    static SlotRecord take() {
        SlotRecord r;
        if (MessageSlot.ready) r = MessageSlot;
        MessageSlot.ready = false;
        return r;
    }
    void key(int id, int k, unsigned modifiers = 0, const std::string& text = {}) {
        plat::postKey(*field(id).control, k, modifiers, text);
        plat::processPendingEvents();
    }
    void click(int id) {
        const plat::Rect g = field(id).control->geometry();
        plat::postMouse(*field(id).control, plat::MouseAction::Click, g.width / 2, g.height / 2);
        plat::processPendingEvents();
    }
    // Dialog 110 shown with 12 in its number field 10, the focus there and both digits rubbed out.
    void showTwelveRubbedOut(bool ranged) {
        WDialogLoad(110);
        if (ranged) WDialogRangeInteger(10, 10, 20);
        WDialogPutInteger(10, 12);
        WDialogShow();
        WDialogSetField(10);
        plat::processPendingEvents();
        key(10, plat::key::Backspace);
        key(10, plat::key::Backspace);
    }
};

TEST_F(DialogProcedure, OkKeepsTheUserInAnInvalidNumberAndCancelPutsTheLastValidOneBack) {
    showTwelveRubbedOut(true);
    key(10, '5', 0, "5");
    ASSERT_EQ(field(10).text, "5");
    take();
    click(1);
    EXPECT_GE(beepRecord().count, 1);
    EXPECT_EQ(beepRecord().lastKind, 2);
    EXPECT_TRUE(field(10).control->hasFocus());
    EXPECT_EQ(field(10).selectionEnd - field(10).selectionStart, 1);
    EXPECT_EQ(take().type, 0);
    click(2);
    EXPECT_EQ(field(10).text, "12");
    const SlotRecord m = take();
    EXPECT_EQ(m.type, PushButton);
    EXPECT_EQ(m.value1, 2);
    EXPECT_EQ(m.window, 110);
}

// Return presses OK with the focus still in the field: a text that is no number is refused there
// as when the field is left, not passed on to be read as some other number.
TEST_F(DialogProcedure, ReturnInAFieldHoldingNoNumberKeepsTheUserThere) {
    showTwelveRubbedOut(false);
    key(10, '-', 0, "-");
    key(10, '-', 0, "-");
    ASSERT_EQ(field(10).text, "--");
    take();
    key(10, plat::key::Return);
    EXPECT_EQ(take().type, 0);
    EXPECT_EQ(beepRecord().lastKind, 2);
    EXPECT_TRUE(field(10).control->hasFocus());
    EXPECT_EQ(field(10).text, "--");
}

TEST_F(DialogProcedure, ButtonsHelpChecksAndFocusMoves) {
    WDialogLoad(110);
    WDialogShow();
    WDialogSetField(16);
    plat::processPendingEvents();
    take();
    key(16, plat::key::F1);
    SlotRecord m = take();
    EXPECT_EQ(m.type, PushButton);
    EXPECT_EQ(m.value1, 9);
    EXPECT_EQ(m.value2, 16);

    click(17);
    m = take();
    EXPECT_EQ(m.type, FieldChanged);
    EXPECT_EQ(m.value2, 17);
    EXPECT_EQ(m.value3, 1);

    WDialogSetField(10);
    plat::processPendingEvents();
    take();
    key(10, plat::key::Tab);
    m = take();
    EXPECT_EQ(m.type, FieldChanged);
    EXPECT_EQ(m.value1, 10);
    EXPECT_EQ(m.value2, 11);
    EXPECT_EQ(m.value3, 0);
    // The same field focused again: nothing to tell, but it is still the field last used.
    findDialogById(110)->record.lastNotifyingField = 0;
    WDialogSetField(11);
    plat::processPendingEvents();
    EXPECT_EQ(take().type, 0);
    EXPECT_EQ(findDialogById(110)->record.lastNotifyingField, 11);
    // A focused field disabled is no longer the one the focus returns to, but it is still the
    // field the next move leaves.
    WDialogSetField(10);
    plat::processPendingEvents();
    take();
    ASSERT_TRUE(findDialogById(110)->field(10)->control->hasFocus());
    WDialogFieldState(10, 0);
    EXPECT_EQ(findDialogById(110)->record.lastNotifyingField, 0);
    EXPECT_EQ(findDialogById(110)->record.currentField, 10);
    WDialogSetField(11);
    plat::processPendingEvents();
    m = take();
    EXPECT_EQ(m.type, FieldChanged);
    EXPECT_EQ(m.value1, 10);
    EXPECT_EQ(m.value2, 11);
}

// F1 with the focus on a control with id 9 (a help button) leaves the field pair as it is; with
// the focus anywhere else the current field becomes the previous one, whatever the dialog
// recorded as current last (a tree's selection, a spin step or a grid cell moves it alone).
TEST_F(DialogProcedure, F1KeepsTheFieldLeftOnlyWhenTheFocusIsOnControlNine) {
    struct Case {
        int focus, current, reportedPrevious;
    };
    for (const Case c : {Case{9, 2, 5}, Case{2, 9, 9}, Case{2, 3, 3}}) {
        WDialogLoad(165);
        WDialogShow();
        WDialogSetField(c.focus);
        plat::processPendingEvents();
        ASSERT_TRUE(field(c.focus).control->hasFocus()) << c.focus;
        Dialog& d = *findDialogById(165);
        d.record.currentField = c.current;
        d.record.previousField = 5;
        take();
        key(c.focus, plat::key::F1);
        const SlotRecord m = take();
        EXPECT_EQ(m.type, PushButton) << c.focus;
        EXPECT_EQ(m.value1, 9) << c.focus;
        EXPECT_EQ(m.value2, c.reportedPrevious) << "focus " << c.focus << ", current " << c.current;
        WDialogUnload();
    }
}

// An owner-drawn button is no push button: its click is a field change, as a check box's is.
TEST_F(DialogProcedure, AnOwnerDrawnButtonsClickIsAFieldChange) {
    WDialogLoad(100);
    WDialogShow();
    plat::processPendingEvents();
    take();
    click(52);
    const SlotRecord m = take();
    EXPECT_EQ(m.type, FieldChanged);
    EXPECT_EQ(m.value2, 52);
    EXPECT_EQ(m.value3, 1);
}

// Typing tells the program only while the field's change report is on; a spin step tells it
// once, whatever the report.
TEST_F(DialogProcedure, TypingReportsWithChangeReportAndASpinStepOnceEitherWay) {
    WDialogLoad(110);
    WDialogShow();
    for (const int report : {0, 1}) {
        WDialogFieldOptions(16, 3, report);
        WDialogFieldOptions(11, 3, report);
        WDialogSetField(16);
        plat::processPendingEvents();
        take();
        events.clear();
        key(16, 'a', 0, "a");
        SlotRecord m = take();
        if (report) {
            EXPECT_EQ(m.type, FieldChanged);
            EXPECT_EQ(m.value2, 16);
            EXPECT_EQ(m.value3, 1);
        } else {
            EXPECT_EQ(m.type, 0);
        }
        WDialogSetField(11);
        plat::processPendingEvents();
        take();
        const std::size_t before = events.size();
        key(11, plat::key::Up);
        EXPECT_EQ(field(11).text, report ? "9" : "8") << "report " << report;
        m = take();
        EXPECT_EQ(m.type, FieldChanged) << "report " << report;
        EXPECT_EQ(m.value1, 11);
        EXPECT_EQ(m.value2, 11);
        EXPECT_EQ(m.value3, 1);
        std::size_t changes = 0;
        for (std::size_t k = before; k < events.size(); ++k)
            changes += events[k].kind == FieldEventKind::Clicked || events[k].kind == FieldEventKind::Edited;
        EXPECT_EQ(changes, 1u) << "report " << report;
    }
}

// A text limit set on a shown field holds at once, for a paste too.
TEST_F(DialogProcedure, ATextLimitSetOnAShownFieldCutsAPaste) {
    WDialogLoad(110);
    WDialogShow();
    WDialogFieldOptions(16, 7, 4);
    WDialogSetField(16);
    plat::processPendingEvents();
    plat::clipboardPutText("abcdefgh");
    key(16, 'V', plat::key::ControlModifier);
    EXPECT_EQ(field(16).text, "abcd");
}

// An editable combo box takes a typed text as a choice when it is left, on Return (which presses
// no button) and before a button acts; a text that names no option is refused at the box, which
// keeps its choice and the user; Cancel drops it without a word. A list that only suggests keeps
// any text.
TEST_F(DialogProcedure, ATypedTextIsTheComboBoxsChoiceOrRefusedAtIt) {
    WDialogLoad(170);
    const std::vector<std::string> piles{"  1", "  2", "  3", "  4"};
    for (int id : {30, 31, 32}) WDialogPutMenu(id, piles, 4, 1);
    WDialogShow();
    const auto typeInto = [&](int id, const std::string& text) {
        WDialogSetField(id);
        plat::processPendingEvents();
        key(id, 'A', plat::key::ControlModifier);
        for (char c : text) key(id, c, 0, std::string(1, c));
        take();
        beepRecord() = {};
    };
    struct Case {
        int box;
        const char* typed;
        int leaveKey;  // Tab, Return or Escape
        int current;
        const char* shown;
        bool refused;
        int message;   // the message the leave leaves waiting
    } cases[] = {
        {30, "2", plat::key::Tab, 2, "  2", false, FieldChanged},
        {30, "7", plat::key::Tab, 2, "  2", true, 0},
        {30, "03", plat::key::Return, 3, "  3", false, FieldChanged},
        {30, "x", plat::key::Return, 3, "  3", true, 0},
        {30, "4", plat::key::Escape, 4, "  4", false, PushButton},
        {30, "9", plat::key::Escape, 4, "  4", false, PushButton},
        {31, "2", plat::key::Return, 2, "  2", false, FieldChanged},
        {32, "Helvetica", plat::key::Tab, 0, "Helvetica", false, FieldChanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "box " << c.box << " typed " << c.typed << " left by " << c.leaveKey);
        typeInto(c.box, c.typed);
        key(c.box, c.leaveKey);
        EXPECT_EQ(field(c.box).current, c.current);
        EXPECT_EQ(field(c.box).text, c.shown);
        EXPECT_EQ(beepRecord().count > 0, c.refused);
        if (c.refused) {
            EXPECT_TRUE(field(c.box).control->hasFocus());
            EXPECT_EQ(plat::balloonText(), std::string(c.typed) + " is not in the list (1 to 4)");
        }
        const SlotRecord m = take();
        EXPECT_EQ(m.type, c.message);
        EXPECT_EQ(m.type == FieldChanged ? m.value2 : m.type == PushButton ? m.value1 : 0,
                  m.type == FieldChanged ? c.box : m.type == PushButton ? 2 : 0);
    }
}

// A number the field refuses, left for another window: for one of the program's the leave is
// refused as for another field, with the beep, and the field's dialog is the active window again;
// for another program's it beeps too, and the text is still to be checked when the user comes
// back. Only the root window's own client takes it at once. A popup is no leave at all (a window
// the dialog holds, activated by the window manager, is the desktop flow's).
class LeaveCheck : public DialogsInMainWindow {};

TEST_F(LeaveCheck, ANumberLeftForAnotherWindowIsRefusedUnlessTheRootWindowTakesTheFocus) {
    enum Way { OtherDialog, ChildWindow, OtherProgram, RootClient, Popup };
    struct Case {
        Way way;
        bool refused;
    };
    WDialogLoad(102);
    WDialogShow(400, 300);
    QWidget* other = plat::qtWidget(*findDialogById(102)->host);
    int child = 0;
    WindowOpenChild(child);  // a window of its own, whose activation gives its client the focus
    WindowSelect(0);
    for (const Case c : {Case{OtherDialog, true}, Case{ChildWindow, true}, Case{OtherProgram, true},
                         Case{RootClient, false}, Case{Popup, false}}) {
        SCOPED_TRACE(c.way);
        WDialogLoad(110);
        WDialogRangeInteger(10, 10, 20);
        WDialogPutInteger(10, 12);
        WDialogShow(20, 20, 0, DialogModeless);
        QWidget* mine = plat::qtWidget(*findDialogById(110)->host);
        QApplication::setActiveWindow(mine);
        WDialogSetField(10);
        plat::processPendingEvents();
        Field& f = fieldOf(110, 10);
        ASSERT_TRUE(f.control->hasFocus());
        plat::postKey(*f.control, 'A', plat::key::ControlModifier);
        plat::postKey(*f.control, '5', 0, "5");
        plat::processPendingEvents();
        ASSERT_EQ(f.text, "5");
        beepRecord() = {};
        switch (c.way) {
            case OtherDialog: QApplication::setActiveWindow(other); break;
            case ChildWindow: QApplication::setActiveWindow(plat::qtWidget(*WindowTable.frame(child))); break;
            case OtherProgram:
                QApplication::setActiveWindow(nullptr);
                plat::processPendingEvents();
                EXPECT_EQ(QApplication::activeWindow(), nullptr);  // not taken from the other program
                QApplication::setActiveWindow(mine);  // the user comes back
                break;
            case RootClient:
                WindowTable.client(0)->setFocus();
                QApplication::setActiveWindow(plat::qtWidget(*WindowTable.frame(0)));
                break;
            case Popup: {
                QWidget* line = QApplication::focusWidget();
                QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason), in(QEvent::FocusIn, Qt::PopupFocusReason);
                QCoreApplication::sendEvent(line, &out);
                QCoreApplication::sendEvent(line, &in);
                break;
            }
        }
        plat::processPendingEvents();
        EXPECT_EQ(beepRecord().count, c.refused ? 1 : 0);
        if (c.refused) {
            EXPECT_EQ(beepRecord().lastKind, 2);
            EXPECT_EQ(f.selectionEnd - f.selectionStart, 1);
        }
        if (c.way != RootClient) {
            EXPECT_EQ(QApplication::activeWindow(), mine);
            EXPECT_TRUE(f.control->hasFocus());
        }
        // Still to be checked (only the root window took it): OK keeps the user in the field.
        if (c.way != RootClient) {
            EXPECT_TRUE(f.modified);
            MessageSlot = {};
            beepRecord() = {};
            plat::postMouse(*fieldOf(110, 1).control, plat::MouseAction::Click, 5, 5);
            plat::processPendingEvents();
            EXPECT_FALSE(MessageSlot.ready);
            EXPECT_EQ(beepRecord().lastKind, 2);
        }
        WDialogSelect(110);
        WDialogUnload();
        MessageSlot = {};
    }
}

// The dialog procedure for a panel that stands in the main window: hidden or unloaded, it takes
// the focus with it inside the window, and the box that held it hears of a leave.
class PanelProcedure : public DialogsInMainWindow {};

// A text that names no option, still in the box when its panel goes (Cancel, or the program
// hiding or unloading it unasked), is dropped without a word: nothing refused at a box no longer
// shown, nothing chosen, and the program hears of no new choice.
TEST_F(PanelProcedure, AComboBoxWhoseDialogGoesSettlesNothing) {
    const std::vector<std::string> piles{"  1", "  2", "  3", "  4"};
    enum Way { Cancel, Hidden, Unloaded };
    WindowTable.frame(0)->activate();
    plat::processPendingEvents();
    for (const Way way : {Cancel, Hidden, Unloaded}) {
        SCOPED_TRACE(way);
        WDialogLoad(174, 174, 0);
        WDialogPutMenu(30, piles, 4, 2);
        WDialogShow();
        WDialogSetField(30);
        plat::processPendingEvents();
        Field& box = fieldOf(174, 30);
        ASSERT_TRUE(box.control->hasFocus());
        const auto press = [&box](int k, unsigned modifiers = 0, const std::string& text = {}) {
            plat::postKey(*box.control, k, modifiers, text);
            plat::processPendingEvents();
        };
        press('A', plat::key::ControlModifier);
        press('7', 0, "7");
        beepRecord() = {};
        MessageSlot = {};
        const std::size_t before = events.size();
        if (way == Cancel) {
            press(plat::key::Escape);
            EXPECT_EQ(MessageSlot.type, PushButton);
            EXPECT_EQ(MessageSlot.value1, 2);
            MessageSlot = {};
        }
        WDialogSelect(174);
        if (way == Unloaded) WDialogUnload();
        else WDialogHide();
        plat::processPendingEvents();
        EXPECT_EQ(beepRecord().count, 0);
        EXPECT_EQ(plat::balloonText(), "");
        EXPECT_NE(MessageSlot.ready ? MessageSlot.type : 0, FieldChanged);
        for (std::size_t k = before; k < events.size(); ++k)
            EXPECT_NE(events[k].kind, FieldEventKind::SelectionChanged);
        if (way == Unloaded) continue;
        EXPECT_EQ(box.current, 2);
        // Cancel drops the typing; a panel hidden unasked keeps it for its next showing.
        EXPECT_EQ(box.text, way == Cancel ? "  2" : "7");
        WDialogUnload();
    }
}

// The box shows what was typed and nothing more: an option that merely begins with it is not
// put into the box, where the user would read another choice than the one the box then takes.
TEST_F(DialogProcedure, AnEditableComboBoxShowsWhatWasTypedAndTakesThat) {
    WDialogLoad(170);
    const std::vector<std::string> sizes{"8", "10", "12"};
    for (int id : {30, 32}) WDialogPutMenu(id, sizes, 3, 1);
    WDialogShow();
    const auto shown = [&](int id) {
        const auto* box = plat::qtWidget(*field(id).control)->findChild<QComboBox*>();
        return box && box->lineEdit() ? box->lineEdit()->text().toStdString() : std::string("(no edit)");
    };
    for (int id : {30, 32}) {
        SCOPED_TRACE(id);
        WDialogSetField(id);
        plat::processPendingEvents();
        key(id, 'A', plat::key::ControlModifier);
        key(id, '1', 0, "1");
        EXPECT_EQ(shown(id), "1");
        EXPECT_EQ(field(id).text, "1");
    }
    // Left, the list that takes any text keeps it; the other refuses it and shows its choice.
    key(32, plat::key::Tab);
    EXPECT_EQ(field(32).text, "1");
    EXPECT_EQ(shown(32), "1");
    take();
}

TEST_F(DialogProcedure, ListDoubleClickPressesTheDefaultButtonUnlessOptionBitOne) {
    WDialogLoad(100);
    WDialogShow();
    plat::processPendingEvents();
    take();
    FieldEvent e;
    e.kind = FieldEventKind::MouseDoubleClick;
    e.dialogId = 100;
    e.field = 33;
    YYDialogProc(e);
    SlotRecord m = take();
    EXPECT_EQ(m.type, PushButton);
    EXPECT_EQ(m.value1, 60);  // the default push button
    field(33).record.optionBits = 1;
    YYDialogProc(e);
    EXPECT_EQ(take().type, 0);
    // A right click below the last item names no item.
    e.kind = FieldEventKind::ContextMenu;
    e.value = 0;
    e.globalX = 300, e.globalY = 200;
    YYDialogProc(e);
    m = take();
    EXPECT_EQ(m.type, ContextRequest);
    EXPECT_EQ(m.value1, 0);
    EXPECT_EQ(m.value3, 12);
    EXPECT_EQ(m.value4, 33);
}

// Every report of a grid's cell moves the field pair as any field change does: the field that
// was current before it, then the grid itself.
TEST_F(DialogProcedure, GridCellEventsMoveTheFieldPairEachTime) {
    WDialogLoad(160);
    findDialogById(160)->record.currentField = 7;
    take();
    FieldEvent e;
    e.kind = FieldEventKind::GridCell;
    e.dialogId = 160;
    e.field = 1484;
    const int expectedLeft[] = {7, 1484, 1484};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        e.x = k == 0 ? 0 : 1;  // the focus into a cell, then two new values
        e.value = gridCellCode(0, k);
        YYDialogProc(e);
        const SlotRecord m = take();
        EXPECT_EQ(m.type, FieldChanged);
        EXPECT_EQ(m.value1, expectedLeft[k]);
        EXPECT_EQ(m.value2, 1484);
        EXPECT_EQ(m.value3, e.x);
    }
}

TEST_F(DialogProcedure, ShowPlacesAtTheDefaultsAndCentresOnlyWhatIsNotGiven) {
    const MonitorEntry& mon = MonitorTable.entries[static_cast<std::size_t>(MonitorTable.primary)];
    WDialogLoad(102);
    WDialogShow();
    EXPECT_EQ(WInfoError(1), 0);
    const plat::Rect g = currentDialog()->host->geometry();
    EXPECT_EQ(g.x, mon.left + (mon.width - g.width) / 2);
    EXPECT_EQ(g.y, mon.top + (mon.height - g.height) / 2);
    EXPECT_EQ(currentDialog()->record.shown, 1);
    EXPECT_EQ(currentDialog()->record.showType, 2);
    WDialogHide();
    WDialogShow(40);
    const plat::Rect h = currentDialog()->host->geometry();
    EXPECT_EQ(h.x, 40);
    EXPECT_EQ(h.y, mon.top + (mon.height - h.height) / 2);
}

// The field that holds the focus once the dialog is up is its previous field, whatever an
// earlier show left there.
TEST_F(DialogProcedure, ShowKeepsTheFocusedFieldAsPreviousField) {
    WDialogLoad(102);
    Dialog& d = *currentDialog();
    d.record.previousField = 77;
    WDialogShow(10, 10);
    EXPECT_EQ(d.record.previousField, 10);  // no field named: the edit, the first tab stop
    WDialogHide();
    WDialogShow(10, 10, 1);
    EXPECT_EQ(d.record.previousField, 1);
}

// Shown without a field named, the dialog's focus goes to its first tab stop, also when that is a
// push button other than the default one: Return there presses it.
TEST_F(DialogProcedure, ShowWithoutAFocusFieldFocusesTheFirstTabStop) {
    WDialogLoad(177);
    WDialogShow(10, 10);
    EXPECT_EQ(currentDialog()->record.previousField, 3);
    plat::processPendingEvents();
    EXPECT_TRUE(field(3).control->hasFocus());
    take();
    plat::postKeyToFocus(plat::key::Return);
    plat::processPendingEvents();
    const SlotRecord m = take();
    EXPECT_EQ(m.type, PushButton);
    EXPECT_EQ(m.value1, 3);
}

// A top-level dialog takes a mode other than 1, 2 and 3 as its show type and shows modeless, also
// under a semi-modeless dialog.
TEST_F(DialogProcedure, AnyOtherModeShowsATopLevelDialogModeless) {
    WDialogLoad(102);
    WDialogShow(10, 10, 0, 4);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(currentDialog()->record.shown, 1);
    EXPECT_EQ(currentDialog()->record.showType, 4);
    EXPECT_EQ(DialogTable.modalCount, 0);
    WDialogHide();
    WDialogLoad(100);
    WDialogShow(10, 10, 0, 3);
    ASSERT_EQ(DialogTable.modalCount, 1);
    WDialogSelect(102);
    WDialogShow(50, 50, 0, 4);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(currentDialog()->record.showType, 4);
    EXPECT_EQ(DialogTable.modalCount, 1);
    WDialogHide();
    WDialogSelect(100);
    WDialogHide();
    EXPECT_EQ(DialogTable.modalCount, 0);
}

TEST_F(DialogProcedure, ModalShowReturnsAfterAButtonWithTheDialogHidden) {
    WDialogLoad(102);
    // The user's click waits in the event queue; the modal loop takes it.
    Field& ok = field(1);
    plat::postMouse(*ok.control, plat::MouseAction::Click, 5, 5);
    WDialogShow(100, 100, 0, 1);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(LastModalButton.value1, 1);
    EXPECT_EQ(LastModalButton.dialog, 102);
    EXPECT_EQ(currentDialog()->record.shown, 0);
    EXPECT_FALSE(currentDialog()->host->isVisible());
    EXPECT_EQ(DialogTable.modalCount, 0);
}

TEST_F(DialogProcedure, OnlyTheDialogTheUserWasInHandsTheInputBackToItsOwner) {
    // Three semi-modeless dialogs, each owning the next.
    WDialogLoad(100);
    WDialogShow(10, 10, 0, 3);
    Dialog* outer = currentDialog();
    WDialogLoad(102);
    WDialogShow(50, 50, 0, 3);
    Dialog* middle = currentDialog();
    WDialogLoad(104);
    WDialogShow(90, 90, 0, 3);
    Dialog* inner = currentDialog();
    ASSERT_EQ(DialogTable.modalCount, 3);
    // The middle one hidden from under the inner one: the outer one stays blocked, and the inner
    // one now hands the input back to it.
    WDialogSelect(102);
    WDialogHide();
    EXPECT_TRUE(plat::inputBlocked(*outer->host));
    EXPECT_EQ(inner->record.modalOwner, outer->host.get());
    EXPECT_EQ(DialogTable.innermostModal, inner->host.get());
    // The inner one hidden after the user left for another program: the outer one, the current
    // modal dialog again, takes input.
    DialogTable.activeModeless = nullptr;
    WDialogSelect(104);
    WDialogHide();
    EXPECT_FALSE(plat::inputBlocked(*outer->host));
    EXPECT_EQ(DialogTable.innermostModal, outer->host.get());
    EXPECT_FALSE(middle->host->isVisible());
}

TEST_F(DialogProcedure, ChildDialogModalIsRefusedAndShownModeless) {
    WDialogLoad(100);
    WDialogShow(0, 0);
    WDialogLoad(101, 101, -1);
    ASSERT_EQ(WInfoError(1), 0);
    WDialogShow(0, 0, 0, 1);
    EXPECT_EQ(WInfoError(1), 1014);
    EXPECT_EQ(currentDialog()->record.shown, 1);
    EXPECT_EQ(currentDialog()->record.showType, 2);
    EXPECT_EQ(DialogTable.modalCount, 0);
}

TEST_F(DialogProcedure, AFixedDialogHidesTheFieldsThatNoLongerFitAndBringsThemBackAsTheyWere) {
    WDialogLoad(102);
    WDialogShow(30, 40);
    WDialogFieldState(1, 0);
    const plat::Rect g0 = currentDialog()->host->geometry();
    WDialogSize(0, 0);
    EXPECT_EQ(currentDialog()->host->geometry().width, g0.width);
    EXPECT_EQ(currentDialog()->host->geometry().height, g0.height);
    WDialogSize(0, 20);  // the button lies from 22 to 36 dialog units down
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_FALSE(field(1).visible);
    EXPECT_TRUE(field(10).visible);
    EXPECT_EQ(field(1).record.state, 0);
    EXPECT_LT(currentDialog()->host->geometry().height, g0.height);
    EXPECT_EQ(currentDialog()->host->geometry().x, 30);
    WDialogSize(0, 40);
    EXPECT_TRUE(field(1).visible);
    EXPECT_FALSE(field(1).enabled);
    EXPECT_EQ(currentDialog()->host->geometry().height, g0.height);
    // In pixels, and moved.
    WDialogSizePos(150, 60, 10, 20, 1);
    const plat::Rect g = currentDialog()->host->geometry();
    EXPECT_EQ(g.x, 10);
    EXPECT_EQ(g.y, 20);
    EXPECT_EQ(g.width, 150);
    EXPECT_EQ(g.height, 60);
}

// An up-down standing beside a field goes and comes back with the rows it sits in.
TEST_F(DialogProcedure, AFixedDialogHidesAFreeStandingUpDownThatNoLongerFits) {
    WDialogLoad(100);
    WDialogShow(30, 40);
    WDialogSize(0, 60);  // the up-down lies from 55 to 67 dialog units down
    EXPECT_FALSE(field(42).visible);
    EXPECT_FALSE(field(13).visible);
    EXPECT_EQ(field(42).record.state, 1);
    WDialogSize(0, 210);
    EXPECT_TRUE(field(42).visible);
    EXPECT_TRUE(field(13).visible);
}

// Only a spin field's own arrows step a value and tell of it; an up-down beside a field is no
// field change (its press only hands the focus to the field before it, which has it here).
TEST_F(DialogProcedure, APressOnAFreeStandingUpDownTellsNothing) {
    WDialogLoad(100);
    WDialogShow(30, 40);
    WDialogSetField(13);
    plat::processPendingEvents();
    take();
    for (const int report : {0, 1}) {
        WDialogFieldOptions(42, 3, report);
        click(42);
        EXPECT_EQ(take().type, 0) << "report " << report;
        EXPECT_EQ(currentDialog()->record.currentField, 13);
        EXPECT_EQ(currentDialog()->record.previousField, 13);
    }
}

TEST_F(DialogProcedure, FieldInRect) {
    Field f;
    f.geometry = {10, 10, 20, 10};
    EXPECT_EQ(YYFieldInRect(f, {0, 0, 30, 20}), 1);
    EXPECT_EQ(YYFieldInRect(f, {0, 0, 25, 20}), 2);
    EXPECT_EQ(YYFieldInRect(f, {0, 0, 10, 10}), 0);
}

TEST_F(DialogProcedure, RunModalPlacesTwentyPixelsFromTheOwnersClientCorner) {
    WDialogLoad(100);
    WDialogShow(100, 150);
    plat::processPendingEvents();
    const plat::Point corner = currentDialog()->host->mapToGlobal({0, 0});
    WDialogLoad(102);
    YYDialogRunModal(0, 2);
    EXPECT_EQ(WInfoError(1), 0);
    const plat::Rect g = currentDialog()->host->geometry();
    EXPECT_EQ(g.x, corner.x + 20);
    EXPECT_EQ(g.y, corner.y + 20);
}

TEST_F(DialogProcedure, FreePlacesInTheTable) {
    WDialogLoad(100);
    WDialogLoad(102);
    WDialogLoad(110);
    EXPECT_EQ(YYDialogInfo(11), 97);
    // With no dialog selected the table still has its free places: an answer of none would keep
    // a caller from loading.
    WDialogUnload();
    ASSERT_EQ(currentDialog(), nullptr);
    EXPECT_EQ(YYDialogInfo(11), 98);
}

// The events of the user's clicks that name an item, through the dialog procedure.
class ItemEvents : public DialogProcedure {
protected:
    void SetUp() override {
        DialogProcedure::SetUp();
        WDialogLoad(120);
        WDialogShow(40, 40);
        for (const char* s : {"Sand", "Clay", "Silt"}) YYMenuAddOption(33, s);
        WDialogInsertTreeviewItem(43, 0, 0, 7, "Options");
        WDialogInsertTreeviewItem(43, 7, 3, 8, "Method");
        plat::processPendingEvents();
        MessageSlot = {};
    }
    // The centre of the 0-based item of the field.
    static plat::Point itemCentre(int id, int index) {
        const plat::Rect r = field(id).control->itemRect(index);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
};

TEST_F(ItemEvents, ARightClickNamesTheListItemUnderThePointerAndWithBitEightChoosesIt) {
    const plat::Point second = itemCentre(33, 1);
    plat::postContextMenu(*field(33).control, second.x, second.y);
    plat::processPendingEvents();
    SlotRecord m = take();
    EXPECT_EQ(m.type, ContextRequest);
    EXPECT_EQ(m.value1, 2);
    EXPECT_EQ(m.value3, 12);
    const plat::Point screen = field(33).control->mapToGlobal(second);
    EXPECT_EQ(m.x, screen.x);
    EXPECT_EQ(m.y, screen.y);
    EXPECT_EQ(field(33).current, 0);
    field(33).record.optionBits |= 8;
    plat::postContextMenu(*field(33).control, second.x, second.y);
    plat::processPendingEvents();
    EXPECT_EQ(take().value1, 2);
    EXPECT_EQ(field(33).current, 2);
    // From the keyboard: the chosen option counted from 0, at the centre of its text.
    plat::postContextMenu(*field(33).control, 0, 0, true);
    plat::processPendingEvents();
    m = take();
    EXPECT_EQ(m.value1, 1);
    EXPECT_EQ(m.value2 & 64, 64);
    EXPECT_EQ(m.y, screen.y);
    // Shift+F10 on a tree: the selected item at the centre of its text.
    YYTreeviewSelect(43, 8);
    plat::processPendingEvents();
    take();
    key(43, plat::key::F1 + 9, plat::key::ShiftModifier);
    m = take();
    EXPECT_EQ(m.type, ContextRequest);
    EXPECT_EQ(m.value1, 8);
    EXPECT_EQ(m.value3, 17);
    EXPECT_EQ(m.y, field(43).control->mapToGlobal(itemCentre(43, 1)).y);
}

TEST_F(ItemEvents, ListDoubleClicksAndTreeExpansion) {
    const plat::Point first = itemCentre(33, 0);
    plat::postMouse(*field(33).control, plat::MouseAction::DoubleClick, first.x, first.y);
    plat::processPendingEvents();
    const auto doubles = eventsOf(FieldEventKind::MouseDoubleClick);
    ASSERT_EQ(doubles.size(), 1u);
    EXPECT_EQ(doubles[0].value, 1);
    // The double click pressed the default button.
    SlotRecord m = take();
    EXPECT_EQ(m.type, PushButton);
    EXPECT_EQ(m.value1, 1);
    YYTreeviewSetState(43, 7, 2);
    field(43).control->setTreeEntries({{"Options", 1, false}, {"Method", 2, false}});  // the user closes it
    field(43).treeItems[0].expanded = true;
    plat::processPendingEvents();
    take();
    // A click on the branch's button is the platform's; what it reports is an entry opened.
    plat::Event open;
    open.kind = plat::EventKind::Expanded;
    open.x = 0;
    open.y = 1;
    handleControlEvent(*currentDialog(), field(43), open);
    m = take();
    EXPECT_EQ(m.type, FieldChanged);
    EXPECT_EQ(m.value1, 43);
    EXPECT_EQ(m.value2, 43);
    EXPECT_EQ(m.value3, 4);
    EXPECT_EQ(m.value4, 7);
    open.y = 0;
    handleControlEvent(*currentDialog(), field(43), open);
    EXPECT_EQ(take().value3, 3);
    EXPECT_FALSE(field(43).treeItems[0].expanded);
}

TEST_F(ItemEvents, TreeDoubleClicksByOptionBits) {
    YYTreeviewSetState(43, 7, 2);
    plat::processPendingEvents();
    const plat::Point leaf = itemCentre(43, 1), branch = itemCentre(43, 0);
    ASSERT_GT(leaf.y, branch.y);
    struct Case {
        int bits;
        plat::Point at;
        int type, value1;
    } cases[] = {
        {0, leaf, PushButton, 1},     // a leaf presses the default button
        {0, branch, 0, 0},            // a branch only opens or closes
        {6, branch, PushButton, 1},   // bits 2 and 4: any item
        {1, leaf, ContextRequest, 8}, // bit 1: a right click on the item
    };
    for (const Case& c : cases) {
        field(43).record.optionBits = c.bits;
        take();
        plat::postMouse(*field(43).control, plat::MouseAction::DoubleClick, c.at.x, c.at.y);
        plat::processPendingEvents();
        YYTreeviewSetState(43, 7, 2);  // opened again where the double click closed it
        plat::processPendingEvents();
        while (MessageSlot.ready && MessageSlot.type == FieldChanged) take();
        const SlotRecord m = take();
        EXPECT_EQ(m.type, c.type) << c.bits;
        if (c.type) {
            EXPECT_EQ(m.value1, c.value1) << c.bits;
        }
    }
}

TEST_F(ItemEvents, ARightClickOnATabNamesItsPageAndWithBitEightChoosesIt) {
    field(44).tabItems = {{"Basic", 125}, {"Advanced", 126}};
    field(44).current = 1;
    mirrorField(*currentDialog(), field(44));
    plat::processPendingEvents();
    const plat::Point second = itemCentre(44, 1);
    field(44).record.optionBits = 8;
    plat::postContextMenu(*field(44).control, second.x, second.y);
    plat::processPendingEvents();
    const SlotRecord m = take();
    EXPECT_EQ(m.type, ContextRequest);
    EXPECT_EQ(m.value1, 126);
    EXPECT_EQ(m.value3, 13);
    EXPECT_EQ(field(44).current, 2);
}

// A timed wait runs the windows' messages but not the dialogs' keyboard navigation: a key typed
// meanwhile neither moves the focus nor presses a button. Afterwards the same key does.
class NavigationInATimedWait : public DialogsInMainWindow {};

TEST_F(NavigationInATimedWait, KeysDuringTheWaitNeitherMoveTheFocusNorPressAButton) {
    using namespace plat::key;
    WDialogLoad(110);
    WDialogShow();
    struct Case {
        int field, key;
        unsigned modifiers;
    } cases[] = {{10, Tab, 0}, {11, Backtab, 0}, {16, Return, 0}, {10, Escape, 0}, {20, Down, 0}, {23, Right, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "field " << c.field << " key " << c.key);
        WDialogSetField(c.field);
        plat::processPendingEvents();
        ASSERT_TRUE(field(c.field).control->hasFocus());
        events.clear();
        plat::postKey(*field(c.field).control, c.key, c.modifiers);
        WDelay(20);
        EXPECT_TRUE(field(c.field).control->hasFocus());
        EXPECT_TRUE(eventsOf(FieldEventKind::Clicked).empty());
    }
    plat::postKey(*field(23).control, Right);
    plat::processPendingEvents();
    EXPECT_TRUE(field(24).control->hasFocus());
    plat::postKey(*field(24).control, Tab);
    plat::processPendingEvents();
    EXPECT_FALSE(field(24).control->hasFocus());
}

}  // namespace
