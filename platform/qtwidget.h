#pragma once
// Platform-internal: the Qt widget behind a platform widget.
#include <QPointer>
#include <QWidget>

#include "platform/widget.h"

namespace plat {

struct Widget::Private {
    QPointer<QWidget> widget;
    bool owned = true;  // the platform widget deletes its Qt widget
    virtual ~Private() {
        if (owned && widget) delete widget.data();
    }
};

inline QWidget* qtWidget(const Widget& w) { return w.priv().widget.data(); }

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
