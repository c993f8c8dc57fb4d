// Tab pages on the screen: the soil-layer dialog's "Basic" and "Advanced" pages inside its tab
// field, switched by a click, protected from the public hide and unload, gone with their dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWheelEvent>

#include <string>

#include "platform/dialogs/dialoghost.h"
#include "platform/qt/qtwidget.h"
#include "platform/windows/frame.h"
#include "platform/windows/userinput.h"
#include "tests/toolkit_dialogs/dialogfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/tabfield.h"
#include "toolkit/dialogs/fields/treeviewfield.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/table/yybeep.h"
#include "toolkit/dialogs/view/dialogevents.h"
#include "toolkit/dialogs/view/drawingfield.h"
#include "toolkit/dialogs/view/yydialogattachpages.h"

namespace {

class TabPageView : public DialogsInMainWindow {
protected:
    void SetUp() override {
        DialogsInMainWindow::SetUp();
        WMessageEnable(TabChanged, 1);
        beepRecord() = {};
        WDialogLoad(200);
        ASSERT_EQ(WInfoError(1), 0);
        WDialogShow();
        plat::processPendingEvents();
        holder = findDialogById(200);
        basic = findDialogById(121);
        advanced = findDialogById(122);
        ASSERT_TRUE(holder && basic && advanced);
    }
    Field& tab() { return *holder->field(1010); }
    void clickTab(int index) {
        const plat::Rect r = tab().control->itemRect(index);
        plat::postMouse(*tab().control, plat::MouseAction::Click, r.x + r.width / 2, r.y + r.height / 2);
        plat::processPendingEvents();
    }
    // The page shows inside the dialog, at the corner of the tab's display area.
    void expectOnTab(const Dialog* page) {
        const plat::Rect area = tabDisplayArea(tab());
        EXPECT_TRUE(page->host->isVisible()) << page->record.dialogId;
        EXPECT_TRUE(holder->host->contains(*page->host));
        EXPECT_EQ(page->host->geometry().x, area.x);
        EXPECT_EQ(page->host->geometry().y, area.y);
    }
    Dialog* holder = nullptr;
    Dialog* basic = nullptr;
    Dialog* advanced = nullptr;
};

TEST_F(TabPageView, FirstPageShowsInsideTheTabAndAClickShowsTheOther) {
    expectOnTab(basic);
    EXPECT_FALSE(advanced->host->isVisible());
    EXPECT_TRUE(holder->host->contains(*advanced->host));
    MessageSlot = {};
    clickTab(1);
    EXPECT_EQ(tab().current, 2);
    expectOnTab(advanced);
    EXPECT_FALSE(basic->host->isVisible());
    ASSERT_TRUE(MessageSlot.ready);
    EXPECT_EQ(MessageSlot.type, TabChanged);
    EXPECT_EQ(MessageSlot.value1, 121);
    EXPECT_EQ(MessageSlot.value2, 122);
}

// The page shown lies directly over its tab field: above it and the fields before it, under the
// fields after it.
TEST_F(TabPageView, TheShownPageLiesDirectlyAboveItsTabField) {
    const auto level = [this](const plat::Widget& w) {
        int k = 0;
        for (QObject* o : plat::qtWidget(*holder->host)->children()) {
            if (o == plat::qtWidget(w)) return k;
            if (auto* x = qobject_cast<QWidget*>(o); x && !x->isWindow() && !x->isHidden()) ++k;
        }
        return -1;
    };
    for (const Dialog* page : {basic, advanced}) {
        if (page == advanced) clickTab(1);
        SCOPED_TRACE(page->record.dialogId);
        ASSERT_TRUE(page->host->isVisible());
        EXPECT_EQ(level(*page->host), level(*tab().control) + 1);
        EXPECT_LT(level(*holder->field(1001)->control), level(*page->host));
        EXPECT_GT(level(*holder->field(1)->control), level(*page->host));
        EXPECT_GT(level(*holder->field(2)->control), level(*page->host));
    }
    // Shown again, the dialog attaches its pages in the same order.
    WDialogSelect(200);
    WDialogHide();
    WDialogShow();
    plat::processPendingEvents();
    EXPECT_EQ(level(*advanced->host), level(*tab().control) + 1);
    EXPECT_GT(level(*holder->field(1)->control), level(*advanced->host));
}

TEST_F(TabPageView, ASecondShowLeavesThePagesWhereTheyAre) {
    clickTab(1);
    const plat::Rect before = advanced->host->geometry();
    WDialogSelect(200);
    WDialogHide();
    WDialogShow();
    plat::processPendingEvents();
    EXPECT_EQ(advanced->host->geometry(), before);
    expectOnTab(advanced);
    EXPECT_FALSE(basic->host->isVisible());
}

// A show puts a page back at the corner of the tab's display area, keeping a size given to it.
TEST_F(TabPageView, AShowMovesAPageToTheTabWithoutResizingIt) {
    const plat::Rect area = basic->host->geometry();
    WDialogSelect(200);
    WDialogHide();
    WDialogSelect(121);
    WDialogSizePos(area.width / 2, area.height / 2, 0, 0, 1);
    ASSERT_EQ(WInfoError(1), 0);
    WDialogSelect(200);
    WDialogShow();
    plat::processPendingEvents();
    EXPECT_EQ(basic->host->geometry(), (plat::Rect{area.x, area.y, area.width / 2, area.height / 2}));
    EXPECT_TRUE(basic->host->isVisible());
}

// A page chosen by its tab comes to the corner of the display area at the size given to it.
TEST_F(TabPageView, ATabChangeShowsThePageWithoutResizingIt) {
    const plat::Rect area = advanced->host->geometry();
    WDialogSelect(122);
    WDialogSizePos(area.width / 2, area.height / 2, 0, 0, 1);
    ASSERT_EQ(WInfoError(1), 0);
    clickTab(1);
    expectOnTab(advanced);
    EXPECT_EQ(advanced->host->geometry().width, area.width / 2);
    EXPECT_EQ(advanced->host->geometry().height, area.height / 2);
}

// A tab changed while the dialog was hidden, or a tab field hidden, leaves no page of another tab
// shown over the selected one.
TEST_F(TabPageView, AShowHidesThePagesOfTheOtherTabs) {
    WDialogSelect(200);
    WDialogHide();
    WDialogSetTab(1010, 122);
    EXPECT_EQ(WInfoError(1), 0);
    WDialogShow();
    plat::processPendingEvents();
    expectOnTab(advanced);
    EXPECT_FALSE(basic->host->isVisible());
    WDialogHide();
    WDialogFieldState(1010, 3);
    WDialogShow();
    plat::processPendingEvents();
    EXPECT_FALSE(basic->host->isVisible());
    EXPECT_FALSE(advanced->host->isVisible());
}

TEST_F(TabPageView, APageIsNotHiddenOrUnloadedOnItsOwn) {
    WDialogSelect(121);
    WDialogHide();
    EXPECT_EQ(WInfoError(1), 1069);
    WDialogUnload();
    EXPECT_EQ(WInfoError(1), 1069);
    EXPECT_EQ(findDialogById(121), basic);
    EXPECT_TRUE(basic->host->isVisible());
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, 1);  // modal only for a dialog of its own
    EXPECT_EQ(WInfoError(1), 1014);
}

