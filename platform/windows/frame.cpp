/*
 * Implements frames of two kinds over one Qt host widget: top-level windows, whose title bar is
 * left to the window manager, and frames inside a parent, which paint and handle their own
 * caption. Public calls change a private record that the host shares, and the host works out
 * margins, hit tests and painting from it on demand, so a changed option needs only a repaint. In
 * the other direction, mouse, close, focus and window state events become program events passed on
 * through send(). Closing is only ever reported, and the frame stays until the program acts.
 */
#include "platform/windows/frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "platform/qt/qtimages.h"
#include "platform/qt/qtkeys.h"
#include "platform/qt/qtownerhint.h"
#include "platform/qt/qttext.h"
#include "platform/qt/qtwidget.h"

namespace plat {

namespace {

// Height of the caption bar, and also the side of the square close box and the height of the strip
// that can be dragged.
constexpr int kCaption = 20;
constexpr int kSizingBorder = 3;
constexpr int kMinimizedWidth = 160;

// State shared by a Frame and its FrameHost. The Frame side writes it, and the host reads it
// whenever it paints or hit-tests.
struct FramePrivate : Widget::Private {
    FrameOptions options;
    bool topLevel = true;
    // Height in pixels, never negative. margins() adds it to the top margin of both kinds of
    // frame.
    int menuBar = 0;
    bool activeLook = false;
    // Never Hidden: hiding leaves it alone, so a hidden frame still knows how it is to come back.
    ShowState insideState = ShowState::Normal;  // frames inside a parent
    // Top-level frames store their rectangle here too, before they are maximised.
    QRect normal;                               // frames inside a parent
    bool normalValid = false;
};

// The cast holds because both factory functions create a FramePrivate for the base class to keep.
FramePrivate& fp(const Widget& w) { return static_cast<FramePrivate&>(w.priv()); }

class FrameHost : public HostWidget {
public:
    FrameHost(FramePrivate* d, QWidget* parent, Qt::WindowFlags f) : HostWidget(d, parent, f), fd_(d) {}
    // Clearing fd_ cuts the host off from the frame's data, which is why the handlers below test
    // fd_ before they read options.
    void detach() override {
        HostWidget::detach();
        fd_ = nullptr;
    }
    void beforeGeometry(const QRect& to) override {
        // A top-level frame without a sizing border is of fixed size, but the toolkit sizes it.
        if (fd_ && fd_->topLevel && !fd_->options.sizable) setFixedSize(to.size());
    }

    ShowState currentState() const override {
        if (isHidden()) return ShowState::Hidden;
        if (isWindow()) {
            // Minimised is tested first because Qt can hold the minimised and maximised flags
            // together.
            if (isMinimized()) return ShowState::Minimized;
            if (isMaximized()) return ShowState::Maximized;
            return ShowState::Normal;
        }
        return fd_ ? fd_->insideState : ShowState::Normal;
    }

    // Works out the border from the options. Inside a parent, a sizable frame with a caption and a
    // 25 pixel menu bar has 3 on each side and 3 + 20 + 25 = 48 at the top. Without the sizing
    // border a caption still gets a 1 pixel outline. A top-level frame has only the menu bar.
    Margins margins() const {
        Margins m;
        if (!fd_) return m;
        if (!fd_->topLevel) {
            const int b = fd_->options.sizable ? kSizingBorder : fd_->options.caption ? 1 : 0;
            m = {b, b, b, b};
            if (fd_->options.caption) m.top += kCaption;
        }
        m.top += fd_->menuBar;
        return m;
    }
    // The caption bar of a frame inside a parent: all the active look changes. A top-level
    // frame's caption is the window manager's, and a frame without a caption draws no look.
    QRect captionBar() const {
        if (!fd_ || fd_->topLevel || !fd_->options.caption) return {};
        // The left margin is the bare border width, whereas the top one also holds the caption and
        // menu bar. A sizable frame 200 wide gets a bar at (3, 3) of 194 by 20.
        const int b = margins().left;
        return QRect(b, b, width() - 2 * b, kCaption);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!fd_ || fd_->topLevel) return;
        QPainter p(this);
        const Margins m = margins();
        p.fillRect(rect(), palette().window());
        if (m.left > 0) {
            p.setPen(QColor(100, 100, 100));
            // A one pixel pen draws the right and bottom edges just outside the rectangle given,
            // so it is shrunk by one to stay visible.
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
        if (!fd_->options.caption) return;
        const QRect bar = captionBar();
        p.fillRect(bar, fd_->activeLook ? QColor(0, 84, 166) : QColor(160, 170, 182));
        p.setPen(fd_->activeLook ? Qt::white : QColor(230, 230, 230));
        // The title stops short of the close box if there is one, and is elided to the width that
        // is left.
        QRect text = bar.adjusted(6, 0, fd_->options.systemMenu ? -kCaption : -4, 0);
        p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, p.fontMetrics().elidedText(windowTitle(), Qt::ElideRight, text.width()));
        if (fd_->options.systemMenu) {
            const QRect box = closeBox();
            // The cross is inset by 5 pixels: in a 20 pixel box it runs between offsets 5 and 14
            // both ways.
            p.drawLine(box.topLeft() + QPoint(5, 5), box.bottomRight() - QPoint(5, 5));
            p.drawLine(box.topRight() + QPoint(-5, 5), box.bottomLeft() + QPoint(5, -5));
        }
    }

