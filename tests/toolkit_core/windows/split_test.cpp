// Split windows and windows filled by a dialog; where the commands of a split window go.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>
#include <utility>

#include "platform/windows/userinput.h"
#include "tests/toolkit_core/toolkitfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/bars/wmenu.h"
#include "toolkit/core/bars/wmenutoolbar.h"
#include "toolkit/core/messages/windowprocs.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowcloseall.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowrevert.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowsplit.h"
#include "toolkit/core/windows/windowtable.h"

namespace {

plat::Rect frameOf(int n) { return WindowTable.frame(n)->geometry(); }

class Split : public Toolkit {
protected:
    // The main window split into two panes without captions that share its room in the
    // proportion size1 : size2, then resized.
    void proportionalPanes(std::array<int, 2>& panes, int splitFlags, std::optional<std::array<int, 8>> toolbars,
                           int size1, int size2, const WindowSizePosArgs& resize) {
        WindowSplit(panes, {.splitFlags = splitFlags,
                            .paneFlags = std::array<int, 2>{FlagNoCaption, FlagNoCaption},
                            .toolbars = toolbars});
        SplitRecord* q = splitRecord(0);
        ASSERT_NE(q, nullptr);
        q->size1 = size1;
        q->size2 = size2;
        WindowSelect(0);
        WindowSizePos(resize);
    }
};

TEST_F(Split, ALeftPaneOfGivenSizeKeepsItWhenTheWindowIsResized) {
    openMain();
    std::array<int, 2> panes{};
    WindowSplit(panes, {.paneFlags = std::array<int, 2>{FlagNoCaption, FlagNoCaption}, .size = 2250});
    ASSERT_EQ(panes[0], 1);
    ASSERT_EQ(panes[1], 2);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(WindowTable.currentWindow, 1);
    EXPECT_EQ(clientOf(1).width, 2250 * 600 / 9999);
    EXPECT_EQ(clientOf(1).height, 400);
    const int T = plat::Splitter::thickness();
    EXPECT_EQ(frameOf(2).x, frameOf(1).right() + T);
    EXPECT_EQ(frameOf(2).right(), 600);
    int kind = 0;
    WindowSelect(0);
    YYWindowInfo(10, kind);
    EXPECT_EQ(kind, KindSplit);
    // Frames and clients name their windows; the bar between the panes is neither.
    EXPECT_EQ(YYWindowNumber(WindowTable.frame(2).get()), 2);
    EXPECT_EQ(YYWindowNumber(WindowTable.client(0).get()), 0);
    EXPECT_EQ(YYWindowNumber(splitRecord(0)->bar()), -1);
    // Resizing the window changes only pane 2.
    const int left = clientOf(1).width;
    WindowSizePos({.width = 800, .height = 500});
    EXPECT_EQ(clientOf(1).width, left);
    EXPECT_EQ(clientOf(1).height, 500);
    EXPECT_EQ(frameOf(2).right(), 800);
    EXPECT_EQ(frameOf(2).height, 500);
}

TEST_F(Split, WithoutASizeThePanesAreEqual) {
    openMain();
    std::array<int, 2> panes{};
    WindowSplit(panes, {.splitFlags = SplitAbove});
    const int T = plat::Splitter::thickness();
    // Pane 1 gets the integer half of what remains after the bar and the two caption frames.
    const int frames = (frameOf(1).height - clientOf(1).height) + (frameOf(2).height - clientOf(2).height);
    EXPECT_EQ(clientOf(1).height, (400 - T - frames) / 2);
    EXPECT_LE(std::abs(clientOf(1).height - clientOf(2).height), 1);
    EXPECT_EQ(clientOf(1).width, clientOf(2).width);
    EXPECT_TRUE(WindowTable.frame(1)->isVisible());
    EXPECT_TRUE(WindowTable.frame(2)->isVisible());
}

TEST_F(Split, ProportionalPanesShareTheSpaceInProportion) {
    openMain();
    std::array<int, 2> panes{};
    ASSERT_NO_FATAL_FAILURE(proportionalPanes(panes, SplitProportional, std::nullopt, 1, 2, {.width = 905}));
    const int space = 905 - plat::Splitter::thickness();
    EXPECT_EQ(clientOf(1).width, space * 1 / 3);
    EXPECT_EQ(clientOf(2).width, space - space / 3);
}

// A pane's toolbars are part of what the proportion shares: only the frames' edges come off.
TEST_F(Split, ProportionalPanesShareTheirFramesClientAreasWithTheToolbarsInThem) {
    openMain();
    std::array<int, 2> panes{};
    ASSERT_NO_FATAL_FAILURE(proportionalPanes(panes, SplitAbove | SplitProportional,
                                              std::array<int, 8>{30101, 0, 0, 0, 0, 0, 0, 0}, 1, 1, {.height = 501}));
    ASSERT_NE(toolbarOf(panes[0], 0), nullptr);
    auto edges = [](int n) {
        const plat::Margins m = WindowTable.frame(n)->nonClient();
        return m.top + m.bottom;
    };
    const int space = clientOf(0).height - plat::Splitter::thickness() - edges(panes[0]) - edges(panes[1]);
    const int bar = WindowTable.toolbarWidths(panes[0])[0];
    ASSERT_GT(bar, 0);
    EXPECT_EQ(clientOf(1).height + bar, space / 2);
    EXPECT_EQ(clientOf(2).height, space - space / 2);
}

TEST_F(Split, DraggingTheBarMovesItOnlyAcrossTheSplit) {
    openMain();
    std::array<int, 2> panes{};
    WindowSplit(panes, {.splitFlags = SplitAbove, .paneFlags = std::array<int, 2>{FlagNoCaption, FlagNoCaption}, .size = 3000});
    plat::Splitter& bar = *splitRecord(0)->splitter;
    EXPECT_TRUE(bar.draggable());
    const plat::Rect before = bar.geometry();
    WMessageEnable(FrameButtonDown, 1);
    plat::postMouse(bar, plat::MouseAction::Press, 10, 2);
    plat::postMouse(bar, plat::MouseAction::Drag, 60, 52);  // 50 down and 50 sideways
    plat::postMouse(bar, plat::MouseAction::Release, 60, 52);
    const std::vector<Message> m = messagesUntilMarker();
    const plat::Rect after = bar.geometry();
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y + 50);
    EXPECT_EQ(frameOf(1).bottom(), after.y);
    EXPECT_EQ(frameOf(2).y, after.bottom());
    EXPECT_EQ(splitRecord(0)->size1, clientOf(1).height);
    // The press on the bar is a frame-button message of the split window.
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m[0].type, FrameButtonDown);
    EXPECT_EQ(m[0].record.win, 0);
    EXPECT_EQ(m[0].record.value1, 1);
}