// The window layer hides a page for the dialog that holds it (current), for no other.
TEST_F(TabPageView, OnlyTheDialogHoldingAPageHidesItThroughTheWindowLayer) {
    int error = 0;
    WDialogSelect(122);
    YYDialogHide(slotOf(basic), error);
    EXPECT_EQ(error, 1069);
    EXPECT_TRUE(basic->host->isVisible());
    WDialogSelect(200);
    YYDialogHide(slotOf(basic), error);
    EXPECT_EQ(error, 0);
    EXPECT_FALSE(basic->host->isVisible());
    EXPECT_FALSE(basic->record.shown);
}

// A page is shown only while the window that holds its dialog is: the window two levels above it.
TEST_F(TabPageView, APageIsNotShownWhileTheWindowHoldingItsDialogIsHidden) {
    WindowTable.frame(0)->show(plat::ShowState::Hidden, false);
    WDialogSelect(122);
    WDialogShow();
    EXPECT_EQ(WInfoError(1), 1016);
    EXPECT_FALSE(advanced->record.shown);
    WindowTable.frame(0)->show(plat::ShowState::Normal, false);
}

TEST_F(TabPageView, UnloadTakesThePagesUnlessTheyAreKept) {
    WDialogSelect(200);
    WDialogUnload();
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(dialogCount(), 0);
    WDialogLoad(200);
    WDialogShow();
    WDialogUnload(1);
    EXPECT_EQ(dialogCount(), 2);
    ASSERT_NE(findDialogById(121), nullptr);
    EXPECT_FALSE(findDialogById(121)->host->isVisible());
    EXPECT_EQ(findDialogById(121)->parent, nullptr);
}

