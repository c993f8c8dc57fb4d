// The message shown at a field: where it opens, how long it stays, what ends it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "platform/dialogs/dialoghost.h"
#include "platform/qt/qtwidget.h"
#include "platform/windows/balloon.h"
#include "platform/windows/userinput.h"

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

QRect screenRect(const plat::Control& c) {
    return {QPoint(c.mapToGlobal({0, 0}).x, c.mapToGlobal({0, 0}).y), plat::qtWidget(c)->size()};
}
QRect shown() {
    const plat::Rect r = plat::balloonRect();
    return {r.x, r.y, r.width, r.height};
}

TEST_F(Balloon, OpensBelowItsFieldUnlessItWouldHideAnother) {
    open(100, 100);
    // Nothing below the second field: the balloon opens there.
    plat::showBalloon(*second, "Enter a number from 25 to 100");
    EXPECT_EQ(plat::balloonText(), "Enter a number from 25 to 100");
    QRect r = shown();
    EXPECT_EQ(r.left(), screenRect(*second).left());
    EXPECT_GE(r.top(), screenRect(*second).bottom());
    EXPECT_LE(r.top(), screenRect(*second).bottom() + 4);

    // Below the first it would hide the second: it takes the first's right, hiding neither.
    plat::showBalloon(*first, "Use a point for decimals: 7.5");
    EXPECT_EQ(plat::balloonText(), "Use a point for decimals: 7.5");
    r = shown();
    ASSERT_FALSE(r.isEmpty());
    EXPECT_FALSE(r.intersects(screenRect(*second)));
    EXPECT_FALSE(r.intersects(screenRect(*first)));
    EXPECT_GT(r.left(), screenRect(*first).right());
    plat::hideBalloon();
    EXPECT_EQ(plat::balloonText(), "");

    // Near the bottom of the screen it stays on the screen, hiding no field.
    host.reset();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    open(300, screen.bottom() + 1 - 80);
    plat::showBalloon(*second, "Enter a number from 25 to 100");
    r = shown();
    EXPECT_TRUE(screen.contains(r));
    EXPECT_FALSE(r.intersects(screenRect(*second)));
    EXPECT_FALSE(r.intersects(screenRect(*first)));

    // At the right edge of the screen too.
    host.reset();
    open(screen.right() + 1 - 240, 200);
    plat::showBalloon(*first, "Use a point for decimals: 7.5");
    r = shown();
    EXPECT_TRUE(screen.contains(r));
    EXPECT_FALSE(r.intersects(screenRect(*second)));
    EXPECT_FALSE(r.intersects(screenRect(*first)));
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
