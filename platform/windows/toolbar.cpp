/*
 * Builds a toolbar as a host widget with one QToolButton child per command and plain gaps for
 * separators. The list of Button records is the state behind it: setButtons rebuilds the list and
 * the layout, while the setters change one record and let showState copy it to its Qt button.
 * Input runs the other way, through ToolBarHost, which finds the record for a Qt button or a point
 * and sends its command id to the handler. Buttons are addressed by index, separators counted, and
 * an index holds until the next setButtons.
 */
#include "platform/windows/toolbar.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>
#include <QToolTip>

#include "platform/qt/qtimages.h"
#include "platform/qt/qtkeys.h"
#include "platform/qt/qttext.h"
#include "platform/qt/qtwidget.h"

namespace plat {

namespace {

constexpr int kEdge = 3;        // from the toolbar's edge to the first button
constexpr int kSeparator = 8;   // the gap a separator leaves

struct Button {
    ToolButtonSpec spec;
    bool indeterminate = false;
    // Owned by the host as its Qt parent; setButtons deletes it earlier when the list is replaced.
    QToolButton* widget = nullptr;  // nullptr for separators
    QRect rect;
    QPixmap image;
};

struct ToolBarPrivate : Widget::Private {
    QImage strip;
    int w = 16, h = 16;
    bool vertical = false;
    std::vector<Button> buttons;
    ToolBar::TipSource tips;
};

ToolBarPrivate& tp(const Widget& w) { return static_cast<ToolBarPrivate&>(w.priv()); }

class ToolBarHost : public HostWidget {
public:
    ToolBarHost(ToolBarPrivate* d, QWidget* parent) : HostWidget(d, parent), td_(d) {
        setContextMenuPolicy(Qt::PreventContextMenu);  // right clicks come as mouse presses, the key in event()
        setAutoFillBackground(true);
    }
    // The Qt widget can live on for a while after the toolbar is gone, when that happens inside a
    // handler. With td_ null, the event methods below no longer touch the records.
    void detach() override {
        HostWidget::detach();
        td_ = nullptr;
    }

    // Tips are asked for when they are about to show.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::ToolTip || !td_) return false;
        for (const Button& b : td_->buttons) {
            if (b.widget != o) continue;
            std::string text;
            int ms = -1;
            // A source that returns false or leaves the text empty takes down a tip still showing
            // from another button. An ms of -1 leaves the time to QToolTip.
            if (td_->tips && td_->tips(b.spec.id, text, ms) && !text.empty())
                QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), qtText(text), b.widget,
                                   QRect(), ms);
            else
                QToolTip::hideText();
            // Handled here, so that the button does not go on to show a tip of its own.
            return true;
        }
        return false;
    }

    void clicked(QToolButton* tb) {
        if (!td_) return;
        for (const Button& b : td_->buttons) {
            // Qt has already flipped the check mark of a checkable button when it emits clicked,
            // so it is set back from the record. setChecked does not emit clicked, so this cannot
            // loop.
            if (b.widget != tb) continue;
            // The toolkit decides the pressed state; a click only gives the command.
            tb->setChecked(b.spec.pressed && !b.indeterminate);
            Event e;
            e.kind = EventKind::Command;
            e.id = b.spec.id;
            send(e);
            return;
        }
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        // QAbstractButton ignores presses other than the left one, so a right press on a button
        // travels up to the host and is answered here too.
        if (e->button() != Qt::RightButton || !td_) return HostWidget::mousePressEvent(e);
        askContextMenu(e->globalPosition().toPoint(), e->modifiers());
    }

    // The context-menu key asks as a right click does, for the button under the pointer.
    bool event(QEvent* e) override {
        // Only menus not asked for by mouse are taken here; mousePressEvent has already reported
        // the right click, and it would be told twice.
        if (e->type() == QEvent::ContextMenu && td_ &&
            static_cast<QContextMenuEvent*>(e)->reason() != QContextMenuEvent::Mouse) {
            askContextMenu(QCursor::pos(), static_cast<QContextMenuEvent*>(e)->modifiers());
            return true;
        }
        return HostWidget::event(e);
    }

private:
    void askContextMenu(const QPoint& global, Qt::KeyboardModifiers modifiers) {
        Event c;
        c.kind = EventKind::ContextMenu;
        c.globalX = global.x();
        c.globalY = global.y();
        c.modifiers = modifiersFromQt(modifiers);
        const QPoint local = mapFromGlobal(global);
        // Records keep their rectangles in the host's pixels, hence the mapped point. Separators
        // have no widget and are passed over, so over them the id stays at its default.
        for (const Button& b : td_->buttons)
            if (b.widget && b.rect.contains(local)) c.id = b.spec.id;
        send(c);
    }

    ToolBarPrivate* td_;
};

ToolBarHost* host(const Widget& w) { return static_cast<ToolBarHost*>(qtWidget(w)); }

// Brings the Qt button in line with its record. Indeterminate wins over pressed: the button is
// unchecked and gets the style's disabled look for its image, but stays enabled and can be
// clicked.
void showState(Button& b) {
    if (!b.widget) return;
    b.widget->setEnabled(b.spec.enabled);
    b.widget->setChecked(b.spec.pressed && !b.indeterminate);
    QPixmap shown = b.image;
    if (b.indeterminate && !shown.isNull()) {
        QStyleOption opt;
        opt.initFrom(b.widget);
        shown = b.widget->style()->generatedIconPixmap(QIcon::Disabled, b.image, &opt);
    }
    b.widget->setIcon(QIcon(shown));
}