TEST_F(TabPageView, TitlesGoToTheCaptionOrToThePagesTab) {
    WDialogSelect(200);
    WDialogTitle("Layer 3   ", 0);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(holder->record.caption, "Layer 3");
    // An icon the resources lack is refused; the title given with it is still set.
    WDialogTitle("Layer 4", 9999);
    EXPECT_EQ(WInfoError(1), 1015);
    EXPECT_EQ(holder->record.caption, "Layer 4");
    // A page without a caption: its tab's label.
    WDialogSelect(122);
    WDialogTitle("Cyclic ");
    EXPECT_EQ(tab().tabItems[1].text, "Cyclic");
    EXPECT_TRUE(advanced->record.caption.empty());
}

// Return in an edit of a page presses the default button of the dialog that holds the page, as
// it does in a number field there.
TEST_F(TabPageView, ReturnInAPagesEditPressesTheHoldersDefaultButton) {
    clickTab(1);
    for (Field* f : {advanced->field(1064), basic->field(1022)}) {
        if (f == basic->field(1022)) clickTab(0);
        f->control->focusInput();
        plat::processPendingEvents();
        MessageSlot = {};
        plat::postKey(*f->control, plat::key::Return);
        plat::processPendingEvents();
        ASSERT_TRUE(MessageSlot.ready) << f->id;
        EXPECT_EQ(MessageSlot.type, PushButton);
        EXPECT_EQ(MessageSlot.value1, 1);
        EXPECT_EQ(MessageSlot.window, 200);
    }
}

// A page made from a pop-up template is, once attached, a child of the dialog that holds it:
// a page to the information query, shown only as a page, and Return in it goes to the holder.
TEST_F(TabPageView, APageMadeFromAPopUpTemplateIsAChildOfItsDialog) {
    WDialogLoad(240);
    WDialogShow();
    plat::processPendingEvents();
    Dialog* options = findDialogById(240);
    Dialog* general = findDialogById(241);
    ASSERT_TRUE(options && general);
    EXPECT_TRUE(options->host->contains(*general->host));
    WDialogSelect(241);
    ASSERT_EQ(WInfoDialog(10), 3);  // as a top-level dialog the modal show below would wait
    // Its caption is gone: a title given to it labels its tab, and it takes no caption or icon.
    const std::string caption = general->record.caption;
    const int icon = general->record.bigIcon;
    WDialogTitle("Network", 0);
    EXPECT_EQ(options->field(1010)->tabItems.at(0).text, "Network");
    EXPECT_EQ(general->record.caption, caption);
    EXPECT_EQ(general->record.bigIcon, icon);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, 1);
    EXPECT_EQ(WInfoError(1), 1014);
    Field& edit = *general->field(10);
    edit.control->focusInput();
    plat::processPendingEvents();
    MessageSlot = {};
    plat::postKey(*edit.control, plat::key::Return);
    plat::processPendingEvents();
    ASSERT_TRUE(MessageSlot.ready);
    EXPECT_EQ(MessageSlot.type, PushButton);
    EXPECT_EQ(MessageSlot.window, 240);
}

