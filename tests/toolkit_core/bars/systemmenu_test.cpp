// The system menu of a window inside its parent: a right click on its drawn caption, the
// items greyed by its boxes and show state, the choice carried out, the help texts.
#include <gtest/gtest.h>

#include <array>

#include "platform/windows/userinput.h"
#include "tests/toolkit_core/toolkitfixture.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/bars/systemmenu.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowsplit.h"
#include "toolkit/core/windows/windowtable.h"

namespace {

using Seen = plat::ScriptedAnswers::MenuItemSeen;
using plat::ShowState;

class SystemMenu : public Toolkit {
protected:
    // A right click on the middle of window n's caption bar, the scripted user choosing the
    // command (0: dismissing the menu); the items as the user saw them, the messages in `heard`.
    std::vector<Seen> rightClickCaption(int n, int command) {
        if (command) harness::answers().answerMenu(command);
        else harness::answers().cancelNext(plat::ScriptedAnswers::Kind::Menu);
        const std::size_t before = harness::answers().asked().size();
        plat::Frame& f = *WindowTable.frame(n);
        plat::postMouse(f, plat::MouseAction::Click, f.geometry().width / 2, f.nonClient().top - 10, plat::RightButton);
        heard = messagesUntilMarker();
        const auto& asked = harness::answers().asked();
        return asked.size() > before ? asked.back().items : std::vector<Seen>{};
    }
    std::vector<Message> heard;
};

// Enabled states of Restore, Minimize, Maximize and Close, and the default item.
struct Greying {
    std::array<bool, 4> enabled;
    int defaultItem;
};

Greying greyingOf(const std::vector<Seen>& items) {
    Greying g{};
    EXPECT_EQ(items.size(), 4u);
    for (std::size_t k = 0; k < items.size() && k < 4; ++k) {
        g.enabled[k] = items[k].enabled;
        if (items[k].isDefault) g.defaultItem = items[k].id;
    }
    return g;
}

TEST(SystemMenuItems, GreyedByTheBoxesAndTheShowState) {
    struct Case {
        ShowState state;
        bool minimizeBox, maximizeBox;
        std::array<bool, 4> enabled;  // Restore, Minimize, Maximize, Close
        int defaultItem;
    };
    const Case cases[] = {
        {ShowState::Normal, true, true, {false, true, true, true}, SystemClose},
        {ShowState::Normal, false, false, {false, false, false, true}, SystemClose},
        {ShowState::Maximized, true, true, {true, true, false, true}, SystemRestore},
        {ShowState::Minimized, true, true, {true, false, true, true}, SystemRestore},
        {ShowState::Minimized, true, false, {true, false, false, true}, SystemRestore},
    };
    for (const Case& c : cases) {
        auto m = YYSystemMenuBuild(c.state, c.minimizeBox, c.maximizeBox);
        const int items[] = {SystemRestore, SystemMinimize, SystemMaximize, SystemClose};
        std::array<bool, 4> enabled{};
        int defaultItem = 0;
        for (int k = 0; k < m->count(); ++k) {
            for (int i = 0; i < 4; ++i)
                if (m->kind(k) == plat::MenuEntry::Item && m->id(k) == items[i]) enabled[static_cast<std::size_t>(i)] = m->isEnabled(k);
            if (m->defaultItem() == k) defaultItem = m->id(k);
        }
        EXPECT_EQ(enabled, c.enabled) << static_cast<int>(c.state) << c.minimizeBox << c.maximizeBox;
        EXPECT_EQ(defaultItem, c.defaultItem) << static_cast<int>(c.state);
    }
}

TEST_F(SystemMenu, ItsCommandsMaximiseMinimiseRestoreAndCloseTheWindow) {
    openMain();
    int n = -1;
    WindowOpenChild(n, {.flags = 7 | FlagInsideParent, .x = 1000, .y = 1000, .width = 5000, .height = 5000});
    ASSERT_GT(n, 0);
    plat::Frame& f = *WindowTable.frame(n);
    const plat::Rect normal = f.geometry();
    settle();

    std::vector<Seen> seen = rightClickCaption(n, SystemMaximize);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].text, "&Restore");
    EXPECT_EQ(seen[3].text, "&Close");
    EXPECT_EQ(greyingOf(seen).defaultItem, SystemClose);
    EXPECT_EQ(f.showState(), ShowState::Maximized);
    EXPECT_EQ(f.geometry(), (plat::Rect{0, 0, clientOf(0).width, clientOf(0).height}));

    seen = rightClickCaption(n, SystemMinimize);
    EXPECT_EQ(greyingOf(seen).enabled, (std::array<bool, 4>{true, true, false, true}));
    EXPECT_EQ(greyingOf(seen).defaultItem, SystemRestore);
    EXPECT_EQ(f.showState(), ShowState::Minimized);

    rightClickCaption(n, SystemRestore);
    EXPECT_EQ(f.showState(), ShowState::Normal);
    EXPECT_EQ(f.geometry(), normal);
    settle();

    // Close asks the program, as the close box does; the window stays.
    rightClickCaption(n, SystemClose);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().type, CloseRequest) << describe(heard);
    EXPECT_EQ(heard.back().record.win, n);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(SystemMenu, ItsHelpTextsShowInTheStatusBar) {
    openMain(7 | FlagStatusBar);
    int n = -1;
    WindowOpenChild(n, {.flags = 7 | FlagInsideParent, .width = 5000, .height = 5000});
    settle();
    plat::StatusBar& bar = *statusBarOf(0);  // the child has none: its parent's shows them
    rightClickCaption(n, SystemMaximize);
    EXPECT_EQ(bar.simpleText(), "Enlarge the window to full size");
    EXPECT_FALSE(bar.isSimple());  // back to its parts once the menu closed
    rightClickCaption(n, SystemRestore);
    EXPECT_EQ(bar.simpleText(), "Restore the window to normal size");
}

