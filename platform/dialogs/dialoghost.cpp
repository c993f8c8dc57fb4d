#include "platform/dialogs/dialoghost.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QSignalBlocker>
#include <QSizeGrip>
#include <QWheelEvent>

#include <utility>

#include "platform/qt/qtdialogcontrols.h"
#include "platform/qt/qteventloop.h"
#include "platform/qt/qtfonts.h"
#include "platform/qt/qtimages.h"
#include "platform/qt/qtinputblock.h"
#include "platform/qt/qtkeys.h"
#include "platform/qt/qtsurface.h"
#include "platform/qt/qttext.h"
#include "platform/windows/keys.h"

namespace plat {

namespace {

struct HostPrivate : Widget::Private {
    std::vector<std::unique_ptr<Control>> controls;
    QPointer<QSizeGrip> grip;
    QPointer<DialogKeyFilter> filter;
    FontSpec font;
    std::unique_ptr<DrawingImage> drawing;  // drawn on by the toolkit
    // A host let go of while a handler runs takes its controls with it: none of them may reach
    // its handler again, since the toolkit's record behind them is gone.
    void cutOffWidget() override {
        controls.clear();
        Widget::Private::cutOffWidget();
    }
};

HostPrivate& hp(const Widget& w) { return static_cast<HostPrivate&>(w.priv()); }

// The Paint event of the part of a drawn-on widget the window system needs.
void sendPaint(Widget::Private* d, const QRect& r) {
    if (d && !r.isEmpty()) d->send(paintRequest(r));
}

class DialogWindow : public HostWidget {
public:
    DialogWindow(HostPrivate* d, QWidget* parent, Qt::WindowFlags f) : HostWidget(d, parent, f), hd_(d) {}
    void detach() override {
        HostWidget::detach();
        hd_ = nullptr;
    }
    void mouseActivate() { send(EventKind::MouseActivate); }
    void placeGrip() {
        if (!hd_ || !hd_->grip) return;
        const QSize s = hd_->grip->sizeHint();
        hd_->grip->setGeometry(width() - s.width(), height() - s.height(), s.width(), s.height());
    }

    void beforeGeometry(const QRect& to) override {
        if (hd_) followSize(hd_->drawing.get(), this, to.size());
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        placeGrip();
        if (hd_) followSize(hd_->drawing.get(), this, e->size());
        HostWidget::resizeEvent(e);
    }
    void paintEvent(QPaintEvent* e) override {
        if (hd_ && hd_->drawing) sendPaint(hd_, paintDrawingImage(*hd_->drawing, this, e));
    }
    // A dialog drawn on reports the mouse over its own surface.
    void mousePressEvent(QMouseEvent* e) override { mouse(EventKind::MouseDown, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { mouse(EventKind::MouseUp, e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { mouse(EventKind::MouseDoubleClick, e); }
    void mouseMoveEvent(QMouseEvent* e) override { mouse(EventKind::MouseMove, e); }
    void wheelEvent(QWheelEvent* e) override {
        if (!hd_ || !hd_->drawing) return QWidget::wheelEvent(e);
        Event w;
        w.kind = EventKind::Wheel;
        w.delta = e->angleDelta().y();
        w.x = qRound(e->position().x());
        w.y = qRound(e->position().y());
        w.modifiers = modifiersFromQt(e->modifiers());
        if (w.delta != 0) send(w);
    }
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        send(EventKind::Close);
    }
    void changeEvent(QEvent* e) override {
        HostWidget::changeEvent(e);
        if (e->type() == QEvent::ActivationChange && isWindow()) {
            send(isActiveWindow() ? EventKind::Activate : EventKind::Deactivate);
        } else if (e->type() == QEvent::WindowStateChange && hd_ && hd_->grip) {
            // A maximised dialog cannot be sized: its grip goes while it stays so.
            hd_->grip->setVisible(!(windowState() & Qt::WindowMaximized));
        }
    }
    void keyPressEvent(QKeyEvent* k) override { send(keyEventFromQt(*k, this)); }

private:
    void mouse(EventKind kind, QMouseEvent* e) {
        if (!hd_ || !hd_->drawing) return;
        Event m;
        m.kind = kind;
        m.button = kind == EventKind::MouseMove ? 0 : buttonFromQt(e->button());
        const Qt::MouseButtons b = e->buttons();
        m.buttons = (b & Qt::LeftButton ? LeftHeld : 0u) | (b & Qt::MiddleButton ? MiddleHeld : 0u) |
                    (b & Qt::RightButton ? RightHeld : 0u);
        m.modifiers = modifiersFromQt(e->modifiers());
        m.x = qRound(e->position().x());
        m.y = qRound(e->position().y());
        send(m);
    }

    HostPrivate* hd_;
};

// A child window is not activated by the window system: a press anywhere in a dialog that sits in
// another window (its surface or any control, however deep) tells the nearest such dialog first.
class ChildPressFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick) return false;
        for (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow(); w = w->parentWidget())
            if (auto* dialog = dynamic_cast<DialogWindow*>(w)) {
                dialog->mouseActivate();
                break;
            }
        return false;
    }
};

void watchChildPresses() {
    static QPointer<ChildPressFilter> filter;
    if (filter || !qApp) return;
    filter = new ChildPressFilter(qApp);
    qApp->installEventFilter(filter);
}

// The box a control lives in: placed at the template's pixels, it lays out and paints its
// kind's widgets.
class ControlBox : public HostWidget {
public:
    ControlBox(ControlPrivate* d, QWidget* parent) : HostWidget(d, parent), cd_(d) {}
    void detach() override {
        HostWidget::detach();
        cd_ = nullptr;
    }

