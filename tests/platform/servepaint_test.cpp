// While the toolkit waits for a command, windows are repainted and nothing else happens.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/eventloop.h"
#include "platform/userinput.h"

namespace {

class PaintRecorder : public QWidget {
public:
    std::vector<std::string> seen;

protected:
    // Paint events must still reach QWidget::event, which calls paintEvent; a key press ends here
    // once recorded.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            seen.push_back("key");
            return true;
        }
        return QWidget::event(e);
    }
    void paintEvent(QPaintEvent*) override { seen.push_back("paint"); }
};

}  // namespace

TEST(ServePaintRequests, PaintsWaitingAreasAndLeavesInputQueued) {
    PaintRecorder w;
    w.resize(120, 80);
    w.show();
    // Showing the window brings paints of its own; they are served and cleared first, so that the
    // list holds only what follows.
    plat::processPendingEvents();
    w.seen.clear();

    // The queue owns the posted event. The key is posted before the update, yet must come out
    // after the paint.
    QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    w.update();
    plat::servePaintRequests();
    EXPECT_EQ(w.seen, (std::vector<std::string>{"paint"}));

    plat::processPendingEvents();
    EXPECT_EQ(w.seen, (std::vector<std::string>{"paint", "key"}));
}
