#include "platform/windows/inputblock.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>

#include "platform/qt/qtwidget.h"

namespace plat {

namespace {

// One filter on the application for every blocked widget: input meant for one of them, or for
// anything inside it, goes nowhere.
class InputBlocker : public QObject {
public:
    using QObject::QObject;
    QList<QPointer<QWidget>> blocked;

    bool covers(const QWidget* w) const {
        for (const QPointer<QWidget>& x : blocked)
            if (x && (x == w || x->isAncestorOf(w))) return true;
        return false;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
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

bool inputBlocked(const Widget& widget) {
    const QPointer<InputBlocker>& b = blocker();
    const QWidget* w = qtWidget(widget);
    return b && w && b->covers(w);
}

}  // namespace plat
