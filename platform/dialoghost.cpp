/*
 * Puts dialogs and their controls on Qt widgets and turns what the user does to them into the
 * toolkit's own events. A DialogHost owns its controls, and each control is a box widget holding
 * the Qt parts its kind needs. One key filter for each dialog sits in front of those parts and
 * decides whether an event goes to the toolkit, to the Qt widget or to both. Calls from the
 * program go the other way: a setter notes the value in the control's private data and then sets
 * the Qt part, mostly with its signals blocked so that the change does not come back as user
 * input. Once a drawing image is asked for, a dialog or control paints from that image, and the
 * dialog then reports the mouse over its own surface too.
 */
#include "platform/dialoghost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QCoreApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSizeGrip>
#include <QSlider>
#include <QTabBar>
#include <QTreeWidget>
#include <QWheelEvent>

#include "platform/keys.h"
#include "platform/qtdialogcontrols.h"
#include "platform/qtfonts.h"
#include "platform/qtimages.h"
#include "platform/qtkeys.h"
#include "platform/qtsurface.h"

namespace plat {

namespace {

// The controls are owned here. The grip and the filter are Qt children of the dialog's window and
// may go with it, so they are held by pointers that turn null by themselves.
struct HostPrivate : Widget::Private {
    std::vector<std::unique_ptr<Control>> controls;
    QPointer<QSizeGrip> grip;
    QPointer<DialogKeyFilter> filter;
    FontSpec font;
    std::unique_ptr<DrawingImage> drawing;  // drawn on by the toolkit
};

// The cast is unchecked: hp is for dialogs and cp for controls, and mixing them up would read the
// wrong structure.
HostPrivate& hp(const Widget& w) { return static_cast<HostPrivate&>(w.priv()); }
ControlPrivate& cp(const Widget& w) { return static_cast<ControlPrivate&>(w.priv()); }

// The Paint event of the part of a drawn-on widget the window system needs.
void sendPaint(Widget::Private* d, const QRect& r) {
    // Nothing is sent for an empty rectangle, so a repaint that the image covers in full causes no
    // Paint event.
    if (d && !r.isEmpty()) d->send(paintRequest(r));
}

// The Qt window of a dialog, or the plain child widget when the dialog is embedded. It passes
// events on to the toolkit through the private data, which it does not own; after detach that
// pointer is null and the handlers that use it test it first.
class DialogWindow : public HostWidget {
public:
    DialogWindow(HostPrivate* d, QWidget* parent, Qt::WindowFlags f) : HostWidget(d, parent, f), hd_(d) {}
    void detach() override {
        HostWidget::detach();
        hd_ = nullptr;
    }
    void placeGrip() {
        // Keeps the grip in the bottom right corner at its preferred size: in a 400 by 300 window
        // a 16 by 16 grip goes to 384, 284.
        if (!hd_ || !hd_->grip) return;
        const QSize s = hd_->grip->sizeHint();
        hd_->grip->setGeometry(width() - s.width(), height() - s.height(), s.width(), s.height());
    }

