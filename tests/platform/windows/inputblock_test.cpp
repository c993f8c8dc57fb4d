// Windows that take no input while another holds it: a window the window system activates while
// it is held hands the activation on to the window that holds the input.
#include <gtest/gtest.h>

#include "platform/windows/frame.h"
#include "platform/windows/inputblock.h"
#include "platform/windows/userinput.h"

namespace {

std::unique_ptr<plat::Frame> shownFrame(const std::string& title, int x) {
    plat::FrameOptions o;
    o.title = title;
    auto f = plat::Frame::createTopLevel(o);
    f->setGeometry({x, 40, 200, 150});
    f->show(plat::ShowState::Normal, true);
    plat::processPendingEvents();
    return f;
}

TEST(InputBlock, AHeldWindowActivatedHandsTheActivationToTheWindowHoldingTheInput) {
    auto main = shownFrame("Main", 20);
    auto box = shownFrame("Box", 400);
    ASSERT_TRUE(box->isActiveWindow());
    plat::setInputBlocked(*main, true);

    main->activate();  // as a window manager does on a click
    plat::processPendingEvents();
    EXPECT_TRUE(box->isActiveWindow());
    EXPECT_FALSE(main->isActiveWindow());

    // The box gone, nothing holds the input any more: the main window keeps its activation.
    box->show(plat::ShowState::Hidden, false);
    plat::setInputBlocked(*main, false);
    main->activate();
    plat::processPendingEvents();
    EXPECT_TRUE(main->isActiveWindow());
}

}  // namespace
