#include "platform/windows/inputblock.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>

#include "platform/qt/qtinputblock.h"
#include "platform/qt/qtwidget.h"

namespace plat {

namespace {

// One filter on the application for every blocked widget: input meant for one of them, or for
// anything inside it, goes nowhere.
//
// The window system may still activate a blocked window (a window manager does so on a click),
// and the keys typed then would go nowhere: the activation goes on to the window that holds the
// input, as it does to a modal box under Windows. That is the modal window of Qt's own, else the
// window activated last that takes input.
class InputBlocker : public QObject {
public:
    explicit InputBlocker(QObject* parent) : QObject(parent) {
        if (QWidget* active = QApplication::activeWindow()) holder = active;
    }
    QList<QPointer<QWidget>> blocked;
    QPointer<QWidget> holder;

    bool covers(const QWidget* w) const {
        for (const QPointer<QWidget>& x : blocked)
            if (x && (x == w || x->isAncestorOf(w))) return true;
        return false;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
            case QEvent::WindowActivate:
                if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) windowActivated(w);
                return false;
            case QEvent::KeyPress: case QEvent::KeyRelease: case QEvent::ShortcutOverride:
            case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove: case QEvent::Wheel: case QEvent::ContextMenu:
                break;
            default:
                return false;
        }
        auto* w = qobject_cast<QWidget*>(o);
        return w && covers(w);
    }

private:
    void windowActivated(QWidget* w) {
        if (!covers(w)) {
            holder = w;
            return;
        }
        QWidget* to = QApplication::activeModalWidget();
        if (!to || to == w) to = holder;
        if (!to || to == w || !to->isVisible() || covers(to)) return;
        // Once Qt has done with this activation.
        QMetaObject::invokeMethod(
            this,
            [to = QPointer<QWidget>(to)] {
                if (!to || !to->isVisible()) return;
                to->raise();
                to->activateWindow();
            },
            Qt::QueuedConnection);
    }
};

QPointer<InputBlocker>& blocker() {
    static QPointer<InputBlocker> b;
    return b;
}

// The filter, installed when first needed.
InputBlocker& installedBlocker() {
    QPointer<InputBlocker>& b = blocker();
    if (!b) {
        b = new InputBlocker(qApp);
        qApp->installEventFilter(b);
    }
    return *b;
}

// No filter while nothing is blocked.
void removeBlockerWhenIdle() {
    QPointer<InputBlocker>& b = blocker();
    if (!b) return;
    b->blocked.removeAll(nullptr);
    if (b->blocked.isEmpty()) delete b.data();
}

}  // namespace

void setInputBlocked(Widget& widget, bool blocked) {
    QWidget* w = qtWidget(widget);
    if (!w || !qApp) return;
    if (blocked) {
        InputBlocker& b = installedBlocker();
        if (!b.blocked.contains(w)) b.blocked.push_back(w);
        return;
    }
    if (blocker()) blocker()->blocked.removeAll(w);
    removeBlockerWhenIdle();
}

struct BlockedInput::Private {
    QList<QPointer<QWidget>> blocked;
};

BlockedInput::BlockedInput() : d_(std::make_unique<Private>()) {
    if (blocker()) d_->blocked = blocker()->blocked;
}

BlockedInput::~BlockedInput() = default;

void BlockedInput::restore() const {
    if (!qApp) return;
    installedBlocker().blocked = d_->blocked;
    removeBlockerWhenIdle();
}

bool inputBlocked(const Widget& widget) { return inputBlockedWidget(qtWidget(widget)); }

bool inputBlockedWidget(const QWidget* w) {
    const QPointer<InputBlocker>& b = blocker();
    return b && w && b->covers(w);
}

}  // namespace plat