    void mousePressEvent(QMouseEvent* e) override {
        if (!fd_ || fd_->topLevel || inContent(e->position().toPoint())) return QWidget::mousePressEvent(e);
        send(captionEvent(EventKind::CaptionDown, e));
        // The handler may have detached this host during send(), so fd_ is tested again before the
        // options are read.
        if (!fd_) return;
        if (e->button() == Qt::LeftButton) {
            if (fd_->options.systemMenu && closeBox().contains(e->position().toPoint())) {
                // The press only arms the close box. The release decides whether a close is sent.
                closing_ = true;
            } else if (onCaption(e->position().toPoint()) && fd_->insideState == ShowState::Normal) {
                // Only a frame in the normal state can be dragged, so maximised frames and
                // minimised strips keep their places.
                dragging_ = true;
                grab_ = e->position().toPoint();
            }
        }
    }

    void mouseMoveEvent(QMouseEvent* e) override {
        if (!dragging_ || !parentWidget()) return QWidget::mouseMoveEvent(e);
        // Taking off the grabbed point gives the new top left corner in the parent's coordinates,
        // so the same spot of the caption stays under the pointer.
        QPoint to = mapToParent(e->position().toPoint() - grab_);
        const QRect room = parentWidget()->rect();
        // Keeps about 40 pixels of the frame within reach at either side. For a frame 300 wide in
        // a parent 800 wide, x runs from -260 to 759.
        to.setX(std::clamp(to.x(), room.left() - width() + 40, room.right() - 40));
        to.setY(std::clamp(to.y(), room.top(), room.bottom() - kCaption));
        move(to);
    }

    void mouseReleaseEvent(QMouseEvent* e) override {
        // A release that ends a drag or an armed close is handled here even if the pointer is over
        // the content by then.
        if (!fd_ || fd_->topLevel || (!dragging_ && !closing_ && inContent(e->position().toPoint())))
            return QWidget::mouseReleaseEvent(e);
        // Worked out before the flags are reset. Letting go outside the box cancels the close.
        const bool close = closing_ && closeBox().contains(e->position().toPoint());
        dragging_ = closing_ = false;
        send(captionEvent(EventKind::CaptionUp, e));
        if (close) send(EventKind::Close);
    }

    void mouseDoubleClickEvent(QMouseEvent* e) override {
        // A double click on the caption maximises or restores, as the window manager does.
        if (!fd_ || fd_->topLevel || !onCaption(e->position().toPoint()) || !fd_->options.maximizeBox) return;
        if (fd_->owner) {
            auto* f = static_cast<Frame*>(fd_->owner);
            // Any state but maximised leads to maximised, so a double click on a minimised strip
            // maximises it.
            const ShowState next = fd_->insideState == ShowState::Maximized ? ShowState::Normal : ShowState::Maximized;
            f->show(next, false);
            // Reported by hand, because changeEvent() sends state changes only for frames that are
            // windows.
            Event s;
            s.kind = EventKind::StateChange;
            s.state = next;
            send(s);
        }
    }

    void closeEvent(QCloseEvent* e) override {
        // The toolkit decides; the window stays until the program closes it.
        e->ignore();
        send(EventKind::Close);
    }

