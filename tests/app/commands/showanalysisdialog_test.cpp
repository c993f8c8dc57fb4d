// The input navigation tree (dialog 109): its items from menu 30002 and the dialog each leaf
// opens, fills and gives its input step.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/commands/showanalysisdialog.h"
#include "app/shellhooks.h"
#include "app/tovekguipara.h"
#include "model/inputpara.h"
#include "platform/dialogs/dialoghost.h"
#include "platform/windows/eventloop.h"
#include "platform/windows/userinput.h"
#include "tests/app/commands/inputshell.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/fields/tabfield.h"
#include "toolkit/dialogs/fields/treeviewfield.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

constexpr int Enabled = 1, Hidden = 3;

class NavigationTree : public InputShell {
protected:
    void SetUp() override {
        InputShell::SetUp();
        ASSERT_TRUE(showDialog(109));
    }
    // The user activates the item: the tree's current item, then the dialog's default button.
    static void activate(int item) {
        WDialogSelect(109);
        ASSERT_EQ(YYTreeviewSelect(1033, item), 0) << item;
        press(109, 1);
    }
    static Field& fieldOf(int dialog, int id) { return *findDialogById(dialog)->field(id); }
    static int state(int dialog, int id) { return fieldOf(dialog, id).record.state; }
    // The position of the button turned on in the radio group that starts at `first`.
    static int radioOn(int dialog, int first) {
        WDialogSelect(dialog);
        int position = 0;
        WDialogGetRadioButton(first, &position);
        return position;
    }
    static double number(int dialog, int id) {
        WDialogSelect(dialog);
        double v = 0;
        WDialogGetDouble(id, v);
        return v;
    }
};

TEST_F(NavigationTree, EveryBranchStartsExpandedWithProjectTitleCurrent) {
    WDialogSelect(109);
    for (int branch : {40024, 40025, 40028, 40031}) {
        int s = 0;
        EXPECT_EQ(YYTreeviewGetState(1033, branch, s), 0);
        EXPECT_EQ(s, 2) << branch;
    }
    int item = 0;
    std::string text;
    EXPECT_EQ(YYTreeviewGetSelected(1033, item, text), 0);
    EXPECT_EQ(item, 40022);
    EXPECT_EQ(text, "Project Title");
}

TEST_F(NavigationTree, EachLeafOpensItsDialogWithItsCode) {
    int summaries = 0;
    // The summary's filler loads its dialog hidden; the tree shows it.
    shellHooks().SHOWSOILLAYERINPUTSUMMARY = [&] {
        ++summaries;
        WDialogLoad(108);
    };
    struct Leaf {
        int item, code, dialog;
    } leaves[] = {
        {40022, 11, 101}, {40023, 12, 104}, {1122, 21, 124}, {1048, 22, 133},  {40027, 24, 135}, {40019, 31, 120},
        {40021, 62, 108}, {40032, 41, 110}, {40033, 42, 110}, {40034, 43, 110}, {40035, 44, 110},
    };
    for (const Leaf& l : leaves) {
        INPUTSTEP = 72;
        activate(l.item);
        EXPECT_EQ(INPUTSTEP, l.code) << l.item;
        EXPECT_TRUE(shown(l.dialog)) << l.item;
        WDialogSelect(l.dialog);
        WDialogHide();
    }
    EXPECT_EQ(summaries, 1);
}

TEST_F(NavigationTree, TheDialogsAreFilledFromTheModel) {
    PROJECTTITLE = "Wharf extension";
    activate(40022);
    WDialogSelect(101);
    std::string title;
    YYDialogGetString(1153, title);
    EXPECT_EQ(title, "Wharf extension");

    // The pile dialog shows the current pile as it is: its close stores what it shows.
    PILELG(1) = 18.5;
    PL = 30.0;
    activate(1048);
    EXPECT_DOUBLE_EQ(number(133, 1048), 18.5);
    EXPECT_DOUBLE_EQ(number(133, 1049), PILETOPRL);
    close(133);
    EXPECT_DOUBLE_EQ(PILELG(1), 18.5);

    // The soil layer dialog on its first page; the loads dialog on the leaf's page.
    activate(40019);
    WDialogSelect(120);
    EXPECT_EQ(fieldOf(120, 1001).current, 1);
    const struct {
        int item, page;
    } pages[] = {{40032, 126}, {40033, 125}, {40034, 112}, {40035, 123}};
    for (const auto& p : pages) {
        activate(p.item);
        EXPECT_EQ(fieldOf(110, 1110).current, 1 + static_cast<int>(&p - pages)) << p.page;
    }
}

