#include "platform/windows/keyfilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include "platform/qt/qteventloop.h"
#include "platform/qt/qtkeys.h"
#include "platform/qt/qtwidget.h"

namespace plat {

namespace {

KeyFilter current;

// The frame the widget lies in; none for a window of its own (a message box, a menu), which
// keeps its keys from the accelerators of the frame that owns it.
Frame* frameAround(QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (auto* h = dynamic_cast<HostWidget*>(w); h && h->d() && h->d()->owner)
            if (auto* f = dynamic_cast<Frame*>(h->d()->owner)) return f;
        if (w->isWindow()) break;
    }
    return nullptr;
}

class Filter : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyRelease) last_ = nullptr;
        if (e->type() != QEvent::KeyPress || !current) return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) return false;
        // A key not consumed travels up to the receiver's parents: it is offered once.
        if (e == last_ && lastReceiver_ && w != lastReceiver_ && w->isAncestorOf(lastReceiver_)) return false;
        last_ = e;
        lastReceiver_ = w;
        if (waitHasMessage()) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        HandlerScope running;
        return current(frameAround(w), keyFromQt(k->key()), modifiersFromQt(k->modifiers()));
    }

private:
    const QEvent* last_ = nullptr;
    QPointer<QWidget> lastReceiver_;
};

}  // namespace

bool offerHeldKey(QWidget* source, const Event& e) {
    HandlerScope running;
    return current && source && current(frameAround(source), e.key, e.modifiers);
}

void setKeyFilter(KeyFilter filter) {
    static QPointer<Filter> installed;
    current = std::move(filter);
    if (!installed && QCoreApplication::instance()) {
        installed = new Filter;
        installed->setParent(QCoreApplication::instance());  // goes with the application
        QCoreApplication::instance()->installEventFilter(installed);
    }
}

}  // namespace plat
