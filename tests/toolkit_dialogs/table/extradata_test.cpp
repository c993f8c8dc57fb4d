// A dialog's extra data: lists, ranges, formats, colours, fonts, trees and tab pages filled at
// load, the anchors of a resizable dialog and its layout when the user resizes it.
#include <map>

#include <gtest/gtest.h>

#include "platform/dialogs/dialoghost.h"
#include "platform/windows/userinput.h"
#include "tests/toolkit_dialogs/dialogfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/dialogs/fields/fieldpreparation.h"
#include "toolkit/dialogs/fields/tabfield.h"
#include "toolkit/dialogs/grid/model/yygridextradata.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/table/yydialogextradata.h"
#include "toolkit/dialogs/view/yydialoganchors.h"
#include "toolkit/dialogs/view/drawingfield.h"
#include "toolkit/dialogs/view/yydialogattachpages.h"

namespace {

class ExtraData : public DialogsInMainWindow {
protected:
    void TearDown() override {
        setGridExtraDataHandler(nullptr);
        DialogsInMainWindow::TearDown();
    }
    // The soil layer dialog's tab field without the tabs its own extra data gave it, filled by
    // the [Tabs] entries given.
    void tabsOfDialog200(const char* entries) {
        WDialogLoad(200);
        field(1010).tabItems.clear();
        applyExtraDataText(*currentDialog(), entries, 1);
    }
};

TEST_F(ExtraData, SoilLayerDialogLoadsWithItsPagesListsRangesAndFormats) {
    WDialogLoad(200);
    ASSERT_EQ(WInfoError(1), 0);
    EXPECT_EQ(DialogTable.currentDialogId, 200);
    EXPECT_EQ(currentDialog()->record.dialogId, 200);  // loading the pages leaves the dialog current

    const Field& tab = field(1010);
    ASSERT_EQ(tab.tabItems.size(), 2u);
    EXPECT_EQ(tab.tabItems[0].text, "Basic");
    EXPECT_EQ(tab.tabItems[0].pageId, 121);
    EXPECT_EQ(tab.tabItems[1].text, "Advanced");
    EXPECT_EQ(tab.current, 1);
    const plat::Rect area = tabDisplayArea(tab);
    EXPECT_GT(area.y, tab.geometry.y);  // under the tabs, inside the field
    EXPECT_LE(area.bottom(), tab.geometry.bottom());
    for (int page : {121, 122}) {
        const Dialog* p = findDialogById(page);
        ASSERT_NE(p, nullptr) << page;
        EXPECT_EQ(p->host->geometry().width, area.width);
        EXPECT_EQ(p->host->geometry().height, area.height);
    }

    const Field& model = fieldOf(121, 1102);
    EXPECT_EQ(model.options, (std::vector<std::string>{"Clay (Reese)", "Clay (API)", "Sand (Reese)", "Sand (API)"}));
    EXPECT_EQ(model.current, 1);
    EXPECT_EQ(model.text, "Clay (Reese)");
    const Field& list = fieldOf(121, 1103);
    EXPECT_EQ(list.options[0], "  Sand (API)");  // leading blanks kept, trailing ones not
    EXPECT_EQ(list.current, 0);
    EXPECT_DOUBLE_EQ(fieldOf(121, 1022).record.minimum, 0.001);
    EXPECT_DOUBLE_EQ(fieldOf(121, 1022).record.maximum, 80000.0);
    EXPECT_DOUBLE_EQ(fieldOf(121, 1023).record.maximum, 1.0e7);
    EXPECT_EQ(fieldOf(121, 1022).record.format, "(F9.3)");
    EXPECT_EQ(fieldOf(121, 1023).record.format, "");
}

TEST_F(ExtraData, SectionsFillTheFieldsOfTheAdvancedPage) {
    WDialogLoad(200);
    const Field& sample = fieldOf(122, 1098);
    EXPECT_EQ(sample.record.foreground, -1);                                   // 256: the default
    EXPECT_EQ(sample.record.background, 255 + 256 * 255 + 65536 * 213);         // pale yellow
    const Field& heading = fieldOf(122, 1062);
    EXPECT_EQ(heading.record.foreground, 65536 * 255);                          // blue text
    EXPECT_EQ(heading.record.background, -1);
    EXPECT_EQ(heading.font.face, "Arial");
    EXPECT_EQ(heading.font.pointSize, 8);
    EXPECT_EQ(heading.font.weight, 700);
    EXPECT_FALSE(heading.font.italic);  // the last value of the line means nothing
    EXPECT_EQ(fieldOf(122, 1063).check, 1);
    EXPECT_EQ(fieldOf(122, 1064).record.textLimit, 12);

    const Field& progress = fieldOf(122, 1040);
    EXPECT_EQ(progress.rangeMin, 0);
    EXPECT_EQ(progress.rangeMax, 100);
    EXPECT_EQ(progress.position, 40);  // its caption
    const Field& track = fieldOf(122, 1041);
    EXPECT_EQ(track.rangeMax, 10);
    EXPECT_EQ(track.position, 3);
    EXPECT_EQ(track.tickFrequency, 5);
    EXPECT_EQ(track.lineSize, 2);
    EXPECT_EQ(track.pageSize, 4);
    EXPECT_EQ(track.selectionMin, 0);  // equal ends clear the selection
    EXPECT_EQ(track.selectionMax, 0);

    const Field& tree = fieldOf(122, 1033);
    std::string shape;
    for (const TreeItem& t : tree.treeItems)
        shape += t.text + "/" + std::to_string(t.level) + "/" + std::to_string(t.value) + (t.expanded ? "+" : "") + " ";
    EXPECT_EQ(shape, "&Soil/1/31+ Layer 1/2/32 Layer 2/2/33 /2/0 Loads/1/34 Case 1/2/35 Analysis &Option/1/36 ");
    EXPECT_EQ(tree.current, 2);
    EXPECT_EQ(tree.record.optionBits, 6);
    EXPECT_TRUE(tree.style.has(res::Style::SingleExpand));

    // A further line adds the menu's entries at the end of the tree; a menu of 0 adds nothing.
    Dialog& page = *findDialogById(122);
    applyExtraDataText(page, "[Treeviews] \n1033 0 0 \n", 1);
    EXPECT_EQ(tree.treeItems.size(), 7u);
    EXPECT_EQ(tree.current, 2);
    applyExtraDataText(page, "[Treeviews] \n1033 300 99 \n", 1);
    ASSERT_EQ(tree.treeItems.size(), 14u);
    EXPECT_EQ(tree.treeItems[7].text, "&Soil");
    EXPECT_EQ(tree.current, 2);
}

// Loaded as a dialog, 201 starts its list on the third item; loaded as a grid's column
// template, on the first.
// Ranges reach a progress bar as its range message takes them, in 16 bits; a trackbar keeps
// them whole.
TEST_F(ExtraData, AProgressBarTakesItsRangeInSixteenBits) {
    WDialogLoad(200);
    Dialog& page = *findDialogById(122);
    applyExtraDataText(page, "[Ranges] \n1040 0 100000 \n1041 0 100000 \n", 1);
    const Field& progress = fieldOf(122, 1040);
    EXPECT_EQ(progress.rangeMin, 0);
    EXPECT_EQ(progress.rangeMax, 100000 - 65536);
    EXPECT_EQ(progress.position, 40);
    EXPECT_EQ(fieldOf(122, 1041).rangeMax, 100000);
}

TEST_F(ExtraData, AColumnTemplateStartsItsListsOnTheFirstItem) {
    WDialogLoad(201);
    EXPECT_EQ(field(1102).current, 3);
    const std::unique_ptr<Dialog> templ = loadGridTemplate(201);
    ASSERT_TRUE(templ);
    EXPECT_EQ(templ->field(1102)->current, 1);
    EXPECT_EQ(templ->field(1102)->options.size(), 4u);
}

// The pages of a "[Tabs]" entry are loaded even when its id names no tab field, and the lines
// after the entry stay in step.
TEST_F(ExtraData, TabPagesLoadWhateverFieldTheEntryNames) {
    WDialogLoad(100);
    Dialog& d = *currentDialog();
    ASSERT_EQ(findDialogById(222), nullptr);
    applyExtraDataText(d, "[Tabs] \n9999 2 222 \n222 Inner \n10 Ten \n[Lengths] \n10 9 \n", 1);
    EXPECT_NE(findDialogById(222), nullptr);
    EXPECT_EQ(currentDialog(), &d);
    EXPECT_EQ(field(10).record.textLimit, 9);
}

// A tab label loses the blank its line ends in, never a letter of a line written without one.
TEST_F(ExtraData, TabLabelsKeepTheirLastLetter) {
    tabsOfDialog200("[Tabs] \n1010 2 122 \n121 Basic\n122 Advanced \n");
    const Field& tab = field(1010);
    ASSERT_EQ(tab.tabItems.size(), 2u);
    EXPECT_EQ(tab.tabItems[0].text, "Basic");
    EXPECT_EQ(tab.tabItems[1].text, "Advanced");
    EXPECT_EQ(tab.current, 2);
}

// Each entry adds its tabs after those the field has; the last tab naming the initial page is
// the one selected.
TEST_F(ExtraData, TabEntriesAddTheirTabsAndSelectTheLastNamingTheInitialPage) {
    tabsOfDialog200("[Tabs] \n1010 2 122 \n122 First \n122 Second \n");
    EXPECT_EQ(field(1010).current, 2);
    applyExtraDataText(*currentDialog(), "[Tabs] \n1010 1 121 \n121 Third \n", 1);
    const Field& tab = field(1010);
    ASSERT_EQ(tab.tabItems.size(), 3u);
    EXPECT_EQ(tab.tabItems[0].text, "First");
    EXPECT_EQ(tab.tabItems[2].text, "Third");
    EXPECT_EQ(tab.current, 3);
}

// A dialog named as a page of its own tab field is not laid into that field's display area, nor
// hidden as a page when its tab is left.
TEST_F(ExtraData, ADialogNamedAsItsOwnPageKeepsItsSize) {
    WDialogLoad(200);
    Dialog& d = *currentDialog();
    const plat::Rect before = d.host->geometry();
    const int width = d.width, height = d.height;
    applyExtraDataText(d, "[Tabs] \n1010 1 200 \n200 Itself \n", 1);
    EXPECT_EQ(d.host->geometry().width, before.width);
    EXPECT_EQ(d.host->geometry().height, before.height);
    EXPECT_EQ(d.width, width);
    EXPECT_EQ(d.height, height);
    EXPECT_EQ(dialogCount(), 3);  // the dialog and its two pages, none twice
    // Its own tab chosen and left again: the dialog is no page to hide.
    WDialogShow();
    for (const int page : {200, 121}) {
        WDialogSetTab(1010, page);
        EXPECT_TRUE(d.host->isVisible()) << page;
    }
    EXPECT_TRUE(fieldOf(121, 1102).control->isVisible());
}

// Extra data given as text on the list 1103 of the "Basic" page.
TEST_F(ExtraData, MenuEntriesStayInStepWhateverTheyHold) {
    struct Case {
        const char* text;
        std::vector<std::string> items;
        int current;
    } cases[] = {
        {"[Menus] \n1103 4 1 \nOne \nTwo \n", {"One", "Two"}, 1},              // fewer lines than counted
        {"[Menus] \n1103 2 0 \nA \nB \n", {"A", "B"}, 0},                       // nothing selected
        {"[Menus] \n1103 2 3 \nA \nB \n", {"A", "B"}, 0},                       // past the last item
        {"[Menus] \n9999 1 1 \n1103 9 9 \n1103 1 1 \nZ \n", {"Z"}, 1},          // a missing field's items
        {"1103 1 1 \nX \n[Menus] \n", {"Sand"}, 1},                             // before the first header
        {"[Encoding] \n 1103 -1 \n", {"Sand"}, 1},
    };
    WDialogLoad(200);
    Dialog& page = *findDialogById(121);
    for (const Case& c : cases) {
        Field& list = *page.field(1103);
        list.options = {"Sand"};
        list.current = 1;
        applyExtraDataText(page, c.text, 1);
        EXPECT_EQ(list.options, c.items) << c.text;
        EXPECT_EQ(list.current, c.current) << c.text;
    }
}

TEST_F(ExtraData, GridEntriesGoOnAfterWhatTheGridSideRead) {
    WDialogLoad(100);
    const char* text = "[Grids] \n47 1 2 106 \n100 \nRow A \nRow B \n[Lengths] \n10 7 \n";
    // Unbound, the entry takes its own line; the row lines name no field of the dialog.
    applyExtraDataText(*currentDialog(), text, 1);
    EXPECT_EQ(field(10).record.textLimit, 7);
    std::string seen;
    setGridExtraDataHandler([&](Dialog&, Field& grid, std::string_view t) -> std::size_t {
        seen = std::string(t.substr(0, 7)) + "@" + std::to_string(grid.id);
        std::size_t at = 0;
        for (int lines = 0; lines < 4; ++lines) at = t.find('\n', at) + 1;
        return at;  // through the second row label
    });
    field(10).record.textLimit = 0;
    applyExtraDataText(*currentDialog(), text, 1);
    EXPECT_EQ(seen, "1 2 106@47");
    EXPECT_EQ(field(10).record.textLimit, 7);
}

TEST_F(ExtraData, ADialogWithoutExtraDataKeepsItsTemplate) {
    WDialogLoad(102);
    EXPECT_EQ(currentDialog()->record.stretchField, 0);
    EXPECT_EQ(field(10).record.minimum, 1000);  // no range
    EXPECT_EQ(field(10).record.textLimit, 32767);
    EXPECT_EQ(field(10).record.resizeAnchors, 0);
}

// Dialog 210: the edit 1115 stretches; a frame around it, a field above it, a button beside
// it, an etched line and OK below it.
TEST_F(ExtraData, DialogLineGivesEachFieldItsAnchors) {
    WDialogLoad(210);
    Dialog& d = *currentDialog();
    EXPECT_EQ(d.record.stretchField, 1115);
    EXPECT_TRUE(d.host->hasSizeGrip());
    const std::pair<int, int> expected[] = {
        {1115, 2 | 8},  // stretches both ways
        {1119, 2 | 8},  // the frame around it too
        {1110, 2},      // above, same left and right edges: wider only
        {1116, 1 | 2},  // to its right: moves sideways
        {1117, 4 | 8},  // the etched line below: moves down
        {1, 4 | 8},     // OK below: moves down
    };
    for (auto [id, bits] : expected) EXPECT_EQ(field(id).record.resizeAnchors, bits) << id;
    EXPECT_EQ(field(1).record.rightMargin, d.width - field(1).geometry.right());
    EXPECT_EQ(field(1).record.bottomMargin, d.height - field(1).geometry.bottom());
}

TEST_F(ExtraData, ResizingMovesAndStretchesTheFieldsThenReportsTheSizeOfADialogDrawnOn) {
    WDialogLoad(210);
    WDialogShow();
    plat::processPendingEvents();
    Dialog& d = *currentDialog();
    // Not drawn on, the dialog lays its fields out and tells nothing.
    MessageSlot = {};
    const plat::Rect start = d.host->geometry();
    d.host->setGeometry({start.x, start.y, start.width + 10, start.height + 10});
    plat::processPendingEvents();
    EXPECT_FALSE(MessageSlot.ready);
    d.host->setGeometry(start);
    plat::processPendingEvents();
    YYDialogDrawingField(slotOf(&d), 0);
    std::map<int, plat::Rect> before;
    for (const Field& f : d.fields) before[f.id] = f.geometry;
    MessageSlot = {};
    const plat::Rect g = d.host->geometry();
    d.host->setGeometry({g.x, g.y, g.width + 40, g.height + 30});  // as the user drags the grip
    plat::processPendingEvents();

    const plat::Rect ok = field(1).geometry, stretch = field(1115).geometry, add = field(1116).geometry;
    EXPECT_EQ(ok, (plat::Rect{before[1].x, before[1].y + 30, before[1].width, before[1].height}));
    EXPECT_EQ(stretch, (plat::Rect{before[1115].x, before[1115].y, before[1115].width + 40, before[1115].height + 30}));
    EXPECT_EQ(add, (plat::Rect{before[1116].x + 40, before[1116].y, before[1116].width, before[1116].height}));
    EXPECT_EQ(field(1110).geometry.width, before[1110].width + 40);
    EXPECT_EQ(field(1).control->geometry(), ok);  // the control went along
    ASSERT_TRUE(MessageSlot.ready);
    EXPECT_EQ(MessageSlot.type, Resize);
    EXPECT_EQ(MessageSlot.value1, g.width + 40);
    EXPECT_EQ(MessageSlot.value2, g.height + 30);
    EXPECT_EQ(MessageSlot.window, 210);

    // Never smaller than it was made.
    d.host->setGeometry({g.x, g.y, g.width - 50, g.height - 50});
    plat::processPendingEvents();
    EXPECT_GE(d.host->geometry().width, d.record.minWidth);
    EXPECT_GE(d.host->geometry().height, d.record.minHeight);
    EXPECT_EQ(field(1).geometry.y, before[1].y + d.host->geometry().height - g.height);

    // A dialog of fixed size drawn on and sized by the program tells nothing either.
    WDialogLoad(100);
    WDialogShow();
    plat::processPendingEvents();
    YYDialogDrawingField(slotOf(currentDialog()), 0);
    MessageSlot = {};
    WDialogSize(currentDialog()->width + 20, currentDialog()->height + 20, 1);
    plat::processPendingEvents();
    EXPECT_NE(MessageSlot.type, Resize);
}

// Laid out anew, every field with anchors moves by them, a scroll bar too.
TEST_F(ExtraData, AScrollBarWithAnchorsMovesAsAnyField) {
    WDialogLoad(100);
    Dialog& d = *currentDialog();
    Field& bar = field(46);
    ASSERT_EQ(bar.cls, FieldClass::ScrollBar);
    const plat::Rect before = bar.geometry;
    bar.record.resizeAnchors = 1 | 2 | 4 | 8;
    bar.record.rightMargin = d.width - before.right();
    bar.record.bottomMargin = d.height - before.bottom();
    YYDialogLayout(d, d.width + 20, d.height + 10);
    EXPECT_EQ(bar.geometry, (plat::Rect{before.x + 20, before.y + 10, before.width, before.height}));
    EXPECT_EQ(bar.control->geometry(), bar.geometry);
}

}  // namespace
