// Toolbars: buttons cut from their strip, in the states of the menu items, tips, clicks and right
// clicks, and the room they take from the client.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/drawing/widgetimage.h"
#include "platform/windows/application.h"
#include "platform/windows/userinput.h"
#include "resources/resources.h"
#include "tests/toolkit_core/toolkitfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/bars/wmenu.h"
#include "toolkit/core/bars/wmenusetstate.h"
#include "toolkit/core/bars/wmenutoolbar.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowtable.h"

namespace {

int indexOf(plat::ToolBar& bar, int id) {
    for (int k = 0; k < bar.buttonCount(); ++k)
        if (bar.buttonId(k) == id) return k;
    return -1;
}

plat::Point centreOf(plat::ToolBar& bar, int k) {
    const plat::Rect r = bar.buttonRect(k);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// The opaque pixels of cell `cell` of toolbar 30101's strip, and how many of them an image shows
// with the cell's top left corner at `at`.
struct CellMatch {
    int opaque = 0, same = 0;
};
CellMatch matchCell(const plat::Surface& shown, plat::Point at, int cell) {
    const res::Image& strip = *res::findBitmap(30101);
    CellMatch m;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const std::uint32_t p = strip.pixel(cell * 16 + x, y);
            if ((p >> 24) != 0xFF) continue;
            ++m.opaque;
            const int rgb = static_cast<int>(((p >> 16) & 0xFF) + 256 * ((p >> 8) & 0xFF) + 65536 * (p & 0xFF));
            m.same += shown.pixel(at.x + x, at.y + y) == rgb;
        }
    return m;
}

// Button k shows cell `cell` of the strip, 3 pixels in from the button's corner. Returns the number
// of pixels compared.
int expectCell(plat::ToolBar& bar, int k, int cell) {
    const plat::Rect r = bar.buttonRect(k);
    const CellMatch m = matchCell(*plat::widgetImage(bar), {r.x + 3, r.y + 3}, cell);
    EXPECT_EQ(m.same, m.opaque) << "button " << k << " cell " << cell;
    return m.opaque;
}

class Toolbars : public Toolkit {};

// The fixture's menu 600 and toolbars 700 (16 x 16) and 701 (20 x 20).
class FixtureToolbars : public FixtureToolkit {};

TEST_F(Toolbars, EveryButtonShowsItsCellOfTheStrip) {
    openMain();
    WMenuToolbar(30101);
    EXPECT_EQ(WInfoError(1), 0);
    plat::ToolBar& bar = *toolbarOf(0, 0);
    const res::Toolbar& tb = *res::findToolbar(30101);
    ASSERT_EQ(bar.buttonCount(), tb.count);
    // The first button, and the fourth (after a separator: the strip's third cell).
    for (auto [k, cell] : {std::pair{0, 0}, std::pair{3, 2}}) {
        ASSERT_EQ(bar.buttonId(k), tb.buttons[k]);
        EXPECT_EQ(bar.buttonRect(k).width, 16 + 6);
        EXPECT_EQ(bar.buttonRect(k).height, 16 + 6);
        EXPECT_GT(expectCell(bar, k, cell), 20);
    }
}

TEST_F(FixtureToolbars, ATopToolbarTakesItsHeightFromTheClientAndATallerOneMovesItFurther) {
    openMain();
    WMenuToolbar(700);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(WindowTable.toolbarWidths(0)[0], 16 + 12);
    EXPECT_EQ(clientOf(0).y, 28);
    EXPECT_EQ(clientOf(0).height, 400 - 28);
    EXPECT_EQ(CurrentDrawable.height, 400 - 28);
    WMenuToolbar(701, 0, 7);  // 7: top
    EXPECT_EQ(WindowTable.toolbarWidths(0)[0], 20 + 12);
    EXPECT_EQ(toolbarOf(0, 0)->buttonCount(), 2);
    EXPECT_EQ(toolbarOf(0, 0)->geometry().height, 32);
    EXPECT_EQ(clientOf(0).y, 32);
    EXPECT_EQ(CurrentDrawable.height, 400 - 32);
    EXPECT_EQ(CurrentDrawable.width, 600);
    // A left toolbar; removing an empty slot changes nothing and reports nothing.
    WMenuToolbar(700, 0, 2);
    EXPECT_EQ(clientOf(0).x, 16 + 9);
    EXPECT_EQ(toolbarOf(0, 1)->geometry().y, 32);  // below the top bar: none of its buttons covered
    EXPECT_EQ(CurrentDrawable.width, 600 - 25);
    WMenuToolbar(0, 0, 4);
    EXPECT_EQ(WInfoError(1), 0);
    WMenuToolbar(0, 0, 1);
    WMenuToolbar(0, 0, 2);
    EXPECT_EQ(clientOf(0), (plat::Rect{0, 0, 600, 400}));
    EXPECT_EQ(CurrentDrawable.height, 400);
    EXPECT_TRUE(BarTable.buttons(0).empty());
    WMenuToolbar(4242);
    EXPECT_EQ(WInfoError(1), 1002);
    WMenuToolbar(700, 51);
    EXPECT_EQ(WInfoError(1), 1003);
    WMenuToolbar(700, 9);  // no window of that number is open
    EXPECT_EQ(WInfoError(1), 1003);
}

// Bars on all four sides and a status bar: the status bar takes the bottom first, the bottom
// toolbar stands on it across the full width, the side bars fill between the top and bottom bars,
// and the client has what remains.
TEST_F(FixtureToolbars, TheStatusBarAndTheFourToolbarsFrameTheClient) {
    openMain(7 + 32);
    for (int position : {1, 4, 2, 3}) WMenuToolbar(700, 0, position);
    settle();
    ASSERT_TRUE(WindowTable.statusBar(0));
    for (int slot = 0; slot < 4; ++slot) ASSERT_NE(toolbarOf(0, slot), nullptr) << slot;
    const plat::Rect status = WindowTable.statusBar(0)->geometry();
    const plat::Rect top = toolbarOf(0, 0)->geometry(), left = toolbarOf(0, 1)->geometry();
    const plat::Rect right = toolbarOf(0, 2)->geometry(), bottom = toolbarOf(0, 3)->geometry();
    const plat::Rect client = clientOf(0);
    const int width = WindowTable.frame(0)->contentRect().width;
    EXPECT_EQ(status.width, width);
    EXPECT_EQ(bottom.bottom(), status.y);
    EXPECT_EQ(bottom.x, 0);
    EXPECT_EQ(bottom.width, width);
    EXPECT_EQ(top.bottom(), left.y);
    EXPECT_EQ(left.bottom(), bottom.y);
    EXPECT_EQ(right.y, left.y);
    EXPECT_EQ(right.height, left.height);
    EXPECT_EQ(right.right(), width);
    EXPECT_EQ(client, (plat::Rect{left.right(), top.bottom(), right.x - left.right(), bottom.y - top.bottom()}));
}

// A toolbar without buttons stands at its height. The window it belongs to is the one a tip
// addresses: a button that window lacks is refused, though the main window has it.
TEST_F(FixtureToolbars, AnEmptyToolbarStandsAndItsWindowTakesTheTips) {
    openMain();
    WMenuToolbar(700);
    int child = 0;
    WindowOpenChild(child, {.flags = 1});
    WMenuToolbar(702, child);
    EXPECT_EQ(WInfoError(1), 0);
    ASSERT_NE(toolbarOf(child, 0), nullptr);
    EXPECT_EQ(toolbarOf(child, 0)->buttonCount(), 0);
    EXPECT_EQ(WindowTable.toolbarWidths(child)[0], 16 + 12);
    ASSERT_EQ(WindowTable.menuWindow, child);
    int error = 0;
    YYToolbarSetTip(610, 0, error, "Elsewhere");
    EXPECT_EQ(error, 1001);
    for (const ToolButtonRecord& e : BarTable.buttons(0)) EXPECT_FALSE(e.hasTip) << e.id;
}

TEST_F(FixtureToolbars, ButtonsStartInTheStateOfTheirMenuItems) {
    openMain();
    WMenu(600);
    WMenuSetState(611, 2, 1);
    WMenuToolbar(700);
    plat::ToolBar& bar = *toolbarOf(0, 0);
    EXPECT_TRUE(bar.isButtonEnabled(indexOf(bar, 610)));
    EXPECT_FALSE(bar.isPressed(indexOf(bar, 610)));
    EXPECT_TRUE(bar.isPressed(indexOf(bar, 611)));
    EXPECT_FALSE(bar.isButtonEnabled(indexOf(bar, 612)));  // greyed item
    EXPECT_TRUE(bar.isButtonEnabled(indexOf(bar, 620)));
    // A state set afterwards reaches item and button.
    WMenuSetState(610, 1, 0);
    EXPECT_FALSE(bar.isButtonEnabled(indexOf(bar, 610)));
}

TEST_F(Toolbars, AnIdsArrayChoosesTheButtonsAndAnUnknownIdIsReportedButShown) {
    openMain();
    const int ids[] = {40118, 49999, 0, 40117};
    WMenuToolbar(30101, 0, 1, ids);
    EXPECT_EQ(WInfoError(1), 1001);
    plat::ToolBar& bar = *toolbarOf(0, 0);
    ASSERT_EQ(bar.buttonCount(), 4);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(bar.buttonId(k), ids[k]);
    EXPECT_EQ(BarTable.buttons(0).size(), 4u);
    // 40117 shows the strip's third cell, as in the resource's own list.
    EXPECT_GT(expectCell(bar, 3, 2), 20);
}

TEST_F(Toolbars, TipsComeFromTheButtonTableElseTheStringTable) {
    openMain();
    WMenuToolbar(30101);
    plat::ToolBar& bar = *toolbarOf(0, 0);
    int ms = 0;
    EXPECT_EQ(bar.tipText(indexOf(bar, 40126), &ms), "New File");
    EXPECT_EQ(ms, -1);
    int error = 0;
    const std::string hundred(100, 't');
    YYToolbarSetTip(40126, 3000, error, hundred);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(bar.tipText(indexOf(bar, 40126), &ms), std::string(79, 't'));
    EXPECT_EQ(ms, 3000);
    YYToolbarSetTip(40126, 0, error, "");  // frees the entry: the string table again
    EXPECT_EQ(bar.tipText(indexOf(bar, 40126)), "New File");
    YYToolbarSetTip(49999, 0, error, "x");
    EXPECT_EQ(error, 1001);
    // A separator has no tip.
    EXPECT_EQ(bar.tipText(2), "");
}

TEST_F(Toolbars, AClickIsTheCommandAndARightClickAContextRequest) {
    openMain();
    WMenuToolbar(30101);
    WMessageEnable(ContextRequest, 1);
    settle();
    plat::ToolBar& bar = *toolbarOf(0, 0);
    const int open = indexOf(bar, 40118);
    ASSERT_TRUE(plat::postToolButtonClick(bar, 40118));
    std::vector<Message> m = messagesUntilMarker();
    ASSERT_EQ(m.size(), 1u) << describe(m);
    EXPECT_EQ(m[0].type, MenuSelect);
    EXPECT_EQ(m[0].record.value1, 40118);
    EXPECT_EQ(m[0].record.win, 0);
    // Posted mouse events share their point until delivered: one at a time.
    const plat::Point c = centreOf(bar, open), global = bar.mapToGlobal(c);
    plat::postMouse(bar, plat::MouseAction::Press, c.x, c.y, plat::RightButton, plat::key::ShiftModifier);
    m = messagesUntilMarker();
    ASSERT_EQ(m.size(), 1u) << describe(m);
    EXPECT_EQ(m[0].type, ContextRequest);
    EXPECT_EQ(m[0].record.win, 0);
    EXPECT_EQ(m[0].record.value1, 40118);
    EXPECT_EQ(m[0].record.value2, 2);
    EXPECT_EQ(m[0].record.value3, 101);
    EXPECT_EQ(m[0].record.value4, 30101);
    EXPECT_EQ(m[0].record.pixelX, global.x);
    EXPECT_EQ(m[0].record.pixelY, global.y);
    const plat::Point gap = centreOf(bar, 2);  // the separator
    plat::postMouse(bar, plat::MouseAction::Press, gap.x, gap.y, plat::RightButton, plat::key::ControlModifier);
    m = messagesUntilMarker();
    ASSERT_EQ(m.size(), 1u) << describe(m);
    EXPECT_EQ(m[0].record.value1, 0);
    EXPECT_EQ(m[0].record.value2, 1);
    // A greyed button gives nothing.
    WMenuSetState(40118, 1, 0);
    EXPECT_TRUE(plat::postToolButtonClick(bar, 40118));
    EXPECT_TRUE(messagesUntilMarker().empty());
}

// The context-menu key asks as a right click does, for the button under the pointer (0 between
// buttons), at the pointer.
TEST_F(Toolbars, TheContextMenuKeyIsAContextRequestForTheButtonUnderThePointer) {
    openMain();
    WMenuToolbar(30101);
    WMessageEnable(ContextRequest, 1);
    settle();
    plat::ToolBar& bar = *toolbarOf(0, 0);
    for (const auto& [k, id] : {std::pair{indexOf(bar, 40118), 40118}, std::pair{2, 0}}) {
        const plat::Point global = bar.mapToGlobal(centreOf(bar, k));
        plat::setCursorPosition(global.x, global.y);
        plat::postContextMenu(bar, 0, 0, true);
        const std::vector<Message> m = messagesUntilMarker();
        ASSERT_EQ(m.size(), 1u) << describe(m);
        EXPECT_EQ(m[0].type, ContextRequest);
        EXPECT_EQ(m[0].record.win, 0);
        EXPECT_EQ(m[0].record.value1, id);
        EXPECT_EQ(m[0].record.value3, 101);
        EXPECT_EQ(m[0].record.value4, 30101);
        EXPECT_EQ(m[0].record.pixelX, global.x);
        EXPECT_EQ(m[0].record.pixelY, global.y);
    }
}

// The restack puts every bar of the window above the client again, the editor's own toolbar
// (slot 4) as well.
TEST_F(Toolbars, TheRestackBringsEveryBarAboveTheClient) {
    openMain();
    WMenuToolbar(30101);
    auto own = plat::ToolBar::create(*WindowTable.frame(0), res::findBitmap(30101), 16, 16, false);
    own->setButtons({{40126, 0}});
    plat::ToolBar& editorBar = *own;
    WindowTable.toolbars(0)[4] = std::move(own);
    settle();
    // Both bars lie over the client, which is raised above them.
    plat::Client& client = *WindowTable.client(0);
    const plat::Rect c = client.geometry();
    toolbarOf(0, 0)->setGeometry({c.x, c.y + 10, 200, 28});
    editorBar.setGeometry({c.x, c.y + 60, 200, 28});
    client.raise();
    YYWindowRestack(0);
    const auto shown = plat::widgetImage(*WindowTable.frame(0));
    for (plat::ToolBar* bar : {toolbarOf(0, 0), &editorBar}) {
        const plat::Rect r = bar->buttonRect(0);
        const CellMatch m = matchCell(*shown, WindowTable.frame(0)->mapFromGlobal(bar->mapToGlobal({r.x + 3, r.y + 3})), 0);
        EXPECT_GT(m.opaque, 20);
        EXPECT_EQ(m.same, m.opaque) << (bar == &editorBar ? "slot 4" : "slot 0");
    }
    WindowTable.toolbars(0)[4].reset();
}

TEST_F(Toolbars, AnIndeterminateButtonStaysClickableAndLooksGreyed) {
    openMain();
    WMenuToolbar(30101);
    settle();
    plat::ToolBar& bar = *toolbarOf(0, 0);
    const int k = indexOf(bar, 40118);
    bar.setPressed(k, true);
    const auto before = plat::widgetImage(bar);
    bar.setIndeterminate(k, true);
    EXPECT_FALSE(bar.isPressed(k));
    const auto after = plat::widgetImage(bar);
    const plat::Rect r = bar.buttonRect(k);
    int changed = 0;
    for (int y = r.y + 3; y < r.y + 19; ++y)
        for (int x = r.x + 3; x < r.x + 19; ++x) changed += before->pixel(x, y) != after->pixel(x, y);
    EXPECT_GT(changed, 20);
    ASSERT_TRUE(plat::postToolButtonClick(bar, 40118));
    const std::vector<Message> m = messagesUntilMarker();
    ASSERT_EQ(m.size(), 1u) << describe(m);
    EXPECT_EQ(m[0].record.value1, 40118);
}

}  // namespace