    void changeEvent(QEvent* e) override {
        QWidget::changeEvent(e);
        if (e->type() == QEvent::WindowStateChange && isWindow()) {
            Event s;
            s.kind = EventKind::StateChange;
            s.state = currentState();
            send(s);
        } else if (e->type() == QEvent::ActivationChange && isWindow()) {
            Event a;
            a.kind = isActiveWindow() ? EventKind::Activate : EventKind::Deactivate;
            // False when the activation has left this program altogether, true when another of its
            // windows has taken over.
            a.visible = QApplication::activeWindow() != nullptr;  // the program keeps an active window
            send(a);
        }
    }

    void focusInEvent(QFocusEvent* e) override {
        QWidget::focusInEvent(e);
        send(EventKind::FocusIn);
    }

private:
    // Builds a press or release event with the position both in frame pixels and on the screen.
    // The close box is tested before the caption because it lies within the caption's strip.
    Event captionEvent(EventKind kind, const QMouseEvent* e) const {
        const QPoint at = e->position().toPoint();
        Event c;
        c.kind = kind;
        c.button = buttonFromQt(e->button());
        c.x = at.x();
        c.y = at.y();
        const QPoint global = mapToGlobal(at);
        c.globalX = global.x();
        c.globalY = global.y();
        c.id = fd_ && fd_->options.systemMenu && closeBox().contains(at) ? FrameCloseBox
               : onCaption(at)                                           ? FrameCaption
                                                                         : FrameBorder;
        return c;
    }
    // The menu bar strip counts as content although margins() includes it in the top. With a top
    // margin of 48 and a 25 pixel menu bar, content starts at y = 23.
    bool inContent(QPoint p) const {
        const Margins m = margins();
        return QRect(m.left, m.top, width() - m.left - m.right, height() - m.top - m.bottom).contains(p) ||
               (fd_ && fd_->menuBar > 0 && p.y() >= m.top - fd_->menuBar);
    }
    // Only the height matters: with a border of 3, the caption covers y from 3 to 22. With
    // captionIsBorder set nothing counts as caption, which turns off both dragging and the double
    // click.
    bool onCaption(QPoint p) const {
        const Margins m = margins();
        return fd_ && fd_->options.caption && !fd_->options.captionIsBorder && p.y() >= m.left &&
               p.y() < m.left + kCaption;
    }
    // A square against the inner side of the right border. In a frame 200 wide with a border of 3
    // it covers x from 177 to 196.
    QRect closeBox() const {
        const int b = margins().left;
        return QRect(width() - b - kCaption, b, kCaption, kCaption);
    }

    FramePrivate* fd_;
    bool dragging_ = false, closing_ = false;
    QPoint grab_;
};

FrameHost* host(const Widget& w) { return static_cast<FrameHost*>(qtWidget(w)); }

// Minimised frames line up along the bottom of their parent, left to right.
void arrangeIconsOf(QWidget& parent) {
    int x = 0;
    // Qt keeps child widgets in stacking order and raise() moves one to the end, so the strips'
    // order can change between calls.
    for (QObject* o : parent.children()) {
        auto* other = dynamic_cast<FrameHost*>(o);
        // Hidden frames take no room in the row.
        if (!other || other->isHidden() || other->currentState() != ShowState::Minimized) continue;
        other->move(x, parent.height() - other->height());
        x += other->width();
    }
}

Qt::WindowFlags topLevelFlags(const FrameOptions& o) {
    // CustomizeWindowHint turns off Qt's default title bar buttons, so only those added below are
    // asked for.
    Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (o.systemMenu) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (o.minimizeBox) f |= Qt::WindowMinimizeButtonHint;
    if (o.maximizeBox) f |= Qt::WindowMaximizeButtonHint;
    if (o.alwaysOnTop) f |= Qt::WindowStaysOnTopHint;
    // Qt::Tool includes the window bit itself, so the frame remains a top-level window.
    if (o.toolWindow) f = (f & ~Qt::Window) | Qt::Tool;
    return f;
}

}  // namespace

Frame::Frame(std::unique_ptr<Private> d) : Widget(std::move(d)) {}

