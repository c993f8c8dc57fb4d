#include "platform/windows/balloon.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

#include "platform/qt/qtwidget.h"

namespace plat {

namespace {

constexpr int kShownMilliseconds = 6000;

// A label with the look of a tool tip, owned by the window of the widget it speaks of, so that
// it goes with that window.
class Balloon : public QLabel {
public:
    explicit Balloon(QWidget* owner) : QLabel(owner, Qt::ToolTip | Qt::BypassGraphicsProxyWidget) {
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setPalette(QToolTip::palette());
        setFont(QToolTip::font());
        setTextFormat(Qt::PlainText);
        setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
        setIndent(1);
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
        // The focus may leave and come back at once (a field that refuses to be left): only
        // where it settles counts.
        QObject::connect(qApp, &QApplication::focusChanged, this,
                         [this] { QTimer::singleShot(0, this, [this] { hideUnlessFocused(); }); });
    }

    void showAt(QWidget* target, const QString& text) {
        if (target_) target_->removeEventFilter(this);
        target_ = target;
        target_->installEventFilter(this);
        setText(text);
        adjustSize();
        const QScreen* screen = target->screen() ? target->screen() : QGuiApplication::primaryScreen();
        const QRect room = screen->availableGeometry();
        QPoint at = target->mapToGlobal(QPoint(0, target->height() + 1));
        if (at.y() + height() > room.bottom() + 1) at.setY(target->mapToGlobal(QPoint(0, 0)).y() - height() - 1);
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - width())));
        move(at);
        // A mouse press takes the balloon away, but not the press that caused the message (a
        // click on a tab or a button that a refused value keeps from acting): the watch begins
        // once that press has been dealt with.
        QTimer::singleShot(0, this, [this] {
            if (isVisible()) qApp->installEventFilter(this);
        });
        show();
        raise();
        timer_.start(kShownMilliseconds);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        {
            QStylePainter p(this);
            QStyleOptionFrame frame;
            frame.initFrom(this);
            p.drawPrimitive(QStyle::PE_PanelTipLabel, frame);
        }
        QLabel::paintEvent(e);
    }
    void hideEvent(QHideEvent* e) override {
        qApp->removeEventFilter(this);
        timer_.stop();
        QLabel::hideEvent(e);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress: case QEvent::MouseButtonDblClick:
                hide();
                break;
            case QEvent::Hide:
                if (o == target_) hide();
                break;
            default: break;
        }
        return false;
    }

private:
    void hideUnlessFocused() {
        if (!isVisible()) return;
        QWidget* focus = target_ ? target_->window()->focusWidget() : nullptr;
        if (!focus || (focus != target_ && !target_->isAncestorOf(focus))) hide();
    }

    QPointer<QWidget> target_;
    QTimer timer_;
};

QPointer<Balloon>& balloon() {
    static QPointer<Balloon> b;
    return b;
}

}  // namespace

void showBalloon(const Widget& at, const std::string& text) {
    QWidget* target = qtWidget(at);
    if (!target || text.empty()) return hideBalloon();
    QPointer<Balloon>& b = balloon();
    if (b && b->parentWidget() != target->window()) delete b.data();
    if (!b) b = new Balloon(target->window());
    b->showAt(target, QString::fromStdString(text));
}

void hideBalloon() {
    if (balloon()) balloon()->hide();
}

std::string balloonText() {
    const QPointer<Balloon>& b = balloon();
    return b && b->isVisible() ? b->text().toStdString() : std::string();
}

Rect balloonRect() {
    const QPointer<Balloon>& b = balloon();
    if (!b || !b->isVisible()) return {};
    const QRect r = b->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

}  // namespace plat
