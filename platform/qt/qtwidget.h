#pragma once
// Platform-internal: the Qt widget behind a platform widget, and the base of the platform's Qt
// widgets, which hand their events to the platform widget's handler.
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "platform/windows/widget.h"

namespace plat {

struct Widget::Private {
    Widget* owner = nullptr;
    QPointer<QWidget> widget;
    bool owned = true;  // the platform widget deletes its Qt widget
    EventHandler handler;
    int tag = 0;
    QSize reportedSize{-1, -1};
    QHash<int, int> timers;  // toolkit id -> Qt timer id
    virtual ~Private();

    // Hands the event to the toolkit, or holds it back while a wait has its message already.
    void send(const Event& e);
    void deliver(const Event& e);
    // The Qt widget hidden and cut off from this record (and from the toolkit), done at once
    // for a widget let go of while a handler runs. The record deletes the Qt widget when it is
    // freed, never later: nothing of Qt's (a timer, a queued call, a signal) outlives it.
    virtual void cutOffWidget();
    // Reports a new size once, whoever changed it.
    void reportSize();
};

inline QWidget* qtWidget(const Widget& w) { return w.priv().widget.data(); }

// The window a system dialog is shown over: the one the toolkit named (dialogowner.h), else the
// active one.
QWidget* systemDialogOwner();

// The Paint event asking the toolkit for the content of an area.
inline Event paintRequest(const QRect& r) {
    Event p;
    p.kind = EventKind::Paint;
    p.x = r.x();
    p.y = r.y();
    p.width = r.width();
    p.height = r.height();
    return p;
}

// Base of the platform's Qt widgets: timers and size reports go to the platform widget.
class HostWidget : public QWidget {
public:
    HostWidget(Widget::Private* d, QWidget* parent, Qt::WindowFlags f = {}) : QWidget(parent, f), d_(d) {}
    virtual ~HostWidget() = default;
    virtual void detach() { d_ = nullptr; }
    // Called before the platform moves or sizes the widget.
    virtual void beforeGeometry(const QRect&) {}
    Widget::Private* d() const { return d_; }
    virtual ShowState currentState() const { return isVisible() ? ShowState::Normal : ShowState::Hidden; }
    // The size a Resize event reports: the area the toolkit works in.
    virtual QSize clientSize() const { return size(); }

protected:
    void timerEvent(QTimerEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void send(const Event& e) {
        if (d_) d_->send(e);
    }
    // An event that carries nothing but its kind.
    void send(EventKind kind) {
        Event e;
        e.kind = kind;
        send(e);
    }

private:
    Widget::Private* d_;
};

// A platform widget around an existing Qt widget that it does not own (tests).
class WrappedWidget : public Widget {
public:
    explicit WrappedWidget(QWidget* w) : Widget(make(w)) {}

private:
    static std::unique_ptr<Private> make(QWidget* w) {
        auto p = std::make_unique<Private>();
        p->widget = w;
        p->owned = false;
        return p;
    }
};

}  // namespace plat