    void beforeGeometry(const QRect& to) override {
        if (cd_) followSize(cd_->drawing.get(), this, to.size());
    }
    QSize clientSize() const override {
        const int edge = cd_ ? clientEdge(cd_->spec) : 0;
        return size() - QSize(2 * edge, 2 * edge);
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        if (cd_) layoutControl(*cd_, this);
        if (cd_) followSize(cd_->drawing.get(), this, e->size());
        HostWidget::resizeEvent(e);
    }
    void paintEvent(QPaintEvent* e) override {
        if (!cd_) return;
        if (cd_->drawing) return sendPaint(cd_, paintDrawingImage(*cd_->drawing, this, e));
        paintControl(*cd_, this);
        send(paintRequest(e->rect()));
    }

private:
    ControlPrivate* cd_;
};

bool isEditKind(ControlKind k) {
    return k == ControlKind::Edit || k == ControlKind::MultiLineEdit || k == ControlKind::NumberEdit ||
           k == ControlKind::SpinEdit;
}

// Whether the dialog handles this key itself for a control of this kind.
bool dialogKey(const ControlSpec& s, int k, unsigned mods) {
    using namespace plat::key;
    const int key = k;
    if (s.gridCell) {
        switch (key) {
            case Tab: case Backtab: case Return: case Enter: case Escape: case F1: case Up: case Down: case Left:
            case Right: case PageUp: case PageDown: case Home: case End: case Insert: case Delete:
                return true;
            default: break;
        }
        if ((mods & ControlModifier) && (key == 'A' || key == 'C' || key == 'X' || key == 'V')) return true;
        return (mods & AltModifier) && key < 0x1000;
    }
    if (key == Tab || key == Backtab || key == Escape || key == F1) return true;
    if ((mods & AltModifier) && key < 0x1000) return true;
    if (key == Return || key == Enter) return !(s.kind == ControlKind::MultiLineEdit && s.wantReturn);
    if (key == Up || key == Down) return s.kind == ControlKind::RadioButton || s.kind == ControlKind::SpinEdit;
    if (key == Left || key == Right) return s.kind == ControlKind::RadioButton;
    const bool ctrlA = key == 'A' && (mods & ControlModifier);
    if (ctrlA && isEditKind(s.kind)) return true;
    if (s.kind == ControlKind::Trackbar && s.enableSelRange) return ctrlA || key == Delete || key == Shift;
    return false;
}

}  // namespace

void ControlPrivate::cutOffWidget() {
    hosted.reset();  // a grid's cell editor goes with its grid
    context.reset();
    if (filter) filter->forget(this);
    if (arrows) arrows->detach();
    Widget::Private::cutOffWidget();
}

ControlPrivate::~ControlPrivate() { cutOffWidget(); }

void DialogKeyFilter::watch(QWidget* w, ControlPrivate* d) {
    watched_.insert(w, d);
    w->installEventFilter(this);
}

void DialogKeyFilter::watchBox(QWidget* box, ControlPrivate* d) {
    boxes_.insert(box, d);
    box->installEventFilter(this);
}

bool DialogKeyFilter::forward(QWidget* box, ControlPrivate* d, QEvent* e) {
    // What a part leaves unhandled comes back to its box on the way to the dialog: pass it on.
    if (forwarding_) return false;
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(forwarding_);
    switch (e->type()) {
        case QEvent::KeyPress: case QEvent::KeyRelease: {
            if (!d->input) return false;
            auto* k = static_cast<QKeyEvent*>(e);
            QKeyEvent copy(k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat());
            QCoreApplication::sendEvent(d->input, &copy);
            return true;
        }
        case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            QWidget* part = box->childAt(m->position().toPoint());
            if (!part) return false;
            const QPointF at = part->mapFrom(box, m->position());
            // A press on a tab gives the tabs the focus first, as a click straight on them would:
            // a field that refuses to be left then keeps its page.
            if (m->type() == QEvent::MouseButtonPress && part == d->tabs.data() && !part->hasFocus())
                part->setFocus(Qt::MouseFocusReason);
            QMouseEvent copy(m->type(), at, m->globalPosition(), m->button(), m->buttons(), m->modifiers());
            QCoreApplication::sendEvent(part, &copy);
            return true;
        }
        default: return false;
    }
}