std::unique_ptr<Frame> Frame::createTopLevel(const FrameOptions& options) {
    auto d = std::make_unique<FramePrivate>();
    d->options = options;
    d->topLevel = true;
    // The host needs the record before the Frame takes it over. Moving the unique_ptr does not
    // move the record, so this pointer stays valid.
    FramePrivate* raw = d.get();
    QWidget* owner = options.owner ? qtWidget(*options.owner) : nullptr;
    auto* w = new FrameHost(raw, owner, topLevelFlags(options));
    // The widget has to survive a close, since the record still points to it.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->setWindowTitle(qtText(options.title));
    w->setFocusPolicy(Qt::NoFocus);
    d->widget = w;
    std::unique_ptr<Frame> f(new Frame(std::move(d)));
    // Puts the size limits in place from the start. For a fixed frame they follow later size
    // changes through beforeGeometry().
    f->setSizable(options.sizable);
    return f;
}

std::unique_ptr<Frame> Frame::createInside(Widget& parent, const FrameOptions& options) {
    auto d = std::make_unique<FramePrivate>();
    d->options = options;
    d->topLevel = false;
    FramePrivate* raw = d.get();
    auto* w = new FrameHost(raw, qtWidget(parent), Qt::Widget);
    w->setWindowTitle(qtText(options.title));
    w->setAutoFillBackground(false);
    // An explicit hide keeps Qt from showing the frame along with its parent. It appears only
    // through show().
    w->hide();
    d->widget = w;
    return std::unique_ptr<Frame>(new Frame(std::move(d)));
}

bool Frame::isTopLevel() const { return fp(*this).topLevel; }
const FrameOptions& Frame::options() const { return fp(*this).options; }

// For a top-level frame this replaces limits set by setSizeLimits(): sizable lifts them all, and
// fixed pins them to the present size. Inside a parent only the border width changes, and with it
// the content rectangle.
void Frame::setSizable(bool sizable) {
    fp(*this).options.sizable = sizable;
    if (QWidget* w = qtWidget(*this)) {
        if (fp(*this).topLevel) {
            if (sizable) {
                w->setMinimumSize(0, 0);
                w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            } else {
                w->setFixedSize(w->size());
            }
        }
        w->update();
    }
}

void Frame::setMaximizeBox(bool box) {
    FramePrivate& d = fp(*this);
    d.options.maximizeBox = box;
    if (d.topLevel)
        if (QWidget* w = qtWidget(*this)) {
            // Read before the flag changes, because afterwards the window is hidden and its
            // earlier visibility is lost.
            const bool shown = w->isVisible();
            w->setWindowFlag(Qt::WindowMaximizeButtonHint, box);
            if (shown) w->show();  // changing the flags hides a top-level window
        }
}

void Frame::setTitle(const std::string& title) {
    fp(*this).options.title = title;
    if (QWidget* w = qtWidget(*this)) {
        w->setWindowTitle(qtText(title));
        w->update();
    }
}

std::string Frame::title() const {
    QWidget* w = qtWidget(*this);
    return w ? programText(w->windowTitle()) : std::string();
}

void Frame::setIcon(const res::Icon* icon) {
    if (QWidget* w = qtWidget(*this)) w->setWindowIcon(icon ? qtIcon(*icon) : QIcon());
}

Margins Frame::nonClient() const { return host(*this) ? host(*this)->margins() : Margins{}; }

Rect Frame::contentRect() const {
    const Margins m = nonClient();
    const Rect g = geometry();
    // Clamped at zero for frames smaller than their margins. A 300 by 200 frame with margins 3,
    // 48, 3, 3 gives a content of 294 by 149 at (3, 48).
    return {m.left, m.top, std::max(0, g.width - m.left - m.right), std::max(0, g.height - m.top - m.bottom)};
}

void Frame::setMenuBarHeight(int height) {
    fp(*this).menuBar = std::max(0, height);
    if (QWidget* w = qtWidget(*this)) w->update();
}
int Frame::menuBarHeight() const { return fp(*this).menuBar; }

ShowState Frame::showState() const { return host(*this) ? host(*this)->currentState() : ShowState::Hidden; }

// Unlike showState(), this ignores whether the frame is hidden. Qt keeps the state flags of a
// hidden top-level window, so they can be read directly.
ShowState Frame::heldState() const {
    const FramePrivate& d = fp(*this);
    const QWidget* w = qtWidget(*this);
    if (!w) return ShowState::Normal;
    if (!d.topLevel) return d.insideState;
    return w->isMinimized() ? ShowState::Minimized : w->isMaximized() ? ShowState::Maximized : ShowState::Normal;
}