TEST_F(NavigationTree, TheOptionPagesFollowTheirStoredOption) {
    // The connection's single head condition: the spring and its label only when partially
    // restrained.
    struct Head {
        int option, radio, springState;
    } heads[] = {{0, 1, Hidden}, {1, 2, Hidden}, {2, 3, Enabled}};
    for (const Head& h : heads) {
        BOUNDARYOPTION = h.option;
        PILEHEADSPRING = 250.0;
        activate(40027);
        EXPECT_EQ(radioOn(135, 1142), h.radio) << h.option;
        EXPECT_EQ(state(135, 1054), h.springState) << h.option;
        EXPECT_EQ(state(135, 1050), h.springState) << h.option;
        if (h.option == 2) {
            EXPECT_DOUBLE_EQ(number(135, 1050), 250.0);
        }
        close(135);
    }
    // Static or cyclic loading.
    DEFAULTCYCLELOADING = 1;
    activate(40033);
    EXPECT_EQ(radioOn(125, 1013), 1);
    EXPECT_EQ(state(125, 1036), Enabled);
    EXPECT_EQ(state(125, 1002), Hidden);
    EXPECT_EQ(state(125, 1035), Hidden);
    DEFAULTCYCLELOADING = 0;
    CYCLELOADNUMBER = 7;
    activate(40033);
    EXPECT_EQ(radioOn(125, 1013), 2);
    for (int id : {1013, 1036, 1002, 1035}) EXPECT_EQ(state(125, id), Enabled) << id;
    WDialogSelect(125);
    int cycles = 0;
    WDialogGetInteger(1035, cycles);
    EXPECT_EQ(cycles, 7);
    // Distributed loads and group effects, each whatever the other holds.
    struct Option {
        int leaf, page, noneRadio, define;
        int* value;
        int other;
    } options[] = {
        {40034, 112, 1119, 1112, &DEFAULTDISTRIBUTEDLOAD, 0},
        {40035, 123, 1113, 1111, &DEFAULTGROUPEFFECTS, 1},
    };
    for (const Option& o : options) {
        DEFAULTDISTRIBUTEDLOAD = DEFAULTGROUPEFFECTS = o.other;
        *o.value = 1;
        activate(o.leaf);
        EXPECT_EQ(radioOn(o.page, o.noneRadio), 1) << o.page;
        EXPECT_EQ(state(o.page, o.define), Hidden) << o.page;
        DEFAULTDISTRIBUTEDLOAD = DEFAULTGROUPEFFECTS = 1 - o.other;
        *o.value = 0;
        activate(o.leaf);
        EXPECT_EQ(radioOn(o.page, o.noneRadio), 2) << o.page;
        EXPECT_EQ(state(o.page, o.define), Enabled) << o.page;
    }
}

TEST_F(NavigationTree, ABranchOrNoCurrentItemOpensNothing) {
    const auto shownDialogs = [] {
        std::vector<int> ids;
        for (int slot = 1; slot <= dialogCount(); ++slot)
            if (const Dialog* d = dialogAtSlot(slot); d && d->record.shown) ids.push_back(d->record.dialogId);
        return ids;
    };
    const std::vector<int> before = shownDialogs();
    for (int branch : {40024, 40025, 40028, 40031}) {
        INPUTSTEP = 72;
        activate(branch);
        EXPECT_EQ(INPUTSTEP, 72) << branch;
        EXPECT_EQ(shownDialogs(), before) << branch;
    }
    WDialogSelect(109);
    for (int branch : {40024, 40025, 40028, 40031}) ASSERT_EQ(YYTreeviewDelete(1033, branch), 0);
    press(109, 1);
    EXPECT_EQ(INPUTSTEP, 72);
    EXPECT_EQ(shownDialogs(), before);
    // Closing the tree only hides it.
    close(109);
    EXPECT_FALSE(shown(109));
    EXPECT_EQ(INPUTSTEP, 72);
}

// The close box of the tree activates its current item too, as every button of the tree does:
// the item's dialog opens with its code; the close then hides the tree, which the code's action
// (the title dialog's) does not concern.
TEST_F(NavigationTree, ClosingTheTreeActivatesTheCurrentItemFirst) {
    WDialogSelect(109);
    ASSERT_EQ(YYTreeviewSelect(1033, 40022), 0);  // "Project Title"
    INPUTSTEP = 72;
    close(109);
    EXPECT_FALSE(shown(109));
    EXPECT_TRUE(shown(101));
    EXPECT_EQ(INPUTSTEP, 11);
}

TEST_F(NavigationTree, ADoubleClickOnALeafArrivesAsItsDefaultButton) {
    Field& tree = fieldOf(109, 1033);
    plat::processPendingEvents();
    const plat::Rect r = tree.control->itemRect(2);  // "Analysis Settings"
    ASSERT_GT(r.height, 0);
    plat::postMouse(*tree.control, plat::MouseAction::DoubleClick, r.x + r.width / 2, r.y + r.height / 2);
    // The selection change comes first, as a field change; the button follows.
    SlotRecord m;
    for (int k = 0; k < 5 && m.type != PushButton; ++k) {
        plat::processPendingEvents();
        m = MessageSlot.ready ? static_cast<SlotRecord>(MessageSlot) : SlotRecord{};
        MessageSlot.ready = false;
    }
    ASSERT_EQ(m.type, PushButton);
    EXPECT_EQ(m.window, 109);
    EXPECT_EQ(m.value1, 1);
    MessageRecordType record;
    record.win = m.window;
    record.value1 = m.value1;
    shellHooks().pushButton(record);
    EXPECT_EQ(INPUTSTEP, 12);
    EXPECT_TRUE(shown(104));
}

}  // namespace
