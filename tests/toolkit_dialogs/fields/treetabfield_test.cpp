// Tree-view and tab fields: items named by ids, their states and the definition file lines;
// tabs named by their pages, of which disabled ones cannot be chosen.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "platform/dialogs/dialoghost.h"
#include "platform/windows/userinput.h"
#include "tests/harness/guiharness.h"
#include "tests/harness/testfiles.h"
#include "tests/toolkit_dialogs/dialogfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/ifile.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/fields/tabfield.h"
#include "toolkit/dialogs/fields/treeviewfield.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/view/dialogview.h"

namespace {

class TreeFields : public Dialogs {
protected:
    void SetUp() override {
        Dialogs::SetUp();
        WDialogLoad(120);
        ASSERT_EQ(WInfoError(1), 0);
    }
    void TearDown() override {
        WDialogTreeviewUniqueIds(1);
        Dialogs::TearDown();
    }
    // Level and id of every item, depth-first.
    static std::vector<std::pair<int, int>> tree() {
        std::vector<std::pair<int, int>> out;
        for (const TreeItem& t : field(43).treeItems) out.emplace_back(t.level, t.value);
        return out;
    }
    using Items = std::vector<std::pair<int, int>>;
};

TEST_F(TreeFields, RelationsPlaceTheNewItem) {
    WDialogInsertTreeviewItem(43, 0, 0, 1, "Project");  // an empty tree ignores the reference
    EXPECT_EQ(WInfoError(1), 0);
    WDialogInsertTreeviewItem(43, 1, 2, 2, "Loads");      // a sibling after
    WDialogInsertTreeviewItem(43, 1, 3, 10, "Title");     // the last child
    WDialogInsertTreeviewItem(43, 1, 3, 11, "Options");
    WDialogInsertTreeviewItem(43, 1, 1, 3, "Units");      // a sibling before the first root
    WDialogInsertTreeviewItem(43, 11, 2, 12, "Notes");    // after a child: one more child
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(tree(), (Items{{1, 3}, {1, 1}, {2, 10}, {2, 11}, {2, 12}, {1, 2}}));
    WDialogInsertTreeviewItem(43, 99, 2, 13, "Lost");
    EXPECT_EQ(WInfoError(1), 1011);
    WDialogInsertTreeviewItem(10, 1, 2, 13, "Lost");
    EXPECT_EQ(WInfoError(1), 1006);
    EXPECT_EQ(tree().size(), 6u);
}

TEST_F(TreeFields, DuplicateIdsOnlyWhileTheCheckIsOff) {
    WDialogInsertTreeviewItem(43, 0, 0, 5, "First");
    WDialogInsertTreeviewItem(43, 5, 2, 5, "Second");
    EXPECT_EQ(WInfoError(1), 1048);
    EXPECT_EQ(tree().size(), 1u);
    WDialogTreeviewUniqueIds(0);
    WDialogInsertTreeviewItem(43, 5, 3, 5, "Child");
    WDialogInsertTreeviewItem(43, 5, 2, 5, "Second");
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(tree(), (Items{{1, 5}, {2, 5}, {1, 5}}));
    // The search finds the first in depth-first order: the root item with its child.
    EXPECT_EQ(YYTreeviewSetText(43, 5, "Found"), 0);
    EXPECT_EQ(field(43).treeItems[0].text, "Found");
}

TEST_F(TreeFields, StatesSelectionAndText) {
    WDialogInsertTreeviewItem(43, 0, 0, 1, "Pile Head Loads");
    WDialogInsertTreeviewItem(43, 1, 3, 2, "Case 1");
    int id = 0;
    WUndefinedValues(-777);
    WDialogGetTreeview(43, id);
    EXPECT_EQ(WInfoError(1), 1010);
    EXPECT_EQ(id, -777);
    WUndefinedValues(-999);
    WDialogSetTreeviewState(43, 2, 2);
    EXPECT_EQ(WInfoError(1), 1049);
    WDialogSetTreeviewState(43, 1, 2);
    EXPECT_EQ(WInfoError(1), 0);
    int state = 0;
    EXPECT_EQ(YYTreeviewGetState(43, 1, state), 0);
    EXPECT_EQ(state, 2);
    WDialogSetTreeviewState(43, 1, 1);
    YYTreeviewGetState(43, 1, state);
    EXPECT_EQ(state, 1);
    // The text ends one character short of the caller's text.
    ASSERT_EQ(YYTreeviewSelect(43, 1), 0);
    char text[10];
    std::span<char> out(text);
    WDialogGetTreeview(43, id, &out);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(std::string(text, 10), "Pile Head ");
    EXPECT_EQ(YYTreeviewDelete(43, 1), 0);
    EXPECT_TRUE(field(43).treeItems.empty());
    EXPECT_EQ(field(43).current, 0);
}

// The view is changed only where the tree changed; whatever the order of the changes, it shows
// the tree as the field holds it.
TEST_F(TreeFields, TheViewFollowsEveryChangeOfTheTree) {
    const auto shown = [] {
        std::vector<std::tuple<std::string, int, bool>> out;
        for (const plat::TreeEntry& e : plat::treeEntriesOf(*field(43).control)) out.emplace_back(e.text, e.level, e.expanded);
        return out;
    };
    const auto held = [] {
        std::vector<std::tuple<std::string, int, bool>> out;
        for (const TreeItem& t : field(43).treeItems) out.emplace_back(t.text, t.level, t.expanded);
        return out;
    };
    WDialogInsertTreeviewItem(43, 0, 0, 1, "Options");
    WDialogInsertTreeviewItem(43, 1, 2, 2, "Sections");
    WDialogInsertTreeviewItem(43, 2, 2, 3, "Layers");
    WDialogInsertTreeviewItem(43, 1, 3, 11, "Mesh");       // into the middle
    WDialogInsertTreeviewItem(43, 2, 3, 21, "Section 1");
    WDialogInsertTreeviewItem(43, 21, 3, 22, "Diameter");
    WDialogInsertTreeviewItem(43, 1, 1, 4, "Title");       // before the first
    EXPECT_EQ(shown(), held());
    // An item's rectangle on the screen: the first row above the second.
    plat::Rect title{}, options{};
    ASSERT_EQ(YYTreeviewItemRect(43, 4, title), 0);
    ASSERT_EQ(YYTreeviewItemRect(43, 1, options), 0);
    EXPECT_GT(title.width, 0);
    EXPECT_GE(options.y, title.y + title.height);
    const plat::Point corner = field(43).control->mapToGlobal({0, 0});
    EXPECT_GE(title.y, corner.y);
    EXPECT_NE(YYTreeviewItemRect(43, 99, title), 0);
    WDialogSetTreeviewState(43, 2, 2);
    WDialogSetTreeviewState(43, 21, 2);
    YYTreeviewSetText(43, 11, "Mesh: Manual");
    EXPECT_EQ(shown(), held());
    EXPECT_TRUE(std::get<2>(shown()[3]));
    // Opened by the user, closed by the program.
    ASSERT_EQ(YYTreeviewSelect(43, 1), 0);
    plat::postKey(*field(43).control, plat::key::Right);
    plat::processPendingEvents();
    ASSERT_TRUE(field(43).treeItems[1].expanded);
    WDialogSetTreeviewState(43, 1, 1);
    EXPECT_EQ(shown(), held());
    EXPECT_FALSE(std::get<2>(shown()[1]));
    YYTreeviewDelete(43, 21);
    WDialogInsertTreeviewItem(43, 2, 3, 31, "Section 2");
    EXPECT_EQ(shown(), held());
    WDialogClearField(43);
    EXPECT_TRUE(shown().empty());
}

TEST_F(TreeFields, DefinitionFileLines) {
    WDialogInsertTreeviewItem(43, 0, 0, 7, "Analysis Option");
    WDialogInsertTreeviewItem(43, 7, 3, 8, "Method");
    WDialogInsertTreeviewItem(43, 7, 2, 9, "Loads");
    YYTreeviewSetState(43, 7, 2);
    YYTreeviewSelect(43, 7);
    YYTreeviewSetCheck(43, 8, 0);
    const std::string name = harness::testPath("tree-lines.txt");
    for (const auto& [separator, options, expected] :
         {std::tuple<char, int, std::string>{',', 0, "1,7,3,\"Analysis Option\"\r\n2,8,0,\"Method\"\r\n1,9,0,\"Loads\"\r\n"},
          {'\t', 256, "1\t7\t3\tAnalysis Option\t1\r\n2\t8\t0\tMethod\t0\r\n1\t9\t0\tLoads\t1\r\n"}}) {
        int handle = -1;
        IFileOpen(name, 1, handle);
        ASSERT_GE(handle, 0);
        EXPECT_EQ(YYTreeviewWriteFile(43, handle, separator, options), 0);
        IFileClose(handle);
        EXPECT_EQ(harness::fileBytes(name), expected);
    }
    std::filesystem::remove(name);
}

// Dialog 120's tab field with two pages, "Basic" (125) and "Advanced" (126).
class TabFields : public Dialogs {
protected:
    void SetUp() override {
        Dialogs::SetUp();
        WDialogLoad(120);
        d = currentDialog();
        WDialogShow(60, 60);
        WDialogLoad(125, 125, -1);
        WDialogLoad(126, 126, -1);
        WDialogSelect(120);
        ASSERT_EQ(WInfoError(1), 0);
        for (int page : {125, 126}) findDialogById(page)->parent = d;
        field(44).tabItems = {{"Basic", 125}, {"Advanced", 126}, {"Output", 127}};
        field(44).current = 1;
        mirrorField(*d, field(44));
        plat::processPendingEvents();
    }
    Dialog* d = nullptr;
};

TEST_F(TabFields, ADisabledTabCannotBeMadeCurrentUntilEnabled) {
    WDialogTabState(44, 126, 0);
    EXPECT_EQ(WInfoError(1), 0);
    WDialogSetTab(44, 126);
    EXPECT_EQ(WInfoError(1), 1012);
    EXPECT_EQ(field(44).current, 1);
    WDialogTabState(44, 126, 1);
    WDialogSetTab(44, 126);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(field(44).current, 2);
    EXPECT_EQ(d->record.selectedPage, 126);
    EXPECT_TRUE(findDialogById(126)->host->isVisible());
    EXPECT_FALSE(findDialogById(125)->host->isVisible());
    int tab = 0;
    EXPECT_EQ(YYDialogCurrentTab(44, tab), 0);
    EXPECT_EQ(tab, 126);
    // Refusals: no tab of that page; a field that is no tab field has no tabs.
    WDialogTabState(44, 999, 0);
    EXPECT_EQ(WInfoError(1), 1012);
    WDialogSetTab(10, 125);
    EXPECT_EQ(WInfoError(1), 1012);
    WDialogSetTab(77, 125);
    EXPECT_EQ(WInfoError(1), 1006);
}

// Hidden, a tab field takes its current page with it and stays as enabled as it was; read-only
// it is disabled.
TEST_F(TabFields, StatesOfATabField) {
    WDialogSetTab(44, 126);
    ASSERT_TRUE(findDialogById(126)->host->isVisible());
    WDialogFieldState(44, 3);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_FALSE(field(44).visible);
    EXPECT_TRUE(field(44).enabled);
    EXPECT_FALSE(findDialogById(126)->host->isVisible());
    EXPECT_EQ(WInfoDialogField(44, 6), 3);
    WDialogFieldState(44, 2);
    EXPECT_TRUE(field(44).visible);
    EXPECT_FALSE(field(44).enabled);
    WDialogFieldState(44, 3);
    EXPECT_FALSE(field(44).enabled);
    WDialogFieldState(44, 1);
    EXPECT_TRUE(field(44).enabled);
    EXPECT_EQ(WInfoDialogField(44, 6), 1);
}

TEST_F(TabFields, ClicksAndArrowsNeverReachADisabledTab) {
    WDialogTabState(44, 126, 0);
    plat::Control& tabs = *field(44).control;
    EXPECT_FALSE(plat::itemEnabledOf(tabs, 1));
    const plat::Rect second = tabs.itemRect(1);
    ASSERT_GT(second.width, 0);
    ASSERT_GT(second.height, 0);
    plat::postMouse(tabs, plat::MouseAction::Click, second.x + second.width / 2, second.y + second.height / 2);
    plat::processPendingEvents();
    EXPECT_EQ(field(44).current, 1);
    tabs.focusInput();
    plat::processPendingEvents();
    for (int k : {plat::key::Right, plat::key::Down, plat::key::Up}) {
        plat::postKey(tabs, k);
        plat::processPendingEvents();
        EXPECT_NE(field(44).current, 2) << k;
    }
    // Right went past the disabled tab to the third.
    EXPECT_EQ(field(44).current, 3);
    plat::postKey(tabs, plat::key::Left);
    plat::processPendingEvents();
    EXPECT_EQ(field(44).current, 1);
}

}  // namespace