    // Brings the drawing to the size of the rectangle given; resizeEvent does the same with the
    // size Qt reports, so the image follows a resize by the user as well.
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
        // The image is painted first, and the part that paintDrawingImage returns is then asked of
        // the toolkit. Without an image nothing is painted here, and the dialog shows the
        // background Qt fills in.
        if (hd_ && hd_->drawing) sendPaint(hd_, paintDrawingImage(*hd_->drawing, this, e));
    }
    // A dialog drawn on reports the mouse over its own surface.
    void mousePressEvent(QMouseEvent* e) override { mouse(EventKind::MouseDown, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { mouse(EventKind::MouseUp, e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { mouse(EventKind::MouseDoubleClick, e); }
    void mouseMoveEvent(QMouseEvent* e) override { mouse(EventKind::MouseMove, e); }
    void wheelEvent(QWheelEvent* e) override {
        // A dialog that is not drawn on leaves the wheel to Qt, whose default ignores it and lets
        // it go on to the parent.
        if (!hd_ || !hd_->drawing) return QWidget::wheelEvent(e);
        Event w;
        w.kind = EventKind::Wheel;
        w.delta = e->angleDelta().y();
        w.x = qRound(e->position().x());
        w.y = qRound(e->position().y());
        w.modifiers = modifiersFromQt(e->modifiers());
        // A purely sideways scroll has a vertical delta of 0 and is not reported.
        if (w.delta != 0) send(w);
    }
    void closeEvent(QCloseEvent* e) override {
        // Ignoring the event keeps Qt from hiding the window. Whoever receives Close decides
        // whether the dialog goes.
        e->ignore();
        send(EventKind::Close);
    }
    void changeEvent(QEvent* e) override {
        HostWidget::changeEvent(e);
        // Qt tells child widgets about a change of activation too, so the test for a window keeps
        // an embedded dialog from reporting its parent's.
        if (e->type() == QEvent::ActivationChange && isWindow()) {
            send(isActiveWindow() ? EventKind::Activate : EventKind::Deactivate);
        } else if (e->type() == QEvent::WindowStateChange && hd_ && hd_->grip) {
            // A maximised dialog cannot be sized: its grip goes while it stays so.
            hd_->grip->setVisible(!(windowState() & Qt::WindowMaximized));
        }
    }
    // Keys arrive here when the dialog itself has the focus, or when a control has left them
    // unhandled and Qt hands them to the parent.
    void keyPressEvent(QKeyEvent* k) override { send(keyEventFromQt(*k, this)); }

private:
    void mouse(EventKind kind, QMouseEvent* e) {
        if (!hd_ || !hd_->drawing) return;
        Event m;
        m.kind = kind;
        // A move has no button of its own and gives 0. The held buttons go in the mask below,
        // which for a release no longer has the button let go: releasing the left while the right
        // is down gives the left as button and RightHeld as mask.
        m.button = kind == EventKind::MouseMove ? 0 : buttonFromQt(e->button());
        const Qt::MouseButtons b = e->buttons();
        m.buttons = (b & Qt::LeftButton ? LeftHeld : 0u) | (b & Qt::MiddleButton ? MiddleHeld : 0u) |
                    (b & Qt::RightButton ? RightHeld : 0u);
        m.modifiers = modifiersFromQt(e->modifiers());
        m.x = qRound(e->position().x());
        m.y = qRound(e->position().y());
        send(m);
    }

    // The same private data the base class was given, kept under its full type; null once
    // detached.
    HostPrivate* hd_;
};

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
        // As in DialogWindow, the image takes the new size here as well as in resizeEvent.
        if (cd_) followSize(cd_->drawing.get(), this, to.size());
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        if (cd_) layoutControl(*cd_, this);
        if (cd_) followSize(cd_->drawing.get(), this, e->size());
        HostWidget::resizeEvent(e);
    }
    void paintEvent(QPaintEvent* e) override {
        if (!cd_) return;
        // A control with an image shows that image in place of its usual look, so paintControl is
        // skipped.
        if (cd_->drawing) return sendPaint(cd_, paintDrawingImage(*cd_->drawing, this, e));
        paintControl(*cd_, this);
        // Sent after the control has painted itself, with the whole area Qt asked for.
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
    // The local name hides the namespace of the same name; the key codes below are found through
    // the using directive.
    const int key = k;
    // The editor in a grid cell gives up the keys that move between cells or end the edit, even
    // Left, Home and Delete, which a text field would use itself. A key the handler wants the
    // editor to have after all comes back through Control::passKey.
    if (s.gridCell) {
        switch (key) {
            case Tab: case Backtab: case Return: case Enter: case Escape: case F1: case Up: case Down: case Left:
            case Right: case PageUp: case PageDown: case Home: case End: case Insert: case Delete:
                return true;
            default: break;
        }
        if ((mods & ControlModifier) && (key == 'A' || key == 'C' || key == 'X' || key == 'V')) return true;
        // Alt with a code below 0x1000 is taken, so Alt+A (0x41) goes to the dialog. What is left,
        // such as plain letters, stays with the editor.
        return (mods & AltModifier) && key < 0x1000;
    }
    if (key == Tab || key == Backtab || key == Escape || key == F1) return true;
    if ((mods & AltModifier) && key < 0x1000) return true;
    // Return goes to the dialog except in a multi-line field that asks for it, where it breaks the
    // line.
    if (key == Return || key == Enter) return !(s.kind == ControlKind::MultiLineEdit && s.wantReturn);
    // The arrows go to the dialog for radio buttons, and up and down for spin fields too. In a
    // list or a plain field they keep Qt's meaning.
    if (key == Up || key == Down) return s.kind == ControlKind::RadioButton || s.kind == ControlKind::SpinEdit;
    if (key == Left || key == Right) return s.kind == ControlKind::RadioButton;
    const bool ctrlA = key == 'A' && (mods & ControlModifier);
    if (ctrlA && isEditKind(s.kind)) return true;
    // Ctrl+A, Delete and Shift matter to a trackbar only when it has a selection range; edit
    // fields have had their Ctrl+A in the line above.
    if (s.kind == ControlKind::Trackbar && s.enableSelRange) return ctrlA || key == Delete || key == Shift;
    return false;
}

}  // namespace

ControlPrivate::~ControlPrivate() {
    // The filter's tables hold plain pointers to this object, so its entries must go before it
    // does; otherwise the next event of a widget still alive would reach freed memory. The filter
    // is null for a control made without one.
    context.reset();
    if (filter) filter->forget(this);
    if (arrows) arrows->detach();
}

// Events of this widget are from now on treated as the control's own in eventFilter. Several
// widgets may stand for one control, and forget takes them all out again.
void DialogKeyFilter::watch(QWidget* w, ControlPrivate* d) {
    watched_.insert(w, d);
    w->installEventFilter(this);
}

// A box is registered only to have its keys and mouse events handed on to the parts inside it; see
// forward.
void DialogKeyFilter::watchBox(QWidget* box, ControlPrivate* d) {
    boxes_.insert(box, d);
    box->installEventFilter(this);
}

bool DialogKeyFilter::forward(QWidget* box, ControlPrivate* d, QEvent* e) {
    // What a part leaves unhandled comes back to its box on the way to the dialog: pass it on.
    if (forwarding_) return false;
    // Clears the flag on each way out of the function, so that a return in the middle cannot leave
    // forwarding switched off.
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(forwarding_);
    switch (e->type()) {
        case QEvent::KeyPress: case QEvent::KeyRelease: {
            // With no part to take the key, the event goes on to the box itself.
            if (!d->input) return false;
            auto* k = static_cast<QKeyEvent*>(e);
            // A fresh copy is sent, as the original is still being delivered to the box. Returning
            // true then ends the original, so the key is not handled twice.
            QKeyEvent copy(k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat());
            QCoreApplication::sendEvent(d->input, &copy);
            return true;
        }
        case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            // Finds the part under the mouse; on a bare spot of the box there is none and the box
            // keeps the event.
            QWidget* part = box->childAt(m->position().toPoint());
            if (!part) return false;
            // The place is made relative to the part: with the part at 10, 5 in the box, a press
            // at 30, 12 reaches it as 20, 7. The place on the screen stays as it was.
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

// Takes the control out of both tables and the filter off its widgets. The widgets must still
// exist at this point, since each one is called.
void DialogKeyFilter::forget(ControlPrivate* d) {
    for (QHash<QObject*, ControlPrivate*>* table : {&boxes_, &watched_})
        for (auto it = table->begin(); it != table->end();) {
            if (it.value() == d) {
                it.key()->removeEventFilter(this);
                // erase gives the next entry, so the iterator is moved on by hand only where
                // nothing was erased.
                it = table->erase(it);
            } else {
                ++it;
            }
        }
}

// A character typed into a control with a character filter: dropped, typed as it is, or
// typed as the filter's answer.
bool DialogKeyFilter::typedChar(QObject* o, ControlPrivate* d, QKeyEvent* k) {
    // The replacement sent below passes through this filter again; typing_ lets it by, or the
    // filter would be asked about its own answer. Returning false lets the widget type the
    // character as usual.
    if (!d->charFilter || typing_) return false;
    const QString text = k->text();
    if (text.isEmpty() || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
    // Taken as a whole code point, so a character that needs two UTF-16 units is asked about once.
    const uint ch = text.toUcs4().value(0);
    // Control characters are not offered to the filter, so Backspace (8) and Delete (0x7f) still
    // erase whatever the filter allows.
    if (ch < 0x20 || ch == 0x7f) return false;
    const int answer = d->charFilter(static_cast<int>(ch));
    if (answer == static_cast<int>(ch)) return false;
    // A filter that makes capitals answers 65 for "a" (97): a copy of the key with the text "A" is
    // sent and the original swallowed. For an answer of 0 or less nothing is sent, and the
    // character is dropped.
    if (answer > 0) {
        const char32_t c = static_cast<char32_t>(answer);
        QKeyEvent copy(k->type(), k->key(), k->modifiers(), QString::fromUcs4(&c, 1), k->isAutoRepeat());
        typing_ = true;
        QCoreApplication::sendEvent(o, &copy);
        typing_ = false;
    }
    return true;
}

// Returning true swallows the event; false lets the Qt widget handle it as well. A widget that
// belongs to a control is looked up first, then a box, whose events are only forwarded.
bool DialogKeyFilter::eventFilter(QObject* o, QEvent* e) {
    ControlPrivate* d = watched_.value(o, nullptr);
    if (!d) {
        ControlPrivate* b = boxes_.value(o, nullptr);
        return b ? forward(static_cast<QWidget*>(o), b, e) : false;
    }
    // Noted before the widget acts on the event, so that whatever it sets off can find the
    // modifiers that were held.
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
                // The place -1, -1 marks a request from the keyboard, as in the ContextMenu case
                // below.
                out.x = out.y = -1;
                out.modifiers = mods;
                d->send(out);
                return true;
            }
            // A key being passed back by passKey skips the dialog's claim, or it would come round
            // again as a KeyDown. Keys the dialog does not claim still go past the character
            // filter.
            if (d->passing || !dialogKey(d->spec, code, mods)) return typedChar(o, d, k);
            // Holding Shift down repeats the key; the handler hears of it once.
            if (code == key::Shift && k->isAutoRepeat()) return false;
            out.kind = EventKind::KeyDown;
            out.key = code;
            out.modifiers = mods;
            out.text = k->text().toStdString();
            // For a key in a single-line field, x is the caret and y the length of the text, so
            // the handler can tell whether the caret is at an edge: after "ab" in "abcd" they are
            // 2 and 4.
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
            // Accepting the override makes Qt deliver the key as an ordinary KeyPress, which then
            // comes through the case above.
            if (!d->passing && dialogKey(d->spec, keyFromQt(k->key()), modifiersFromQt(k->modifiers()))) e->accept();
            return false;
        }
        // Reported but not swallowed: the widget still needs the event to show its caret or focus
        // frame.
        case QEvent::FocusIn: out.kind = EventKind::FocusIn; d->send(out); return false;
        case QEvent::FocusOut: {
            out.kind = EventKind::FocusOut;
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            // 1 when the focus went because another window became active or a popup opened, 0 when
            // it moved for another reason, such as Tab or a click.
            out.y = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ? 1 : 0;
            // By now the application's focus widget is the one that gets the focus.
            for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
                if (ControlPrivate* to = watched_.value(w, nullptr)) {
                    // The nearest watched widget, going up from the one with the focus, names the
                    // control that gets it. An x of 1 tells the handler that the id is filled in.
                    out.id = to->spec.id;
                    out.x = 1;
                    break;
                }
            d->send(out);
            // Given the focus back by the handler, the control keeps its text selected.
            return o == QApplication::focusWidget();
        }
        case QEvent::ContextMenu: {
            auto* c = static_cast<QContextMenuEvent*>(e);
            out.kind = EventKind::ContextMenu;
            const bool keyboard = c->reason() == QContextMenuEvent::Keyboard;
            out.x = keyboard ? -1 : c->pos().x();
            out.y = keyboard ? -1 : c->pos().y();
            out.globalX = c->globalPos().x();
            out.globalY = c->globalPos().y();
            // For the mouse, delta carries what itemAt finds under the pointer; a request from the
            // keyboard gives 0.
            out.delta = keyboard ? 0 : itemAt(*d, c->globalPos());
            out.modifiers = modifiersFromQt(c->modifiers());
            d->send(out);
            return d->spec.gridCell;  // a grid's editor has the grid's menu, not its own
        }
        case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            // Statics and grids report the mouse (drawing fields); the others handle it.
            const ControlKind k = d->spec.kind;
            // A double click in a cell's editor is reported without a place and swallowed, so the
            // field does not select the word under it.
            if (e->type() == QEvent::MouseButtonDblClick && d->spec.gridCell && d->line) {
                out.kind = EventKind::MouseDoubleClick;
                d->send(out);
                return true;
            }
            // For the other kinds the event goes on to Qt, so buttons, lists and fields react to
            // the mouse by themselves.
            if (k != ControlKind::Label && k != ControlKind::Picture && k != ControlKind::FrameLine && k != ControlKind::Grid)
                return false;
            auto* m = static_cast<QMouseEvent*>(e);
            out.kind = e->type() == QEvent::MouseButtonPress     ? EventKind::MouseDown
                       : e->type() == QEvent::MouseButtonRelease ? EventKind::MouseUp
                       : e->type() == QEvent::MouseMove          ? EventKind::MouseMove
                                                                 : EventKind::MouseDoubleClick;
            out.x = static_cast<int>(m->position().x());
            out.y = static_cast<int>(m->position().y());
            out.button = buttonFromQt(m->button());
            out.modifiers = modifiersFromQt(m->modifiers());
            d->send(out);
            return true;
        }
        case QEvent::Wheel: {
            const ControlKind k = d->spec.kind;
            // The same kinds as for the mouse, and also a cell's editor, so that turning the wheel
            // over the editor is reported too.
            if (k != ControlKind::Label && k != ControlKind::Picture && k != ControlKind::FrameLine && k != ControlKind::Grid &&
                !d->spec.gridCell)
                return false;
            auto* w = static_cast<QWheelEvent*>(e);
            out.kind = EventKind::Wheel;
            out.delta = w->angleDelta().y();
            out.x = static_cast<int>(w->position().x());
            out.y = static_cast<int>(w->position().y());
            d->send(out);
            return true;
        }
        default: return false;
    }
}

DialogHost::DialogHost(std::unique_ptr<Private> d) : Widget(std::move(d)) {}
DialogHost::~DialogHost() = default;

// Builds the window hidden, and the caller shows it when its controls are in place. A child dialog
// is a plain widget inside its parent; any other is a window of its own, placed relative to the
// parent.
std::unique_ptr<DialogHost> DialogHost::create(Widget* parent, const DialogSpec& spec) {
    auto d = std::make_unique<HostPrivate>();
    d->font = spec.font;
    QWidget* p = parent ? qtWidget(*parent) : nullptr;
    Qt::WindowFlags flags{};
    if (!spec.child) {
        // CustomizeWindowHint turns off the decorations Qt would add by itself, so a close button
        // appears only when the template asks for one.
        flags = Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
        if (spec.closeBox) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    }
    auto* w = new DialogWindow(d.get(), p, flags);
    w->hide();
    w->setFont(qtFont(spec.font));
    w->setAutoFillBackground(true);
    // Lets the dialog itself hold the focus, so that keys reach keyPressEvent even with no control
    // to take them.
    w->setFocusPolicy(Qt::StrongFocus);
    w->setWindowTitle(QString::fromStdString(spec.caption));
    QPoint at(spec.x, spec.y);
    // The template's place is relative to the parent, while a window needs one on the screen: with
    // the parent at 200, 100 the place 10, 20 becomes 210, 120.
    if (!spec.child && p) at = p->mapToGlobal(at);
    w->setGeometry(at.x(), at.y(), spec.width, spec.height);
    // Fixed until addSizeGrip lifts the limits.
    if (!spec.child) w->setFixedSize(spec.width, spec.height);
    d->widget = w;
    // Made a child of the window, so Qt deletes it together with the window.
    d->filter = new DialogKeyFilter(w);
    return std::unique_ptr<DialogHost>(new DialogHost(std::move(d)));
}

// Builds a control for a dialog or, through hostEditor, an editor inside another control. The box
// must have its font and size before buildControl fills it, and the private data must know the box
// before anything is laid out.
std::unique_ptr<Control> makeControl(const ControlSpec& spec, Widget& parent, DialogKeyFilter* filter) {
    auto d = std::make_unique<ControlPrivate>();
    d->spec = spec;
    d->text = spec.text;
    d->filter = filter;
    auto* box = new ControlBox(d.get(), qtWidget(parent));
    d->widget = box;
    box->setFont(qtFont(spec.font));
    box->setGeometry(spec.rect.x, spec.rect.y, spec.rect.width, spec.rect.height);
    buildControl(*d, box, filter);
    // When the input is a part inside the box, the box hands its own keys and mouse events on to
    // its parts. When the input is the box itself, forwarding would send events back to where they
    // came from.
    if (filter && d->input.data() != box) filter->watchBox(box, d.get());
    // Laid out by hand, since Qt holds back the resize event of a hidden widget until it is shown.
    layoutControl(*d, box);
    // Group boxes are frames painted under the controls they surround, never their parents.
    if (spec.kind == ControlKind::GroupBox) {
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->lower();
    }
    // Needed for a control added to a dialog already on the screen: Qt does not show a new child
    // of a visible parent by itself.
    box->show();
    return std::unique_ptr<Control>(new Control(std::move(d)));
}

Control& DialogHost::addControl(const ControlSpec& spec) {
    HostPrivate& h = hp(*this);
    // The list holds pointers, so the reference returned stays good when more controls are added.
    h.controls.push_back(makeControl(spec, *this, h.filter));
    return *h.controls.back();
}

void DialogHost::setCaption(const std::string& caption) {
    if (QWidget* w = qtWidget(*this)) w->setWindowTitle(QString::fromStdString(caption));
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
        // A fixed size is an equal minimum and maximum, so both limits have to go before the user
        // can size the window.
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

bool DialogHost::hasSizeGrip() const { return hp(*this).grip; }
// Asks whether the grip itself was hidden, as it is while the dialog is maximised. A grip in a
// dialog not yet shown still counts as shown.
bool DialogHost::sizeGripShown() const { return hp(*this).grip && !hp(*this).grip->isHidden(); }

void DialogHost::setFixedClientSize(int width, int height) {
    auto* w = static_cast<DialogWindow*>(qtWidget(*this));
    // Leaves an embedded dialog alone, and one with a grip, whose size is the user's to choose.
    // Negative sizes count as 0.
    if (w && w->isWindow() && !hp(*this).grip) w->setFixedSize(std::max(0, width), std::max(0, height));
}

void DialogHost::activate() {
    QWidget* w = qtWidget(*this);
    if (w && w->isWindow()) w->activateWindow();
}

void DialogHost::setIcon(const res::Icon* icon) {
    if (QWidget* w = qtWidget(*this)) w->setWindowIcon(icon ? qtIcon(*icon) : QIcon());
}

void DialogHost::reparent(Widget* parent) {
    QWidget* w = qtWidget(*this);
    if (!w) return;
    const Qt::WindowFlags flags = w->windowFlags();
    // The flags are passed along because setParent without them would turn the window into a plain
    // child. Changing the parent also hides the widget, and it is left hidden for the caller to
    // show.
    w->setParent(parent ? qtWidget(*parent) : nullptr, flags);
    w->hide();
}

void DialogHost::embed(Widget& parent) {
    QWidget* w = qtWidget(*this);
    QWidget* p = qtWidget(parent);
    // Nothing to do when the dialog is already a child of this parent.
    if (!w || !p || (w->parentWidget() == p && !w->isWindow())) return;
    // Read before setParent, which hides the widget, and put back at the end.
    const bool shown = !w->isHidden();
    const QRect g = w->geometry();
    // The fixed size of a pop-up would keep the new parent from sizing it.
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w->setParent(p, Qt::Widget);
    w->setGeometry(g);  // a pop-up's place on the screen means nothing here; the caller places it
    w->setVisible(shown);
}

void DialogHost::removeSizeGrip() {
    HostPrivate& h = hp(*this);
    // The guarded pointer turns null by itself, so hasSizeGrip is false from here on. The size
    // limits stay as they are until setFixedClientSize is called.
    delete h.grip.data();
}

void DialogHost::setMinimumClientSize(int width, int height) {
    QWidget* w = qtWidget(*this);
    // The counterpart of setFixedClientSize: it acts only on a window that has a grip.
    if (w && w->isWindow() && hp(*this).grip) w->setMinimumSize(std::max(0, width), std::max(0, height));
}

Rect DialogHost::clientRect() const {
    QWidget* w = qtWidget(*this);
    return w ? Rect{0, 0, w->width(), w->height()} : Rect{};
}

std::unique_ptr<Surface> DialogHost::render() const {
    QWidget* w = qtWidget(*this);
    // A dialog without a widget gives a picture of one pixel, so the caller gets a surface in
    // either case.
    auto s = std::make_unique<Surface>(w ? w->width() : 1, w ? w->height() : 1);
    if (!w) return s;
    QImage& img = s->priv().image;
    img.fill(Qt::white);
    // Fonts and styles are otherwise settled when a widget is first shown, and this dialog may
    // still be hidden. The white fill stands wherever nothing is painted.
    w->ensurePolished();
    // Takes in the controls as well. It runs the paint handlers, so a dialog that is drawn on may
    // receive Paint events during this call.
    w->render(&img);
    return s;
}

// Asking for the image is what makes a dialog a drawn-on one: its mouse, wheel and paint handlers
// test for it. To look without making one, use drawnImage, which gives null when there is none.
Surface& DialogHost::drawingImage() { return makeDrawingImage(hp(*this).drawing, qtWidget(*this), false); }

Surface* DialogHost::drawnImage() const {
    const HostPrivate& d = hp(*this);
    return d.drawing ? d.drawing->image.get() : nullptr;
}

void DialogHost::showDrawing(const Rect& area) { showDrawingArea(hp(*this).drawing.get(), qtWidget(*this), area); }


// ---- Control ----

Control::Control(std::unique_ptr<Private> d) : Widget(std::move(d)) {}

ControlKind Control::kind() const { return cp(*this).spec.kind; }
int Control::id() const { return cp(*this).spec.id; }

namespace {

// Sets a widget's state from the program without raising its user signals.
template <class W, class F>
void quietly(W* w, F f) {
    if (!w) return;
    // The earlier state is put back rather than cleared, so a call made while signals are already
    // blocked does not let them through.
    const bool was = w->blockSignals(true);
    f(w);
    w->blockSignals(was);
}

// Drops the marks for shortcut letters: "&Save" becomes "Save", "R&&D" becomes "R&D", and a single
// "&" at the end vanishes.
QString displayText(const std::string& text) {
    QString out;
    const QString t = QString::fromStdString(text);
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] == '&') {
            if (i + 1 < t.size() && t[i + 1] == '&') out += '&', ++i;
            continue;
        }
        out += t[i];
    }
    return out;
}

}  // namespace