TEST_F(Split, AFixedPaneCannotBeDragged) {
    openMain();
    std::array<int, 2> panes{};
    WindowSplit(panes, {.paneFlags = std::array<int, 2>{FlagNoCaption | FlagFixedSize, FlagNoCaption}, .size = 2250});
    EXPECT_FALSE(splitRecord(0)->splitter->draggable());
    EXPECT_EQ(YYSplitPaneFixed(*splitRecord(0), 0, 0), 1);
    EXPECT_EQ(YYSplitPaneFixed(*splitRecord(0), 0, 1), 0);
}

TEST_F(Split, PanesFixedAcrossTheSplitFixTheWindowsWidth) {
    openMain();
    std::array<int, 2> panes{};
    WindowSplit(panes, {.paneFlags = std::array<int, 2>{FlagFixedSize, FlagFixedSize}, .size = 3000});
    plat::Frame::SizeLimits l = WindowTable.frame(0)->sizeLimits();
    EXPECT_EQ(l.minWidth, frameOf(0).width);
    EXPECT_EQ(l.maxWidth, frameOf(0).width);
    EXPECT_EQ(l.maxHeight, 0);
    // The user cannot change the width; the program still can.
    WindowSelect(0);
    WindowSizePos({.width = 650});
    EXPECT_EQ(clientOf(0).width, 650);
    l = WindowTable.frame(0)->sizeLimits();
    EXPECT_EQ(l.maxWidth, frameOf(0).width);
    // Without its panes the window is free again.
    WindowCloseChild(panes[0]);
    EXPECT_EQ(WindowTable.frame(0)->sizeLimits().maxWidth, 0);
    // Stacked panes: one fixed pane leaves the window free, two fix its height.
    WindowSplit(panes, {.splitFlags = SplitAbove, .paneFlags = std::array<int, 2>{FlagFixedSize, 0}, .size = 3000});
    l = WindowTable.frame(0)->sizeLimits();
    EXPECT_EQ(l.maxWidth, 0);
    EXPECT_EQ(l.maxHeight, 0);
    WindowCloseChild(panes[0]);
    WindowSplit(panes, {.splitFlags = SplitAbove, .paneFlags = std::array<int, 2>{FlagFixedSize, FlagFixedSize}, .size = 3000});
    l = WindowTable.frame(0)->sizeLimits();
    EXPECT_EQ(l.maxWidth, 0);
    EXPECT_EQ(l.maxHeight, frameOf(0).height);
    // Proportional panes share whatever room there is: fixed or not, the window stays free.
    WindowCloseChild(panes[0]);
    WindowSplit(panes, {.splitFlags = SplitProportional, .paneFlags = std::array<int, 2>{FlagFixedSize, FlagFixedSize}});
    l = WindowTable.frame(0)->sizeLimits();
    EXPECT_EQ(l.maxWidth, 0);
    EXPECT_EQ(l.maxHeight, 0);
}

