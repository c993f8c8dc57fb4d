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
#include <vector>

#include "platform/qt/qttext.h"
#include "platform/qt/qtwidget.h"

namespace plat {

namespace {

constexpr int kShownMilliseconds = 6000;

// A label with the look of a tool tip, owned by the window of the widget it speaks of, so that
// it goes with that window. It never hides another field of that window where the screen leaves
// it room.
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
        move(placeFor(target));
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
    // Where the balloon hides none of its window's other controls: below its field, else beside
    // it, above it or to its left, kept on the screen; where each covers some, the one that
    // covers least.
    QPoint placeFor(QWidget* target) const {
        const QScreen* screen = target->screen() ? target->screen() : QGuiApplication::primaryScreen();
        const QRect room = screen->availableGeometry();
        const QRect field(target->mapToGlobal(QPoint(0, 0)), target->size());
        const QPoint candidates[] = {
            {field.left(), field.bottom() + 2},
            {field.right() + 4, field.top()},
            {field.left(), field.top() - height() - 1},
            {field.left() - width() - 4, field.top()},
        };
        const std::vector<QRect> others = otherControls(target);
        QPoint best;
        long long least = -1;
        for (QPoint at : candidates) {
            at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - width())));
            at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - height())));
            const QRect r(at, size());
            long long covered = r.intersects(field) ? static_cast<long long>(field.width()) * field.height() : 0;
            for (const QRect& o : others) {
                const QRect over = r.intersected(o);
                covered += static_cast<long long>(over.width()) * over.height();
            }
            if (least < 0 || covered < least) least = covered, best = at;
            if (covered == 0) break;
        }
        return best;
    }

    // The screen rectangles of the controls shown in the field's window, but for the field, what
    // it holds, and what holds or frames it (its dialog, a group box around it).
    std::vector<QRect> otherControls(QWidget* target) const {
        std::vector<QRect> out;
        const QRect field(target->mapToGlobal(QPoint(0, 0)), target->size());
        for (QWidget* w : target->window()->findChildren<QWidget*>()) {
            if (w == this || w->isWindow() || !w->isVisible() || w == target || target->isAncestorOf(w) ||
                w->isAncestorOf(target))
                continue;
            const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
            if (!r.contains(field)) out.push_back(r);
        }
        return out;
    }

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
    b->showAt(target, qtText(text));
}

void hideBalloon() {
    if (balloon()) balloon()->hide();
}

std::string balloonText() {
    const QPointer<Balloon>& b = balloon();
    return b && b->isVisible() ? programText(b->text()) : std::string();
}

Rect balloonRect() {
    const QPointer<Balloon>& b = balloon();
    if (!b || !b->isVisible()) return {};
    const QRect r = b->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

}  // namespace plat