void Control::setText(const std::string& text) {
    ControlPrivate& d = cp(*this);
    d.text = text;
    const QString q = QString::fromStdString(text);
    // A label gets the plain text. A button gets it with each remaining "&" doubled, as Qt would
    // take a single one for a shortcut mark: "R&&D" is reduced to "R&D" and handed over as "R&&D".
    if (d.label) d.label->setText(displayText(text));
    // A button showing a picture keeps its text for when the picture goes (layoutControl).
    if (d.button && !d.image && !d.picture) d.button->setText(displayText(text).replace("&", "&&"));
    // Text that is already there is not set again, since that would move the caret and clear the
    // undo history while the user types.
    quietly(d.line.data(), [&](QLineEdit* w) { if (w->text() != q) w->setText(q); });
    quietly(d.plain.data(), [&](QPlainTextEdit* w) { if (w->toPlainText() != q) w->setPlainText(q); });
    // A box without a text field shows one of its items, so its text is changed through setCurrent
    // and not here.
    if (d.combo && d.combo->isEditable())
        quietly(d.combo.data(), [&](QComboBox* w) { if (w->currentText() != q) w->setEditText(q); });
    if (QWidget* w = qtWidget(*this)) w->update();
}

void Control::setCheck(int state) {
    ControlPrivate& d = cp(*this);
    // The number is kept as given, while the button just shows ticked or not: a state of 2 looks
    // the same as 1.
    d.check = state;
    quietly(d.button.data(), [&](QAbstractButton* b) { b->setChecked(state != 0); });
}