TEST_F(Split, APaneCannotBeDraggedOrMaximisedByItsCaption) {
    openMain();
    // Presses on the caption, a drag of 30 and 40 pixels and a double click: whether it moved,
    // and whether it was maximised.
    const auto dragAndDoubleClick = [this](int n) {
        settle();
        plat::Frame& f = *WindowTable.frame(n);
        const plat::Rect before = f.geometry();
        plat::postMouse(f, plat::MouseAction::Press, 30, 10);
        plat::postMouse(f, plat::MouseAction::Drag, 60, 50);
        plat::postMouse(f, plat::MouseAction::Release, 60, 50);
        plat::processPendingEvents();
        const bool moved = f.geometry() != before;
        plat::postMouse(f, plat::MouseAction::DoubleClick, 30, 10);
        plat::processPendingEvents();
        return std::pair{moved, f.showState() == plat::ShowState::Maximized};
    };
    // A child frame inside a window moves and maximises by its caption (the drag works here)...
    int plain = -1;
    WindowOpenChild(plain, {.flags = 7 | FlagInsideParent, .x = 0, .y = 0, .width = 3000, .height = 3000});
    EXPECT_EQ(dragAndDoubleClick(plain), std::pair(true, true));
    WindowCloseChild(plain);
    // ...a pane keeps its place: its caption is its border, and it carries no system menu,
    // minimise or maximise box, whatever its flags.
    std::array<int, 2> panes{};
    WindowSplit(panes, {.paneFlags = std::array<int, 2>{7, 7}, .size = 5000});
    for (int pane : panes) {
        EXPECT_EQ(dragAndDoubleClick(pane), std::pair(false, false)) << "pane " << pane;
        const plat::FrameOptions& o = WindowTable.frame(pane)->options();
        EXPECT_TRUE(o.caption) << "pane " << pane;
        EXPECT_FALSE(o.systemMenu || o.minimizeBox || o.maximizeBox) << "pane " << pane;
    }
}

TEST_F(Split, APaneSizedByWindowSizePosMovesTheBar) {
    openMain();
    std::array<int, 2> panes{};
    WindowSplit(panes, {.paneFlags = std::array<int, 2>{FlagNoCaption, FlagNoCaption}, .size = 5000});
    WindowSelect(1);
    WindowSizePos({.width = 2000});  // units of the split window's client
    EXPECT_EQ(clientOf(1).width, 2000 * 600 / 9999);
    EXPECT_EQ(frameOf(2).x, frameOf(1).right() + plat::Splitter::thickness());
    EXPECT_EQ(frameOf(2).right(), 600);
}

TEST_F(Split, WindowsThatCannotBeSplit) {
    openMain();
    int child = 0;
    WindowOpenChild(child, {.flags = 7 | FlagInsideParent});
    WindowSelect(0);
    std::array<int, 2> panes{};
    WindowSplit(panes);
    EXPECT_EQ(WInfoError(1), 1057);
    EXPECT_EQ(panes[0], -1);
    WindowCloseChild(child);
    WindowSelect(0);
    WindowSplit(panes);
    ASSERT_EQ(WInfoError(1), 0);
    WindowSelect(0);
    WindowSplit(panes);
    EXPECT_EQ(WInfoError(1), 1038);
}

TEST_F(Split, ClosingAPaneClosesBothAndTheWindowIsPlainAgain) {
    openMain();
    WMenu(30001);
    std::array<int, 2> panes{};
    WindowSplit(panes, {.size = 3000});
    WMenu(30003, panes[0]);
    ASSERT_EQ(shownMenuOwner(0), panes[0]);
    WindowCloseChild(panes[1]);
    EXPECT_EQ(WindowTable.frame(panes[0]), nullptr);
    EXPECT_EQ(WindowTable.frame(panes[1]), nullptr);
    EXPECT_EQ(splitRecord(0), nullptr);
    EXPECT_EQ(WindowTable.currentWindow, 0);
    // The window shows its own menu again, in place of the pane's.
    EXPECT_EQ(shownMenuOwner(0), 0);
    EXPECT_EQ(shownMenu(0), menuOf(0));
    // The main window can be split again, and reverting a split window closes its panes.
    WindowSplit(panes);
    ASSERT_EQ(panes[0], 1);
    WindowSelect(0);
    WindowRevert();
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(WindowTable.frame(1), nullptr);
    EXPECT_EQ(splitRecord(0), nullptr);
}