TEST_F(TabPageView, AnInvalidNumberBlocksTheTabChange) {
    Field& thickness = *basic->field(1022);
    thickness.control->focusInput();
    plat::processPendingEvents();
    plat::postKey(*thickness.control, 'A', plat::key::ControlModifier);
    plat::postKey(*thickness.control, '0', 0, "0");  // below the range's 0.001
    plat::processPendingEvents();
    ASSERT_EQ(thickness.text, "0");
    clickTab(1);
    EXPECT_EQ(tab().current, 1);
    expectOnTab(basic);
    EXPECT_FALSE(advanced->host->isVisible());
    EXPECT_GE(beepRecord().count, 1);
    EXPECT_TRUE(thickness.control->hasFocus());
}

// The wheel over the tabs changes the tab without taking the focus from the field: the field is
// checked all the same, and an invalid number keeps its page.
TEST_F(TabPageView, AnInvalidNumberBlocksATabChangeThatLeavesItTheFocus) {
    Field& thickness = *basic->field(1022);
    thickness.control->focusInput();
    plat::processPendingEvents();
    plat::postKey(*thickness.control, 'A', plat::key::ControlModifier);
    plat::postKey(*thickness.control, '0', 0, "0");  // below the range's 0.001
    plat::processPendingEvents();
    beepRecord() = {};
    MessageSlot = {};
    // The wheel goes to the tabs under the pointer, as the window system sends it.
    const auto wheelOverTabs = [&] {
        const plat::Rect r = tab().control->itemRect(0);
        const QPoint at(r.x + r.width / 2, r.y + r.height / 2);
        QWidget* box = plat::qtWidget(*tab().control);
        QWidget* tabs = box->childAt(at);
        ASSERT_TRUE(tabs);
        const QPointF local = tabs->mapFrom(box, QPointF(at));
        QWheelEvent wheel(local, tabs->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(tabs, &wheel);
        plat::processPendingEvents();
    };
    wheelOverTabs();
    EXPECT_EQ(tab().current, 1);
    expectOnTab(basic);
    EXPECT_FALSE(advanced->host->isVisible());
    EXPECT_GE(beepRecord().count, 1);
    EXPECT_TRUE(thickness.control->hasFocus());
    EXPECT_NE(MessageSlot.type, TabChanged);
    // Nor does a right click that chooses the tab under the pointer (option bit 8).
    tab().record.optionBits = 8;
    const plat::Rect second = tab().control->itemRect(1);
    plat::postContextMenu(*tab().control, second.x + second.width / 2, second.y + second.height / 2);
    plat::processPendingEvents();
    EXPECT_EQ(tab().current, 1);
    EXPECT_FALSE(advanced->host->isVisible());
    EXPECT_TRUE(thickness.control->hasFocus());
    // A valid number goes along: the tab changes and the number is the field's value.
    plat::postKey(*thickness.control, 'A', plat::key::ControlModifier);
    plat::postKey(*thickness.control, '2', 0, "2");
    plat::processPendingEvents();
    wheelOverTabs();
    EXPECT_EQ(tab().current, 2);
    expectOnTab(advanced);
    EXPECT_EQ(thickness.record.value, 2);
}

// From the keyboard a tab field names the page of its selected tab; without a tab it has no
// page to name and says nothing.
TEST_F(TabPageView, TheKeyboardsContextMenuNamesTheSelectedPage) {
    WMessageEnable(ContextRequest, 1);
    clickTab(0);  // the keys reach the tabs
    MessageSlot = {};
    plat::postContextMenu(*tab().control, 0, 0, true);
    plat::processPendingEvents();
    ASSERT_TRUE(MessageSlot.ready);
    EXPECT_EQ(MessageSlot.type, ContextRequest);
    EXPECT_EQ(MessageSlot.value1, 121);
    EXPECT_EQ(MessageSlot.value3, 13);
    tab().tabItems.clear();
    tab().current = 0;
    MessageSlot = {};
    plat::postContextMenu(*tab().control, 0, 0, true);
    plat::processPendingEvents();
    EXPECT_FALSE(MessageSlot.ready);
}

TEST_F(TabPageView, AChangeFromElsewhereFocusesThePagesFirstFieldAndAClickLeavesTheTabFocused) {
    clickTab(1);
    EXPECT_TRUE(tab().control->hasFocus());
    holder->field(1001)->control->focusInput();
    plat::processPendingEvents();
    plat::Event change;
    change.kind = plat::EventKind::SelectionChanged;
    change.x = 0;
    handleControlEvent(*holder, tab(), change);
    plat::processPendingEvents();
    expectOnTab(basic);
    EXPECT_TRUE(basic->field(1102)->control->hasFocus());
}

// A tab field tells nothing when it takes the focus: the field the user was in stays the current
// one, and a field focused next is reported as left from it.
TEST_F(TabPageView, ATabFieldTakingTheFocusLeavesTheFieldPair) {
    WMessageEnable(FieldChanged, 1);
    holder->field(1001)->control->focusInput();
    plat::processPendingEvents();
    MessageSlot = {};
    tab().control->focusInput();
    plat::processPendingEvents();
    ASSERT_TRUE(tab().control->hasFocus());
    EXPECT_FALSE(MessageSlot.ready && MessageSlot.type == FieldChanged) << MessageSlot.value2;
    EXPECT_EQ(holder->record.currentField, 1001);
    basic->field(1102)->control->focusInput();
    plat::processPendingEvents();
    ASSERT_TRUE(MessageSlot.ready);
    EXPECT_EQ(MessageSlot.type, FieldChanged);
    EXPECT_EQ(MessageSlot.value2, 1102);
    EXPECT_EQ(MessageSlot.value3, 0);
}

// The wheel over a drawing field on a page reaches the program only when the page passes it on
// (its wheel flag) or holds the focus itself.
TEST_F(TabPageView, TheWheelOverAPagesDrawingFieldFollowsThePagesWheelFlag) {
    clickTab(1);
    YYDialogDrawingField(slotOf(advanced), 1098);
    Field& sample = *advanced->field(1098);
    const auto wheel = [&](plat::MouseAction a) {
        plat::processPendingEvents();
        MessageSlot = {};
        plat::postMouse(*sample.control, a, 5, 5);
        plat::processPendingEvents();
        return MessageSlot.ready && MessageSlot.type == MouseButtonDown ? MessageSlot.value1 : 0;
    };
    ASSERT_TRUE(tab().control->hasFocus());
    EXPECT_EQ(wheel(plat::MouseAction::WheelForward), 0);
    advanced->record.wheel = 1;
    EXPECT_EQ(wheel(plat::MouseAction::WheelForward), 4);
    EXPECT_EQ(MessageSlot.window, 122);
    advanced->record.wheel = 0;
    advanced->field(1064)->control->focusInput();
    plat::processPendingEvents();
    EXPECT_EQ(wheel(plat::MouseAction::WheelBack), 5);
}

// A tick in a tree's check box is a field change of its own: the tree both fields, VALUE3 5,
// the item's value, and the dialog's field pair left alone.
TEST_F(TabPageView, ATreeCheckBoxTickedGivesCodeFiveWithTheItemsValue) {
    clickTab(1);
    WMessageEnable(FieldChanged, 1);
    WDialogSelect(122);
    ASSERT_EQ(YYTreeviewSetCheck(1033, 33, 0), 0);
    Field& tree = *advanced->field(1033);
    const int current = advanced->record.currentField, previous = advanced->record.previousField;
    int entry = 0;
    while (tree.treeItems[static_cast<std::size_t>(entry)].value != 33) ++entry;
    MessageSlot = {};
    plat::Event tick;
    tick.kind = plat::EventKind::ItemChecked;
    tick.x = entry;
    tick.y = 1;
    handleControlEvent(*advanced, tree, tick);
    ASSERT_TRUE(MessageSlot.ready);
    EXPECT_EQ(MessageSlot.type, FieldChanged);
    EXPECT_EQ(MessageSlot.value1, 1033);
    EXPECT_EQ(MessageSlot.value2, 1033);
    EXPECT_EQ(MessageSlot.value3, 5);
    EXPECT_EQ(MessageSlot.value4, 33);
    EXPECT_EQ(MessageSlot.x, -1);
    EXPECT_EQ(MessageSlot.y, -1);
    EXPECT_EQ(advanced->record.currentField, current);
    EXPECT_EQ(advanced->record.previousField, previous);
    int checked = 0;
    YYTreeviewGetCheck(1033, 33, checked);
    EXPECT_EQ(checked, 1);
    MessageSlot = {};
    WMessageEnable(FieldChanged, 0);
    tick.y = 0;
    handleControlEvent(*advanced, tree, tick);
    EXPECT_FALSE(MessageSlot.ready);
    YYTreeviewGetCheck(1033, 33, checked);
    EXPECT_EQ(checked, 0);
}

}  // namespace

