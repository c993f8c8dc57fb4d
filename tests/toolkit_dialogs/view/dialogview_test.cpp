// The dialog on the screen: real controls where the template puts them, mirroring the model,
// and the dialog keyboard.
#include <gtest/gtest.h>

#include "platform/desktop/clipboard.h"
#include "platform/dialogs/dialoghost.h"
#include "platform/drawing/surface.h"
#include "platform/windows/balloon.h"
#include "platform/windows/cursor.h"
#include "platform/windows/userinput.h"
#include "resources/resources.h"
#include "tests/toolkit_dialogs/dialogfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/windows/wcursorshape.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/fields/numericfieldmessage.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/view/dialogview.h"
#include "toolkit/dialogs/view/yydialogcolour.h"

namespace {

using namespace plat::key;

class DialogView : public Dialogs {
protected:
    void SetUp() override {
        Dialogs::SetUp();
        WDialogLoad(100);
        ASSERT_EQ(WInfoError(1), 0);
        d = currentDialog();
        showDialogView(*d, 100, 80);
        plat::processPendingEvents();
    }
    // Gives the field the focus as a click would, and lets the events arrive.
    void focus(int id) {
        field(id).control->focusInput();
        plat::processPendingEvents();
    }
    void key(int id, int k, unsigned modifiers = 0) {
        plat::postKey(*field(id).control, k, modifiers);
        plat::processPendingEvents();
    }
    std::vector<int> clicked() const {
        std::vector<int> ids;
        for (const FieldEvent& e : eventsOf(FieldEventKind::Clicked)) ids.push_back(e.field);
        return ids;
    }
    Dialog* d = nullptr;
};

TEST_F(DialogView, EveryFieldHasAControlAtItsTemplatePixels) {
    for (const Field& f : d->fields) {
        ASSERT_NE(f.control, nullptr) << f.id;
        EXPECT_EQ(f.control->geometry(), f.geometry) << "field " << f.id;
        EXPECT_EQ(f.control->isShownToParent(), f.visible) << "field " << f.id;
        EXPECT_EQ(f.control->isEnabled(), f.enabled) << "field " << f.id;
    }
    EXPECT_EQ(d->host->clientRect().width, d->width);
    EXPECT_EQ(d->host->clientRect().height, d->height);
    EXPECT_EQ(field(12).control->kind(), plat::ControlKind::SpinEdit);
    EXPECT_EQ(field(32).control->kind(), plat::ControlKind::SimpleCombo);
    EXPECT_EQ(field(52).control->kind(), plat::ControlKind::PushButton);  // owner-drawn: a button to press
}

TEST_F(DialogView, SampledPixelsShowWhatTheTemplateAsks) {
    field(40).selectionMin = 20;
    field(40).selectionMax = 80;
    mirrorField(*d, field(40));
    int error = 0;
    YYDialogColour(14, -1, 0xFF0000, error);  // a blue background behind the label "Right"
    YYDialogColour(10, -1, 0x00FFFF, error);  // a yellow edit
    const std::unique_ptr<plat::Surface> s = d->host->render();
    const auto at = [&](int id, int dx, int dy) {
        const plat::Rect g = field(id).geometry;
        return s->pixel(g.x + (dx < 0 ? g.width + dx : dx), g.y + (dy < 0 ? g.height + dy : dy));
    };
    EXPECT_EQ(at(48, 0, 0), 0x0000FF);                 // the bitmap of id 48, red, at the static's corner
    EXPECT_EQ(at(48, 7, 3), 0x0000FF);
    EXPECT_EQ(at(49, 0, 0), 0x000000);                 // a black frame
    EXPECT_EQ(at(49, -1, -1), 0x000000);
    EXPECT_EQ(at(14, 1, 1), 0xFF0000);
    EXPECT_EQ(at(10, -6, field(10).geometry.height / 2 + 1), 0x00FFFF);
    EXPECT_EQ(at(47, 3, 3), 0xFFFFFF);                 // the grid placeholder: no border, no rows
    EXPECT_EQ(at(47, 0, 0), 0xFFFFFF);                 // or columns, so no line either
    // The group box is a frame drawn around its buttons: its left edge is dark, its inside not.
    const Field& box = d->fields[8];
    ASSERT_EQ(box.text, "Choice");
    const int edge = s->pixel(box.geometry.x, box.geometry.y + box.geometry.height / 2);
    EXPECT_LT(edge & 0xFF, 0xD0);
    EXPECT_EQ(s->pixel(box.geometry.x + 3, box.geometry.y + box.geometry.height - 6), s->pixel(2, 2));
    // The icon of button 50 (green) is drawn in the button.
    const plat::Rect b = field(50).geometry;
    EXPECT_EQ(s->pixel(b.x + b.width / 2, b.y + b.height / 2), 0x00FF00);
    // The trackbar paints its selection range (blue) between 20 % and 80 %.
    const plat::Rect t = field(40).geometry;
    int blue = 0;
    for (int y = t.y; y < t.bottom(); ++y)
        if (s->pixel(t.x + t.width / 2, y) == 0xD77800) ++blue;
    EXPECT_GT(blue, 0);
}

TEST_F(DialogView, TabMovesOverTabStopsInWindowOrder) {
    focus(10);
    EXPECT_EQ(d->record.currentField, 10);
    // Followed by the focus: the tab field 44 takes it without becoming the current field.
    const auto focused = [&] {
        for (const Field& f : d->fields)
            if (f.control && f.control->hasFocus()) return f.id;
        return 0;
    };
    std::vector<int> visited;
    for (int k = 0, at = 10; k < 21; ++k) {
        key(at, Tab);
        visited.push_back(at = focused());
    }
    // Disabled, hidden and non-tab-stop fields are passed over; the radio group is entered at
    // its checked button (none yet: its first); after the last tab stop the first comes again.
    const std::vector<int> expected = {11, 12, 13, 21, 23, 30, 31, 32, 33, 40, 43, 44, 50, 51, 60, 1, 2, 10, 11, 12, 13};
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(field(10).record.leftByTab, 1);
    key(13, Backtab);
    EXPECT_EQ(d->record.currentField, 12);
    EXPECT_EQ(d->record.previousField, 13);
    field(22).check = 1;
    focus(13);
    key(13, Tab);
    EXPECT_EQ(d->record.currentField, 22);
}

TEST_F(DialogView, ReturnPressesTheDefaultButtonEscapeAndTheCloseBoxPressTwo) {
    focus(10);
    key(10, Return);
    key(10, Escape);
    plat::postCloseRequest(*d->host);
    plat::processPendingEvents();
    EXPECT_EQ(clicked(), (std::vector<int>{60, 2, 2}));
    // Return in a focused push button presses that button; in an edit that wants it, it types.
    focus(1);
    key(1, Return);
    focus(11);
    key(11, Return);
    EXPECT_EQ(clicked(), (std::vector<int>{60, 2, 2, 1}));
    EXPECT_EQ(field(11).text, "\n");
    EXPECT_TRUE(field(11).modified);
    // Without a default push button, Return presses button 1.
    WDialogLoad(102);
    showDialogView(*currentDialog(), 10, 10);
    focus(10);
    key(10, Return);
    EXPECT_EQ(clicked().back(), 1);
}

TEST_F(DialogView, F1AsksForHelp) {
    focus(12);
    key(12, F1);
    ASSERT_EQ(eventsOf(FieldEventKind::Help).size(), 1u);
    EXPECT_EQ(eventsOf(FieldEventKind::Help)[0].field, 12);
}

TEST_F(DialogView, EditsKeepTheirTextAndCtrlASelectsAll) {
    focus(10);
    key(10, 'X');
    EXPECT_EQ(field(10).text, "xhello");  // typed at the caret, which the model put at the start
    EXPECT_TRUE(field(10).modified);
    ASSERT_FALSE(eventsOf(FieldEventKind::Edited).empty());
    EXPECT_EQ(eventsOf(FieldEventKind::Edited).back().text, "xhello");
    key(10, 'A', ControlModifier);
    EXPECT_EQ(field(10).selectionStart, 0);
    EXPECT_EQ(field(10).selectionEnd, 6);
    EXPECT_EQ(field(10).text, "xhello");  // swallowed: no "a" typed
    key(10, 'Q');                          // the selection is replaced, so it was shown too
    EXPECT_EQ(field(10).text, "q");
    EXPECT_EQ(field(10).selectionStart, 1);  // the caret after it, as the user left it
    EXPECT_EQ(field(10).selectionEnd, 1);
    key(10, Home, ShiftModifier);
    EXPECT_EQ(field(10).selectionStart, 0);
    EXPECT_EQ(field(10).selectionEnd, 1);
}

// The limit is what the field's reader keeps: a paste or typing past it stops there, and the
// field says so (the end of a name lost unseen sent the output elsewhere).
TEST_F(DialogView, APasteKeepsWithinTheFieldsTextLimit) {
    // A single-line and a multi-line edit and the edits of two combo boxes, limited to 5
    // characters, the caret after "abc".
    plat::clipboardPutText("12345678");
    for (int id : {10, 11, 31, 32}) {
        Field& f = field(id);
        f.record.textLimit = 5;
        f.text = "abc";
        f.selectionStart = f.selectionEnd = 3;
        mirrorField(*d, f);
        focus(id);
        plat::hideBalloon();
        key(id, 'V', ControlModifier);
        EXPECT_EQ(f.text, "abc12") << id;
        EXPECT_EQ(plat::balloonText(), textLimitText(f)) << id;
        // A text the program put beyond the limit stays whole, and takes no more.
        f.text = "abcdefg";
        f.selectionStart = f.selectionEnd = 7;
        mirrorField(*d, f);
        key(id, 'V', ControlModifier);
        EXPECT_EQ(f.text, "abcdefg") << id;
    }
    // The limit counts the bytes the text is kept in: after "abc", "\u00e9" (two) fits and
    // "\u20ac" (three) does not; no letter is cut.
    plat::clipboardPutText("\u00e9\u20ac");
    for (int id : {10, 11, 31, 32}) {
        Field& f = field(id);
        f.text = "abc";
        f.selectionStart = f.selectionEnd = 3;
        mirrorField(*d, f);
        focus(id);
        key(id, 'V', ControlModifier);
        EXPECT_EQ(f.text, "abc\u00e9") << id;
    }
    // A paste that fits says nothing.
    plat::clipboardPutText("45");
    Field& single = field(10);
    single.text = "abc";
    single.selectionStart = single.selectionEnd = 3;
    mirrorField(*d, single);
    focus(10);
    plat::hideBalloon();
    key(10, 'V', ControlModifier);
    EXPECT_EQ(single.text, "abc45");
    EXPECT_EQ(plat::balloonText(), "");
}

TEST_F(DialogView, TypingStopsAtTheFieldsTextLimitAndSaysSo) {
    for (int id : {10, 11}) {
        Field& f = field(id);
        f.record.textLimit = 4;
        f.text = "abc";
        f.selectionStart = f.selectionEnd = 3;
        mirrorField(*d, f);
        focus(id);
        plat::hideBalloon();
        key(id, 'D');
        EXPECT_EQ(f.text, "abcd") << id;
        EXPECT_EQ(plat::balloonText(), "") << id;
        key(id, 'E');
        EXPECT_EQ(f.text, "abcd") << id;
        EXPECT_EQ(plat::balloonText(), textLimitText(f)) << id;
        // A character that replaces a selection finds room.
        key(id, Home, ShiftModifier);
        key(id, 'F');
        EXPECT_EQ(f.text, "f") << id;
    }
}

TEST_F(DialogView, RadioArrowsStayInTheirGroupAndButtonsChangeTheModel) {
    focus(21);
    key(21, Down);
    EXPECT_EQ(d->record.currentField, 22);
    EXPECT_EQ(field(22).check, 1);
    EXPECT_EQ(field(21).check, 0);
    key(22, Down);  // the run ends before the next group: round to its start
    EXPECT_EQ(d->record.currentField, 21);
    EXPECT_EQ(field(21).check, 1);
    EXPECT_EQ(field(22).check, 0);
    // A click on the 3-state box toggles it as an automatic two-state box.
    plat::postMouse(*field(23).control, plat::MouseAction::Click, 5, 5);
    plat::processPendingEvents();
    EXPECT_EQ(field(23).check, 1);
    plat::postMouse(*field(23).control, plat::MouseAction::Click, 5, 5);
    plat::processPendingEvents();
    EXPECT_EQ(field(23).check, 0);
}

// The program unloads the dialog as the focus reaches the next radio button, while the arrow key
// that moved it is still handled (it checks that button next): the dialog is gone at once and
// freed only once the key's handler has returned.
TEST_F(DialogView, ADialogUnloadedInsideItsOwnHandlerGoesWhenTheHandlerReturns) {
    focus(21);
    bool unloaded = false;
    setFieldEventSink([this, &unloaded](const FieldEvent& e) {
        events.push_back(e);
        if (e.kind != FieldEventKind::FocusIn || e.field != 22 || unloaded) return;
        unloaded = true;
        WDialogSelect(100);
        WDialogUnload();
        EXPECT_EQ(findDialogById(100), nullptr);
    });
    key(21, Down);
    ASSERT_TRUE(unloaded);
    EXPECT_EQ(findDialogById(100), nullptr);
    // Loaded again, it works as before.
    WDialogLoad(100);
    ASSERT_EQ(WInfoError(1), 0);
    d = currentDialog();
    showDialogView(*d, 100, 80);
    plat::processPendingEvents();
    focus(21);
    key(21, Down);
    EXPECT_EQ(field(22).check, 1);
}

TEST_F(DialogView, ALabelsMnemonicFocusesTheNextControl) {
    focus(33);
    key(33, 'N', AltModifier);
    EXPECT_EQ(d->record.currentField, 10);
    key(10, 'C', AltModifier);
    EXPECT_EQ(d->record.currentField, 12);
    key(12, 'A', AltModifier);  // a button's mnemonic presses it
    EXPECT_EQ(clicked(), (std::vector<int>{21}));
    EXPECT_EQ(field(21).check, 1);
}

TEST_F(DialogView, AnImageButtonHasItsCaptionAsToolTip) {
    EXPECT_EQ(plat::toolTipOf(*field(50).control), "Image\rbutton");
    EXPECT_EQ(plat::toolTipWidthOf(*field(50).control), 500);
    EXPECT_EQ(plat::toolTipOf(*field(51).control), "");
}

TEST_F(DialogView, AnUpDownPressFocusesItsBuddy) {
    focus(10);
    const plat::Rect g = field(12).geometry;
    plat::postMouse(*field(12).control, plat::MouseAction::Click, g.width - 4, 2);
    plat::processPendingEvents();
    EXPECT_EQ(d->record.currentField, 12);
    ASSERT_EQ(clicked(), (std::vector<int>{12}));
    EXPECT_EQ(eventsOf(FieldEventKind::Clicked)[0].value, 1);  // the upper arrow
    focus(10);
    plat::postMouse(*field(42).control, plat::MouseAction::Press, 3, 3);
    plat::processPendingEvents();
    EXPECT_EQ(d->record.currentField, 13);  // the field before a free-standing up-down
}

TEST_F(DialogView, TrackbarSelectionKeys) {
    Field& t = field(40);
    t.position = 30;
    mirrorField(*d, t);
    focus(40);
    key(40, 'A', ControlModifier);
    EXPECT_EQ(t.selectionMin, 0);
    EXPECT_EQ(t.selectionMax, 100);
    key(40, Delete);
    EXPECT_EQ(t.selectionMax, 0);
    EXPECT_EQ(eventsOf(FieldEventKind::FieldChanged).size(), 2u);
    t.selectionMin = t.selectionMax = 40;  // an empty selection
    mirrorField(*d, t);
    key(40, Shift);  // pressed and released
    EXPECT_EQ(t.anchor, 30);
    EXPECT_EQ(t.selectionMin, 0);
    EXPECT_EQ(t.selectionMax, 0);
    // Moved with Shift held, the selection runs from the anchor; without, it stays.
    key(40, Right, ShiftModifier);
    key(40, Right, ShiftModifier);
    EXPECT_EQ(t.position, 32);
    EXPECT_EQ(t.selectionMin, 30);
    EXPECT_EQ(t.selectionMax, 32);
    key(40, Left);
    EXPECT_EQ(t.position, 31);
    EXPECT_EQ(t.selectionMax, 32);
    // Shift pressed again anchors the selection where the thumb is now.
    key(40, Shift);
    key(40, Left, ShiftModifier);
    EXPECT_EQ(t.anchor, 31);
    EXPECT_EQ(t.selectionMin, 30);
    EXPECT_EQ(t.selectionMax, 31);
    focus(10);
    EXPECT_EQ(t.anchor, -1);  // forgotten with the focus
}

TEST_F(DialogView, DrawingFieldsReportTheMouseAndHoldIt) {
    Field& f = field(48);
    f.record.drawable = 1;
    plat::postMouse(*f.control, plat::MouseAction::Press, 4, 3, plat::RightButton);
    plat::processPendingEvents();
    EXPECT_TRUE(f.captured);
    EXPECT_EQ(d->record.mouseButton, 3);
    plat::postMouse(*f.control, plat::MouseAction::Release, 4, 3, plat::RightButton);
    plat::processPendingEvents();
    EXPECT_FALSE(f.captured);
    ASSERT_EQ(eventsOf(FieldEventKind::MouseDown).size(), 1u);
    EXPECT_EQ(eventsOf(FieldEventKind::MouseDown)[0].x, 4);
    EXPECT_EQ(eventsOf(FieldEventKind::MouseUp).size(), 1u);
    // As the drawable it takes a cursor of its own (a resource here), kept in its record and
    // through refreshes, until a cursor for all windows clears it.
    const CurrentDrawableType drawable = CurrentDrawable;
    CurrentDrawable.kind = DrawableField;
    CurrentDrawable.number = 48;
    WCursorShape(70, 1);
    EXPECT_EQ(f.record.cursorShape, 70);
    mirrorField(*d, f);
    EXPECT_EQ(plat::widgetCursor(*f.control), 70);
    int shape = 0;
    YYCursorInfo(shape, 3, 48);
    EXPECT_EQ(shape, 70);
    WCursorShape(12, 2);  // a global cursor that keeps the own ones
    EXPECT_EQ(plat::widgetCursor(*f.control), 70);
    WCursorShape(0);
    EXPECT_EQ(f.record.cursorShape, -1);
    EXPECT_EQ(plat::widgetCursor(*f.control), -1);
    CurrentDrawable = drawable;
    field(14).record.drawable = 0;
    plat::postMouse(*field(14).control, plat::MouseAction::Click, 2, 2);
    plat::processPendingEvents();
    EXPECT_EQ(eventsOf(FieldEventKind::MouseDown).size(), 1u);  // not a drawing field
}

TEST_F(DialogView, ListAndComboChoicesReachTheModel) {
    Field& list = field(33);
    list.options = {"one", "two", "three"};
    mirrorField(*d, list);
    plat::postKey(*list.control, Down);
    plat::processPendingEvents();
    EXPECT_GE(list.current, 1);
    const int now = list.current;
    plat::postKey(*list.control, Down);
    plat::processPendingEvents();
    EXPECT_EQ(list.current, now + 1);
    EXPECT_EQ(eventsOf(FieldEventKind::SelectionChanged).back().value, now + 1);
    // Several choices: Shift+Up takes the item above as well.
    plat::postKey(*list.control, Up, ShiftModifier);
    plat::processPendingEvents();
    std::vector<int> expected(3, 0);
    expected[static_cast<std::size_t>(now - 1)] = expected[static_cast<std::size_t>(now)] = 1;
    EXPECT_EQ(list.chosen, expected);
    // A tree entry the user opens stays open in the model.
    Field& tree = field(43);
    tree.treeItems = {{"Piles", 1, false}, {"Pile 1", 2, false}, {"Soil", 1, false}};
    tree.current = 1;
    mirrorField(*d, tree);
    focus(43);
    plat::postKey(*tree.control, Right);
    plat::processPendingEvents();
    EXPECT_TRUE(tree.treeItems[0].expanded);
    plat::postKey(*tree.control, Down);
    plat::processPendingEvents();
    EXPECT_EQ(tree.current, 2);
}

}  // namespace