void Frame::maximizeHidden() {
    FramePrivate& d = fp(*this);
    QWidget* w = qtWidget(*this);
    if (!w || !w->isHidden()) return;
    // Saved only from the normal state. A second call would otherwise overwrite the normal
    // rectangle with the maximised one.
    if (heldState() == ShowState::Normal) {
        d.normal = w->geometry();
        d.normalValid = true;
    }
    if (d.topLevel) {
        if (const QScreen* s = w->screen()) w->setGeometry(s->availableGeometry());
        // On a hidden window Qt records the state and applies it at the next show. The minimised
        // flag has to go, as heldState() would report it first.
        w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    } else {
        d.insideState = ShowState::Maximized;
        if (QWidget* parent = w->parentWidget()) w->setGeometry(parent->rect());
    }
    // Qt holds back the resize event of a hidden widget until it is shown, so the new size is
    // reported here.
    d.reportSize();
}

void Frame::show(ShowState state, bool activate) {
    FramePrivate& d = fp(*this);
    QWidget* w = qtWidget(*this);
    if (!w) return;
    if (d.topLevel) {
        // Set before the window is shown, because Qt consults it at that moment.
        w->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
        switch (state) {
            case ShowState::Hidden: w->hide(); break;
            case ShowState::Normal:
                if (w->isMinimized() || w->isMaximized()) {
                    w->showNormal();
                    // Puts back the saved rectangle explicitly, since maximizeHidden() may have
                    // given the window the screen's area in the meantime.
                    if (d.normalValid) w->setGeometry(d.normal);
                } else {
                    w->show();
                }
                break;
            case ShowState::Minimized: w->showMinimized(); break;
            case ShowState::Maximized:
                // Maximising again must not replace the saved rectangle with the maximised one.
                if (!w->isMaximized()) {
                    d.normal = w->geometry();
                    d.normalValid = true;
                }
                w->showMaximized();
                break;
        }
        if (state != ShowState::Hidden && w->windowHandle() && w->windowHandle()->transientParent())
            writeOwnerHint(*w->windowHandle());
        if (activate && state != ShowState::Hidden) this->activate();
        d.reportSize();
        return;
    }
    // Inside a parent: maximised fills the parent, minimised is a caption strip at its bottom.
    QWidget* parent = w->parentWidget();
    // Only leaving the normal state saves the rectangle. Going from maximised to minimised and
    // then back to normal therefore still finds the original one.
    if (state != ShowState::Hidden && d.insideState == ShowState::Normal && state != ShowState::Normal) {
        d.normal = w->geometry();
        d.normalValid = true;
    }
    // Kept because the next line overwrites the state, which must already be new when
    // arrangeIconsOf() looks for minimised frames.
    const ShowState before = d.insideState;
    if (state != ShowState::Hidden) d.insideState = state;
    switch (state) {
        case ShowState::Hidden: w->hide(); break;
        case ShowState::Normal:
            // A frame that was already normal keeps its present place, which may differ from an
            // older saved rectangle.
            if (before != ShowState::Normal && d.normalValid) w->setGeometry(d.normal);
            w->show();
            break;
        case ShowState::Maximized:
            if (parent) w->setGeometry(parent->rect());
            w->show();
            break;
        case ShowState::Minimized: {
            const Margins m = nonClient();
            // The strip leaves out the menu bar: with a border of 3 and a caption it is 3 + 20 + 3
            // = 26 high.
            w->resize(kMinimizedWidth, m.top - d.menuBar + m.bottom);
            // Shown before the icons are arranged, because arrangeIconsOf() passes over hidden
            // frames.
            w->show();
            if (parent) arrangeIconsOf(*parent);
            break;
        }
    }
    if (state != ShowState::Hidden) w->raise();
    if (activate && state != ShowState::Hidden) this->activate();
    d.reportSize();
}

void Frame::arrangeIcons(Widget& parent) {
    if (QWidget* w = qtWidget(parent)) arrangeIconsOf(*w);
}

