// While the toolkit waits for a command, windows are repainted and nothing else happens; a
// window written to while a command holds the thread is painted at once, without the loop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qtwidget.h"
#include "platform/windows/eventloop.h"
#include "platform/windows/userinput.h"

namespace {

class PaintRecorder : public QWidget {
public:
    std::vector<std::string> seen;
    QColor colour = Qt::white;

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            seen.push_back("key");
            return true;
        }
        if (e->type() == QEvent::MouseButtonPress) {
            seen.push_back("mouse");
            return true;
        }
        return QWidget::event(e);
    }
    void paintEvent(QPaintEvent*) override {
        seen.push_back("paint");
        QPainter(this).fillRect(rect(), colour);
    }
};

// The window's middle as the window system has it.
QColor onTheScreen(const QWidget& w) {
    return QGuiApplication::primaryScreen()->grabWindow(w.winId()).toImage().pixelColor(w.width() / 2, w.height() / 2);
}

}  // namespace

TEST(ServePaintRequests, PaintsWaitingAreasAndLeavesInputQueued) {
    PaintRecorder w;
    w.resize(120, 80);
    w.show();
    plat::processPendingEvents();
    w.seen.clear();

    QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    QCoreApplication::postEvent(&w, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                                                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    w.update();
    plat::servePaintRequests();
    EXPECT_EQ(w.seen, (std::vector<std::string>{"paint"}));

    // The input waits for the loop, in its order.
    plat::processPendingEvents();
    EXPECT_EQ(w.seen, (std::vector<std::string>{"paint", "key", "mouse"}));
}

// What a command writes while it holds the thread is on the screen before it goes on: the
// window is painted and handed to the window system at once, input, timers and other windows'
// requests left to the loop. A window just shown is first brought onto the screen.
TEST(PaintWindowNow, PaintsTheWindowAtOnceAndLeavesTheRestToTheLoop) {
    PaintRecorder w, other;
    plat::WrappedWidget wrapped(&w);
    w.resize(120, 80);
    other.resize(60, 40);
    w.show();
    other.show();
    plat::paintWindowNow(wrapped);
    ASSERT_TRUE(w.windowHandle()->isExposed());
    EXPECT_EQ(onTheScreen(w), QColor(Qt::white));
    plat::processPendingEvents();

    w.seen.clear();
    other.seen.clear();
    bool ticked = false;
    QTimer::singleShot(0, [&] { ticked = true; });
    QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    w.colour = Qt::blue;
    w.update();
    other.update();
    plat::paintWindowNow(wrapped);
    EXPECT_EQ(w.seen, (std::vector<std::string>{"paint"}));
    EXPECT_EQ(onTheScreen(w), QColor(Qt::blue));
    EXPECT_TRUE(other.seen.empty());
    EXPECT_FALSE(ticked);

    plat::processPendingEvents();
    EXPECT_EQ(w.seen, (std::vector<std::string>{"paint", "key"}));
    EXPECT_EQ(other.seen, (std::vector<std::string>{"paint"}));
    EXPECT_TRUE(ticked);
}

// Whether the program waits for the user: only inside a toolkit wait that has no message yet,
// never while windows are merely served or a timed loop runs.
TEST(WaitingForInput, OnlyInsideAWaitWithoutItsMessage) {
    EXPECT_FALSE(plat::waitingForInput());
    EXPECT_EQ(plat::waitDepth(), 0);

    struct Seen {
        bool waiting = false;
        int depth = 0;
    };
    Seen inWait, inTimedLoop, whileServing;
    bool message = false;
    QTimer::singleShot(0, [&] {
        inWait = {plat::waitingForInput(), plat::waitDepth()};
        bool done = false;
        QTimer::singleShot(0, [&] {
            inTimedLoop = {plat::waitingForInput(), plat::waitDepth()};
            done = true;
        });
        plat::runEventsUntil([&] { return done; });
        message = true;
    });
    plat::waitEvents([&] { return message; });
    EXPECT_TRUE(inWait.waiting);
    EXPECT_EQ(inWait.depth, 1);
    EXPECT_FALSE(inTimedLoop.waiting);
    EXPECT_FALSE(plat::waitingForInput());

    bool served = false;
    QTimer::singleShot(0, [&] {
        whileServing = {plat::waitingForInput(), plat::waitDepth()};
        served = true;
    });
    plat::servePaintRequests();
    if (served) {
        EXPECT_FALSE(whileServing.waiting);
    }
    plat::runEventsUntil([&] { return served; });
}

// An event of any widget (here a plain Qt widget, as an editor's text or a field is) that comes
// while the wait has its message reaches the handler in the next wait; one of a widget that
// went away in between is dropped.
TEST(WaitEvents, HeldEventsOfAnyWidgetComeInTheNextWait) {
    QWidget plain, other;
    std::vector<plat::EventKind> seen;
    plat::WrappedWidget w(&plain);
    w.setHandler([&](plat::Widget&, const plat::Event& e) { seen.push_back(e.kind); });
    auto gone = std::make_unique<plat::WrappedWidget>(&other);
    gone->setHandler([&](plat::Widget&, const plat::Event& e) { seen.push_back(e.kind); });
    bool message = false;
    QTimer::singleShot(0, [&] {
        message = true;
        plat::Event e;
        e.kind = plat::EventKind::Edited;
        w.priv().send(e);
        gone->priv().send(e);
    });
    plat::waitEvents([&] { return message; });
    EXPECT_TRUE(seen.empty());
    gone.reset();
    message = false;
    QTimer::singleShot(0, [&] { message = true; });
    plat::waitEvents([&] { return message; });
    EXPECT_EQ(seen, (std::vector<plat::EventKind>{plat::EventKind::Edited}));
}

