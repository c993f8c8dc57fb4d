// The message shown at a field: where it opens, how long it stays, what ends it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScreen>

#include "platform/balloon.h"
#include "platform/dialoghost.h"
#include "platform/qtwidget.h"
#include "platform/userinput.h"

namespace {

class Balloon : public ::testing::Test {
protected:
    // A dialog at (x, y) on the screen with two edits, the first focused.
    void open(int x, int y) {
        plat::DialogSpec spec;
        spec.x = x;
        spec.y = y;
        spec.width = 240;
        spec.height = 90;
        host = plat::DialogHost::create(nullptr, spec);
        plat::ControlSpec e;
        e.kind = plat::ControlKind::NumberEdit;
        e.rect = {10, 10, 100, 22};
        first = &host->addControl(e);
        e.rect = {10, 50, 100, 22};
        second = &host->addControl(e);
        host->setVisible(true);
        host->activate();
        first->focusInput();
        plat::processPendingEvents();
    }
    void TearDown() override { plat::hideBalloon(); }

    std::unique_ptr<plat::DialogHost> host;
    plat::Control* first = nullptr;
    plat::Control* second = nullptr;
};

TEST_F(Balloon, OpensBelowItsFieldOrAboveWhereTheScreenEnds) {
    open(100, 100);
    plat::showBalloon(*first, "Use a point for decimals: 7.5");
    EXPECT_EQ(plat::balloonText(), "Use a point for decimals: 7.5");
    const plat::Point fieldTop = first->mapToGlobal({0, 0});
    plat::Rect r = plat::balloonRect();
    EXPECT_EQ(r.x, fieldTop.x);
    EXPECT_GE(r.y, fieldTop.y + 22);
    EXPECT_LE(r.y, fieldTop.y + 26);

    // A new message takes the place of the last.
    plat::showBalloon(*second, "Enter a number from 25 to 100");
    EXPECT_EQ(plat::balloonText(), "Enter a number from 25 to 100");
    plat::hideBalloon();
    EXPECT_EQ(plat::balloonText(), "");

    // Near the bottom of the screen the balloon sits above its field.
    host.reset();
    const int screenBottom = QGuiApplication::primaryScreen()->availableGeometry().bottom() + 1;
    open(300, screenBottom - 80);
    plat::showBalloon(*second, "Enter a number from 25 to 100");
    r = plat::balloonRect();
    EXPECT_LE(r.bottom(), second->mapToGlobal({0, 0}).y);
    EXPECT_LE(r.bottom(), screenBottom);
}

TEST_F(Balloon, StaysWhileTheUserTypesOnAndGoesWithTheFocusOrAClick) {
    open(100, 100);
    plat::showBalloon(*first, "Use a point for decimals: 7.5");
    plat::postKey(*first, '5');
    plat::processPendingEvents();
    EXPECT_EQ(plat::balloonText(), "Use a point for decimals: 7.5");

    // The focus leaving and coming straight back (a field that keeps the user) keeps it.
    second->focusInput();
    first->focusInput();
    plat::processPendingEvents();
    EXPECT_EQ(plat::balloonText(), "Use a point for decimals: 7.5");

    second->focusInput();
    plat::processPendingEvents();
    EXPECT_EQ(plat::balloonText(), "");

    plat::showBalloon(*second, "Enter a number from 25 to 100");
    plat::postMouse(*host, plat::MouseAction::Click, 200, 80);
    plat::processPendingEvents();
    EXPECT_EQ(plat::balloonText(), "");

    // It goes with its field's dialog.
    plat::showBalloon(*second, "Enter a number from 25 to 100");
    host->setVisible(false);
    EXPECT_EQ(plat::balloonText(), "");
}

}  // namespace