Button* at(const Widget& w, int k) {
    auto& buttons = tp(w).buttons;
    return k >= 0 && k < static_cast<int>(buttons.size()) ? &buttons[static_cast<std::size_t>(k)] : nullptr;
}

}  // namespace

ToolBar::ToolBar(std::unique_ptr<Private> d) : Widget(std::move(d)) {}

std::unique_ptr<ToolBar> ToolBar::create(Widget& parent, const res::Image* strip, int imageWidth, int imageHeight,
                                         bool vertical) {
    auto d = std::make_unique<ToolBarPrivate>();
    // QImage::copy fills what lies outside the source with zero pixels, which are transparent in
    // ARGB32, so a strip lower than a cell leaves no coloured rest.
    if (strip) d->strip = qtImage(*strip).convertToFormat(QImage::Format_ARGB32);
    d->w = imageWidth;
    d->h = imageHeight;
    d->vertical = vertical;
    // The host keeps a plain pointer to the data. It stays valid when d is moved into the ToolBar,
    // as only the owning pointer moves.
    auto* w = new ToolBarHost(d.get(), qtWidget(parent));
    w->resize(1, 1);
    w->show();
    d->widget = w;
    return std::unique_ptr<ToolBar>(new ToolBar(std::move(d)));
}

void ToolBar::setButtons(const std::vector<ToolButtonSpec>& specs) {
    ToolBarPrivate& d = tp(*this);
    ToolBarHost* h = host(*this);
    for (Button& b : d.buttons) delete b.widget;
    d.buttons.clear();
    // The running position along the bar. With 16 x 16 images in a row, two buttons, a separator
    // and a button start at x = 3, 25, 47 and 55: each button takes 22 pixels, the separator 8.
    int along = kEdge;
    for (const ToolButtonSpec& s : specs) {
        Button b;
        b.spec = s;
        if (s.id == 0) {
            b.rect = d.vertical ? QRect(1, along, d.w + 6, kSeparator) : QRect(along, kEdge, kSeparator, d.h + 6);
            along += kSeparator;
            d.buttons.push_back(b);
            continue;
        }
        b.rect = d.vertical ? QRect(1, along, d.w + 6, d.h + 6) : QRect(along, kEdge, d.w + 6, d.h + 6);
        along += d.vertical ? d.h + 6 : d.w + 6;
        // The cell must end within the strip: at width 64 and cells of 16, image 3 ends at 64 and
        // is cut out, image 4 would end at 80 and the button stays empty.
        if (!d.strip.isNull() && (s.image + 1) * d.w <= d.strip.width())
            b.image = QPixmap::fromImage(d.strip.copy(s.image * d.w, 0, d.w, d.h));
        auto* tb = new QToolButton(h);
        tb->setAutoRaise(true);
        tb->setFocusPolicy(Qt::NoFocus);
        tb->setContextMenuPolicy(Qt::PreventContextMenu);
        tb->setIconSize(QSize(d.w, d.h));
        // The pressed state is shown as Qt's checked state, which only a checkable button can
        // take.
        tb->setCheckable(true);
        tb->setGeometry(b.rect);
        tb->installEventFilter(h);
        QObject::connect(tb, &QToolButton::clicked, h, [h, tb] { h->clicked(tb); });
        b.widget = tb;
        // Needs b.widget and b.image set, as it returns at once without a widget.
        showState(b);
        // Qt leaves a child hidden when it is added to a parent that is already visible.
        tb->show();
        d.buttons.push_back(b);
    }
}

int ToolBar::buttonCount() const { return static_cast<int>(tp(*this).buttons.size()); }

int ToolBar::buttonId(int k) const {
    const Button* b = at(*this, k);
    return b ? b->spec.id : 0;
}

Rect ToolBar::buttonRect(int k) const {
    const Button* b = at(*this, k);
    return b ? Rect{b->rect.x(), b->rect.y(), b->rect.width(), b->rect.height()} : Rect{};
}

void ToolBar::setButtonEnabled(int k, bool enabled) {
    if (Button* b = at(*this, k)) {
        b->spec.enabled = enabled;
        showState(*b);
    }
}
bool ToolBar::isButtonEnabled(int k) const {
    const Button* b = at(*this, k);
    return b && b->spec.enabled;
}

void ToolBar::setPressed(int k, bool pressed) {
    if (Button* b = at(*this, k)) {
        // On an indeterminate button this is stored but not shown until the indeterminate state is
        // cleared.
        b->spec.pressed = pressed;
        showState(*b);
    }
}
bool ToolBar::isPressed(int k) const {
    const Button* b = at(*this, k);
    return b && b->spec.pressed && !b->indeterminate;
}

void ToolBar::setIndeterminate(int k, bool indeterminate) {
    if (Button* b = at(*this, k)) {
        // The record's pressed flag is left alone, so clearing the state brings back the look from
        // before.
        b->indeterminate = indeterminate;
        showState(*b);
    }
}
bool ToolBar::isIndeterminate(int k) const {
    const Button* b = at(*this, k);
    return b && b->indeterminate;
}

void ToolBar::repaintNow() {
    if (QWidget* w = qtWidget(*this)) w->repaint();
}

void ToolBar::setTipSource(TipSource source) { tp(*this).tips = std::move(source); }

std::string ToolBar::tipText(int k, int* milliseconds) const {
    const Button* b = at(*this, k);
    std::string text;
    int ms = -1;
    // Text is dropped when the source says no, even if it filled some in. The time is handed out
    // in any case, -1 if no source set it.
    if (!b || !b->widget || !tp(*this).tips || !tp(*this).tips(b->spec.id, text, ms)) text.clear();
    if (milliseconds) *milliseconds = ms;
    return text;
}

}  // namespace plat