Rect Frame::normalGeometry() const {
    const FramePrivate& d = fp(*this);
    QWidget* w = qtWidget(*this);
    const ShowState s = heldState();
    // Without a saved rectangle the present geometry is the best answer, and without a widget the
    // result is an empty one.
    QRect r = (s == ShowState::Maximized || s == ShowState::Minimized) && d.normalValid ? d.normal
              : w ? w->geometry() : QRect();
    return {r.x(), r.y(), r.width(), r.height()};
}

void Frame::setNormalGeometry(const Rect& r) {
    FramePrivate& d = fp(*this);
    d.normal = QRect(r.x, r.y, r.width, r.height);
    d.normalValid = true;
    // A minimised or maximised frame only remembers the rectangle, and show() applies it when the
    // frame returns to normal.
    if (heldState() == ShowState::Normal) setGeometry(r);
}

void Frame::requestClose() {
    Event c;
    c.kind = EventKind::Close;
    fp(*this).send(c);
}

namespace {
QWindow* windowOf(const Widget* w) {
    QWidget* q = w ? qtWidget(*w) : nullptr;
    if (!q) return nullptr;
    q->window()->winId();  // its window is made now, not only once it is shown
    // Goes through window(), so a widget deep inside a frame stands for the top-level window that
    // holds it.
    return q->window()->windowHandle();
}
}  // namespace

void Frame::setOwner(const Widget* owner) {
    QWindow* self = fp(*this).topLevel ? windowOf(this) : nullptr;
    if (!self) return;
    QWindow* above = windowOf(owner);
    // An owner in this very window counts as none, since a window cannot be its own transient
    // parent.
    self->setTransientParent(above != self ? above : nullptr);
    // For a window not yet visible, show() writes the hint later.
    if (self->isVisible()) writeOwnerHint(*self);
}

bool Frame::isOwnedBy(const Widget& other) const {
    const QWidget* q = qtWidget(*this);
    const QWindow* self = q ? q->windowHandle() : nullptr;
    // The parent is tested for null first, so that two missing windows do not compare as
    // ownership.
    return self && self->transientParent() && self->transientParent() == windowOf(&other);
}

void Frame::activate() {
    QWidget* w = qtWidget(*this);
    if (!w) return;
    if (fp(*this).topLevel) {
        raiseWithOwnedWindows(*w);
        w->activateWindow();
    } else {
        // A frame inside a parent cannot be an active window to the window system, so it is raised
        // among its siblings and given the keyboard focus.
        w->raise();
        w->setFocus(Qt::ActiveWindowFocusReason);
    }
}

bool Frame::isActiveWindow() const { return qtWidget(*this) && qtWidget(*this)->isActiveWindow(); }

void Frame::setActiveLook(bool active) {
    FramePrivate& d = fp(*this);
    if (d.activeLook == active) return;
    d.activeLook = active;
    // Only the caption bar is painted again: the content lies under the frame, and a repaint
    // of a client or drawing field asks the program to draw it anew (a whole 3D scene).
    if (auto* w = dynamic_cast<FrameHost*>(qtWidget(*this)); w && !w->captionBar().isEmpty()) w->update(w->captionBar());
}
bool Frame::activeLook() const { return fp(*this).activeLook; }

void Frame::setSizeLimits(int minWidth, int minHeight, int maxWidth, int maxHeight) {
    QWidget* w = qtWidget(*this);
    if (!w || !fp(*this).topLevel) return;
    w->setMinimumSize(std::max(0, minWidth), std::max(0, minHeight));
    // Zero or less means no limit, which Qt expresses as QWIDGETSIZE_MAX. sizeLimits() turns that
    // value back into 0.
    w->setMaximumSize(maxWidth > 0 ? maxWidth : QWIDGETSIZE_MAX, maxHeight > 0 ? maxHeight : QWIDGETSIZE_MAX);
}

Frame::SizeLimits Frame::sizeLimits() const {
    SizeLimits l;
    QWidget* w = qtWidget(*this);
    if (!w) return l;
    l.minWidth = w->minimumWidth();
    l.minHeight = w->minimumHeight();
    l.maxWidth = w->maximumWidth() == QWIDGETSIZE_MAX ? 0 : w->maximumWidth();
    l.maxHeight = w->maximumHeight() == QWIDGETSIZE_MAX ? 0 : w->maximumHeight();
    return l;
}

int Frame::captionHeight() { return kCaption; }
int Frame::borderWidth() { return kSizingBorder; }

}  // namespace plat
