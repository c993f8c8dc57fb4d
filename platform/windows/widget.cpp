#include <QApplication>
#include <QResizeEvent>
#include <QTimerEvent>

#include "platform/qt/qteventloop.h"
#include "platform/qt/qtownerhint.h"
#include "platform/qt/qtwidget.h"
#include "platform/windows/eventloop.h"

namespace plat {

Widget::Private::~Private() {
    forgetHeld(this);
    cutOffWidget();
    // No handler runs now (releaseAfterHandlers), so none can be inside the widget's events.
    if (owned && widget) delete widget.data();
}

void Widget::Private::cutOffWidget() {
    if (auto* host = dynamic_cast<HostWidget*>(widget.data())) host->detach();
    if (owned && widget) widget->hide();
}

void Widget::Private::deliver(const Event& e) {
    if (!handler || !owner) return;
    HandlerScope running;
    handler(*owner, e);
}

void Widget::Private::send(const Event& e) {
    if (!handler || !owner) return;
    if (holdForNextWait(this, widget.data(), e)) return;
    deliver(e);
}

void Widget::Private::reportSize() {
    if (!widget || widget->size() == reportedSize) return;
    auto* host = dynamic_cast<HostWidget*>(widget.data());
    const ShowState state = host ? host->currentState() : widget->isVisible() ? ShowState::Normal : ShowState::Hidden;
    reportedSize = widget->size();
    const QSize client = host ? host->clientSize() : reportedSize;
    Event e;
    e.kind = EventKind::Resize;
    e.width = client.width();
    e.height = client.height();
    e.state = state;
    e.visible = widget->isVisible();
    send(e);
}

void HostWidget::timerEvent(QTimerEvent* e) {
    if (!d_) return;
    for (auto it = d_->timers.begin(); it != d_->timers.end(); ++it)
        if (it.value() == e->timerId()) {
            Event t;
            t.kind = EventKind::Timer;
            t.id = it.key();
            send(t);
            return;
        }
}

void HostWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (d_) d_->reportSize();
}

Widget::Widget(std::unique_ptr<Private> d) : d_(std::move(d)) { d_->owner = this; }

Widget::~Widget() {
    d_->owner = nullptr;
    if (handlerRunning()) {
        // Hidden and cut off now, freed with its Qt widget once no handler runs. The handler
        // stays until then: it may be the one running.
        d_->cutOffWidget();
        releaseAfterHandlers(std::shared_ptr<Private>(std::move(d_)));
        return;
    }
    d_->handler = nullptr;
}

Rect Widget::geometry() const {
    QWidget* w = qtWidget(*this);
    if (!w) return {};
    const QRect g = w->geometry();
    return {g.x(), g.y(), g.width(), g.height()};
}

void Widget::setGeometry(const Rect& r) {
    QWidget* w = qtWidget(*this);
    if (!w) return;
    const QRect to(r.x, r.y, std::max(0, r.width), std::max(0, r.height));
    if (auto* host = dynamic_cast<HostWidget*>(w)) host->beforeGeometry(to);
    w->setGeometry(to);
    // A hidden widget hears of its size only when it is shown; the toolkit needs it now.
    d_->reportSize();
}

bool Widget::isVisible() const {
    const QWidget* w = qtWidget(*this);
    // While a window is being hidden it is still visible to Qt, and what happens on the way
    // (its focus going) is told with it hidden already.
    return w && w->isVisible() && !w->window()->isHidden() && w->isVisibleTo(w->window());
}
bool Widget::isShownToParent() const { return qtWidget(*this) && !qtWidget(*this)->isHidden(); }
void Widget::setVisible(bool visible) {
    if (QWidget* w = qtWidget(*this)) w->setVisible(visible);
}
bool Widget::isEnabled() const { return qtWidget(*this) && qtWidget(*this)->isEnabled(); }
void Widget::setEnabled(bool enabled) {
    if (QWidget* w = qtWidget(*this)) w->setEnabled(enabled);
}
void Widget::raise() {
    QWidget* w = qtWidget(*this);
    if (!w) return;
    if (w->isWindow()) raiseWithOwnedWindows(*w);
    else w->raise();
}
void Widget::stackAbove(const Widget& below) {
    QWidget* w = qtWidget(*this);
    QWidget* b = qtWidget(below);
    if (!w) return;
    if (!b || b == w || w->isWindow() || b->parentWidget() != w->parentWidget()) return raise();
    // Qt stacks children in the order of its list, the last on top: to the top first, then
    // under the sibling that came next above the other.
    w->raise();
    const QObjectList& siblings = w->parentWidget()->children();
    for (qsizetype k = siblings.indexOf(b) + 1; k < siblings.size(); ++k)
        if (auto* next = qobject_cast<QWidget*>(siblings[k]); next && next != w && !next->isWindow()) {
            w->stackUnder(next);
            return;
        }
}
bool Widget::contains(const Widget& other) const {
    QWidget* a = qtWidget(*this);
    QWidget* b = qtWidget(other);
    return a && b && (a == b || a->isAncestorOf(b));
}
void Widget::setFocus() {
    if (QWidget* w = qtWidget(*this)) w->setFocus(Qt::OtherFocusReason);
}
void Widget::activateWindow() {
    QWidget* w = qtWidget(*this);
    if (!w || !w->window()->isVisible()) return;
    raiseWithOwnedWindows(*w->window());
    w->window()->activateWindow();
}
bool Widget::hasFocus() const {
    QWidget* w = qtWidget(*this);
    QWidget* f = QApplication::focusWidget();
    return w && f && (f == w || w->isAncestorOf(f));
}
bool Widget::hasFocusItself() const {
    QWidget* w = qtWidget(*this);
    QWidget* f = QApplication::focusWidget();
    if (!w || !f) return w && w->isWindow() && w->isActiveWindow();
    // A part of the widget that is no platform widget of its own (a control's line edit) is the widget.
    while (f != w && !dynamic_cast<HostWidget*>(f) && f->parentWidget()) f = f->parentWidget();
    return f == w;
}
Point Widget::mapToGlobal(Point p) const {
    QWidget* w = qtWidget(*this);
    if (!w) return p;
    const QPoint g = w->mapToGlobal(QPoint(p.x, p.y));
    return {g.x(), g.y()};
}
Point Widget::mapFromGlobal(Point p) const {
    QWidget* w = qtWidget(*this);
    if (!w) return p;
    const QPoint l = w->mapFromGlobal(QPoint(p.x, p.y));
    return {l.x(), l.y()};
}

bool Widget::startTimer(int id, int milliseconds) {
    QWidget* w = qtWidget(*this);
    if (!w) return false;
    stopTimer(id);
    const int t = w->startTimer(std::max(1, milliseconds));
    if (t == 0) return false;
    d_->timers.insert(id, t);
    return true;
}

void Widget::stopTimer(int id) {
    QWidget* w = qtWidget(*this);
    auto it = d_->timers.find(id);
    if (it == d_->timers.end()) return;
    if (w) w->killTimer(it.value());
    d_->timers.erase(it);
}

void Widget::setHandler(EventHandler handler) { d_->handler = std::move(handler); }
void Widget::cutOff() {
    if (QWidget* w = qtWidget(*this)) w->hide();
    d_->owner = nullptr;
}
int Widget::tag() const { return d_->tag; }
void Widget::setTag(int tag) { d_->tag = tag; }

}  // namespace plat