void Control::setItems(const std::vector<std::string>& items) {
    ControlPrivate& d = cp(*this);
    // The same items again leave the list alone, and with it the selection and the scroll
    // position.
    if (d.items == items) return;
    d.items = items;
    QStringList q;
    for (const auto& s : items) q << QString::fromStdString(s);
    quietly(d.list.data(), [&](QListWidget* w) { w->clear(); w->addItems(q); });
    quietly(d.combo.data(), [&](QComboBox* w) {
        // Refilling the box would put an item's text in its field, so what the user typed is kept
        // and put back.
        const QString keep = w->currentText();
        w->clear();
        w->addItems(q);
        if (w->isEditable()) w->setEditText(keep);
    });
    quietly(d.tabs.data(), [&](QTabBar* w) {
        while (w->count() > 0) w->removeTab(0);
        for (const auto& s : q) w->addTab(s);
    });
    if (QWidget* w = qtWidget(*this)) {
        if (d.tabs) layoutControl(d, w);  // the tabs' height depends on their labels
        w->update();
    }
}

// A negative index means no choice. Lists, boxes and trees then show none, while tabs stay on
// their page.
void Control::setCurrent(int index) {
    ControlPrivate& d = cp(*this);
    d.current = index;
    quietly(d.list.data(), [&](QListWidget* w) { w->setCurrentRow(index); });
    quietly(d.combo.data(), [&](QComboBox* w) {
        // Qt empties the field when the index becomes -1; text that matches no item has to survive
        // that.
        const QString keep = w->currentText();
        w->setCurrentIndex(index);
        if (w->isEditable() && index < 0) w->setEditText(keep);
    });
    quietly(d.tabs.data(), [&](QTabBar* w) { if (index >= 0) w->setCurrentIndex(index); });
    quietly(d.tree.data(), [&](QTreeWidget* w) {
        // The index counts entries in the order given to setTreeEntries, whatever their level. One
        // past the end leaves no item current.
        const bool shown = index >= 0 && static_cast<std::size_t>(index) < d.treeItems.size();
        w->setCurrentItem(shown ? d.treeItems[static_cast<std::size_t>(index)] : nullptr);
    });
}

