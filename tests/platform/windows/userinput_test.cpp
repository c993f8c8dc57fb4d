// Posted user input reaches the widget in order, only when the event loop runs.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/qt/qtwidget.h"
#include "platform/windows/userinput.h"

namespace {

// Records each key, mouse, wheel and close event a widget gets as one line of text, so that a test
// can compare a whole run of delivered input with an expected list. The input tests wrap a
// Recorder, post to it, and let processPendingEvents deliver what was queued. The menu test works
// on a plain frame with a menu bar instead and counts how often an action triggers.
class Recorder : public QWidget {
public:
    std::vector<std::string> seen;

protected:
    // A recorded event ends here with true and does not reach QWidget's own handlers; any other
    // type still gets its normal treatment.
    bool event(QEvent* e) override {
        switch (e->type()) {
            case QEvent::KeyPress: {
                auto* k = static_cast<QKeyEvent*>(e);
                std::string text;
                // A control character is written as "^" and its code, so the text of Ctrl+C, code
                // 3, becomes "^3". Other characters are cut to one char, which is enough for the
                // ASCII these tests type.
                for (QChar c : k->text()) text += c.unicode() < 32 ? "^" + std::to_string(c.unicode()) : std::string(1, char(c.unicode()));
                seen.push_back("key " + std::to_string(k->key()) + " " + std::to_string(int(k->modifiers())) + " " + text);
                return true;
            }
            case QEvent::MouseButtonPress: seen.push_back(mouse("press", e)); return true;
            case QEvent::MouseButtonRelease: seen.push_back(mouse("release", e)); return true;
            case QEvent::MouseButtonDblClick: seen.push_back(mouse("double", e)); return true;
            case QEvent::MouseMove: seen.push_back(mouse("move", e)); return true;
            case QEvent::Wheel:
                seen.push_back("wheel " + std::to_string(static_cast<QWheelEvent*>(e)->angleDelta().y()));
                return true;
            // An ignored close event means the widget refuses to close, so the recorder notes the
            // request and stays as it was.
            case QEvent::Close: seen.push_back("close"); e->ignore(); return true;
            default: return QWidget::event(e);
        }
    }

private:
    static std::string mouse(const char* what, QEvent* e) {
        auto* m = static_cast<QMouseEvent*>(e);
        // button() is the button that caused the event, not those held down, so a move gives 0.
        return std::string(what) + " " + std::to_string(int(m->button())) + " " + std::to_string(int(m->position().x())) +
               "," + std::to_string(int(m->position().y()));
    }
};

TEST(UserInput, KeysTypeWhatAKeyboardTypes) {
    Recorder r;
    plat::WrappedWidget w(&r);
    plat::postKey(w, 'C', plat::key::ControlModifier);
    // The key code names the key and not the letter: both posts of 'A' arrive as 65, and only
    // Shift turns the text from "a" into "A".
    plat::postKey(w, 'A');
    plat::postKey(w, 'A', plat::key::ShiftModifier);
    // Function key codes are consecutive, so F1 + 4 is F5. It types no text, which is why its
    // expected line ends with a space.
    plat::postKey(w, plat::key::F1 + 4, plat::key::ShiftModifier | plat::key::ControlModifier);
    plat::postKey(w, '5', plat::key::KeypadModifier);
    EXPECT_TRUE(r.seen.empty());  // nothing arrives before the loop runs
    plat::processPendingEvents();
    const std::vector<std::string> expected = {
        "key 67 " + std::to_string(int(Qt::ControlModifier)) + " ^3",
        "key 65 0 a",
        "key 65 " + std::to_string(int(Qt::ShiftModifier)) + " A",
        "key " + std::to_string(int(Qt::Key_F5)) + " " + std::to_string(int(Qt::ShiftModifier | Qt::ControlModifier)) + " ",
        "key 53 " + std::to_string(int(Qt::KeypadModifier)) + " 5",
    };
    EXPECT_EQ(r.seen, expected);
}

TEST(UserInput, MouseActionsArriveAsTheirEvents) {
    Recorder r;
    r.resize(100, 100);
    r.setMouseTracking(true);  // moves without a button reach only widgets that track them
    plat::WrappedWidget w(&r);
    // One DoubleClick becomes four events: press, release, double, release. The double-click event
    // stands in place of the second press.
    plat::postMouse(w, plat::MouseAction::DoubleClick, 10, 20, plat::RightButton);
    plat::postMouse(w, plat::MouseAction::Move, 11, 21);
    // A wheel step is 120 in angleDelta, positive for forward and negative for back.
    plat::postMouse(w, plat::MouseAction::WheelForward, 5, 5);
    plat::postMouse(w, plat::MouseAction::WheelBack, 5, 5);
    plat::postCloseRequest(w);
    plat::processPendingEvents();
    const std::string right = std::to_string(int(Qt::RightButton));
    const std::vector<std::string> expected = {"press " + right + " 10,20", "release " + right + " 10,20",
                                               "double " + right + " 10,20", "release " + right + " 10,20",
                                               "move 0 11,21", "wheel 120", "wheel -120", "close"};
    EXPECT_EQ(r.seen, expected);
}

TEST(UserInput, MenuChoicesTriggerOnlyItemsAUserCouldChoose) {
    QWidget frame;
    // The bar belongs to frame, and the menus and actions belong to the bar in turn, so frame's
    // destructor frees them all.
    auto* bar = new QMenuBar(&frame);
    QMenu* file = bar->addMenu("&File");
    QAction* open = file->addAction("Open");
    open->setProperty("vlCommand", 40039);
    QAction* save = file->addAction("Save");
    save->setProperty("vlCommand", 40040);
    save->setEnabled(false);
    QMenu* help = bar->addMenu("&Help");
    QAction* about = help->addAction("About");
    about->setProperty("vlCommand", 40063);
    // Only the popup's own action is disabled and About itself is not touched, so refusing 40063
    // takes a look at the popup around the item.
    help->menuAction()->setEnabled(false);
    int triggered = 0;
    QObject::connect(open, &QAction::triggered, [&] { ++triggered; });

    plat::WrappedWidget w(&frame);
    EXPECT_TRUE(plat::postMenuChoice(w, 40039));
    EXPECT_EQ(triggered, 0);  // chosen as the loop next runs
    plat::processPendingEvents();
    EXPECT_EQ(triggered, 1);
    EXPECT_FALSE(plat::postMenuChoice(w, 40040));  // greyed
    EXPECT_FALSE(plat::postMenuChoice(w, 40063));  // inside a greyed popup
    EXPECT_FALSE(plat::postMenuChoice(w, 12345));
}

}  // namespace