void DialogKeyFilter::forget(ControlPrivate* d) {
    for (QHash<QObject*, ControlPrivate*>* table : {&boxes_, &watched_})
        for (auto it = table->begin(); it != table->end();) {
            if (it.value() == d) {
                it.key()->removeEventFilter(this);
                it = table->erase(it);
            } else {
                ++it;
            }
        }
}

// A character typed into a control with a character filter: dropped, typed as it is, or
// typed as the filter's answer.
bool DialogKeyFilter::typedChar(QObject* o, ControlPrivate* d, QKeyEvent* k) {
    if (!d->charFilter || typing_) return false;
    const QString text = k->text();
    if (text.isEmpty() || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
    const uint ch = text.toUcs4().value(0);
    if (ch < 0x20 || ch == 0x7f) return false;
    HandlerScope running;
    const int answer = d->charFilter(static_cast<int>(ch));
    if (answer == static_cast<int>(ch)) return false;
    if (answer > 0) {
        const char32_t c = static_cast<char32_t>(answer);
        QKeyEvent copy(k->type(), k->key(), k->modifiers(), QString::fromUcs4(&c, 1), k->isAutoRepeat());
        typing_ = true;
        QCoreApplication::sendEvent(o, &copy);
        typing_ = false;
    }
    return true;
}

bool DialogKeyFilter::eventFilter(QObject* o, QEvent* e) {
    ControlPrivate* d = watched_.value(o, nullptr);
    if (!d) {
        ControlPrivate* b = boxes_.value(o, nullptr);
        return b ? forward(static_cast<QWidget*>(o), b, e) : false;
    }
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease || e->type() == QEvent::MouseButtonPress ||
        e->type() == QEvent::MouseMove)
        d->inputModifiers = modifiersFromQt(static_cast<QInputEvent*>(e)->modifiers());
    Event out;
    switch (e->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            const int code = keyFromQt(k->key());
            const unsigned mods = modifiersFromQt(k->modifiers());
            // Shift+F10 asks for a context menu as the context-menu key does.
            if (code == key::F1 + 9 && (mods & key::ShiftModifier)) {
                out.kind = EventKind::ContextMenu;
                out.x = out.y = -1;
                out.modifiers = mods;
                d->send(out);
                return true;
            }
            if (d->passing || !dialogKey(d->spec, code, mods)) return typedChar(o, d, k);
            if (code == key::Shift && k->isAutoRepeat()) return false;
            out.kind = EventKind::KeyDown;
            out.key = code;
            out.modifiers = mods;
            out.text = k->text().toStdString();
            if (d->line) {
                out.x = d->line->cursorPosition();
                out.y = static_cast<int>(d->line->text().size());
            }
            d->send(out);
            return true;
        }
        case QEvent::KeyRelease: {
            // A trackbar with a selection range hears when Shift is let go.
            auto* k = static_cast<QKeyEvent*>(e);
            if (d->passing) return false;
            if (d->spec.kind != ControlKind::Trackbar || !d->spec.enableSelRange || k->isAutoRepeat() ||
                keyFromQt(k->key()) != key::Shift)
                return false;
            out.kind = EventKind::KeyUp;
            out.key = key::Shift;
            out.modifiers = modifiersFromQt(k->modifiers());
            d->send(out);
            return false;
        }
        case QEvent::ShortcutOverride: {
            // Keeps Ctrl+A and friends from becoming shortcuts before the filter sees them.
            auto* k = static_cast<QKeyEvent*>(e);
            if (!d->passing && dialogKey(d->spec, keyFromQt(k->key()), modifiersFromQt(k->modifiers()))) e->accept();
            return false;
        }
        case QEvent::FocusIn:
            if (d->line && o == d->line && d->heldSelection[1] > d->heldSelection[0]) {
                const QSignalBlocker quiet(d->line);
                d->line->setSelection(d->heldSelection[0], d->heldSelection[1] - d->heldSelection[0]);
            }
            d->heldSelection[0] = d->heldSelection[1] = -1;
            out.kind = EventKind::FocusIn;
            out.y = std::exchange(d->focusAwayBriefly, false) ? 1 : 0;
            d->send(out);
            return false;
        case QEvent::FocusOut: {
            out.kind = EventKind::FocusOut;
            // A popup (a menu, a list dropped down) holds the focus only while it is open, and a
            // window that takes no input, which the window system activated, hands the
            // activation back at once (whatever took the focus in it on the way); a window of
            // another program leaves none of the program's windows active.
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            QWidget* active = QApplication::activeWindow();
            QWidget* own = static_cast<QWidget*>(o)->window();
            if (reason == Qt::PopupFocusReason || (active && active != own && inputBlockedWidget(active)))
                out.y = 1;
            else if (!active)
                out.y = 2;
            else if (active != own)
                out.y = 3;
            d->focusAwayBriefly = out.y == 1;
            // By now the application's focus widget is the one that gets the focus.
            for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
                if (ControlPrivate* to = watched_.value(w, nullptr)) {
                    out.id = to->spec.id;
                    out.x = 1;
                    break;
                }
            d->focusAskedBack = false;
            d->send(out);
            // Given the focus back by the handler, the control keeps its text selected: also
            // when it is only its window's focus again, which another window took (the edit
            // would drop its selection on the way out).
            return o == QApplication::focusWidget() ||
                   (std::exchange(d->focusAskedBack, false) && o == own->focusWidget());
        }
        case QEvent::ContextMenu: {
            auto* c = static_cast<QContextMenuEvent*>(e);
            out.kind = EventKind::ContextMenu;
            const bool keyboard = c->reason() == QContextMenuEvent::Keyboard;
            out.x = keyboard ? -1 : c->pos().x() - clientEdge(d->spec);
            out.y = keyboard ? -1 : c->pos().y() - clientEdge(d->spec);
            out.globalX = c->globalPos().x();
            out.globalY = c->globalPos().y();
            out.delta = keyboard ? 0 : itemAt(*d, c->globalPos());
            out.modifiers = modifiersFromQt(c->modifiers());
            d->send(out);
            return d->spec.gridCell;  // a grid's editor has the grid's menu, not its own
        }
        case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            // Statics and grids report the mouse (drawing fields); the others handle it.
            const ControlKind k = d->spec.kind;
            if (e->type() == QEvent::MouseButtonDblClick && d->spec.gridCell && d->line) {
                out.kind = EventKind::MouseDoubleClick;
                d->send(out);
                return true;
            }
            auto* m = static_cast<QMouseEvent*>(e);
            // A push button let go outside itself is not clicked; the dialog layer hears of it.
            if (k == ControlKind::PushButton && e->type() == QEvent::MouseButtonRelease && m->button() == Qt::LeftButton &&
                !static_cast<QWidget*>(o)->rect().contains(m->position().toPoint())) {
                out.kind = EventKind::MouseUp;
                out.x = static_cast<int>(m->position().x());
                out.y = static_cast<int>(m->position().y());
                out.button = 1;
                d->send(out);
                return false;
            }
            if (k != ControlKind::Label && k != ControlKind::Picture && k != ControlKind::FrameLine && k != ControlKind::Grid)
                return false;
            out.kind = e->type() == QEvent::MouseButtonPress     ? EventKind::MouseDown
                       : e->type() == QEvent::MouseButtonRelease ? EventKind::MouseUp
                       : e->type() == QEvent::MouseMove          ? EventKind::MouseMove
                                                                 : EventKind::MouseDoubleClick;
            // Counted from the corner of the client area, inside a framed static's edge.
            out.x = static_cast<int>(m->position().x()) - clientEdge(d->spec);
            out.y = static_cast<int>(m->position().y()) - clientEdge(d->spec);
            // A grid tells the program where on the screen a heading was right-clicked.
            out.globalX = static_cast<int>(m->globalPosition().x());
            out.globalY = static_cast<int>(m->globalPosition().y());
            out.button = buttonFromQt(m->button());
            out.modifiers = modifiersFromQt(m->modifiers());
            d->send(out);
            return true;
        }
        case QEvent::Wheel: {
            const ControlKind k = d->spec.kind;
            if (k != ControlKind::Label && k != ControlKind::Picture && k != ControlKind::FrameLine && k != ControlKind::Grid &&
                !d->spec.gridCell)
                return false;
            auto* w = static_cast<QWheelEvent*>(e);
            out.kind = EventKind::Wheel;
            out.delta = w->angleDelta().y();
            out.x = static_cast<int>(w->position().x()) - clientEdge(d->spec);
            out.y = static_cast<int>(w->position().y()) - clientEdge(d->spec);
            d->send(out);
            return true;
        }
        default: return false;
    }
}