void Control::setChosen(const std::vector<int>& chosen) {
    ControlPrivate& d = cp(*this);
    if (!d.spec.multipleChoice) return;  // a list of one choice shows its current item
    // Holds a flag for each item, not item numbers: 0, 1, 1 selects the second and third. Items
    // beyond the end of the flags are deselected.
    quietly(d.list.data(), [&](QListWidget* w) {
        for (int k = 0; k < w->count(); ++k)
            w->item(k)->setSelected(static_cast<std::size_t>(k) < chosen.size() && chosen[static_cast<std::size_t>(k)] != 0);
    });
}

// Selects from start up to but not including end, or just places the caret at start when end is
// not greater. QLineEdit wants a length: 2 to 5 is passed as 2 and 3.
void Control::setTextSelection(int start, int end) {
    ControlPrivate& d = cp(*this);
    quietly(d.line.data(), [&](QLineEdit* w) {
        if (end > start) w->setSelection(start, end - start);
        else w->setCursorPosition(start);
    });
    quietly(d.plain.data(), [&](QPlainTextEdit* w) {
        QTextCursor c = w->textCursor();
        // Held to the text's length, because QTextCursor refuses a position beyond the end and
        // would stay where it was. The second move keeps the anchor, which makes the selection.
        c.setPosition(std::min(start, static_cast<int>(w->toPlainText().size())));
        if (end > start) c.setPosition(std::min(end, static_cast<int>(w->toPlainText().size())), QTextCursor::KeepAnchor);
        w->setTextCursor(c);
    });
}