// Each pane takes its own menu; the frame shows pane 1's when pane 1 has one, else what it
// showed before the split (not pane 2's).
TEST_F(Split, TheFrameShowsPaneOnesMenuOrWhatItShowed) {
    struct Case {
        int windowMenu;
        std::array<int, 2> paneMenus;
        int shownOwner;  // pane index 0 or 1, -1 the window itself, -2 no menu shown
    };
    for (const Case& c : {Case{0, {0, 30003}, -2}, Case{30001, {0, 30003}, -1}, Case{30001, {30003, 0}, 0}}) {
        SCOPED_TRACE(testing::Message() << "window menu " << c.windowMenu << ", pane menus " << c.paneMenus[0]
                                        << ", " << c.paneMenus[1]);
        openMain();
        if (c.windowMenu) WMenu(c.windowMenu);
        std::array<int, 2> panes{};
        WindowSplit(panes, {.size = 3000, .menus = c.paneMenus});
        ASSERT_EQ(WInfoError(1), 0);
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(menuOf(panes[static_cast<std::size_t>(k)]) != nullptr, c.paneMenus[static_cast<std::size_t>(k)] != 0);
        const int expected = c.shownOwner == -2 ? -1 : c.shownOwner == -1 ? 0 : panes[static_cast<std::size_t>(c.shownOwner)];
        EXPECT_EQ(shownMenuOwner(0), expected);
        WindowCloseAll();
    }
}

// The split window's menu and keys command the pane that had the focus last; its toolbar's
// buttons command the window itself.
TEST_F(Split, MenuCommandsGoToTheCommandPaneAndToolbarCommandsStayTheWindows) {
    openMain();
    WMenu(30001);
    WMenuToolbar(30101);
    std::array<int, 2> panes{};
    WindowSplit(panes, {.size = 3000});
    settle();
    WindowTable.client(panes[1])->setFocus();
    plat::processPendingEvents();
    ASSERT_EQ(splitRecord(0)->commandPane, WindowTable.frame(panes[1]).get());
    ASSERT_TRUE(plat::postMenuChoice(*WindowTable.frame(0), 40039));
    ASSERT_TRUE(plat::postToolButtonClick(*toolbarOf(0, 0), 40118));
    std::vector<Message> m = messagesUntilMarker();
    std::erase_if(m, [](const Message& e) { return e.type != MenuSelect; });
    ASSERT_EQ(m.size(), 2u) << describe(m);
    EXPECT_EQ(m[0].record.value1, 40039);
    EXPECT_EQ(m[0].record.win, panes[1]);
    EXPECT_EQ(m[1].record.value1, 40118);
    EXPECT_EQ(m[1].record.win, 0);
}

// A press on a split window's frame marks active the pane that last had the focus, also when the
// menu shown is the other pane's.
TEST_F(Split, APressOnTheFrameMarksTheCommandPaneActive) {
    openMain();
    std::array<int, 2> panes{};
    WindowSplit(panes, {.size = 3000});
    settle();
    SplitRecord* q = splitRecord(0);
    q->menuPane = WindowTable.frame(panes[0]).get();
    q->commandPane = WindowTable.frame(panes[1]).get();
    plat::Event press;
    press.kind = plat::EventKind::CaptionDown;
    press.button = 1;
    YYFrameWindowProc(*WindowTable.frame(0), press);
    EXPECT_TRUE(WindowTable.frame(panes[1])->activeLook());
    EXPECT_FALSE(WindowTable.frame(panes[0])->activeLook());
}

TEST_F(Split, ACloseRequestOfASplitWindowComesFromItsFrame) {
    openMain();
    std::array<int, 2> panes{};
    WindowSplit(panes, {.size = 3000});
    settle();
    plat::postCloseRequest(*WindowTable.frame(0));
    const std::vector<Message> m = messagesUntilMarker();
    ASSERT_EQ(m.size(), 1u) << describe(m);
    EXPECT_EQ(m[0].type, CloseRequest);
    EXPECT_EQ(m[0].record.win, 0);
}

}  // namespace