DialogHost::DialogHost(std::unique_ptr<Private> d) : Widget(std::move(d)) {}
DialogHost::~DialogHost() = default;

std::unique_ptr<DialogHost> DialogHost::create(Widget* parent, const DialogSpec& spec) {
    auto d = std::make_unique<HostPrivate>();
    d->font = spec.font;
    QWidget* p = parent ? qtWidget(*parent) : nullptr;
    Qt::WindowFlags flags{};
    if (!spec.child) {
        flags = Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
        if (spec.closeBox) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    }
    auto* w = new DialogWindow(d.get(), p, flags);
    if (spec.child) watchChildPresses();
    w->hide();
    w->setFont(qtFont(spec.font));
    w->setAutoFillBackground(true);
    w->setFocusPolicy(Qt::StrongFocus);
    w->setWindowTitle(qtText(spec.caption));
    QPoint at(spec.x, spec.y);
    if (!spec.child && p) at = p->mapToGlobal(at);
    w->setGeometry(at.x(), at.y(), spec.width, spec.height);
    if (!spec.child) w->setFixedSize(spec.width, spec.height);
    d->widget = w;
    d->filter = new DialogKeyFilter(w);
    return std::unique_ptr<DialogHost>(new DialogHost(std::move(d)));
}

std::unique_ptr<Control> makeControl(const ControlSpec& spec, Widget& parent, DialogKeyFilter* filter) {
    auto d = std::make_unique<ControlPrivate>();
    d->spec = spec;
    d->text = spec.text;
    d->oneByteLetters = holdsOneByteLetters(spec.text);
    d->filter = filter;
    auto* box = new ControlBox(d.get(), qtWidget(parent));
    d->widget = box;
    box->setFont(qtFont(spec.font));
    box->setGeometry(spec.rect.x, spec.rect.y, spec.rect.width, spec.rect.height);
    buildControl(*d, box, filter);
    if (filter && d->input.data() != box) filter->watchBox(box, d.get());
    layoutControl(*d, box);
    // Group boxes are frames painted under the controls they surround, never their parents.
    if (spec.kind == ControlKind::GroupBox) {
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->lower();
    }
    box->show();
    return std::unique_ptr<Control>(new Control(std::move(d)));
}