void Control::setRange(int minimum, int maximum) {
    ControlPrivate& d = cp(*this);
    d.rangeMin = minimum;
    d.rangeMax = maximum;
    quietly(d.slider.data(), [&](QSlider* w) { w->setRange(minimum, maximum); });
    quietly(d.scroll.data(), [&](QScrollBar* w) { w->setRange(minimum, maximum); });
    quietly(d.progress.data(), [&](QProgressBar* w) { w->setRange(minimum, maximum); });
}

// Needs the range set first: Qt holds a slider or scroll bar within its range, and a progress bar
// ignores a value outside it. The number given is kept in any case.
void Control::setPosition(int position) {
    ControlPrivate& d = cp(*this);
    d.position = position;
    quietly(d.slider.data(), [&](QSlider* w) { w->setValue(position); });
    quietly(d.scroll.data(), [&](QScrollBar* w) { w->setValue(position); });
    quietly(d.progress.data(), [&](QProgressBar* w) { w->setValue(position); });
}

void Control::setSelectionRange(int minimum, int maximum) {
    ControlPrivate& d = cp(*this);
    d.selMin = minimum;
    d.selMax = maximum;
    // QSlider has no selection range of its own; the ends are kept here and the slider is
    // repainted.
    if (d.slider) d.slider->update();
}

void Control::setReadOnly(bool readOnly) {
    ControlPrivate& d = cp(*this);
    if (d.line) d.line->setReadOnly(readOnly);
    if (d.plain) d.plain->setReadOnly(readOnly);
}

void Control::setColours(int foreground, int background) {
    ControlPrivate& d = cp(*this);
    if (d.foreground == foreground && d.background == background) return;
    d.foreground = foreground;
    d.background = background;
    if (QWidget* w = qtWidget(*this)) applyColours(d, w);
}

void Control::setImage(const res::Image* image) {
    ControlPrivate& d = cp(*this);
    // Compares the address, not the contents: an image changed in place and passed again causes no
    // repaint. The control keeps the pointer and does not copy the image here.
    if (d.image == image) return;
    d.image = image;
    if (QWidget* w = qtWidget(*this)) {
        // A button changes between its text and its picture here, so its parts are laid out again.
        layoutControl(d, w);
        w->update();
    }
}

void Control::setToolTip(const std::string& text, int maxWidth) {
    ControlPrivate& d = cp(*this);
    d.toolTip = text;
    d.toolTipWidth = maxWidth;
    // A button covers its box and gets the mouse, so the tip belongs on it; for other kinds it
    // goes on the box.
    QWidget* target = d.button ? static_cast<QWidget*>(d.button.data()) : qtWidget(*this);
    if (!target) return;
    if (text.empty()) {
        target->setToolTip({});
        return;
    }
    // Several lines wrap at the width given; a single line stays one line.
    QString html = QString::fromStdString(text).toHtmlEscaped();
    // Escaping comes first, or the breaks put in here would show as text. The pair "\r\n" is
    // replaced before the single characters, or each such line end would give two breaks.
    html.replace("\r\n", "<br>").replace('\n', "<br>").replace('\r', "<br>");
    // The tip's text is filled in after the width, so a "%1" inside it is not taken for a place to
    // fill.
    target->setToolTip(maxWidth > 0 ? QString("<div style=\"max-width:%1px\">%2</div>").arg(maxWidth).arg(html)
                                    : "<nobr>" + html + "</nobr>");
}

namespace {
// A tree item's check box: 0 none, 1 empty, 2 ticked.
void showCheck(QTreeWidgetItem& item, int check) {
    if (check != 0) {
        item.setFlags(item.flags() | Qt::ItemIsUserCheckable);
        item.setCheckState(0, check == 2 ? Qt::Checked : Qt::Unchecked);
    } else {
        item.setFlags(item.flags() & ~Qt::ItemIsUserCheckable);
        // Qt draws the box whenever the item has a check state, so taking away the flag alone
        // would leave it showing.
        item.setData(0, Qt::CheckStateRole, QVariant());
    }
}
int shownCheck(const QTreeWidgetItem& item) {
    // Items start out checkable in Qt; showCheck removes the flag for 0, which makes it the sign
    // of an item without a box.
    if (!(item.flags() & Qt::ItemIsUserCheckable)) return 0;
    return item.checkState(0) == Qt::Checked ? 2 : 1;
}
}  // namespace

