// A top-level frame kept above the window it holds, as its own window, for a while.
#include <gtest/gtest.h>

#include "platform/windows/frame.h"
#include "platform/windows/userinput.h"

namespace {

TEST(FrameOwner, AFrameStaysTheOwnedWindowOfAnotherUntilLetGo) {
    plat::FrameOptions o;
    o.title = "Main";
    auto main = plat::Frame::createTopLevel(o);
    o.title = "Report";
    auto report = plat::Frame::createTopLevel(o);
    main->show(plat::ShowState::Normal, true);
    report->show(plat::ShowState::Normal, true);
    plat::processPendingEvents();
    EXPECT_FALSE(report->isOwnedBy(*main));

    report->setOwner(main.get());
    main->activate();  // the held window clicked
    plat::processPendingEvents();
    EXPECT_TRUE(report->isOwnedBy(*main));
    EXPECT_FALSE(main->isOwnedBy(*report));
    // Hidden and shown again it stays so.
    report->show(plat::ShowState::Hidden, false);
    report->show(plat::ShowState::Normal, true);
    plat::processPendingEvents();
    EXPECT_TRUE(report->isOwnedBy(*main));

    report->setOwner(nullptr);
    EXPECT_FALSE(report->isOwnedBy(*main));
    // A frame inside another window has no window of its own to keep above anything.
    auto inside = plat::Frame::createInside(*main, o);
    inside->setOwner(report.get());
    EXPECT_FALSE(inside->isOwnedBy(*report));
}

}  // namespace