Control& DialogHost::addControl(const ControlSpec& spec) {
    HostPrivate& h = hp(*this);
    h.controls.push_back(makeControl(spec, *this, h.filter));
    return *h.controls.back();
}

void DialogHost::setCaption(const std::string& caption) {
    if (QWidget* w = qtWidget(*this)) w->setWindowTitle(qtText(caption));
}

void DialogHost::addSizeGrip() {
    HostPrivate& h = hp(*this);
    auto* w = static_cast<DialogWindow*>(qtWidget(*this));
    if (!w || h.grip) return;
    h.grip = new QSizeGrip(w);
    h.grip->show();
    h.grip->raise();
    w->placeGrip();
    // A resizable pop-up is no longer of fixed size.
    if (w->isWindow()) {
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

bool DialogHost::hasSizeGrip() const { return hp(*this).grip; }
bool DialogHost::sizeGripShown() const { return hp(*this).grip && !hp(*this).grip->isHidden(); }

void DialogHost::setFixedClientSize(int width, int height) {
    auto* w = static_cast<DialogWindow*>(qtWidget(*this));
    if (w && w->isWindow() && !hp(*this).grip) w->setFixedSize(std::max(0, width), std::max(0, height));
}

void DialogHost::activate() {
    QWidget* w = qtWidget(*this);
    if (w && w->isWindow()) w->activateWindow();
}

void DialogHost::restore() {
    QWidget* w = qtWidget(*this);
    constexpr Qt::WindowStates away = Qt::WindowMinimized | Qt::WindowMaximized;
    if (w && w->isWindow() && (w->windowState() & away)) w->setWindowState(w->windowState() & ~away);
}

void DialogHost::setIcon(const res::Icon* icon) {
    if (QWidget* w = qtWidget(*this)) w->setWindowIcon(icon ? qtIcon(*icon) : QIcon());
}

void DialogHost::reparent(Widget* parent) {
    QWidget* w = qtWidget(*this);
    if (!w) return;
    const Qt::WindowFlags flags = w->windowFlags();
    w->setParent(parent ? qtWidget(*parent) : nullptr, flags);
    w->hide();
}

void DialogHost::embed(Widget& parent) {
    QWidget* w = qtWidget(*this);
    QWidget* p = qtWidget(parent);
    if (!w || !p || (w->parentWidget() == p && !w->isWindow())) return;
    const bool shown = !w->isHidden();
    const QRect g = w->geometry();
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w->setParent(p, Qt::Widget);
    w->setGeometry(g);  // a pop-up's place on the screen means nothing here; the caller places it
    w->setVisible(shown);
}

void DialogHost::removeSizeGrip() {
    HostPrivate& h = hp(*this);
    delete h.grip.data();
}

void DialogHost::setMinimumClientSize(int width, int height) {
    QWidget* w = qtWidget(*this);
    if (w && w->isWindow() && hp(*this).grip) w->setMinimumSize(std::max(0, width), std::max(0, height));
}

Rect DialogHost::clientRect() const {
    QWidget* w = qtWidget(*this);
    return w ? Rect{0, 0, w->width(), w->height()} : Rect{};
}

std::unique_ptr<Surface> DialogHost::render() const {
    QWidget* w = qtWidget(*this);
    auto s = std::make_unique<Surface>(w ? w->width() : 1, w ? w->height() : 1);
    if (!w) return s;
    QImage& img = qtImage(*s);
    img.fill(Qt::white);
    w->ensurePolished();
    w->render(&img);
    return s;
}

Surface& DialogHost::drawingImage() { return makeDrawingImage(hp(*this).drawing, qtWidget(*this), false); }

Surface* DialogHost::drawnImage() const {
    const HostPrivate& d = hp(*this);
    return d.drawing ? d.drawing->image.get() : nullptr;
}

void DialogHost::showDrawing(const Rect& area) { showDrawingArea(hp(*this).drawing.get(), qtWidget(*this), area); }

}  // namespace plat
