#pragma once
// Base of the Qt widgets that hand the mouse, the wheel and the focus to the toolkit as they
// come: the client area of a window and the bitmap viewer.
#include <QFocusEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "platform/qt/qtkeys.h"
#include "platform/qt/qtwidget.h"

namespace plat {

class PointerHostWidget : public HostWidget {
public:
    using HostWidget::HostWidget;

protected:
    void mousePressEvent(QMouseEvent* e) override { send(mouseEventFromQt(EventKind::MouseDown, *e)); }
    void mouseReleaseEvent(QMouseEvent* e) override { send(mouseEventFromQt(EventKind::MouseUp, *e)); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { send(mouseEventFromQt(EventKind::MouseDoubleClick, *e)); }
    void mouseMoveEvent(QMouseEvent* e) override { send(mouseEventFromQt(EventKind::MouseMove, *e)); }
    void wheelEvent(QWheelEvent* e) override {
        const Event w = wheelEventFromQt(*e);
        if (w.delta != 0) send(w);
    }
    void focusInEvent(QFocusEvent* e) override {
        QWidget::focusInEvent(e);
        send(EventKind::FocusIn);
    }
    void focusOutEvent(QFocusEvent* e) override {
        QWidget::focusOutEvent(e);
        send(EventKind::FocusOut);
    }
};

}  // namespace plat