// Changes the tree as little as possible: entries at the front with the same text and level keep
// their items, and the rest are deleted and built anew. Going from A, B, C to A, B, D keeps two
// items, deletes C and adds D, so the kept ones do not lose their state.
void Control::setTreeEntries(const std::vector<TreeEntry>& entries) {
    ControlPrivate& d = cp(*this);
    if (!d.tree) return;
    std::size_t kept = 0;
    for (const std::size_t n = std::min(entries.size(), d.treeShown.size());
         kept < n && entries[kept].text == d.treeShown[kept].text && entries[kept].level == d.treeShown[kept].level;)
        ++kept;
    quietly(d.tree.data(), [&](QTreeWidget*) {
        // From the end, so that children go before their parents.
        for (std::size_t k = d.treeItems.size(); k > kept; --k) delete d.treeItems[k - 1];
        d.treeItems.resize(kept);
        for (std::size_t k = 0; k < kept; ++k) {
            // Compared with what the program last asked for, not with the item: a branch the user
            // opened or closed stays so until the program's own wish changes.
            if (entries[k].expanded != d.treeShown[k].expanded) d.treeItems[k]->setExpanded(entries[k].expanded);
            // Against the item itself: the user may have ticked it since it was last set.
            if (entries[k].check != shownCheck(*d.treeItems[k])) showCheck(*d.treeItems[k], entries[k].check);
        }
        // The new entries go on from the chain of parents of the last kept item.
        std::vector<QTreeWidgetItem*> parents;
        // Builds the chain from the outermost parent down to the last kept item itself, which may
        // be the parent of the first new one.
        for (QTreeWidgetItem* p = kept ? d.treeItems.back() : nullptr; p; p = p->parent()) parents.insert(parents.begin(), p);
        for (std::size_t k = kept; k < entries.size(); ++k) {
            const TreeEntry& e = entries[k];
            // Levels start at 1, and smaller ones count as 1. The chain is cut until it is shorter
            // than the level: with levels 1, 2, 3, 2 the last entry cuts it from three to one and
            // goes under the first. A skipped level simply goes under the entry before it.
            const std::size_t level = static_cast<std::size_t>(std::max(1, e.level));
            while (parents.size() >= level) parents.pop_back();
            auto* item = parents.empty() ? new QTreeWidgetItem(d.tree.data()) : new QTreeWidgetItem(parents.back());
            item->setText(0, QString::fromStdString(e.text));
            item->setExpanded(e.expanded);
            showCheck(*item, e.check);
            parents.push_back(item);
            d.treeItems.push_back(item);
        }
    });
    d.treeShown = entries;
}

void Control::setFont(const FontSpec& font) {
    QWidget* w = qtWidget(*this);
    if (!w) return;
    const QFont f = qtFont(font);
    if (w->font() == f) return;
    w->setFont(f);
    // Reaches the parts at every depth, including those of an editor hosted in this control. The
    // layout follows because sizes depend on the font.
    for (QWidget* inner : w->findChildren<QWidget*>()) inner->setFont(f);
    layoutControl(cp(*this), w);
}

Rect Control::displayArea() const {
    const ControlPrivate& d = cp(*this);
    QWidget* w = qtWidget(*this);
    if (!w) return {};
    if (!d.tabs) return {0, 0, w->width(), w->height()};
    // Inside the frame drawn under the tabs, two pixels in from its lines.
    const int top = std::min(w->height(), d.tabs->sizeHint().height());
    // For a control of 200 by 150 with tabs 25 high this gives 2, 26, 196, 122, which leaves two
    // pixels free at the sides and the bottom.
    return {2, top + 1, std::max(0, w->width() - 4), std::max(0, w->height() - top - 3)};
}

void Control::setPicture(const Surface* picture) {
    ControlPrivate& d = cp(*this);
    if (d.picture == picture) return;
    d.picture = picture;
    if (QWidget* w = qtWidget(*this)) {
        layoutControl(d, w);
        w->update();
    }
}

void Control::setDisabledItems(const std::vector<int>& disabled) {
    ControlPrivate& d = cp(*this);
    // Qt moves the current tab off a tab it disables: the program's choice is put back.
    quietly(d.tabs.data(), [&](QTabBar* w) {
        // The flags go by tab position, and tabs beyond the end of the list are enabled.
        const int current = w->currentIndex();
        for (int k = 0; k < w->count(); ++k)
            w->setTabEnabled(k, !(static_cast<std::size_t>(k) < disabled.size() && disabled[static_cast<std::size_t>(k)]));
        if (current >= 0) w->setCurrentIndex(current);
    });
}

void Control::setSteps(int line, int page, int tick) {
    ControlPrivate& d = cp(*this);
    quietly(d.slider.data(), [&](QSlider* w) {
        if (line > 0) w->setSingleStep(line);
        if (page > 0) w->setPageStep(page);
        // An interval of 0 would let Qt choose the spacing itself, so at least 1 is set. Steps of
        // 0 or less leave the slider's present ones.
        w->setTickInterval(std::max(1, tick));
    });
}

void Control::setFirstVisible(int index) {
    ControlPrivate& d = cp(*this);
    if (d.list && index >= 0 && index < d.list->count())
        d.list->scrollToItem(d.list->item(index), QAbstractItemView::PositionAtTop);
}

void Control::setToolTipTime(int milliseconds) {
    ControlPrivate& d = cp(*this);
    d.toolTipTime = milliseconds;
    QWidget* target = d.button ? static_cast<QWidget*>(d.button.data()) : qtWidget(*this);
    // With -1 Qt works out the time from the length of the text.
    if (target) target->setToolTipDuration(milliseconds > 0 ? milliseconds : -1);
}

Rect Control::itemRect(int index) const {
    const ControlPrivate& d = cp(*this);
    QWidget* w = qtWidget(*this);
    const QRect r = w ? itemRectOf(d, w, index) : QRect();
    return {r.x(), r.y(), r.width(), r.height()};
}