// A resized dialog moves and widens its tab field: both pages lie over its display area again, the
// hidden one too, and a page that stretches lays its fields out.
TEST_F(DialogsInMainWindow, PagesFollowTheirTabFieldWhenTheDialogIsResized) {
    WDialogLoad(230);
    WDialogShow();
    plat::processPendingEvents();
    Dialog& holder = *findDialogById(230);
    Field& tab = fieldOf(230, 1010);
    Dialog* pages[] = {findDialogById(231), findDialogById(232)};
    ASSERT_TRUE(pages[0] && pages[1]);
    const plat::Rect tabBefore = tab.geometry;
    const int listBefore = fieldOf(232, 11).geometry.width;

    WDialogSelect(230);
    WDialogSizePos(260, 190);
    plat::processPendingEvents();
    ASSERT_GT(holder.height, 0);
    EXPECT_GT(tab.geometry.y, tabBefore.y) << "moved down";
    EXPECT_GT(tab.geometry.width, tabBefore.width) << "widened";
    const plat::Rect area = tabDisplayArea(tab);
    for (Dialog* page : pages) {
        EXPECT_EQ(page->host->geometry(), area) << page->record.dialogId;
        EXPECT_EQ(page->width, area.width) << page->record.dialogId;
    }
    EXPECT_TRUE(pages[0]->host->isVisible());
    EXPECT_FALSE(pages[1]->host->isVisible());
    EXPECT_EQ(fieldOf(232, 11).geometry.width - listBefore, tab.geometry.width - tabBefore.width);
}

TEST_F(DialogsInMainWindow, PagesWithinPagesAttachAndGoWithTheirDialog) {
    WDialogLoad(220);
    WDialogShow();
    plat::processPendingEvents();
    Dialog* outer = findDialogById(220);
    Dialog* middle = findDialogById(221);
    Dialog* inner = findDialogById(222);
    ASSERT_TRUE(outer && middle && inner);
    EXPECT_TRUE(inner->host->isVisible());
    EXPECT_TRUE(middle->host->contains(*inner->host));
    EXPECT_TRUE(outer->host->contains(*middle->host));
    const plat::Rect area = tabDisplayArea(*middle->field(1011));
    EXPECT_EQ(inner->host->geometry().x, area.x);
    EXPECT_EQ(inner->host->geometry().y, area.y);
    WDialogSelect(220);
    WDialogUnload();
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(dialogCount(), 0);
}
