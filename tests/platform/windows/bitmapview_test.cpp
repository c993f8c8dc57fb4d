// A bitmap view shows the toolkit's image in the room its scroll bars leave, and hands the bars'
// actions to the toolkit, which alone moves them.
#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QWidget>

#include <vector>

#include "platform/dialogs/dialoghost.h"
#include "platform/drawing/canvas.h"
#include "platform/qt/qtwidget.h"
#include "platform/windows/bitmapview.h"
#include "platform/windows/userinput.h"

namespace {

// Drives a real bitmap view 200 wide and 100 high inside a plain Qt widget and checks it from both
// sides: through its own calls and through the Qt scroll bars and pixels beneath. SetUp builds and
// shows the view, and its handler appends what the view reports to one shared list. Tests clear
// that list just before the step they examine, so reports from the set-up don't count. Posted
// input reaches the list only once pending events are processed. The view is declared after the
// widget it sits in and so is destroyed before it.
struct ViewFixture : ::testing::Test {
    QWidget top;
    plat::WrappedWidget parent{&top};
    std::unique_ptr<plat::BitmapView> view;
    std::vector<plat::Event> events;

    void SetUp() override {
        top.resize(240, 140);
        view = plat::BitmapView::create(parent);
        view->setHandler([this](plat::Widget&, const plat::Event& e) { events.push_back(e); });
        view->setGeometry({0, 0, 200, 100});
        top.show();
        plat::processPendingEvents();
    }
    // Finds the bar by orientation among the view's child widgets; null when there is none, so
    // callers check before use.
    QScrollBar* bar(bool vertical) {
        for (QScrollBar* b : plat::qtWidget(*view)->findChildren<QScrollBar*>())
            if ((b->orientation() == Qt::Vertical) == vertical) return b;
        return nullptr;
    }
    int count(plat::EventKind kind) const {
        int n = 0;
        for (const plat::Event& e : events) n += e.kind == kind;
        return n;
    }
};

TEST_F(ViewFixture, BarsShowWherePagesAreShortAndTakeTheirRoom) {
    const int extent = plat::scrollBarExtent();
    EXPECT_EQ(view->surface().width(), 200);
    EXPECT_EQ(view->surface().height(), 100);
    // A picture 400 wide and 80 high: only the horizontal bar.
    view->setScrollBar(false, 399, 200, 0);
    // The range 0 to 79 holds 80 positions and the page is 80, so everything fits and no bar is
    // needed.
    view->setScrollBar(true, 79, 80, 0);
    EXPECT_TRUE(view->scrollBarShown(false));
    EXPECT_FALSE(view->scrollBarShown(true));
    EXPECT_EQ(view->surface().width(), 200);
    EXPECT_EQ(view->surface().height(), 100 - extent);
    // Positions stay within 0 ... maximum - page + 1.
    view->setScrollBar(false, 399, 200, 500);
    EXPECT_EQ(view->scrollPosition(false), 200);
    view->setScrollBar(false, 399, 200, -3);
    EXPECT_EQ(view->scrollPosition(false), 0);
    // Both bars, then none.
    view->setScrollBar(true, 299, 100 - extent, 5);
    EXPECT_TRUE(view->scrollBarShown(true));
    EXPECT_EQ(view->surface().width(), 200 - extent);
    view->setScrollBar(false, 99, 100, 0);
    view->setScrollBar(true, 49, 50, 0);
    EXPECT_FALSE(view->scrollBarShown(false));
    EXPECT_FALSE(view->scrollBarShown(true));
    EXPECT_EQ(view->surface().width(), 200);
    EXPECT_EQ(view->surface().height(), 100);
}

TEST_F(ViewFixture, BarActionsGoToTheToolkitAndTheBarStays) {
    // Starting at 10, within 0 to 200, leaves room to move both ways, so a bar that moved itself
    // would show it.
    view->setScrollBar(false, 399, 200, 10);
    view->setScrollBar(true, 79, 80, 0);
    events.clear();
    QScrollBar* b = bar(false);
    ASSERT_NE(b, nullptr);
    b->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    b->triggerAction(QAbstractSlider::SliderPageStepSub);
    // Stops here on a wrong count, as the lines below index the list.
    ASSERT_EQ(count(plat::EventKind::Scrolled), 2);
    EXPECT_EQ(events[0].id, 1);
    EXPECT_EQ(events[0].x, plat::ScrollLineDown);
    EXPECT_EQ(events[1].x, plat::ScrollPageUp);
    EXPECT_EQ(b->value(), 10);
    EXPECT_EQ(view->scrollPosition(false), 10);
}

TEST_F(ViewFixture, ShowsTheToolkitsImageAndPassesInput) {
    // Red sits in the low byte of the number, which is why the pixel read back is (255, 0, 0).
    const int red = 0x0000FF;
    {
        plat::Canvas c(view->surface());
        c.fill({0, 0, 200, 100}, red);
    }
    view->showAll();
    plat::processPendingEvents();
    const QImage shown = plat::qtWidget(*view)->grab().toImage();
    EXPECT_EQ(shown.pixelColor(50, 50), QColor(255, 0, 0));

    events.clear();
    plat::postMouse(*view, plat::MouseAction::Click, 30, 40, plat::RightButton);
    plat::postKey(*view, plat::key::End, plat::key::ControlModifier);
    plat::postMouse(*view, plat::MouseAction::WheelForward, 5, 5);
    plat::processPendingEvents();
    // Without this stop, a missing press would leave the search below at the end of the list,
    // which must not be dereferenced.
    ASSERT_EQ(count(plat::EventKind::MouseDown), 1);
    const auto down = std::find_if(events.begin(), events.end(), [](const plat::Event& e) { return e.kind == plat::EventKind::MouseDown; });
    EXPECT_EQ(down->button, 3);
    EXPECT_EQ(down->x, 30);
    EXPECT_EQ(down->y, 40);
    const auto key = std::find_if(events.begin(), events.end(), [](const plat::Event& e) { return e.kind == plat::EventKind::KeyDown; });
    ASSERT_NE(key, events.end());
    EXPECT_EQ(key->key, plat::key::End);
    // Tests the one bit, so other modifiers may be set as well.
    EXPECT_TRUE(key->modifiers & plat::key::ControlModifier);
    EXPECT_EQ(count(plat::EventKind::Wheel), 1);
}

}  // namespace
