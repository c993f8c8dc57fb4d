// Window menus, item states and texts, floating menus, accelerators and the prompts of the menu
// loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/windows/userinput.h"
#include "resources/resources.h"
#include "tests/toolkit_core/toolkitfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/bars/statusbar.h"
#include "toolkit/core/bars/wmenu.h"
#include "toolkit/core/bars/wmenufloating.h"
#include "toolkit/core/bars/wmenusetstate.h"
#include "toolkit/core/bars/wmenutoolbar.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowsplit.h"

namespace {

struct ItemState {
    bool found = false, enabled = false, checked = false;
    std::string text;
};

ItemState itemOf(plat::PopupMenu* menu, int id) {
    ItemState s;
    plat::PopupMenu* holder = nullptr;
    const int at = YYMenuFindItem(menu, id, holder);
    if (at < 0) return s;
    return {true, holder->isEnabled(at), holder->isChecked(at), holder->text(at)};
}

std::vector<std::string> barTitles(int t) {
    const auto& bar = BarTable.menus(t).bar;
    return bar ? bar->titles() : std::vector<std::string>{};
}

// The position of a button of window n's toolbar in its slot, -1 when it has none.
int buttonIndex(int n, int slot, int id) {
    plat::ToolBar* bar = toolbarOf(n, slot);
    for (int k = 0; bar && k < bar->buttonCount(); ++k)
        if (bar->buttonId(k) == id) return k;
    return -1;
}

const std::vector<std::string> kMainTitles = {"&File",  "&Project",        "&Define",    "&View",        "&Analyze",
                                              "&Deformations 3D", "&Forces 3D", "&Result Graph", "&Help"};

class Menus : public Toolkit {};

TEST_F(Menus, TheMainMenuGivesItsPopupsTheirIdsSoOneCallGreysTheFileTitle) {
    openMain();
    const plat::Rect before = clientOf(0);
    WMenu(30001);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(barTitles(0), kMainTitles);
    // The bar takes its room above the client.
    const int bar = WindowTable.frame(0)->menuBarHeight();
    EXPECT_GT(bar, 10);
    EXPECT_EQ(clientOf(0).y, before.y + bar);
    EXPECT_EQ(clientOf(0).height, before.height - bar);

    plat::PopupMenu* holder = nullptr;
    EXPECT_EQ(YYMenuFindItem(menuOf(0), 40020, holder), 6);  // File > Recent Files
    EXPECT_EQ(holder, menuOf(0)->submenu(0));
    EXPECT_EQ(YYMenuFindItem(menuOf(0), 40002, holder), 0);
    EXPECT_EQ(holder, menuOf(0));

    WMenuSetState(40002, 1, 0);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_FALSE(BarTable.menus(0).bar->titlesEnabled()[0]);
    EXPECT_TRUE(BarTable.menus(0).bar->titlesEnabled()[1]);
    EXPECT_FALSE(plat::postMenuChoice(*WindowTable.frame(0), 40041));  // New lies in the greyed File menu
    EXPECT_TRUE(plat::postMenuChoice(*WindowTable.frame(0), 40026));
    settle();
}

TEST_F(Menus, AChosenItemIsACommandOfTheWindow) {
    openMain();
    WMenu(30001);
    settle();
    ASSERT_TRUE(plat::postMenuChoice(*WindowTable.frame(0), 40039));
    const std::vector<Message> m = messagesUntilMarker();
    ASSERT_EQ(m.size(), 1u) << describe(m);
    EXPECT_EQ(m[0].type, MenuSelect);
    EXPECT_EQ(m[0].record.win, 0);
    EXPECT_EQ(m[0].record.value1, 40039);
    EXPECT_EQ(m[0].record.value2, -1);
}

TEST_F(Menus, WrongWindowsAndMissingMenusChangeNothing) {
    openMain();
    WMenu(30001);
    for (int n : {51, -1, 7}) {
        WMenu(30002, n);
        EXPECT_EQ(WInfoError(1), 1003) << n;
    }
    WMenu(4242);
    EXPECT_EQ(WInfoError(1), 1002);
    EXPECT_EQ(barTitles(0), kMainTitles);
    EXPECT_EQ(WindowTable.menuId(0), 30001);
    // The menu window outside the windows in use is refused and stays; -1 leaves either part.
    int error = 0;
    YYMenuWindowSelect(3, 1, error);
    EXPECT_EQ(error, 1003);
    EXPECT_EQ(WindowTable.menuWindow, 0);
    EXPECT_TRUE(FloatingMenu.prepared);
    YYMenuWindowSelect(-1, 0, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(WindowTable.menuWindow, 0);
    EXPECT_FALSE(FloatingMenu.prepared);
    // A window inside its parent that is no pane of a split window has no menu bar of its own.
    int inside = 0;
    WindowOpenChild(inside, {.flags = 7 | FlagInsideParent});
    WMenu(30002, inside);
    EXPECT_EQ(WInfoError(1), 1003);
    EXPECT_EQ(barTitles(0), kMainTitles);
}

TEST_F(Menus, SetStateActsOnItemsAndOnButtonsOfTheSameId) {
    openMain();
    WMenu(30001);
    WMenuToolbar(30101);
    EXPECT_EQ(WInfoError(1), 0);
    const int run = buttonIndex(0, 0, 40108);  // a command only the toolbar offers
    ASSERT_GE(run, 0);
    plat::ToolBar& bar = *toolbarOf(0, 0);
    struct Case {
        int id, property, state, error;
        bool enabled, checked;  // of the menu item, or of the button for 40108
    };
    const Case cases[] = {
        {40026, 1, 0, 0, false, false},    {40026, 1, 1, 0, true, false},  {40016, 2, 1, 0, true, true},
        {40016, 2, 0, 0, true, false},     {40108, 1, 0, 0, false, false}, {40108, 2, 1, 0, false, true},
        {40108, 1, 1, 0, true, true},      {49999, 1, 0, 1001, false, false}, {40026, 3, 1, 1126, true, false},
        {40026, 1, 2, 1126, true, false},  {40026, 0, 0, 1126, true, false},
    };
    for (const Case& c : cases) {
        WMenuSetState(c.id, c.property, c.state);
        EXPECT_EQ(WInfoError(1), c.error) << c.id << " " << c.property << " " << c.state;
        if (c.error == 1001) continue;
        if (c.id == 40108) {
            EXPECT_EQ(bar.isButtonEnabled(run), c.enabled) << c.property << " " << c.state;
            EXPECT_EQ(bar.isPressed(run), c.checked) << c.property << " " << c.state;
        } else {
            const ItemState s = itemOf(menuOf(0), c.id);
            EXPECT_EQ(s.enabled, c.enabled) << c.id << " " << c.property << " " << c.state;
            EXPECT_EQ(s.checked, c.checked) << c.id << " " << c.property << " " << c.state;
        }
    }
}

TEST_F(Menus, AnItemAlreadyInTheStateIsLeftAloneWithItsButton) {
    openMain();
    WMenu(30001);
    int error = 0;
    YYMenuItemInsert(40041, 2, 40117, error, "Save Button  ");  // after New, with the toolbar's Save id
    ASSERT_EQ(error, 0);
    EXPECT_EQ(itemOf(menuOf(0), 40117).text, "Save Button");
    EXPECT_EQ(menuOf(0)->submenu(0)->id(1), 40117);
    WMenuToolbar(30101);
    const int save = buttonIndex(0, 0, 40117);
    toolbarOf(0, 0)->setButtonEnabled(save, false);  // out of step with its item
    WMenuSetState(40117, 1, 1);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_FALSE(toolbarOf(0, 0)->isButtonEnabled(save));
    WMenuSetState(40117, 1, 0);
    WMenuSetState(40117, 1, 1);
    EXPECT_TRUE(itemOf(menuOf(0), 40117).enabled);
    EXPECT_TRUE(toolbarOf(0, 0)->isButtonEnabled(save));
}

TEST_F(Menus, TextsChangeByIdAndTheOfferedItemOperationsFindTheirItems) {
    openMain();
    WMenu(30001);
    WMenuSetString(40010, "&1 C:\\piles\\bridge.grp   ");
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(itemOf(menuOf(0), 40010).text, "&1 C:\\piles\\bridge.grp");
    WMenuSetString(40011, std::string("&2 quay.grp\0C:\\old.grp   ", 25));  // a text ends at its zero
    EXPECT_EQ(itemOf(menuOf(0), 40011).text, "&2 quay.grp");
    WMenuSetString(40011, std::string("&2 quay.grp  \0C:\\old.grp", 24));  // only the end's blanks go
    EXPECT_EQ(itemOf(menuOf(0), 40011).text, "&2 quay.grp  ");
    WMenuSetString(49999, "x");
    EXPECT_EQ(WInfoError(1), 1001);

    int error = 0;
    YYMenuItemInsert(40063, 1, 0, error, "");  // a separator before About
    EXPECT_EQ(error, 0);
    EXPECT_EQ(menuOf(0)->submenu(8)->kind(4), plat::MenuEntry::Separator);
    YYMenuItemInsert(40017, 9, 40300, error, "Last");  // past the end of the bar: appended
    EXPECT_EQ(barTitles(0).back(), "Last");
    YYMenuItemDelete(40300, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(barTitles(0), kMainTitles);
    YYMenuItemDelete(40300, error);
    EXPECT_EQ(error, 1001);
    YYMenuItemInsert(40300, 1, 40301, error, "x");
    EXPECT_EQ(error, 1001);
    YYMenuItemPromptSet(40301, error, "x");
    EXPECT_EQ(error, 1001);
    YYMenuItemPromptSet(40026, error, "Runs it");
    EXPECT_EQ(BarTable.menus(0).promptCount, 1);
    YYMenuItemPromptSet(40026, error, "Runs the analysis");
    EXPECT_EQ(BarTable.menus(0).promptCount, 1);
    YYMenuItemPromptSet(40026, error, "");
    EXPECT_EQ(BarTable.menus(0).promptCount, 0);
}

// A floating item takes the owner item's state and its text, cut at a backspace, else at a tab
// (the key hint stays behind), as much as 99 characters of it.
TEST_F(Menus, AFloatingMenuTakesTheStateAndTheTextOfTheOwnerItems) {
    openMain();
    WMenu(30001);
    const std::string longText(120, 'x');
    WMenuSetString(40029, "Pile &Layout\tCtrl+L");
    WMenuSetState(40029, 2, 1);
    WMenuSetState(40007, 1, 0);
    WMenuSetString(40008, "Loads\tF8\bright");
    WMenuSetString(40090, longText);
    std::unique_ptr<plat::PopupMenu> floating = YYMenuLoad(30004);
    ASSERT_NE(floating, nullptr);
    YYPopupMenuSync(*floating, menuOf(0));
    const struct {
        int id;
        std::string text;
        bool enabled, checked;
    } cases[] = {
        {40029, "Pile &Layout", true, true},
        {40007, "Soil Layers and Properties", false, false},
        {40008, "Loads\tF8", true, false},
        {40090, longText.substr(0, 99), true, false},
        {40080, "3D View Control", true, false},  // no owner item: as the resource has it
    };
    for (const auto& c : cases) {
        const ItemState s = itemOf(floating.get(), c.id);
        EXPECT_EQ(s.text, c.text) << c.id;
        EXPECT_EQ(s.enabled, c.enabled) << c.id;
        EXPECT_EQ(s.checked, c.checked) << c.id;
    }
}

// The 3D view's context menu names its Define commands in its own words, which its resource
// marks, in the states of the main menu's items; its other items take the main menu's texts.
TEST_F(Menus, AFloatingMenuKeepsTheTextsItsResourceMarksAndTakesTheOthers) {
    openMain();
    WMenu(30001);
    WMenuSetState(40007, 1, 0);
    WMenuSetString(40090, "Results along the Pile\tF9");
    harness::answers().cancelNext(plat::ScriptedAnswers::Kind::Menu);
    WMenuFloating(30004, 10, 10, 1);
    ASSERT_EQ(harness::answers().asked().size(), 1u);
    const std::vector<plat::ScriptedAnswers::MenuItemSeen>& items = harness::answers().asked()[0].items;
    const struct {
        int id;
        std::string text;
        bool enabled;
    } cases[] = {
        {40029, "Define Pile Layout", true},
        {40007, "Create Soil Layers", false},
        {40008, "Define Loads", true},
        {40090, "Results along the Pile", true},
    };
    for (const auto& c : cases) {
        const auto it = std::find_if(items.begin(), items.end(), [&](const auto& i) { return i.id == c.id; });
        ASSERT_NE(it, items.end()) << c.id;
        EXPECT_EQ(it->text, c.text) << c.id;
        EXPECT_EQ(it->enabled, c.enabled) << c.id;
    }
}

// A window chosen last with a menu of its own (a viewer's) is the owner: the main menu lends
// nothing, so an item the viewer's menu lacks shows as the resource has it.
TEST_F(Menus, AFloatingMenuOfAWindowWithAMenuOfItsOwnTakesOnlyThatMenusStates) {
    openMain();
    WMenu(30001);
    WMenuSetState(40029, 1, 0);
    WMenuSetString(40090, "Results along the Pile");
    int viewer = 0;
    WindowOpenChild(viewer, {.flags = 1, .menu = 30003});
    ASSERT_EQ(YYMenuOwnerWindow(WindowTable.menuWindow), viewer);
    harness::answers().cancelNext(plat::ScriptedAnswers::Kind::Menu);
    WMenuFloating(30004, 10, 10, 1);
    ASSERT_EQ(harness::answers().asked().size(), 1u);
    std::vector<plat::ScriptedAnswers::MenuItemSeen> items = harness::answers().asked()[0].items;
    const auto seen = [&items](int id) {
        for (const auto& i : items)
            if (i.id == id) return i;
        ADD_FAILURE() << "no item " << id;
        return plat::ScriptedAnswers::MenuItemSeen{};
    };
    EXPECT_EQ(seen(40029).text, "Define Pile Layout");
    EXPECT_TRUE(seen(40029).enabled);
    EXPECT_EQ(seen(40090).text, "Tabulated Results along Pile Length");
}

TEST_F(Menus, AFloatingMenuOpensAtItsPointAndItsChoiceIsACommand) {
    openMain();
    WMenu(30001);
    settle();
    harness::answers().cancelNext(plat::ScriptedAnswers::Kind::Menu);
    WMenuFloating(30004, 9999, 9999);
    EXPECT_EQ(WInfoError(1), 0);
    const plat::Point last = WindowTable.client(0)->mapToGlobal({clientOf(0).width - 1, clientOf(0).height - 1});
    ASSERT_EQ(harness::answers().asked().size(), 1u);
    EXPECT_EQ(harness::answers().asked()[0].x, last.x);
    EXPECT_EQ(harness::answers().asked()[0].y, last.y);
    EXPECT_TRUE(messagesUntilMarker().empty());

    harness::answers().answerMenu(40087);
    WMenuFloating(30004, 300, 200, 1);
    EXPECT_EQ(harness::answers().asked()[1].x, 300);
    EXPECT_EQ(harness::answers().asked()[1].y, 200);
    EXPECT_EQ(FloatingMenu.menu, nullptr);
    const std::vector<Message> m = messagesUntilMarker();
    ASSERT_EQ(m.size(), 1u) << describe(m);
    EXPECT_EQ(m[0].type, MenuSelect);
    EXPECT_EQ(m[0].record.value1, 40087);
    EXPECT_EQ(m[0].record.win, 0);

    WMenuFloating(4242, 0, 0, 1);
    EXPECT_EQ(WInfoError(1), 1002);
}

TEST_F(Menus, WhilePreparedInTwoStagesTheFloatingMenuIsTheAddressedMenu) {
    openMain();
    WMenu(30001);
    int error = 0;
    YYPopupMenuPrepare(30005, error);
    ASSERT_EQ(error, 0);
    WMenuSetState(40091, 1, 0);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_FALSE(itemOf(FloatingMenu.menu.get(), 40091).enabled);
    WMenuSetState(40026, 1, 0);  // a main-menu item is out of reach meanwhile
    EXPECT_EQ(WInfoError(1), 1001);
    harness::answers().cancelNext(plat::ScriptedAnswers::Kind::Menu);
    YYPopupMenuTrack(10, 10, 1, error);
    EXPECT_EQ(error, 0);
    EXPECT_FALSE(FloatingMenu.prepared);
    WMenuSetState(40026, 1, 0);
    EXPECT_EQ(WInfoError(1), 0);
}

TEST_F(Menus, APaneMenuShowsOnTheTopFrameAndItsRemovalBringsBackTheMenuAlongThePanes) {
    openMain();
    WMenu(30001);
    std::array<int, 2> panes{};
    WindowSplit(panes, {.paneFlags = std::array<int, 2>{FlagNoCaption, FlagNoCaption}, .size = 2250,
                        .toolbars = std::array<int, 8>{30102, 0, 0, 0, 0, 0, 30104, 0}});
    ASSERT_EQ(WInfoError(1), 0);
    EXPECT_EQ(barTitles(0), kMainTitles);
    EXPECT_NE(toolbarOf(panes[0], 0), nullptr);
    EXPECT_NE(toolbarOf(panes[1], 2), nullptr);
    EXPECT_EQ(WindowTable.toolbarWidths(panes[1])[2], 16 + 9);

    WMenu(30003, panes[0]);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(barTitles(0), std::vector<std::string>{"File"});
    EXPECT_EQ(shownMenuOwner(0), panes[0]);
    settle();
    ASSERT_TRUE(plat::postMenuChoice(*WindowTable.frame(0), 40079));
    std::vector<Message> m = messagesUntilMarker();
    ASSERT_EQ(m.size(), 1u) << describe(m);
    EXPECT_EQ(m[0].record.win, panes[0]);  // the command goes to the pane whose menu is shown

    // Another pane's menu does not displace it; removing the shown one brings back the main menu.
    WMenu(30006, panes[1]);
    EXPECT_EQ(barTitles(0), std::vector<std::string>{"File"});
    WMenu(0, panes[0]);
    EXPECT_EQ(barTitles(0), kMainTitles);
    EXPECT_EQ(menuOf(panes[0]), nullptr);
}

// The fixture's menu 600 with its prompts and accelerators.
class FixtureMenus : public FixtureToolkit {
protected:
    std::vector<Message> keys(std::initializer_list<std::pair<int, unsigned>> ks) {
        for (auto [k, mods] : ks) plat::postKey(*WindowTable.client(0), k, mods);
        return messagesUntilMarker();
    }
};

TEST_F(FixtureMenus, AcceleratorKeysGiveTheCommandsOfTheirItemsUnlessGreyed) {
    openMain();
    WMenu(600);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_FALSE(itemOf(menuOf(0), 612).enabled);  // greyed by the resource
    EXPECT_FALSE(itemOf(menuOf(0), 613).enabled);  // disabled: greyed too
    settle();
    using namespace plat::key;
    std::vector<Message> m = keys({{'G', ControlModifier}, {F1 + 4, 0}, {'Q', ControlModifier | ShiftModifier}});
    ASSERT_EQ(m.size(), 2u) << describe(m);
    EXPECT_EQ(m[0].type, MenuSelect);
    EXPECT_EQ(m[0].record.value1, 610);
    EXPECT_EQ(m[1].record.value1, 611);
    WMenuSetState(611, 1, 0);
    EXPECT_TRUE(keys({{F1 + 4, 0}}).empty());
    // Without the menu its accelerators are gone: the keys are keys again.
    WMenu(0);
    EXPECT_EQ(BarTable.menus(0).accelerators, nullptr);
    EXPECT_EQ(BarTable.menus(0).strings, nullptr);
    EXPECT_EQ(WindowTable.frame(0)->menuBarHeight(), 0);
    EXPECT_TRUE(barTitles(0).empty());
    settle();
    m = keys({{'G', ControlModifier}});
    ASSERT_EQ(m.size(), 1u) << describe(m);
    EXPECT_EQ(m[0].type, KeyPressed);
    EXPECT_EQ(m[0].record.value1, 7);
}

TEST_F(FixtureMenus, TheStatusBarShowsThePromptOfTheHighlightedItem) {
    WindowOpen({.flags = 7 | FlagStatusBar, .width = 600, .height = 400, .title = "Test"});
    WMenu(600);
    WindowOutStatusBar(1, "Ready");
    plat::StatusBar& bar = *statusBarOf(0);
    auto highlight = [&](int id) {
        EXPECT_TRUE(plat::postMenuHighlight(*WindowTable.frame(0), id)) << id;
        plat::processPendingEvents();
        EXPECT_TRUE(bar.isSimple()) << id;
        return bar.simpleText();
    };
    EXPECT_EQ(highlight(610), "Goes somewhere");  // from the menu's prompts
    EXPECT_EQ(highlight(611), "");  // no prompt of its own nor in the menu's prompts
    int error = 0;
    YYMenuItemPromptSet(611, error, "Stops it");
    EXPECT_EQ(highlight(611), "Stops it");  // its own prompt
    EXPECT_EQ(highlight(601), "Tools of the test");  // a popup title, by the id it was given
    YYMenuItemPromptSet(610, error, "Its own");
    EXPECT_EQ(highlight(610), "Its own");  // before the menu's
    plat::postMenuClose();
    plat::processPendingEvents();
    EXPECT_FALSE(bar.isSimple());
    EXPECT_EQ(bar.text(0), "Ready");
}

// A menu bar without prompts of its own takes those of a floating menu prepared and not yet shown.
TEST_F(FixtureMenus, AMenuBarWithoutPromptsTakesThoseOfAPreparedFloatingMenu) {
    WindowOpen({.flags = 7 | FlagStatusBar, .width = 600, .height = 400, .title = "Test"});
    WMenu(602);
    WindowOutStatusBar(1, "Ready");
    plat::StatusBar& bar = *statusBarOf(0);
    int error = 0;
    YYPopupMenuPrepare(600, error);
    ASSERT_EQ(error, 0);
    ASSERT_TRUE(plat::postMenuHighlight(*WindowTable.frame(0), 610));
    plat::processPendingEvents();
    EXPECT_TRUE(bar.isSimple());
    EXPECT_EQ(bar.simpleText(), "Goes somewhere");
    plat::postMenuClose();
    plat::processPendingEvents();
    EXPECT_FALSE(bar.isSimple());
    // Shown and gone, so that no test after this one works on a prepared menu.
    harness::answers().cancelNext(plat::ScriptedAnswers::Kind::Menu);
    YYPopupMenuTrack(10, 10, 1, error);
    EXPECT_FALSE(FloatingMenu.prepared);
}

}  // namespace