// Alt+minus opens the system menu of a window inside its parent from the keyboard; a pane has
// none to open, and no key message comes of it either way.
TEST_F(SystemMenu, AltMinusOpensItFromTheKeyboard) {
    openMain();
    int n = -1;
    WindowOpenChild(n, {.flags = 7 | FlagInsideParent, .width = 5000, .height = 5000});
    ASSERT_GT(n, 0);
    settle();
    harness::answers().answerMenu(SystemMaximize);
    plat::postKey(*WindowTable.client(n), '-', plat::key::AltModifier, "-");
    std::vector<Message> m = messagesUntilMarker();
    ASSERT_EQ(harness::answers().asked().size(), 1u);
    EXPECT_EQ(harness::answers().asked().back().items.size(), 4u);
    EXPECT_EQ(WindowTable.frame(n)->showState(), ShowState::Maximized);
    std::erase_if(m, [](const Message& e) { return e.type != KeyPressed; });
    EXPECT_TRUE(m.empty()) << describe(m);
    WindowCloseChild(n);

    std::array<int, 2> panes{};
    WindowSplit(panes, {.splitFlags = SplitAbove, .paneFlags = std::array<int, 2>{7, 7}, .size = 5000});
    settle();
    plat::postKey(*WindowTable.client(panes[0]), '-', plat::key::AltModifier, "-");
    m = messagesUntilMarker();
    EXPECT_EQ(harness::answers().asked().size(), 1u);  // no menu was shown
    std::erase_if(m, [](const Message& e) { return e.type != KeyPressed; });
    EXPECT_TRUE(m.empty()) << describe(m);
}

TEST_F(SystemMenu, OnlyAWindowWithASystemMenuOffersOneAndAPaneCaptionIsItsBorder) {
    openMain();
    int plain = -1;
    WindowOpenChild(plain, {.flags = FlagMinimizeBox | FlagInsideParent, .width = 4000, .height = 4000});
    settle();
    plat::Frame& f = *WindowTable.frame(plain);
    plat::postMouse(f, plat::MouseAction::Click, 20, 10, plat::RightButton);
    plat::processPendingEvents();
    WindowCloseChild(plain);

    std::array<int, 2> panes{};
    WindowSplit(panes, {.splitFlags = SplitAbove, .paneFlags = std::array<int, 2>{7, 7}, .size = 5000});
    settle();
    plat::Frame& pane = *WindowTable.frame(panes[0]);
    plat::postMouse(pane, plat::MouseAction::Click, 20, 10, plat::RightButton);
    plat::processPendingEvents();
    EXPECT_TRUE(harness::answers().asked().empty());  // no menu was shown
}

}  // namespace