// The filter gets a code point. The same number back lets the character through, another above 0
// replaces it, and 0 or less drops it; an empty function ends the filtering.
void Control::setCharFilter(std::function<int(int)> filter) { cp(*this).charFilter = std::move(filter); }

void Control::setTextLimit(int characters) { cp(*this).textLimit = std::max(0, characters); }

void Control::setTabStops(const std::vector<int>& pixels) {
    ControlPrivate& d = cp(*this);
    if (d.tabStops == pixels) return;
    d.tabStops = pixels;
    if (d.plain) {
        // The option is a copy, so it has to be handed back to the document to take effect.
        QTextOption o = d.plain->document()->defaultTextOption();
        applyTabStops(o, pixels);
        d.plain->document()->setDefaultTextOption(o);
    }
    if (d.list) d.list->viewport()->update();
}

void Control::focusInput() {
    ControlPrivate& d = cp(*this);
    if (d.input) d.input->setFocus(Qt::OtherFocusReason);
    else if (QWidget* w = qtWidget(*this)) w->setFocus(Qt::OtherFocusReason);
}

Surface& Control::drawingImage() {
    ControlPrivate& d = cp(*this);
    // Noted before the image is made, as the steps for a first call depend on it.
    const bool made = d.drawing != nullptr;
    QWidget* w = qtWidget(*this);
    if (!made && d.spec.kind == ControlKind::Grid && w) {
        // A grid paints all of itself: its image starts blank, nothing is captured.
        d.drawing = std::make_unique<DrawingImage>();
        d.drawing->image = std::make_unique<Surface>(std::max(1, w->width()), std::max(1, w->height()));
        // Makes Qt report moves with no button held, too.
        w->setMouseTracking(true);
    }
    Surface& s = makeDrawingImage(d.drawing, qtWidget(*this), true);
    // The image took the label's text; what is drawn now goes over it.
    if (!made && d.label) d.label->hide();
    return s;
}

Surface* Control::drawnImage() const {
    const ControlPrivate& d = cp(*this);
    return d.drawing ? d.drawing->image.get() : nullptr;
}

void Control::showDrawing(const Rect& area) { showDrawingArea(cp(*this).drawing.get(), qtWidget(*this), area); }

void Control::setScrollBar(bool vertical, int maximum, int page, int position) {
    ControlPrivate& d = cp(*this);
    const int k = vertical ? 0 : 1;
    d.barPosition[k] = position;
    QScrollBar* bar = d.bars[k];
    if (!bar) return;
    const QSignalBlocker quiet(bar);
    // The last position is the one that shows the end of the range at the bottom of the page: a
    // maximum of 99 with a page of 10 gives 0 to 90, where 90 shows 90 to 99.
    bar->setRange(0, std::max(0, maximum - std::max(1, page) + 1));
    bar->setPageStep(std::max(1, page));
    bar->setValue(position);
    // The values run from 0 to maximum, one more than maximum itself. With a page of 10, a maximum
    // of 9 fits and the bar is disabled, while 10 enables it.
    bar->setEnabled(maximum >= page && maximum > 0);
}

Control& Control::hostEditor(const ControlSpec& spec) {
    ControlPrivate& d = cp(*this);
    // There is at most one editor. The old one goes before the new one is built, and a reference
    // to it ends here.
    d.hosted.reset();
    d.hosted = makeControl(spec, *this, d.filter);
    // The scroll bars stay above the cells.
    for (QScrollBar* bar : d.bars)
        if (bar) bar->raise();
    return *d.hosted;
}

void Control::removeEditor() { cp(*this).hosted.reset(); }

Control* Control::hostedEditor() const { return cp(*this).hosted.get(); }

void Control::passKey(int key, unsigned modifiers, const std::string& text) {
    ControlPrivate& d = cp(*this);
    QWidget* to = d.input ? d.input.data() : qtWidget(*this);
    if (!to) return;
    // Lets both events through the dialog's key filter, which would otherwise claim the key again.
    // sendEvent returns once the key is handled, so the flag covers just these two.
    d.passing = true;
    QKeyEvent press(QEvent::KeyPress, qtKeyFromKey(key), qtModifiers(modifiers), QString::fromStdString(text));
    QCoreApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKeyFromKey(key), qtModifiers(modifiers), QString::fromStdString(text));
    QCoreApplication::sendEvent(to, &release);
    d.passing = false;
}

void Control::openList() {
    ControlPrivate& d = cp(*this);
    if (!d.combo) return;
    // As a press on the box opens it: the release of the click that brought the list does not
    // close it again.
    const QPointF at(d.combo->width() / 2.0, d.combo->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, d.combo->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(d.combo, &press);
}

int Control::textPositionAt(int x, int y) const {
    const ControlPrivate& d = cp(*this);
    if (!d.line) return 0;
    // The place is given within the control and moved into the field: with the field at 3, 2 a
    // point at 10, 8 is looked up at 7, 6.
    return d.line->cursorPositionAt(QPoint(x - d.line->x(), y - d.line->y()));
}


std::string toolTipOf(const Control& c) { return cp(c).toolTip; }
int toolTipTimeOf(const Control& c) { return cp(c).toolTipTime; }
const Surface* pictureOf(const Control& c) { return cp(c).picture; }
// False for a control without tabs and for an index out of range.
bool itemEnabledOf(const Control& c, int index) {
    const ControlPrivate& d = cp(c);
    return d.tabs && index >= 0 && index < d.tabs->count() && d.tabs->isTabEnabled(index);
}
int toolTipWidthOf(const Control& c) { return cp(c).toolTipWidth; }

std::vector<TreeEntry> treeEntriesOf(const Control& c) {
    std::vector<TreeEntry> out;
    const ControlPrivate& d = cp(c);
    if (!d.tree) return out;
    // Reads the tree as it stands, with branches the user has opened or closed, rather than the
    // entries last set. The walk gives parents before their children, and a top item has level 1.
    // Check boxes are not reported.
    for (QTreeWidgetItemIterator it(d.tree); *it; ++it) {
        int level = 1;
        for (const QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent()) ++level;
        out.push_back({(*it)->text(0).toStdString(), level, (*it)->isExpanded()});
    }
    return out;
}

}  // namespace plat
