// A frame inside a window drawn active or inactive: only its caption bar changes.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "platform/qt/qtwidget.h"
#include "platform/windows/client.h"
#include "platform/windows/frame.h"
#include "platform/windows/userinput.h"

namespace {

// What the frame holds, painted through its parent as a dialog's drawing field is.
class Content : public QWidget {
public:
    using QWidget::QWidget;
    int painted = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++painted; }
};

// The content under the frame is not painted again: a drawing field's repaint asks the program
// to draw it anew, a whole 3D scene in the program's view pane.
TEST(FrameActiveLook, OnlyTheCaptionBarIsPaintedAgain) {
    plat::FrameOptions o;
    o.title = "Main";
    auto main = plat::Frame::createTopLevel(o);
    main->setGeometry({0, 0, 400, 300});
    auto mainClient = plat::Client::create(*main);
    mainClient->setGeometry(main->contentRect());
    o.title = "Inside";
    auto inside = plat::Frame::createInside(*mainClient, o);
    inside->setGeometry({10, 10, 200, 150});
    auto* content = new Content(plat::qtWidget(*inside));
    const plat::Rect r = inside->contentRect();
    content->setGeometry(r.x, r.y, r.width, r.height);
    main->show(plat::ShowState::Normal, true);
    inside->show(plat::ShowState::Normal, false);
    plat::processPendingEvents();
    ASSERT_GT(content->painted, 0);
    const plat::Margins m = inside->nonClient();
    const QPoint onCaption(m.left + 2, m.left + 2);
    ASSERT_GT(m.top, m.left + 2);

    for (bool active : {true, false, true}) {
        content->painted = 0;
        inside->setActiveLook(active);
        plat::processPendingEvents();
        EXPECT_EQ(content->painted, 0) << active;
        const QImage shown = plat::qtWidget(*inside)->grab().toImage();
        EXPECT_EQ(shown.pixelColor(onCaption), active ? QColor(0, 84, 166) : QColor(160, 170, 182)) << active;
    }
}

}  // namespace
